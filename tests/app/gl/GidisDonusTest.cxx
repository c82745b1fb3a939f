// Every value of the windows that edit what the project or module file
// keeps in place (the facade scaffold dialog, the module designer, the
// project values, the facade layout, an entry of the section library)
// comes back as it was set. The inputs are found among each window's own
// widgets (GirdiYuruyusu), so that an input added to a form is walked
// without being listed here, and one of a kind the walk cannot set fails
// until a row sets it or a reason leaves it out. Each value is set alone,
// through the window as a user sets it (typing, a key, a click, a button
// and the dialogs it opens), to another than the one shown, and OK. Then:
// the title carries the unsaved mark, Ctrl+S writes the file, the project
// opens from it again, the window shows the value set, the document opened
// is the document saved, and it writes the very bytes the file holds. A
// facade's base height came back as 20 under a scaffold laid at 55, and a
// module width moved a plan of another origin by (500, 500) so that two
// facades swapped names.
#include "GirdiYuruyusu.h"
#include "KayitliProje.h"
#include "OturumDenetimi.h"

#include "ArdisikYanitlar.h"
#include "CepheMenusu.h"
#include "GirdiYardimcisi.h"
#include "ProjeYanitlari.h"

#include "dialogs/CepheTaslagi.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"

#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "PlanHatti.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

// The windows, by their forms' names.
const char* const CepheAyari = "vkiCepheDialogGui";
const char* const ModulAyari = "vkiModulTasarlaGui";
const char* const CepheYerlesimi = "vkiCephelerAyari";
const char* const KesitAyari = "KesitMalzemeGui";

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

/// Clicks the window's button and answers the windows it opens in turn;
/// each answer must be given, and no window comes beyond them (a progress
/// dialog is none).
void Tikla(QWidget* pencere, const char* dugme, QList<Yanit> yanitlar)
{
  SiraliYanitlar sirali(std::move(yanitlar));
  QTest::mouseClick(Bul<QPushButton>(pencere, dugme), Qt::LeftButton);
  EXPECT_TRUE(sirali.Bitti()) << dugme;
}

/// Chooses the entry of the list by keys, as a user does: Home, then down.
void Sec(QComboBox* liste, const QString& metin)
{
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Home);
  for (int i = 0; i < liste->count() && liste->currentText() != metin; ++i)
  {
    QTest::keyClick(liste, Qt::Key_Down);
  }
  ASSERT_EQ(liste->currentText().toStdString(), metin.toStdString());
}

/// The connection levels the module designer lists.
QString Seviyeler(QWidget* pencere)
{
  const QComboBox* liste = Bul<QComboBox>(pencere, "BaglantiComboBox");
  QStringList seviyeler;
  for (int i = 0; i < liste->count(); ++i)
  {
    seviyeler << liste->itemText(i);
  }
  return seviyeler.join(QLatin1Char(' '));
}

/// Chooses the module designer's second connection level, above the
/// lowest: the sample bay's level at 100 until a row moves or deletes it,
/// which nothing joins.
void AraSeviye(QWidget* pencere)
{
  QComboBox* liste = Bul<QComboBox>(pencere, "BaglantiComboBox");
  ASSERT_GT(liste->count(), 2);
  Sec(liste, liste->itemText(1));
}

/// The text of the window's widget of that name.
template <class W>
std::function<QString(QWidget*)> Metni(const char* ad)
{
  return [ad](QWidget* pencere) { return Bul<W>(pencere, ad)->text(); };
}

/// In the section library: the profile type chosen and its own dimensions
/// typed over what the entry shows (mm). The entry is the tube Ø48X3,
/// radius 24 and wall 3: a box or U of height 24 and width 30 holds the
/// wall.
Satir ProfilSatiri(const char* tip, const char* genislik, const char* u1)
{
  return { KesitAyari, "ProfilTipi", tip,
    [=](QWidget* w) {
      Sec(Bul<QComboBox>(w, "ProfilTipi"), Utf(tip));
      Yaz(Bul<QLineEdit>(w, "GenislikText"), QString::fromLatin1(genislik));
      if (u1)
      {
        Yaz(Bul<QLineEdit>(w, "U1Text"), QString::fromLatin1(u1));
      }
    },
    [](QWidget* w) {
      QStringList olculer{ Bul<QComboBox>(w, "ProfilTipi")->currentText() };
      for (const char* ad : { "YukseklikRText", "GenislikText", "U1Text" })
      {
        const QLineEdit* e = Bul<QLineEdit>(w, ad);
        olculer << (e->isVisibleTo(w) ? e->text() : QString());
      }
      return olculer.join(QLatin1Char(' '));
    } };
}

