// Files whose drawing work lies just under and just over the most a file
// may ask (100,000 plain elements' worth): under, the file opens; over, it
// is refused with the work it asks and the most taken, and the project or
// module in memory stays as it was. Each element per file is cheap to read,
// so these files are read, not drawn.
//
// The files over the limit are made from files under it by changing one
// value in their payload (packed again with a valid digest): the program's
// own writer refuses to write what its reader refuses.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"

#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>
#include <ostream>
#include <string>

using namespace DosyaSahnesi;

namespace
{
QString Agir(const char* work)
{
  return QString("Dosya çizilemeyecek kadar ağır!\nÇizim yükü %1, en çok 100000 açılır (düz bir eleman 1 sayılır).\n"
                 "Eleman, basamak, delik kenarı ya da kertik sayısı çok yüksek.")
    .arg(work);
}

/// n flights of the catalogue's stairs with the given treads, 100 cm apart;
/// with a notch, each notched at its xmin side all along: it cuts every
/// tread.
void Ucuslar(int n, double treads, bool kertikli = false)
{
  vkiZelvorCephe* cephe = BosCephe();
  for (int i = 0; i < n; ++i)
  {
    vkiElemanZelvorMerdiven* m = vkiElemanZelvorMerdiven::New();
    m->CopyMerdiven(gModul()->GetStairs());
    m->SetBasamakSayisi(treads);
    m->SetUcNoktalari(100.0 * i, 0, 0, 100.0 * i, 300, 300);
    if (kertikli)
    {
      m->AddKertik(vkiKertik{ -1, 0, 1, 1, 10, 0, {} }, QString());
    }
    cephe->AddElement(m);
  }
}

/// n slotted tubes of lengths 100, 100.5, ...: each a solid of its own.
/// The last one's slot depth is given.
void YarikliBorular(int n, double sonDerinlik)
{
  vkiZelvorCephe* cephe = BosCephe();
  KesitKaydi* boru = gKesitler.at(1);
  for (int i = 0; i < n; ++i)
  {
    vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
    b->SetKesit(boru->GetKesit());
    b->SetMalzeme(boru->GetMalzeme());
    const double boy = 100 + 0.5 * i;
    b->SetBoy(boy);
    b->SetUcNoktalari(10.0 * i, 0, 0, 10.0 * i, 0, boy);
    b->SetKertik1(i + 1 == n ? sonDerinlik : 1.5);
    b->SetKertik2(5);
    cephe->AddElement(b);
  }
}

struct YukCase
{
  const char* name;
  std::function<void()> put;
  int elements;
  // Turned into the file just over the limit by a value from changed to
  // to, which asks overWork (none: no such file).
  double from;
  double to;
  const char* overWork;
};

void PrintTo(const YukCase& c, std::ostream* os)
{
  *os << c.name;
}

class DrawingWorkOfAProject
  : public DosyaFixture
  , public ::testing::WithParamInterface<YukCase>
{
};

TEST_P(DrawingWorkOfAProject, UnderTheLimitOpensOverItIsRefused)
{
  const YukCase& c = GetParam();
  c.put();
  const QString alti = this->Yol("alti.zpd");
  QString error;
  ASSERT_TRUE(ProjeYaz(alti, nullptr, &error)) << error.toStdString();

  vkiZelvorProjesi::Current()->NewProject();
  ASSERT_TRUE(ProjeOku(alti, nullptr, &error)) << error.toStdString();
  int elemanlar = 0;
  for (vkiZelvorCephe* cephe : gCepheler()->GetFacades())
  {
    elemanlar += cephe->GetElements().size();
  }
  EXPECT_EQ(elemanlar, c.elements);

  if (!c.overWork)
  {
    return;
  }
  const QString ustu = this->Yol("ustu.zpd");
  DosyaYaz(ustu, Repacked(DosyaOku(alti), Double(c.from), Double(c.to)));
  vkiZelvorProjesi::Current()->NewProject();
  EXPECT_FALSE(ProjeOku(ustu, nullptr, &error));
  EXPECT_EQ(error.toStdString(), Agir(c.overWork).toStdString());
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty()) << "the project in memory stays";
}

class DrawingWorkOfAProjectSaved : public DosyaFixture
{
};

