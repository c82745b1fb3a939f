// Every count the project reader takes has its bound (DegerSinirlari): a
// file at the bound opens, one a single item over it is refused, and says
// which count and its bound, at the count itself, before the records it
// announces are read. Without the bounds a crafted file of a few kilobytes
// (compressed) kept the program reading for tens of seconds: each surplus
// facade record was read, matched against every facade and dropped, and a
// grid of 1,000 lines on each axis set up 2,000 captions.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"

#include "Eleman/CizimIsi.h"
#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "Eleman/vkiKatiInsasi.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/ZelvorModuluKaydi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

#include <vtkActor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace DosyaSahnesi;

namespace
{
/// A plain tube on the first library section, 100 long, at x, without a
/// support cone (its union would be an operation of its own).
vkiElemanZelvorBoru* Boru(vkiZelvorCephe* cephe, double x)
{
  KesitKaydi* kayit = gKesitler.at(1);
  vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
  b->SetKesit(kayit->GetKesit());
  b->SetMalzeme(kayit->GetMalzeme());
  b->SetBoy(100);
  b->SetMesnetKonisi(false);
  b->SetUcNoktalari(x, 0, 0, x, 0, 100);
  cephe->AddElement(b);
  return b;
}

/// One tube linked to n others.
void Baglar(int n)
{
  vkiZelvorCephe* cephe = BosCephe();
  vkiElemanZelvorBoru* ilk = Boru(cephe, 0);
  for (int i = 1; i <= n; ++i)
  {
    ilk->AddBagliEleman(Boru(cephe, 10.0 * i));
  }
}

/// One tube with a notch named by n letters y.
void KertikAdi(int n)
{
  Boru(BosCephe(), 0)->AddKertik(vkiKertik{ 0, 1, 2, 2, 5, 1, std::nullopt }, QString(n, QLatin1Char('y')));
}

/// A grid of n lines 100 apart along x and three along y, in the plan.
void Izgara(vkfLineMapper* mapper, int n)
{
  BosCephe();
  auto* g = new vkfLineGrid;
  mapper->InsertGrid(g);
  g->SetSpacingTexts(QStringLiteral("%1x100").arg(n), QStringLiteral("3x500"), QStringLiteral("=0"));
}

/// The record of an empty facade, its tag first.
QByteArray BosCepheKaydi()
{
  QByteArray kayit;
  QBuffer b(&kayit);
  b.open(QIODevice::WriteOnly);
  QDataStream s(&b);
  s.setVersion(QDataStream::Qt_5_4);
  s.setFloatingPointPrecision(QDataStream::DoublePrecision);
  vkiKayitKimlikleri ids;
  std::unique_ptr<vkiZelvorCephe> bos(vkiZelvorCephe::New());
  bos->Save(s, ids);
  return kayit;
}

/// The payload with the count that stands just before a facade's tag (of
/// the facades, or of a sloped facade's parts) raised from `sayi` by n,
/// and n records of an empty facade at `yer`: after the count (true), or
/// at the end.
QByteArray FazlaKayit(const QByteArray& file, qint64 sayi, qint64 n, bool sayidanSonra)
{
  const QByteArray kayit = BosCepheKaydi();
  QByteArray payload = Payload(file);
  const QByteArray bas = Int64(sayi) + Metin(QString::fromLatin1(vkiZelvorCephe::StaticClassName()));
  const int at = payload.indexOf(bas);
  EXPECT_GE(at, 0);
  EXPECT_EQ(payload.indexOf(bas, at + 1), -1) << "one such count";
  payload.replace(at, 8, Int64(sayi + n));
  QByteArray kayitlar;
  kayitlar.reserve(static_cast<int>(n) * kayit.size());
  for (qint64 i = 0; i < n; ++i)
  {
    kayitlar.append(kayit);
  }
  payload.insert(sayidanSonra ? at + 8 : payload.size(), kayitlar);
  return ZelvorDosyaKabi::Pack(payload);
}

/// The file as written, with the facade count raised by n and n records of
/// an empty facade after the last one.
QByteArray FazlaCephe(const QByteArray& file, qint64 n)
{
  return FazlaKayit(file, gCepheler()->GetFacades().size(), n, false);
}

/// The payload with n records of a tag no reader knows (the tag and an id,
/// which the readers pass over) before the record tagged `onune`.
QByteArray BilinmeyenKayitlar(const QByteArray& file, const char* onune, qint64 n)
{
  QByteArray payload = Payload(file);
  const QByteArray etiket = Metin(QString::fromLatin1(onune));
  const int at = payload.indexOf(etiket);
  EXPECT_GE(at, 0);
  EXPECT_EQ(payload.indexOf(etiket, at + 1), -1) << "one such record";
  const QByteArray kayit = Metin(QStringLiteral("BilinmeyenKayit")) + Int64(7);
  QByteArray kayitlar;
  kayitlar.reserve(static_cast<int>(n) * kayit.size());
  for (qint64 i = 0; i < n; ++i)
  {
    kayitlar.append(kayit);
  }
  payload.insert(at, kayitlar);
  return ZelvorDosyaKabi::Pack(payload);
}

/// The file as written, with unknown records before the module record, so
/// that the section list (its entries and the unknown records) holds n.
QByteArray KesitListesi(const QByteArray& file, qint64 n)
{
  const QByteArray payload = Payload(file);
  const int modul = payload.indexOf(Metin(QString::fromLatin1(ZelvorModuluKaydi::Tag())));
  const int kesitler = payload.left(modul).count(Metin(QString::fromLatin1(KesitKaydi::Tag())));
  EXPECT_GT(kesitler, 0) << "the library's entries";
  return BilinmeyenKayitlar(file, ZelvorModuluKaydi::Tag(), n - kesitler);
}

/// The file as written, with unknown records before the facade collection,
/// so that the project's records (they and the collection) are n.
QByteArray ProjeKayitlari(const QByteArray& file, qint64 n)
{
  return BilinmeyenKayitlar(file, vkiZelvorCepheler::StaticClassName(), n - 1);
}

/// A sloped facade laying three empty parts.
void UcParca()
{
  vkiZelvorCephe* egri = EgriDuvar();
  ASSERT_STREQ(egri->GetClassName(), "vkiZelvorEgimliCephe");
  egri->SetRowCount(0);
  egri->SetColumnCount(3);
  egri->PlaceModules();
  ASSERT_EQ(egri->GetPartCount(), 3);
}

/// The three parts' count raised to n with empty parts before them.
QByteArray Parcalar(const QByteArray& file, qint64 n)
{
  return FazlaKayit(file, 3, n - 3, true);
}

struct SayiCase
{
  const char* name;
  std::function<void(vkfLineMapper*)> put;
  // The written file changed before it is read (none: as written).
  std::function<QByteArray(const QByteArray&)> change;
  // How the readers' reason for the refusal ends (none: the file opens).
  const char* reason;
};

void PrintTo(const SayiCase& c, std::ostream* os)
{
  *os << c.name;
}

class CountsOfAProject
  : public DosyaFixture
  , public ::testing::WithParamInterface<SayiCase>
{
};

TEST_P(CountsOfAProject, AtTheBoundOpensOverItIsRefusedAtTheCount)
{
  const SayiCase& c = GetParam();
  auto mapper = vtkSmartPointer<vkfLineMapper>::New();
  c.put(mapper);
  const QString yol = this->Yol("sayi.zpd");
  ASSERT_TRUE(DenetimsizProjeYaz(yol, mapper));
  if (c.change)
  {
    DosyaYaz(yol, c.change(DosyaOku(yol)));
  }
  vkiZelvorProjesi::Current()->NewProject();
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  ASSERT_TRUE(f->Open(yol, 1));
  const bool ok = f->ProjectFile(mapper);
  if (!c.reason)
  {
    EXPECT_TRUE(ok) << f->GetReason().toStdString();
    EXPECT_FALSE(gCepheler()->GetFacades().isEmpty());
    return;
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(f->GetErrorText().toStdString(),
    (QString::fromUtf8("Dosya yanlış veya bozuk!\n") + f->GetReason()).toStdString());
  const std::string reason = f->GetReason().right(200).toStdString();
  EXPECT_TRUE(QString::fromStdString(reason).endsWith(QString::fromUtf8(c.reason))) << reason;
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty()) << "the project in memory stays";
}


INSTANTIATE_TEST_SUITE_P(ProjectFile, CountsOfAProject,
  ::testing::Values(
    // The outline of one straight line makes the facade along it and the
    // one closing it: two records, as the writer writes them.
    SayiCase{ "FacadeRecordsTheOutlineMakes", [](vkfLineMapper*) { BosCephe(); }, nullptr, nullptr },
    // A million empty records more: refused at their count, none read.
    SayiCase{ "AMillionSurplusFacadeRecords", [](vkfLineMapper*) { BosCephe(); },
      [](const QByteArray& f) { return FazlaCephe(f, 1000000); },
      "cephe kaydı sayısı 1000002 (0 ile 2 arasında olmalıdır)" },
    SayiCase{ "OneSurplusFacadeRecord", [](vkfLineMapper*) { BosCephe(); },
      [](const QByteArray& f) { return FazlaCephe(f, 1); },
      "cephe kaydı sayısı 3 (0 ile 2 arasında olmalıdır)" },
    SayiCase{ "PartsOfASlopedFacadeAtTheirBound", [](vkfLineMapper*) { UcParca(); },
      [](const QByteArray& f) { return Parcalar(f, 3601); }, nullptr },
    SayiCase{ "OnePartOver", [](vkfLineMapper*) { UcParca(); }, [](const QByteArray& f) { return Parcalar(f, 3602); },
      "eğimli cephenin parça sayısı 3602 (0 ile 3601 arasında olmalıdır)" },
    // A sloped facade's part read as one: its record is of another kind.
    SayiCase{ "APartOfASlopedFacadesKind", [](vkfLineMapper*) { UcParca(); },
      [](const QByteArray& f)
      {
        QByteArray payload = Payload(f);
        const QByteArray ilk = Int64(3) + Metin(QStringLiteral("vkiZelvorCephe"));
        const int at = payload.indexOf(ilk);
        EXPECT_GE(at, 0);
        return ZelvorDosyaKabi::Pack(
          payload.replace(at, ilk.size(), Int64(3) + Metin(QStringLiteral("vkiZelvorEgimliCephe"))));
      },
      "1. parçasının kaydı eğimli cephe kaydı (düz cephe kaydı olmalıdır)" },
    SayiCase{ "AThousandLinks", [](vkfLineMapper*) { Baglar(1000); }, nullptr, nullptr },
    SayiCase{ "AThousandAndOneLinks", [](vkfLineMapper*) { Baglar(1001); }, nullptr,
      "1. eleman (boru): bağ sayısı 1001 (0 ile 1000 arasında olmalıdır)" },
    SayiCase{ "NotchNameOf100000Letters", [](vkfLineMapper*) { KertikAdi(100000); }, nullptr, nullptr },
    SayiCase{ "NotchNameOf100001Letters", [](vkfLineMapper*) { KertikAdi(100001); }, nullptr,
      "kertik adı 100001 karakter (en çok 100000 olabilir)" },
    SayiCase{ "SectionListOf1000Records", [](vkfLineMapper*) { BosCephe(); },
      [](const QByteArray& f) { return KesitListesi(f, 1000); }, nullptr },
    SayiCase{ "SectionListOf1001Records", [](vkfLineMapper*) { BosCephe(); },
      [](const QByteArray& f) { return KesitListesi(f, 1001); },
      "kesit listesinin kayıt sayısı 1001 (0 ile 1000 arasında olmalıdır)" },
    SayiCase{ "ProjectOf1000Records", [](vkfLineMapper*) { BosCephe(); },
      [](const QByteArray& f) { return ProjeKayitlari(f, 1000); }, nullptr },
    SayiCase{ "ProjectOf1001Records", [](vkfLineMapper*) { BosCephe(); },
      [](const QByteArray& f) { return ProjeKayitlari(f, 1001); },
      "proje kayıt sayısı 1001 (0 ile 1000 arasında olmalıdır)" },
    SayiCase{ "GridOf100Lines", [](vkfLineMapper* m) { Izgara(m, 100); }, nullptr, nullptr },
    SayiCase{ "GridOf101Lines", [](vkfLineMapper* m) { Izgara(m, 101); }, nullptr,
      "ızgaranın X metninin çizgi sayısı 101 (0 ile 100 arasında olmalıdır)" },
    SayiCase{ "GridOf1000Lines", [](vkfLineMapper* m) { Izgara(m, 1000); }, nullptr,
      "ızgaranın X metninin çizgi sayısı 1000 (0 ile 100 arasında olmalıdır)" }),
  [](const auto& info) { return std::string(info.param.name); });
}

