#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKesici3D.h"

#include "Core/Grafik/AyriGruplar.h"
#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfBooleanStop.h"
#include "Core/Vtk/vkfBooleanWork.h"
#include "Core/Vtk/vkfBuildAccount.h"
#include "Core/Vtk/vkfErrorCollector.h"
#include "Core/Vtk/vkfPointBounds.h"
#include "Core/Vtk/vkfSolidParts.h"

#include <vtkAlgorithm.h>
#include <vtkInformationVector.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <cmath>

namespace
{
// Beyond this distance from the origin (cm) no building part lies, and the
// exact arithmetic of the Boolean operation could run out of range.
const double KoordinatSiniri = 1e6;

/// Counts a cut left uncut to the build (vkfBooleanWork) and to the
/// batch's measured account.
void LeaveUncut(vkfUncut::Why why, vkfUncut::Kind kind, int places)
{
  const vkfUncut u = vkfUncut::Of(why, kind, places);
  if (vkfBooleanWork* w = vkfBooleanWork::Current())
  {
    w->LeaveUncut(u);
  }
  vkfBuildAccount::LeaveUncut(u);
}

bool InRange(vtkPolyData* data)
{
  vtkPoints* points = data ? data->GetPoints() : nullptr;
  if (!points)
  {
    return data != nullptr;
  }
  for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i)
  {
    double p[3];
    points->GetPoint(i, p);
    for (double v : p)
    {
      if (!(std::abs(v) <= KoordinatSiniri))
      {
        return false;
      }
    }
  }
  return true;
}
}

vkiKesici3D::vkiKesici3D(vtkAlgorithm* cutter, vkfUncut::Kind kind)
  : Boolean(vkfBooleanFilter::New())
  , Errors(vkfErrorCollector::New())
  , Source(cutter)
  , Kind(kind)
{
  this->Boolean->SetOperationToDifference();
  this->Boolean->SetInputConnection(1, cutter->GetOutputPort(0));
  this->Errors->Watch(this->Boolean);
}

vkiKesici3D::~vkiKesici3D()
{
  this->Boolean->Delete();
  this->Errors->Delete();
}

bool vkiKesici3D::TakeRequest(vtkAlgorithm* owner, vtkInformationVector** inputVector,
  vtkInformationVector* outputVector, vtkPolyData*& input, vtkPolyData*& output)
{
  input = vtkPolyData::GetData(inputVector[0]);
  if (!input)
  {
    vtkErrorWithObjectMacro(owner, << "input can't open");
    return false;
  }
  output = vtkPolyData::GetData(outputVector);
  if (!output)
  {
    vtkErrorWithObjectMacro(owner, << "input can't output");
    return false;
  }
  return true;
}

void vkiKesici3D::Start(vtkPolyData* body, int releaseDataFlag)
{
  this->Boolean->SetReleaseDataFlag(releaseDataFlag);
  this->Original = body;
  this->Parts.clear();
  this->Taken = false;
  this->Changed = false;
}

bool vkiKesici3D::MayCut(int places) const
{
  if (vkfBooleanStop::Requested())
  {
    return false;
  }
  const vkfBuildAccount::Optional kesim;
  if (vkfBuildAccount::Check())
  {
    LeaveUncut(vkfUncut::LeftOff, this->Kind, places);
    return false;
  }
  return true;
}

void vkiKesici3D::Fail(int places) const
{
  LeaveUncut(vkfUncut::Failed, this->Kind, places);
}

void vkiKesici3D::AddParts(vtkPolyData* mesh, std::vector<Part>& parts)
{
  for (const vtkSmartPointer<vtkPolyData>& piece : vkfSolidParts(mesh))
  {
    Part part{ piece, {} };
    vkfPointBounds(piece->GetPoints(), part.Bounds);
    parts.push_back(part);
  }
}

