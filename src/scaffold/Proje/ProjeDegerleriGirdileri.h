/**
 * @class   ProjeDegerleriGirdileri
 * @brief   What the project settings dialog shows, as plain values, and the
 *          two computations the dialog runs over a working copy of the
 *          project values: the position factor c_s and the accept step.
 *
 * The dialog edits a copy of gProjeDegerleri and assigns it back only when
 * accepted, so Cancel keeps the old values.
 */
#ifndef ProjeDegerleriGirdileri_h
#define ProjeDegerleriGirdileri_h

#include "Proje/ProjeDegerleri.h"

#include <QString>

class ProjeDegerleriGirdileri
{
public:
  QString IsinAdi;
  QString AdaParselNo;
  QString HareketliYuk;           // text of "HareketliYuk_1"
  QString HareketliYukKatYukleme; // text of "HareketliYukKatYukleme_1"
  int YukSinifiIndex = 2;         // "comboBox": load class - 1
  QString ABg;                    // "lineEditABg"
  QString ABn;                    // "lineEditABn"
  QString Cs;                     // "lineEditCs", as shown
  QString CfDik;                  // "lineEditCfdik"
  QString CfParalel;              // "lineEditCfparalel"
  QString RuzgarBasinci;          // "lineEditqyuku"
  int Ortu = 0;                   // checked cladding: 0 "Ortusuz", 1 "agOrtulu", 2 "tabakaOrtulu"
  bool QYukAuto = false;          // "Q yükünü Yüksekliğe Göre Al"
  int OrtuTutturmaStiliIndex = 0; // "OrtuTutturmaStiliCBox"
  int YonetmelikIndex = 0;        // "YonetmelikCBox"
  bool TumKatlariYukle = true;    // "Tüm Katlari Yükle"
  QString YuklenecekKatSayisi;    // "YuklenecekKatSayisi"
  int OtelemeXIndex = 0;          // "OtelemeX": 0 "Ötelenmesi Önlenmemiş"
  int OtelemeYIndex = 0;          // "OtelemeY"
};

/// The c_s of TS EN 12811-1 A.4 for a facade area ratio phi = ABn / ABg:
/// 1 up to phi 0.1, falling linearly to 0.25 at phi 1, and 0.25 beyond.
double KonumKatsayisiForPhi(double phi);

/// Recomputes Phi = ABn / ABg and KonumKatsayisi in values (the dialog's
/// working copy, never the live record) and, when csText is given, the text
/// the c_s input shows: the value with six significant digits, "0.25" when
/// Phi >= 1, "1.0" when Phi <= 0.1, and "1" while sheeting is chosen (then
/// c_s is 1). Returns false and changes nothing when ABg <= 0 or either
/// area is not finite.
bool UpdateCs(ProjeDegerleri& values, bool sheeting, QString* csText = nullptr);

/// The values the dialog stores on accept: every field from the inputs
/// (numbers parsed with a dot as decimal point, 0 when a text does not
/// parse), except Phi, which keeps the working copy's value, and a name
/// equal to the working copy's (a null name equals an empty one), which
/// keeps it.
ProjeDegerleri AcceptProjeDegerleri(const ProjeDegerleriGirdileri& inputs,
  const ProjeDegerleri& working);

#endif
