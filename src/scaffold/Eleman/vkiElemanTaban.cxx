/*
 * Implements the base scaffold element: a solid built lazily from three vtkTimeStamps (model,
 * transform, built), cut by notches and holes within a Boolean work account, and placed through a
 * transform filter. Setters mark ModelZamani or TransformZamani. Update compares these with
 * InsaZamani, runs RebuildSolid when the model is due, and then runs PlaceSolid. RebuildSolid
 * drives BuildSolid, ApplyKertikler, ApplyDelikler and AppendDelikNoktalari through CutWithin,
 * passing the double-precision body in Govde from step to step. Shape keys let a batch build one
 * solid with UpdateKeepingShape and copy it into elements with equal keys with UpdateFromShape.
 * Links, link events, saving and loading are handed to vkiElemanBaglari and vkiElemanKaydi.
 */
#include "Eleman/vkiElemanTaban.h"

#include "Eleman/vkiElemanBaglari.h"
#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Eleman/vkiElemanKonumlari.h"
#include "Eleman/vkiElemanKaydi.h"
#include "Eleman/vkiElemanKimlikHaritasi.h"
#include "Eleman/vkiElemanSahibi.h"

#include "Kayit/DegerSinirlari.h"

#include "toolkit/Core/Grafik/vkfTransform.h"
#include "toolkit/Core/Vtk/vkfBooleanStop.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataAlgorithm.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// OnEvent compares against DeletedEvent; the other two names are what CheckSolidModelChanged and
// CheckTransformChanged send, so senders and receivers must use these exact strings.
const QString DeletedEvent = QStringLiteral("Deleted");
const QString SolidModelChangedEvent = QStringLiteral("SolidModelChanged");
const QString TransformChangedEvent = QStringLiteral("TransformChanged");

void Copy3(const double from[3], double to[3])
{
  std::copy(from, from + 3, to);
}

// Each referrer once, whatever number of pointers it registered.
std::vector<vkiElemanIzleyicisi*> Distinct(std::vector<vkiElemanIzleyicisi*> izleyiciler)
{
  // std::unique only drops adjacent duplicates, so sorting first brings a referrer's repeated
  // registrations together; for example {B, A, B} becomes {A, B}.
  std::sort(izleyiciler.begin(), izleyiciler.end());
  izleyiciler.erase(std::unique(izleyiciler.begin(), izleyiciler.end()), izleyiciler.end());
  return izleyiciler;
}
}

vkiElemanTaban::vkiElemanTaban()
  : Solid(vkfSpeedyPolyData::New())
{
  this->Solid->SetOwner(this);
}

vkiElemanTaban::~vkiElemanTaban()
{
  // The list is moved out and cleared before anyone is told, so a referrer that calls
  // RemoveIzleyici inside ElemanSiliniyor finds an empty list and cannot disturb this loop.
  const std::vector<vkiElemanIzleyicisi*> izleyiciler = Distinct(std::move(this->Izleyiciler));
  this->Izleyiciler.clear();
  for (vkiElemanIzleyicisi* izleyici : izleyiciler)
  {
    izleyici->ElemanSiliniyor(this);
  }
  if (this->Sahip)
  {
    this->Sahip->RemoveElement(this);
  }
  // The solid's owner pointer is cleared before the element's reference to the solid is released,
  // so the solid does not point back at an element being destroyed.
  this->Solid->SetOwner(nullptr);
  this->Solid->Delete();
  if (this->KesitKatisi)
  {
    this->KesitKatisi->Delete();
  }
  if (this->TransformFiltresi)
  {
    this->TransformFiltresi->Delete();
  }
  // Setting null drops the counted references that SetKesit and SetMalzeme (or the Raw setters)
  // took.
  vkiSetCounted(this->Kesit, static_cast<vkiKesit*>(nullptr));
  vkiSetCounted(this->Malzeme, static_cast<vkiMalzeme*>(nullptr));

  vkiElemanBaglari::Unlink(*this);
}

void vkiElemanTaban::AddIzleyici(vkiElemanIzleyicisi* izleyici)
{
  // A null referrer is ignored. Duplicates are kept, because each registration stands for one held
  // pointer.
  if (izleyici)
  {
    this->Izleyiciler.push_back(izleyici);
  }
}

