// Values that would crash or hang the next draw or analysis. Set on the
// live model (as a dialog or a command could), the save refuses them, names
// what is wrong and leaves the old file; a file that carries them all the
// same (written by an earlier version, or crafted: well formed, with a
// valid digest) is refused as damaged and changes nothing. On the live
// model they draw without an abort or an endless build: the solid builders
// refuse what they cannot build.
#include "DosyaSahnesi.h"
#include "Zelvor/Dosya/DosyaMetinleri.h"

#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/OrnekModul.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/vkiElemanTaban.h"
#include "Eleman/vkiKertik.h"
#include "analysis/vkiCozum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "Zelvor/Cephe/vkiCepheAnalizIsi.h"
#include "../Cephe/DuzYuruyus.h"

#include <QFile>
#include <vtkActor.h>
#include <vtkPoints.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

using namespace DosyaSahnesi;

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The hand-made member with a notch and a hole on the project's second
// facade.
vkiElemanTaban* ElleUye()
{
  return gCepheler()->GetFacades().at(1)->GetElements().front();
}

// Every point of the element's solid is a finite number.
bool SonluKati(vkiElemanTaban* e)
{
  vtkPoints* points = e->GetSolid()->GetPoints();
  for (vtkIdType i = 0; points && i < points->GetNumberOfPoints(); ++i)
  {
    double p[3];
    points->GetPoint(i, p);
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
    {
      return false;
    }
  }
  return true;
}

struct ZararliCase
{
  const char* name;
  // Puts the value into the live project; returns the element whose solid
  // must still build, or null when the value reaches no solid.
  std::function<vkiElemanTaban*()> koy;
  // What the refused save names (UTF-8).
  const char* neden;
};

void PrintTo(const ZararliCase& c, std::ostream* os)
{
  *os << c.name;
}

class HostileValue
  : public ProjeFixture
  , public ::testing::WithParamInterface<ZararliCase>
{
};

TEST_P(HostileValue, TheSaveRefusesItNamingItAndKeepsTheOldFile)
{
  const QString path = this->Yol("proje.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  const QByteArray old = DosyaOku(path);
  GetParam().koy();
  const QStringList withValue = this->Hepsi();
  QString error;
  EXPECT_FALSE(ProjeYaz(path, this->Izgara, &error));
  EXPECT_TRUE(error.startsWith(metin::KayitYapilmadi() + QLatin1Char('\n'))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().neden))) << error.toStdString();
  EXPECT_EQ(DosyaOku(path), old);
  AyniTarif(this->Hepsi(), withValue);
}

TEST_P(HostileValue, WrittenWithoutTheCheckIsRefusedAsDamagedAndChangesNothing)
{
  const QString good = this->Yol("iyi.zpd");
  ASSERT_TRUE(ProjeYaz(good, this->Izgara));
  GetParam().koy();
  const QString bad = this->Yol("kotu.zpd");
  ASSERT_TRUE(DenetimsizProjeYaz(bad, this->Izgara));

  // What is in memory when the hostile file is opened: the good project.
  ASSERT_TRUE(ProjeOku(good, this->Izgara));
  const QStringList before = this->Hepsi();
  const QVector<vkiZelvorCephe*> facades = gCepheler()->GetFacades();
  QString error;
  EXPECT_FALSE(ProjeOku(bad, this->Izgara, &error));
  EXPECT_TRUE(error.startsWith(metin::Bozuk() + QLatin1Char('\n'))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().neden))) << error.toStdString();
  AyniTarif(this->Hepsi(), before);
  EXPECT_EQ(gCepheler()->GetFacades(), facades);
}

// The rows whose value reaches a solid.
class HostileValueOnTheModel : public HostileValue
{
};

TEST_P(HostileValueOnTheModel, StillDraws)
{
  vkiElemanTaban* e = GetParam().koy();
  ASSERT_NE(e, nullptr);
  e->Update(true); // returns: no abort, no endless build
  EXPECT_TRUE(SonluKati(e));
}

