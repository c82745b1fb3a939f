/**
 * @class   vkiElemanZelvorMerdiven
 * @brief   Flight of stairs: two stringers with treads between them, from
 *          the element's start point to its end point.
 *
 * Described by its own dimensions (cm) rather than by a section, and it
 * keeps its own copy of its material: SetMalzeme copies the given material
 * into it, so a later change of a library material leaves the stairs as it
 * was. The number of treads is used as one whole number (truncated, below 0
 * counted as 0) for the solid, the run length and the weight alike.
 *
 * Record: the element record; the seven dimensions; the stringer and the
 * tread wall thickness; a bool (material present) and, when true, the
 * material's own record. The material id inside the element record names
 * this private copy: readers must not re-link it through their id maps.
 */
#ifndef vkiElemanZelvorMerdiven_h
#define vkiElemanZelvorMerdiven_h

#include "Zelvor/Elemanlar/ZelvorElemanAraclari.h"

#include "Eleman/vkiElemanTaban.h"

#include <array>

class vkiElemanZelvorMerdiven : public vkiElemanTaban
{
public:
  static vkiElemanZelvorMerdiven* New() { return new vkiElemanZelvorMerdiven; }
  static const char* StaticClassName() { return "vkiElemanZelvorMerdiven"; }
  /// The element as a stairs element, or null.
  static vkiElemanZelvorMerdiven* SafeDownCast(vkiElemanTaban* e)
  {
    return dynamic_cast<vkiElemanZelvorMerdiven*>(e);
  }

  // The seven dimensions; each setter marks the model stamp on a change.
  /// Gap before each tread along the run.
  virtual void SetBasamakAraligi(double v) { SetOlcu(*this, this->BasamakAraligi, v); }
  virtual double GetBasamakAraligi() const { return this->BasamakAraligi; }
  /// Tread length across the stairs, between the stringers.
  virtual void SetBasamakBoyu(double v) { SetOlcu(*this, this->BasamakBoyu, v); }
  virtual double GetBasamakBoyu() const { return this->BasamakBoyu; }
  /// Tread depth along the run.
  virtual void SetBasamakGenisligi(double v) { SetOlcu(*this, this->BasamakGenisligi, v); }
  virtual double GetBasamakGenisligi() const { return this->BasamakGenisligi; }
  virtual void SetBasamakKalinligi(double v) { SetOlcu(*this, this->BasamakKalinligi, v); }
  virtual double GetBasamakKalinligi() const { return this->BasamakKalinligi; }
  virtual void SetKirisGenisligi(double v) { SetOlcu(*this, this->KirisGenisligi, v); }
  virtual double GetKirisGenisligi() const { return this->KirisGenisligi; }
  virtual void SetKirisYuksekligi(double v) { SetOlcu(*this, this->KirisYuksekligi, v); }
  virtual double GetKirisYuksekligi() const { return this->KirisYuksekligi; }
  /// Number of treads as stored.
  virtual void SetBasamakSayisi(double v) { SetOlcu(*this, this->BasamakSayisi, v); }
  virtual double GetBasamakSayisi() const { return this->BasamakSayisi; }
  /// The number of treads every computation uses: truncated, at least 0.
  int GetBasamakAdedi() const;

  /// Wall thicknesses of the hollow tread and stringer sections (0.2 cm).
  double GetBasamakEtKalinligi() const { return this->BasamakEtKalinligi; }
  double GetKirisEtKalinligi() const { return this->KirisEtKalinligi; }

  /// Copies the owner, the dimensions and both wall thicknesses, then the
  /// base's fields (the material through SetMalzeme, as a copy).
  virtual void CopyMerdiven(vkiElemanZelvorMerdiven* diger);

  /// The run length: (gap + tread depth) x number of treads.
  double GetBoy() const override;
  /// Copies kind, name and values of the given material into the stairs'
  /// own material (created on first use); keeps no reference to the given
  /// one. A null material changes nothing.
  void SetMalzeme(vkiMalzeme* malzeme) override;
  void BuildSolid() override;
  /// The flight as its stringers and treads once united: long faces the
  /// treads pierce, which the checks test against many others, and along
  /// the run as many pieces as treads. Its parts side by side draw less.
  vkiKesimGovdesi GetKesimGovdesi() const override;
  QString GetName() const override { return QStringLiteral("Merdiven"); }
  /// Both stringers and every tread as hollow rectangles of the stairs'
  /// material, in kg; 0 without a material.
  double GetAgirlik() const override;
  const char* GetClassName() const override { return StaticClassName(); }
  void Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const override;
  bool Load(QDataStream& stream) override;

protected:
  vkiElemanZelvorMerdiven() = default;
  bool RequiresKesit() const override { return false; }
  /// The base's key and the seven dimensions, the treads as counted: the
  /// flights a facade's stairs rows copy from the module share one build.
  bool AppendSolidShapeKey(std::string& key) const override;

private:
  /// The nine dimensions of a stairs element (const or not) in the order of
  /// the record: the seven above, then the stringer and the tread wall
  /// thickness.
  template <class Self>
  static auto Olculer(Self& self) -> std::array<decltype(&self.BasamakAraligi), 9>;

  double BasamakAraligi = 0.0;
  double BasamakBoyu = 0.0;
  double BasamakGenisligi = 0.0;
  double BasamakKalinligi = 0.0;
  double KirisGenisligi = 0.0;
  double KirisYuksekligi = 0.0;
  double BasamakSayisi = 0.0;
  double BasamakEtKalinligi = 0.2;
  double KirisEtKalinligi = 0.2;
};

#endif