void vkiElemanTaban::RemoveIzleyici(vkiElemanIzleyicisi* izleyici)
{
  // Only the first match is erased, so a referrer registered twice stays registered until it
  // removes itself twice. An unknown referrer is ignored.
  const auto it = std::find(this->Izleyiciler.begin(), this->Izleyiciler.end(), izleyici);
  if (it != this->Izleyiciler.end())
  {
    this->Izleyiciler.erase(it);
  }
}

// --- Length, section, material, joint ---------------------------------------

void vkiElemanTaban::SetBoy(double boy)
{
  // The stamp is marked only on an exact change, so setting the same length again does not force a
  // rebuild.
  if (this->Boy != boy)
  {
    this->Boy = boy;
    this->ModelZamani.Modified();
  }
}

void vkiElemanTaban::SetKesit(vkiKesit* kesit)
{
  // The same section object again changes nothing: no reference churn and no rebuild.
  if (this->Kesit == kesit)
  {
    return;
  }
  vkiSetCounted(this->Kesit, kesit);
  this->ModelZamani.Modified();
}

void vkiElemanTaban::SetMalzeme(vkiMalzeme* malzeme)
{
  vkiSetCounted(this->Malzeme, malzeme);
}

void vkiElemanTaban::SetKesitRaw(vkiKesit* kesit)
{
  // The read element holds no object yet (its ids are kept apart), so the
  // counted replacement releases nothing it does not own.
  vkiSetCounted(this->Kesit, kesit);
}

void vkiElemanTaban::SetMalzemeRaw(vkiMalzeme* malzeme)
{
  vkiSetCounted(this->Malzeme, malzeme);
}

void vkiElemanTaban::AssignKesitToCubuk(vkiCubuk* cubuk)
{
  if (cubuk)
  {
    cubuk->SetKesit(this->Kesit);
  }
}

// The part index is not used here: the whole element's section goes to the bar.
void vkiElemanTaban::AssignKesitToCubukPart(vkiCubuk* cubuk, int)
{
  this->AssignKesitToCubuk(cubuk);
}

void vkiElemanTaban::AssignMalzemeToCubuk(vkiCubuk* cubuk)
{
  if (cubuk)
  {
    cubuk->SetMalzeme(this->Malzeme);
  }
}

const int* vkiElemanTaban::GetBirlesimSekli() const
{
  // The pointer refers into the optional, so it stays valid only until the next SetBirlesimSekli
  // or ClearBirlesimSekli.
  return this->BirlesimSekli ? &*this->BirlesimSekli : nullptr;
}

void vkiElemanTaban::SetBirlesimSekli(int sekil)
{
  this->BirlesimSekli = sekil;
}

void vkiElemanTaban::ClearBirlesimSekli()
{
  this->BirlesimSekli.reset();
}

double vkiElemanTaban::GetAgirlik() const
{
  // A missing section or material gives 0 rather than an error.
  if (!this->Kesit || !this->Malzeme)
  {
    return 0.0;
  }
  // The section's properties are refreshed before GetAlan. Example: area 10 cm², unit weight 7.85
  // t/m³, length 200 cm: 10/10000 × 7.85 × 200/100 × 1000 = 15.7 kg.
  this->Kesit->UpdateOzellikler();
  // cm² to m², t/m³, cm to m, t to kg.
  return this->Kesit->GetAlan() / 10000.0 * this->Malzeme->GetAgirlik() * this->GetBoy() /
    100.0 * 1000.0;
}

QString vkiElemanTaban::GetName() const
{
  // GetClassName is virtual, so each subclass shows its own class name.
  return QString::fromLatin1(this->GetClassName());
}

// --- Solid --------------------------------------------------------------------

void vkiElemanTaban::SetKesitKatisi(vtkPolyDataAlgorithm* kati)
{
  // A previous section solid is deleted only when a different one replaces it, so handing the same
  // pointer again does not delete it.
  if (this->KesitKatisi && this->KesitKatisi != kati)
  {
    this->KesitKatisi->Delete();
  }
  this->KesitKatisi = kati;
}

vkfTransform* vkiElemanTaban::CreateTransformFilter()
{
  // Created on demand. ApplyTransform deletes it when it finishes, so a subclass that configures
  // it first gets the very object ApplyTransform then uses.
  if (!this->TransformFiltresi)
  {
    this->TransformFiltresi = vkfTransform::New();
  }
  return this->TransformFiltresi;
}

