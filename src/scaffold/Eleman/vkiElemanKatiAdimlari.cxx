#include "Eleman/vkiElemanKatiAdimlari.h"

#include "Kayit/DegerSinirlari.h"

#include "toolkit/Core/Grafik/AyriGruplar.h"
#include "toolkit/Core/Grafik/vkfTransform.h"
#include "toolkit/Core/Vtk/vkfBooleanFilter.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/DelikGruplari.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"

#include <vtkBoundingBox.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkConeSource.h>
#include <vtkIdTypeArray.h>
#include <vtkMath.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
bool IsMarkerLetter(QChar c)
{
  return c == 'x' || c == 'y' || c == 'z';
}

// Runs one cut-out per item, each cut working on the result of the ones
// before it; configure sets the cut-out up for the item.
template <class CutOut, class Item, class Configure>
vtkSmartPointer<vtkPolyData> CutEach(
  vtkPolyData* body, const std::vector<Item>& items, Configure configure)
{
  auto work = vtkSmartPointer<vtkPolyData>::New();
  work->DeepCopy(body);
  auto cut = vtkSmartPointer<CutOut>::New();
  SetInputPolyData(cut, work);
  for (const Item& item : items)
  {
    configure(cut.Get(), item);
    cut->Update();
    auto result = vtkSmartPointer<vtkPolyData>::New();
    result->DeepCopy(cut->GetOutput());
    work->DeepCopy(result);
  }
  return work;
}

// The end of a notch, -1, 0 or 1 once truncated; anything else is no end.
int Taraf(double v)
{
  return v > -2.0 && v < 2.0 ? static_cast<int>(v) : 0;
}

// The sides a hole's count gives the cut-out; out of range a count it
// refuses, never an undefined cast.
int CutSides(double kenar)
{
  return kenar > vkiDelikAc3D::MinSides - 1.0 && kenar < vkiDelikAc3D::MaxSides + 1.0 ? static_cast<int>(kenar) : 0;
}

double PlanDistance2(const double a[3], const double b[3])
{
  const double dx = a[0] - b[0];
  const double dy = a[1] - b[1];
  return dx * dx + dy * dy;
}
}

void vkiElemanKatiAdimlari::EmptySolid(vkfSpeedyPolyData* solid)
{
  auto empty = vtkSmartPointer<vtkPolyData>::New();
  empty->SetPoints(vtkSmartPointer<vtkPoints>::New());
  empty->SetPolys(vtkSmartPointer<vtkCellArray>::New());
  solid->SetCells(empty, VTK_POLYGON);
}

vtkSmartPointer<vtkPolyData> vkiElemanKatiAdimlari::SupportCone(double p0, bool rectangular)
{
  const double radius = 1.5 * p0;
  const double height = 2.0 * radius;
  auto cone = vtkSmartPointer<vtkConeSource>::New(); // 6 sides, along +x, tip at +h/2
  cone->SetRadius(radius);
  cone->SetHeight(height);
  cone->Update();

  // First the shift along -x, then the quarter turn about z: the cone runs
  // along y from -1.05 h to its tip at -0.05 h.
  auto place = vtkSmartPointer<vtkTransform>::New();
  place->RotateWXYZ(90.0, 0.0, 0.0, 1.0);
  place->Translate(-0.55 * height, 0.0, rectangular ? p0 / 2.0 : 0.0);
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(cone->GetOutput());
  auto points = vtkSmartPointer<vtkPoints>::New();
  place->TransformPoints(out->GetPoints(), points);
  out->SetPoints(points);
  return out;
}

vtkSmartPointer<vtkPolyData> vkiElemanKatiAdimlari::Unite(vtkPolyData* a, vtkPolyData* b)
{
  // In double precision, as the parts are built: the cuts work on these
  // points, and a body rounded to floats may cut itself.
  auto both = vtkSmartPointer<vtkPolyData>::New();
  auto points = vtkSmartPointer<vtkPoints>::New();
  points->SetDataTypeToDouble();
  both->SetPoints(points);
  AppendPolyDataShifted(both, a);
  AppendPolyDataShifted(both, b);
  return both;
}

vtkSmartPointer<vtkPolyData> vkiElemanKatiAdimlari::CutNotches(
  vtkPolyData* body, const std::vector<vkiKertik>& notches)
{
  if (!NotchesWithinBounds(notches))
  {
    auto uncut = vtkSmartPointer<vtkPolyData>::New();
    uncut->DeepCopy(body);
    return uncut;
  }
  return CutEach<vkiKertikAc3D>(body, notches, [](vkiKertikAc3D* cut, const vkiKertik& k) {
    cut->SetSides(Taraf(k.XTarafi), Taraf(k.YTarafi));
    cut->SetInnerHeight(k.IcYukseklik);
    cut->SetEndHeight(k.UcYukseklik);
    cut->SetNotchLength(k.KertikBoyu);
    cut->SetSlopeLength(k.EgimBoyu);
    cut->SetYon(k.Ad.value_or(QString()).toStdString());
  });
}

