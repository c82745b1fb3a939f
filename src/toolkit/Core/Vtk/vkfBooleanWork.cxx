/*
 * Each thread keeps its own account pointer, which the constructor sets and the destructor
 * restores, so accounts nest. A charge is added to Work only if the total stays within Budget, and
 * only then does the matching counter in the report grow. A refused charge changes nothing.
 * Triangles estimates an operand's size from the sizes of its polygon array.
 */
#include "Core/Vtk/vkfBooleanWork.h"

#include <vtkCellArray.h>
#include <vtkPolyData.h>

namespace
{
thread_local vkfBooleanWork* tWork = nullptr;
}

double vkfBooleanWork::Triangles(vtkPolyData* data)
{
  vtkCellArray* polys = data ? data->GetPolys() : nullptr;
  if (!polys)
  {
    return 0;
  }
  // Each polygon of n points is n - 2 triangles: all points less two per
  // polygon, read from the array sizes alone.
  const double points = static_cast<double>(polys->GetNumberOfConnectivityIds());
  const double cells = static_cast<double>(polys->GetNumberOfCells());
  // For example, a quad and a triangle give 7 ids and 2 cells, so 7 - 4 = 3 triangles.
  return points > 2 * cells ? points - 2 * cells : 0;
}

vkfBooleanWork::vkfBooleanWork(double budget)
  : Budget(budget)
  , Previous(tWork)
{
  tWork = this;
}

vkfBooleanWork::~vkfBooleanWork()
{
  tWork = this->Previous;
}

vkfBooleanWork* vkfBooleanWork::Current()
{
  return tWork;
}

bool vkfBooleanWork::Charge(double work)
{
  // A total exactly equal to the budget is allowed. For example, with budget 1000 and 900 already
  // done, ChargeOperation(50) would bring the total to 1150, so it is refused.
  if (this->Done.Work + work > this->Budget)
  {
    return false;
  }
  this->Done.Work += work;
  return true;
}

bool vkfBooleanWork::ChargeOperation(double operandTriangles)
{
  if (!this->Charge(PerOperation + operandTriangles))
  {
    return false;
  }
  ++this->Done.Operations;
  this->Done.OperandTriangles += operandTriangles;
  return true;
}

bool vkfBooleanWork::ChargePairs(long long pairs)
{
  if (!this->Charge(PerPair * static_cast<double>(pairs)))
  {
    return false;
  }
  this->Done.Pairs += pairs;
  return true;
}

bool vkfBooleanWork::ChargeNodes(long long nodes)
{
  if (!this->Charge(PerNode * static_cast<double>(nodes)))
  {
    return false;
  }
  this->Done.Nodes += nodes;
  return true;
}

bool vkfBooleanWork::ChargeRecorded(double work)
{
  return this->Charge(work);
}
