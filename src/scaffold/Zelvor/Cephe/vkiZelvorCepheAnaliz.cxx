#include "Zelvor/Cephe/vkiZelvorCepheAnaliz.h"

#include "CubukModeli/RunAnalysis.h"
#include "analysis/vkiCubuk.h"
#include "CubukModeli/vkiCubukModelCizimi.h"
#include "Zelvor/CubukModeli/vkiCubukModelZelvor.h"
#include "analysis/vkiDugum.h"
#include "Eleman/vkiElemanTaban.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiYerelCerceve.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"

#include <vtkPolyData.h>

namespace
{
// Hinge markers sit this fraction of the bar length from the hinged end.
constexpr double MafsalOrani = 0.1;

void Birak(vtkPolyData*& p, vtkPolyData* yeni = nullptr)
{
  if (p)
  {
    p->Delete();
  }
  p = yeni;
}
}

vkiZelvorCepheAnaliz::Model::Model() = default;

vkiZelvorCepheAnaliz::Model::~Model()
{
  if (this->CubukModeli)
  {
    this->CubukModeli->Clear();
  }
}

bool vkiZelvorCepheAnaliz::NeedsAnalysis(const vkiZelvorCephe& c)
{
  return c.AnalizZamani.GetMTime() < c.DegisimZamani.GetMTime();
}

void vkiZelvorCepheAnaliz::MarkAnalysed(vkiZelvorCephe& c)
{
  c.AnalizZamani.Modified();
}

int vkiZelvorCepheAnaliz::RunAnalysis(vkiZelvorCephe& c)
{
  if (!NeedsAnalysis(c))
  {
    return 1;
  }
  int sonuc = -1;
  {
    const vkiYerelCerceve yerel(c);
    sonuc = c.Analyse();
  }
  if (sonuc == -1)
  {
    return -1;
  }
  BuildResultMeshes(c);
  MarkAnalysed(c);
  return 1;
}

int vkiZelvorCepheAnaliz::Analyse(vkiZelvorCephe& c)
{
  if (!NeedsAnalysis(c))
  {
    return 1;
  }
  DeleteResults(c);
  const std::unique_ptr<Model> model = BuildModel(c);
  if (Solve(*model, c.YukCesitleri) == -1)
  {
    return -1;
  }
  TakeResults(c, *model);
  return 1;
}

std::unique_ptr<vkiZelvorCepheAnaliz::Model> vkiZelvorCepheAnaliz::BuildModel(vkiZelvorCephe& c)
{
  auto model = std::make_unique<Model>();
  for (vkiElemanTaban* e : c.GetElements())
  {
    model->Katilar.push_back(e->GetSolid());
  }
  model->CubukModeli.reset(vkiCubukModelZelvor::New());
  vkiCubukModelZelvor& m = *model->CubukModeli;
  const ProjeDegerleri& p = gProjeDegerleri;
  m.SetElemanListesi(&model->Katilar);
  m.SetYukCesitleri(c.YukCesitleri);
  m.SetOrtuTutturmaStili(p.OrtuTutturmaStili);
  m.SetStoreyCount(p.YuklenecekKatSayisi);
  m.SetWindParameters(p.OrtuModu, p.KonumKatsayisi, p.CfDik, p.CfParalel, p.RuzgarBasinci);
  m.Build();
  return model;
}

int vkiZelvorCepheAnaliz::Solve(Model& model, vkiYukCesiti* yukCesitleri)
{
  return ::RunAnalysis(model.CubukModeli.get(), yukCesitleri);
}

void vkiZelvorCepheAnaliz::TakeResults(vkiZelvorCephe& c, Model& model)
{
  vkiCubukModelZelvor& m = *model.CubukModeli;
  c.SonucDugumleri.swap(m.GetDugumler());
  std::swap(c.SonucCubuklari, m.GetCubukHash());
  c.KenardaKalanlar.swap(m.GetOzelElemanlar());
  // What the facade had is gone already; the model keeps nothing to delete.
  m.GetDugumler().clear();
  m.GetCubukHash().Clear();
  m.GetOzelElemanlar().clear();
}

void vkiZelvorCepheAnaliz::DeleteResults(vkiZelvorCephe& c)
{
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
  Birak(c.Cerceve);
  Birak(c.NumaraEtiketleri);
  Birak(c.MesnetIsaretleri);
  Birak(c.MafsalIsaretleri);
}

void vkiZelvorCepheAnaliz::CombineResults(vkiZelvorCephe& hedef, const QVector<vkiZelvorCephe*>& parcalar)
{
  DeleteResults(hedef);
  for (const vkiZelvorCephe* parca : parcalar)
  {
    hedef.SonucDugumleri.insert(hedef.SonucDugumleri.end(), parca->SonucDugumleri.begin(), parca->SonucDugumleri.end());
    hedef.KenardaKalanlar.insert(hedef.KenardaKalanlar.end(), parca->KenardaKalanlar.begin(), parca->KenardaKalanlar.end());
    for (vkiElemanTaban* eleman : parca->SonucCubuklari.Keys())
    {
      // Filing puts a bar first: file them last to first to keep their order.
      const std::vector<vkiCubuk*>& cubuklar = parca->SonucCubuklari.Values(eleman);
      for (auto c = cubuklar.rbegin(); c != cubuklar.rend(); ++c)
      {
        hedef.SonucCubuklari.Insert(eleman, *c);
      }
    }
  }
  int numara = 1;
  for (vkiDugum* dugum : hedef.SonucDugumleri)
  {
    dugum->SetNumara(numara++);
  }
  numara = 1;
  hedef.SonucCubuklari.ForEach([&numara](vkiElemanTaban*, vkiCubuk* cubuk) { cubuk->SetNumara(numara++); });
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

void vkiZelvorCepheAnaliz::BuildResultMeshes(vkiZelvorCephe& c)
{
  c.BuildDisplacedShape();
  c.BuildNumberLabels();
  c.BuildSupportMarkers();
  c.BuildReleaseMarkers();
  c.CollectResultObjects();
}
