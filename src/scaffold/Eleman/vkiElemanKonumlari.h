/**
 * @class   vkiElemanKonumlari
 * @brief   Where a bar model finds the elements: their end points, their
 *          roll, bar ends and bar segments, in the frame the model is
 *          built in.
 *
 * The live view (Canli) answers from the elements as they stand. A table
 * (vkiElemanKonumTablosu) answers from values taken once, in another frame
 * if wanted: a model can then be built in a facade's local frame without
 * moving a single element, and without reading anything a draw changes.
 */
#ifndef vkiElemanKonumlari_h
#define vkiElemanKonumlari_h

#include "Eleman/vkiElemanTaban.h"

#include <unordered_map>
#include <vector>

class vkiElemanKonumlari
{
public:
  virtual ~vkiElemanKonumlari() = default;
  /// The elements where they stand.
  static const vkiElemanKonumlari& Canli();

  virtual const double* Baslangic(vkiElemanTaban* e) const;
  virtual const double* Bitis(vkiElemanTaban* e) const;
  /// Rotation about Y applied to the element's solid (degrees).
  virtual double TotalRotationY(vkiElemanTaban* e) const;
  /// The element's bar end points.
  virtual void CubukUcNoktalari(vkiElemanTaban* e, double bas[3], double son[3]) const;
  /// The element's bar segments.
  virtual void CubukSegmentleri(vkiElemanTaban* e, std::vector<vkiCubukSegmenti>& segmentler) const;
};

/**
 * @class   vkiElemanKonumTablosu
 * @brief   End points and roll of a set of elements, taken once, with the
 *          bar ends and segments that follow from them.
 *
 * Fill it with Add, then Complete it; from then on it only answers, so it
 * may be read by another thread while the elements are drawn. Elements it
 * does not hold are answered from the live elements (points that only an
 * edit changes).
 */
class vkiElemanKonumTablosu : public vkiElemanKonumlari
{
public:
  /// The element stands between bas and son in the table's frame; its roll
  /// is copied from the element.
  void Add(vkiElemanTaban* e, const double bas[3], const double son[3]);
  /// Works out every held element's bar ends and bar segments through the
  /// table. Call after the last Add, on the thread that owns the elements.
  void Complete();
  bool Contains(const vkiElemanTaban* e) const { return this->Kayitlar.count(e) != 0; }

  const double* Baslangic(vkiElemanTaban* e) const override;
  const double* Bitis(vkiElemanTaban* e) const override;
  double TotalRotationY(vkiElemanTaban* e) const override;
  void CubukUcNoktalari(vkiElemanTaban* e, double bas[3], double son[3]) const override;
  void CubukSegmentleri(vkiElemanTaban* e, std::vector<vkiCubukSegmenti>& segmentler) const override;

private:
  struct Kayit
  {
    double Bas[3];
    double Son[3];
    double DonmeY = 0;
    double CubukBas[3];
    double CubukSon[3];
    std::vector<vkiCubukSegmenti> Segmentler;
    bool Tamam = false; // bar ends and segments worked out
  };
  const Kayit* Bul(const vkiElemanTaban* e) const;
  std::unordered_map<const vkiElemanTaban*, Kayit> Kayitlar;
};

#endif
