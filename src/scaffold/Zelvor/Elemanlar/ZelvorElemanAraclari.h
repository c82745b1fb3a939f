/**
 * @file    ZelvorElemanAraclari.h
 * @brief   Small steps the scaffold element kinds share.
 */
#ifndef ZelvorElemanAraclari_h
#define ZelvorElemanAraclari_h

class vkfSpeedyPolyData;
class vkiElemanTaban;

/// Moves every point of the solid down by dz (cm): solids generated standing
/// on z = 0 are centred on the member's axis this way.
void LowerSolid(vkfSpeedyPolyData* solid, double dz);

/// The copy step the element kinds end with: the other's owner, then the
/// base's fields (CopyFrom). Nothing when there is no other element.
void CopyOwnerAndBase(vkiElemanTaban& hedef, vkiElemanTaban* kaynak);

/// Stores v in an element's own dimension and marks the element's model
/// stamp when the value changes.
void SetOlcu(vkiElemanTaban& e, double& alan, double v);

#endif
