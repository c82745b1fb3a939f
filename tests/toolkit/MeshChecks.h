// Shared checks for the geometry tests: watertightness, orientation and
// volume of a surface mesh, and a catcher for VTK's error and warning texts.
#ifndef MeshChecks_h
#define MeshChecks_h

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkLogger.h>
#include <vtkObjectFactory.h>
#include <vtkOutputWindow.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <map>
#include <string>
#include <utility>

namespace MeshChecks
{
/// Volume enclosed by the polygons (fan-triangulated): positive when the
/// faces point outward, negative when the mesh is inside out.
inline double SignedVolume(vtkPolyData* mesh)
{
  double volume = 0.0;
  auto it = vtk::TakeSmartPointer(mesh->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    double a[3];
    mesh->GetPoint(ids[0], a);
    for (vtkIdType k = 1; k + 1 < n; ++k)
    {
      double b[3], c[3];
      mesh->GetPoint(ids[k], b);
      mesh->GetPoint(ids[k + 1], c);
      volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                  a[2] * (b[0] * c[1] - b[1] * c[0])) /
        6.0;
    }
  }
  return volume;
}

/// True when every directed edge of the polygons is met exactly once by its
/// reverse: closed, manifold along edges, consistently oriented.
inline bool IsClosedAndConsistent(vtkPolyData* mesh)
{
  std::map<std::pair<vtkIdType, vtkIdType>, int> edges;
  auto it = vtk::TakeSmartPointer(mesh->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    for (vtkIdType k = 0; k < n; ++k)
    {
      ++edges[{ ids[k], ids[(k + 1) % n] }];
    }
  }
  for (const auto& e : edges)
  {
    if (e.second != 1)
    {
      return false;
    }
    const auto back = edges.find({ e.first.second, e.first.first });
    if (back == edges.end() || back->second != 1)
    {
      return false;
    }
  }
  return !edges.empty();
}

/// True when the mesh has cells and every one is a polygon of 3 points.
inline bool AllTriangles(vtkPolyData* mesh)
{
  if (mesh->GetNumberOfCells() == 0 || mesh->GetNumberOfCells() != mesh->GetNumberOfPolys())
  {
    return false;
  }
  auto it = vtk::TakeSmartPointer(mesh->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    if (it->GetCurrentCell()->GetNumberOfIds() != 3)
    {
      return false;
    }
  }
  return true;
}

/// Output window that keeps VTK's messages instead of printing them.
class CapturingWindow : public vtkOutputWindow
{
public:
  static CapturingWindow* New() { VTK_STANDARD_NEW_BODY(CapturingWindow); }
  vtkTypeMacro(CapturingWindow, vtkOutputWindow);
  void DisplayText(const char* text) override { this->Text += text; }
  std::string Text;
};

/// While alive, VTK's errors and warnings go into Text() (and not to the
/// logger's console copy).
class MessageCatcher
{
public:
  MessageCatcher()
    : Previous(vtkOutputWindow::GetInstance())
  {
    vtkOutputWindow::SetInstance(this->Window);
    vtkLogger::SetStderrVerbosity(vtkLogger::VERBOSITY_OFF);
  }
  ~MessageCatcher()
  {
    vtkLogger::SetStderrVerbosity(vtkLogger::VERBOSITY_INFO);
    vtkOutputWindow::SetInstance(this->Previous);
  }
  const std::string& Text() const { return this->Window->Text; }
  bool Contains(const std::string& s) const { return this->Window->Text.find(s) != std::string::npos; }
  void Clear() { this->Window->Text.clear(); }

private:
  vtkSmartPointer<vtkOutputWindow> Previous;
  vtkSmartPointer<CapturingWindow> Window = vtkSmartPointer<CapturingWindow>::New();
};
}

#endif
