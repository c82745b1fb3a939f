// The main window when the document's facades are replaced (a new facade
// layout, a new project, an opened one) or a facade's scaffold is ("Cepheyi
// Temizle", "Cephe Zelvor Ayarları"): nothing it keeps names an element or
// a facade that is gone, and a command cancelled or a file refused before
// anything was replaced leaves the results as they were.
// Under the sanitizer build the steps after each replacement (a right-click,
// a save, the next analysis) read a freed element or facade without the
// window's forgetting; the checks on what the window names fail in every
// build.
#include "AnalizPenceresi.h"

#include "ArdisikYanitlar.h"
#include "CepheMenusu.h"
#include "ProjeYanitlari.h"

#include "GirdiYardimcisi.h"

#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "views/vkiCepheDialogGui.h"
#include "views/vkiZelvorModulEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <vtkActor.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
/// The facade layout: one facade 1000 long and 600 high, Yes to its question.
Yanit YeniYerlesim()
{
  return SoruluYerlesim(QStringLiteral("1000"), QStringLiteral("600"));
}

class BelgeDegisimi : public AnalizPenceresi
{
protected:
  void SetUp() override
  {
    this->AnalizPenceresi::SetUp();
    this->W->RefreshProjectView(); // a project on screen: the views and the project actions
    // Its file, which the save before an analysis writes.
    this->Calistir(this->U()->actionProjeyi_Farkli_Kaydet, { Dosya(this->Klasor.filePath(QStringLiteral("p.zpd"))) });
  }

  /// Triggers the action with the answers for the windows it opens; every
  /// answer is given and no other window comes.
  void Calistir(QAction* eylem, QList<Yanit> yanitlar)
  {
    SiraliYanitlar sirali(std::move(yanitlar));
    eylem->trigger();
    EXPECT_TRUE(sirali.Bitti()) << eylem->objectName().toStdString();
  }
  /// Cephe-1 (400 x 200, braced) analysed and on show.
  void Analiz()
  {
    this->Caprazli(0, 400, 200);
    this->HepsiSecili();
    this->AnalizEt();
    ASSERT_TRUE(this->W->GetSonuclarHazir());
    ASSERT_EQ(this->W->GetGosterilenCephe(), this->Cephe(0));
  }
  vkfZelvorAnaEkrani* Ekran() const { return this->U()->MainWindow; }
  /// A right-click in the main view's corner, where nothing is drawn: no
  /// window comes (one that does, the lock's warning, is closed and fails).
  void BosYereSagTik()
  {
    SiraliYanitlar hicbiri({});
    SagTikVeSec(this->Ekran(), QPoint(3, 3), QString(), {});
    EXPECT_TRUE(hicbiri.Bitti()) << "a window came after a right-click on nothing";
  }

  QTemporaryDir Klasor;
};

// Right-click an element, Esc, "Cephe Ayarları" → OK → "Evet"; then a
// right-click in the view and a save.
TEST_F(BelgeDegisimi, ANewLayoutLeavesNothingSelected)
{
  this->Caprazli(0, 400, 200);
  vkiElemanTaban* e = this->Cephe(0)->GetElements().front();
  this->Ekran()->SelectElement(e);
  ASSERT_EQ(this->Ekran()->GetSelection().GetCount(), 1);

  this->Calistir(this->U()->actionCephe_Ayarlari, { YeniYerlesim() });
  ASSERT_FALSE(gCepheler()->GetFacades().isEmpty());
  EXPECT_TRUE(this->Ekran()->GetSelection().IsEmpty());

  this->BosYereSagTik();
  this->Calistir(this->U()->actionProjeyi_Kaydet, {});
  EXPECT_FALSE(this->W->SetTitleMark('c')) << "saved";
}

struct SonucVeYerlesim
{
  std::string Ad;
  bool Kararli; // false: the run ends with "Sistem Stabil Değil!"
};
void PrintTo(const SonucVeYerlesim& d, std::ostream* os)
{
  *os << d.Ad;
}

class YerlesimSonrasi
  : public BelgeDegisimi
  , public ::testing::WithParamInterface<SonucVeYerlesim>
{
};

