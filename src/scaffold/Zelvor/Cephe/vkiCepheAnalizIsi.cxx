/*
 * Carries one facade analysis from a snapshot taken on the GUI thread, through a solve that may
 * run on another thread, back onto the facade. Prepare makes one Parca per bar model: the plain
 * facade alone, or each part of a sloped facade. A part that needs analysis gets its element ends
 * moved into its local frame on paper, while a part with current results lends those results to
 * the job. Run builds and solves a model per new part and moves each model's nodes, bars and edge
 * elements into its Parca; for a sloped facade it then merges every part's results under one
 * numbering, and it builds the meshes. Attach swaps everything back onto the facades, and the
 * destructor frees whatever the job still holds.
 */
#include "Zelvor/Cephe/vkiCepheAnalizIsi.h"

#include "CubukModeli/RunAnalysis.h"
#include "CubukModeli/vkiCubukModelCizimi.h"
#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheAnaliz.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/CubukModeli/vkiCubukModelZelvor.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiYukCesiti.h"

#include <vtkPolyData.h>

#include <cstring>
#include <utility>

namespace
{
// Hinge markers sit this fraction of the bar length from the hinged end.
constexpr double MafsalOrani = 0.1;
// The parts of a sloped facade lie this many module lengths apart in the result frame.
constexpr double SonucAraligi = 1.3;

// Deleter of the model pointers made here; null is accepted because Run keeps null entries for
// parts it does not build. After a successful solve Run has already emptied the model's node, bar
// and edge lists, so Clear only finds what a failed solve left.
void ModeliBirak(vkiCubukModelZelvor* model)
{
  if (model)
  {
    model->Clear(); // the nodes and bars nobody took over
    delete model;
  }
}

// Deletes a mesh and nulls the pointer, so a second call does nothing. After Attach's swaps the
// job holds the facade's former meshes, if it had any, and they are freed here.
void Birak(vtkPolyData*& p)
{
  if (p)
  {
    p->Delete();
    p = nullptr;
  }
}

// Bars are released before nodes, and both containers are emptied, so a later call on the same
// Parca finds nothing left to release.
void SonuclariBirak(std::vector<vkiDugum*>& dugumler, vkiCubukHash& cubuklar)
{
  cubuklar.ForEach([](vkiElemanTaban*, vkiCubuk* cubuk) { cubuk->Release(); });
  for (vkiDugum* dugum : dugumler)
  {
    dugum->Release();
  }
  cubuklar.Clear();
  dugumler.clear();
}

// A new load-case list with the given one's contents; whoever holds it drops it with UnRegister,
// as DeleteOwnResults does.
vkiYukCesiti* Kopya(const vkiYukCesiti& liste)
{
  vkiYukCesiti* kopya = vkiYukCesiti::New();
  kopya->CopyFrom(liste);
  return kopya;
}
}

// The model gets the addresses of katilar and konumlar, so they must outlive it; in Run they are
// the Parca's own fields. Build runs at once and may add cases to yukCesitleri.
std::unique_ptr<vkiCubukModelZelvor, void (*)(vkiCubukModelZelvor*)> vkiCepheAnalizIsi::BuildModel(
  const std::vector<vkfSpeedyPolyData*>& katilar, const vkiElemanKonumlari& konumlar, vkiYukCesiti* yukCesitleri,
  const ProjeDegerleri& degerler, const AnkrajDuvari& duvar)
{
  std::unique_ptr<vkiCubukModelZelvor, void (*)(vkiCubukModelZelvor*)> model(vkiCubukModelZelvor::New(), ModeliBirak);
  model->SetElemanListesi(&katilar);
  model->SetKonumlar(&konumlar);
  model->SetAnkrajDuvari(duvar);
  model->SetYukCesitleri(yukCesitleri);
  model->SetProjectValues(degerler);
  model->Build();
  return model;
}

