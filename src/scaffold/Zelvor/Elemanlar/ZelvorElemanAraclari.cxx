/*
 * Helpers for element kinds: copying the owner and then the base fields, and setting a dimension
 * that marks the model stamp only when it changes.
 */
#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanTaban.h"

void CopyOwnerAndBase(vkiElemanTaban& hedef, vkiElemanTaban* kaynak)
{
  if (!kaynak)
  {
    return;
  }
  hedef.SetModul(kaynak->GetModul());
  hedef.CopyFrom(kaynak);
}

void SetOlcu(vkiElemanTaban& e, double& alan, double v)
{
  if (alan != v)
  {
    alan = v;
    e.GetModelTime().Modified();
  }
}
