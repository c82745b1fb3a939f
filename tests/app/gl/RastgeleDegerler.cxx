// The random session's exact values and untouched windows: facade names
// typed, sizes with more digits than a window shows (a facade's distance,
// the module's H, W or G, the stairs' sizes), the stairs' colour changed or
// kept; and every window that fills its fields from the document closed
// with its OK with nothing edited, after which the bytes the project
// writes and its unsaved mark must be as before. Such a window that still
// changes the document is reported once, and the session goes on: the
// document is sound, only changed.
#include "RastgeleKomutlar.h"

#include "GirdiYardimcisi.h"

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"
#include "dialogs/KesitMalzemeGui.h"
#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiCepheDialogGui.h"

#include <QAction>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

/// The bytes a save would write now: as a save does, the selection gives
/// its elements their colours back first (it paints them red while it
/// lasts, and a dialog's OK that empties it gives them back).
QByteArray KayitBaytlari(Ui::vkiMainWindow* ui)
{
  ui->MainWindow->SecimleriGeriAl();
  return OturumGozu::Baytlar();
}

/// The value's whole part and seven more digits than a window shows.
QString UzunSayi(double v)
{
  return QString::number(std::floor(v) + 0.1234567, 'g', 12);
}

/// The stairs' sizes a user may type beside the ones the stairs' reach
/// depends on (the step count, the gap and the tread width).
const char* const MerdivenAlanlari[] = { "MerdivenGenisligi", "BasamakKesitYuksekligi", "YanKesitYuksekligi",
  "YanKesitGenisligi" };
const char* const ModulAlanlari[] = { "H", "W", "G" };

/// A step's own answer for the module designer, run inside its modal
/// loop, and for the colour dialog it opens: the colour `renk` chosen
/// (invalid: the one offered kept).
RastgeleYanitlar::Yanit TasarimciYaniti(std::function<void(vkiModulTasarlaGui*)> adim, QColor renk = QColor())
{
  const RastgeleYanitlar::Yanit tasarimci =
    Icinde("vkiModulTasarlaGui", [adim](QWidget* w) { adim(static_cast<vkiModulTasarlaGui*>(w)); });
  return [tasarimci, renk](QWidget* w) {
    auto* c = qobject_cast<QColorDialog*>(w);
    if (!c)
    {
      return tasarimci(w);
    }
    if (renk.isValid())
    {
      c->setCurrentColor(renk);
    }
    QMetaObject::invokeMethod(c, "accept", Qt::QueuedConnection);
    return true;
  };
}

/// A step's own answer for a dialog of type T: its OK pressed (TamamaBas).
template <class T>
RastgeleYanitlar::Yanit TamamaBasan()
{
  return [](QWidget* w) {
    auto* d = qobject_cast<T*>(w);
    if (d)
    {
      TamamaBas(d);
    }
    return d != nullptr;
  };
}

/// "Tamam" of the designer; when a warning kept it open (answered by the
/// session's answers), Escape gives up.
void TasarimciTamam(vkiModulTasarlaGui* d)
{
  QTest::mouseClick(Bul<QPushButton>(d, "TamamButton"), Qt::LeftButton);
  if (d->isVisible())
  {
    QTest::keyClick(d, Qt::Key_Escape);
  }
}
}

// --- Names and digits ---------------------------------------------------------------------

QString RastgeleOturum::AdVer()
{
  const QString ad = QStringLiteral("Cephe %1.%2").arg(this->Tohum).arg(++this->AdNo);
  const QString ne = this->CepheMenusu({ U("Cephe Zelvor Ayarları") }, nullptr, [ad](QWidget* w) {
    auto* d = qobject_cast<vkiCepheDialogGui*>(w);
    if (!d)
    {
      return false;
    }
    Yaz(Bul<QLineEdit>(d, "CepheIsmi"), ad);
    TamamaBas(d);
    return true;
  });
  return QStringLiteral("\"%1\": %2").arg(ad, ne);
}

