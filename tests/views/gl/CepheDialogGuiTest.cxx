// The facade scaffold dialog through typing and clicks: which inputs a
// plain and a sloped facade show, the coordinate text, what OK chooses
// (and the command then writes) and when it lays the scaffold anew, the
// anchor refusal, the automatic counts, "Eskiye Dön", and the facade left
// as it was by the dialog itself and by a choice the reader would refuse.
#include "GirdiYardimcisi.h"
#include "FormResmi.h"
#include "HataResmi.h"
#include "ModalYanit.h"
#include "vkiCepheDialogGui.h"
#include "CepheDialogKurallari.h"
#include "PlanHatti.h"

#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "PlanHatti.h"

#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Zelvor/Cephe/vkiCepheSahibi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>

namespace
{
struct Bina : vkiCepheSahibi
{
  double GetBuildingHeight() const override { return this->Yukseklik; }
  double Yukseklik = 1000;
};

struct CepheSil
{
  void operator()(vkiZelvorCephe* c) const { delete c; }
};

class CepheDialog : public PencereTesti<vkiCepheDialogGui>
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    this->Plain.reset(vkiZelvorCephe::New());
    this->Plain->SetLine(0, 0, 1050, 0);
    this->Plain->SetName("Cephe-2");
    this->Plain->SetSahip(&this->Building);
    this->Plain->SetMapper(this->Mapper);
  }
  void TearDown() override
  {
    this->Dialog.reset();
    this->Plain.reset();
    this->Mapper->Delete();
    ResetGlobalProjectDefaults();
  }

  void Open(vkiZelvorCephe* cephe)
  {
    auto dialog = std::make_unique<vkiCepheDialogGui>();
    dialog->SetCephe(cephe);
    this->Show(std::move(dialog));
  }
  void Click(const char* name) { QTest::mouseClick(this->Get<QPushButton>(name), Qt::LeftButton); }
  GorulenMesaj Ok()
  {
    GorulenMesaj seen;
    QObject context;
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // OK either refuses with a message or closes the dialog.
    YanitiBekle([&]() { return seen.Shown || !this->Dialog->isVisible(); });
    return seen;
  }
  /// What "Cephe Zelvor Ayarları" does after an accepted dialog: applies
  /// the choice to the facade.
  void Apply(vkiZelvorCephe* cephe)
  {
    ASSERT_EQ(this->Dialog->result(), QDialog::Accepted);
    ApplyChoice(*cephe, this->Dialog->GetChoice());
  }
  /// The sample module (with anchors) laid 2 up and 3 along.
  void Placed()
  {
    OrnekModul::Kur(gModul());
    this->Plain->SetRowCount(2);
    this->Plain->SetColumnCount(3);
    this->Plain->PlaceModules();
    ASSERT_FALSE(this->Plain->GetElements().isEmpty());
  }

  Bina Building;
  vkfSpeedyPolyDataMapper* Mapper = vkfSpeedyPolyDataMapper::New();
  std::unique_ptr<vkiZelvorCephe, CepheSil> Plain;
};

// Hidden or shown, by input, for a plain and for a sloped facade.
const char* const PlainOnly[] = { "CaprazSirasiLEdit", "CaprazElemanSirasiLabel", "MerdivenSiraLEdit",
  "MerdivenSiraLabel", "ModulBoyustisnaLEdit", "ModulBoyuistisnaLabel" };
const char* const SlopedOnly[] = { "ModulArasiAtlama", "ModulArasiAtlamaLabel", "EgimliCepheMerdiven" };
}

TEST_F(CepheDialog, PlainFacadeShowsItsInputsAndCoordinates)
{
  this->Plain->SetLine(12.5, -3, 1062.5, -3);
  this->Plain->SetBaseHeight(20);
  this->Open(this->Plain.get());
  EXPECT_EQ(this->Dialog->windowTitle(), "Cephe Zelvor Menüsü");
  for (const char* name : PlainOnly)
  {
    EXPECT_FALSE(this->Get<QWidget>(name)->isHidden()) << name;
  }
  for (const char* name : SlopedOnly)
  {
    EXPECT_TRUE(this->Get<QWidget>(name)->isHidden()) << name;
  }
  EXPECT_EQ(this->Text("ModulArasiAtlama"), "0");
  EXPECT_EQ(this->Text("CepheKoordinati"), "Nokta 1: X:12.5 Y:-3 Nokta 2: X:1062.5 Y:-3");
  EXPECT_EQ(this->Text("CepheUzunlugu"), "1050");
  EXPECT_EQ(this->Text("CepheIsmi"), "Cephe-2");
  EXPECT_EQ(this->Text("YerdenYukseklik"), "20");
  EXPECT_FALSE(this->Get<QLineEdit>("CepheKoordinati")->isEnabled());
  EXPECT_FALSE(this->Get<QGroupBox>("MakroOzellikleriGbox")->isChecked());
}