// Analyse (or get "Sistem Stabil Değil!"), F6, "Cephe Ayarları" → OK, fill
// a facade, F4.
TEST_P(YerlesimSonrasi, ANewLayoutForgetsTheResultsAndTheNextRunShowsTheNewFacade)
{
  this->Caprazli(0, 400, 200, GetParam().Kararli);
  this->HepsiSecili();
  GorulenMesaj hata;
  if (!GetParam().Kararli)
  {
    this->MesajaTamam(&hata);
  }
  this->AnalizEt();
  if (GetParam().Kararli)
  {
    ASSERT_TRUE(this->W->GetSonuclarHazir());
    this->U()->action_Kilidi_Ac->trigger();
  }
  else
  {
    ASSERT_EQ(this->W->GetGosterilenCephe(), this->Cephe(0)) << "the facade that failed";
  }

  this->Calistir(this->U()->actionCephe_Ayarlari, { YeniYerlesim() });
  ASSERT_FALSE(gCepheler()->GetFacades().isEmpty());
  EXPECT_EQ(this->W->GetGosterilenCephe(), nullptr);
  EXPECT_TRUE(this->W->GetAnalizEdilenCepheler().empty());
  EXPECT_EQ(this->U()->CephelerCBox->count(), 0);
  EXPECT_EQ(this->W->GetCubukMapper()->GetInput(), nullptr);

  this->Caprazli(0, 400, 200);
  this->AnalizEt(); // every new facade is to be analysed
  ASSERT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_EQ(this->W->GetGosterilenCephe(), this->Cephe(0));
  EXPECT_EQ(this->W->GetCubukMapper()->GetInput(), this->Cephe(0)->GetDisplacedShape());
}

INSTANTIATE_TEST_SUITE_P(Sonuclar, YerlesimSonrasi,
  ::testing::Values(SonucVeYerlesim{ "AfterResults", true }, SonucVeYerlesim{ "AfterAnUnstableRun", false }),
  [](const auto& info) { return info.param.Ad; });

struct Vazgecis
{
  std::string Ad;
  int Adim; // Ctrl+N cancelled in the file dialog (1), the values (2), the layout (3); 0: a refused file
};
void PrintTo(const Vazgecis& d, std::ostream* os)
{
  *os << d.Ad;
}

class Vazgecilen
  : public BelgeDegisimi
  , public ::testing::WithParamInterface<Vazgecis>
{
};