vtkSmartPointer<vtkPolyData> vkiElemanKatiAdimlari::CutHoles(
  vtkPolyData* body, const std::vector<vkiDelik>& holes)
{
  // One cut-out for all holes: each hole starts from the settings of the
  // one before, and all are cut in one go.
  auto work = vtkSmartPointer<vtkPolyData>::New();
  work->DeepCopy(body);
  if (holes.empty() || !HolesWithinBounds(holes))
  {
    return work;
  }
  auto cut = vtkSmartPointer<vkiDelikAc3D>::New();
  SetInputPolyData(cut, work);
  auto configure = [](vkiDelikAc3D* cut, const vkiDelik& h) {
    double center[3] = { h.Merkez[0], h.Merkez[1], h.Merkez[2] };
    int direction[3] = { h.Yon[0], h.Yon[1], h.Yon[2] };
    cut->SetCenter(center);
    cut->SetDirection(direction);
    cut->SetRadius(h.YariCap);
    cut->ClearYon();
    for (QChar c : h.Eksenler.value_or(QString()))
    {
      cut->AddYon(c.toLatin1());
    }
    if (h.Derinlik)
    {
      cut->SetDepth(*h.Derinlik);
    }
    if (h.KenarSayisi)
    {
      cut->SetNumberOfSides(CutSides(*h.KenarSayisi));
    }
  };
  for (std::size_t i = 0; i < holes.size(); ++i)
  {
    if (i > 0)
    {
      cut->AddHole();
    }
    configure(cut, holes[i]);
  }
  cut->Update();
  auto result = vtkSmartPointer<vtkPolyData>::New();
  result->DeepCopy(cut->GetOutput());
  return result;
}

void vkiElemanKatiAdimlari::AppendHoleMarkers(
  vtkPoints* points, const std::vector<vkiDelik>& holes)
{
  double b[6];
  points->GetBounds(b);
  for (const vkiDelik& h : holes)
  {
    double p[3] = { h.Merkez[0], h.Merkez[1], h.Merkez[2] };
    points->InsertNextPoint(p);
    for (QChar c : h.Eksenler.value_or(QString()))
    {
      if (!IsMarkerLetter(c))
      {
        continue;
      }
      // Mirror the point added last, as the hole cut-out mirrors its cylinder.
      const int axis = c.toLatin1() - 'x';
      p[axis] = b[2 * axis] + b[2 * axis + 1] - p[axis];
      points->InsertNextPoint(p);
    }
  }
  points->Modified();
}

long long vkiElemanKatiAdimlari::HoleSideCount(const std::vector<vkiDelik>& holes)
{
  double sides = 20; // the cut-out's own until a hole gives its sides
  long long total = 0;
  for (const vkiDelik& h : holes)
  {
    sides = h.KenarSayisi.value_or(sides);
    const QString letters = h.Eksenler.value_or(QString());
    const long long copies = 1 + std::count_if(letters.begin(), letters.end(), IsMarkerLetter);
    // A count the cut-out refuses cuts nothing.
    total += copies * (sides > vkiDelikAc3D::MinSides - 1.0 && sides < vkiDelikAc3D::MaxSides + 1.0
                          ? static_cast<long long>(sides) : 0);
  }
  return total;
}

