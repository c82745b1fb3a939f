/**
 * @class   vkiKesit
 * @brief   Cross-section of a bar: name, type, dimensions in cm, properties.
 *
 * The properties are recomputed by UpdateOzellikler only when a dimension or
 * the type changed since the last computation; the getters return the stored
 * values. Types: 0 round (tube or solid), 1 rectangle (box or solid), 2 L,
 * 3 T, 4 T with the flange at the bottom, 5 I, 6 I with haunches, 7 trough,
 * 8 deck sheet, 9 TT, 10 round with a hole, 11 and anything unknown "Hata",
 * 12 undefined.
 */
#ifndef vkiKesit_h
#define vkiKesit_h

#include "vkiKesitOzellikleri.h"
#include "vkiTaban.h"

#include <vtkTimeStamp.h>

#include <vector>

class QDataStream;
class vkiKayitKimlikleri;

class vkiKesit : public vkiTaban
{
public:
  static vkiKesit* New() { return new vkiKesit; }
  const char* GetClassName() const override { return "vkiKesit"; }
  /// The root's text, the type's name and one "label :value" line per dimension.
  QString Print(bool withHeader) const override;

  /// Copies the type's parameter count of values (marks the dimensions changed).
  virtual void SetParametreler(const double values[]);
  /// Copies n values, at most the type's parameter count (marks the dimensions changed).
  virtual void SetParametreDizisi(const double values[], int n);

  /// Translated name of a section type; "Hata" for unknown types.
  static QString KesitCinsiAdi(int type);
  /// Translated label of dimension index of a type; empty where none is defined.
  static QString KesitParametreAdi(int type, int index);
  /// Number of dimensions of a type (0 for types without any).
  static int ParametreSayisi(int type);

  void SetAdi(const QString& name) { this->Adi = name; }
  QString GetAdi() const { return this->Adi; }

  /// Sets the type and a fresh, zeroed parameter array of its size.
  void SetKesitCinsi(int type);
  int GetKesitCinsi() const { return this->KesitCinsi; }
  QString GetKesitCinsiAdi() const { return KesitCinsiAdi(this->KesitCinsi); }
  int GetParametreSayisi() const { return ParametreSayisi(this->KesitCinsi); }

  /// Dimension setters and getters in cm; an index beyond the type's count is ignored (getters give 0).
  void SetParametre0(double v) { this->SetParametre(0, v); }
  void SetParametre1(double v) { this->SetParametre(1, v); }
  void SetParametre2(double v) { this->SetParametre(2, v); }
  void SetParametre3(double v) { this->SetParametre(3, v); }
  double GetParametre0() const { return this->GetParametre(0); }
  double GetParametre2() const { return this->GetParametre(2); }
  double GetParametre3() const { return this->GetParametre(3); }
  double GetParametre(int index) const;

  /// Width p1, or the diameter p0 of a round section.
  double GetGenislik() const;
  double GetGenislikVeyaCap() const { return this->GetGenislik(); }
  /// The smaller cross dimension.
  double GetKucukBoyut() const;
  /// Radius: type 0 p0/2, type 1 (p0+p1)/4, type 10 p3, others 0.
  double GetYariCap() const;
  void SetYariCap(double r);
  /// Wall thickness: type 0 p1, type 1 p2, type 8 p4, others -1.
  double GetEtKalinligi() const;
  void SetEtKalinligi(double t);

  /// Time of the last change of type or dimensions.
  vtkMTimeType GetModifiedTime() const { return this->ParametreZamani.GetMTime(); }

  /// Recomputes the properties when the dimensions are newer than them.
  void UpdateOzellikler();
  double GetAlan() const { return this->Ozellikler.Alan; }
  double GetJ() const { return this->Ozellikler.J; }
  double GetI33() const { return this->Ozellikler.I33; }
  double GetI22() const { return this->Ozellikler.I22; }
  double GetV22Alan() const { return this->Ozellikler.V22Alan; }
  double GetV33Alan() const { return this->Ozellikler.V33Alan; }
  /// Every stored property (centroid, moduli and I23 included).
  const vkiKesitOzellikleri& GetOzellikler() const { return this->Ozellikler; }
  /// Property report of types 0, 1 and 8; empty for the others.
  QString GetOzellikMetni() const;

  /// Writes the record: class name, id, name, type, parameter count, parameters.
  void Save(QDataStream& stream, vkiKayitKimlikleri& ids) const;
  /// Reads name, type, count and parameters (the caller has read class name
  /// and id). Fails, changing nothing, when the stream fails, or marking it
  /// corrupt and saying why in `neden` (when given) when the type is
  /// unknown, the count does not belong to it or a parameter is out of
  /// range.
  bool Load(QDataStream& stream, QString* neden = nullptr);

protected:
  vkiKesit();

private:
  void SetParametre(int index, double value);
  void ParametreDegisti() { this->ParametreZamani.Modified(); }

  QString Adi;
  int KesitCinsi = 0;
  std::vector<double> Parametreler;
  vtkTimeStamp ParametreZamani;
  vtkTimeStamp OzellikZamani;
  vkiKesitOzellikleri Ozellikler;
};

#endif