std::unique_ptr<vkiCepheAnalizIsi> vkiCepheAnalizIsi::Prepare(
  vkiZelvorCephe& cephe, const ProjeDegerleri& degerler, const ModulOlculeri& modul, bool meshes)
{
  std::unique_ptr<vkiCepheAnalizIsi> is(new vkiCepheAnalizIsi);
  is->Cephe = &cephe;
  // A facade counts as sloped only when its class name is exactly the sloped facade's.
  is->Egimli = std::strcmp(cephe.GetClassName(), vkiZelvorEgimliCephe::StaticClassName()) == 0;
  is->Gorunumler = meshes;
  is->Degerler = degerler;

  // One part in its local frame: the elements' ends are moved on paper.
  const auto yeniParca = [&is, &modul](vkiZelvorCephe& parca, const double* orijin) {
    auto p = std::make_unique<Parca>();
    p->Cephe = &parca;
    p->Yeni = true;
    const Donusum2B ileri = parca.GetLocalTransform(orijin, modul.W, p->YerelOrijin);
    // The inverse is kept so that Attach can give the facade the transform back to plan
    // coordinates.
    p->YerelDonusum = ileri.Inverse();
    p->Duvar = parca.GetAnchorWall().InFrame(p->YerelDonusum);
    for (vkiElemanTaban* e : parca.GetElements())
    {
      p->Katilar.push_back(e->GetSolid());
      double plan[6];
      e->GetBaslangicNoktasi(plan);
      e->GetBitisNoktasi(plan + 3);
      double bas[3];
      double son[3];
      vkiZelvorCephe::ToLocalPoints(ileri, plan, plan + 3, bas, son);
      p->Konumlar.Add(e, bas, son);
      if (vkiKesit* kesit = e->GetKesit())
      {
        kesit->UpdateOzellikler(); // the bars read the properties on the worker
      }
    }
    // Called once, after every element has been added.
    p->Konumlar.Complete();
    p->YukCesitleri = Kopya(*parca.GetYukCesitleri());
    is->Parcalar.push_back(std::move(p));
  };

  if (!is->Egimli)
  {
    // A plain facade whose results are current needs no job.
    if (!vkiZelvorCepheAnaliz::NeedsAnalysis(cephe))
    {
      return nullptr;
    }
    yeniParca(cephe, nullptr);
    return is;
  }

  const QVector<vkiZelvorCephe*>& parcalar = static_cast<vkiZelvorEgimliCephe&>(cephe).GetParts();
  bool herhangi = false;
  for (int i = 0; i < parcalar.size(); ++i)
  {
    // Every part is checked before anything changes hands, so a sloped facade whose parts are all
    // current is returned untouched.
    herhangi = herhangi || vkiZelvorCepheAnaliz::NeedsAnalysis(*parcalar[i]);
  }
  if (!herhangi)
  {
    return nullptr;
  }
  // The combined lists point into the parts' results, which change hands now.
  vkiZelvorCepheAnaliz::DeleteResults(cephe);
  for (int i = 0; i < parcalar.size(); ++i)
  {
    vkiZelvorCephe& parca = *parcalar[i];
    if (vkiZelvorCepheAnaliz::NeedsAnalysis(parca))
    {
      // New parts sit side by side along x. For example, with G = 200 cm, part 2 starts at 1.3 *
      // 200 * 2 = 520 cm, so the parts' results never overlap in the combined frame.
      const double orijin[2] = { SonucAraligi * modul.G * i, 0.0 };
      yeniParca(parca, orijin);
      continue;
    }
    // Its results join the combination; the job holds them until Attach.
    auto p = std::make_unique<Parca>();
    p->Cephe = &parca;
    p->YukCesitleri = Kopya(*parca.GetYukCesitleri());
    // Swapping leaves the part's own result lists empty, so no object sits in both the facade and
    // the job; Attach swaps them back.
    p->Dugumler.swap(parca.SonucDugumleri);
    std::swap(p->Cubuklar, parca.SonucCubuklari);
    p->Kenarda.swap(parca.KenardaKalanlar);
    // The result objects list is emptied here and not handed over; Attach does not give it back.
    parca.SonucNesneleri.clear();
    is->Parcalar.push_back(std::move(p));
  }
  return is;
}

