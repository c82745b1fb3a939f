// The project file: the round trip of a whole project, the grid, damaged
// and foreign files (which change nothing), and the undo history, which
// must not outlive the facades a read replaces.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"
#include "Zelvor/Dosya/DosyaMetinleri.h"

#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Islem/vkfProcessHandler.h"
#include "Zelvor/Modul/OrnekModul.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/vkiElemanTaban.h"
#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <vtkActor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <ostream>

using namespace DosyaSahnesi;

namespace
{
// A project fixture: the program's mappers, a project built and written.
class ProjeFixture : public DosyaFixture
{
protected:
  void SetUp() override
  {
    DosyaFixture::SetUp();
    gCepheler()->SetMapper(this->Cizici);
    this->Izgara->SetRenderer(this->Renderer);
  }
  void TearDown() override
  {
    DosyaFixture::TearDown();
    gCepheler()->SetMapper(nullptr);
  }

  void GridKur(const char* x, const char* y, const char* z)
  {
    auto* grid = new vkfLineGrid;
    this->Izgara->InsertGrid(grid);
    grid->SetSpacingTexts(QString::fromLatin1(x), QString::fromLatin1(y), QString::fromLatin1(z));
  }

  // Everything a refused read must leave as it was.
  QStringList Hepsi() { return Tarif() + ProjeTarifi(this->Izgara) << KullanimSayilari(); }

  // A project with a grid written as project and as module file ("iyi.zpd",
  // "iyi.zmd").
  void GoodFiles()
  {
    ProjeKur();
    this->GridKur("5x100", "3x200", "=0");
    ASSERT_TRUE(ProjeYaz(this->Yol("iyi.zpd"), this->Izgara));
    ASSERT_TRUE(ModulYaz(this->Yol("iyi.zmd")));
  }

  // The bytes the current project saves as.
  QByteArray SavedBytes(const char* name)
  {
    const QString path = this->Yol(name);
    EXPECT_TRUE(ProjeYaz(path, this->Izgara));
    return DosyaOku(path);
  }

