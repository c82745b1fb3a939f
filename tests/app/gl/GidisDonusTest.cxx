// Every input of the windows that edit what the project or module file
// keeps in place (the facade scaffold dialog, the module designer, the
// project values, the facade layout, an entry of the section library)
// comes back as it was set. The inputs are found among each window's own
// widgets, so that an input added to a form is walked without being listed
// here. Each is set alone, through the window as a user sets it, to a
// value other than the one it shows, and OK. Then: the title carries the
// unsaved mark, Ctrl+S writes the file, the project opens from it again,
// the window shows the value set, the document opened is the document
// saved, and it writes the very bytes the file holds. A facade's base
// height came back as 20 under a scaffold laid at 55, and a module width
// moved a plan of another origin by (500, 500) so that two facades swapped
// names.
#include "KayitliProje.h"
#include "OturumDenetimi.h"

#include "ArdisikYanitlar.h"
#include "CepheMenusu.h"
#include "GirdiYardimcisi.h"
#include "ProjeYanitlari.h"

#include "dialogs/CepheTaslagi.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

/// Inputs a window has that keep nothing of the file, or whose value has a
/// form of its own, each with its reason.
const std::map<QString, const char*> Haric = {
  // Module designer.
  { "BaglantiComboBox", "chooses the connection level its buttons act on" },
  { "BaglantiLine", "a level typed there is added by its button, not by OK" },
  { "CizimModuCBox", "how the designer's own view draws; hidden" },
  // Facade scaffold dialog.
  { "MakroOzellikleriGbox", "opens the macro inputs to typing; the dialog opens with it off" },
  { "AnkrajAtimi", "the dialog takes an anchor step only for a module with anchors" },
  // Facade layout: the kind of plan. The single facade's sizes are walked; a
  // drawn plan needs a reference drawing and lines drawn on the canvas.
  { "TekliCephe", "chooses the kind of plan the sizes lay" },
  { "SerbestCizim", "chooses a plan drawn on the canvas" },
  { "CokluCephe", "chooses a plan drawn over a reference drawing" },
  // Section library: the mode and the entry the change acts on; a profile
  // type alone is refused ("Kesit ölçüleri geçersiz!"): a type asks for its
  // own dimensions.
  { "ProfilTipi", "another type needs its own dimensions typed with it" },
  { "KesitEkle", "chooses adding an entry, not changing one" },
  { "KesitDegistirSil", "chooses changing or deleting the entry shown" },
  { "MevcutKesitler", "chooses the entry the change acts on" },
};

/// Values for inputs that show nothing to start from: a macro's syntax.
const std::map<QString, QString> BosAlanDegerleri = {
  { "CaprazSirasiLEdit", QStringLiteral("2-//") },
  { "ModulBoyustisnaLEdit", QStringLiteral("2-150") },
  { "MerdivenSiraLEdit", QStringLiteral("1") },
};

bool Girdi(const QWidget* g)
{
  if (qobject_cast<const QLineEdit*>(g))
  {
    // A spin box's or a list's own box is that input's.
    const QWidget* ust = g->parentWidget();
    return !qobject_cast<const QAbstractSpinBox*>(ust) && !qobject_cast<const QComboBox*>(ust) &&
      !static_cast<const QLineEdit*>(g)->isReadOnly();
  }
  if (auto* grup = qobject_cast<const QGroupBox*>(g))
  {
    return grup->isCheckable();
  }
  if (auto* dugme = qobject_cast<const QPushButton*>(g))
  {
    return dugme->objectName().contains(QLatin1String("Renk")); // a colour button
  }
  return qobject_cast<const QAbstractSpinBox*>(g) || qobject_cast<const QComboBox*>(g) ||
    qobject_cast<const QCheckBox*>(g) || qobject_cast<const QRadioButton*>(g);
}

/// The checkable group that holds the input disabled while it is off.
QGroupBox* KapaliGrup(QWidget* g, QWidget* pencere)
{
  for (QWidget* ust = g->parentWidget(); ust && ust != pencere; ust = ust->parentWidget())
  {
    auto* grup = qobject_cast<QGroupBox*>(ust);
    if (grup && grup->isCheckable() && !grup->isChecked())
    {
      return grup;
    }
  }
  return nullptr;
}

/// The window's inputs by name: shown, and enabled or enabled by their group.
QStringList Girdiler(QWidget* pencere)
{
  QStringList adlar;
  for (QWidget* g : pencere->findChildren<QWidget*>())
  {
    const QString ad = g->objectName();
    if (ad.isEmpty() || !Girdi(g) || !g->isVisibleTo(pencere) || Haric.count(ad) != 0)
    {
      continue;
    }
    if (g->isEnabled() || KapaliGrup(g, pencere))
    {
      adlar << ad;
    }
  }
  return adlar;
}