// Runs only once: a second call returns the first result. Sonuc is set to -1 before any work, so
// every early return reports failure.
int vkiCepheAnalizIsi::Run()
{
  if (this->Kosuldu)
  {
    return this->Sonuc;
  }
  this->Kosuldu = true;
  this->Sonuc = -1;
  using ModelPtr = std::unique_ptr<vkiCubukModelZelvor, void (*)(vkiCubukModelZelvor*)>;
  std::vector<ModelPtr> modeller;
  for (const auto& p : this->Parcalar)
  {
    // Parts that are not new get a null entry, so modeller stays index-aligned with Parcalar for
    // the solve loop below.
    modeller.push_back(p->Yeni ? BuildModel(p->Katilar, p->Konumlar, p->YukCesitleri, this->Degerler, p->Duvar)
                               : ModelPtr(nullptr, ModeliBirak));
    if (p->Yeni)
    {
      // Known before any solve: a failed one reports them too.
      p->Duvarsiz = static_cast<int>(modeller.back()->GetDuvarsizAnkrajlar().size());
    }
  }
  if (this->Egimli)
  {
    // The own list ends as the first of the largest lists of the parts.
    this->OrtakCesitler = vkiYukCesiti::New();
    // Cleared after New, as the facade constructor does, so the comparison below starts from a
    // count of zero.
    this->OrtakCesitler->Clear();
    for (const auto& p : this->Parcalar)
    {
      // The comparison is strictly greater, so the first of equal lists wins. For example, with
      // counts 4, 6 and 6, only the second part's list is copied.
      if (p->YukCesitleri->GetSayi() > this->OrtakCesitler->GetSayi())
      {
        this->OrtakCesitler->CopyFrom(*p->YukCesitleri);
      }
    }
  }
  for (std::size_t k = 0; k < this->Parcalar.size(); ++k)
  {
    Parca& p = *this->Parcalar[k];
    if (!p.Yeni)
    {
      continue;
    }
    vkiCubukModelZelvor& m = *modeller[k];
    // A sloped facade solves every part with the same shared list, so all parts' results cover the
    // same cases; a plain facade uses its own copy.
    if (::RunAnalysis(&m, this->Egimli ? this->OrtakCesitler : p.YukCesitleri) == -1)
    {
      return -1; // the models go with their nodes and bars
    }
    // The results move into the Parca. The model's lists are then cleared, so the model's deleter
    // leaves them alone even if the Parca's lists held something before the swap.
    p.Dugumler.swap(m.GetDugumler());
    std::swap(p.Cubuklar, m.GetCubukHash());
    p.Kenarda.swap(m.GetOzelElemanlar());
    m.GetDugumler().clear();
    m.GetCubukHash().Clear();
    m.GetOzelElemanlar().clear();
  }
  modeller.clear(); // what the models hold besides the results goes before the meshes
  if (!this->Egimli)
  {
    if (this->Gorunumler)
    {
      // A plain facade has exactly one Parca, and its results are used directly.
      this->BuildMeshes(this->Parcalar.front()->Dugumler, this->Parcalar.front()->Cubuklar);
    }
    this->Sonuc = 1;
    return 1;
  }

  // The parts' results in part order, numbered over the sloped facade.
  for (const auto& p : this->Parcalar)
  {
    // The combined lists hold the same pointers as the parts, so nothing here is freed twice; the
    // parts stay the owners.
    this->Dugumler.insert(this->Dugumler.end(), p->Dugumler.begin(), p->Dugumler.end());
    this->Kenarda.insert(this->Kenarda.end(), p->Kenarda.begin(), p->Kenarda.end());
    for (vkiElemanTaban* eleman : p->Cubuklar.Keys())
    {
      // Filing puts a bar first: file them last to first to keep their order.
      const std::vector<vkiCubuk*>& cubuklar = p->Cubuklar.Values(eleman);
      for (auto c = cubuklar.rbegin(); c != cubuklar.rend(); ++c)
      {
        this->Cubuklar.Insert(eleman, *c);
      }
    }
  }
  // Nodes and bars are renumbered from 1 across all parts. For example, parts with 10 and 8 nodes
  // give 1 to 10 and 11 to 18, in part order.
  int numara = 1;
  for (vkiDugum* dugum : this->Dugumler)
  {
    dugum->SetNumara(numara++);
  }
  numara = 1;
  // Bars are numbered in the order the hash walks them.
  this->Cubuklar.ForEach([&numara](vkiElemanTaban*, vkiCubuk* cubuk) { cubuk->SetNumara(numara++); });
  if (this->Gorunumler)
  {
    this->BuildMeshes(this->Dugumler, this->Cubuklar);
  }
  this->Sonuc = 1;
  return 1;
}

// The four meshes and the result object list stay in the job until Attach swaps them onto the
// facade; the destructor frees any mesh still here.
void vkiCepheAnalizIsi::BuildMeshes(const std::vector<vkiDugum*>& dugumler, const vkiCubukHash& cubuklar)
{
  const std::vector<vkiCubuk*> liste = cubuklar.Values();
  this->Cerceve = CreateDeplasmanPolyData(liste, dugumler);
  this->NumaraEtiketleri = BuildNumaraEtiketleri(liste, dugumler);
  this->MesnetIsaretleri = CreateMesnetGorunumu(dugumler);
  this->MafsalIsaretleri = CreateMafsalGorunumu(liste, MafsalOrani);
  CollectTumNesneler(liste, dugumler, this->Nesneler);
}

