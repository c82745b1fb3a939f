// A fixed-size render window under the test display with a renderer and a
// camera looking down -z, for tests that check what a person would see.
#ifndef RenderScene_h
#define RenderScene_h

#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkWindowToImageFilter.h>

#include <array>
#include <filesystem>
#include <string>

struct RenderScene
{
  /// The X display every test window of this process is opened on.
  static void* SharedDisplay();

  vtkNew<vtkRenderWindow> Window;
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkWindowToImageFilter> Grabber;

  explicit RenderScene(int width = 200, int height = 200)
  {
    this->Window->SetDisplayId(SharedDisplay());
    this->Window->SetSize(width, height);
    this->Window->SetMultiSamples(0);
    this->Window->AddRenderer(this->Renderer);
    this->Renderer->SetBackground(0.0, 0.0, 0.0);
    this->Grabber->SetInput(this->Window);
    this->Grabber->ReadFrontBufferOff();
    this->Grabber->ShouldRerenderOff();
    this->Grabber->SetInputBufferTypeToRGB();
  }

  /// Parallel projection looking down -z at (cx, cy), half height scale.
  void LookDown(double cx, double cy, double scale)
  {
    vtkCamera* camera = this->Renderer->GetActiveCamera();
    camera->ParallelProjectionOn();
    camera->SetFocalPoint(cx, cy, 0.0);
    camera->SetPosition(cx, cy, 100.0);
    camera->SetViewUp(0.0, 1.0, 0.0);
    camera->SetParallelScale(scale);
    camera->SetClippingRange(1.0, 200.0);
  }

  /// Perspective camera at (cx, cy, height) looking down -z at (cx, cy, 0).
  void LookFrom(double cx, double cy, double height)
  {
    vtkCamera* camera = this->Renderer->GetActiveCamera();
    camera->ParallelProjectionOff();
    camera->SetFocalPoint(cx, cy, 0.0);
    camera->SetPosition(cx, cy, height);
    camera->SetViewUp(0.0, 1.0, 0.0);
    camera->SetViewAngle(30.0);
    camera->SetClippingRange(0.5 * height, 2.0 * height);
  }

  /// Renders and reads the picture back.
  void Render()
  {
    this->Window->Render();
    this->Grabber->Modified();
    this->Grabber->Update();
  }

  std::array<int, 3> Pixel(int x, int y)
  {
    auto* rgb = static_cast<unsigned char*>(this->Grabber->GetOutput()->GetScalarPointer(x, y, 0));
    return { rgb[0], rgb[1], rgb[2] };
  }

  /// Display position of a world point.
  std::array<double, 2> Display(double x, double y, double z)
  {
    this->Renderer->SetWorldPoint(x, y, z, 1.0);
    this->Renderer->WorldToDisplay();
    double d[3];
    this->Renderer->GetDisplayPoint(d);
    return { d[0], d[1] };
  }

  /// Writes the picture as <name>.png to the build tree's screenshot folder.
  void Save(const std::string& name)
  {
    const std::filesystem::path folder(ZK_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    vtkNew<vtkPNGWriter> writer;
    writer->SetFileName((folder / (name + ".png")).string().c_str());
    writer->SetInputConnection(this->Grabber->GetOutputPort());
    writer->Write();
  }
};

#endif