namespace
{
// What a file asks of the drawing grows no faster than the drawing work
// counts it: a notch named by the most letters a text may hold is cut at
// its two mirror images, holes in one place are counted by the cuts they
// take one after another and refused where those pass the limit, and what
// opens builds with the Boolean operations counted. A notch cut again for
// every letter of its name, and 200 holes in one place counted as one cut,
// each kept the program busy for minutes.
struct MaliyetCase
{
  const char* name;
  std::function<void()> put;
  unsigned booleans; // when the file opens, the operations its solids take
  double work;       // the drawing work it asks
  bool refused;      // refused with that work named, else opens
};

void PrintTo(const MaliyetCase& c, std::ostream* os)
{
  *os << c.name;
}

/// One tube with n holes of 20 sides through it, 0.001 cm apart: each
/// meets the others.
void BirYerdeDelikler(int n)
{
  vkiElemanZelvorBoru* b = Boru(BosCephe(), 0);
  const int yon[3] = { 1, 0, 0 };
  for (int i = 0; i < n; ++i)
  {
    const double merkez[3] = { -3, 50 + 0.001 * i, 0 };
    b->AddDelik(yon, merkez, 0.5, QString(), 0.0, 20);
  }
}

/// One tube with two holes of radius 0.5 and 20 sides on one line across
/// it at y = 50: drilled along x from x0 and along -x from x1, each `depth`
/// deep (0: through the whole body).
void IkiDelik(double x0, double x1, double depth)
{
  vkiElemanZelvorBoru* b = Boru(BosCephe(), 0);
  const int ileri[3] = { 1, 0, 0 };
  const int geri[3] = { -1, 0, 0 };
  const double m0[3] = { x0, 50, 0 };
  const double m1[3] = { x1, 50, 0 };
  b->AddDelik(ileri, m0, 0.5, QString(), depth, 20);
  b->AddDelik(geri, m1, 0.5, QString(), depth, 20);
}

/// One tube with a hole of 20 sides at x = 1 mirrored in x, and one of 8
/// sides at x = -1, 0.6 further along: it meets the copy and not the hole.
/// Both of radius 0.4, through the tube downward.
void AynaliDelik()
{
  vkiElemanZelvorBoru* b = Boru(BosCephe(), 0);
  const int yon[3] = { 0, 0, -1 };
  const double aynali[3] = { 1, 50, 3 };
  const double diger[3] = { -1, 50.6, 3 };
  b->AddDelik(yon, aynali, 0.4, QStringLiteral("x"), 0.0, 20);
  b->AddDelik(yon, diger, 0.4, QString(), 0.0, 8);
}

class CostsOfAFile
  : public DosyaFixture
  , public ::testing::WithParamInterface<MaliyetCase>
{
};

TEST_P(CostsOfAFile, OpenAndBuildAsCountedOrAreRefused)
{
  const MaliyetCase& c = GetParam();
  c.put();
  const QString yol = this->Yol("maliyet.zpd");
  ASSERT_TRUE(DenetimsizProjeYaz(yol, nullptr));
  vkiZelvorProjesi::Current()->NewProject();
  QString error;
  const bool ok = ProjeOku(yol, nullptr, &error);
  if (c.refused)
  {
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.toStdString(), vkfZelvorProjectSave::TooMuchToDraw(c.work).toStdString());
    return;
  }
  ASSERT_TRUE(ok) << error.toStdString();
  vkfBooleanCache& memo = vkfBooleanCache::Shared();
  memo.Clear();
  std::vector<vkiElemanTaban*> elemanlar;
  for (vkiZelvorCephe* cephe : gCepheler()->GetFacades())
  {
    const QVector<vkiElemanTaban*> listesi = cephe->GetElements();
    elemanlar.insert(elemanlar.end(), listesi.cbegin(), listesi.cend());
  }
  EXPECT_NEAR(DrawingWork(elemanlar), c.work, 1e-9 * c.work);
  vkiKatiInsasi::UpdateSolids(elemanlar);
  const auto s = memo.GetStatistics();
  EXPECT_EQ(s.Hits + s.Misses, c.booleans);
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, CostsOfAFile,
  ::testing::Values(
    // The tube's own solid is one look-up in the same memo of Boolean
    // results; 100,000 letters y cut the notch and its image at the other
    // end: 1 + 2. Drawn: the tube's 96 triangles (it stands on no cone)
    // and twice the 140 each cut adds, a 250th each and its own 0.576;
    // built 30 + a twentieth of the two cuts' Boolean work (KesimIsi.h):
    // 5,064 on the tube's 96 triangles, 6,079 on the 236 the first left.
    MaliyetCase{ "NotchNamedBy100000Letters", [] { KertikAdi(100000); }, 3,
      (144 + 96 + 2 * 280) / 250.0 + 30 + 5 * 111.43,
      false },
    // Each hole on what the ones before left, meeting all of it: 1 + 17.
    // Each adds its 80 triangles and two for each of its 100 points, drawn
    // twice; built 30 + 1,870,544 / 20 (eighteen ask 2,095,614: past the
    // limit).
    MaliyetCase{ "SeventeenHolesInOnePlace", [] { BirYerdeDelikler(17); }, 18,
      (144 + 96 + 2 * 17 * 280) / 250.0 + 30 + 1870544 / 20.0, false },
    // Counted as cut one after another: drawn as 200 x 280 added, built 30
    // + 255,917,000 / 20; the outline's facades hold nothing else.
    MaliyetCase{ "TwoHundredHolesInOnePlace", [] { BirYerdeDelikler(200); }, 0,
      (144 + 96 + 2 * 200 * 280) / 250.0 + 30 + 5 * 2559170, true },
    // Holes on one line are counted by the cuts they take. Blind holes from
    // both faces, 4.2 deep, that meet (-4 to 1.2 and -1.2 to 4): one bore of
    // 20 sides, 1 + 1; adding 280, built 30 + 7,776 / 20.
    MaliyetCase{ "BlindHolesOnOneLineThatMeet", [] { IkiDelik(-3, 3, 4.2); }, 2,
      (144 + 96 + 2 * 280) / 250.0 + 30 + 5 * 77.76, false },
    // 2.6 deep they stop 0.8 apart (-4 to -0.4 and 0.4 to 4), nearer than
    // the two radii: 1 + 2 cuts of 20 sides, adding 560, built 30 +
    // (7,776 + 20,558) / 20.
    MaliyetCase{ "BlindHolesOnOneLineALittleApart", [] { IkiDelik(-3, 3, 2.6); }, 3,
      (144 + 96 + 2 * 560) / 250.0 + 30 + 5 * 283.34, false },
    // Through holes drilled outward from x = 1.6 and -1.6 start 1.2 apart
    // (0.6 and -0.6) and run away from each other: 1 + 1, one cut of 40
    // sides, adding 560, built 30 + 14,656 / 20.
    MaliyetCase{ "ThroughHolesOnOneLineDrilledApart", [] { IkiDelik(1.6, -1.6, 0); }, 2,
      (144 + 96 + 2 * 560) / 250.0 + 30 + 5 * 146.56, false },
    // From 1.4 and -1.4 they start 0.8 apart: 1 + 2, as the blind ones.
    MaliyetCase{ "ThroughHolesOnOneLineDrilledALittleApart", [] { IkiDelik(1.4, -1.4, 0); }, 3,
      (144 + 96 + 2 * 560) / 250.0 + 30 + 5 * 283.34, false },
    // The hole and its copy in one cut, then the other: 1 + 2. Counted as
    // the most a copy anywhere may cost: three groups of 20, 20 and 8
    // sides, adding 280 + 280 + 112; built 30 + 57,546 / 20.
    MaliyetCase{ "MirroredHoleMeetingAnother", [] { AynaliDelik(); }, 3,
      (144 + 96 + 2 * 672) / 250.0 + 30 + 5 * 575.46, false }),
  [](const auto& info) { return std::string(info.param.name); });
}
