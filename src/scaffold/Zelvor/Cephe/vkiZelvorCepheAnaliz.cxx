/*
 * Runs a facade's analysis and keeps its results. Analiz prepares a vkiCepheAnalizIsi from the
 * facade's project values and module sizes, runs it and attaches its results, either with or
 * without meshes. Each result builder rebuilds its product only while the facade's change stamp is
 * newer than its analysed stamp, so the builders must run before MarkAnalysed. DeleteResults
 * empties every result field.
 */
#include "Zelvor/Cephe/vkiZelvorCepheAnaliz.h"

#include "CubukModeli/vkiCubukModelCizimi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiCepheAnalizIsi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"

#include <memory>

#include <vtkPolyData.h>

namespace
{
// Hinge markers sit this fraction of the bar length from the hinged end.
constexpr double MafsalOrani = 0.1;

// Drops the holder's reference to the old mesh, if there is one, and stores the new one in its
// place. With no second argument the field ends up null.
void Birak(vtkPolyData*& p, vtkPolyData* yeni = nullptr)
{
  if (p)
  {
    p->Delete();
  }
  p = yeni;
}
}

bool vkiZelvorCepheAnaliz::NeedsAnalysis(const vkiZelvorCephe& c)
{
  // Equal stamps count as current, so only a change made after the last analysis asks for another
  // one.
  return c.AnalizZamani.GetMTime() < c.DegisimZamani.GetMTime();
}

void vkiZelvorCepheAnaliz::MarkAnalysed(vkiZelvorCephe& c)
{
  c.AnalizZamani.Modified();
}

namespace
{
int Analiz(vkiZelvorCephe& c, bool meshes)
{
  vkiZelvorProjesi& proje = c.Proje();
  const vkiCepheAnalizIsi::ModulOlculeri modul{ proje.GetModul()->GetW(), proje.GetModul()->GetG() };
  const std::unique_ptr<vkiCepheAnalizIsi> is = vkiCepheAnalizIsi::Prepare(c, proje.Degerler, modul, meshes);
  // When no job is prepared, this returns 1 with nothing run and nothing attached.
  if (!is)
  {
    return 1;
  }
  // Run comes before Attach, so results are attached only after the whole solve.
  is->Run();
  return is->Attach();
}
}

int vkiZelvorCepheAnaliz::RunAnalysis(vkiZelvorCephe& c)
{
  return Analiz(c, true);
}

int vkiZelvorCepheAnaliz::Analyse(vkiZelvorCephe& c)
{
  return Analiz(c, false);
}

void vkiZelvorCepheAnaliz::DeleteResults(vkiZelvorCephe& c)
{
  // Nodes and bars are released only when the facade owns them; the containers below are emptied
  // either way.
  if (c.SonuclarinSahibi)
  {
    c.SonucCubuklari.ForEach([](vkiElemanTaban*, vkiCubuk* cubuk) { cubuk->Release(); });
    for (vkiDugum* dugum : c.SonucDugumleri)
    {
      dugum->Release();
    }
  }
  c.SonucCubuklari.Clear();
  c.SonucDugumleri.clear();
  c.KenardaKalanlar.clear();
  c.SonucNesneleri.clear();
  c.DuvarsizAnkrajlar = 0;
  Birak(c.Cerceve);
  Birak(c.NumaraEtiketleri);
  Birak(c.MesnetIsaretleri);
  Birak(c.MafsalIsaretleri);
}

void vkiZelvorCepheAnaliz::BuildDisplacedShape(vkiZelvorCephe& c)
{
  if (NeedsAnalysis(c))
  {
    Birak(c.Cerceve, CreateDeplasmanPolyData(c.SonucCubuklari.Values(), c.SonucDugumleri));
  }
}

void vkiZelvorCepheAnaliz::BuildNumberLabels(vkiZelvorCephe& c)
{
  if (NeedsAnalysis(c))
  {
    Birak(c.NumaraEtiketleri, BuildNumaraEtiketleri(c.SonucCubuklari.Values(), c.SonucDugumleri));
  }
}

void vkiZelvorCepheAnaliz::BuildSupportMarkers(vkiZelvorCephe& c)
{
  if (NeedsAnalysis(c))
  {
    Birak(c.MesnetIsaretleri, CreateMesnetGorunumu(c.SonucDugumleri));
  }
}

void vkiZelvorCepheAnaliz::BuildReleaseMarkers(vkiZelvorCephe& c)
{
  if (NeedsAnalysis(c))
  {
    Birak(c.MafsalIsaretleri, CreateMafsalGorunumu(c.SonucCubuklari.Values(), MafsalOrani));
  }
}

void vkiZelvorCepheAnaliz::CollectResultObjects(vkiZelvorCephe& c)
{
  if (NeedsAnalysis(c))
  {
    CollectTumNesneler(c.SonucCubuklari.Values(), c.SonucDugumleri, c.SonucNesneleri);
  }
}

// Every step is skipped once the analysed stamp is current, so call this before MarkAnalysed.
void vkiZelvorCepheAnaliz::BuildResultMeshes(vkiZelvorCephe& c)
{
  c.BuildDisplacedShape();
  c.BuildNumberLabels();
  c.BuildSupportMarkers();
  c.BuildReleaseMarkers();
  c.CollectResultObjects();
}
