/*
 * Asks the questions that several 3D-view commands share and warns about refused sizes; nothing
 * here writes to the model. The foot-panel size is asked one question at a time from a fixed
 * table, and each answer is checked against its DegerSinirlari range before the next question.
 */
#include "KomutSorulari.h"

#include "AralikGirdisi.h"
#include "ElemanKomutlari.h"

#include "scaffold/Kayit/DegerSinirlari.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

KesitKaydi* AskLibrarySection(QWidget* parent, const QString& baslik)
{
  bool tamam = false;
  const QString secim = QInputDialog::getItem(
    parent, baslik, QString::fromUtf8("Mevcut Profiller:"), SectionNames(), 0, false, &tamam);
  // The list is not editable and starts at index 0. An empty choice is treated like a cancel.
  return tamam && !secim.isEmpty() ? SectionRecordByName(secim) : nullptr;
}

bool AskFootPanelSize(QWidget* parent, int ondalik, double boyut[5])
{
  struct Soru
  {
    const char* Baslik;
    const char* Etiket;
    double Ilk;
    int Yer; // place in the plate size
    DegerSinirlari::Aralik Sinir;
  };
  // The questions come in the order width, height, thickness, but Yer writes them into plate
  // order: height at 0, width at 1, thickness at 2.
  static const Soru sorular[3] = {
    { "Ayak Paneli Genisliği", "Lütfen Ayak Paneli Genisliğini Giriniz(cm)", 30, 1,
      DegerSinirlari::AyakSaciGenisligi },
    { "Ayak Paneli Yüksekliği", "Lütfen Ayak Paneli Yüksekliğini Giriniz(cm)", 5, 0,
      DegerSinirlari::AyakPaneliOlcusu },
    { "Ayak Paneli Saç Et Kalınlığı", "Ayak Paneli Saç Et Kalınlığını Giriniz(cm)", 0.2, 2,
      DegerSinirlari::AyakPaneliOlcusu },
  };
  // Set before the questions; an early return leaves the later slots as the caller had them.
  boyut[3] = 0;
  boyut[4] = 0;
  for (const Soru& s : sorular)
  {
    bool tamam = false;
    // The dialog's own 0 to 10,000,000 range is wider than the stored bounds, so each answer is
    // checked by DegerSinirlari::Icinde afterwards.
    boyut[s.Yer] = QInputDialog::getDouble(
      parent, QString::fromUtf8(s.Baslik), QString::fromUtf8(s.Etiket), s.Ilk, 0, 10000000, ondalik, &tamam);
    if (!tamam)
    {
      return false;
    }
    if (!DegerSinirlari::Icinde(boyut[s.Yer], s.Sinir))
    {
      AralikUyarisiGoster(parent, QString::fromUtf8(s.Baslik) + QStringLiteral(" (cm)"), s.Sinir);
      return false;
    }
  }
  return true;
}

void WarnTooManyPlates(QWidget* parent)
{
  // %1 is filled with EnCokAyakSaci after translation, so a translated text must keep the
  // placeholder.
  QMessageBox::warning(parent, QCoreApplication::translate("KomutSorulari", "Uyarı!"),
    QCoreApplication::translate("KomutSorulari",
      "Bu saç genişliğiyle bir panele %1 saçtan fazlası düşer!\nDaha geniş bir saç giriniz.")
      .arg(DegerSinirlari::EnCokAyakSaci),
    QMessageBox::Ok);
}
