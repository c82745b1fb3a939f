// What an open lets go of goes to its watcher, whole and alive, for the
// watcher to free when it will: the document read when the open stops at
// the solids or at the picture, and the document replaced when it is taken.
// The file's grid is the watcher's to give while it draws the picture (so
// that it can take what it would put back first); a picture drawn without
// it gets it from the open once, and a stopped picture none.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"
#include "ZelvorDosyaGirdisi.h"

#include "Eleman/vkiElemanTaban.h"
#include "Proje/AcilisIzleyicisi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/CizimYuku.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/ProjeOkumasi.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <gtest/gtest.h>

#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkPoints.h>
#include <vtkRenderer.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace DosyaSahnesi;

namespace
{
enum class Durdur
{
  Hic,
  Katilarda,
  Resimde
};

/// Stops where it is told, gives the grid when told, keeps what it is let
/// go of.
class Izleyici : public AcilisIzleyicisi
{
public:
  Izleyici(Durdur nerede, bool izgaraVerir)
    : Nerede(nerede)
    , IzgaraVerir(izgaraVerir)
  {
  }
  bool Ilerle(Asama asama, double oran, int) override
  {
    return !(this->Nerede == Durdur::Katilarda && asama == Katilar && oran >= 1.0);
  }
  bool Cizdir(vkiZelvorProjesi&, double, const std::function<void()>& izgara) override
  {
    ++this->Resimler;
    if (this->IzgaraVerir)
    {
      izgara();
    }
    return this->Nerede != Durdur::Resimde;
  }
  void Birak(std::unique_ptr<vkiZelvorProjesi> belge) override { this->Birakilanlar.push_back(std::move(belge)); }

  Durdur Nerede;
  bool IzgaraVerir;
  int Resimler = 0;
  std::vector<std::unique_ptr<vkiZelvorProjesi>> Birakilanlar;
};

struct Birakma
{
  const char* Ad;
  Durdur Nerede;
  bool IzgaraVerir;
  int Resimler;          // pictures asked for
  const char* Izgaradaki; // the mapper's x text after the open
};

void PrintTo(const Birakma& b, std::ostream* os)
{
  *os << b.Ad;
}

class AcilisBirakma
  : public DosyaFixture
  , public ::testing::WithParamInterface<Birakma>
{
};
}

TEST_P(AcilisBirakma, WhatTheOpenLetsGoOfGoesToTheWatcherAlive)
{
  const Birakma& b = GetParam();
  // The file: ten tubes and a grid of "5x100".
  vkiZelvorCephe* cephe = BosCephe();
  for (int i = 0; i < 10; ++i)
  {
    const double alt[3] = { 10.0 * i, 0, 0 };
    const double ust[3] = { 10.0 * i, 0, 200 };
    ZelvorDosyaGirdisi::Boru(cephe, alt, ust);
  }
  vtkNew<vkfLineMapper> izgara;
  ProjeOkumasi::ShowGrid(izgara, { true, { "5x100", "3x200", "=0" } });
  const QString yol = this->Yol("borular.zpd");
  ASSERT_TRUE(ProjeYaz(yol, izgara));
  // On show: another project, another grid.
  vkiZelvorProjesi::Current()->NewProject();
  BosCephe();
  ProjeOkumasi::ShowGrid(izgara, { true, { "2x50", "2x50", "=0" } });
  const QVector<vkiZelvorCephe*> gosterilen = gCepheler()->GetFacades();

  Izleyici izleyici(b.Nerede, b.IzgaraVerir);
  QString hata;
  EXPECT_EQ(vkiZelvorProjesi::Current()->OpenProject(yol, izgara, &hata, &izleyici), b.Nerede == Durdur::Hic);
  EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
  EXPECT_EQ(izleyici.Resimler, b.Resimler);
  ASSERT_EQ(izgara->GetNumberOfGrids(), 1);
  EXPECT_EQ(ProjeOkumasi::GridOf(izgara).Metinler[0].toStdString(), b.Izgaradaki);
  ASSERT_EQ(izleyici.Birakilanlar.size(), 1u) << "one document let go of";
  vkiZelvorCepheler* birakilan = izleyici.Birakilanlar.front()->GetCepheler();
  if (b.Nerede == Durdur::Hic)
  {
    // The one replaced: the facades that were on show, whole.
    EXPECT_EQ(birakilan->GetFacades(), gosterilen);
    EXPECT_EQ(FacadeElements(*gCepheler()).size(), 10u);
  }
  else
  {
    // The one read, its tubes and their solids alive; the one on show kept.
    EXPECT_EQ(gCepheler()->GetFacades(), gosterilen);
    const std::vector<vkiElemanTaban*> okunan = FacadeElements(*birakilan);
    ASSERT_EQ(okunan.size(), 10u);
    EXPECT_GT(okunan.front()->GetSolid()->GetPoints()->GetNumberOfPoints(), 0) << "built, and not freed";
  }
}

INSTANTIATE_TEST_SUITE_P(DosyaFixture, AcilisBirakma,
  ::testing::Values(Birakma{ "StoppedAtTheSolids", Durdur::Katilarda, true, 0, "2x50" },
    Birakma{ "StoppedAtThePictureWithTheGridGiven", Durdur::Resimde, true, 1, "5x100" },
    Birakma{ "StoppedAtThePictureWithoutIt", Durdur::Resimde, false, 1, "2x50" },
    Birakma{ "TakenWithTheGridGivenByThePicture", Durdur::Hic, true, 1, "5x100" },
    Birakma{ "TakenWithThePictureDrawnWithoutTheGrid", Durdur::Hic, false, 1, "5x100" }),
  [](const ::testing::TestParamInfo<Birakma>& i) { return std::string(i.param.Ad); });
