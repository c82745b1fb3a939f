/*
 * The mapper keeps VTK's render sequence but draws its own buffers. It remembers the last OpenGL
 * window it drew into, so it can free those buffers in that window's context later.
 */
#include "Core/Vtk/vkfDirectDrawMapper.h"

#include "Core/Vtk/vkfContextScope.h"
#include "Core/Vtk/vkfDrawState.h"

#include <vtkOpenGLRenderWindow.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkRenderer.h>

#include <limits>

vkfDirectDrawMapper::vkfDirectDrawMapper()
{
  // The base class renders only when its input has a points object.
  vtkNew<vtkPolyData> placeholder;
  vtkNew<vtkPoints> noPoints;
  placeholder->SetPoints(noPoints);
  this->SetInputData(placeholder);
}

vkfDirectDrawMapper::~vkfDirectDrawMapper() = default;

void vkfDirectDrawMapper::ReleaseInLastContext()
{
  if (this->LastWindow)
  {
    // LastWindow is a weak pointer, so it becomes null once that window is gone, and then nothing
    // is freed.
    vkfContextScope context(nullptr, this->LastWindow);
    this->ReleaseOwnGraphicsResources();
  }
}

void vkfDirectDrawMapper::ReleaseGraphicsResources(vtkWindow* window)
{
  {
    // The subclass's buffers are freed while the right context is current. Only after that are the
    // shader and the base class's resources released.
    vkfContextScope context(window, this->LastWindow);
    this->ReleaseOwnGraphicsResources();
  }
  this->ShaderHelper.ReleaseGraphicsResources(window);
  // Makes the next draw rebuild everything.
  this->ForceRebuild = true;
  this->Superclass::ReleaseGraphicsResources(window);
  this->Modified();
}

void vkfDirectDrawMapper::Render(vtkRenderer* renderer, vtkActor* actor)
{
  // Calls RenderPiece directly, which runs Start, Draw and Finish in order.
  this->RenderPiece(renderer, actor);
}

void vkfDirectDrawMapper::RenderPieceStart(vtkRenderer* renderer, vtkActor* actor)
{
  this->LastWindow = vtkOpenGLRenderWindow::SafeDownCast(renderer->GetRenderWindow());
  this->TimeToDraw = 0.0;
  this->UpdateBufferObjects(renderer, actor);
  // Forgets the buffer bound in the previous frame, so the first draw of this frame binds its own.
  this->LastBoundBO = nullptr;
  vkfDrawState::Begin(this, renderer, actor);
}

void vkfDirectDrawMapper::RenderPieceFinish(vtkRenderer* renderer, vtkActor*)
{
  vkfDrawState::End(renderer);
  // A draw that recorded no time reports a small positive time instead, so the reported time is
  // never zero.
  if (this->TimeToDraw == 0.0)
  {
    this->TimeToDraw = 0.0001;
  }
  this->UpdateProgress(1.0);
}

void vkfDirectDrawMapper::SetCameraShaderParameters(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act)
{
  this->Camera.Update(ren, act);
  this->Camera.SetProjection(cellBO.Program);
}

void vkfDirectDrawMapper::SetEmptyBounds(double bounds[6])
{
  for (int axis = 0; axis < 3; ++axis)
  {
    // The minimum starts at the largest double and the maximum at its negative, so the first real
    // point replaces both.
    bounds[2 * axis] = std::numeric_limits<double>::max();
    bounds[2 * axis + 1] = -std::numeric_limits<double>::max();
  }
}