QString RastgeleOturum::UzunSayilar()
{
  // A facade's distance, or the designer's sizes: the module's or its
  // stairs' (while it has stairs).
  const int nerede = this->W->GetSonuclarHazir() ? -1 : this->Zar(3);
  if (nerede == 0)
  {
    const bool referans = this->Zar(2) == 0;
    const char* alan = referans ? "ReferansUzaklik" : "CepheyeUzaklik";
    const QString metin = UzunSayi(referans ? this->Zar(50) : 30 + this->Zar(20));
    const QString ne = this->CepheMenusu({ U("Cephe Zelvor Ayarları") }, nullptr, [alan, metin](QWidget* w) {
      auto* d = qobject_cast<vkiCepheDialogGui*>(w);
      if (!d)
      {
        return false;
      }
      Bul<QPushButton>(d, "pushButton")->click(); // "Otomatik Hesapla": counts to lay
      Yaz(Bul<QLineEdit>(d, alan), metin);
      TamamaBas(d);
      return true;
    });
    return QStringLiteral("%1 %2 in the scaffold dialog: %3").arg(alan, metin, ne);
  }
  if (nerede < 0)
  {
    return QStringLiteral("(results on show)");
  }
  vkiElemanZelvorMerdiven* merdiven = gModul()->GetStairs();
  const bool modul = nerede == 1 || !merdiven;
  const char* alan = modul ? ModulAlanlari[this->Zar(static_cast<int>(std::size(ModulAlanlari)))]
                           : MerdivenAlanlari[this->Zar(static_cast<int>(std::size(MerdivenAlanlari)))];
  QString metin;
  const QByteArray once = KayitBaytlari(this->Ui);
  {
    RastgeleYanitlar y({ QMessageBox::Yes, QMessageBox::Ok }, QString(), &this->Gorulen,
      TasarimciYaniti([alan, &metin](vkiModulTasarlaGui* d) {
        QLineEdit* kutu = Bul<QLineEdit>(d, alan);
        metin = UzunSayi(kutu->text().toDouble());
        Yaz(kutu, metin);
        TasarimciTamam(d);
      }));
    this->Ui->action_Modul_Ayarlari->trigger();
  }
  // The stairs are not in the document's text: the bytes tell.
  this->Etkili = OturumGozu::Baytlar() != once;
  return QStringLiteral("%1 %2 in the module designer").arg(alan, metin);
}

// --- Colours ----------------------------------------------------------------------------------

QString RastgeleOturum::MerdivenRengi()
{
  if (!gModul()->GetStairs())
  {
    return QStringLiteral("(no stairs)");
  }
  // Kept as often as changed: the colour dialog accepted as it came is no
  // edit.
  const bool degistir = this->Zar(2) == 0;
  const QColor renk = degistir ? QColor(this->Zar(256), this->Zar(256), this->Zar(256)) : QColor();
  const QByteArray once = KayitBaytlari(this->Ui);
  const bool isaretliOnce = this->W->HasUnsavedChanges();
  {
    RastgeleYanitlar y({ QMessageBox::Yes, QMessageBox::Ok }, QString(), &this->Gorulen,
      TasarimciYaniti(
        [](vkiModulTasarlaGui* d) {
          QTest::mouseClick(Bul<QPushButton>(d, "MerdivenRenkButton"), Qt::LeftButton);
          TasarimciTamam(d);
        },
        renk));
    this->Ui->action_Modul_Ayarlari->trigger();
  }
  this->Etkili = OturumGozu::Baytlar() != once;
  if (!degistir)
  {
    this->DegismedenDenetle(QStringLiteral("the module designer, the stairs' colour kept"), once, isaretliOnce);
    return QStringLiteral("the stairs' colour kept");
  }
  return QStringLiteral("the stairs' colour %1").arg(renk.name());
}

// --- OK with nothing edited -----------------------------------------------------------------------

