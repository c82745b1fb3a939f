/**
 * @class   vkfBooleanWork
 * @brief   What the Boolean operations of one build may do and what they
 *          did, on the thread that builds.
 *
 * The work of an operation is counted in operand triangles: a share for
 * the operation itself (PerOperation), each triangle of both operands as
 * they come (the body as it is when cut, and the cutter), each pair of
 * triangles the checks for self-intersection test (PerPair: many pairs
 * where the faces are long and thin), and each intersection point the
 * corefinement finds (PerNode, its dearest step). Fitted to the thread
 * CPU time of some 160 operations on tubes, boxes, sheets, foot plates,
 * anchors, slotted tubes and flights of 50 and 200 treads, notched and
 * holed in every way (0.17 ms + 1 us a triangle + 63 us a point + 0.26 us
 * a pair on a loaded machine, every operation within 0.6 to 1.7 times the
 * fit but the first few of a process): one unit is about 0.9 us of CPU on
 * a quiet core.
 *
 * While an account is open on a thread, every operation the thread runs is
 * charged to it: its operands before it starts, and an operation whose
 * operands pass what is left is not run; its pairs and points as it goes,
 * and one that passes what is left ends there. Such an operation fails
 * ("over the counted work") and leaves nothing memoised; the caller keeps
 * its body uncut, as for any failed cut. Without an account nothing is
 * charged or refused.
 */
#ifndef vkfBooleanWork_h
#define vkfBooleanWork_h

#include "Core/Vtk/vkfUncut.h"

class vtkPolyData;

class vkfBooleanWork
{
public:
  static constexpr double PerOperation = 200;
  static constexpr double PerNode = 64;
  static constexpr double PerPair = 0.25;

  /// The triangles a polygon mesh's polygons make: n - 2 for a polygon of
  /// n points (vertices, lines and strips count nothing); 0 for null.
  static double Triangles(vtkPolyData* data);

  /// What the operations did, in the units above and in their parts.
  struct Report
  {
    double Work = 0;            ///< all of it
    long long Operations = 0;   ///< operations charged (run, or answered from the memo)
    double OperandTriangles = 0;
    long long Pairs = 0;
    long long Nodes = 0;
    int Refused = 0;            ///< operations not run, or ended, for the budget
    vkfUncut Uncut;             ///< places of cuts left uncut: for the measured work, over the bound, or failed
  };

  /// Opens the calling thread's account with `budget`; one open before on
  /// the thread is set aside until this one ends.
  explicit vkfBooleanWork(double budget);
  ~vkfBooleanWork();
  vkfBooleanWork(const vkfBooleanWork&) = delete;
  void operator=(const vkfBooleanWork&) = delete;
  /// The calling thread's account, or null.
  static vkfBooleanWork* Current();

  ///@{
  /// Charges an operation with its operand triangles, pairs or points when
  /// the work stays within the budget and returns true; else charges
  /// nothing and returns false.
  bool ChargeOperation(double operandTriangles);
  bool ChargePairs(long long pairs);
  bool ChargeNodes(long long nodes);
  /// The same for the pairs and points of a memoised result, whose work
  /// was recorded as one number when it was computed.
  bool ChargeRecorded(double work);
  ///@}
  /// An operation was refused or ended for the budget.
  void Refuse() { ++this->Done.Refused; }
  /// Cuts of these places were left uncut (vkiKesici3D).
  void LeaveUncut(const vkfUncut& places) { this->Done.Uncut += places; }

  double GetBudget() const { return this->Budget; }
  const Report& GetReport() const { return this->Done; }

private:
  bool Charge(double work);

  double Budget;
  Report Done;
  vkfBooleanWork* Previous;
};

#endif
