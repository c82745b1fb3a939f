/**
 * @class   vkiKesitDaire3D
 * @brief   Tube solid: a capped cylinder around every centre-line segment.
 *
 * Segments are independent: each AddSegment adds two points and one line,
 * and each segment becomes its own closed cylinder. With Triangulate on (the
 * default) the output is a closed, outward-oriented triangle mesh; with it
 * off the sides and caps come as the tube filter makes them (strips).
 */
#ifndef vkiKesitDaire3D_h
#define vkiKesitDaire3D_h

#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitTaban3D.h"

class vtkPolyData;
class vtkTriangleFilter;
class vtkTubeFilter;

class vkiKesitDaire3D : public vkiKesitTaban3D
{
public:
  static vkiKesitDaire3D* New();
  vtkTypeMacro(vkiKesitDaire3D, vkiKesitTaban3D);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Passes the settings to the internal tube and triangle filters.
  virtual void ConfigureTube();
  /// Runs the internal pipeline.
  virtual void BuildTube();
  /// Removes every segment.
  virtual void ResetSegments();

  /// Tube radius in cm; the tube filter clamps it to 0 or more.
  vtkSetMacro(Radius, double);
  vtkGetMacro(Radius, double);
  /// Sides of the cross-section polygon; the tube filter uses at least 3.
  vtkSetMacro(NumberOfSides, int);
  vtkGetMacro(NumberOfSides, int);
  /// Non-zero: triangles only, duplicate cap points merged (closed mesh).
  vtkSetMacro(Triangulate, int);
  vtkGetMacro(Triangulate, int);
  vtkBooleanMacro(Triangulate, int);

  /// Appends the segment p1-p2 (cm) as its own two points and one line.
  virtual void AddSegment(const double p1[3], const double p2[3]);
  virtual void AddSegment(double x1, double y1, double z1, double x2, double y2, double z2);
  /// End points of segment i. Out of range: error, both points set to 0, false.
  virtual bool GetSegment(vtkIdType i, double p1[3], double p2[3]);
  virtual vtkIdType GetNumberOfSegments();

protected:
  vkiKesitDaire3D();
  ~vkiKesitDaire3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  // Unset radii were undefined once; VTK's own tube default keeps an
  // unconfigured solid well formed.
  double Radius = 0.5;
  int NumberOfSides = 25;
  int Triangulate = 1;
  vtkTubeFilter* TubeFilter;
  vtkPolyData* CenterLine;
  vtkTriangleFilter* TriangleFilter = nullptr;

private:
  vkiKesitDaire3D(const vkiKesitDaire3D&) = delete;
  void operator=(const vkiKesitDaire3D&) = delete;

  void AllocateCenterLine();
};

#endif
