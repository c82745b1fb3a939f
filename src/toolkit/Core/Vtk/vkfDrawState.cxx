/*
 * Begin and End wrap a draw. Begin sets point size and line width, then enables a polygon offset
 * according to VTK's global coincident-topology mode. End disables the offset under the same test
 * of that mode.
 */
#include "Core/Vtk/vkfDrawState.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLState.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtk_glew.h>

namespace
{
vtkOpenGLState* StateOf(vtkRenderer* renderer)
{
  // Requires the renderer's window to be an OpenGL render window; the cast does not check this.
  return static_cast<vtkOpenGLRenderWindow*>(renderer->GetRenderWindow())->GetState();
}
}

void vkfDrawState::Begin(vtkObject* reporter, vtkRenderer* renderer, vtkActor* actor)
{
  vtkOpenGLState* state = StateOf(renderer);
  state->vtkglPointSize(static_cast<float>(actor->GetProperty()->GetPointSize()));
  state->vtkglLineWidth(static_cast<float>(actor->GetProperty()->GetLineWidth()));

  // The mode is global to all mappers, not set per actor.
  const int mode = vtkMapper::GetResolveCoincidentTopology();
  if (mode == VTK_RESOLVE_OFF)
  {
    return;
  }
  state->vtkglEnable(GL_POLYGON_OFFSET_FILL);
  if (mode == VTK_RESOLVE_SHIFT_ZBUFFER)
  {
    vtkErrorWithObjectMacro(
      reporter, << "GetResolveCoincidentTopologyZShift is not supported use Polygon offset instead");
    // The factor is the z shift times four and the units are zero; for example, a z shift of 0.5
    // gives a factor of 2.
    glPolygonOffset(static_cast<float>(vtkMapper::GetResolveCoincidentTopologyZShift() * 4.0), 0.0f);
    return;
  }
  double factor = 0.0;
  double units = 0.0;
  vtkMapper::GetResolveCoincidentTopologyPolygonOffsetParameters(factor, units);
  glPolygonOffset(static_cast<float>(factor), static_cast<float>(units));
}

void vkfDrawState::End(vtkRenderer* renderer)
{
  // Tests the same mode as Begin, so the offset is disabled only when Begin enabled it.
  if (vtkMapper::GetResolveCoincidentTopology() != VTK_RESOLVE_OFF)
  {
    StateOf(renderer)->vtkglDisable(GL_POLYGON_OFFSET_FILL);
  }
}