bool vkiElemanTaban::IsModelDue() const
{
  // A never-built element has InsaZamani at 0, so any stamp is >= 0 and the element is due. A
  // change to the section's parameters counts just like a model change.
  const vtkMTimeType built = this->InsaZamani.GetMTime();
  return this->ModelZamani.GetMTime() >= built || (this->Kesit && this->Kesit->GetModifiedTime() >= built);
}

bool vkiElemanTaban::IsSolidDue() const
{
  // A frozen element is never due. Otherwise a transform-only change also makes it due, which
  // IsModelDue alone would miss.
  return !this->Kilitli && (this->IsModelDue() || this->TransformZamani.GetMTime() >= this->InsaZamani.GetMTime());
}

void vkiElemanTaban::Update(bool markBuilt)
{
  // A frozen update still advances the built stamp, so stamps marked while frozen no longer count
  // once the element is unfrozen.
  if (this->Kilitli)
  {
    this->InsaZamani.Modified();
    return;
  }
  // When the model is not due, no rebuild runs and whole is true. A stopped rebuild gives false,
  // so placement still runs but the build is not recorded and the element stays due.
  const bool whole = !this->IsModelDue() || this->RebuildSolid(nullptr);
  this->PlaceSolid(markBuilt && whole);
}

bool vkiElemanTaban::RebuildSolid(vkfSpeedyPolyData* shape)
{
  double renk[3];
  // The colour is read before the solid's contents are replaced and set again at the end, so the
  // element keeps its own colour whatever the copied shape or the build leaves.
  Copy3(this->Solid->GetColorRecord().GetColor(), renk);
  // The new solid is in its generated pose, so the next ApplyTransform starts from zeroed previous
  // points, and the rotation totals count afresh.
  std::fill(this->OncekiBaslangic, this->OncekiBaslangic + 3, 0.0);
  std::fill(this->OncekiBitis, this->OncekiBitis + 3, 0.0);
  std::fill(this->TotalRotation, this->TotalRotation + 3, 0.0);
  if (shape)
  {
    this->Solid->DeepCopy(shape);
  }
  else if (this->RequiresKesit() && !this->Kesit)
  {
    // Nothing to build a solid from: show nothing rather than guess.
    vkiElemanKatiAdimlari::EmptySolid(this->Solid);
  }
  else
  {
    // Every Boolean operation of the build is charged to this account, and
    // none may take it past what the count gave the solid.
    vkfBooleanWork hesap(DegerSinirlari::KesimPayi * this->GetKesimIsi());
    const double ucgenler = this->GetCizimUcgenleri();
    // An absent list counts 0 places, so that step runs in CutWithin as a plain step without the
    // triangle check.
    const int kertikYerleri = this->Kertikler ? vkiElemanKatiAdimlari::NotchPlaces(*this->Kertikler) : 0;
    const int delikYerleri = this->Delikler ? vkiElemanKatiAdimlari::HoleMarkerCount(*this->Delikler) : 0;
    // A stop ends the build between its steps as inside a Boolean: a step
    // on a body of many cuts copies and groups it at length before any
    // operation asks.
    const KesimAdimi adimlar[] = { { &vkiElemanTaban::BuildSolid, vkfUncut::Notch, 0 },
      { &vkiElemanTaban::ApplyKertikler, vkfUncut::Notch, kertikYerleri },
      { &vkiElemanTaban::ApplyDelikler, vkfUncut::Hole, delikYerleri },
      { &vkiElemanTaban::AppendDelikNoktalari, vkfUncut::Hole, 0 } };
    // The stop is checked before each step. Once it is requested, the remaining steps are skipped
    // and the final return gives false.
    for (const KesimAdimi& adim : adimlar)
    {
      if (vkfBooleanStop::Requested())
      {
        break;
      }
      this->CutWithin(adim, ucgenler, hesap);
    }
    // The double-precision body is needed only between steps and is released once the build ends.
    this->Govde = nullptr;
    this->KesimRaporu = hesap.GetReport();
  }
  this->Solid->SetColorP(renk);
  // Marking the transform stamp after every rebuild makes PlaceSolid place the new solid from its
  // generated pose.
  this->TransformZamani.Modified();
  return !vkfBooleanStop::Requested();
}