TEST_F(CepheDialog, SlopedFacadeShowsItsGapAndStairsBox)
{
  std::unique_ptr<vkiZelvorEgimliCephe, CepheSil> sloped(vkiZelvorEgimliCephe::New());
  sloped->SetLine(0, 0, 1000, 0);
  sloped->SetRise(200);
  sloped->SetModuleGap(12.5);
  sloped->SetStairsMacro("1");
  sloped->SetSahip(&this->Building);
  this->Open(sloped.get());
  for (const char* name : PlainOnly)
  {
    EXPECT_TRUE(this->Get<QWidget>(name)->isHidden()) << name;
  }
  for (const char* name : SlopedOnly)
  {
    EXPECT_FALSE(this->Get<QWidget>(name)->isHidden()) << name;
  }
  EXPECT_EQ(this->Text("ModulArasiAtlama"), "12.5");
  EXPECT_TRUE(this->Get<QCheckBox>("EgimliCepheMerdiven")->isChecked());
  this->Dialog.reset();
}

TEST_F(CepheDialog, OkWithoutChangeWritesOnlyTheName)
{
  this->Placed();
  const QVector<vkiElemanTaban*> before = this->Plain->GetElements();
  this->Open(this->Plain.get());
  this->Type("CepheIsmi", "Kuzey");
  EXPECT_FALSE(this->Ok().Shown);
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(this->Plain->GetName(), "Cephe-2") << "the dialog writes nothing";
  EXPECT_FALSE(this->Dialog->GetChoice().YenidenYerlestir);
  this->Apply(this->Plain.get());
  EXPECT_EQ(this->Plain->GetName(), "Kuzey");
  EXPECT_EQ(this->Plain->GetElements(), before) << "the scaffold stays as it was";
}

TEST_F(CepheDialog, MacroBoxAloneLaysTheScaffoldAnew)
{
  this->Placed();
  const int count = this->Plain->GetElements().size();
  // A colour no placed element has marks the old scaffold; the address of an
  // old element says nothing, as a new one may take its freed memory.
  this->Plain->GetElements().front()->SetColor(0.125, 0.25, 0.375);
  this->Open(this->Plain.get());
  // A checkable group box toggles on a click on its title's check box.
  QGroupBox* box = this->Get<QGroupBox>("MakroOzellikleriGbox");
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
  ASSERT_TRUE(box->isChecked());
  this->Ok();
  EXPECT_TRUE(this->Dialog->GetChoice().YenidenYerlestir);
  this->Apply(this->Plain.get());
  EXPECT_EQ(this->Plain->GetElements().size(), count) << "the same settings";
  for (vkiElemanTaban* eleman : this->Plain->GetElements())
  {
    const double* renk = eleman->GetColor();
    EXPECT_FALSE(renk[0] == 0.125 && renk[1] == 0.25 && renk[2] == 0.375) << "laid out again";
  }
}

// "4.7" bays are not 4: a fraction is told a whole number is needed (4.7
// lies within the range, so the range alone would not say what is wrong)
// and the facade keeps its counts; a sign is refused as it is typed.
TEST_F(CepheDialog, AFractionalCountIsRefusedAndASignIsNotTaken)
{
  OrnekModul::Kur(gModul());
  this->Open(this->Plain.get());
  this->Type("ZelvorGenislik", "4.7");
  this->Type("ZelvorYukseklik", "-3");
  EXPECT_EQ(this->Text("ZelvorYukseklik"), "3") << "the sign is refused";
  this->Type("AnkrajAtimi", "1");
  const GorulenMesaj m = this->Ok();
  EXPECT_EQ(m.Text, "Zelvor Modul Sayısı Genişlik tam sayı olmalıdır!");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(this->Plain->GetColumnCount(), 0);
  EXPECT_EQ(this->Plain->GetRowCount(), 0);

  this->Type("ZelvorGenislik", "4");
  this->Ok();
  this->Apply(this->Plain.get());
  EXPECT_EQ(this->Plain->GetColumnCount(), 4);
  EXPECT_EQ(this->Plain->GetRowCount(), 3);
  EXPECT_EQ(this->Plain->GetAnchorStep(), 1);
}

// Six columns of 200 cm on the 1050 cm facade: the sixth stands past its
// end. OK asks first, "Hayır" the default: the dialog stays open with what
// was typed and nothing is chosen; "Evet" takes the choice as typed.
TEST_F(CepheDialog, ColumnsPastTheEndAreAskedAboutFirst)
{
  OrnekModul::Kur(gModul());
  this->Open(this->Plain.get());
  this->Type("ZelvorGenislik", "6");
  this->Type("ZelvorYukseklik", "2");
  this->Type("AnkrajAtimi", "1");
  this->Type("CepheyeUzaklik", "20");
  const auto soruyaYanit = [this](QMessageBox::StandardButton tus) {
    GorulenMesaj seen;
    QObject context;
    AnswerMessage(&context, &seen, tus);
    QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    YanitiBekle([&]() { return seen.Shown; });
    return seen;
  };
  const GorulenMesaj hayir = soruyaYanit(QMessageBox::No);
  EXPECT_EQ(hayir.Title, "Uyari!");
  EXPECT_EQ(hayir.Icon, QMessageBox::Question);
  EXPECT_EQ(hayir.Text, "Yazılan modül sayısıyla 1 modül cephenin ucunu geçiyor.\nCephenin dışında duvar "
                        "olmadığından bu modüllerin dışarıda kalan ankrajları atılmayacak.\nYine de yerleştirilsin mi?");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(this->Text("ZelvorGenislik"), "6") << "the inputs stay to be changed";
  EXPECT_NE(this->Dialog->result(), QDialog::Accepted) << "nothing is chosen";

  EXPECT_TRUE(soruyaYanit(QMessageBox::Yes).Shown) << "asked again at the next OK";
  ASSERT_TRUE(YanitiBekle([this]() { return !this->Dialog->isVisible(); }));
  this->Apply(this->Plain.get());
  EXPECT_EQ(this->Plain->GetColumnCount(), 6) << "laid as typed";
}

