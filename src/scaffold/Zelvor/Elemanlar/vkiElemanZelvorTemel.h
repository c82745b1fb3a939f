/**
 * @class   vkiElemanZelvorTemel
 * @brief   Foot (base jack with its plate, or foot panel) and module member:
 *          at once a box, a tube and a deck sheet over one element base.
 *
 * Its section decides what it shows: a rectangle (type 1) a centred box, a
 * round section (type 0) a tube with the tube part's slots, and any other
 * type, or any section together with a custom plate size, a plate. Unlike
 * the sheet it never creates a custom plate size from its section; a type 8
 * section removes it. Weight, name, bar segments and the custom size are the
 * sheet's. Its rotations turn the solid about its start (the origin of the
 * generated pose) before it is placed.
 *
 * Record: the element record, a bool (custom plate size present) and, when
 * true, the five custom plate values.
 *
 * Names that the three parts each declare (New, SafeDownCast,
 * StaticClassName, CopyKutu) are declared here once, so a call on a foot is
 * never ambiguous.
 */
#ifndef vkiElemanZelvorTemel_h
#define vkiElemanZelvorTemel_h

#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"

class vkiElemanZelvorTemel
  : public vkiElemanZelvorKutu
  , public vkiElemanZelvorBoru
  , public vkiElemanZelvorSac
{
public:
  static vkiElemanZelvorTemel* New() { return new vkiElemanZelvorTemel; }
  static const char* StaticClassName() { return "vkiElemanZelvorTemel"; }
  /// The element as a foot, or null.
  static vkiElemanZelvorTemel* SafeDownCast(vkiElemanTaban* e)
  {
    return dynamic_cast<vkiElemanZelvorTemel*>(e);
  }

  /// The box part's copy: owner, then the base's fields.
  using vkiElemanZelvorKutu::CopyKutu;
  /// Copies slot depth, slot length and the owner, then the base's fields;
  /// the custom plate size is not copied.
  virtual void CopyTemel(vkiElemanZelvorTemel* diger);

  void BuildSolid() override;
  /// The tube's body when the foot is built as a tube, else a box's.
  vkiKesimGovdesi GetKesimGovdesi() const override;
  /// Rotations about the start, before the move onto the points.
  void ApplyTransform() override;
  /// The base's SetKesit; a type 8 section then removes the custom size.
  void SetKesit(vkiKesit* kesit) override;
  using vkiElemanTaban::AppendCubukSegments;
  void AppendCubukSegments(std::vector<vkiCubukSegmenti>& segmentler, const vkiElemanKonumlari& konumlar) override
  {
    this->vkiElemanZelvorSac::AppendCubukSegments(segmentler, konumlar);
  }
  bool HasCustomSize() const override { return this->vkiElemanZelvorSac::HasCustomSize(); }
  QString GetName() const override { return this->vkiElemanZelvorSac::GetName(); }
  double GetAgirlik() const override { return this->vkiElemanZelvorSac::GetAgirlik(); }
  const char* GetClassName() const override { return StaticClassName(); }
  void Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const override;
  bool Load(QDataStream& stream) override;

protected:
  /// Everything the solid depends on (vkiElemanTaban::GetSolidShapeKey).
  bool AppendSolidShapeKey(std::string& key) const override;
  vkiElemanZelvorTemel() = default;
};

#endif