void vkiElemanTaban::CutWithin(const KesimAdimi& adim, double ucgenler, vkfBooleanWork& hesap)
{
  // Steps with no counted places are the body build, the marker points, and cuts with an absent or
  // empty list; they run without any bound check.
  if (adim.Yerler == 0)
  {
    (this->*adim.Yap)();
    return;
  }
  // What the cuts add is foretold, but geometry may beat any foretelling:
  // cuts that would take the solid past the triangles it was counted for
  // (its every copy draws them) are left uncut, as cuts past its work are:
  // over the element's bound.
  const vtkSmartPointer<vtkPolyData> once = this->Govde;
  // Places of this kind already reported uncut before the step; the difference after the step is
  // what the step itself left uncut.
  const int sayilmis = hesap.GetReport().Uncut.CountKind(adim.Tur);
  (this->*adim.Yap)();
  // Example: a bound of 500 triangles and a step result of 620 make the element restore the body
  // from before the step.
  if (vkiElemanKatiAdimlari::TriangleCount(this->Solid->GetCells()) > ucgenler)
  {
    this->ReplaceSolid(once);
    // The step's places already left uncut on its way (failed, left off)
    // are counted: each place once.
    const int kalan = adim.Yerler - (hesap.GetReport().Uncut.CountKind(adim.Tur) - sayilmis);
    if (kalan > 0)
    {
      const vkfUncut yerler = vkfUncut::Of(vkfUncut::OverBound, adim.Tur, kalan);
      // Each report goes both to the element's own account (kept in KesimRaporu) and to the
      // batch's measured account.
      hesap.LeaveUncut(yerler);
      vkfBuildAccount::LeaveUncut(yerler);
    }
  }
}

void vkiElemanTaban::PlaceSolid(bool markBuilt)
{
  // A transform stamp older than the last build means the solid is already placed.
  if (this->TransformZamani.GetMTime() < this->InsaZamani.GetMTime())
  {
    return;
  }
  this->ApplyTransform();
  if (markBuilt)
  {
    this->InsaZamani.Modified();
  }
}

// The default gives no key, so GetShapeKey returns empty and the element's solid is built alone.
bool vkiElemanTaban::AppendSolidShapeKey(std::string&) const
{
  return false;
}

void vkiElemanTaban::AppendBaseSolidShapeKey(std::string& key) const
{
  using K = vkiElemanKatiAdimlari;
  key.append(this->GetClassName());
  // The zero byte ends the class name, so the name cannot run into the binary bytes that follow.
  key.push_back('\0');
  K::AppendKey(key, this->Boy);
  // The section by identity: within one batch nobody changes it.
  const vkiKesit* kesit = this->Kesit;
  // The pointer's own bytes are appended, so equal keys need the same section object. A key may
  // hold zero bytes, which std::string keeps.
  key.append(reinterpret_cast<const char*>(&kesit), sizeof(kesit));
  // Uses the same cone condition as BuildSolid, so elements that get no cone share a key whatever
  // their flag.
  key.push_back(this->MesnetKonisi && !vkiElemanBaglari::HasUcEleman(*this) ? 'k' : '-');
  // The marker keeps an absent list apart from a present one.
  key.push_back(this->Kertikler ? 'n' : '-');
  if (this->Kertikler)
  {
    K::AppendKey(key, *this->Kertikler);
  }
  key.push_back(this->Delikler ? 'h' : '-');
  if (this->Delikler)
  {
    K::AppendKey(key, *this->Delikler);
  }
}

std::string vkiElemanTaban::GetSolidShapeKey() const
{
  // A frozen or up-to-date element has nothing to build, so the batch skips it.
  return this->Kilitli || !this->IsModelDue() ? std::string() : this->GetShapeKey();
}

std::string vkiElemanTaban::GetShapeKey() const
{
  std::string key;
  // The key is also cleared after a partial append when the kind returns false.
  if ((this->RequiresKesit() && !this->Kesit) || !this->AppendSolidShapeKey(key))
  {
    key.clear();
  }
  return key;
}

void vkiElemanTaban::UpdateKeepingShape(vkfSpeedyPolyData* shape)
{
  // With nothing to build, the element does a plain update and shape is left as it was.
  if (this->Kilitli || !this->IsModelDue())
  {
    this->Update(true);
    return;
  }
  // A stopped build is neither shared nor marked built.
  const bool whole = this->RebuildSolid(nullptr);
  if (whole)
  {
    // The copy is taken before PlaceSolid moves the points, so shape holds the generated pose.
    shape->DeepCopy(this->Solid);
  }
  this->PlaceSolid(whole);
}

