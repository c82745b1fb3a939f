/**
 * @class   vkfDrawState
 * @brief   OpenGL state that the program's own mappers set around a draw:
 *          point size, line width and the polygon offset that resolves
 *          coincident topology.
 *
 * Everything goes through the render window's state object so that VTK's
 * state cache stays in step; glPolygonOffset has no wrapper there.
 */
#ifndef vkfDrawState_h
#define vkfDrawState_h

class vtkActor;
class vtkObject;
class vtkRenderer;

class vkfDrawState
{
public:
  /// Sets point size and line width from the actor's property and, while
  /// VTK's coincident-topology resolution is on, enables the polygon offset.
  /// The shift-z-buffer mode is reported through reporter and replaced by
  /// an offset of four times the z shift.
  static void Begin(vtkObject* reporter, vtkRenderer* renderer, vtkActor* actor);
  /// Undoes the polygon offset of Begin.
  static void End(vtkRenderer* renderer);
};

#endif
