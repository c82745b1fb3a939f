/**
 * @file    ZelvorElemanAraclari.h
 * @brief   Small steps the scaffold element kinds share.
 */
#ifndef ZelvorElemanAraclari_h
#define ZelvorElemanAraclari_h

class vkiElemanTaban;

/// The copy step the element kinds end with: the other's owner, then the
/// base's fields (CopyFrom). Nothing when there is no other element.
void CopyOwnerAndBase(vkiElemanTaban& hedef, vkiElemanTaban* kaynak);

/// Stores v in an element's own dimension and marks the element's model
/// stamp when the value changes.
void SetOlcu(vkiElemanTaban& e, double& alan, double v);

#endif