TEST_F(CepheDialog, AnchorStepWithoutModuleAnchorsIsRefusedOnce)
{
  ASSERT_FALSE(gModul()->HasAnchors()) << "the catalogue module has no anchors";
  this->Open(this->Plain.get());
  this->Type("CepheIsmi", "Bati");
  this->Type("AnkrajAtimi", "2");
  this->Type("ZelvorGenislik", "2");
  const GorulenMesaj seen = this->Ok();
  EXPECT_EQ(seen.Title, "Uyari!");
  EXPECT_EQ(seen.Text, "Zelvor modülünde ekli ankraj yok! \n Bu yüzden akraj atımı sıfırdan büyük olamaz.");
  EXPECT_EQ(this->Text("AnkrajAtimi"), "0");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(this->Plain->GetName(), "Cephe-2") << "a refused OK writes nothing, the name neither";
  EXPECT_EQ(this->Plain->GetColumnCount(), 0);

  EXPECT_FALSE(this->Ok().Shown);
  this->Apply(this->Plain.get());
  EXPECT_EQ(this->Plain->GetName(), "Bati");
  EXPECT_EQ(this->Plain->GetColumnCount(), 2);
  EXPECT_EQ(this->Plain->GetAnchorStep(), 0);
}

TEST_F(CepheDialog, AutomaticCountsUseTheTypedReferenceAndPutItBack)
{
  this->Plain->SetReferenceDistance(7);
  this->Open(this->Plain.get());
  this->Type("ReferansUzaklik", "50");
  this->Click("pushButton");
  // (1050 - 50) / 200 along, 1000 / 200 up (module 200 long and high).
  EXPECT_EQ(this->Text("ZelvorGenislik"), "5");
  EXPECT_EQ(this->Text("ZelvorYukseklik"), "5");
  EXPECT_EQ(this->Plain->GetReferenceDistance(), 7);
}

// The typed distance is tried on a facade of the project and put back: the
// project's revision stays, as a mark would tell of a change its file does
// not have.
TEST_F(CepheDialog, AutomaticCountsLeaveTheProjectsRevision)
{
  vkiZelvorCephe* c = BosCephe(); // the current document's
  const unsigned long long once = vkiZelvorProjesi::Current()->GetRevizyon();
  this->Open(c);
  this->Type("ReferansUzaklik", "46.1234567");
  this->Click("pushButton");
  EXPECT_EQ(c->GetReferenceDistance(), 0.0);
  EXPECT_EQ(vkiZelvorProjesi::Current()->GetRevizyon(), once);
}

TEST_F(CepheDialog, EskiyeDonRefillsFiveInputsAndKeepsTheHeight)
{
  this->Plain->SetRowCount(2);
  this->Plain->SetColumnCount(3);
  this->Plain->SetWallDistance(25.5);
  this->Open(this->Plain.get());
  this->Type("ZelvorGenislik", "9");
  this->Type("CepheyeUzaklik", "40");
  this->Type("YerdenYukseklik", "55");
  this->Click("pushButton_2");
  EXPECT_EQ(this->Text("ZelvorGenislik"), "3");
  EXPECT_EQ(this->Text("ZelvorYukseklik"), "2");
  EXPECT_EQ(this->Text("CepheyeUzaklik"), "25.5");
  EXPECT_EQ(this->Text("YerdenYukseklik"), "55");
}

// OK leaves the facade, its scaffold and an undo entry naming one of its
// elements as they were: laying the scaffold anew is the command's (and the
// history hears of it from the facade collection).
TEST_F(CepheDialog, OkLeavesTheFacadeAndItsScaffoldAsTheyWere)
{
  this->Placed();
  const QVector<vkiElemanTaban*> before = this->Plain->GetElements();
  vkfProcessHandler history;
  history.ProcessAddWithValue(ProcessKind::SwapRecord, before.front(), 0);
  this->Open(this->Plain.get());
  this->Type("ZelvorGenislik", "2");
  this->Type("ReferansUzaklik", "40");
  this->Ok();
  ASSERT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(this->Dialog->GetChoice().YenidenYerlestir);
  EXPECT_EQ(this->Plain->GetElements(), before);
  EXPECT_EQ(this->Plain->GetColumnCount(), 3);
  EXPECT_EQ(this->Plain->GetReferenceDistance(), 0.0);
  EXPECT_EQ(history.GetNumberOfEntries(), 1);
}

