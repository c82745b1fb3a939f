/**
 * @class   vkfDirectDrawMapper
 * @brief   Base of the program's mappers that draw geometry they hold
 *          themselves rather than their pipeline input, with their own
 *          shaders and buffers.
 *
 * VTK's render sequence (RenderPiece -> RenderPieceStart / Draw / Finish)
 * is kept, so the render window still knows the mapper and asks it to free
 * its resources when the context goes away; the base class sees only an
 * empty placeholder input. Subclasses make and free their card resources
 * only inside draws and in ReleaseOwnGraphicsResources.
 */
#ifndef vkfDirectDrawMapper_h
#define vkfDirectDrawMapper_h

#include "Core/Vtk/vkfShaderCamera.h"

#include <vtkOpenGLPolyDataMapper.h>
#include <vtkWeakPointer.h>

class vtkOpenGLRenderWindow;

class vkfDirectDrawMapper : public vtkOpenGLPolyDataMapper
{
public:
  vtkTypeMacro(vkfDirectDrawMapper, vtkOpenGLPolyDataMapper);

  /// Frees the subclass's resources in the window's context, forgets the
  /// shader program; the next draw builds everything again.
  void ReleaseGraphicsResources(vtkWindow* window) override;

  ///@{
  /// VTK's render sequence: Render -> RenderPiece -> Start, Draw, Finish.
  /// Start brings the subclass's buffers up to date (UpdateBufferObjects)
  /// and sets point size, line width and polygon offset; Finish undoes the
  /// offset.
  void Render(vtkRenderer* renderer, vtkActor* actor) override;
  void RenderPieceStart(vtkRenderer* renderer, vtkActor* actor) override;
  void RenderPieceFinish(vtkRenderer* renderer, vtkActor* actor) override;
  ///@}

protected:
  vkfDirectDrawMapper();
  ~vkfDirectDrawMapper() override;

  /// Frees every buffer the subclass holds; the context is current.
  virtual void ReleaseOwnGraphicsResources() = 0;
  /// For subclass destructors: frees the resources in the context of the
  /// window last drawn into, when it still exists (the base class's own
  /// clean-up can no longer reach the subclass).
  void ReleaseInLastContext();

  void ComputeBounds() override { this->GetBounds(); }
  void UpdateCameraShiftScale(vtkRenderer*, vtkActor*) override {}
  /// Reads the camera and actor of this frame and sets "VCDCMatrix".
  void SetCameraShaderParameters(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act) override;

  /// An empty box: each minimum the largest double, each maximum its negative.
  static void SetEmptyBounds(double bounds[6]);

  vtkOpenGLHelper ShaderHelper;
  vkfShaderCamera Camera;
  vtkWeakPointer<vtkOpenGLRenderWindow> LastWindow;
  bool ForceRebuild = false; // set by ReleaseGraphicsResources

private:
  vkfDirectDrawMapper(const vkfDirectDrawMapper&) = delete;
  void operator=(const vkfDirectDrawMapper&) = delete;
};

#endif
