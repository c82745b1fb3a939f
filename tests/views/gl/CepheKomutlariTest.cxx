// The facade menu's commands through a right-click on the facade's wall:
// "Cepheyi Temizle" answered Yes or No, and "Cephe Zelvor Ayarları" with
// its dialog accepted over an undo entry that names an element the new
// scaffold replaces, or cancelled.
#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "DuzenlemeSahnesi.h"
#include "GirdiYardimcisi.h"

#include "scaffold/Zelvor/Islem/ProcessRecord.h"
#include "views/vkiCepheDialogGui.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

#include <vtkCallbackCommand.h>
#include <vtkPoints.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>

#include <vector>

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

/// Counts the collection's notices naming a facade's scaffold.
struct IskeleKulagi : vkiCepheIzleyicisi
{
  IskeleKulagi() { this->Dinle(&gCepheler()->GetIzleyiciler()); }
  void CepheDegisiyor(const CepheDegisimi& d) override { this->Cepheler.push_back(d.Cephe); }
  std::vector<vkiZelvorCephe*> Cepheler;
};

/// The main view over the facade with the outline drawn, a status bar,
/// a help opener that records, and the full bay as the module.
class CepheKomutlari : public DuzenlemeSahnesi
{
protected:
  void SetUp() override
  {
    DuzenlemeSahnesi::SetUp();
    OrnekModul::Kur(gModul());
    this->PlanActor->SetMapper(this->PlanMapper);
    this->Renderer->AddActor(this->PlanActor);
    this->Ekran->SetStatusBar(&this->Durum);
    this->Ekran->SetHelpOpener([this](QWidget* ust, const QString& sayfa) {
      this->Sayfalar << sayfa;
      this->SayfaUstuDialog = qobject_cast<vkiCepheDialogGui*>(ust) != nullptr;
    });
  }
  void TearDown() override
  {
    DuzenlemeSahnesi::TearDown();
    // The module of the next test is the catalogue's again.
    ResetGlobalProjectDefaults();
  }

  /// A point of the facade's wall (y = 0) where no element stands.
  QPoint Duvar()
  {
    this->Ciz();
    this->Renderer->SetWorldPoint(550, 0, 550, 1.0);
    this->Renderer->WorldToDisplay();
    const double* d = this->Renderer->GetDisplayPoint();
    return QPoint(static_cast<int>(d[0] + 0.5), this->Ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  }

  /// A facade with elements, layout settings and an undo entry.
  void Doldur()
  {
    this->L = this->Ekle(0, 70, 500, 200, 70, 500);
    this->F = this->Flans(this->L, 50);
    this->Cephe->SetRowCount(3);
    this->Cephe->SetColumnCount(4);
    this->Cephe->SetReferenceDistance(50);
    this->Cephe->SetWallDistance(20);
    this->Cephe->SetAnchorStep(2);
    this->Cephe->SetWallDistanceOverride(35);
    this->Cephe->SetBaseHeight(15);
    // The flange's deletion: its entry names the ledger it sat on.
    this->Calistir(AnaEkranKomutu::ElemanlariSil, { this->F }, { Tus(QMessageBox::Yes) });
    ASSERT_EQ(this->Gecmis->GetNumberOfEntries(), 1);
  }

  vtkNew<vtkActor> PlanActor;
  QStatusBar Durum;
  QStringList Sayfalar;
  /// Whether the last page was opened over the facade's dialog, where a
  /// failure is said.
  bool SayfaUstuDialog = false;
  vkiElemanTaban* L = nullptr;
  vkiElemanTaban* F = nullptr;
};

/// The facade scaffold dialog: counts along and up typed, then OK.
Yanit Yerlestir(const QString& boyunca, const QString& yukari)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<vkiCepheDialogGui*>(w);
    ASSERT_NE(d, nullptr) << w->metaObject()->className();
    QTest::mouseClick(Bul<QPushButton>(d, "YardimButton"), Qt::LeftButton);
    Yaz(Bul<QLineEdit>(d, "ZelvorGenislik"), boyunca);
    Yaz(Bul<QLineEdit>(d, "ZelvorYukseklik"), yukari);
    Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
  };
}
}