/// What the walk knows of the windows: the inputs it leaves out, each with
/// its reason; the values that a button and its dialogs set, or that take
/// more than one input; the values for inputs that show nothing to start
/// from (a macro's syntax); a check box that holds an input disabled.
const Yuruyus KayitYuruyusu = {
  {
    // Module designer.
    { ModulAyari, "BaglantiComboBox", "chooses the connection level its buttons act on" },
    { ModulAyari, "BaglantiLine", "a level typed there is added by its button, not by OK" },
    { ModulAyari, "AnkrajGirmeMesafesi", "shows the distance its button sets" },
    { ModulAyari, "AnkrajKesiti", "shows the section its button sets" },
    { ModulAyari, "KaydetButton", "writes the module to a module file, not the project" },
    { ModulAyari, "YukleButton", "reads a module file, refused while the facades hold elements, as here" },
    { ModulAyari, "YardimButton", "opens a help page" },
    { ModulAyari, "ModulIndirButton", "opens a help page" },
    { ModulAyari, "TamamButton", "the window's OK, which the walk clicks" },
    { ModulAyari, "widget", "the module view, whose menus edit the members: each a command tested on its own" },
    // Facade scaffold dialog.
    { CepheAyari, "CepheKoordinati", "shows where the plan puts the facade" },
    { CepheAyari, "CepheUzunlugu", "shows the facade's length on the plan" },
    { CepheAyari, "MakroOzellikleriGbox", "opens the macro inputs to typing; the dialog opens with it off" },
    { CepheAyari, "pushButton", "proposes counts into the count inputs, which are walked as typed" },
    { CepheAyari, "pushButton_2", "puts the facade's own values back into the inputs" },
    { CepheAyari, "YardimButton", "opens a help page" },
    // Facade layout: the kind of plan. The single facade's sizes are
    // walked; a drawn plan needs a reference drawing and lines drawn on the
    // canvas.
    { CepheYerlesimi, "TekliCephe", "chooses the kind of plan the sizes lay" },
    { CepheYerlesimi, "CokluCephe", "chooses a plan drawn over a reference drawing" },
    { CepheYerlesimi, "YardimButton", "opens a help page" },
    // Section library: the mode and the entry the change acts on, and the
    // buttons that act.
    { KesitAyari, "KesitEkle", "chooses adding an entry, not changing one" },
    { KesitAyari, "KesitDegistirSil", "chooses changing or deleting the entry shown" },
    { KesitAyari, "MevcutKesitler", "chooses the entry the change acts on" },
    { KesitAyari, "EkleDegistirButton", "the change, which the walk clicks as the window's OK" },
    { KesitAyari, "SilButton", "deletes the entry shown, which the facades' elements use: refused" },
    { KesitAyari, "pushButton", "closes the window after the change" },
  },
  {
    { ModulAyari, "AnkrajGirmeMesafesiButton", "AnkrajGirmeMesafesiButton",
      [](QWidget* w) {
        Tikla(w, "AnkrajGirmeMesafesiButton", { Dugme(Utf("Evet")), GirdiYaniti(nullptr, [](QInputDialog* d) {
          d->setDoubleValue(d->doubleValue() + 1.5);
        }) });
      },
      Metni<QPushButton>("AnkrajGirmeMesafesi") },
    { ModulAyari, "AnkrajKesitiButton", "AnkrajKesitiButton",
      [](QWidget* w) {
        Tikla(w, "AnkrajKesitiButton", { GirdiYaniti(nullptr, [](QInputDialog* d) {
          const QStringList kesitler = d->comboBoxItems();
          const auto baska = std::find_if(
            kesitler.begin(), kesitler.end(), [d](const QString& k) { return k != d->textValue(); });
          ASSERT_NE(baska, kesitler.end()) << "another section to choose";
          d->setTextValue(*baska);
        }) });
      },
      Metni<QPushButton>("AnkrajKesiti") },
    { ModulAyari, "BaglantiEkle", "BaglantiEkle",
      [](QWidget* w) {
        Yaz(Bul<QLineEdit>(w, "BaglantiLine"), QStringLiteral("50"));
        Tikla(w, "BaglantiEkle", { Tus(QMessageBox::Ok) });
      },
      Seviyeler },
    { ModulAyari, "BaglantiSil", "BaglantiSil",
      [](QWidget* w) {
        AraSeviye(w);
        Tikla(w, "BaglantiSil", { Dugme(Utf("Evet")) });
      },
      Seviyeler },
    { ModulAyari, "DegistirButton", "DegistirButton",
      [](QWidget* w) {
        AraSeviye(w);
        Tikla(w, "DegistirButton",
          { GirdiYaniti(nullptr, [](QInputDialog* d) { d->setDoubleValue(d->doubleValue() + 25); }) });
      },
      Seviyeler },
    ProfilSatiri("Kutu Profil", "30", nullptr),
    ProfilSatiri("U Profil", "30", "10"),
  },
  {
    { "CaprazSirasiLEdit", QStringLiteral("2-//") },
    { "ModulBoyustisnaLEdit", QStringLiteral("2-150") },
    { "MerdivenSiraLEdit", QStringLiteral("1") },
  },
  { { "YuklenecekKatSayisi", "TumKatYukleCheckBox" } },
};
}