void vkiElemanTaban::UpdateFromShape(vkfSpeedyPolyData* shape)
{
  if (this->Kilitli || !this->IsModelDue())
  {
    this->Update(true);
    return;
  }
  // With a shape given, no Boolean step runs, so a false result comes only from a stop already
  // requested. The element is marked built even then.
  this->RebuildSolid(shape);
  this->PlaceSolid(true);
}

void vkiElemanTaban::BuildSolid()
{
  // Without a handed-over section solid, for example when this build's SetKesitKatisi was not
  // called, the result is an empty solid.
  if (!this->KesitKatisi)
  {
    vkiElemanKatiAdimlari::EmptySolid(this->Solid);
    return;
  }
  // The pipeline is run before its output is read.
  this->KesitKatisi->Update();
  vtkPolyData* kesitKatisi = this->KesitKatisi->GetOutput();
  if (this->MesnetKonisi && !vkiElemanBaglari::HasUcEleman(*this) && this->Kesit)
  {
    const bool dikdortgen = this->Kesit->GetKesitCinsi() == 1; // "DikdortgenKesit"
    auto koni = vkiElemanKatiAdimlari::SupportCone(this->Kesit->GetParametre0(), dikdortgen);
    auto birlesik = vkiElemanKatiAdimlari::Unite(kesitKatisi, koni);
    this->ReplaceSolid(birlesik);
  }
  else
  {
    this->ReplaceSolid(kesitKatisi);
  }
  // Govde's smart pointer keeps the output alive after the algorithm is deleted. Each build needs
  // a fresh SetKesitKatisi.
  this->KesitKatisi->Delete();
  this->KesitKatisi = nullptr;
}

void vkiElemanTaban::LowerSolid(double dz)
{
  // With no body there is nothing to lower. Example: dz = 5 moves a point at z = 5 to z = 0.
  if (!this->Govde)
  {
    return;
  }
  // A copy: the body built may share its points with the memo of builds.
  auto lowered = vtkSmartPointer<vtkPolyData>::New();
  lowered->DeepCopy(this->Govde);
  vtkPoints* points = lowered->GetPoints();
  // A body with no points object skips the loop.
  for (vtkIdType i = 0; points && i < points->GetNumberOfPoints(); ++i)
  {
    double p[3];
    points->GetPoint(i, p);
    points->SetPoint(i, p[0], p[1], p[2] - dz);
  }
  this->ReplaceSolid(lowered);
}

void vkiElemanTaban::ApplyKertikler()
{
  // An absent list and an empty list both leave the solid untouched.
  if (this->Govde && this->Kertikler && !this->Kertikler->empty())
  {
    this->ReplaceSolid(vkiElemanKatiAdimlari::CutNotches(this->Govde, *this->Kertikler));
  }
}

void vkiElemanTaban::ApplyDelikler()
{
  if (this->Govde && this->Delikler && !this->Delikler->empty())
  {
    this->ReplaceSolid(vkiElemanKatiAdimlari::CutHoles(this->Govde, *this->Delikler));
  }
}

void vkiElemanTaban::ReplaceSolid(vtkPolyData* cut)
{
  // Cells become polygons, and the cached poly-data view is released so it is rebuilt from the new
  // cells.
  this->Solid->SetCells(cut, VTK_POLYGON);
  this->Solid->ReleaseCachedPolyData();
  this->Govde = cut;
}

void vkiElemanTaban::AppendDelikNoktalari()
{
  if (!this->Delikler || this->Delikler->empty())
  {
    return;
  }
  // The marker points are added to the points only, with no cells, which is why GetBounds can
  // leave them out.
  vkiElemanKatiAdimlari::AppendHoleMarkers(this->Solid->GetPoints(), *this->Delikler);
  this->Solid->Modified();
}