QString RastgeleOturum::BosTamam()
{
  // While results are on show only the design code's prompt is open.
  const int secim = this->W->GetSonuclarHazir() ? 5 : this->Zar(6);
  const QByteArray once = KayitBaytlari(this->Ui);
  const bool isaretliOnce = this->W->HasUnsavedChanges();
  // A dialog's OK refused (a value it holds out of its range) closes it as
  // a user gives up; a question is answered as a user who pressed OK does.
  QString pencere;
  QString ne;
  switch (secim)
  {
    case 0:
    {
      pencere = QStringLiteral("the module designer");
      RastgeleYanitlar y({ QMessageBox::Yes, QMessageBox::Ok }, QString(), &this->Gorulen,
        TasarimciYaniti(&TasarimciTamam));
      this->Ui->action_Modul_Ayarlari->trigger();
      break;
    }
    case 1:
    {
      pencere = QStringLiteral("the scaffold dialog");
      ne = this->CepheMenusu({ U("Cephe Zelvor Ayarları") }, nullptr, TamamaBasan<vkiCepheDialogGui>());
      break;
    }
    case 2:
    {
      pencere = U("\"Cephe Ayarları\"");
      RastgeleYanitlar y(
        { QMessageBox::Yes, QMessageBox::Ok }, QString(), &this->Gorulen, TamamaBasan<vkiCephelerAyari>());
      this->Ui->actionCephe_Ayarlari->trigger();
      break;
    }
    case 3:
    {
      pencere = U("\"Proje Ayarları\"");
      RastgeleYanitlar y({ QMessageBox::Ok }, QString(), &this->Gorulen, TamamaBasan<vkiGlobalProjeDegerleri>());
      this->Ui->action_Proje_Ayarlar->trigger();
      break;
    }
    case 4:
    {
      // An entry of the library shown for a change and applied as shown.
      pencere = QStringLiteral("the section library");
      RastgeleYanitlar y({ QMessageBox::Yes, QMessageBox::Ok }, QString(), &this->Gorulen, [this, &ne](QWidget* w) {
        auto* d = qobject_cast<KesitMalzemeGui*>(w);
        if (!d)
        {
          return false;
        }
        QPointer<KesitMalzemeGui> p(d);
        QTimer::singleShot(0, d, [this, p, &ne]() {
          if (!p)
          {
            return;
          }
          Isaretle(Bul<QRadioButton>(p, "KesitDegistirSil"));
          ne = QStringLiteral("\"%1\" applied").arg(this->SecVeTikla(p, "MevcutKesitler", "EkleDegistirButton"));
          QTest::mouseClick(Bul<QPushButton>(p, "pushButton"), Qt::LeftButton);
        });
        return true;
      });
      this->Ui->action_Kesit_Ayarlari->trigger();
      break;
    }
    default:
    {
      pencere = QStringLiteral("the design code's prompt");
      if (!this->Ui->actionYonetmelik_Ayarlar->isEnabled())
      {
        return QStringLiteral("(no design code prompt)");
      }
      RastgeleYanitlar y({ QMessageBox::Ok }, QString(), &this->Gorulen, [](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (d)
        {
          QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        }
        return d != nullptr;
      });
      this->Ui->actionYonetmelik_Ayarlar->trigger();
      break;
    }
  }
  ++this->BosTamamlar;
  this->DegismedenDenetle(pencere, once, isaretliOnce);
  return ne.isEmpty() ? pencere : pencere + QStringLiteral(": ") + ne;
}

void RastgeleOturum::DegismedenDenetle(const QString& pencere, const QByteArray& once, bool isaretliOnce)
{
  const bool degisti = OturumGozu::Baytlar() != once;
  const bool isaretlendi = !isaretliOnce && this->W->HasUnsavedChanges();
  if (!degisti && !isaretlendi)
  {
    return;
  }
  const QString ne = QStringLiteral("OK with nothing edited in %1 %2").arg(pencere,
    degisti ? QStringLiteral("changed the document's bytes") : QStringLiteral("marked the title"));
  this->Gorulen << ne;
  if (this->DegistirenPencereler.contains(pencere))
  {
    return;
  }
  this->DegistirenPencereler.insert(pencere);
  ADD_FAILURE() << "seed " << this->Tohum << ", step " << this->Yapilan + 1 << ": " << ne.toStdString()
                << "\nsteps:\n  " << this->Adimlar.join("\n  ").toStdString();
}