TEST_F(CepheKomutlari, ClearingAnsweredYesEmptiesTheFacadeAndTheHistory)
{
  this->Doldur();
  QSignalSpy degisti(this->Ekran, &vkfZelvorAnaEkrani::AnaEkranDegisti);
  IskeleKulagi temizlendi;
  Gorulen soru;
  const QStringList menu = this->SagTikSec(this->Duvar(), U("Cepheyi Temizle"), { Tus(QMessageBox::Yes, &soru) });
  EXPECT_EQ(menu, (QStringList{ U("Cepheyi Temizle"), U("Cephe Zelvor Ayarları") }));
  EXPECT_EQ(this->Ekran->GetReferenceFacade(), this->Cephe);
  EXPECT_EQ(soru.Baslik, U("Silme Onayı!"));
  EXPECT_EQ(soru.Metin, U("Bu Cephedeki Tüm Elemanlar Silinecek!\n Emin misiniz?"));

  EXPECT_TRUE(this->Cephe->GetElements().isEmpty());
  EXPECT_EQ(this->Cephe->GetRowCount(), 0);
  EXPECT_EQ(this->Cephe->GetColumnCount(), 0);
  EXPECT_EQ(this->Cephe->GetReferenceDistance(), 0.0);
  EXPECT_EQ(this->Cephe->GetWallDistance(), 0.0);
  EXPECT_EQ(this->Cephe->GetAnchorStep(), 0);
  EXPECT_EQ(this->Cephe->GetWallDistanceOverride(), -1.0);
  EXPECT_EQ(this->Cephe->GetBaseHeight(), 15.0);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
  EXPECT_EQ(degisti.count(), 1);
  EXPECT_EQ(temizlendi.Cepheler, std::vector<vkiZelvorCephe*>{ this->Cephe })
    << "whoever keeps what the scaffold was hears of it once";
  EXPECT_EQ(this->Durum.currentMessage(), U("Cephe Temizlendi..."));
  // Undo and redo find nothing to bring back.
  this->Gecmis->PreviousSlot();
  this->Gecmis->NextSlot();
  EXPECT_TRUE(this->Cephe->GetElements().isEmpty());
}

TEST_F(CepheKomutlari, ClearingAnsweredNoReturnOrEscapeChangesNothing)
{
  this->Doldur();
  QSignalSpy degisti(this->Ekran, &vkfZelvorAnaEkrani::AnaEkranDegisti);
  IskeleKulagi temizlendi;
  // Return and Escape, pressed without reading, answer No.
  const std::pair<const char*, Yanit> yanitlar[] = { { "No", Tus(QMessageBox::No) },
    { "Return", Klavye(Qt::Key_Return) }, { "Escape", Klavye(Qt::Key_Escape) } };
  for (const auto& [ad, yanit] : yanitlar)
  {
    SCOPED_TRACE(ad);
    this->SagTikSec(this->Duvar(), U("Cepheyi Temizle"), { yanit });
    EXPECT_EQ(this->Cephe->GetElements(), (QVector<vkiElemanTaban*>{ this->L }));
    EXPECT_EQ(this->Cephe->GetRowCount(), 3);
    EXPECT_EQ(this->Cephe->GetAnchorStep(), 2);
    EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 1);
    EXPECT_EQ(degisti.count(), 0);
    EXPECT_TRUE(temizlendi.Cepheler.empty());
  }
  // The entry still undoes: the flange is back on its ledger.
  this->Gecmis->PreviousSlot();
  EXPECT_TRUE(this->Tutuyor(this->F));
}

TEST_F(CepheKomutlari, EmptyFacadeOffersOnlyTheScaffoldSettings)
{
  QStringList menu = this->SagTikSec(this->Duvar(), QString());
  EXPECT_EQ(menu, (QStringList{ U("Cephe Zelvor Ayarları") }));
}