TEST_F(CepheDialog, HelpGoesThroughTheOpener)
{
  this->Open(this->Plain.get());
  QString opened;
  QWidget* over = nullptr;
  this->Dialog->SetHelpOpener([&](QWidget* parent, const QString& page) {
    opened = page;
    over = parent;
  });
  this->Click("YardimButton");
  EXPECT_EQ(opened, "4.html");
  EXPECT_EQ(over, this->Dialog.get()) << "a failure is said over the dialog";
}

TEST_F(CepheDialog, ScreenshotShowsTheForm)
{
  this->Open(this->Plain.get());
  const QImage shot = this->Dialog->grab().toImage();
  const HataResmi resim(shot, "dialog");
  // The facade's name and counts in open boxes, its place and length
  // greyed (shown, not typed), and the macro options greyed and empty
  // while "Makro Özellikleri" is off.
  KutulariDenetle(shot, this->Dialog.get(),
    { { "CepheIsmi", true, true }, { "CepheKoordinati", false, false }, { "CepheUzunlugu", false, false },
      { "ZelvorGenislik", true, true }, { "ZelvorYukseklik", true, true }, { "YerdenYukseklik", true, true },
      { "CaprazSirasiLEdit", false, false }, { "MerdivenSiraLEdit", false, false } });
}

namespace
{
struct BoyutAlani
{
  const char* Ad;
  const char* Mesaj; // the refusal of a value that is no finite number
  double (*Oku)(const vkiZelvorCephe&);
};

const BoyutAlani BoyutAlanlari[] = {
  { "ZelvorGenislik", "Zelvor Modul Sayısı Genişlik 0 ile 1000 arasında olmalıdır!",
    [](const vkiZelvorCephe& c) { return double(c.GetColumnCount()); } },
  { "ZelvorYukseklik", "Zelvor Modul Sayısı Yükseklik 0 ile 1000 arasında olmalıdır!",
    [](const vkiZelvorCephe& c) { return double(c.GetRowCount()); } },
  { "ReferansUzaklik", "Referans Noktasina Uzaklık (cm) -1000000 ile 1000000 arasında olmalıdır!",
    [](const vkiZelvorCephe& c) { return c.GetReferenceDistance(); } },
  { "YerdenYukseklik", "Sistemin Yerden Yüksekliği (cm) -1000000 ile 1000000 arasında olmalıdır!",
    [](const vkiZelvorCephe& c) { return c.GetBaseHeight(); } },
  { "CepheyeUzaklik", "Ankraj Uzunluğu (cm) -1000000 ile 1000000 arasında olmalıdır!",
    [](const vkiZelvorCephe& c) { return c.GetWallDistance(); } },
  { "AnkrajAtimi", "Kaç Katta Bir Ankraj Atılacak 0 ile 1000 arasında olmalıdır!",
    [](const vkiZelvorCephe& c) { return double(c.GetAnchorStep()); } },
  { "ModulArasiAtlama", "Moduller Arasi Boşluk (cm) -1000000 ile 1000000 arasında olmalıdır!",
    [](const vkiZelvorCephe& c) { return static_cast<const vkiZelvorEgimliCephe&>(c).GetModuleGap(); } },
};
}

// "nan", "inf" and an overflowing "1e999", pasted past the validator, are
// refused with the field's range and change nothing; "-0" and an empty box
// read as 0, as a text that is no number does.
TEST_F(CepheDialog, NoFiniteNumberInASizeFieldIsRefusedAndMinusZeroOrEmptyReadsAsZero)
{
  OrnekModul::Kur(gModul()); // anchors: any step is taken
  std::unique_ptr<vkiZelvorEgimliCephe, CepheSil> sloped(vkiZelvorEgimliCephe::New());
  sloped->SetLine(0, 0, 1000, 0);
  sloped->SetSahip(&this->Building);
  sloped->SetMapper(this->Mapper);
  for (const BoyutAlani& alan : BoyutAlanlari)
  {
    const bool egimli = std::strcmp(alan.Ad, "ModulArasiAtlama") == 0;
    vkiZelvorCephe* cephe = egimli ? sloped.get() : this->Plain.get();
    for (const char* metin : { "nan", "inf", "1e999", "-0", "" })
    {
      cephe->SetRowCount(0);
      cephe->SetColumnCount(0);
      cephe->SetReferenceDistance(7);
      cephe->SetBaseHeight(7);
      cephe->SetWallDistance(7);
      cephe->SetAnchorStep(7);
      if (egimli)
      {
        sloped->SetModuleGap(7);
      }
      this->Open(cephe);
      this->Get<QLineEdit>(alan.Ad)->setText(metin);
      const GorulenMesaj m = this->Ok();
      const bool sayi = std::strcmp(metin, "-0") == 0 || std::strlen(metin) == 0;
      if (sayi)
      {
        EXPECT_FALSE(m.Shown) << alan.Ad << " " << metin;
        this->Apply(cephe);
        EXPECT_EQ(alan.Oku(*cephe), 0.0) << alan.Ad << " " << metin;
        EXPECT_FALSE(std::signbit(alan.Oku(*cephe))) << alan.Ad << " " << metin;
      }
      else
      {
        EXPECT_EQ(m.Title, "Uyari!") << alan.Ad << " " << metin;
        EXPECT_EQ(m.Text, alan.Mesaj) << alan.Ad << " " << metin;
        EXPECT_TRUE(this->Dialog->isVisible()) << alan.Ad << " " << metin;
        EXPECT_EQ(alan.Oku(*cephe), std::strcmp(alan.Ad, "ZelvorGenislik") == 0 ||
              std::strcmp(alan.Ad, "ZelvorYukseklik") == 0 ? 0.0 : 7.0)
          << alan.Ad << " " << metin;
      }
      this->Dialog.reset();
    }
  }
}