// If Run was never called, the solve happens here, on the GUI thread.
int vkiCepheAnalizIsi::Attach()
{
  this->Run(); // nothing when it ran already
  const bool basarili = this->Sonuc == 1;
  for (const auto& parca : this->Parcalar)
  {
    Parca& p = *parca;
    vkiZelvorCephe& c = *p.Cephe;
    // Parts that were not new get their earlier results back even when the run failed, so they
    // never lose them.
    if (!p.Yeni)
    {
      // Its earlier results come back as they were.
      c.SonucDugumleri.swap(p.Dugumler);
      std::swap(c.SonucCubuklari, p.Cubuklar);
      c.KenardaKalanlar.swap(p.Kenarda);
      continue;
    }
    // A new part loses its old results whether or not the run succeeded. The grown load-case list
    // and the count of anchors with no wall are passed on in both cases.
    vkiZelvorCepheAnaliz::DeleteResults(c);
    c.YukCesitleri->CopyFrom(*p.YukCesitleri); // with the cases the build added
    c.DuvarsizAnkrajlar = p.Duvarsiz;
    if (!basarili)
    {
      continue;
    }
    c.SonucDugumleri.swap(p.Dugumler);
    std::swap(c.SonucCubuklari, p.Cubuklar);
    c.KenardaKalanlar.swap(p.Kenarda);
    // The local frame goes to the facade only on success, together with the results expressed in
    // it.
    c.YerelOrijin[0] = p.YerelOrijin[0];
    c.YerelOrijin[1] = p.YerelOrijin[1];
    c.YerelDonusum = p.YerelDonusum;
    // A part of a sloped facade is marked analysed here, whether or not meshes were built. A plain
    // facade is marked only further down, and only with meshes.
    if (this->Egimli)
    {
      vkiZelvorCepheAnaliz::MarkAnalysed(c);
    }
  }

  vkiZelvorCephe& c = *this->Cephe;
  if (this->Egimli)
  {
    vkiZelvorEgimliCephe& egimli = static_cast<vkiZelvorEgimliCephe&>(c);
    vkiZelvorCepheAnaliz::DeleteResults(c);
    // The sloped facade's own list becomes the shared list its parts were solved with.
    c.YukCesitleri->CopyFrom(*this->OrtakCesitler);
    for (const auto& p : this->Parcalar)
    {
      c.DuvarsizAnkrajlar += p->Cephe->DuvarsizAnkrajlar; // the parts analysed earlier keep theirs
    }
    if (basarili)
    {
      c.SonucDugumleri.swap(this->Dugumler);
      std::swap(c.SonucCubuklari, this->Cubuklar);
      c.KenardaKalanlar.swap(this->Kenarda);
      // Without meshes this flag stays set; with meshes it is cleared just below.
      egimli.SonuclarDegisti = true;
    }
  }
  if (basarili && this->Gorunumler)
  {
    if (this->Egimli)
    {
      // Marks only the sloped facade: its results are newer than its analysis.
      c.DegisimZamani.Modified();
      static_cast<vkiZelvorEgimliCephe&>(c).SonuclarDegisti = false;
    }
    // The swaps give the new meshes to the facade and give its former ones to the job, which frees
    // them in the destructor.
    std::swap(c.Cerceve, this->Cerceve);
    std::swap(c.NumaraEtiketleri, this->NumaraEtiketleri);
    std::swap(c.MesnetIsaretleri, this->MesnetIsaretleri);
    std::swap(c.MafsalIsaretleri, this->MafsalIsaretleri);
    c.SonucNesneleri.swap(this->Nesneler);
    if (!this->Egimli)
    {
      vkiZelvorCepheAnaliz::MarkAnalysed(c);
    }
  }
  return this->Sonuc;
}

// Releases the nodes and bars each Parca still holds, and drops each part's copy of the load-case
// list.
void vkiCepheAnalizIsi::DeleteOwnResults()
{
  for (const auto& p : this->Parcalar)
  {
    SonuclariBirak(p->Dugumler, p->Cubuklar);
    if (p->YukCesitleri)
    {
      p->YukCesitleri->UnRegister();
      p->YukCesitleri = nullptr;
    }
  }
}

// The combined lists are not released on their own: they hold the parts' pointers, which
// DeleteOwnResults releases.
vkiCepheAnalizIsi::~vkiCepheAnalizIsi()
{
  this->DeleteOwnResults();
  if (this->OrtakCesitler)
  {
    this->OrtakCesitler->UnRegister();
  }
  Birak(this->Cerceve);
  Birak(this->NumaraEtiketleri);
  Birak(this->MesnetIsaretleri);
  Birak(this->MafsalIsaretleri);
}
