/**
 * @class   vkfShaderCamera
 * @brief   Hands the camera of one frame to the program's own shaders as
 *          "MCVCMatrix" (model to view) and "VCDCMatrix" (view to clip).
 *
 * The model-view product is formed in double precision and may include a
 * per-mesh shift, so vertices stored relative to a point near them are
 * placed exactly even far from the origin.
 */
#ifndef vkfShaderCamera_h
#define vkfShaderCamera_h

class vtkActor;
class vtkMatrix4x4;
class vtkRenderer;
class vtkShaderProgram;

class vkfShaderCamera
{
public:
  /// Reads the camera and actor matrices of the frame about to be drawn.
  void Update(vtkRenderer* renderer, vtkActor* actor);
  /// Sets "VCDCMatrix" and forgets which model-view was sent last.
  void SetProjection(vtkShaderProgram* program);
  /// Sets "MCVCMatrix" for vertices stored relative to shift (world units);
  /// skipped when the same shift was sent last.
  void SetModelView(vtkShaderProgram* program, const double shift[3]);

private:
  double ModelViewT[4][4] = {}; // (view * actor) transposed, as GL reads it
  vtkMatrix4x4* Projection = nullptr; // owned by the camera
  double SentShift[3] = { 0.0, 0.0, 0.0 };
  bool Sent = false;
};

#endif