bool vkiKesici3D::CutGroup(
  const std::vector<std::size_t>& group, std::string& why, vtkSmartPointer<vtkPolyData>& result)
{
  vtkSmartPointer<vtkPolyData> operand = this->Parts[group.front()].Mesh;
  if (group.size() > 1)
  {
    // Parts apart from each other are one closed body: one operation.
    operand = vtkSmartPointer<vtkPolyData>::New();
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    operand->SetPoints(points);
    for (std::size_t i : group)
    {
      AppendPolyDataShifted(operand, this->Parts[i].Mesh);
    }
  }
  if (!InRange(operand))
  {
    why = "coordinates out of range";
    return false;
  }
  this->Boolean->SetInputPolyDataAt(0, operand);
  this->Errors->Clear();
  this->Boolean->Update();
  if (this->Boolean->GetOperationFailed())
  {
    why = this->Errors->GetFirstError();
    return false;
  }
  // Kept apart from the filter, which is fed the next operand.
  result = vtkSmartPointer<vtkPolyData>::New();
  result->ShallowCopy(this->Boolean->GetOutput());
  return true;
}

bool vkiKesici3D::Cut(std::string& why, int places)
{
  why.clear();
  if (!this->MayCut(places))
  {
    return false;
  }
  const vkfBuildAccount::Optional kesim;
  vkfBooleanWork* sayilan = vkfBooleanWork::Current();
  const int reddedilen = sayilan ? sayilan->GetReport().Refused : 0;
  this->Source->Update();
  vtkPolyData* cutter = vtkPolyData::SafeDownCast(this->Source->GetOutputDataObject(0));
  if (!InRange(cutter))
  {
    why = "coordinates out of range";
    this->Fail(places);
    return false;
  }
  if (!this->Taken)
  {
    this->AddParts(this->Original, this->Parts);
    this->Taken = true;
  }
  double reach[6];
  vkfPointBounds(cutter->GetPoints(), reach);
  std::vector<std::size_t> met;
  for (std::size_t i = 0; i < this->Parts.size(); ++i)
  {
    if (vkfBoundsMeet(this->Parts[i].Bounds, reach))
    {
      met.push_back(i);
    }
  }
  const auto clash = [this](std::size_t a, std::size_t b) {
    return vkfBoundsMeet(this->Parts[a].Bounds, this->Parts[b].Bounds);
  };
  const std::vector<std::vector<std::size_t>> groups = GroupApart(met, clash);
  std::vector<vtkSmartPointer<vtkPolyData>> results(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g)
  {
    if (!this->CutGroup(groups[g], why, results[g]))
    {
      // Refused for the counted work, the cut is past its element's bound
      // on any machine, even where the measured account ran out as well.
      const bool reddedildi = sayilan && sayilan->GetReport().Refused > reddedilen;
      if (!reddedildi && vkfBuildAccount::LeftOff())
      {
        why.clear();
        LeaveUncut(vkfUncut::LeftOff, this->Kind, places);
        return false;
      }
      if (vkfBooleanStop::Requested())
      {
        why.clear();
        return false;
      }
      LeaveUncut(reddedildi ? vkfUncut::OverBound : vkfUncut::Failed, this->Kind, places);
      return false;
    }
  }
  // Every operation made: each group's pieces take the place of its first
  // part, in the parts' order.
  std::vector<const vtkSmartPointer<vtkPolyData>*> at(this->Parts.size(), nullptr);
  std::vector<bool> cut(this->Parts.size(), false);
  for (std::size_t g = 0; g < groups.size(); ++g)
  {
    at[groups[g].front()] = &results[g];
    for (std::size_t i : groups[g])
    {
      cut[i] = true;
    }
  }
  std::vector<Part> parts;
  for (std::size_t i = 0; i < this->Parts.size(); ++i)
  {
    if (at[i])
    {
      this->AddParts(*at[i], parts);
    }
    else if (!cut[i])
    {
      parts.push_back(this->Parts[i]);
    }
  }
  this->Parts = std::move(parts);
  this->Changed = this->Changed || !groups.empty();
  return true;
}

void vkiKesici3D::Finish(vtkPolyData* output)
{
  if (!this->Changed)
  {
    // Callers copy the output back into the body they fed in: never hand
    // them the body's own arrays.
    output->DeepCopy(this->Original);
  }
  else if (this->Parts.size() == 1)
  {
    output->ShallowCopy(this->Parts.front().Mesh);
  }
  else
  {
    // Double precision, as an operation's result: the next cut works on
    // these points, and rounding them could make a part cut itself.
    auto all = vtkSmartPointer<vtkPolyData>::New();
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    all->SetPoints(points);
    for (const Part& part : this->Parts)
    {
      AppendPolyDataShifted(all, part.Mesh);
    }
    output->ShallowCopy(all);
  }
  this->Parts.clear();
  this->Original = nullptr;
}