/// What the input shows, as text.
QString Gosterilen(QWidget* g)
{
  if (auto* e = qobject_cast<QLineEdit*>(g))
  {
    return e->text();
  }
  if (auto* s = qobject_cast<QAbstractSpinBox*>(g))
  {
    return s->text();
  }
  if (auto* c = qobject_cast<QComboBox*>(g))
  {
    return c->currentText();
  }
  if (auto* grup = qobject_cast<QGroupBox*>(g))
  {
    return grup->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
  }
  if (auto* p = qobject_cast<QPushButton*>(g))
  {
    return p->styleSheet();
  }
  auto* b = qobject_cast<QAbstractButton*>(g);
  return b && b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}

/// A value other than the text shows, of the same form: a number one more
/// (its decimals kept), a name with a digit more.
QString BaskaMetin(const QString& ad, const QString& metin)
{
  if (metin.isEmpty())
  {
    const auto bos = BosAlanDegerleri.find(ad);
    return bos == BosAlanDegerleri.end() ? QStringLiteral("1") : bos->second;
  }
  bool sayi = false;
  const double v = metin.toDouble(&sayi);
  if (!sayi)
  {
    return metin + QLatin1Char('2');
  }
  const int nokta = metin.indexOf(QLatin1Char('.'));
  return QString::number(v + 1, 'f', nokta < 0 ? 0 : metin.size() - nokta - 1);
}

/// Sets the input to another value as a user does: typing, a key on a
/// list, a space on a check, a colour chosen in the colour dialog.
void Degistir(QWidget* pencere, QWidget* g)
{
  if (QGroupBox* grup = KapaliGrup(g, pencere))
  {
    QTest::keyClick(grup, Qt::Key_Space);
  }
  if (auto* e = qobject_cast<QLineEdit*>(g))
  {
    Yaz(e, BaskaMetin(g->objectName(), e->text()));
  }
  else if (auto* s = qobject_cast<QAbstractSpinBox*>(g))
  {
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Up);
  }
  else if (auto* c = qobject_cast<QComboBox*>(g))
  {
    QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
  }
  else if (auto* p = qobject_cast<QPushButton*>(g))
  {
    QPointer<QTimer> renk = PencereyiYanitla([](QWidget* w) {
      auto* d = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(d, nullptr) << w->metaObject()->className();
      d->setCurrentColor(d->currentColor() == QColor(10, 200, 30) ? QColor(30, 10, 200) : QColor(10, 200, 30));
      d->accept();
    });
    QTest::mouseClick(p, Qt::LeftButton);
    delete renk.data();
  }
  else
  {
    QTest::keyClick(g, Qt::Key_Space);
  }
}

/// The window's OK, as a click; in the section library "Değiştir", then
/// "Kapat".
void Tamamla(QWidget* pencere)
{
  if (auto* degistir = pencere->findChild<QPushButton*>("EkleDegistirButton"))
  {
    QTest::mouseClick(degistir, Qt::LeftButton);
    QTest::mouseClick(Bul<QPushButton>(pencere, "pushButton"), Qt::LeftButton);
    return;
  }
  if (auto* kutu = pencere->findChild<QDialogButtonBox*>("buttonBox"))
  {
    QTest::mouseClick(kutu->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return;
  }
  QTest::mouseClick(Bul<QPushButton>(pencere, "TamamButton"), Qt::LeftButton);
}

/// The message boxes an OK opens inside its click: each kept, questions
/// answered Yes, the others OK; while it lives.
class IcMesajlar
{
public:
  explicit IcMesajlar(QWidget* pencere)
    : Izci(new QTimer(pencere))
  {
    QObject::connect(this->Izci, &QTimer::timeout, [this, pencere]() {
      auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!kutu || kutu == pencere)
      {
        return;
      }
      this->Metinler << kutu->windowTitle() + QStringLiteral(": ") + kutu->text();
      QAbstractButton* evet = kutu->button(QMessageBox::Yes);
      (evet ? evet : kutu->button(QMessageBox::Ok))->click();
    });
    this->Izci->start(10);
  }
  ~IcMesajlar() { delete this->Izci.data(); }
  IcMesajlar(const IcMesajlar&) = delete;
  IcMesajlar& operator=(const IcMesajlar&) = delete;

  QStringList Metinler;

private:
  QPointer<QTimer> Izci;
};

QByteArray DosyadakiBaytlar(const QString& yol)
{
  QByteArray baytlar;
  EXPECT_EQ(ZelvorDosyaKabi::ReadFile(yol, baytlar), ZelvorDosyaKabi::Okuma::Tamam);
  return baytlar;
}

/// The document as comparable text: the plan, each facade with its line,
/// settings and elements, the library, the module.
QStringList Belge()
{
  return OturumGozu::Tarif() << OturumGozu::ModulTarifi();
}
}

/// The saved project's plan has origin (0, 0), as a file may hold it:
/// Cephe-1 and Cephe-2 hold module grids of 2 columns by 1 row.
class GidisDonus : public KayitliProje
{
protected:
  void Doldur() override
  {
    for (int i : { 0, 1 })
    {
      this->Cephe(i)->SetRowCount(1);
      this->Cephe(i)->SetColumnCount(2);
      this->Cephe(i)->PlaceModules();
    }
  }