const ZararliCase CizilenDegerler[] = {
    ZararliCase{ "HoleSides2e9",
      []
      {
        const int yon[3] = { 0, 0, -1 };
        const double merkez[3] = { 0, 10, 0 };
        ElleUye()->AddDelik(yon, merkez, 0.5, QString(), 0.0, 2e9);
        return ElleUye();
      },
      "1. eleman (ayak): 1. deliğin kenar sayısı 2000000000 (3 ile 360 arasında olmalıdır)" },
    ZararliCase{ "HoleSides1e300",
      []
      {
        const int yon[3] = { 0, 0, -1 };
        const double merkez[3] = { 0, 10, 0 };
        ElleUye()->AddDelik(yon, merkez, 0.5, QString(), 0.0, 1e300);
        return ElleUye();
      },
      "1. deliğin kenar sayısı 1e+300 (3 ile 360" },
    ZararliCase{ "NotchHeight1e40",
      []
      {
        ElleUye()->AddKertik(vkiKertik{ 0, -1, 1e40, 1e40, 5, 0, {} }, QString());
        return ElleUye();
      },
      "1. kertiğin iç yüksekliği 1e+40 (-1000000 ile 1000000" },
    ZararliCase{ "NotchSide1e300",
      []
      {
        ElleUye()->AddKertik(vkiKertik{ 1e300, 0, 1, 1, 5, 0, {} }, QString());
        return ElleUye();
      },
      "1. kertiğin ucu (1e+300, 0)" },
    ZararliCase{ "StairsSteps2e9",
      []
      {
        gModul()->GetStairs()->SetBasamakSayisi(2e9);
        return static_cast<vkiElemanTaban*>(gModul()->GetStairs());
      },
      "Modül, merdiven: merdiven basamak sayısı 2000000000 (0 ile 200 arasında olmalıdır)" },
    // 201 holes of 3 sides: more holes than one element may have.
    ZararliCase{ "Holes201",
      []
      {
        for (int i = 0; i < 201; ++i)
        {
          const int yon[3] = { 0, 0, -1 };
          const double merkez[3] = { 0, 5.0 + 0.9 * i, 2 };
          ElleUye()->AddDelik(yon, merkez, 0.3, QString(), 0.0, 3);
        }
        return ElleUye();
      },
      "201 delik (en çok 200 delik, 4000 kenar olabilir)" },
    // Six holes of 335 sides, each mirrored on x: 4,020 sides in all.
    ZararliCase{ "HoleSides4020",
      []
      {
        for (int i = 0; i < 6; ++i)
        {
          const int yon[3] = { 0, 0, -1 };
          const double merkez[3] = { 0, 20.0 + 10 * i, 2 };
          ElleUye()->AddDelik(yon, merkez, 0.3, QStringLiteral("x"), 0.0, 335);
        }
        return ElleUye();
      },
      "6 delik, 4020 kenar" },
    // 51 notches: each an operation of its own on the element.
    ZararliCase{ "Notches51",
      []
      {
        for (int i = 0; i < 51; ++i)
        {
          ElleUye()->AddKertik(vkiKertik{ 0, i % 2 ? 1.0 : -1.0, 1, 1, 5.0 + 0.01 * i, 0, {} }, QString());
        }
        return ElleUye();
      },
      "51 kertik (en çok 50 olabilir)" },
    ZararliCase{ "StairsSteps201",
      []
      {
        gModul()->GetStairs()->SetBasamakSayisi(201);
        return static_cast<vkiElemanTaban*>(gModul()->GetStairs());
      },
      "merdiven basamak sayısı 201 (0 ile 200" },
};

