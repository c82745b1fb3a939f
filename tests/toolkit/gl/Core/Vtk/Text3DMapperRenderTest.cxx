// The letter-instance mapper draws what the 3D text's mesh draws: the same
// pixels, also after its input changes to labels of other letters.
#include "Core/Vtk/vki3DText.h"
#include "Core/Vtk/vki3DTextMapper.h"
#include "gl/RenderScene.h"

#include <gtest/gtest.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSmartPointer.h>

#include <cstring>
#include <vector>

namespace
{
class Text3DMapperRender : public ::testing::Test
{
protected:
  void SetUp() override
  {
    this->Scene.Renderer->AddActor(this->Actor);
    this->Actor->GetProperty()->SetColor(1.0, 1.0, 1.0);
    // The labels stand in the XZ plane: look along +y at them.
    vtkCamera* camera = this->Scene.Renderer->GetActiveCamera();
    camera->ParallelProjectionOn();
    camera->SetFocalPoint(120.0, 0.0, 30.0);
    camera->SetPosition(120.0, -100.0, 30.0);
    camera->SetViewUp(0.0, 0.0, 1.0);
    camera->SetParallelScale(45.0);
    camera->SetClippingRange(1.0, 200.0);
  }

  void TearDown() override
  {
    if (HasFailure())
    {
      this->Scene.Save(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
  }

  /// The picture's RGB bytes.
  std::vector<unsigned char> Shot()
  {
    this->Scene.Render();
    vtkImageData* image = this->Scene.Grabber->GetOutput();
    const auto* rgb = static_cast<const unsigned char*>(image->GetScalarPointer());
    return std::vector<unsigned char>(rgb, rgb + 3 * image->GetNumberOfPoints());
  }

  /// The picture of the labels drawn from the 3D text's mesh, then drawn
  /// as letter instances by the mapper under test.
  std::vector<unsigned char> AsText(const QVector<vki3DText::Etiket>& labels)
  {
    vtkNew<vki3DText> text;
    text->SetTexts(labels);
    text->Update();
    vtkNew<vtkPolyDataMapper> plain;
    plain->SetInputConnection(text->GetOutputPort());
    this->Actor->SetMapper(plain);
    std::vector<unsigned char> shot = this->Shot();
    std::memcpy(this->Bounds, text->GetOutput()->GetBounds(), sizeof this->Bounds);
    return shot;
  }

  std::vector<unsigned char> AsInstances(const QVector<vki3DText::Etiket>& labels)
  {
    this->Mapper->SetInputData(vtk::TakeSmartPointer(vki3DTextMapper::BuildInstances(labels)));
    this->Actor->SetMapper(this->Mapper);
    return this->Shot();
  }

  RenderScene Scene{ 320, 200 };
  vtkNew<vtkActor> Actor;
  vtkNew<vki3DTextMapper> Mapper;
  double Bounds[6] = { 0, 0, 0, 0, 0, 0 };
};

struct Counts
{
  int Lit = 0;
  int Differing = 0;
};

Counts Compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
  Counts c;
  for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
  {
    c.Lit += a[i] > 127 ? 1 : 0;
    c.Differing += (a[i] > 127) != (b[i] > 127) ? 1 : 0;
  }
  return c;
}

QVector<vki3DText::Etiket> Numbers(const char* prefix, int count, int first)
{
  QVector<vki3DText::Etiket> labels;
  for (int i = 0; i < count; ++i)
  {
    labels.push_back({ 8.0 + 30.0 * (i % 8), 0.0, 2.0 + 12.0 * (i / 8), QString("%1%2").arg(prefix).arg(first + 37 * i) });
  }
  return labels;
}
}

TEST_F(Text3DMapperRender, InstancesCoverTheTextsPixels)
{
  // Letters of the first set, then a set of fewer letters (the mapper drops
  // the meshes it no longer needs), then the first again.
  const QVector<vki3DText::Etiket> sets[3] = { Numbers("D", 40, 1), Numbers("C", 16, 7), Numbers("D", 40, 1) };
  for (int k = 0; k < 3; ++k)
  {
    const std::vector<unsigned char> text = this->AsText(sets[k]);
    const std::vector<unsigned char> instances = this->AsInstances(sets[k]);
    const Counts c = Compare(text, instances);
    // Over a thousand lit pixels; only edge pixels may flip, where two
    // single-precision sums round apart.
    EXPECT_GT(c.Lit, 1000) << "set " << k;
    EXPECT_LE(c.Differing * 100, c.Lit) << "set " << k << ": " << c.Differing << " of " << c.Lit;

    // The bounds hold the letters and add at most a letter's size.
    const double* b = this->Mapper->GetBounds();
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_LE(b[2 * i], this->Bounds[2 * i] + 1e-3) << "set " << k;
      EXPECT_GE(b[2 * i + 1], this->Bounds[2 * i + 1] - 1e-3) << "set " << k;
      EXPECT_LE(b[2 * i + 1] - b[2 * i], this->Bounds[2 * i + 1] - this->Bounds[2 * i] + 10.0) << "set " << k;
    }
  }
}
