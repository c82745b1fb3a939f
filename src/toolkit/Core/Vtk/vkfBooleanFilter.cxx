/*
 * Front end of the Boolean: RequestData first answers exact trivial cases, then checks the
 * thread's stop and build account, charges the operands' triangles to the work account, looks the
 * result up in the shared cache and only then runs the internal mesh filter, storing what it
 * computes. The mesh filter and its error collector are created together on the first computed
 * request and owned here. Failures go through Fail, which empties the output and reports an error
 * only when given a reason. AppendPolyDataShifted separately merges one poly data into another
 * with a translation.
 */
#include "Core/Vtk/vkfBooleanFilter.h"

#include "Core/Grafik/vkfTransform.h"
#include "Core/Vtk/vkfBooleanCache.h"
#include "Core/Vtk/vkfBooleanMeshFilter.h"
#include "Core/Vtk/vkfBooleanStop.h"
#include "Core/Vtk/vkfBooleanWork.h"
#include "Core/Vtk/vkfBuildAccount.h"
#include "Core/Vtk/vkfErrorCollector.h"
#include "Core/Vtk/vkfPointBounds.h"
#include "Core/Vtk/vkfSolidParts.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkInformationVector.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <string>

vtkStandardNewMacro(vkfBooleanFilter);

namespace
{
/// Appends the cells of `from` to `to` with every point id raised by `shift`.
void AppendCells(vtkCellArray* from, vtkCellArray* to, vtkIdType shift)
{
  // Goes cell by cell through the iterator, so any storage layout reads alike; e.g. triangle
  // (0,1,2) appended with shift 8 becomes (8,9,10).
  auto it = vtk::TakeSmartPointer(from->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    to->InsertNextCell(n);
    for (vtkIdType k = 0; k < n; ++k)
    {
      to->InsertCellPoint(ids[k] + shift);
    }
  }
}

bool BoundsApart(vtkPolyData* a, vtkPolyData* b)
{
  double ba[6], bb[6];
  vkfPointBounds(a->GetPoints(), ba);
  vkfPointBounds(b->GetPoints(), bb);
  // True when the two operands' point bounds do not meet (vkfBoundsMeet).
  return !vkfBoundsMeet(ba, bb);
}
}

void AppendPolyDataShifted(vtkPolyData* target, vtkPolyData* source, const double* offset)
{
  const double none[3] = { 0, 0, 0 };
  // A null offset means no shift.
  const double* d = offset ? offset : none;
  if (!target->GetPoints())
  {
    vtkNew<vtkPoints> points;
    // A target without points gets float points, so appended coordinates are then kept in single
    // precision.
    points->SetDataTypeToFloat();
    target->SetPoints(points);
  }
  vtkPoints* points = target->GetPoints();
  // Index where the source's points start in the target; it is added to every appended cell id.
  const vtkIdType first = points->GetNumberOfPoints();
  if (source->GetPoints())
  {
    for (vtkIdType i = 0; i < source->GetNumberOfPoints(); ++i)
    {
      double p[3];
      source->GetPoint(i, p);
      points->InsertNextPoint(p[0] + d[0], p[1] + d[1], p[2] + d[2]);
    }
  }
  points->Modified();

  using Getter = vtkCellArray* (vtkPolyData::*)();
  using Setter = void (vtkPolyData::*)(vtkCellArray*);
  // One table over the four cell kinds, so each source kind is appended to the same kind in the
  // target.
  const struct
  {
    Getter get;
    Setter set;
  } kinds[4] = { { &vtkPolyData::GetVerts, &vtkPolyData::SetVerts },
    { &vtkPolyData::GetLines, &vtkPolyData::SetLines }, { &vtkPolyData::GetPolys, &vtkPolyData::SetPolys },
    { &vtkPolyData::GetStrips, &vtkPolyData::SetStrips } };
  for (const auto& kind : kinds)
  {
    vtkCellArray* from = (source->*kind.get)();
    // Kinds the source lacks are skipped, leaving the target's array untouched.
    if (from->GetNumberOfCells() == 0)
    {
      continue;
    }
    vtkCellArray* to = (target->*kind.get)();
    if (to->GetNumberOfCells() == 0)
    {
      // An empty kind may be VTK's shared placeholder: give it its own array.
      vtkNew<vtkCellArray> fresh;
      fresh->AllocateEstimate(100, 3);
      (target->*kind.set)(fresh);
      to = fresh;
    }
    AppendCells(from, to, first);
    to->Modified();
  }
  // The cell map, if built, no longer matches the arrays.
  target->DeleteCells();
  target->Modified();
}

vkfBooleanFilter::vkfBooleanFilter()
{
  // Ports 0 and 1 take operands A and B.
  this->SetNumberOfInputPorts(2);
}

vkfBooleanFilter::~vkfBooleanFilter()
{
  // MeshFilter and Errors are created together in ConfigurePipeline, so testing one covers both.
  if (this->MeshFilter)
  {
    this->MeshFilter->Delete();
    this->Errors->Delete();
  }
}

void vkfBooleanFilter::SetInputPolyDataAt(int port, vtkPolyData* data)
{
  SetInputPolyData(this, data, port);
}