INSTANTIATE_TEST_SUITE_P(Solids, HostileValueOnTheModel, ::testing::ValuesIn(CizilenDegerler),
  [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Solids, HostileValue, ::testing::ValuesIn(CizilenDegerler),
  [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(ProjectFile, HostileValue,
  ::testing::Values(
    ZararliCase{ "OutlineSegments4001",
      []
      {
        for (int k = 0; k < 4001; ++k)
        {
          gCepheler()->AddOutlineSegment(k * 10.0, 0, k * 10.0 + 10.0, 0, 0);
        }
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      // The project's three segments and 4,001 more.
      "plan çizgisi sayısı 4004 (0 ile 4000 arasında olmalıdır)" },
    ZararliCase{ "EndPointNaN",
      []
      {
        ElleUye()->SetUcNoktalari(NaN, 0, 0, 100, 0, 0);
        return static_cast<vkiElemanTaban*>(nullptr); // placed, not built
      },
      "başlangıç noktası (nan, 0, 0) (her biri -1000000 ile 1000000 arasında olmalıdır)" },
    ZararliCase{ "EndPoint1e300",
      []
      {
        ElleUye()->SetUcNoktalari(0, 0, 0, 1e300, 0, 0);
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "bitiş noktası (1e+300, 0, 0)" },
    ZararliCase{ "SectionType99",
      []
      {
        for (KesitKaydi* k : gKesitler)
        {
          if (k->GetKesit())
          {
            k->GetKesit()->SetKesitCinsi(99);
            break;
          }
        }
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "kesit listesinin 1. kaydı" },
    ZararliCase{ "LiveLoadNaN",
      []
      {
        gProjeDegerleri.HareketliYuk = NaN;
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "Proje değerleri: hareketli yük nan (-1000000 ile 1000000 arasında olmalıdır)" },
    ZararliCase{ "Rows2147483647",
      []
      {
        gCepheler()->GetFacades().at(0)->SetRowCount(2147483647);
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "\"Arka cephe\" cephesi: satır sayısı 2147483647 (0 ile 1000 arasında olmalıdır)" },
    ZararliCase{ "Columns2147483647",
      []
      {
        gCepheler()->GetFacades().at(0)->SetColumnCount(2147483647);
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "sütun sayısı 2147483647 (0 ile 1000" },
    ZararliCase{ "LoadingMode7",
      []
      {
        ElleUye()->SetDurum(7);
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "\"Cephe-2\" cephesi, 1. eleman (ayak): yükleme modu 7 (1 ya da 2 olmalıdır)" },
    ZararliCase{ "JointType9",
      []
      {
        ElleUye()->SetBirlesimSekli(9);
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "birleşim şekli 9 (0 ile 3 arasında olmalıdır)" },
    ZararliCase{ "ColourAboveOne",
      []
      {
        ElleUye()->GetSolid()->SetColor(2.0, 0.0, 0.0);
        return static_cast<vkiElemanTaban*>(nullptr);
      },
      "renk (2, 0, 0) (her biri 0 ile 1 arasında olmalıdır)" }),
  [](const auto& info) { return std::string(info.param.name); });

// A modulus of elasticity of 1e-36 is finite and positive, so a project
// file carrying it reads back; the analysis of a facade built from it then
// fails as unstable (its displacements would be infinite as floats) and
// gives the facade no results, never success with infinite values.
class TinyModulus : public DosyaFixture
{
protected:
  void SetUp() override
  {
    DosyaFixture::SetUp();
    // One straight facade of the sample bay, 2 rows by 3 columns.
    OrnekModul::Kur(gModul());
    vkiZelvorCepheler* cepheler = gCepheler();
    cepheler->Clear();
    cepheler->AddOutlineSegment(0, 0, 600, 0, 0);
    cepheler->SetBuildingHeight(400);
    cepheler->GenerateFacades();
    vkiZelvorCephe* cephe = cepheler->GetFacades().at(0);
    cephe->SetRowCount(2);
    cephe->SetColumnCount(3);
    cephe->SetAnchorStep(1);
    cephe->PlaceModules();
    this->Bekleme = vkiCozum::GetVarsayilanBeklemeSuresi();
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
  }
  void TearDown() override
  {
    vkiCozum::SetVarsayilanBeklemeSuresi(this->Bekleme);
    DosyaFixture::TearDown();
  }

  int Bekleme = 0;
  vtkSmartPointer<vkfLineMapper> Izgara = vtkSmartPointer<vkfLineMapper>::New();
};

TEST_F(TinyModulus, ReadsBackAndTheFacadeAnalysisFails)
{
  const vkiCepheAnalizIsi::ModulOlculeri modul{ gModul()->GetW(), gModul()->GetG() };
  {
    // The facade as built analyses.
    std::unique_ptr<vkiCepheAnalizIsi> is =
      vkiCepheAnalizIsi::Prepare(*gCepheler()->GetFacades().at(0), gProjeDegerleri, modul, false);
    ASSERT_NE(is, nullptr);
    ASSERT_EQ(is->Run(), 1);
  }
  for (vkiElemanTaban* e : gCepheler()->GetFacades().at(0)->GetElements())
  {
    if (e->GetMalzeme())
    {
      e->GetMalzeme()->SetElastisite(1e-36);
    }
  }
  const QString path = this->Yol("e1em36.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  ASSERT_TRUE(ProjeOku(path, this->Izgara));

  vkiZelvorCephe* dolu = gCepheler()->GetFacades().at(0);
  int okunan = 0;
  for (vkiElemanTaban* e : dolu->GetElements())
  {
    if (e->GetMalzeme())
    {
      ASSERT_EQ(e->GetMalzeme()->GetElastisite(), 1e-36);
      ++okunan;
    }
  }
  ASSERT_GT(okunan, 0);
  std::unique_ptr<vkiCepheAnalizIsi> is = vkiCepheAnalizIsi::Prepare(*dolu, gProjeDegerleri, modul);
  ASSERT_NE(is, nullptr);
  EXPECT_EQ(is->Run(), -1);
  EXPECT_EQ(is->Attach(), -1);
}

// An outline of 3,000 segments laid out so that the plain walk along the
// segments reorders the whole rest at every point (the zigzag): a project
// holding it reads back, its chain ordered within a bound on the steps.
class LongOutline : public DosyaFixture
{
protected:
  vtkSmartPointer<vkfLineMapper> Izgara = vtkSmartPointer<vkfLineMapper>::New();
};

TEST_F(LongOutline, AZigzagOfThreeThousandSegmentsReadsBackWithinAStepBound)
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  for (const CepheSegmenti& s : DuzYuruyus::Zikzak(3000))
  {
    cepheler->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
  cepheler->GenerateFacades();
  const QString path = this->Yol("zikzak.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  cepheler->Clear();
  ASSERT_TRUE(ProjeOku(path, this->Izgara));
  // 2,999 walls along the chain and the closing one from its last point
  // (29990, 0) back to (0, 0).
  EXPECT_EQ(gCepheler()->GetFacades().size(), 3000);
  // About 124,000 steps; see the chain's own test of this plan.
  EXPECT_LE(gCepheler()->GetChain().GetOrderingSteps(), 400000);
}

// The most connection levels a module file may hold read back in one pass
// over the levels; one more is refused.
class ManyLevels : public DosyaFixture
{
protected:
  static std::vector<double> Levels(int n)
  {
    std::vector<double> z;
    for (int i = 0; i < n; ++i)
    {
      z.push_back(0.25 + i * 0.5); // beside the catalogue's whole-centimetre levels
    }
    return z;
  }
};

// Each level links a flange to every post: 500 levels leave a post room
// for what else meets it within the 1,000 links an element may have, and
// the designer adds no level beyond them.
TEST_F(ManyLevels, FiveHundredLevelsReadBackAndTheDesignerAddsNoMore)
{
  gModul()->SetH(1000.0);
  const size_t catalogue = gModul()->GetConnectionFlanges().size();
  ASSERT_TRUE(gModul()->AddConnectionLevels(Levels(500 - static_cast<int>(catalogue / 4))));
  ASSERT_EQ(gModul()->GetConnectionFlanges().size(), 2000u);
  EXPECT_FALSE(gModul()->AddConnectionLevel(999.75));
  EXPECT_EQ(gModul()->GetConnectionFlanges().size(), 2000u);
  const QString path = this->Yol("katlar.zmd");
  ASSERT_TRUE(ModulYaz(path));
  ASSERT_TRUE(ModulOku(path));
  EXPECT_EQ(gModul()->GetConnectionFlanges().size(), 2000u);
}

TEST_F(ManyLevels, FiveHundredAndOneAreRefused)
{
  gModul()->SetH(1000.0);
  const size_t catalogue = gModul()->GetConnectionFlanges().size();
  ASSERT_TRUE(gModul()->AddConnectionLevels(Levels(501 - static_cast<int>(catalogue / 4))));
  const QString path = this->Yol("katlar.zmd");
  QString error;
  EXPECT_FALSE(ModulYaz(path, &error)) << "the save reads it back first";
  EXPECT_EQ(error.toStdString(),
    (metin::KayitYapilmadi() + QString::fromUtf8("\nModül: bağlantı seviyesi sayısı 501 (0 ile 500 arasında "
                                                 "olmalıdır)")).toStdString());
  EXPECT_FALSE(QFile::exists(path));
  ASSERT_TRUE(DenetimsizModulYaz(path));
  EXPECT_FALSE(ModulOku(path, &error));
  EXPECT_EQ(error.toStdString(),
    (metin::Bozuk() + QString::fromUtf8("\nModül: bağlantı seviyesi sayısı 501 (0 ile 500 arasında olmalıdır)"))
      .toStdString());
}

TEST_F(ManyLevels, ALevelTwiceStopsTheAdding)
{
  gModul()->SetH(300.0);
  const size_t catalogue = gModul()->GetConnectionFlanges().size();
  EXPECT_FALSE(gModul()->AddConnectionLevels({ 100.5, 200.5, 100.5, 250.5 }));
  EXPECT_EQ(gModul()->GetConnectionFlanges().size(), catalogue + 8);
  EXPECT_FALSE(gModul()->AddConnectionLevels({ 400.0 })) << "above H";
  EXPECT_TRUE(gModul()->AddConnectionLevels({ 250.5 }));
  EXPECT_EQ(gModul()->GetConnectionFlanges().size(), catalogue + 12);
}

// A module's element is read with no more links than a project's reader
// takes of one element: a member with 1,000 flanges on it (as the
// designer's "Bağlantı Elemanı Ekle" hangs them) reads back, one with
// 1,001 is refused, and its save with it, instead of making a project
// that no fill could save.
class LinksOfAModuleElement : public DosyaFixture
{
protected:
  static void FlanslarAs(int n)
  {
    vkiElemanlarZelvor::ZelvorModulu* m = gModul();
    const double a[3] = { 0, 0, 10 };
    const double b[3] = { 0, 300, 10 };
    vkiElemanTaban* uye = m->AddMemberAt(gKesitler.at(1), a, b, nullptr, nullptr, 0, 0);
    for (int i = 0; i < n; ++i)
    {
      vkiElemanZelvorFlans* f = vkiElemanZelvorFlans::New();
      const double p[3] = { 0, 0.25 + 0.25 * i, 10 };
      const double q[3] = { 1, 0.25 + 0.25 * i, 10 };
      f->SetUclar(p, q);
      f->SetBoy(1.0);
      f->SetKesit(m->GetFlangeSectionRecord()->GetKesit());
      f->SetUcElemanlari(uye, nullptr);
      uye->AddBagliEleman(f);
      m->AddFlange(f);
    }
  }
};

TEST_F(LinksOfAModuleElement, AThousandReadBack)
{
  FlanslarAs(1000);
  const QString path = this->Yol("baglar.zmd");
  QString error;
  ASSERT_TRUE(ModulYaz(path, &error)) << error.toStdString();
  ASSERT_TRUE(ModulOku(path, &error)) << error.toStdString();
  EXPECT_EQ(gModul()->GetOtherFlanges().size(), 1000u);
}

TEST_F(LinksOfAModuleElement, AThousandAndOneAreRefused)
{
  FlanslarAs(1001);
  const QString path = this->Yol("baglar.zmd");
  QString error;
  EXPECT_FALSE(ModulYaz(path, &error));
  EXPECT_EQ(error.toStdString(),
    (metin::KayitYapilmadi() + QString::fromUtf8("\nModül: bağ sayısı 1001 (0 ile 1000 arasında olmalıdır)"))
      .toStdString());
  ASSERT_TRUE(DenetimsizModulYaz(path));
  EXPECT_FALSE(ModulOku(path, &error));
  EXPECT_EQ(gModul()->GetOtherFlanges().size(), 1001u) << "the module in memory stays";
}
}
