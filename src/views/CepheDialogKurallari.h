/**
 * @file    CepheDialogKurallari.h
 * @brief   The rules of the facade scaffold dialog as plain values: what
 *          the inputs hold, whether they differ from the facade's settings,
 *          how they are written, and the texts the dialog shows.
 */
#ifndef CepheDialogKurallari_h
#define CepheDialogKurallari_h

#include <QString>

class vkiZelvorCephe;

/// The dialog's inputs as typed.
struct CepheDialogGirdileri
{
  QString Genislik;        // modules along the facade
  QString Yukseklik;       // modules up
  QString Referans;        // reference distance, cm
  QString YerdenYukseklik; // height of the system above the ground, cm
  QString ModulArasi;      // gap between modules (sloped facades), cm
  QString CepheyeUzaklik;  // anchor length, cm
  QString AnkrajAtimi;     // storeys between anchors
  bool Makro = false;      // "Makro Özellikleri" checked
  bool Sasirtmali = false;
  bool EgimliMerdiven = false;
  int CaprazSistemi = 0;
  QString CaprazSirasi;
  QString BoyIstisnalari;
  QString MerdivenSirasi;
};

/// Whether the facade is laid out in parts along a slope.
bool IsSlopedFacade(const vkiZelvorCephe& cephe);

/// A count or step from its text: the C-locale number cut toward zero and
/// held within 0 to 2147483647 (text that is no number gives 0).
int CountFromText(const QString& text);

/// "Nokta 1: X:.. Y:.. Nokta 2: X:.. Y:.." with six significant digits.
QString FacadeCoordinateText(const vkiZelvorCephe& cephe);

/// Whether the inputs differ from the facade's settings (counts compared
/// as typed, so 3.5 differs from 3), or the macro box is checked.
bool SettingsChanged(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g);

/// Writes every setting from the inputs (not the name), without placing.
void WriteSettings(vkiZelvorCephe& cephe, const CepheDialogGirdileri& g);

#endif