void vkfBooleanFilter::ConfigurePipeline()
{
  // Built on the first computed request only; requests answered directly or from the cache never
  // create them.
  if (!this->MeshFilter)
  {
    this->MeshFilter = vkfBooleanMeshFilter::New();
    this->Errors = vkfErrorCollector::New();
    this->Errors->Watch(this->MeshFilter);
  }
  // Settings are copied on each call, so a changed Operation or release flag reaches the mesh
  // filter.
  this->MeshFilter->SetReleaseDataFlag(this->GetReleaseDataFlag());
  this->MeshFilter->SetOperation(this->Operation);
}

void vkfBooleanFilter::ExecutePipeline()
{
  this->MeshFilter->SetInputData(0, this->InputA);
  this->MeshFilter->SetInputData(1, this->InputB);
  // Clearing before Update keeps an earlier run's error from being read as this run's.
  this->Errors->Clear();
  this->MeshFilter->Update();
}

bool vkfBooleanFilter::AnswerDirectly(vtkPolyData* output)
{
  vtkPolyData* a = this->InputA;
  vtkPolyData* b = this->InputB;
  // Only polygon counts decide emptiness; an operand with only lines or verts counts as empty.
  const bool emptyA = a->GetNumberOfPolys() == 0;
  const bool emptyB = b->GetNumberOfPolys() == 0;
  vtkPolyData* answer = nullptr;
  // Empty B: union and difference give A, intersection nothing. Empty A with B not empty: union
  // gives B, the others nothing.
  if (emptyB)
  {
    answer = this->Operation == 1 ? nullptr : a;
  }
  else if (emptyA)
  {
    answer = this->Operation == 0 ? b : nullptr;
  }
  else if (this->Operation != 0 && BoundsApart(a, b))
  {
    // Nothing to cut: the body stays exactly as it is.
    answer = this->Operation == 2 ? a : nullptr;
  }
  else
  {
    return false;
  }
  if (answer)
  {
    // A copy, never shared arrays: callers often copy the output back into
    // the very object they fed in.
    output->DeepCopy(answer);
  }
  else
  {
    // Initialize leaves an empty output, the exact answer for an empty result.
    output->Initialize();
  }
  return true;
}

int vkfBooleanFilter::RequestData(
  vtkInformation*, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  // Kept as members so AnswerDirectly and ExecutePipeline read this request's inputs.
  this->InputA = vtkPolyData::GetData(inputVector[0]);
  this->InputB = vtkPolyData::GetData(inputVector[1]);
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  // Reset per request; each failing path below sets it again.
  this->OperationFailed = false;
  if (!this->InputA || !this->InputB || !output)
  {
    vtkErrorMacro(<< "input can't open");
    this->OperationFailed = true;
    return 0;
  }
  // Trivial answers come before the stop and account checks and are charged nothing.
  if (this->AnswerDirectly(output))
  {
    return 1;
  }
  if (vkfBooleanStop::Requested() || vkfBuildAccount::Check())
  {
    // Fail without a reason returns 1, so a stop or spent account ends the request quietly.
    return this->Fail(output, nullptr);
  }
  // The operands are charged before anything is done with them: the
  // checks and the conversion grow with their triangles.
  vkfBooleanWork* account = vkfBooleanWork::Current();
  // Without an account for this thread nothing is charged.
  if (account &&
    !account->ChargeOperation(vkfBooleanWork::Triangles(this->InputA) + vkfBooleanWork::Triangles(this->InputB)))
  {
    account->Refuse();
    return this->Fail(output, "Boolean operation not made: over the counted work");
  }
  vkfBooleanCache& cache = vkfBooleanCache::Shared();
  // A budget of 0 skips both building the key and storing the result.
  const bool memoise = cache.GetMaximumBytes() > 0;
  std::string key;
  if (memoise)
  {
    key = vkfBooleanCache::MakeKey(this->InputA, this->InputB, this->Operation);
    double work = 0;
    if (cache.Find(key, output, &work))
    {
      // Charged as its computation was, so that what is made never
      // depends on what happened to be memoised.
      if (account && !account->ChargeRecorded(work))
      {
        account->Refuse();
        return this->Fail(output, "Boolean operation not made: over the counted work");
      }
      // A hit returns without building or running the mesh filter.
      return 1;
    }
  }
  this->ConfigurePipeline();
  this->ExecutePipeline();
  if (this->MeshFilter->GetOperationFailed())
  {
    const std::string& why = this->Errors->GetFirstError();
    const char* text = why.empty() ? "Boolean operation failed" : why.c_str();
    // A failure during a stop or a left-off batch is not reported.
    const bool quiet = vkfBooleanStop::Requested() || vkfBuildAccount::LeftOff();
    return this->Fail(output, quiet ? nullptr : text);
  }
  // ShallowCopy shares the mesh filter's arrays; Store keeps its own copy of them, so later
  // changes to the output never reach the cache.
  output->ShallowCopy(this->MeshFilter->GetOutput());
  if (memoise)
  {
    // Stored with the mesh filter's work, so a later hit is charged the same.
    cache.Store(key, output, this->MeshFilter->GetWork());
  }
  return 1;
}

int vkfBooleanFilter::Fail(vtkPolyData* output, const char* why)
{
  // Every failure empties the output; only a given reason turns it into an error and a return of
  // 0.
  this->OperationFailed = true;
  output->Initialize();
  if (!why)
  {
    // A stop is no failure of the pipeline: nothing to report.
    return 1;
  }
  vtkErrorMacro(<< why);
  return 0;
}

void vkfBooleanFilter::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Operation: " << this->Operation << "\n";
  os << indent << "OperationFailed: " << this->OperationFailed << "\n";
}
