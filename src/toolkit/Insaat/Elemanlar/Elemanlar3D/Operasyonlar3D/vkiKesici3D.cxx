#include "Insaat/Elemanlar/Elemanlar3D/Operasyonlar3D/vkiKesici3D.h"

#include "Core/Vtk/vkfBooleanFilter.h"
#include "Core/Vtk/vkfBooleanStop.h"
#include "Core/Vtk/vkfBooleanWork.h"
#include "Core/Vtk/vkfBuildAccount.h"
#include "Core/Vtk/vkfErrorCollector.h"

#include <vtkAlgorithm.h>
#include <vtkInformationVector.h>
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
  this->Body = body;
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
  if (!InRange(this->Body) ||
    !InRange(vtkPolyData::SafeDownCast(this->Source->GetOutputDataObject(0))))
  {
    why = "coordinates out of range";
    this->Fail(places);
    return false;
  }
  this->Boolean->SetInputPolyDataAt(0, this->Body);
  this->Errors->Clear();
  this->Boolean->Update();
  if (this->Boolean->GetOperationFailed())
  {
    if (vkfBuildAccount::LeftOff())
    {
      LeaveUncut(vkfUncut::LeftOff, this->Kind, places);
      return false;
    }
    if (vkfBooleanStop::Requested())
    {
      return false;
    }
    why = this->Errors->GetFirstError();
    // Refused for the counted work, the cut is left off as for the measured
    // work; any other failure is the cut's own.
    const bool reddedildi = sayilan && sayilan->GetReport().Refused > reddedilen;
    LeaveUncut(reddedildi ? vkfUncut::LeftOff : vkfUncut::Failed, this->Kind, places);
    return false;
  }
  // Keep the result apart from the filter, which is fed it for the next cut.
  auto cut = vtkSmartPointer<vtkPolyData>::New();
  cut->ShallowCopy(this->Boolean->GetOutput());
  this->Body = cut;
  return true;
}

void vkiKesici3D::Finish(vtkPolyData* output)
{
  if (this->Body == this->Original)
  {
    // Callers copy the output back into the body they fed in: never hand
    // them the body's own arrays.
    output->DeepCopy(this->Original);
  }
  else
  {
    output->ShallowCopy(this->Body);
  }
  this->Body = nullptr;
  this->Original = nullptr;
}
