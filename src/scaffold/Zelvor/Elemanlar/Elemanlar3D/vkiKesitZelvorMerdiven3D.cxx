#include "Zelvor/Elemanlar/Elemanlar3D/vkiKesitZelvorMerdiven3D.h"

#include "Zelvor/Elemanlar/Elemanlar3D/ZelvorKatiAraclari.h"

#include "toolkit/Core/Vtk/vkfBooleanFilter.h"
#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"

#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>


vtkStandardNewMacro(vkiKesitZelvorMerdiven3D);

namespace
{
/// Sets the hexahedron's corners to the axis-aligned box of the bounds, in
/// the box layout (outward faces), and returns a copy of its output.
vtkSmartPointer<vtkPolyData> Box(vkiKesitAltiyuzlu3D* box, double x0, double x1, double y0,
  double y1, double z0, double z1)
{
  box->RebuildFaces();
  const double xs[4] = { x0, x1, x1, x0 };
  const double ys[4] = { y1, y1, y0, y0 };
  for (int i = 0; i < 4; ++i)
  {
    box->SetCorner(i, xs[i], ys[i], z0);
    box->SetCorner(i + 4, xs[i], ys[i], z1);
  }
  box->Update();
  auto copy = vtkSmartPointer<vtkPolyData>::New();
  copy->DeepCopy(box->GetOutput());
  return copy;
}

/// The treads 1 to n, each from i a + (i - 1) c to i (a + c) along the
/// flight, as the stretches of the run they cover: treads that overlap or
/// touch are one stretch. All treads have the same cross-section, so their
/// union is one box per stretch, and the stretches are apart from each
/// other: each is a closed part of its own.
std::vector<std::pair<double, double>> TreadStretches(int n, double a, double c)
{
  std::vector<std::pair<double, double>> treads;
  for (int i = 1; i <= n; ++i)
  {
    const double from = i * a + (i - 1) * c;
    const double to = i * (a + c);
    treads.emplace_back(std::min(from, to), std::max(from, to));
  }
  std::sort(treads.begin(), treads.end());
  std::vector<std::pair<double, double>> stretches;
  for (const auto& t : treads)
  {
    if (!stretches.empty() && t.first <= stretches.back().second)
    {
      stretches.back().second = std::max(stretches.back().second, t.second);
    }
    else
    {
      stretches.push_back(t);
    }
  }
  return stretches;
}
}

vkiKesitZelvorMerdiven3D::vkiKesitZelvorMerdiven3D()
  : Result(vtkSmartPointer<vtkPolyData>::New())
{
  this->SetNumberOfInputPorts(0);
  this->Tip = 0;
}

void vkiKesitZelvorMerdiven3D::BuildMerdiven()
{
  const double a = this->BasamakAraligi;
  const double b = this->BasamakBoyu;
  const double c = this->BasamakGenisligi;
  const double d = this->BasamakKalinligi;
  const double e = this->KirisGenisligi;
  const double f = this->KirisYuksekligi;
  const int n = this->BasamakSayisi;
  const double run = n * (a + c);
  this->Result = vtkSmartPointer<vtkPolyData>::New();
  // A count or a size beyond any real flight would take the draw minutes
  // or break the exact arithmetic.
  const double sizes[7] = { a, b, c, d, e, f, run };
  for (double v : sizes)
  {
    if (!(std::abs(v) <= MaxSize))
    {
      vtkWarningMacro(<< "no stairs solid: size " << v);
      return;
    }
  }
  if (n < 0 || n > MaxTreads)
  {
    vtkWarningMacro(<< "no stairs solid: " << n << " treads");
    return;
  }

  // The parts side by side, never united (vkfSolidParts.h): the stringers,
  // then the stretches of treads along the run, each reaching into both.
  vtkNew<vkiKesitAltiyuzlu3D> box;
  auto result = vtkSmartPointer<vtkPolyData>::New();
  AppendPolyDataShifted(result, Box(box, b / 2.0, b / 2.0 + e, 0.0, run, -f / 2.0, f / 2.0));
  AppendPolyDataShifted(result, Box(box, -b / 2.0 - e, -b / 2.0, 0.0, run, -f / 2.0, f / 2.0));
  for (const auto& [from, to] : TreadStretches(n, a, c))
  {
    AppendPolyDataShifted(result, Box(box, -b / 2.0 - 0.1 * e, b / 2.0 + 0.1 * e, from, to, -d / 2.0, d / 2.0));
  }
  this->Result = result;
}

int vkiKesitZelvorMerdiven3D::RequestData(
  vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = ZelvorKatiCikisi(this, outputVector);
  if (!output)
  {
    return 0;
  }
  this->BuildMerdiven();
  output->ShallowCopy(this->Result);
  return 1;
}

void vkiKesitZelvorMerdiven3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "BasamakAraligi: " << this->BasamakAraligi << "\n";
  os << indent << "BasamakBoyu: " << this->BasamakBoyu << "\n";
  os << indent << "BasamakGenisligi: " << this->BasamakGenisligi << "\n";
  os << indent << "BasamakKalinligi: " << this->BasamakKalinligi << "\n";
  os << indent << "KirisGenisligi: " << this->KirisGenisligi << "\n";
  os << indent << "KirisYuksekligi: " << this->KirisYuksekligi << "\n";
  os << indent << "BasamakSayisi: " << this->BasamakSayisi << "\n";
}