namespace
{
// What each group of the hole cut weighs at most when some of its bores are
// mirrored copies (Anywhere), whose place is not known; the other bores are
// the cut's own. A copy counted as a cut of its own after the others is not
// enough: cut in the first group it weighs on every cut after it, and a bore
// it keeps out of a group can push others into new ones. So the groups are
// bounded first. The cut puts each bore into the first group it fits, so a
// bore that no copy joins goes into a group no later than the number of
// bores before it that it may meet: those it clashes with, and one for each
// copy at most (a copy, or a bore a copy joins, may stand before it and meet
// it); a copy, or a bore a copy joins, adds one group at most. With G groups
// the groups up to one count the weights of all bores but those that begin
// the groups after it, at most when those are the lightest: the first group
// holds all but the G - 1 lightest, each later one the next of them, the
// heaviest first. Copies that join other bores only take weight away.
template <class Weight>
std::vector<double> MirroredGroups(const std::vector<Bore>& bores, Weight weight)
{
  const long long copies = std::count_if(bores.begin(), bores.end(), [](const Bore& b) { return b.Anywhere; });
  long long groups = 0;
  for (std::size_t i = 0; i < bores.size(); ++i)
  {
    if (bores[i].Anywhere)
    {
      ++groups;
      continue;
    }
    long long meets = copies;
    for (std::size_t j = 0; j < i; ++j)
    {
      meets += !bores[j].Anywhere && Clash(bores[j], bores[i]) ? 1 : 0;
    }
    groups = std::max(groups, meets + 1);
  }
  groups = std::min(groups, static_cast<long long>(bores.size()));
  std::vector<double> weights;
  double all = 0;
  for (const Bore& b : bores)
  {
    weights.push_back(weight(b));
    all += weights.back();
  }
  std::sort(weights.begin(), weights.end());
  std::vector<double> sequence(static_cast<std::size_t>(groups), 0.0);
  double first = all;
  for (long long k = 1; k < groups; ++k)
  {
    const double lightest = weights[static_cast<std::size_t>(groups - 1 - k)];
    sequence[static_cast<std::size_t>(k)] = lightest;
    first -= lightest;
  }
  if (groups > 0)
  {
    sequence[0] = first;
  }
  return sequence;
}
}

std::vector<double> vkiElemanKatiAdimlari::HoleGroupWeights(const std::vector<vkiDelik>& holes, const double layers[3])
{
  // The cut's own bores, as far as they are known without the body: a hole
  // through it reaches without end in its direction (the cut runs it past
  // the far face), and a mirrored copy lies anywhere (it is placed by the
  // body's middle).
  const double sonsuz = std::numeric_limits<double>::infinity();
  const double through[3] = { sonsuz, sonsuz, sonsuz };
  std::vector<Bore> bores;
  double sides = 20; // the cut-out's own until a hole gives its sides
  double depth = 0;  // and its depth: through the whole body
  for (const vkiDelik& h : holes)
  {
    sides = h.KenarSayisi.value_or(sides);
    depth = h.Derinlik.value_or(depth);
    double p[3], q[3];
    const int n = CutSides(sides);
    if (n < vkiDelikAc3D::MinSides || !HoleSegment(h.Yon, h.Merkez, depth, through, p, q))
    {
      continue; // cuts nothing
    }
    Bore b = ToBore(p, q, h.YariCap, n);
    bores.push_back(b);
    const QString letters = h.Eksenler.value_or(QString());
    b.Anywhere = true;
    const auto copies = std::count_if(letters.begin(), letters.end(), IsMarkerLetter);
    bores.insert(bores.end(), static_cast<std::size_t>(copies), b);
  }
  const auto weight = [layers](const Bore& b) { return b.Sides * std::max(1.0, layers[b.Axis]); };
  const std::vector<Bore> merged = MergeCollinear(bores);
  if (std::any_of(merged.begin(), merged.end(), [](const Bore& b) { return b.Anywhere; }))
  {
    return MirroredGroups(merged, weight);
  }
  std::vector<double> sequence;
  for (const auto& group : GroupApart(merged, Clash))
  {
    double w = 0;
    for (const Bore& b : group)
    {
      w += weight(b);
    }
    sequence.push_back(w);
  }
  return sequence;
}

bool vkiElemanKatiAdimlari::HolesWithinBounds(const std::vector<vkiDelik>& holes)
{
  return holes.size() <= static_cast<std::size_t>(DegerSinirlari::EnCokDelik) &&
    HoleSideCount(holes) <= DegerSinirlari::EnCokDelikKenari;
}

bool vkiElemanKatiAdimlari::NotchesWithinBounds(const std::vector<vkiKertik>& notches)
{
  return notches.size() <= static_cast<std::size_t>(DegerSinirlari::EnCokKertik);
}

int vkiElemanKatiAdimlari::NotchPlaces(const std::vector<vkiKertik>& notches)
{
  int places = 0;
  if (NotchesWithinBounds(notches))
  {
    for (const vkiKertik& k : notches)
    {
      if (Taraf(k.XTarafi) != 0 || Taraf(k.YTarafi) != 0)
      {
        places += vkiKertikAc3D::CutCount(k.Ad.value_or(QString()).toStdString());
      }
    }
  }
  return places;
}

double vkiElemanKatiAdimlari::TriangleCount(vtkCellArray* cells)
{
  double triangles = 0;
  auto it = vtk::TakeSmartPointer(cells->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    triangles += n >= 3 ? static_cast<double>(n - 2) : 0.0;
  }
  return triangles;
}

int vkiElemanKatiAdimlari::HoleMarkerCount(const std::vector<vkiDelik>& holes)
{
  int count = 0;
  for (const vkiDelik& h : holes)
  {
    const QString letters = h.Eksenler.value_or(QString());
    count += 1 + static_cast<int>(std::count_if(letters.begin(), letters.end(), IsMarkerLetter));
  }
  return count;
}