INSTANTIATE_TEST_SUITE_P(ProjectFile, DrawingWorkOfAProject,
  ::testing::Values(
    // 2,885 flights of 200 treads: each drawn as its own 0.576 and
    // 24 + 200 x 39 triangles a 250th each, built once 30 + 200 x 40:
    // 2,885 x 7,968 / 250 + 8,030 = 99,980.7. With 199 treads 2,886
    // flights ask 2,886 x 7,929 / 250 + 30 + 199 x 40 = 99,522.4; with
    // 200, 2,886 x 7,968 / 250 + 8,030 = 100,012.6.
    YukCase{ "FlightsOf200Treads", [] { Ucuslar(2885, 200); }, 2885, 0, 0, nullptr },
    YukCase{ "OneFlightMore", [] { Ucuslar(2886, 199); }, 2886, 199, 200, "100013" },
    // Copies of a flight whose notch cuts every tread draw what the notch
    // adds, twice: 12 triangles of the cutter and two for each of
    // 16 x 199 + 48 fresh points, 6,476 (KesimIsi.h). 642 copies of 199
    // treads draw 642 x (144 + 7,785 + 2 x 6,476) / 250 and build once
    // 30 + 199 x 40 and the cut's 767,056.125 units (on 7,785 triangles,
    // 283.7 pairs a triangle) a twentieth each: 99,965.2. With 200 treads:
    // 642 x (144 + 7,824 + 2 x 6,508) / 250 + 8,030 + 773,428 / 20 =
    // 100,588.3.
    YukCase{ "CopiesOfALongNotchedFlight", [] { Ucuslar(642, 199, true); }, 642, 199, 200, "100588" },
    // Slotted tubes of 151 lengths, each drawn as its own 0.576 and 700
    // triangles and its cone's 10 a 250th each, and built 30 + 625:
    // 151 x 658.416 = 99,420.8; the 152nd without slots (a depth of -1.5)
    // adds a plain tube's 1 + 30, with them 658.416: 100,079.2.
    YukCase{ "SlottedTubesOfManyLengths", [] { YarikliBorular(152, -1.5); }, 152, -1.5, 1.5, "100079" }),
  [](const auto& info) { return std::string(info.param.name); });

// A project over the limit in memory is not saved: the save reads back what
// it wrote, is refused with the work it asks, and leaves no file.
TEST_F(DrawingWorkOfAProjectSaved, OverTheLimitIsNotSaved)
{
  Ucuslar(2886, 200);
  const QString ustu = this->Yol("ustu.zpd");
  QString error;
  EXPECT_FALSE(ProjeYaz(ustu, nullptr, &error));
  EXPECT_EQ(error.toStdString(),
    ("Kaydedilecek dosya açılamayacağı için kayıt yapılmadı!\n" + Agir("100013")).toStdString());
  EXPECT_FALSE(QFileInfo::exists(ustu));
}

// A module of free members, each of its own length (a solid of its own):
// each a tube on its cone, 1 drawn and 30 built. 3,214 such members, the
// catalogue's four feet (4 drawn, 30 built) and its stairs with 7 treads
// (its own 0.576 and 24 + 7 x 39 triangles a 250th each drawn, 30 + 7 x 40
// built) ask 99,979.8 and open in the designer; with 200 treads,
// 107,729.9, which never does.
class DrawingWorkOfAModule : public DosyaFixture
{
};

TEST_F(DrawingWorkOfAModule, UnderTheLimitOpensOverItIsRefused)
{
  vkiElemanlarZelvor::ZelvorModulu* m = gModul();
  for (int i = 0; i < 3214; ++i)
  {
    // From 300 cm in steps of 1/64 cm, exact in a double, none as long as
    // a foot (200 cm once read).
    const double a[3] = { 0, 0, 10 };
    const double b[3] = { 0, 300 + i / 64.0, 10 };
    // Free: hung on one foot they would pass the links an element may have.
    m->AddMemberAt(gKesitler.at(1), a, b, nullptr, nullptr, 0, 0);
  }
  m->GetStairs()->SetBasamakSayisi(7);
  const QString alti = this->Yol("alti.zmd");
  QString error;
  ASSERT_TRUE(ModulYaz(alti, &error)) << error.toStdString();
  ASSERT_TRUE(ModulOku(alti, &error)) << error.toStdString();
  EXPECT_EQ(gModul()->GetMembers().size(), 3214u);

  const vkiElemanTaban* ilk = gModul()->GetMembers().front();
  const QString ustu = this->Yol("ustu.zmd");
  DosyaYaz(ustu, Repacked(DosyaOku(alti), Double(7), Double(200)));
  EXPECT_FALSE(ModulOku(ustu, &error));
  EXPECT_EQ(error.toStdString(), Agir("107730").toStdString());
  // The module in memory stays (the whole description of 3,214 members
  // would take minutes to compare).
  EXPECT_EQ(gModul()->GetMembers().size(), 3214u);
  EXPECT_EQ(gModul()->GetMembers().front(), ilk);
  EXPECT_EQ(gModul()->GetStairs()->GetBasamakAdedi(), 7);
}
}
