/**
 * @class   vkfBooleanFilter
 * @brief   Boolean of two closed solids: the front end every caller uses.
 *
 * Port 0 is the body A, port 1 the cutter or added part B. Operation 0 is
 * the union, 1 the intersection and 2 (default) the difference A - B.
 *
 * Most requests never reach the mesh library: with an operand that has no
 * polygons, or operands whose bounds are apart (difference, intersection),
 * the answer is immediate and a difference hands back A unchanged. Computed
 * results are memoised by content in vkfBooleanCache::Shared(), so identical
 * members share one computation. A failed operation (an operand open or
 * self-intersecting, or the computation failing) reports an error, leaves
 * the output empty, sets OperationFailed and returns 0; it never throws.
 *
 * Every operation that needs the mesh library is charged to its thread's
 * account (vkfBooleanWork), a memoised one as its computation was: one
 * whose work passes the account is not made and fails so ("over the
 * counted work"). Once its thread's stop is requested (vkfBooleanStop), or
 * once its thread's measured account is spent while its work is optional
 * (vkfBuildAccount), an operation fails at its next step, memoised or not,
 * without an error (the request itself ends normally, with OperationFailed
 * set and an empty output), and nothing of it is memoised.
 */
#ifndef vkfBooleanFilter_h
#define vkfBooleanFilter_h

#include <vtkPolyDataAlgorithm.h>

class vkfBooleanMeshFilter;
class vkfErrorCollector;

/// Appends the points of `source`, moved by `offset` (none: not moved), and
/// its cells re-indexed onto them, to `target`. A target without points gets
/// single-precision ones first.
void AppendPolyDataShifted(vtkPolyData* target, vtkPolyData* source, const double* offset = nullptr);

class vkfBooleanFilter : public vtkPolyDataAlgorithm
{
public:
  static vkfBooleanFilter* New();
  vtkTypeMacro(vkfBooleanFilter, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Creates the internal mesh filter and passes the settings on.
  virtual void ConfigurePipeline();
  /// Runs the mesh filter on both operands (it merges duplicate points
  /// itself, so the operands need no cleaning first).
  virtual void ExecutePipeline();
  /// Feeds `data` to input port 0 (A) or 1 (B).
  virtual void SetInputPolyDataAt(int port, vtkPolyData* data);
  /// 0 union, 1 intersection, 2 A minus B; clamped to 0..2.
  vtkSetClampMacro(Operation, int, 0, 2);
  vtkGetMacro(Operation, int);
  void SetOperationToUnion() { this->SetOperation(0); }
  void SetOperationToDifference() { this->SetOperation(2); }
  /// True when the last request could not compute the operation.
  vtkGetMacro(OperationFailed, bool);

protected:
  vkfBooleanFilter();
  ~vkfBooleanFilter() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  int Operation = 2;
  bool OperationFailed = false;
  vtkPolyData* InputA = nullptr;
  vtkPolyData* InputB = nullptr;
  vkfBooleanMeshFilter* MeshFilter = nullptr;
  vkfErrorCollector* Errors = nullptr;

private:
  vkfBooleanFilter(const vkfBooleanFilter&) = delete;
  void operator=(const vkfBooleanFilter&) = delete;

  /// Answers without the mesh library when that is exact; false otherwise.
  bool AnswerDirectly(vtkPolyData* output);
  /// Fails the request: empties the output and reports `why`; a stop (no
  /// `why`) is reported to nobody and ends the request normally.
  int Fail(vtkPolyData* output, const char* why);
};

#endif
