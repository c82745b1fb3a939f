// Files, written by the program's own writer and kept under tests/data/
// geometri, that once kept the program drawing for more than ten minutes
// at open: a tube with 200 holes of 360 sides (beyond what one element may
// ask of the drawing: refused as damaged, saying why, the open project
// unchanged), a facade of 20 stairs of 200 treads and a module whose
// stairs have 200 treads (both open, and every solid builds; each took
// over 600 s, now seconds, a figure the benchmarks and not these tests
// keep).
#include "DosyaSahnesi.h"

#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "Eleman/vkiElemanTaban.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <ostream>

using namespace DosyaSahnesi;

namespace
{
QString Dosya(const char* name)
{
  return QString::fromUtf8(ZK_TEST_DATA) + QStringLiteral("/geometri/") + QString::fromLatin1(name);
}

/// Builds the element's solid; true when it has cells.
bool Cizer(vkiElemanTaban* e)
{
  e->Update(true);
  return e->GetSolid()->GetCells()->GetNumberOfCells() > 0;
}

class HeavyDrawingFile : public ProjeFixture
{
};
}

TEST_F(HeavyDrawingFile, TubeWith200HolesOf360SidesIsRefused)
{
  const QStringList before = this->Hepsi();
  QString error;
  EXPECT_FALSE(ProjeOku(Dosya("delikler_200x360.zpd"), this->Izgara, &error));
  EXPECT_EQ(error.toStdString(), "Dosya yanlış veya bozuk!\n\"Arka cephe\" cephesi, 2. eleman (boru): "
                                 "201 delik (en çok 200 delik, 4000 kenar olabilir)");
  AyniTarif(this->Hepsi(), before);
}

TEST_F(HeavyDrawingFile, TwentyStairsOf200TreadsOpenAndDraw)
{
  QString error;
  ASSERT_TRUE(ProjeOku(Dosya("merdivenler_20x200.zpd"), this->Izgara, &error)) << error.toStdString();
  int stairs = 0;
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    for (vkiElemanTaban* e : c->GetElements())
    {
      if (auto* m = vkiElemanZelvorMerdiven::SafeDownCast(e))
      {
        ++stairs;
        EXPECT_EQ(m->GetBasamakAdedi(), 200);
      }
      EXPECT_TRUE(Cizer(e)) << e->GetClassName();
    }
  }
  EXPECT_EQ(stairs, 20);
}

TEST_F(HeavyDrawingFile, ModuleWhoseStairsHave200TreadsOpensAndDraws)
{
  QString error;
  ASSERT_TRUE(ModulOku(Dosya("modul_200_basamak.zmd"), &error)) << error.toStdString();
  vkiElemanZelvorMerdiven* m = gModul()->GetStairs();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetBasamakAdedi(), 200);
  EXPECT_TRUE(Cizer(m));
}