TEST_F(CepheKomutlari, AcceptedSettingsLayTheScaffoldOverAnEmptiedHistory)
{
  this->Doldur();
  QSignalSpy degisti(this->Ekran, &vkfZelvorAnaEkrani::AnaEkranDegisti);
  this->SagTikSec(this->Duvar(), U("Cephe Zelvor Ayarları"), { Yerlestir("2", "1") });
  EXPECT_EQ(this->Sayfalar, QStringList{ "4.html" });
  EXPECT_TRUE(this->SayfaUstuDialog);
  EXPECT_EQ(this->Cephe->GetColumnCount(), 2);
  EXPECT_EQ(this->Cephe->GetRowCount(), 1);
  const QVector<vkiElemanTaban*> yeni = this->Cephe->GetElements();
  EXPECT_FALSE(yeni.isEmpty());
  EXPECT_FALSE(yeni.contains(this->L)) << "the old scaffold is replaced";
  // The flange's entry named the replaced ledger; it is gone with it, so
  // undo and redo touch nothing.
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
  this->Gecmis->PreviousSlot();
  this->Gecmis->NextSlot();
  EXPECT_EQ(this->Cephe->GetElements(), yeni);
  EXPECT_EQ(degisti.count(), 1);
  EXPECT_EQ(this->Durum.currentMessage(), U("Elemanlar Eklendi..."));
}

TEST_F(CepheKomutlari, CancelledSettingsChangeNothing)
{
  this->Doldur();
  QSignalSpy degisti(this->Ekran, &vkfZelvorAnaEkrani::AnaEkranDegisti);
  this->SagTikSec(this->Duvar(), U("Cephe Zelvor Ayarları"), { Vazgec() });
  EXPECT_EQ(this->Cephe->GetElements(), (QVector<vkiElemanTaban*>{ this->L }));
  EXPECT_EQ(this->Cephe->GetColumnCount(), 4);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 1);
  EXPECT_EQ(degisti.count(), 0);
}

TEST_F(CepheKomutlari, AcceptedSettingsAreShownByOneRenderUploadingEachSolidOnce)
{
  // Renders and uploads from the OK up to the end of the command (the
  // model-changed signal is its last step).
  int cizimler = 0;
  vtkNew<vtkCallbackCommand> sayac;
  sayac->SetClientData(&cizimler);
  sayac->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
  vtkIdType koseler = 0, indisler = 0;
  int sonunda = -1;
  vtkIdType koseSonunda = -1, indisSonunda = -1;
  QObject::connect(this->Ekran, &vkfZelvorAnaEkrani::AnaEkranDegisti, [&]() {
    sonunda = cizimler;
    koseSonunda = this->Mapper->GetNumberOfVertexBufferUploads() - koseler;
    indisSonunda = this->Mapper->GetNumberOfIndexBufferUploads() - indisler;
  });
  const Yanit yerlestir = Yerlestir("3", "2");
  const Yanit sayarakYerlestir = [&](QWidget* w) {
    this->Ekran->renderWindow()->AddObserver(vtkCommand::StartEvent, sayac);
    koseler = this->Mapper->GetNumberOfVertexBufferUploads();
    indisler = this->Mapper->GetNumberOfIndexBufferUploads();
    yerlestir(w);
  };
  this->SagTikSec(this->Duvar(), U("Cephe Zelvor Ayarları"), { sayarakYerlestir });
  this->Ekran->renderWindow()->RemoveObserver(sayac);
  const vtkIdType n = this->Cephe->GetElements().size();
  ASSERT_GT(n, 0);
  EXPECT_EQ(sonunda, 1);
  EXPECT_EQ(koseSonunda, n) << "every new solid uploaded once";
  EXPECT_EQ(indisSonunda, n);
  for (vkiElemanTaban* e : this->Cephe->GetElements())
  {
    ASSERT_FALSE(e->IsSolidDue()) << e->GetClassName();
    ASSERT_GT(e->GetSolid()->GetPoints()->GetNumberOfPoints(), 0) << e->GetClassName();
  }
}
