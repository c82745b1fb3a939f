/**
 * @class   vkiMalzeme
 * @brief   Material: kind, name and twelve values in t and m.
 *
 * Values in storage order: 1 Kutle (t·s²/m⁴), 2 Agirlik (unit weight, t/m³),
 * 3 Elastisite (t/m²), 4 Poisson, 5 Sicaklik (1/°C), 6 unnamed, 7 Fy (t/m²),
 * 8 to 12 unnamed; the unnamed ones are stored and copied only.
 */
#ifndef vkiMalzeme_h
#define vkiMalzeme_h

#include "vkiTaban.h"

class QDataStream;
class vkiKayitKimlikleri;

class vkiMalzeme : public vkiTaban
{
public:
  static const int DegerSayisi = 12;

  static vkiMalzeme* New() { return new vkiMalzeme; }
  const char* GetClassName() const override { return "vkiMalzeme"; }
  /// The root's text, then name, kind, mass, weight, modulus, Poisson, thermal coefficient and Fy.
  QString Print(bool withHeader) const override;
  /// One line: kind, mass, weight, modulus, Poisson, thermal coefficient, Fy.
  virtual QString GetOzet() const;

  void SetCinsi(const QString& kind) { this->Cinsi = kind; }
  QString GetCinsi() const { return this->Cinsi; }
  void SetAdi(const QString& name) { this->Ismi = name; }
  QString GetAdi() const { return this->Ismi; }

  void SetKutle(double v) { this->Degerler[0] = v; }
  void SetAgirlik(double v) { this->Degerler[1] = v; }
  void SetElastisite(double v) { this->Degerler[2] = v; }
  void SetPoisson(double v) { this->Degerler[3] = v; }
  void SetSicaklik(double v) { this->Degerler[4] = v; }
  void SetFy(double v) { this->Degerler[6] = v; }
  double GetKutle() const { return this->Degerler[0]; }
  double GetAgirlik() const { return this->Degerler[1]; }
  double GetElastisite() const { return this->Degerler[2]; }
  double GetPoisson() const { return this->Degerler[3]; }
  double GetSicaklik() const { return this->Degerler[4]; }
  double GetFy() const { return this->Degerler[6]; }
  /// Value 1 to 12 by zero-based index, the unnamed ones included.
  double GetDeger(int index) const { return this->Degerler[index]; }
  void SetDeger(int index, double v) { this->Degerler[index] = v; }

  /// Copies kind, name and all twelve values.
  void CopyFrom(const vkiMalzeme& other);

  /// Writes the record: class name, id, kind, name, twelve values.
  void Save(QDataStream& stream, vkiKayitKimlikleri& ids) const;
  /// Reads kind, name and the twelve values (the caller has read class name
  /// and id); fails, changing nothing, when the stream fails, or marking it
  /// corrupt and saying why in `neden` (when given) when a value is not a
  /// finite number.
  bool Load(QDataStream& stream, QString* neden = nullptr);

protected:
  vkiMalzeme() = default;

private:
  QString Cinsi;
  QString Ismi;
  double Degerler[DegerSayisi] = {};
};

#endif
