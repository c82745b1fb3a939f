// The example files the README walks a new user through (the repository's
// examples/ folder): every one opens with the program's reader of its kind,
// the module is the braced bay with a deck, anchors and stairs that the
// walk-through promises, and the project analyses as F4 would, every
// filled facade solved with finite results.
#include "GenelNesnelerFixture.h"

#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiYukCesiti.h"

#include <QDir>

#include <cmath>
#include <cstring>

namespace
{
const QDir Ornekler(QStringLiteral(ZK_EXAMPLES));

class OrnekDosyalar : public GenelNesnelerFixture
{
};

TEST_F(OrnekDosyalar, EveryExampleFileOpensWithTheReaderOfItsKind)
{
  const QStringList dosyalar = Ornekler.entryList(QDir::Files, QDir::Name);
  ASSERT_TRUE(dosyalar.contains("caprazli-modul.zmd")) << "the module the README names";
  ASSERT_TRUE(dosyalar.contains("ornek-proje.zpd")) << "the project the README names";
  for (const QString& ad : dosyalar)
  {
    SCOPED_TRACE(ad.toStdString());
    const QString yol = Ornekler.filePath(ad);
    vkiZelvorProjesi belge;
    QString hata;
    if (ad.endsWith(".zmd"))
    {
      EXPECT_TRUE(belge.OpenModule(yol, &hata)) << hata.toStdString();
    }
    else if (ad.endsWith(".zpd"))
    {
      EXPECT_TRUE(belge.OpenProject(yol, nullptr, &hata)) << hata.toStdString();
    }
    else
    {
      ADD_FAILURE() << "a file the program opens neither as a module nor as a project";
    }
  }
}

TEST_F(OrnekDosyalar, TheModuleIsABracedBayWithADeckAnchorsAndStairs)
{
  vkiZelvorProjesi belge;
  QString hata;
  ASSERT_TRUE(belge.OpenModule(Ornekler.filePath("caprazli-modul.zmd"), &hata)) << hata.toStdString();
  vkiElemanlarZelvor::ZelvorModulu* m = belge.GetModul();
  EXPECT_EQ(m->GetConnectionHeights(), QVector<double>({ 0, 100, 200 }));
  // Two ledgers and two transoms at each of the three levels, two diagonals.
  EXPECT_EQ(m->GetMembers().size(), 14u);
  EXPECT_EQ(m->GetAnchors().size(), 2u);
  EXPECT_NE(m->GetStairs(), nullptr);
  // The deck as the designer shows it: U300X50X30x3 plates 30 cm wide laid
  // along the 70 cm transoms.
  m->Rebuild(false);
  EXPECT_EQ(m->GetFootPanelPlates().size(), 2u);
}

TEST_F(OrnekDosyalar, TheProjectAnalysesEveryFilledFacade)
{
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  QString hata;
  ASSERT_TRUE(belge->OpenProject(Ornekler.filePath("ornek-proje.zpd"), nullptr, &hata)) << hata.toStdString();
  int dolu = 0;
  for (vkiZelvorCephe* c : belge->GetCepheler()->GetFacades())
  {
    if (c->GetElements().isEmpty())
    {
      continue; // F4 leaves it out
    }
    ++dolu;
    SCOPED_TRACE(c->GetName().toStdString());
    int merdiven = 0, sac = 0, ankraj = 0;
    for (vkiElemanTaban* e : c->GetElements())
    {
      merdiven += std::strcmp(e->GetClassName(), vkiElemanZelvorMerdiven::StaticClassName()) == 0;
      ankraj += std::strcmp(e->GetClassName(), vkiElemanZelvorAnkraj::StaticClassName()) == 0;
      sac += e->GetKesit() && e->GetKesit()->GetKesitCinsi() == 8;
    }
    // Three storeys of three bays on the 600 x 600 facade: two deck plates
    // in each bay, a flight between each two storeys in the first column.
    EXPECT_EQ(sac, 18);
    EXPECT_EQ(merdiven, 2);
    EXPECT_GT(ankraj, 0);
    ASSERT_EQ(c->RunAnalysis(), 1) << "the system stands";
    ASSERT_FALSE(c->GetResultNodes().empty());
    // The steps lay no anchor above the 600 cm roof: all of them hold.
    EXPECT_EQ(c->GetWallLessAnchorCount(), 0);
    const vkiYukCesiti* durumlar = c->GetYukCesitleri();
    ASSERT_GT(durumlar->GetSayi(), 0);
    for (int i = 0; i < durumlar->GetSayi(); ++i)
    {
      const int id = durumlar->GetId(i);
      for (const vkiDugum* n : c->GetResultNodes())
      {
        for (int k = 0; k < 6; ++k)
        {
          ASSERT_TRUE(std::isfinite(n->GetSonuc(id)->GetDeplasmanlar()[k]))
            << durumlar->GetAdi(id).toStdString() << " node " << n->GetNumara();
        }
      }
    }
  }
  EXPECT_EQ(dolu, 1) << "the long side is filled";
}
}