void vkiElemanTaban::ApplyTransform()
{
  // Reuses a transform a subclass may already have configured.
  vkfTransform* t = this->CreateTransformFilter();
  t->SetNewPoint1(this->Baslangic);
  t->SetNewPoint2(this->Bitis);
  t->SetOldPoint1(this->OncekiBaslangic);
  t->SetOldPoint2(this->OncekiBitis);
  t->SetRotationX(this->Rotation[0]);
  t->SetRotationY(this->Rotation[1]);
  t->SetRotationZ(this->Rotation[2]);
  t->SetPivotOffset(this->PivotOffset);
  // An empty solid is not transformed, but the pending values below are still folded in.
  if (this->Solid->GetPoints()->GetNumberOfPoints() > 0)
  {
    vtkPoints* moved = t->TransformPointsOf(this->Solid->GetPolyData());
    this->Solid->ReleaseCachedPolyData();
    this->Solid->CopyPoints(moved);
  }
  // After this, only later changes move the solid. Example: a pending X rotation of 30 and then
  // one of 15 give a TotalRotationX of 45.
  std::fill(this->PivotOffset, this->PivotOffset + 3, 0.0);
  for (int i = 0; i < 3; ++i)
  {
    this->TotalRotation[i] += this->Rotation[i];
    this->Rotation[i] = 0.0;
  }
  Copy3(this->Baslangic, this->OncekiBaslangic);
  Copy3(this->Bitis, this->OncekiBitis);
  // The transform lives only during this call, so GetTransformFilter returns null outside it.
  this->TransformFiltresi->Delete();
  this->TransformFiltresi = nullptr;
}

void vkiElemanTaban::GetBounds(double bounds[6])
{
  // With marker points present, only the points used by cells give the bounds.
  if (this->GetDelikNoktaSayisi() > 0)
  {
    vkiElemanKatiAdimlari::BoundsOfCells(this->Solid->GetPoints(), this->Solid->GetCells(), bounds);
    return;
  }
  this->Solid->GetPoints()->GetBounds(bounds);
}

double vkiElemanTaban::GetPlanUzakligi()
{
  double b[6];
  this->GetBounds(b);
  // Example: x from 100 to 200 and y from 0 to 0 give a centre (150, 0) and a distance of 150.
  const double cx = (b[0] + b[1]) * 0.5;
  const double cy = (b[2] + b[3]) * 0.5;
  return std::sqrt(cx * cx + cy * cy);
}

void vkiElemanTaban::GetCubukUcNoktalari(double bas[3], double son[3])
{
  this->GetCubukUcNoktalari(this->Baslangic, this->Bitis, bas, son);
}

void vkiElemanTaban::GetCubukUcNoktalari(
  const double baslangic[3], const double bitis[3], double bas[3], double son[3]) const
{
  Copy3(baslangic, bas);
  Copy3(bitis, son);
  // Holes replace both ends, using the element's length.
  if (this->Delikler && !this->Delikler->empty())
  {
    vkiElemanKatiAdimlari::BarEndsFromHoles(*this->Delikler, this->Boy, bas, son);
  }
}

void vkiElemanTaban::AppendCubukSegments(std::vector<vkiCubukSegmenti>& segmentler)
{
  this->AppendCubukSegments(segmentler, vkiElemanKonumlari::Canli());
}

void vkiElemanTaban::AppendCubukSegments(std::vector<vkiCubukSegmenti>& segmentler, const vkiElemanKonumlari& konumlar)
{
  double bas[3];
  double son[3];
  konumlar.CubukUcNoktalari(this, bas, son);
  // assign replaces whatever the list held with one segment of two points.
  segmentler.assign(1, vkiCubukSegmenti{ { bas[0], bas[1], bas[2] }, { son[0], son[1], son[2] } });
}

// --- Points and rotations ---------------------------------------------------

void vkiElemanTaban::SetUcNoktalari(
  double x1, double y1, double z1, double x2, double y2, double z2, bool quiet)
{
  const double bas[3] = { x1, y1, z1 };
  const double son[3] = { x2, y2, z2 };
  this->SetUcNoktalariP(bas, son, quiet);
}

void vkiElemanTaban::SetUcNoktalariP(const double bas[3], const double son[3], bool quiet)
{
  Copy3(bas, this->Baslangic);
  Copy3(son, this->Bitis);
  // A quiet call stores the points without re-placing the solid until another change marks the
  // transform stamp.
  if (!quiet)
  {
    this->TransformZamani.Modified();
  }
}

void vkiElemanTaban::SetPivotOffset(double dx, double dy, double dz)
{
  this->PivotOffset[0] = dx;
  this->PivotOffset[1] = dy;
  this->PivotOffset[2] = dz;
}

void vkiElemanTaban::GetBaslangicNoktasi(double p[3]) const
{
  Copy3(this->Baslangic, p);
}

