// What a random session types where a user may type anything, and the
// save's own check after every step: whatever a field or prompt takes, the
// document must still be one the save writes and the readers take back.
#include "RastgeleKomutlar.h"

#include "GirdiYardimcisi.h"

#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "views/vkiCepheDialogGui.h"

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
/// Texts a number field must refuse or read within its range: each
/// field's bounds and one step past them (counts 0-1000, distances ±1e6
/// cm, the storey share 0-100 %), what no number is, overflows, a fraction
/// for a count.
const char* const SayiDegerleri[] = { "-1", "1001", "2.5", "1000000", "1000001", "-1000001", "2000000", "999999",
  "nan", "-nan", "inf", "-inf", "1e999", "-1e999", "1e-320", "0x10", "1,5", " ", "" };

/// Texts a macro field must refuse or read as the fill reads them: tokens
/// past the grid's 1,000 columns, excepted lengths that carry the scaffold
/// past the coordinates a file takes, fractions, malformed tokens.
const char* const MakroDegerleri[] = { "1-2000000", "1-999999", "2-700000 3-700000", "1-1e999", "1-nan", "0-200",
  "1.5-200", "1-200-3", "1001-200", "1-// 2-xx", "1001-//", "3-|", "1 2 3", "1001", "2.5" };

/// The facade scaffold dialog's number fields and its macros.
const char* const CepheSayiAlanlari[] = { "ZelvorGenislik", "ZelvorYukseklik", "ReferansUzaklik",
  "YerdenYukseklik", "CepheyeUzaklik", "AnkrajAtimi", "ModulArasiAtlama" };
const char* const CepheMakroAlanlari[] = { "CaprazSirasiLEdit", "ModulBoyustisnaLEdit", "MerdivenSiraLEdit" };

/// The project values' fields.
const char* const ProjeAlanlari[] = { "IsinAdi", "AdaParselNo", "HareketliYuk_1", "HareketliYukKatYukleme_1",
  "YuklenecekKatSayisi", "lineEditCs", "lineEditABn", "lineEditABg", "lineEditCfdik", "lineEditCfparalel",
  "lineEditqyuku" };

/// A text of a few thousand characters.
QString UzunMetin()
{
  return QString(5000, QLatin1Char('9'));
}

/// Types the text into the dialog's field and presses OK.
void YazVeTamam(QDialog* d, const char* alan, const QString& metin)
{
  Yaz(Bul<QLineEdit>(d, alan), metin);
  TamamaBas(d);
}

/// A save that checks what it wrote as every save does and then keeps the
/// file as it was: the bytes never reach the disk.
class YazmayanKayit : public vkfZelvorProjectSave
{
public:
  YazmayanKayit() = default;

protected:
  bool WriteContainer() override { return true; }
};
}

void ReddedinceKapat(QDialog* d)
{
  QTimer::singleShot(20, d, [d]() {
    if (!d->isVisible())
    {
      return;
    }
    if (QApplication::activeModalWidget() == d)
    {
      d->reject();
    }
    else
    {
      ReddedinceKapat(d);
    }
  });
}

void TamamaBas(QDialog* d)
{
  QMetaObject::invokeMethod(
    Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
  ReddedinceKapat(d);
}

QString RastgeleOturum::DusmancaGirdi()
{
  // A window opened and answered, refused or taken: the step acted.
  struct Etkisi
  {
    RastgeleOturum& O;
    ~Etkisi() { O.Etkili = O.Etkili || !O.Gorulen.isEmpty(); }
  } etkisi{ *this };
  // A value of a table, now and then a long text instead.
  const auto deger = [this](const char* const* tablo, int n) {
    const int secim = this->Zar(n + 1);
    return secim == n ? UzunMetin() : QString::fromUtf8(tablo[secim]);
  };
  const auto goster = [](const QString& metin) {
    return metin.size() > 20 ? QStringLiteral("%1 characters").arg(metin.size()) : metin;
  };
  // The scaffold dialog half of the time, its macros half of that; while
  // results are on show only the design code's prompt is open to it.
  const int pencere = this->W->GetSonuclarHazir() ? 2 : std::max(0, this->Zar(4) - 1);
  if (pencere == 0)
  {
    const bool makro = this->Zar(2) == 0;
    const char* alan = makro ? CepheMakroAlanlari[this->Zar(static_cast<int>(std::size(CepheMakroAlanlari)))]
                             : CepheSayiAlanlari[this->Zar(static_cast<int>(std::size(CepheSayiAlanlari)))];
    const QString metin = makro ? deger(MakroDegerleri, static_cast<int>(std::size(MakroDegerleri)))
                                : deger(SayiDegerleri, static_cast<int>(std::size(SayiDegerleri)));
    const QString ne = this->CepheMenusu({ QString::fromUtf8("Cephe Zelvor Ayarları") }, nullptr,
      [alan, metin](QWidget* w) {
        auto* d = qobject_cast<vkiCepheDialogGui*>(w);
        if (!d)
        {
          return false;
        }
        Bul<QPushButton>(d, "pushButton")->click(); // "Otomatik Hesapla": counts to start from
        Bul<QGroupBox>(d, "MakroOzellikleriGbox")->setChecked(true);
        YazVeTamam(d, alan, metin);
        return true;
      });
    return QStringLiteral("%1 \"%2\" in the scaffold dialog: %3").arg(alan, goster(metin), ne);
  }
  const QString metin = deger(SayiDegerleri, static_cast<int>(std::size(SayiDegerleri)));
  const QString gosterilen = goster(metin);
  if (pencere == 1)
  {
    const char* alan = ProjeAlanlari[this->Zar(static_cast<int>(std::size(ProjeAlanlari)))];
    RastgeleYanitlar y({ QMessageBox::Ok }, QString(), &this->Gorulen, [alan, metin](QWidget* w) {
      auto* d = qobject_cast<vkiGlobalProjeDegerleri*>(w);
      if (!d)
      {
        return false;
      }
      YazVeTamam(d, alan, metin);
      return true;
    });
    this->Ui->action_Proje_Ayarlar->trigger();
    return QStringLiteral("%1 \"%2\" in the project values").arg(alan, gosterilen);
  }
  // The design code is chosen from a list that takes no typing: the text
  // chooses nothing, and OK keeps the code.
  if (!this->Ui->actionYonetmelik_Ayarlar->isEnabled())
  {
    return QStringLiteral("(no design code prompt)");
  }
  RastgeleYanitlar y({ QMessageBox::Ok }, QString(), &this->Gorulen, [metin](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    if (!d)
    {
      return false;
    }
    d->setTextValue(metin);
    QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    return true;
  });
  this->Ui->actionYonetmelik_Ayarlar->trigger();
  return QStringLiteral("\"%1\" in the design code prompt").arg(gosterilen);
}

QString RastgeleOturum::Kaydedilebilirlik() const
{
  YazmayanKayit kayit;
  if (!kayit.Open(this->Klasor.filePath(QStringLiteral("denetim.zpd")), 2) ||
    !kayit.ProjectFile(*vkiZelvorProjesi::Current(), nullptr))
  {
    return QStringLiteral("the project would not save: %1").arg(kayit.GetErrorText());
  }
  return QString();
}
