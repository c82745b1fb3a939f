/**
 * @class   vkiKesici3D
 * @brief   Subtracts a cutting body from a solid, cut after cut, for the
 *          hole and notch cut-outs.
 *
 * Each cut works on what the earlier ones left. The solid is taken as its
 * closed parts (vkfSolidParts), which may overlap one another: a cut
 * subtracts the cutter from the parts whose bounds meet the cutter's, one
 * Boolean operation for each group of them that lie apart from each other,
 * and leaves the others as they are; the result is the parts side by side.
 * A solid of one part is cut as a whole, in one operation. A cut that fails
 * in any of its operations (for example a cutter that is not a closed
 * solid) leaves the solid as it was: an element must keep its uncut solid
 * rather than lose it, or show a cut made on some of its parts only. A cut
 * is work that may be left undone (vkfBuildAccount::Optional): once the
 * measured account of its thread is spent, or the counted work of its build
 * (vkfBooleanWork) refuses it, it is left uncut. The places of a cut left
 * uncut are counted, by the cutter's kind and by why (left off for the
 * measured account, over the counted work, failed), to the build and to
 * the measured account (vkfUncut), so that whoever built the solids can say
 * what they lack and why.
 */
#ifndef vkiKesici3D_h
#define vkiKesici3D_h

#include "Core/Vtk/vkfUncut.h"

#include <vtkSmartPointer.h>

#include <cstddef>
#include <string>
#include <vector>

class vkfBooleanFilter;
class vkfErrorCollector;
class vtkAlgorithm;
class vtkInformationVector;
class vtkPolyData;

class vkiKesici3D
{
public:
  /// The output of `cutter` is what each cut subtracts; its places are
  /// counted as places of `kind`.
  vkiKesici3D(vtkAlgorithm* cutter, vkfUncut::Kind kind);
  ~vkiKesici3D();
  vkiKesici3D(const vkiKesici3D&) = delete;
  void operator=(const vkiKesici3D&) = delete;

  /// Takes a cut-out's input (port 0) and output poly data; a missing one is
  /// reported on `owner` ("input can't open", "input can't output") and
  /// gives false.
  static bool TakeRequest(vtkAlgorithm* owner, vtkInformationVector** inputVector,
    vtkInformationVector* outputVector, vtkPolyData*& input, vtkPolyData*& output);

  /// Starts on `body`, which is never modified; it is taken apart into its
  /// parts at the first cut that begins.
  void Start(vtkPolyData* body, int releaseDataFlag);
  /// Whether a cut of `places` places (a notch, the holes of a group) may
  /// begin: false once the thread's stop is requested (vkfBooleanStop), or
  /// once its measured account is spent, the places then counted as left
  /// off.
  bool MayCut(int places) const;
  /// Subtracts the cutter's present output, which cuts `places` places. On
  /// failure returns false, says why in `why`, keeps the body as it was and
  /// counts the places as failed; a body or cutter with a coordinate that
  /// is not finite or beyond 1e6 is not cut. A cut refused by the counted
  /// work counts its places as over the bound (even where the measured
  /// account ran out as well), one left off for the measured work as left
  /// off; once the thread's stop is requested or its measured account is
  /// spent, nothing more is cut and, but for such a refusal, `why` is
  /// empty: neither is a fault to report.
  bool Cut(std::string& why, int places = 1);
  /// Counts `places` places that cannot be cut at all (a hole of a side
  /// count the cut-out does not make) as failed.
  void Fail(int places) const;
  /// Puts the result into `output` (a copy of the body when nothing was
  /// cut; the parts side by side, with points of double precision, when
  /// there are several) and lets go of the body.
  void Finish(vtkPolyData* output);

private:
  struct Part
  {
    vtkSmartPointer<vtkPolyData> Mesh;
    double Bounds[6];
  };
  /// Appends the pieces of `mesh`, with their bounds, to `parts`.
  static void AddParts(vtkPolyData* mesh, std::vector<Part>& parts);
  /// Subtracts the cutter from the parts of `group` (indices into Parts),
  /// which lie apart from each other, into `result`; false, saying why, as
  /// the Boolean filter fails.
  bool CutGroup(const std::vector<std::size_t>& group, std::string& why, vtkSmartPointer<vtkPolyData>& result);

  vkfBooleanFilter* Boolean;
  vkfErrorCollector* Errors;
  vtkAlgorithm* Source;
  const vkfUncut::Kind Kind;
  vtkPolyData* Original = nullptr;
  std::vector<Part> Parts; // the body's parts once a cut has begun
  bool Taken = false;      // the body was taken apart into Parts
  bool Changed = false;    // some cut changed a part
};

#endif