/// The saved project's plan has origin (0, 0), as a file may hold it:
/// Cephe-1 and Cephe-2 hold module grids of 2 columns by 1 row of the
/// sample bay, whose anchors let a facade take an anchor step.
class GidisDonus : public KayitliProje
{
protected:
  void Doldur() override
  {
    OrnekModul::Kur(gModul());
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
      CepheMenusundenSec(
        this->W.get(), this->Cephe(this->CepheNo), Utf("Cephe Zelvor Ayarları"), { std::move(yanit) });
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

  /// The value set alone, OK, Ctrl+S, the project opened again: each
  /// failure names the input or row.
  void GidipDon(const std::string& pencere, const Adim& adim)
  {
    SCOPED_TRACE(adim.Ad());
    QString onceki;
    QString beklenen;
    QStringList mesajlar;
    this->Ac(pencere, [&](QWidget* w) {
      onceki = KayitYuruyusu.Goster(w, adim);
      KayitYuruyusu.Ayarla(w, adim);
      beklenen = KayitYuruyusu.Goster(w, adim);
      IcMesajlar icerde(w);
      Tamamla(w);
      mesajlar = icerde.Metinler;
    });
    EXPECT_NE(beklenen.toStdString(), onceki.toStdString()) << "the window shows another value";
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
      gosterilen = KayitYuruyusu.Goster(w, adim);
      w->close();
    });
    EXPECT_EQ(gosterilen.toStdString(), beklenen.toStdString()) << "the window shows the value set";
  }

  /// GidipDon for each value the window shows.
  void HepsiniGidipDon(const std::string& pencere)
  {
    std::vector<Adim> adimlar;
    this->Ac(pencere, [&adimlar](QWidget* w) {
      adimlar = KayitYuruyusu.Adimlar(w);
      w->close();
    });
    ASSERT_FALSE(adimlar.empty()) << "the window has inputs";
    for (const Adim& adim : adimlar)
    {
      this->GidipDon(pencere, adim);
    }
  }

  /// The facade whose scaffold dialog is walked.
  int CepheNo = 1;
};

/// A single facade of 1000 cm before a building 1000 cm high, as the
/// layout lays it; no scaffold, so that OK asks nothing.
class TekliCephe : public GidisDonus
{
protected:
  void Doldur() override { TaslagiYaz(*gCepheler(), TekliCepheTaslagi(1000), 1000); }
};

/// A plan of origin (1234, -567) whose third facade is sloped, as only a
/// file holds one, laid with the sample bay: its scaffold dialog takes the
/// gap between modules and the stairs of a sloped facade.
class EgimliCephe : public GidisDonus
{
protected:
  void Doldur() override
  {
    OrnekModul::Kur(gModul());
    this->CepheNo = gCepheler()->GetFacades().indexOf(BaskaOrijinliEgriPlan());
  }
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

TEST_F(EgimliCephe, EveryInputOfASlopedFacadesScaffoldComesBackAsSet)
{
  this->HepsiniGidipDon("Facade");
}

INSTANTIATE_TEST_SUITE_P(KayitPencereleri, Pencereler,
  ::testing::Values("Facade", "Module", "ProjectValues", "Sections"),
  [](const auto& info) { return info.param; });
