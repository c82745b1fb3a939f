/**
 * @class   vkfBooleanMeshFilter
 * @brief   Union, intersection or difference of two closed surface meshes,
 *          computed by exact-predicate corefinement.
 *
 * Port 0 is operand A, port 1 operand B; only their polygon cells count.
 * Each operand must be closed, free of self-intersections and bound a volume
 * (or have no polygons: the empty solid); its orientation does not matter.
 * The output is a closed, outward triangle mesh. When an operand does not
 * qualify or the computation fails, the request reports an error, leaves
 * the output empty, sets OperationFailed and returns 0; so does a request
 * stopped by its thread's stop (vkfBooleanStop), or left off as optional
 * work once its thread's measured account is spent (vkfBuildAccount),
 * without an error.
 */
#ifndef vkfBooleanMeshFilter_h
#define vkfBooleanMeshFilter_h

#include <vtkPolyDataAlgorithm.h>

class vkfBooleanMeshFilter : public vtkPolyDataAlgorithm
{
public:
  static vkfBooleanMeshFilter* New();
  vtkTypeMacro(vkfBooleanMeshFilter, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Feeds `data` to input port 0 (A) or 1 (B).
  virtual void SetInputPolyDataAt(int port, vtkPolyData* data);
  /// 0 union, 1 intersection, 2 A minus B (default); clamped to 0..2.
  vtkSetClampMacro(Operation, int, 0, 2);
  vtkGetMacro(Operation, int);
  /// True when the last request could not compute the operation.
  vtkGetMacro(OperationFailed, bool);
  /// The work the last computation took beyond its operands (pairs of
  /// triangles checked, intersection points: vkfBooleanWork).
  vtkGetMacro(Work, double);

protected:
  vkfBooleanMeshFilter();
  ~vkfBooleanMeshFilter() override = default;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  int Operation = 2;
  bool OperationFailed = false;
  double Work = 0;

private:
  vkfBooleanMeshFilter(const vkfBooleanMeshFilter&) = delete;
  void operator=(const vkfBooleanMeshFilter&) = delete;
};

#endif
