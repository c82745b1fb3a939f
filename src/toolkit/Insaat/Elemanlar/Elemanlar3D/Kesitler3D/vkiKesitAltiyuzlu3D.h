/**
 * @class   vkiKesitAltiyuzlu3D
 * @brief   Six-faced solid through eight corners (a general hexahedron).
 *
 * Corners 0-3 are one quadrilateral and 4-7 the opposite one, laid out as
 * the box solid lays them out (0: -x,+y; 1: +x,+y; 2: +x,-y; 3: -x,-y, then
 * the same four above); with that layout every face points outward. The
 * mirror operations keep the faces outward. All corners start at the origin.
 */
#ifndef vkiKesitAltiyuzlu3D_h
#define vkiKesitAltiyuzlu3D_h

#include <vtkPolyDataAlgorithm.h>

class vtkPoints;

class vkiKesitAltiyuzlu3D : public vtkPolyDataAlgorithm
{
public:
  static vkiKesitAltiyuzlu3D* New();
  vtkTypeMacro(vkiKesitAltiyuzlu3D, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Reverses the point order of every face.
  virtual void ReverseFaces();
  /// Non-zero (default): the output is triangles; otherwise six quads.
  vtkSetMacro(Triangulate, int);
  vtkGetMacro(Triangulate, int);
  vtkBooleanMacro(Triangulate, int);
  /// Sets corner i (0..7) in cm; an index out of range is reported and ignored.
  virtual void SetCorner(int i, double x, double y, double z);
  virtual void SetCorner(int i, const double p[3]);
  /// Reflect every corner about the plane x = x0 (y = y0, z = z0) and
  /// reverse the faces, so they still point outward.
  virtual void MirrorX(double x0);
  virtual void MirrorY(double y0);
  virtual void MirrorZ(double z0);
  /// Puts the six faces back in their initial orientation; corners stay.
  virtual void RebuildFaces();

protected:
  vkiKesitAltiyuzlu3D();
  ~vkiKesitAltiyuzlu3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  vtkPoints* Corners;
  vtkPolyData* Faces;
  int Triangulate = 1;

private:
  vkiKesitAltiyuzlu3D(const vkiKesitAltiyuzlu3D&) = delete;
  void operator=(const vkiKesitAltiyuzlu3D&) = delete;

  bool CheckCorner(int i);
  void Mirror(int axis, double origin);
};

#endif