// A count typed beyond the range (the validator keeps it as unfinished
// input) and one pasted: OK names the range and the facade keeps its counts.
TEST_F(CepheDialog, CountsTypedOrPastedBeyondTheRangeAreRefused)
{
  OrnekModul::Kur(gModul());
  this->Plain->SetRowCount(2);
  this->Plain->SetColumnCount(3);
  this->Open(this->Plain.get());
  this->Type("ZelvorGenislik", "1200");
  EXPECT_EQ(this->Text("ZelvorGenislik"), "1200");
  GorulenMesaj m = this->Ok();
  EXPECT_EQ(m.Text, "Zelvor Modul Sayısı Genişlik 0 ile 1000 arasında olmalıdır!");
  EXPECT_EQ(this->Plain->GetColumnCount(), 3);

  this->Type("ZelvorGenislik", "3");
  QApplication::clipboard()->setText("1001");
  QLineEdit* satir = this->Get<QLineEdit>("ZelvorYukseklik");
  satir->setFocus();
  QTest::keyClick(satir, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(satir, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(satir->text(), "1001");
  m = this->Ok();
  EXPECT_EQ(m.Text, "Zelvor Modul Sayısı Yükseklik 0 ile 1000 arasında olmalıdır!");
  EXPECT_EQ(this->Plain->GetRowCount(), 2);
  EXPECT_TRUE(this->Dialog->isVisible());
}

// The saved project must open again: a scaffold reaching beyond the 1e6 cm
// a project file takes is refused before anything is laid. The facade runs
// from x = 0 to 1050; 3 modules of G = 200 cm from a reference distance of
// 999000 cm end beyond 1e6 cm.
TEST_F(CepheDialog, ScaffoldBeyondTheFilesCoordinatesIsRefused)
{
  this->Placed();
  const int count = this->Plain->GetElements().size();
  this->Open(this->Plain.get());
  this->Type("ReferansUzaklik", "999000");
  const GorulenMesaj m = this->Ok();
  EXPECT_EQ(m.Text, "Bu ayarlarla zelvor -1000000 ile 1000000 cm arasındaki koordinatların dışına taşar!");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(this->Plain->GetReferenceDistance(), 0.0);
  EXPECT_EQ(this->Plain->GetElements().size(), count);
}

// Nor may a fill lay more than a project file may hold for drawing: 1,000
// by 1,000 modules are refused with the work they would ask, before
// anything is laid, and the facade keeps its settings and elements.
TEST_F(CepheDialog, FillBeyondTheDrawingWorkAFileMayHoldIsRefused)
{
  this->Placed();
  const int count = this->Plain->GetElements().size();
  this->Open(this->Plain.get());
  this->Type("ZelvorGenislik", "1000");
  this->Type("ZelvorYukseklik", "1000");
  const GorulenMesaj m = this->Ok();
  EXPECT_TRUE(m.Text.startsWith("Bu işlemle proje çizilemeyecek kadar ağırlaşır!\nÇizim yükü ")) << m.Text.toStdString();
  EXPECT_TRUE(m.Text.contains(" olur, en çok 100000 açılır (düz bir eleman 1 sayılır).\n1000 sütunla en çok "))
    << m.Text.toStdString();
  EXPECT_TRUE(m.Text.endsWith(" sıra modül yerleşir.\nModül sayısını azaltınız.")) << m.Text.toStdString();
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(this->Plain->GetColumnCount(), 3);
  EXPECT_EQ(this->Plain->GetRowCount(), 2);
  EXPECT_EQ(this->Plain->GetElements().size(), count);
}

// "Otomatik Hesapla" never proposes what OK refuses: on a facade 2 km long
// and a building 20 km high its counts (1,000 by 1,000 bays of the full
// bay) are far over what a file may hold, and it proposes the most rows
// that fit with all its columns, which OK then lays.
TEST_F(CepheDialog, AutomaticCountsAreAcceptedByTheFill)
{
  OrnekModul::Kur(gModul());
  this->Plain->SetLine(0, 0, 200000, 0);
  this->Building.Yukseklik = 200000;
  this->Open(this->Plain.get());
  this->Click("pushButton");
  EXPECT_EQ(this->Text("ZelvorGenislik"), "1000");
  const int rows = this->Text("ZelvorYukseklik").toInt();
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, 1000);
  EXPECT_FALSE(this->Ok().Shown);
  this->Apply(this->Plain.get());
  EXPECT_EQ(this->Plain->GetRowCount(), rows);
  const QVector<vkiElemanTaban*>& laid = this->Plain->GetElements();
  EXPECT_TRUE(DrawingWorkAllowed(DrawingWork(std::vector<vkiElemanTaban*>(laid.cbegin(), laid.cend()))));
}

// The largest facade the layout takes, 500,000 cm, holds 2,500 modules of
// G = 200 cm along: "Otomatik Hesapla" proposes the 1,000 that OK takes and
// says that the facade is larger than one fill; OK then takes the proposal.
TEST_F(CepheDialog, AutomaticCountsOnTheLargestFacadeStayWithinWhatOkTakes)
{
  OrnekModul::Kur(gModul());
  this->Plain->SetLine(0, 0, 500000, 0);
  this->Open(this->Plain.get());
  GorulenMesaj seen;
  {
    QObject context;
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    this->Click("pushButton");
    ASSERT_TRUE(YanitiBekle([&]() { return seen.Shown; }));
  }
  EXPECT_EQ(seen.Title, "Bilgi");
  EXPECT_EQ(seen.Text,
    "Cephe bir dolgunun alabileceğinden büyük: boyunca 2500 sütun, yukarı 5 sıra modül sığar; bir dolgu en çok "
    "1000 sütun ve 1000 sıra alır.\nÖnerilen modül sayıları bu sınıra indirildi; cephenin kalanına zelvor "
    "yerleşmez.");
  EXPECT_EQ(this->Text("ZelvorGenislik"), "1000");
  EXPECT_EQ(this->Text("ZelvorYukseklik"), "5");
  EXPECT_FALSE(this->Ok().Shown) << "the proposal is taken";
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(this->Dialog->GetChoice().Girdiler.Genislik, "1000");
}

// "Otomatik Hesapla" tries the typed gap on a sloped facade and puts the
// facade's own back; a gap that is no number in range is refused there,
// before it is tried.
TEST_F(CepheDialog, AutomaticCountsRefuseAGapOutOfRange)
{
  std::unique_ptr<vkiZelvorEgimliCephe, CepheSil> sloped(vkiZelvorEgimliCephe::New());
  sloped->SetLine(0, 0, 1000, 0);
  sloped->SetModuleGap(12.5);
  sloped->SetSahip(&this->Building);
  this->Open(sloped.get());
  for (const char* metin : { "nan", "1e999", "2000000" })
  {
    this->Get<QLineEdit>("ModulArasiAtlama")->setText(metin);
    GorulenMesaj seen;
    QObject context;
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    this->Click("pushButton");
    YanitiBekle([&]() { return seen.Shown; });
    EXPECT_EQ(seen.Text, "Moduller Arasi Boşluk (cm) -1000000 ile 1000000 arasında olmalıdır!") << metin;
    EXPECT_EQ(sloped->GetModuleGap(), 12.5) << metin;
  }
  this->Get<QLineEdit>("ModulArasiAtlama")->setText("40");
  this->Click("pushButton");
  EXPECT_EQ(sloped->GetModuleGap(), 12.5) << "the facade keeps its own gap";
  this->Dialog.reset();
}

namespace
{
// A macro text and what OK says of it; an empty message: taken.
struct MakroDurumu
{
  const char* Alan;
  const char* Metin;
  const char* Mesaj;
};
void PrintTo(const MakroDurumu& d, std::ostream* os)
{
  *os << d.Alan << " \"" << d.Metin << "\"";
}

const char* const IstisnaBicimi = "Modül Boyu İstisnaları: \"%1\" okunamadı!\n"
                                  "Her parça <sütun>-<boy (cm)> biçiminde olmalı, parçalar boşlukla ayrılır.";
const char* const CaprazBicimi = "Çapraz Eleman Sırası: \"%1\" okunamadı!\n"
                                 "Her parça <sütun> ya da <sütun>-<kod> (//, \\\\, /\\, \\/, X) biçiminde olmalı, "
                                 "parçalar boşlukla ayrılır.";
const char* const MerdivenBicimi = "Merdiven Sırası: \"%1\" okunamadı!\n"
                                   "Her parça <sütun> biçiminde olmalı, parçalar boşlukla ayrılır.";

// The fill reads each token of a macro by its column's plain number; the
// columns are 1 to 1000 (a grid has at most 1,000), an excepted length is
// a module size (1 to 1e6 cm). The message texts are the dialog's.
const MakroDurumu MakroDurumlari[] = {
  { "ModulBoyustisnaLEdit", "1-150 3-250", "" },
  { "ModulBoyustisnaLEdit", "1-2000000", "Modül Boyu İstisnaları modül boyu (cm) 1 ile 1000000 arasında olmalıdır!" },
  { "ModulBoyustisnaLEdit", "1-nan", "Modül Boyu İstisnaları modül boyu (cm) 1 ile 1000000 arasında olmalıdır!" },
  { "ModulBoyustisnaLEdit", "1-1e999", "Modül Boyu İstisnaları modül boyu (cm) 1 ile 1000000 arasında olmalıdır!" },
  { "ModulBoyustisnaLEdit", "2.5-200", "Modül Boyu İstisnaları sütun numarası tam sayı olmalıdır!" },
  { "ModulBoyustisnaLEdit", "0-200", "Modül Boyu İstisnaları sütun numarası 1 ile 1000 arasında olmalıdır!" },
  { "ModulBoyustisnaLEdit", "1001-200", "Modül Boyu İstisnaları sütun numarası 1 ile 1000 arasında olmalıdır!" },
  { "ModulBoyustisnaLEdit", "1-200-3", IstisnaBicimi },
  { "ModulBoyustisnaLEdit", "1-abc", IstisnaBicimi },
  { "ModulBoyustisnaLEdit", "01-200", IstisnaBicimi },
  { "ModulBoyustisnaLEdit", "200", IstisnaBicimi },
  { "CaprazSirasiLEdit", "1-// 2-\\\\ 3-/\\ 4-\\/ 5-xx 6", "" },
  { "CaprazSirasiLEdit", "3-|", CaprazBicimi },
  { "CaprazSirasiLEdit", "3-", CaprazBicimi },
  { "CaprazSirasiLEdit", "1001-//", "Çapraz Eleman Sırası sütun numarası 1 ile 1000 arasında olmalıdır!" },
  { "MerdivenSiraLEdit", "1 3", "" },
  { "MerdivenSiraLEdit", "1.5", "Merdiven Sırası sütun numarası tam sayı olmalıdır!" },
  { "MerdivenSiraLEdit", "iki", MerdivenBicimi },
};

class CepheMakrosu
  : public CepheDialog
  , public ::testing::WithParamInterface<MakroDurumu>
{
};
}

// Each token of a macro that the fill would not read as written is refused
// at OK with what is wrong, and the facade keeps its macros, settings and
// scaffold; a macro that reads is laid.
TEST_P(CepheMakrosu, IsReadAsTheFillReadsItOrRefused)
{
  const MakroDurumu& d = GetParam();
  ASSERT_TRUE(gModul()->HasNoFlangeMembers()) << "the catalogue module takes length exceptions";
  this->Plain->SetRowCount(1);
  this->Plain->SetColumnCount(2);
  this->Plain->PlaceModules();
  const QVector<vkiElemanTaban*> once = this->Plain->GetElements();
  this->Open(this->Plain.get());
  this->Get<QGroupBox>("MakroOzellikleriGbox")->setChecked(true);
  this->Get<QLineEdit>(d.Alan)->setText(QString::fromUtf8(d.Metin));
  const GorulenMesaj m = this->Ok();
  const QString beklenen = QString::fromUtf8(d.Mesaj).arg(QString::fromUtf8(d.Metin).section(' ', 0, 0));
  if (beklenen.isEmpty())
  {
    EXPECT_FALSE(m.Shown) << m.Text.toStdString();
    this->Apply(this->Plain.get());
    EXPECT_NE(this->Plain->GetElements(), once);
  }
  else
  {
    EXPECT_EQ(m.Text.toStdString(), beklenen.toStdString());
    EXPECT_TRUE(this->Dialog->isVisible());
    EXPECT_EQ(this->Plain->GetElements(), once);
    EXPECT_TRUE(this->Plain->GetLengthExceptions().isEmpty());
    EXPECT_TRUE(this->Plain->GetDiagonalMacro().isEmpty());
    EXPECT_TRUE(this->Plain->GetStairsMacro().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(CepheDialog, CepheMakrosu, ::testing::ValuesIn(MakroDurumlari));

// An excepted length that reads but carries the scaffold past the
// coordinates a project file takes (999,999 cm for the first column of a
// facade from x = 0) is refused in the dialog: nothing is laid, the
// facade keeps its settings and elements, and the drawing work counts the
// excepted columns' solids built apart.
TEST_F(CepheDialog, AnExceptedLengthPastTheFilesCoordinatesIsRefusedInTheDialog)
{
  this->Placed();
  const QVector<vkiElemanTaban*> once = this->Plain->GetElements();
  this->Open(this->Plain.get());
  this->Get<QGroupBox>("MakroOzellikleriGbox")->setChecked(true);
  this->Type("ModulBoyustisnaLEdit", "1-999999");
  const GorulenMesaj m = this->Ok();
  EXPECT_EQ(m.Text, "Bu ayarlarla zelvor -1000000 ile 1000000 cm arasındaki koordinatların dışına taşar!");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(this->Plain->GetElements(), once);
  EXPECT_TRUE(this->Plain->GetLengthExceptions().isEmpty());
  EXPECT_EQ(this->Plain->GetColumnCount(), 3);

  CepheDialogGirdileri g;
  g.Genislik = QStringLiteral("3");
  g.Yukseklik = QStringLiteral("2");
  std::unique_ptr<vkiZelvorCepheler> yok(vkiZelvorCepheler::New());
  const double duz = WorkAfterFill(*this->Plain, *yok, g, *gModul());
  g.BoyIstisnalari = QStringLiteral("1-150 2-150 3-250");
  EXPECT_GT(WorkAfterFill(*this->Plain, *yok, g, *gModul()), duz)
    << "two more lengths: the module's solids built twice more";
}

// A choice that would lay a scaffold the project reader refuses (the
// dialog's checks bypassed): the command refuses it with the element and
// its value, and the facade keeps its settings, scaffold and holder's
// peace.
TEST_F(CepheDialog, AChoiceTheReaderWouldRefuseIsNotApplied)
{
  this->Placed();
  const QVector<vkiElemanTaban*> once = this->Plain->GetElements();
  CepheSecimi secim;
  secim.Ad = QStringLiteral("Yeni ad");
  secim.YenidenYerlestir = true;
  secim.Girdiler.Genislik = QStringLiteral("3");
  secim.Girdiler.Yukseklik = QStringLiteral("2");
  secim.Girdiler.YerdenYukseklik = QStringLiteral("2000000");
  const QString neden = ApplyChoice(*this->Plain, secim);
  EXPECT_TRUE(neden.contains(QString::fromUtf8("(her biri -1000000 ile 1000000 arasında olmalıdır)")))
    << neden.toStdString();
  EXPECT_EQ(this->Plain->GetElements(), once);
  EXPECT_EQ(this->Plain->GetBaseHeight(), 20.0);
  EXPECT_EQ(this->Plain->GetName(), QStringLiteral("Cephe-2"));
}

// The same refused choice on the sloped facade of a building whose top
// wall bends 300 cm out, filled with 3 parts first: the new parts are laid
// aside and checked before anything is replaced, so the facade's parts,
// their elements, what the mapper draws and the undo history's edit stay
// as they were, and the warning's "cephe olduğu gibi kaldı" holds.
TEST_F(CepheDialog, ASlopedFacadesRefusedChoiceLeavesItAsItWas)
{
  struct Birak
  {
    ~Birak()
    {
      gCepheler()->Clear();
      gCepheler()->SetMapper(nullptr);
    }
  } birak;
  OrnekModul::Kur(gModul());
  vkiZelvorCephe* egri = EgriDuvar();
  ASSERT_NE(egri, nullptr);
  ASSERT_TRUE(IsSlopedFacade(*egri));
  auto* egimli = static_cast<vkiZelvorEgimliCephe*>(egri);
  gCepheler()->SetMapper(this->Mapper);
  CepheSecimi secim;
  secim.Ad = egri->GetName();
  secim.YenidenYerlestir = true;
  secim.Girdiler.Genislik = QStringLiteral("3");
  secim.Girdiler.Yukseklik = QStringLiteral("2");
  secim.Girdiler.YerdenYukseklik = QStringLiteral("20");
  ASSERT_TRUE(ApplyChoice(*egri, secim).isEmpty());
  const QVector<vkiZelvorCephe*> parcalar = egimli->GetParts();
  const QVector<vkiElemanTaban*> elemanlar = egri->GetElements();
  ASSERT_EQ(parcalar.size(), 3);
  ASSERT_FALSE(elemanlar.isEmpty());
  const std::vector<vkfSpeedyPolyData*> cizilen = this->Mapper->GetInputs();
  ASSERT_EQ(static_cast<int>(cizilen.size()), elemanlar.size()) << "the parts' elements are drawn";
  vkfProcessHandler* gecmis = vkiZelvorProjesi::Current()->GetIslemler();
  gecmis->ProcessAddItem(ProcessKind::AddItems, elemanlar.front()); // an edit the user may undo
  ASSERT_TRUE(gecmis->CanUndo());

  secim.Ad = QStringLiteral("Yeni ad");
  secim.Girdiler.YerdenYukseklik = QStringLiteral("2000000");
  const QString neden = ApplyChoice(*egri, secim);
  EXPECT_TRUE(neden.contains(QString::fromUtf8("(her biri -1000000 ile 1000000 arasında olmalıdır)")))
    << neden.toStdString();
  EXPECT_EQ(egimli->GetParts(), parcalar);
  EXPECT_EQ(egri->GetElements(), elemanlar);
  EXPECT_EQ(this->Mapper->GetInputs(), cizilen);
  EXPECT_EQ(gecmis->GetNumberOfEntries(), 1);
  EXPECT_TRUE(gecmis->CanUndo());
  EXPECT_EQ(egri->GetBaseHeight(), 20.0);
  EXPECT_EQ(egri->GetColumnCount(), 3);
  EXPECT_NE(egri->GetName(), QStringLiteral("Yeni ad"));
}
