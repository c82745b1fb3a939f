#include "KomutSorulari.h"

#include "AralikGirdisi.h"
#include "ElemanKomutlari.h"

#include <QInputDialog>

KesitKaydi* AskLibrarySection(QWidget* parent, const QString& baslik)
{
  bool tamam = false;
  const QString secim = QInputDialog::getItem(
    parent, baslik, QString::fromUtf8("Mevcut Profiller:"), SectionNames(), 0, false, &tamam);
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
  };
  static const Soru sorular[3] = {
    { "Ayak Paneli Genisliği", "Lütfen Ayak Paneli Genisliğini Giriniz(cm)", 30, 1 },
    { "Ayak Paneli Yüksekliği", "Lütfen Ayak Paneli Yüksekliğini Giriniz(cm)", 5, 0 },
    { "Ayak Paneli Saç Et Kalınlığı", "Ayak Paneli Saç Et Kalınlığını Giriniz(cm)", 0.2, 2 },
  };
  boyut[3] = 0;
  boyut[4] = 0;
  for (const Soru& s : sorular)
  {
    bool tamam = false;
    boyut[s.Yer] = QInputDialog::getDouble(
      parent, QString::fromUtf8(s.Baslik), QString::fromUtf8(s.Etiket), s.Ilk, 0, 10000000, ondalik, &tamam);
    if (!tamam)
    {
      return false;
    }
    if (!DegerSinirlari::Icinde(boyut[s.Yer], DegerSinirlari::AyakPaneliOlcusu))
    {
      AralikUyarisiGoster(parent, QString::fromUtf8(s.Baslik) + QStringLiteral(" (cm)"),
        DegerSinirlari::AyakPaneliOlcusu);
      return false;
    }
  }
  return true;
}