double vkiElemanTaban::GetBaslangicKoordinati(int i) const
{
  // An index outside 0..2 gives 0.
  return i >= 0 && i < 3 ? this->Baslangic[i] : 0.0;
}

void vkiElemanTaban::GetBitisNoktasi(double p[3]) const
{
  Copy3(this->Bitis, p);
}

double vkiElemanTaban::GetBitisKoordinati(int i) const
{
  return i >= 0 && i < 3 ? this->Bitis[i] : 0.0;
}

void vkiElemanTaban::SetRotationX(double derece)
{
  // The stamp is marked only on an exact change, as in the other rotation setters.
  if (this->Rotation[0] != derece)
  {
    this->Rotation[0] = derece;
    this->TransformZamani.Modified();
  }
}

void vkiElemanTaban::SetRotationY(double derece)
{
  if (this->Rotation[1] != derece)
  {
    this->Rotation[1] = derece;
    this->TransformZamani.Modified();
  }
}

void vkiElemanTaban::SetRotationZ(double derece)
{
  if (this->Rotation[2] != derece)
  {
    this->Rotation[2] = derece;
    this->TransformZamani.Modified();
  }
}

void vkiElemanTaban::SnapNoktaToEksen(double nokta[3]) const
{
  for (int i = 0; i < 3; ++i)
  {
    // Example: start and end x both 120.0 and a point x of 120.004 give 12000 both ways, so the
    // point snaps to 120. A point x of 120.012 gives 12001 and is left as it is.
    if (this->Baslangic[i] == this->Bitis[i] &&
      std::trunc(nokta[i] * 100.0) == std::trunc(this->Baslangic[i] * 100.0))
    {
      nokta[i] = this->Baslangic[i];
    }
  }
}

void vkiElemanTaban::AlignBaslangicToBitis()
{
  AlignBaslangicToBitis(this->Baslangic, this->Bitis);
}

void vkiElemanTaban::AlignBaslangicToBitis(double bas[3], const double son[3])
{
  // 31 is the integer part of 10^1.5: start and end in the same 1/31 cm
  // step (truncated) are taken as one coordinate.
  for (int i = 0; i < 3; ++i)
  {
    // Example: bas 10.00 and son 10.02 give 310.0 and 310.62, both truncating to 310, so bas
    // becomes 10.02.
    if (std::trunc(bas[i] * 31.0) == std::trunc(son[i] * 31.0))
    {
      bas[i] = son[i];
    }
  }
}

// --- Flags and colour ---------------------------------------------------------

void vkiElemanTaban::SetMesnetKonisi(bool kon)
{
  if (this->MesnetKonisi != kon)
  {
    this->MesnetKonisi = kon;
    this->ModelZamani.Modified();
  }
}

void vkiElemanTaban::SetColor(double r, double g, double b)
{
  // Only the solid's colour record changes; no stamp is marked and no rebuild follows.
  this->Solid->SetColor(r, g, b);
}

void vkiElemanTaban::SetColorP(const double rgb[3])
{
  this->Solid->SetColorP(rgb);
}

const double* vkiElemanTaban::GetColor() const
{
  return this->Solid->GetColorRecord().GetColor();
}

// --- Links and events -------------------------------------------------------

void vkiElemanTaban::SetUcElemanlari(vkiElemanTaban* baslangic, vkiElemanTaban* bitis)
{
  vkiElemanBaglari::SetUcElemanlari(*this, baslangic, bitis);
}

void vkiElemanTaban::RemoveUcEleman(vkiElemanTaban* eleman)
{
  vkiElemanBaglari::RemoveUcEleman(*this, eleman);
}

void vkiElemanTaban::AddBagliEleman(vkiElemanTaban* eleman)
{
  vkiElemanBaglari::AddBagli(*this, eleman);
}

int vkiElemanTaban::RemoveBagliEleman(vkiElemanTaban* eleman)
{
  return vkiElemanBaglari::RemoveBagli(*this, eleman);
}

void vkiElemanTaban::ClearBagliElemanlar()
{
  vkiElemanBaglari::ClearBagli(*this);
}

int vkiElemanTaban::AttachToUcElemanlari()
{
  return vkiElemanBaglari::Attach(*this);
}

