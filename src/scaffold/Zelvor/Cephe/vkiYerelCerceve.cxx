/*
 * The constructor records each element's frozen flag, freezes the element and moves the facade
 * into its local frame. The destructor moves the elements back before restoring each flag.
 */
#include "Zelvor/Cephe/vkiYerelCerceve.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"

#include <vtkPoints.h>

vkiYerelCerceve::vkiYerelCerceve(vkiZelvorCephe& cephe, const double* origin)
  : Cephe(cephe)
{
  for (vkiElemanTaban* e : cephe.GetElements())
  {
    this->Kilitler.emplace_back(e, e->GetKilitli());
    e->SetKilitli(true);
  }
  cephe.ToLocal(false, origin);
}

vkiYerelCerceve::~vkiYerelCerceve()
{
  // Moving back comes before thawing, so no element is rebuilt while it stands in local
  // coordinates.
  this->Cephe.ToLocal(true);
  for (const auto& kilit : this->Kilitler)
  {
    vkiElemanTaban* e = kilit.first;
    e->SetKilitli(kilit.second);
    if (!kilit.second && e->GetSolid()->GetPoints()->GetNumberOfPoints() == 0)
    {
      e->GetModelTime().Modified();
    }
  }
}