void vkiElemanKatiAdimlari::BoundsOfCells(vtkPoints* points, vtkCellArray* cells, double bounds[6])
{
  vtkBoundingBox box;
  vtkDataArray* connectivity = cells->GetConnectivityArray();
  const vtkIdType n = connectivity->GetNumberOfTuples();
  for (vtkIdType i = 0; i < n; ++i)
  {
    box.AddPoint(points->GetPoint(static_cast<vtkIdType>(connectivity->GetComponent(i, 0))));
  }
  if (!box.IsValid())
  {
    vtkMath::UninitializeBounds(bounds);
    return;
  }
  box.GetBounds(bounds);
}

void vkiElemanKatiAdimlari::BarEndsFromHoles(
  const std::vector<vkiDelik>& holes, double length, double start[3], double end[3])
{
  const double axis[3] = { end[0] - start[0], end[1] - start[1], end[2] - start[2] };
  const double span = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  if (!(span > 0))
  {
    return; // no axis to stand on
  }
  double sum[2][3] = { { 0, 0, 0 }, { 0, 0, 0 } };
  int n[2] = { 0, 0 };
  const auto add = [&](double y) {
    const double p[3] = { start[0] + axis[0] * y / span, start[1] + axis[1] * y / span,
      start[2] + axis[2] * y / span };
    const double toStart = PlanDistance2(p, start);
    const double toEnd = PlanDistance2(p, end);
    if (toStart == toEnd)
    {
      return;
    }
    const int side = toStart < toEnd ? 0 : 1;
    for (int k = 0; k < 3; ++k)
    {
      sum[side][k] += p[k];
    }
    ++n[side];
  };
  for (const vkiDelik& h : holes)
  {
    double y = h.Merkez[1];
    add(y);
    for (QChar c : h.Eksenler.value_or(QString()))
    {
      if (!IsMarkerLetter(c))
      {
        continue;
      }
      // Only a mirror in y moves a marker along the axis: across the
      // middle of the generated pose, which runs from 0 to the length.
      if (c == 'y')
      {
        y = length - y;
      }
      add(y);
    }
  }
  double* ends[2] = { start, end };
  for (int side = 0; side < 2; ++side)
  {
    for (int k = 0; n[side] > 0 && k < 3; ++k)
    {
      ends[side][k] = sum[side][k] / n[side];
    }
  }
}

void vkiElemanKatiAdimlari::AppendKey(std::string& key, double v)
{
  key.append(reinterpret_cast<const char*>(&v), sizeof(v));
}

void vkiElemanKatiAdimlari::AppendKey(std::string& key, const double* v, int n)
{
  key.append(reinterpret_cast<const char*>(v), sizeof(double) * static_cast<std::size_t>(n));
}

void vkiElemanKatiAdimlari::AppendKey(std::string& key, const QString& text)
{
  AppendKey(key, static_cast<double>(text.size()));
  key.append(reinterpret_cast<const char*>(text.utf16()), sizeof(char16_t) * static_cast<std::size_t>(text.size()));
}

namespace
{
template <class T>
void AppendOptional(std::string& key, const std::optional<T>& v)
{
  // An absent value and every present one differ in the mark.
  key.push_back(v ? '+' : '-');
  if (v)
  {
    vkiElemanKatiAdimlari::AppendKey(key, *v);
  }
}
}

void vkiElemanKatiAdimlari::AppendKey(std::string& key, const std::vector<vkiKertik>& notches)
{
  AppendKey(key, static_cast<double>(notches.size()));
  for (const vkiKertik& k : notches)
  {
    const double v[6] = { k.XTarafi, k.YTarafi, k.IcYukseklik, k.UcYukseklik, k.KertikBoyu, k.EgimBoyu };
    AppendKey(key, v, 6);
    AppendOptional(key, k.Ad);
  }
}

void vkiElemanKatiAdimlari::AppendKey(std::string& key, const std::vector<vkiDelik>& holes)
{
  AppendKey(key, static_cast<double>(holes.size()));
  for (const vkiDelik& h : holes)
  {
    const double v[7] = { static_cast<double>(h.Yon[0]), static_cast<double>(h.Yon[1]),
      static_cast<double>(h.Yon[2]), h.Merkez[0], h.Merkez[1], h.Merkez[2], h.YariCap };
    AppendKey(key, v, 7);
    AppendOptional(key, h.Eksenler);
    AppendOptional(key, h.Derinlik);
    AppendOptional(key, h.KenarSayisi);
  }
}
