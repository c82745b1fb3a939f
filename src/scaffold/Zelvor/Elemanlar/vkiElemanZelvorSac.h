/**
 * @class   vkiElemanZelvorSac
 * @brief   Deck sheet: a plate lying between two supporting ledgers.
 *
 * Its section is a profiled deck sheet (type 8) or, for a walkway platform,
 * any other section together with a custom plate size: five values, of
 * which the first is the drawn plate's height, the second its width and the
 * third the sheet thickness its weight is computed with (the last two are
 * kept for the foot panels). A section of type 8 removes the custom size,
 * any other type creates it (all zeros) when absent. The custom size is not
 * written to files: the record is the element record without a tail.
 *
 * In the bar model a walkway platform is two bars along its long edges,
 * each from the first supporting member (the first two connected elements)
 * to the second; see AppendCubukSegments.
 */
#ifndef vkiElemanZelvorSac_h
#define vkiElemanZelvorSac_h

#include "Eleman/vkiElemanTaban.h"

#include <array>
#include <optional>

/// Foot-plate placement mode, copied from the module whenever it builds its
/// foot panels: 0 insets the edge bars of a walkway platform by half the
/// section's width, any other value puts them at the plate's edges.
extern int gSacAyakAtimModu;
void SetSacAyakAtimModu(int mod);

class vkiElemanZelvorSac : public virtual vkiElemanTaban
{
public:
  static vkiElemanZelvorSac* New() { return new vkiElemanZelvorSac; }
  static const char* StaticClassName() { return "vkiElemanZelvorSac"; }
  /// The element as a sheet, or null.
  static vkiElemanZelvorSac* SafeDownCast(vkiElemanTaban* e)
  {
    return dynamic_cast<vkiElemanZelvorSac*>(e);
  }

  /// Copies the owner, then the base's fields (not the custom plate size).
  virtual void CopyKutu(vkiElemanZelvorSac* diger);
  /// Weight of the plate alone in kg: the base weight, or with a custom
  /// size that of a deck sheet of its height, width and thickness; 0
  /// without a material.
  virtual double GetSacAgirligi() const;

  /// Sets the five custom plate values (creating the block); marks the
  /// model stamp unless all five are already stored.
  virtual void SetOzelBoyut(double v1, double v2, double v3, double v4, double v5);
  /// The five custom plate values, or null without a custom size.
  const double* GetOzelBoyut() const;

  /// Type 8 removes the custom size, another type creates it; then the
  /// base's SetKesit.
  void SetKesit(vkiKesit* kesit) override;
  void BuildSolid() override;
  /// Without a custom size one segment, the bar ends. With one, the plate's
  /// two long edges, inset by half the section's width in foot-plate mode
  /// 0, each snapped onto an end point of a neighbouring member within
  /// 2 cm. A sheet that does not rest on two connected members cannot place
  /// its edges: it keeps the single segment.
  using vkiElemanTaban::AppendCubukSegments;
  void AppendCubukSegments(std::vector<vkiCubukSegmenti>& segmentler, const vkiElemanKonumlari& konumlar) override;
  bool HasCustomSize() const override { return this->OzelBoyut.has_value(); }
  /// The section's name, followed by "-Yurume Platformu" with a custom size.
  QString GetName() const override;
  /// The plate once, plus with a custom size the two edge members of the
  /// section (the base weight twice), in kg.
  double GetAgirlik() const override;
  const char* GetClassName() const override { return StaticClassName(); }

protected:
  /// Everything the solid depends on (vkiElemanTaban::GetSolidShapeKey).
  bool AppendSolidShapeKey(std::string& key) const override;
  vkiElemanZelvorSac() = default;

  /// Removes the custom size; marks the model stamp when there was one.
  void RemoveOzelBoyut();
  /// The custom size (or its absence) for the shape key.
  void AppendOzelBoyutKey(std::string& key) const;
  /// The custom size block, for the foot's record.
  std::optional<std::array<double, 5>>& OzelBoyutBlogu() { return this->OzelBoyut; }

private:
  std::optional<std::array<double, 5>> OzelBoyut;
};

#endif
