// A body drawn as its closed parts side by side looks as their union does:
// a flight's stringers and treads as thick as the stringers are high (their
// tops in one plane with the stringers'), cut or not, drawn by the
// many-mesh mapper from above and aside, against the same parts united
// and cut by the Boolean filter. The faces of one part inside another stay
// hidden; only a pixel here and there along an edge may differ, where the
// two meshes split a face in other triangles.
#include "Core/Grafik/vkfTransform.h"
#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiDelikAc3D.h"
#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKertikAc3D.h"
#include "TestSolids.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPolyData.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
using TestSolids::Box;
using Kes = std::function<vtkSmartPointer<vtkPolyData>(vtkPolyData*)>;

/// The stringers at x 30 to 35 and -35 to -30, 90 long and 15 high, and
/// three treads 61 long reaching half a cm into both, as thick.
std::vector<vtkSmartPointer<vtkPolyData>> Parcalar()
{
  return { Box(30, 0, -7.5, 35, 90, 7.5), Box(-35, 0, -7.5, -30, 90, 7.5), Box(-30.5, 10, -7.5, 30.5, 30, 7.5),
    Box(-30.5, 40, -7.5, 30.5, 60, 7.5), Box(-30.5, 70, -7.5, 30.5, 90, 7.5) };
}

vtkSmartPointer<vtkPolyData> YanYana()
{
  auto body = vtkSmartPointer<vtkPolyData>::New();
  for (const auto& p : Parcalar())
  {
    AppendPolyDataShifted(body, p);
  }
  return body;
}

vtkSmartPointer<vtkPolyData> Birlesik()
{
  auto parcalar = Parcalar();
  vtkSmartPointer<vtkPolyData> body = parcalar.front();
  for (std::size_t i = 1; i < parcalar.size(); ++i)
  {
    vtkNew<vkfBooleanFilter> union_;
    union_->SetOperationToUnion();
    union_->SetInputPolyDataAt(0, body);
    union_->SetInputPolyDataAt(1, parcalar[i]);
    union_->Update();
    body = vtkSmartPointer<vtkPolyData>::New();
    body->DeepCopy(union_->GetOutput());
  }
  return body;
}

vtkSmartPointer<vtkPolyData> Kesilmemis(vtkPolyData* body)
{
  return body;
}

/// Output of the cut-out on `body`.
vtkSmartPointer<vtkPolyData> Cikti(vtkPolyDataAlgorithm* cut, vtkPolyData* body)
{
  SetInputPolyData(cut, body);
  cut->Update();
  auto out = vtkSmartPointer<vtkPolyData>::New();
  out->DeepCopy(cut->GetOutput());
  return out;
}

/// A notch 10 cm into the xmin side, all along, 4 cm down from the top:
/// through the left stringer and every tread's end.
vtkSmartPointer<vtkPolyData> YanKertik(vtkPolyData* body)
{
  vtkNew<vkiKertikAc3D> cut;
  cut->SetSides(-1, 0);
  cut->SetEndHeight(3.5);
  cut->SetInnerHeight(3.5);
  cut->SetNotchLength(10);
  return Cikti(cut, body);
}

/// A hole down through the middle tread where it reaches into the right
/// stringer.
vtkSmartPointer<vtkPolyData> Delik(vtkPolyData* body)
{
  vtkNew<vkiDelikAc3D> cut;
  const double center[3] = { 31, 50, 7.5 };
  const int down[3] = { 0, 0, -1 };
  cut->SetCenter(center);
  cut->SetDirection(down);
  cut->SetRadius(3);
  return Cikti(cut, body);
}

struct Case
{
  const char* name;
  Kes kes;
};

void PrintTo(const Case& c, std::ostream* os)
{
  *os << c.name;
}

class PartCutRender : public ::testing::TestWithParam<Case>
{
protected:
  void SetUp() override
  {
    this->Actor->SetMapper(this->Mapper);
    this->Scene.Renderer->AddActor(this->Actor);
    vtkCamera* camera = this->Scene.Renderer->GetActiveCamera();
    camera->SetFocalPoint(0, 45, 0);
    camera->SetPosition(-90, -60, 110);
    camera->SetViewUp(0, 0, 1);
    camera->SetViewAngle(40);
    camera->SetClippingRange(50, 400);
  }

  /// The picture of `body` alone, as RGB bytes; kept as a file named
  /// `ad` when the test has failed.
  std::vector<unsigned char> Ciz(vtkPolyData* body, const std::string& ad)
  {
    if (this->Kati)
    {
      this->Mapper->RemoveInput(this->Kati);
    }
    this->Kati = vtkSmartPointer<vkfSpeedyPolyData>::New();
    this->Kati->SetCells(body, VTK_POLYGON);
    this->Kati->SetColor(0.8, 0.7, 0.3);
    this->Mapper->AddInput(this->Kati);
    this->Mapper->FlushPendingAdds();
    this->Scene.Render();
    if (HasFailure())
    {
      this->Scene.Save(std::string("PartCut_") + GetParam().name + "_" + ad);
    }
    vtkImageData* image = this->Scene.Grabber->GetOutput();
    auto* p = static_cast<unsigned char*>(image->GetScalarPointer());
    return std::vector<unsigned char>(p, p + 3 * image->GetNumberOfPoints());
  }

  RenderScene Scene{ 400, 400 };
  vtkNew<vkfSpeedyPolyDataMapper> Mapper;
  vtkNew<vtkActor> Actor;
  vtkSmartPointer<vkfSpeedyPolyData> Kati;
};
}

TEST_P(PartCutRender, PartsSideBySideLookAsTheirUnion)
{
  const auto yanYana = GetParam().kes(YanYana());
  const auto birlesikKati = GetParam().kes(Birlesik());
  const std::vector<unsigned char> parcalar = this->Ciz(yanYana, "parts");
  const std::vector<unsigned char> birlesik = this->Ciz(birlesikKati, "union");
  ASSERT_EQ(parcalar.size(), birlesik.size());
  int cizilen = 0;
  int farkli = 0;
  for (std::size_t i = 0; i < parcalar.size(); i += 3)
  {
    bool bos = true;
    bool ayni = true;
    for (std::size_t k = 0; k < 3; ++k)
    {
      bos = bos && birlesik[i + k] == 0;
      ayni = ayni && std::abs(parcalar[i + k] - birlesik[i + k]) <= 2;
    }
    cizilen += bos ? 0 : 1;
    farkli += ayni ? 0 : 1;
  }
  EXPECT_GT(cizilen, 20000) << "the flight fills much of the picture";
  EXPECT_LE(farkli, cizilen / 2000) << farkli << " of " << cizilen << " pixels differ";
  if (HasFailure())
  {
    this->Ciz(yanYana, "parts");
    this->Ciz(birlesikKati, "union");
  }
}

INSTANTIATE_TEST_SUITE_P(Operasyonlar3D, PartCutRender,
  ::testing::Values(Case{ "Uncut", &Kesilmemis }, Case{ "NotchAlongItsSide", &YanKertik },
    Case{ "HoleThroughATreadAndAStringer", &Delik }),
  [](const auto& info) { return std::string(info.param.name); });