// Results on show with the displaced shape, then a new project cancelled at
// one of its steps or a file the reader refuses: nothing was replaced, so
// the window still shows the same results.
TEST_P(Vazgecilen, ResultsStayAsTheyWere)
{
  this->Analiz();
  this->U()->DeplasmanGBox->setChecked(true);
  vtkPolyData* sekil = this->W->GetCubukMapper()->GetInput();
  ASSERT_NE(sekil, this->Cephe(0)->GetDisplacedShape()) << "the displaced copy on show";

  QTemporaryDir& klasor = this->Klasor;
  const int adim = GetParam().Adim;
  if (adim == 0)
  {
    QFile bozuk(klasor.filePath(QStringLiteral("bozuk.zpd")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write(QByteArray(200, 'x'));
    bozuk.close();
    this->Calistir(this->U()->actionProje_Ac, { Dosya(bozuk.fileName()), Tus(QMessageBox::Ok) });
  }
  else
  {
    QList<Yanit> y{ adim == 1 ? Vazgec() : Dosya(klasor.filePath(QStringLiteral("yeni.zpd"))) };
    if (adim >= 2)
    {
      y << (adim == 2 ? Vazgec() : Degerler(QStringLiteral("Yeni")));
    }
    if (adim == 3)
    {
      y << Vazgec();
    }
    this->Calistir(this->U()->actionYeni_Proje, y);
  }

  EXPECT_TRUE(this->W->GetSonuclarHazir());
  EXPECT_EQ(this->W->GetGosterilenCephe(), this->Cephe(0));
  EXPECT_EQ(this->W->GetAnalizEdilenCepheler(), std::vector<vkiZelvorCephe*>{ this->Cephe(0) });
  EXPECT_EQ(this->U()->CephelerCBox->count(), 1);
  EXPECT_TRUE(this->U()->dockWidget->isVisible());
  EXPECT_TRUE(this->U()->DeplasmanGBox->isChecked());
  EXPECT_EQ(this->W->GetCubukMapper()->GetInput(), sekil);
  EXPECT_TRUE(this->Ekran()->GetEditLock());
}

INSTANTIATE_TEST_SUITE_P(Adimlar, Vazgecilen,
  ::testing::Values(Vazgecis{ "RefusedFile", 0 }, Vazgecis{ "NewProjectFileDialog", 1 },
    Vazgecis{ "NewProjectValues", 2 }, Vazgecis{ "NewProjectLayout", 3 }),
  [](const auto& info) { return info.param.Ad; });

// Every switch of the panel is ticked, then a new project is made: the
// panel starts over and the window is in edit mode.
TEST_F(BelgeDegisimi, ANewProjectStartsThePanelOverAndUnlocks)
{
  this->Analiz();
  for (QCheckBox* kutu :
    { this->U()->NumaralandirmaCBox, this->U()->MesnetGosterCBox, this->U()->MafsalGosterCBox, this->U()->KameralariBaglaCBox })
  {
    kutu->setChecked(true);
  }
  ASSERT_TRUE(this->W->GetMafsalActor()->GetVisibility());
  const QString yeni = this->Klasor.filePath(QStringLiteral("yeni.zpd"));
  this->Calistir(this->U()->actionYeni_Proje, { Dosya(yeni), Degerler(QStringLiteral("Yeni")), YeniYerlesim() });
  ASSERT_EQ(this->W->GetProjectFile(), yeni);

  for (QCheckBox* kutu :
    { this->U()->NumaralandirmaCBox, this->U()->MesnetGosterCBox, this->U()->MafsalGosterCBox, this->U()->KameralariBaglaCBox })
  {
    EXPECT_FALSE(kutu->isChecked()) << kutu->objectName().toStdString();
  }
  EXPECT_FALSE(this->W->GetMafsalActor()->GetVisibility());
  EXPECT_NE(this->W->GetCubukRenderer()->GetActiveCamera(), this->W->GetAnaRenderer()->GetActiveCamera())
    << "the cameras are apart again";
  EXPECT_FALSE(this->W->GetSonuclarHazir());
  EXPECT_FALSE(this->Ekran()->GetEditLock());
  EXPECT_FALSE(this->W->GetProcessHandler()->IsLocked());
  EXPECT_TRUE(this->U()->action_Analiz_Et->isEnabled());
  EXPECT_EQ(this->W->GetGosterilenCephe(), nullptr);
}

// "Cepheyi Temizle" from the facade menu (after F6), answered Yes, deletes
// the scaffold the results were computed from: the window forgets them.
TEST_F(BelgeDegisimi, ClearingAFacadeForgetsTheResults)
{
  this->Analiz();
  this->U()->action_Kilidi_Ac->trigger();
  ASSERT_EQ(this->W->GetAnalizEdilenCepheler(), std::vector<vkiZelvorCephe*>{ this->Cephe(0) });
  Gorulen soru;
  const QStringList menu =
    CepheMenusundenSec(this->W.get(), this->Cephe(0), QString::fromUtf8("Cepheyi Temizle"), { Tus(QMessageBox::Yes, &soru) });
  ASSERT_TRUE(menu.contains(QString::fromUtf8("Cepheyi Temizle"))) << menu.join(", ").toStdString();
  EXPECT_EQ(soru.Baslik, QString::fromUtf8("Silme Onayı!"));
  ASSERT_TRUE(this->Cephe(0)->GetElements().isEmpty());

  EXPECT_TRUE(this->Ekran()->GetSelection().IsEmpty());
  EXPECT_EQ(this->W->GetGosterilenCephe(), nullptr);
  EXPECT_TRUE(this->W->GetAnalizEdilenCepheler().empty());
  EXPECT_EQ(this->U()->CephelerCBox->count(), 0);
  EXPECT_EQ(this->W->GetCubukMapper()->GetInput(), nullptr);
  this->BosYereSagTik();
}

// A facade renamed in "Cephe Zelvor Ayarları" (after F6) keeps its results,
// and the facade choice offers it by its new name: it offered the old one,
// a facade no longer called so.
TEST_F(BelgeDegisimi, ARenamedFacadeIsOfferedByItsNewName)
{
  this->Analiz();
  this->U()->action_Kilidi_Ac->trigger();
  ASSERT_EQ(this->U()->CephelerCBox->itemText(0), QStringLiteral("Cephe-1"));
  CepheMenusundenSec(this->W.get(), this->Cephe(0), QString::fromUtf8("Cephe Zelvor Ayarları"), { [](QWidget* w) {
    auto* d = qobject_cast<vkiCepheDialogGui*>(w);
    ASSERT_NE(d, nullptr) << w->metaObject()->className();
    Yaz(Bul<QLineEdit>(d, "CepheIsmi"), QStringLiteral("Kuzey"));
    Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
  } });
  ASSERT_EQ(this->Cephe(0)->GetName(), QStringLiteral("Kuzey"));
  EXPECT_EQ(this->W->GetAnalizEdilenCepheler(), std::vector<vkiZelvorCephe*>{ this->Cephe(0) });
  ASSERT_EQ(this->U()->CephelerCBox->count(), 1);
  EXPECT_EQ(this->U()->CephelerCBox->itemText(0), QStringLiteral("Kuzey"));
}

/// A command that replaces the facades or a facade's scaffold, given
/// through its action or the facade menu of the main view.
struct DegistirenKomut
{
  std::string Ad;
  bool SonucModunda; // run with the results on show; else after F6, where the results stay named
  bool CepheleriDegistirir;
  std::function<void(class Tutanlar&)> Calistir;
};
void PrintTo(const DegistirenKomut& k, std::ostream* os)
{
  *os << k.Ad;
}

/// The same window with a module view beside it, as the module designer
/// shows one, and what each holder holds before the command.
class Tutanlar
  : public BelgeDegisimi
  , public ::testing::WithParamInterface<DegistirenKomut>
{
public:
  using BelgeDegisimi::Calistir;
  using BelgeDegisimi::Cephe;
  using BelgeDegisimi::Ekran;
  using BelgeDegisimi::U;
  vkiMainWindow* Pencere() const { return this->W.get(); }
  QString Yol(const char* ad) const { return this->Klasor.filePath(QString::fromLatin1(ad)); }

protected:
  void SetUp() override
  {
    this->BelgeDegisimi::SetUp();
    this->ModulEkrani = std::make_unique<vkiZelvorModulEkrani>();
  }
  void TearDown() override
  {
    this->ModulEkrani.reset();
    this->BelgeDegisimi::TearDown();
  }

  /// The user's deletion of an element of Cephe-1 that nothing rests on,
  /// through the view's command: the history keeps it out of the scene.
  void ElemanSil()
  {
    const QVector<vkiElemanTaban*>& elemanlar = this->Cephe(0)->GetElements();
    const auto serbest = std::find_if(elemanlar.rbegin(), elemanlar.rend(),
      [](vkiElemanTaban* e) { return e->GetBagliElemanlar().empty(); });
    ASSERT_NE(serbest, elemanlar.rend());
    this->Ekran()->SelectElement(*serbest);
    SiraliYanitlar soru({ Tus(QMessageBox::Yes) });
    this->Ekran()->GetAction(AnaEkranKomutu::ElemanlariSil)->trigger();
    EXPECT_TRUE(soru.Bitti());
    ASSERT_EQ(this->W->GetProcessHandler()->GetNumberOfEntries(), 1);
  }

  /// Nothing any holder keeps names a facade or an element that is gone.
  void HerTutanCanli(bool cepheleriDegisti)
  {
    const QVector<vkiZelvorCephe*>& cepheler = gCepheler()->GetFacades();
    const auto canli = [&cepheler](const vkiZelvorCephe* c) { return cepheler.contains(const_cast<vkiZelvorCephe*>(c)); };
    for (vkiElemanTaban* e : this->Ekran()->GetSelectionOrder())
    {
      EXPECT_TRUE(std::any_of(cepheler.begin(), cepheler.end(), [e](vkiZelvorCephe* c) { return c->GetElements().contains(e); }))
        << "a selected element is in no facade";
    }
    EXPECT_FALSE(this->W->GetSonuclarHazir());
    EXPECT_EQ(this->W->GetGosterilenCephe(), nullptr);
    EXPECT_TRUE(this->W->GetAnalizEdilenCepheler().empty());
    EXPECT_EQ(this->U()->CephelerCBox->count(), 0);
    EXPECT_EQ(this->W->GetCubukMapper()->GetInput(), nullptr);
    EXPECT_EQ(this->U()->BarWindow->GetModelObjects(), nullptr);
    for (vkiZelvorCephe* c : this->W->GetFacadesToAnalyse())
    {
      EXPECT_TRUE(canli(c)) << "a facade to analyse is gone";
    }
    if (cepheleriDegisti)
    {
      EXPECT_EQ(this->W->GetFacadesToAnalyse(), std::vector<vkiZelvorCephe*>(cepheler.begin(), cepheler.end()))
        << "every new facade is to be analysed";
    }
    vkiZelvorCephe* referans = this->Ekran()->GetReferenceFacade();
    EXPECT_TRUE(!referans || canli(referans)) << "the reference facade is gone";
    EXPECT_EQ(this->W->GetProcessHandler()->GetNumberOfEntries(), 0);
    EXPECT_FALSE(this->U()->actionGeri_Al->isEnabled());
    EXPECT_EQ(this->ModulEkrani->GetModul(), gModul());
  }

  std::unique_ptr<vkiZelvorModulEkrani> ModulEkrani;
};

// Results on show (with the displaced shape) or named after F6, an undo
// entry, a selection or a reference facade, and a module view: after the
// command every holder is empty or names a live facade, and an undo finds
// nothing to bring back.
TEST_P(Tutanlar, EveryHolderLetsGoOfWhatTheCommandTookAway)
{
  const DegistirenKomut& k = GetParam();
  this->Analiz();
  if (k.SonucModunda)
  {
    this->U()->DeplasmanGBox->setChecked(true);
    this->W->GetProcessHandler()->ProcessAddWithValue(ProcessKind::SwapRecord, this->Cephe(0)->GetElements().front(), 0);
    this->Ekran()->SelectElement(this->Cephe(0)->GetElements().front());
  }
  else
  {
    this->U()->action_Kilidi_Ac->trigger();
    ASSERT_EQ(this->U()->CephelerCBox->count(), 1) << "the results stay named";
    this->ElemanSil();
    CepheMenusundenSec(this->W.get(), this->Cephe(1), QString());
    ASSERT_EQ(this->Ekran()->GetReferenceFacade(), this->Cephe(1));
  }
  this->W->SetTitleMark(' '); // no question about unsaved work

  k.Calistir(*this);
  this->HerTutanCanli(k.CepheleriDegistirir);
  this->BosYereSagTik();
}

INSTANTIATE_TEST_SUITE_P(Komutlar, Tutanlar,
  ::testing::Values(
    DegistirenKomut{ "NewProject", true, true,
      [](Tutanlar& t) {
        t.Calistir(t.U()->actionYeni_Proje, { Dosya(t.Yol("yeni.zpd")), Degerler(QStringLiteral("Yeni")), YeniYerlesim() });
      } },
    DegistirenKomut{ "OpenProject", true, true,
      [](Tutanlar& t) { t.Calistir(t.U()->actionProje_Ac, { Dosya(t.Yol("p.zpd")) }); } },
    DegistirenKomut{ "FacadeLayout", false, true,
      [](Tutanlar& t) { t.Calistir(t.U()->actionCephe_Ayarlari, { YeniYerlesim() }); } },
    DegistirenKomut{ "ClearTheFacade", false, false,
      [](Tutanlar& t) {
        const QStringList menu = CepheMenusundenSec(
          t.Pencere(), t.Cephe(0), QString::fromUtf8("Cepheyi Temizle"), { Tus(QMessageBox::Yes) });
        EXPECT_TRUE(menu.contains(QString::fromUtf8("Cepheyi Temizle")));
        EXPECT_TRUE(t.Cephe(0)->GetElements().isEmpty());
      } },
    DegistirenKomut{ "FillTheFacade", false, false,
      [](Tutanlar& t) {
        CepheMenusundenSec(t.Pencere(), t.Cephe(0), QString::fromUtf8("Cephe Zelvor Ayarları"), { Doldur("2", "1") });
        EXPECT_EQ(t.Cephe(0)->GetColumnCount(), 2);
      } },
    DegistirenKomut{ "UndoAfterAFill", false, false,
      [](Tutanlar& t) {
        CepheMenusundenSec(t.Pencere(), t.Cephe(0), QString::fromUtf8("Cephe Zelvor Ayarları"), { Doldur("2", "1") });
        const QVector<vkiElemanTaban*> yeni = t.Cephe(0)->GetElements();
        ASSERT_FALSE(yeni.isEmpty());
        QTest::keyClick(t.Pencere(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(t.Cephe(0)->GetElements(), yeni) << "the undo brought back an element of the old scaffold";
      } }),
  [](const auto& info) { return info.param.Ad; });
}