void vkiElemanTaban::DetachFromUcElemanlari()
{
  vkiElemanBaglari::Detach(*this);
  // A referrer may leave while it is told (a selection drops the element):
  // each is told once, and only while it is still registered.
  for (vkiElemanIzleyicisi* izleyici : Distinct(this->Izleyiciler))
  {
    // The loop runs over a sorted copy, so a referrer that removes itself does not disturb the
    // iteration.
    if (std::find(this->Izleyiciler.begin(), this->Izleyiciler.end(), izleyici) != this->Izleyiciler.end())
    {
      izleyici->ElemanSahnedenCikti(this);
    }
  }
}

void vkiElemanTaban::TransferBagliElemanlar(vkiElemanTaban* yeni)
{
  vkiElemanBaglari::Transfer(*this, yeni);
}

bool vkiElemanTaban::ResolveLinks(const vkiElemanKimlikHaritasi& harita)
{
  return vkiElemanBaglari::Resolve(*this, harita);
}

bool vkiElemanTaban::CanResolveLinks(const vkiElemanKimlikHaritasi& harita) const
{
  return vkiElemanBaglari::CanResolve(*this, harita);
}

void vkiElemanTaban::SendEvent(vkiElemanTaban* hedef, const QString& ad)
{
  if (hedef)
  {
    // A null target is ignored.
    hedef->OnEvent(this, ad);
  }
}

void vkiElemanTaban::SendEventToUcElemanlari(const QString& ad)
{
  vkiElemanBaglari::SendToUc(*this, ad);
}

void vkiElemanTaban::SendEventToBagliElemanlar(const QString& ad)
{
  vkiElemanBaglari::SendToBagli(*this, ad);
}

void vkiElemanTaban::OnEvent(vkiElemanTaban* gonderen, const QString& ad)
{
  // OnEvent is virtual; here every name other than "Deleted" is ignored.
  if (ad == DeletedEvent)
  {
    // The sender is removed from both roles, since it may be an end element and a connected
    // element at once.
    this->RemoveUcEleman(gonderen);
    this->RemoveBagliEleman(gonderen);
  }
}

void vkiElemanTaban::CheckChanges()
{
  this->CheckSolidModelChanged();
  this->CheckTransformChanged();
}

void vkiElemanTaban::CheckSolidModelChanged()
{
  // True whenever the last build is newer than the last model change, so every call after a build
  // sends the event again until the model stamp is marked.
  if (this->InsaZamani.GetMTime() > this->ModelZamani.GetMTime())
  {
    this->SendEventToBagliElemanlar(SolidModelChangedEvent);
    this->SendEventToUcElemanlari(SolidModelChangedEvent);
  }
}

void vkiElemanTaban::CheckTransformChanged()
{
  if (this->InsaZamani.GetMTime() > this->TransformZamani.GetMTime())
  {
    this->SendEventToBagliElemanlar(TransformChangedEvent);
    this->SendEventToUcElemanlari(TransformChangedEvent);
  }
}

// --- Copy and record ----------------------------------------------------------

void vkiElemanTaban::CopyFrom(vkiElemanTaban* diger)
{
  // Copying from null or from itself does nothing.
  if (!diger || diger == this)
  {
    return;
  }
  // The setters mark the stamps. The material is copied only when the other element has one, so
  // otherwise this element keeps its own.
  this->SetKesit(diger->Kesit);
  this->SetBoy(diger->Boy);
  this->Solid->DeepCopy(diger->Solid);
  if (diger->Malzeme)
  {
    this->SetMalzeme(diger->Malzeme);
  }
  this->Kertikler = diger->Kertikler;
  this->SetColorP(diger->GetColor());
  this->BirlesimSekli = diger->BirlesimSekli;
  this->Durum = diger->Durum;
  // The copy must be placed anew, for example with SetUcNoktalari, before it stands anywhere.
  for (double* v : { this->Baslangic, this->Bitis, this->OncekiBaslangic, this->OncekiBitis,
         this->PivotOffset, this->Rotation, this->TotalRotation })
  {
    std::fill(v, v + 3, 0.0);
  }
  this->ModelZamani.Modified();
}

void vkiElemanTaban::Save(QDataStream& stream, vkiKayitKimlikleri& kimlikler) const
{
  vkiElemanKaydi::Write(*this, stream, kimlikler);
}

bool vkiElemanTaban::Load(QDataStream& stream)
{
  return vkiElemanKaydi::Read(*this, stream);
}