  vtkSmartPointer<vkfSpeedyPolyDataMapper> Cizici = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  vtkSmartPointer<vkfLineMapper> Izgara = vtkSmartPointer<vkfLineMapper>::New();
  vtkSmartPointer<vtkRenderer> Renderer = vtkSmartPointer<vtkRenderer>::New();
};

// The facades' flanges are made with the module of their time; read back
// after a module file replaced it, they take the flange section of the
// module read (equal values): the lines without it.
QStringList WithoutFlangeSections(QStringList lines)
{
  for (QString& line : lines)
  {
    if (line.contains(QLatin1String("vkiElemanZelvorFlans")))
    {
      line.replace(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")), QStringLiteral("[flange section]"));
    }
  }
  return lines;
}

int ElementCount()
{
  int n = 0;
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    n += c->GetElements().size();
  }
  return n;
}

TEST_F(ProjeFixture, ProjectRoundTripRestoresTheModelAndWritesTheSameBytes)
{
  ProjeKur();
  ASSERT_NE(Egimli(), nullptr);
  ASSERT_FALSE(Egimli()->GetElements().isEmpty()) << "the sloped facade holds no scaffold";
  this->GridKur("5x100", "3x200", "=0");
  gProjeDegerleri.OrtuTutturmaStili = 2;
  ASSERT_GT(ElementCount(), 40);
  const QStringList written = Hepsi();
  const QString first = this->Yol("bir.zpd");
  ASSERT_TRUE(ProjeYaz(first, this->Izgara));

  // Another program state: default catalogue, no facades, another grid,
  // values and wind-transfer mode.
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  this->Izgara->ClearGrids();
  this->GridKur("2x50", "2x50", "");
  gProjeDegerleri.OrtuTutturmaStili = 1;
  ASSERT_NE(Hepsi(), written);

  QString error;
  ASSERT_TRUE(ProjeOku(first, this->Izgara, &error)) << error.toStdString();
  QStringList read = Hepsi();
  QStringList expected = written;
  // The library entries read from a file carry the library's use.
  read.removeLast();
  expected.removeLast();
  AyniTarif(read, expected);
  EXPECT_EQ(gProjeDegerleri.OrtuTutturmaStili, 2) << "the wind-transfer mode is kept";
  EXPECT_EQ(gProjeDegerleri.OrtuModu, 12);
  EXPECT_EQ(gProjeDegerleri.YuklenecekKatSayisi, -3);

  const QString second = this->Yol("iki.zpd");
  ASSERT_TRUE(ProjeYaz(second, this->Izgara));
  EXPECT_EQ(DosyaOku(first), DosyaOku(second)) << "a project read back writes other bytes";
}

// A file of the wind-transfer style 0 holds no record of it, as no file
// did before the style was kept: it opens with 0 whatever was set.
TEST_F(ProjeFixture, AFileWithoutAWindTransferRecordReadsStyleZero)
{
  ProjeKur();
  gProjeDegerleri.OrtuTutturmaStili = 0;
  const QString path = this->Yol("eski.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  EXPECT_FALSE(Payload(DosyaOku(path)).contains(Metin(QStringLiteral("OrtuTutturmaStili"))));
  gProjeDegerleri.OrtuTutturmaStili = 1;
  ASSERT_TRUE(ProjeOku(path, this->Izgara));
  EXPECT_EQ(gProjeDegerleri.OrtuTutturmaStili, 0);
}

// The steel grades "Kesit Ayarları" offers are the program's list, which
// no file holds: a project opened offers the same four (VarsayilanKatalog).
TEST_F(ProjeFixture, AProjectOpenedOffersTheSteelGradesStill)
{
  this->GoodFiles();
  ASSERT_TRUE(ProjeOku(this->Yol("iyi.zpd"), this->Izgara));
  QStringList adlar;
  for (const vkiMalzeme* m : gMalzemeler)
  {
    adlar << m->GetAdi();
  }
  EXPECT_EQ(adlar.join(' ').toStdString(), "ST33 St37 St44 St52");
}

// A plan of an origin the layout never gives (only a file holds one), a
// sloped facade and a plain one laid above base heights of their own: read
// back, it is the plan written, and it writes the bytes it was read from.
TEST_F(ProjeFixture, APlanOfAnotherOriginReadBackWritesTheSameBytes)
{
  OrnekModul::Kur(gModul());
  const vkiZelvorCephe* egri = BaskaOrijinliEgriPlan();
  ASSERT_EQ(egri, Egimli());
  ASSERT_GT(Egimli()->GetPartCount(), 0);
  const QStringList written = Hepsi();
  const QString first = this->Yol("bir.zpd");
  ASSERT_TRUE(ProjeYaz(first, this->Izgara));
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  QString error;
  ASSERT_TRUE(ProjeOku(first, this->Izgara, &error)) << error.toStdString();
  QStringList read = Hepsi();
  QStringList expected = written;
  read.removeLast(); // the use counts, which the reading document counts anew
  expected.removeLast();
  AyniTarif(read, expected);
  const QString second = this->Yol("iki.zpd");
  ASSERT_TRUE(ProjeYaz(second, this->Izgara));
  const QByteArray a = Payload(DosyaOku(first));
  const QByteArray b = Payload(DosyaOku(second));
  int fark = 0;
  while (fark < std::min(a.size(), b.size()) && a[fark] == b[fark])
  {
    ++fark;
  }
  EXPECT_TRUE(a == b) << "the payloads differ from byte " << fark << " of " << a.size();
}

TEST_F(ProjeFixture, ReadProjectIsLinkedLiveAndNeedsAnalysis)
{
  ProjeKur();
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  ASSERT_TRUE(ProjeOku(path, this->Izgara));

  KesitKaydi* ankraj = gAnkrajKesiti;
  ASSERT_NE(ankraj, nullptr);
  vkiKesit* flans = gModul()->GetFlangeSectionRecord()->GetKesit();
  ASSERT_NE(Egimli(), nullptr);
  for (vkiZelvorCephe* parca : Egimli()->GetParts())
  {
    EXPECT_EQ(parca->GetSahip(), gCepheler()) << "a part still held by the collection it was read into";
    EXPECT_EQ(parca->GetMapper(), this->Cizici.Get());
  }
  for (vkiZelvorCephe* cephe : gCepheler()->GetFacades())
  {
    EXPECT_EQ(cephe->GetSahip(), gCepheler());
    EXPECT_GT(cephe->GetModifiedTime(), cephe->GetAnalysedTime()) << "a facade not marked changed";
    const QVector<vkiElemanTaban*>& liste = cephe->GetElements();
    for (vkiElemanTaban* e : liste)
    {
      EXPECT_FALSE(e->GetKilitli()) << "an element left frozen";
      auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(cephe);
      EXPECT_TRUE(e->GetModul() == cephe ||
        (egimli && egimli->GetParts().contains(static_cast<vkiZelvorCephe*>(e->GetModul()))));
      EXPECT_TRUE(this->Cizici->IsQueuedForAdding(e->GetSolid()) || this->Cizici->IsInput(e->GetSolid()));
      const QString sinif = QString::fromLatin1(e->GetClassName());
      if (sinif == vkiElemanZelvorFlans::StaticClassName())
      {
        EXPECT_EQ(e->GetKesit(), flans);
      }
      else if (sinif == vkiElemanZelvorAnkraj::StaticClassName())
      {
        EXPECT_EQ(e->GetKesit(), ankraj->GetKesit());
        EXPECT_EQ(e->GetMalzeme(), ankraj->GetMalzeme());
      }
      else if (sinif != vkiElemanZelvorMerdiven::StaticClassName())
      {
        KesitKaydi* kayit = FindSectionRecord(e->GetKesit());
        ASSERT_NE(kayit, nullptr) << "a section that is no library entry's";
        EXPECT_EQ(e->GetMalzeme(), kayit->GetMalzeme());
      }
      for (vkiElemanTaban* uc : { e->GetBaslangicUcElemani(), e->GetBitisUcElemani() })
      {
        if (uc)
        {
          EXPECT_TRUE(liste.contains(uc)) << "a link to an element of no facade";
          const auto& bagli = uc->GetBagliElemanlar();
          EXPECT_NE(std::find(bagli.begin(), bagli.end(), e), bagli.end());
        }
      }
    }
  }
}

// --- The grid -----------------------------------------------------------------------

struct GridCase
{
  const char* name;
  bool gridWhenWriting;  // the mapper holds a grid when the project is written
  bool mapperWhenWriting;
  bool mapperWhenReading;
  const char* expected; // the grids after reading ("" none)
};

// Readable test names in CTest and in failure messages.
void PrintTo(const GridCase& c, std::ostream* os)
{
  *os << c.name;
}

class ProjectGrid
  : public ProjeFixture
  , public ::testing::WithParamInterface<GridCase>
{
};

TEST_P(ProjectGrid, IsWrittenAndReadAsTheFileSays)
{
  const GridCase& c = GetParam();
  if (c.gridWhenWriting)
  {
    this->GridKur("5x100", "3x200", "=0");
  }
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, c.mapperWhenWriting ? this->Izgara.Get() : nullptr));
  this->Izgara->ClearGrids();
  this->GridKur("2x50", "2x50", ""); // the previous project's grid
  ASSERT_TRUE(ProjeOku(path, c.mapperWhenReading ? this->Izgara.Get() : nullptr));
  QStringList grids;
  for (int i = 0; i < this->Izgara->GetNumberOfGrids(); ++i)
  {
    const vkfLineGrid* g = this->Izgara->GetGrid(static_cast<unsigned int>(i));
    grids << g->GetXText() + "|" + g->GetYText() + "|" + g->GetZText();
  }
  EXPECT_EQ(grids.join(' ').toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, ProjectGrid,
  ::testing::Values(GridCase{ "GridComesBack", true, true, true, "5x100|3x200|=0" },
    GridCase{ "NoGridClearsThePreviousOne", false, true, true, "" },
    GridCase{ "WrittenWithoutMapperHasNoGrid", true, false, true, "" },
    GridCase{ "ReadWithoutMapperKeepsTheMappersGrids", true, true, false, "2x50|2x50|" }),
  [](const auto& info) { return std::string(info.param.name); });

// --- Damaged and foreign files -------------------------------------------------------

enum class Hata
{
  Bozuk,
  ProjeDegil,
  ModulDosyasi,
  Surum
};

struct ProjectCorruptCase
{
  const char* name;
  std::function<QByteArray(const QByteArray& project, const QByteArray& module)> damage;
  Hata error;
  const char* reason = ""; // the readers' reason under a damaged file's text
};

// Readable test names in CTest and in failure messages.
void PrintTo(const ProjectCorruptCase& c, std::ostream* os)
{
  *os << c.name;
}

class ProjectFileRefused
  : public ProjeFixture
  , public ::testing::WithParamInterface<ProjectCorruptCase>
{
};

TEST_P(ProjectFileRefused, WithItsTextAndNothingChanged)
{
  const ProjectCorruptCase& c = GetParam();
  this->GoodFiles();
  const QString bad = this->Yol("kotu.zpd");
  DosyaYaz(bad, c.damage(DosyaOku(this->Yol("iyi.zpd")), DosyaOku(this->Yol("iyi.zmd"))));

  const QStringList before = this->Hepsi();
  const QVector<vkiZelvorCephe*> facades = gCepheler()->GetFacades();
  const QVector<KesitKaydi*> library = gKesitler;
  const QByteArray savedBefore = this->SavedBytes("once.zpd");
  QString error;
  EXPECT_FALSE(ProjeOku(bad, this->Izgara, &error));
  const QString expected = c.error == Hata::Bozuk ? metin::Bozuk() + '\n' + QString::fromUtf8(c.reason)
    : c.error == Hata::ProjeDegil                 ? metin::ProjeDegil()
    : c.error == Hata::ModulDosyasi               ? metin::ModulDosyasiAcildi()
                                                  : metin::EskiProjeSurumu();
  EXPECT_EQ(error.toStdString(), expected.toStdString());
  AyniTarif(this->Hepsi(), before);
  EXPECT_EQ(gCepheler()->GetFacades(), facades) << "the facades were replaced";
  EXPECT_EQ(gKesitler, library);
  EXPECT_TRUE(this->SavedBytes("sonra.zpd") == savedBefore) << "the project saves other bytes";
}

// The element record of the hand-made ledger: its section id (the last one
// written) and its start link, found by their place after its class name.
QByteArray ElementField(const QByteArray& file, int fieldOffset, qint64 value)
{
  QByteArray payload = Payload(file);
  const QByteArray tag = Metin(QStringLiteral("vkiElemanZelvorBoru"));
  const int at = payload.lastIndexOf(tag) + tag.size() + fieldOffset;
  QByteArray v(8, '\0');
  qToBigEndian<qint64>(value, v.data());
  return ZelvorDosyaKabi::Pack(payload.replace(at, 8, v));
}

// The file with wind-transfer records of the given styles after its facades.
QByteArray WithWindTransfer(const QByteArray& file, std::initializer_list<qint64> styles)
{
  QByteArray payload = Payload(file);
  for (const qint64 style : styles)
  {
    QByteArray v(8, '\0');
    qToBigEndian<qint64>(style, v.data());
    payload += Metin(QStringLiteral("OrtuTutturmaStili")) + v;
  }
  return ZelvorDosyaKabi::Pack(payload);
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, ProjectFileRefused,
  ::testing::Values(
    ProjectCorruptCase{ "DigestFirstByte", [](auto& p, auto&) { return Flip(p, 0); }, Hata::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    ProjectCorruptCase{ "DigestLastByte", [](auto& p, auto&) { return Flip(p, 63); }, Hata::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    ProjectCorruptCase{ "LengthHeader", [](auto& p, auto&) { return Flip(p, 64); }, Hata::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    ProjectCorruptCase{ "ZlibStream", [](auto& p, auto&) { return Flip(p, 68); }, Hata::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    ProjectCorruptCase{ "LastByte", [](auto& p, auto&) { return Flip(p, -1); }, Hata::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    ProjectCorruptCase{ "Empty", [](auto&, auto&) { return QByteArray(); }, Hata::Bozuk,
      "dosya 0 bayt (en az 69 olmalıdır)" },
    ProjectCorruptCase{ "ShorterThanTheDigest", [](auto& p, auto&) { return p.left(63); },
      Hata::Bozuk,
      "dosya 63 bayt (en az 69 olmalıdır)" },
    ProjectCorruptCase{ "DigestOnly", [](auto& p, auto&) { return p.left(64); }, Hata::Bozuk,
      "dosya 64 bayt (en az 69 olmalıdır)" },
    ProjectCorruptCase{ "TruncatedPayloadWithValidDigest",
      [](auto& p, auto&) { return Cut(p, Payload(p).size() / 2); }, Hata::Bozuk,
      "\"Cephe-2\" cephesi, 72. eleman (ayak): dosya bir değer okunurken bitiyor" },
    ProjectCorruptCase{ "CutInTheLastFacade", [](auto& p, auto&) { return Cut(p, -9); },
      Hata::Bozuk,
      "\"Cephe-4\" cephesi: dosya bir değer okunurken bitiyor" },
    // The module block read whole, the file ends where a project's goes on.
    ProjectCorruptCase{ "ModuleFileOpenedAsProject", [](auto&, auto& m) { return m; },
      Hata::ModulDosyasi },
    ProjectCorruptCase{ "WrongMagic",
      [](auto& p, auto&)
      {
        return Repacked(p, Metin(QStringLiteral("Brovik_Zelvor_AnaEkran")),
          Metin(QStringLiteral("Brovik_Zelvor_AnaEkrab")));
      },
      Hata::ProjeDegil },
    ProjectCorruptCase{ "OlderVersion",
      [](auto& p, auto&)
      { return Repacked(p, Metin(QStringLiteral("2.7.0")), Metin(QStringLiteral("2.5.0"))); },
      Hata::Surum },
    ProjectCorruptCase{ "UnknownSectionId",
      // id, start, end, count 0, length, material: the section id follows.
      [](auto& p, auto&) { return ElementField(p, 6 * 8, 999); }, Hata::Bozuk,
      "\"Arka cephe\" cephesi, 2. eleman (boru): kesiti kesit listesinde yok; başlangıç noktası (1500, 600, 200)" },
    ProjectCorruptCase{ "UnknownElementLink",
      [](auto& p, auto&) { return ElementField(p, 8, 999); }, Hata::Bozuk,
      "\"Arka cephe\" cephesi, 2. eleman (boru): bağlı olduğu bir eleman bu cephede değil" },
    // The combo box has three items, 0 to 2.
    ProjectCorruptCase{ "WindTransferStyleThree",
      [](auto& p, auto&) { return WithWindTransfer(p, { 3 }); }, Hata::Bozuk,
      "örtü tutturuluş biçimi 3 (0 ile 2 arasında olmalıdır)" },
    ProjectCorruptCase{ "WindTransferStyleNegative",
      [](auto& p, auto&) { return WithWindTransfer(p, { -1 }); }, Hata::Bozuk,
      "örtü tutturuluş biçimi -1 (0 ile 2 arasında olmalıdır)" },
    ProjectCorruptCase{ "WindTransferStyleTwice",
      [](auto& p, auto&) { return WithWindTransfer(p, { 1, 2 }); }, Hata::Bozuk,
      "ikinci bir \"OrtuTutturmaStili\" kaydı" }),
  [](const auto& info) { return std::string(info.param.name); });

// --- The undo history ---------------------------------------------------------------

TEST_F(ProjeFixture, OpeningAProjectEmptiesTheUndoHistoryBeforeTheOldFacadesGo)
{
  ProjeKur();
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  vkfProcessHandler& history = *vkiZelvorProjesi::Current()->GetIslemler();
  history.SetSpeedyMapper(this->Cizici);
  vkiZelvorCephe* cephe = nullptr; // the facade with the hand-made members
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    cephe = c->GetName() == QStringLiteral("Arka cephe") ? c : cephe;
  }
  ASSERT_NE(cephe, nullptr);
  vkiElemanTaban* silinen = cephe->GetElements().last();
  silinen->DetachFromUcElemanlari(); // deleted by the user: the history owns it
  history.ProcessAddItem(ProcessKind::RemoveItems, silinen);
  history.ProcessAddWithValue(ProcessKind::SwapRecord, cephe->GetElements().first(), 0);
  ASSERT_EQ(history.GetNumberOfEntries(), 2);

  ASSERT_TRUE(ProjeOku(path, this->Izgara));
  EXPECT_EQ(history.GetNumberOfEntries(), 0);
  EXPECT_FALSE(history.CanUndo());
  history.SetSpeedyMapper(nullptr);
}

// --- The document behind the files ------------------------------------------------------

// A reader whose last check before the swap refuses every file: whatever
// was read must go without a trace.
class SonAdimdaReddeden : public vkfZelvorProjectSave
{
public:
  SonAdimdaReddeden() = default;

protected:
  bool AcceptRead(vkiZelvorProjesi&) override { return false; }
};

TEST_F(ProjeFixture, AFileRefusedRightBeforeTheSwapChangesNothing)
{
  this->GoodFiles();
  const QString project = this->Yol("iyi.zpd");
  const QString module = this->Yol("iyi.zmd");
  // The current document differs from both files.
  gProjeDegerleri.IsinAdi = QStringLiteral("Başka");
  gCepheler()->GetFacades().at(1)->SetRowCount(1);
  gCepheler()->GetFacades().at(1)->PlaceModules();
  const QByteArray savedBefore = this->SavedBytes("once.zpd");
  const QStringList before = this->Hepsi();
  vkiElemanlarZelvor::ZelvorModulu* modul = gModul();

  for (const QString& path : { project, module })
  {
    SonAdimdaReddeden reader;
    reader.Open(path, 1);
    const bool ok = path == project ? reader.ProjectFile(this->Izgara) : reader.ModuleBlock();
    EXPECT_FALSE(ok);
    EXPECT_EQ(reader.GetErrorText().toStdString(), vkfZelvorProjectSave::Damaged().toStdString());
  }
  AyniTarif(this->Hepsi(), before);
  EXPECT_EQ(gModul(), modul);
  EXPECT_TRUE(this->SavedBytes("sonra.zpd") == savedBefore) << "the project saves other bytes";
}

TEST_F(ProjeFixture, TheDocumentsEntryPointsOpenAndSave)
{
  ProjeKur();
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  const QString path = this->Yol("p.zpd");
  QString error;
  ASSERT_TRUE(belge->SaveProject(path, this->Izgara, &error)) << error.toStdString();
  const QStringList written = ProjeTarifi(this->Izgara);
  belge->NewProject();
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty());
  ASSERT_TRUE(belge->OpenProject(path, this->Izgara, &error)) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  AyniTarif(ProjeTarifi(this->Izgara), written);

  EXPECT_FALSE(belge->OpenProject(this->Yol("yok.zpd"), this->Izgara, &error));
  EXPECT_EQ(error.toStdString(), metin::DosyaYok().toStdString());
  EXPECT_FALSE(belge->OpenModule(path, &error)) << "a project opened as a module";
  AyniTarif(ProjeTarifi(this->Izgara), written);
  const QString module = this->Yol("m.zmd");
  ASSERT_TRUE(belge->SaveModule(module, &error));
  ASSERT_TRUE(belge->OpenModule(module, &error)) << error.toStdString();
}

// A module file loaded into a project whose facades hold elements replaces
// the library; the entries the facades still use stay listed after the
// file's, so the project saved then reads back as it was.
TEST_F(ProjeFixture, AProjectSavedAfterAModuleFileWasLoadedReadsBackEqual)
{
  ProjeKur();
  const QString module = this->Yol("m.zmd");
  ASSERT_TRUE(ModulYaz(module));
  const int entries = gKesitler.size();
  QString error;
  ASSERT_TRUE(ModulOku(module, &error)) << error.toStdString();
  ASSERT_GT(gKesitler.size(), entries) << "the entries in use left the library";
  const QStringList written = Hepsi();

  const QString project = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(project, this->Izgara));
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  ASSERT_TRUE(ProjeOku(project, this->Izgara, &error)) << error.toStdString();
  QStringList read = Hepsi();
  QStringList expected = written;
  read.removeLast(); // use counts: the entries read carry the library's use
  expected.removeLast();
  AyniTarif(read, WithoutFlangeSections(expected));
}

// The whole scaffold of a facade deleted (the undo history holds it), a
// module file without the facade's own section loaded, then undo: the
// elements come back on the entry the module load kept listed, so the
// project saves and reads back as it was (a load that kept only the
// entries the facades use left the box section unlisted, and every save
// was refused).
TEST_F(ProjeFixture, UndoAfterAModuleFileWasLoadedBringsBackASaveableScaffold)
{
  const QString module = this->Yol("m.zmd");
  ASSERT_TRUE(ModulYaz(module)); // the catalogue's library: no box section
  ProjeKur();
  const QStringList before = ProjeTarifi(this->Izgara);
  vkfProcessHandler& history = *vkiZelvorProjesi::Current()->GetIslemler();
  history.SetSpeedyMapper(this->Cizici);
  vkiZelvorCephe* cephe = nullptr; // the facade with the members on the box section
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    cephe = c->GetName() == QStringLiteral("Arka cephe") ? c : cephe;
  }
  ASSERT_NE(cephe, nullptr);
  const QVector<vkiElemanTaban*> hepsi = cephe->GetElements();
  for (vkiElemanTaban* e : hepsi)
  {
    e->DetachFromUcElemanlari();
  }
  history.ProcessAddList(ProcessKind::RemoveItems, hepsi);
  ASSERT_TRUE(cephe->GetElements().isEmpty());

  QString error;
  ASSERT_TRUE(ModulOku(module, &error)) << error.toStdString();
  history.PreviousSlot();
  ASSERT_EQ(cephe->GetElements().size(), hepsi.size());
  const QString project = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(project, this->Izgara, &error)) << error.toStdString();
  ASSERT_TRUE(ProjeOku(project, this->Izgara, &error)) << error.toStdString();
  AyniTarif(ProjeTarifi(this->Izgara), WithoutFlangeSections(before));
  history.SetSpeedyMapper(nullptr);
}

// Opening a project, then a module file, then the project again leaves no
// entry behind: each section of the first project's library is held by
// nothing but this test at the end (and the sanitizer build finds no leak).
TEST_F(ProjeFixture, ProjectModuleProjectReleasesEveryEntry)
{
  ProjeKur();
  const QString project = this->Yol("p.zpd");
  const QString module = this->Yol("m.zmd");
  ASSERT_TRUE(ProjeYaz(project, this->Izgara));
  ASSERT_TRUE(ModulYaz(module));
  ASSERT_TRUE(ProjeOku(project, this->Izgara));
  std::vector<vkiKesit*> sections;
  for (KesitKaydi* k : gKesitler)
  {
    sections.push_back(k->GetKesit());
    k->GetKesit()->Register();
  }
  ASSERT_TRUE(ModulOku(module));
  ASSERT_TRUE(ProjeOku(project, this->Izgara));
  for (vkiKesit* k : sections)
  {
    EXPECT_EQ(k->GetReferenceCount(), 1) << k->GetAdi().toStdString() << " is still held";
    k->UnRegister();
  }
}

// Elements added to a sloped facade are saved: with parts they go to the
// part at their position, without parts the sloped facade keeps them in its
// own record.
TEST_F(ProjeFixture, ElementsAddedToASlopedFacadeSurviveSaveAndOpen)
{
  ProjeKur();
  vkiZelvorEgimliCephe* egimli = Egimli();
  ASSERT_NE(egimli, nullptr);
  ASSERT_FALSE(egimli->GetParts().isEmpty());
  auto ekle = [](vkiZelvorCephe* cephe, const double p[3])
  {
    const KesitKaydi* kayit = gKesitler.at(1); // of the project open now
    vkiElemanZelvorBoru* e = vkiElemanZelvorBoru::New();
    e->SetKesit(kayit->GetKesit());
    e->SetMalzeme(kayit->GetMalzeme());
    e->SetUcNoktalari(p[0], p[1], p[2], p[0], p[1], p[2] + 150);
    e->SetBoy(150);
    cephe->AddElement(e);
    return e;
  };
  double p[3];
  egimli->GetParts().first()->GetElements().first()->GetBaslangicNoktasi(p);
  vkiElemanTaban* withParts = ekle(egimli, p);
  EXPECT_TRUE(egimli->GetParts().first()->GetElements().contains(withParts));
  EXPECT_TRUE(egimli->GetElements().contains(withParts));

  // Another sloped facade state: no parts at all.
  const QString project = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(project, this->Izgara));
  const QStringList written = ProjeTarifi(this->Izgara);
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  ASSERT_TRUE(ProjeOku(project, this->Izgara));
  AyniTarif(ProjeTarifi(this->Izgara), written);

  egimli = Egimli();
  egimli->ClearElements(true);
  const double q[3] = { 1200, 100, 0 };
  ekle(egimli, q);
  egimli->AttachElements();
  ASSERT_EQ(egimli->GetElements().size(), 1);
  ASSERT_TRUE(ProjeYaz(project, this->Izgara));
  const QStringList alone = ProjeTarifi(this->Izgara);
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  ASSERT_TRUE(ProjeOku(project, this->Izgara));
  AyniTarif(ProjeTarifi(this->Izgara), alone);
  ASSERT_EQ(Egimli()->GetElements().size(), 1) << "the element of the sloped facade was lost";
  double r[3];
  Egimli()->GetElements().first()->GetBaslangicNoktasi(r);
  EXPECT_EQ(r[0], 1200.0);
  EXPECT_EQ(Egimli()->GetElements().first()->GetModul(), Egimli());
}
}