  /// Opens the window and hands it to `yanit`, which closes it.
  void Ac(const std::string& pencere, Yanit yanit)
  {
    if (pencere == "Facade")
    {
      CepheMenusundenSec(this->W.get(), this->Cephe(1), Utf("Cephe Zelvor Ayarları"), { std::move(yanit) });
    }
    else if (pencere == "Layout")
    {
      this->Calistir(this->U()->actionCephe_Ayarlari, { std::move(yanit) });
    }
    else if (pencere == "Sections")
    {
      // The second entry of the library, shown to be changed.
      this->Calistir(this->U()->action_Kesit_Ayarlari, { [yanit = std::move(yanit)](QWidget* w) {
        Isaretle(Bul<QRadioButton>(w, "KesitDegistirSil"));
        Bul<QComboBox>(w, "MevcutKesitler")->setCurrentIndex(1);
        yanit(w);
      } });
    }
    else if (pencere == "Module")
    {
      this->Calistir(this->U()->action_Modul_Ayarlari, { std::move(yanit) });
    }
    else
    {
      this->Calistir(this->U()->action_Proje_Ayarlar, { std::move(yanit) });
    }
  }

  /// The input set alone, OK, Ctrl+S, the project opened again: each
  /// failure names the input.
  void GidipDon(const std::string& pencere, const QString& ad)
  {
    SCOPED_TRACE(ad.toStdString());
    QString beklenen;
    QStringList mesajlar;
    this->Ac(pencere, [&](QWidget* w) {
      QWidget* g = w->findChild<QWidget*>(ad);
      ASSERT_NE(g, nullptr);
      Degistir(w, g);
      beklenen = Gosterilen(g);
      IcMesajlar icerde(w);
      Tamamla(w);
      mesajlar = icerde.Metinler;
    });
    // A change of a section says so; no other window says anything.
    const QString soylenen = pencere == "Sections" ? Utf("Bilgi: Kesit Degiştirildi.") : QString();
    EXPECT_EQ(mesajlar.join('\n').toStdString(), soylenen.toStdString());
    ASSERT_TRUE(this->Isaretli()) << "the change is marked";
    const QStringList kaydedilen = Belge();

    {
      SiraliYanitlar hicbiri({});
      this->U()->actionProjeyi_Kaydet->trigger();
      EXPECT_TRUE(hicbiri.Bitti()) << "the save said something";
    }
    EXPECT_FALSE(this->Isaretli()) << "saved";
    const QByteArray dosya = DosyadakiBaytlar(this->Yol);
    EXPECT_TRUE(dosya == OturumGozu::Baytlar()) << "the file holds the document";

    this->Calistir(this->U()->actionProje_Ac, { Dosya(this->Yol) });
    EXPECT_FALSE(this->Isaretli());
    const QStringList acilan = Belge();
    EXPECT_EQ(acilan.join('\n').toStdString(), kaydedilen.join('\n').toStdString())
      << "the document opened is the document saved";
    EXPECT_TRUE(OturumGozu::Baytlar() == dosya) << "a second save writes the bytes of the first";

    QString gosterilen;
    this->Ac(pencere, [&](QWidget* w) {
      QWidget* g = w->findChild<QWidget*>(ad);
      ASSERT_NE(g, nullptr);
      gosterilen = Gosterilen(g);
      w->close();
    });
    EXPECT_EQ(gosterilen.toStdString(), beklenen.toStdString()) << "the window shows the value set";
  }

  /// GidipDon for each input the window shows.
  void HepsiniGidipDon(const std::string& pencere)
  {
    QStringList adlar;
    this->Ac(pencere, [&adlar](QWidget* w) {
      adlar = Girdiler(w);
      w->close();
    });
    ASSERT_FALSE(adlar.isEmpty()) << "the window has inputs";
    for (const QString& ad : adlar)
    {
      this->GidipDon(pencere, ad);
    }
  }
};

/// A single facade of 1000 cm before a building 1000 cm high, as the
/// layout lays it; no scaffold, so that OK asks nothing.
class TekliCephe : public GidisDonus
{
protected:
  void Doldur() override { TaslagiYaz(*gCepheler(), TekliCepheTaslagi(1000), 1000); }
};

class Pencereler
  : public GidisDonus
  , public ::testing::WithParamInterface<std::string>
{
};

TEST_P(Pencereler, EveryInputComesBackAsSet)
{
  this->HepsiniGidipDon(GetParam());
}

TEST_F(TekliCephe, EveryInputOfTheFacadeLayoutComesBackAsSet)
{
  this->HepsiniGidipDon("Layout");
}

INSTANTIATE_TEST_SUITE_P(KayitPencereleri, Pencereler,
  ::testing::Values("Facade", "Module", "ProjectValues", "Sections"),
  [](const auto& info) { return info.param; });
