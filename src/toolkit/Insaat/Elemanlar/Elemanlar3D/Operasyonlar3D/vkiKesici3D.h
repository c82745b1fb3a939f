/**
 * @class   vkiKesici3D
 * @brief   Subtracts a cutting body from a solid, cut after cut, for the
 *          hole and notch cut-outs.
 *
 * Each cut works on what the earlier ones left. A cut that fails (for
 * example a cutter that is not a closed solid) leaves the solid as it was:
 * an element must keep its uncut solid rather than lose it.
 */
#ifndef vkiKesici3D_h
#define vkiKesici3D_h

#include <vtkSmartPointer.h>

#include <string>

class vkfBooleanFilter;
class vkfErrorCollector;
class vtkAlgorithm;
class vtkInformationVector;
class vtkPolyData;

class vkiKesici3D
{
public:
  /// The output of `cutter` is what each cut subtracts.
  explicit vkiKesici3D(vtkAlgorithm* cutter);
  ~vkiKesici3D();
  vkiKesici3D(const vkiKesici3D&) = delete;
  void operator=(const vkiKesici3D&) = delete;

  /// Takes a cut-out's input (port 0) and output poly data; a missing one is
  /// reported on `owner` ("input can't open", "input can't output") and
  /// gives false.
  static bool TakeRequest(vtkAlgorithm* owner, vtkInformationVector** inputVector,
    vtkInformationVector* outputVector, vtkPolyData*& input, vtkPolyData*& output);

  /// Starts on `body`, which is never modified.
  void Start(vtkPolyData* body, int releaseDataFlag);
  /// Subtracts the cutter's present output. On failure returns false, says
  /// why in `why` and keeps the body as it was; a body or cutter with a
  /// coordinate that is not finite or beyond 1e6 is not cut. Once the
  /// thread's stop is requested (vkfBooleanStop) nothing more is cut and
  /// `why` is empty: a stop is no fault to report.
  bool Cut(std::string& why);
  /// Puts the result into `output` (a copy of the body when nothing was
  /// cut) and lets go of the body.
  void Finish(vtkPolyData* output);

private:
  vkfBooleanFilter* Boolean;
  vkfErrorCollector* Errors;
  vtkAlgorithm* Source;
  vtkPolyData* Original = nullptr;
  vtkSmartPointer<vtkPolyData> Body;
};

#endif
