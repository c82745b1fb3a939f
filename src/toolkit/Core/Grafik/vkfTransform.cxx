/*
 * Places a poly data's points between two end points and turns them, either as a pipeline filter
 * or directly through TransformPointsOf. PrepareSteps clears Applied and Moved; ExecuteSteps runs
 * MoveToNewPoints and ApplyRotations in the order RotateFirst picks. Each step goes through
 * RunStep, which reads the input's points or the previous step's Moved points and writes fresh
 * ones, so the input's points are left as they are. When neither step runs, Applied stays false
 * and the output is a copy of the input.
 */
#include "Core/Grafik/vkfTransform.h"

#include <vtkAlgorithm.h>
#include <vtkCellData.h>
#include <vtkPointData.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkTrivialProducer.h>

#include <cmath>

vtkStandardNewMacro(vkfTransform);

// The filter's input connection holds the producer; the return value is always 1.
int SetInputPolyData(vtkAlgorithm* filter, vtkPolyData* data, int port)
{
  vtkNew<vtkTrivialProducer> producer;
  producer->SetOutput(data);
  filter->SetInputConnection(port, producer->GetOutputPort(0));
  return 1;
}

namespace
{
const double Pi = 3.141592653589793;

// Exact comparison, no tolerance.
bool SamePoint(const double a[3], const double b[3])
{
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

/// Azimuth about z (0 along +y) and elevation above the xy plane, degrees.
void Direction(const double p1[3], const double p2[3], double& azimuth, double& elevation)
{
  const double d[3] = { p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2] };
  // Shifted by 90 so that +y gives 0: d = (0,1,0) gives 90 - 90 = 0, d = (1,0,0) gives -90; a
  // vertical d gives elevation 90.
  azimuth = std::atan2(d[1], d[0]) * 180.0 / Pi - 90.0;
  elevation = std::atan2(d[2], std::sqrt(d[0] * d[0] + d[1] * d[1])) * 180.0 / Pi;
}
}

vkfTransform::vkfTransform() = default;

vkfTransform::~vkfTransform() = default;

void vkfTransform::TranslatePoints(double dx, double dy, double dz, vtkPoints* points)
{
  for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i)
  {
    double p[3];
    points->GetPoint(i, p);
    points->SetPoint(i, p[0] + dx, p[1] + dy, p[2] + dz);
  }
  points->Modified();
}

void vkfTransform::PrepareSteps()
{
  this->Applied = false;
  this->Moved = nullptr;
}

void vkfTransform::RunStep(vtkLinearTransform* transform)
{
  // The second step works on the result of the first. The points keep
  // their precision, as a transform filter's default output does.
  vtkPoints* from = this->Applied ? this->Moved.Get() : this->Input->GetPoints();
  auto to = vtkSmartPointer<vtkPoints>::New();
  to->SetDataType(from->GetDataType());
  transform->TransformPoints(from, to);
  this->Moved = to;
  this->Applied = true;
}

void vkfTransform::MoveToNewPoints()
{
  // Coincident new points give no direction, and unchanged points need no move.
  if (SamePoint(this->NewPoint1, this->NewPoint2) ||
    (SamePoint(this->OldPoint1, this->NewPoint1) && SamePoint(this->OldPoint2, this->NewPoint2)))
  {
    return;
  }
  double newAzimuth, newElevation;
  Direction(this->NewPoint1, this->NewPoint2, newAzimuth, newElevation);
  double oldAzimuth = 0.0, oldElevation = 0.0;
  const double origin[3] = { 0, 0, 0 };
  // With both old points at the origin, the old angles stay 0, so only the new pose applies: new
  // points (10,0,0) and (10,100,0) give azimuth 0 and elevation 0, a pure shift by (10,0,0).
  const bool generatedPose = SamePoint(this->OldPoint1, origin) && SamePoint(this->OldPoint2, origin);
  if (!generatedPose)
  {
    Direction(this->OldPoint1, this->OldPoint2, oldAzimuth, oldElevation);
  }
  // p' = N1 + Rz(az_n) Rx(el_n) Rx(-el_o) Rz(-az_o) (p - O1): undo the old
  // pose completely, then apply the new one. Composing the differences
  // (Rz(d_az) Rx(d_el)) is only right while the old azimuth is 0 or the
  // elevation does not change.
  vtkNew<vtkTransform> move;
  // vtkTransform premultiplies by default, so a point meets these operations from the last to the
  // first: the shift by -OldPoint1 first.
  move->Translate(this->NewPoint1);
  move->RotateWXYZ(newAzimuth, 0, 0, 1);
  move->RotateWXYZ(newElevation, 1, 0, 0);
  move->RotateWXYZ(-oldElevation, 1, 0, 0);
  move->RotateWXYZ(-oldAzimuth, 0, 0, 1);
  move->Translate(-this->OldPoint1[0], -this->OldPoint1[1], -this->OldPoint1[2]);
  this->RunStep(move);
}

void vkfTransform::ApplyRotations()
{
  // With all three zero no step runs here.
  if (this->RotationX == 0.0 && this->RotationY == 0.0 && this->RotationZ == 0.0)
  {
    return;
  }
  double pivot[3] = { 0, 0, 0 };
  // The bounds are those of the current points, so after a move they are the placed solid's: x
  // bounds 0..10 and offset 2 give a pivot x of 3. Without this flag the pivot is the origin.
  if (this->RotateAboutCenter)
  {
    vtkPoints* points = this->Applied ? this->Moved.Get() : this->Input->GetPoints();
    double bounds[6];
    points->GetBounds(bounds);
    for (int a = 0; a < 3; ++a)
    {
      pivot[a] = (bounds[2 * a] + bounds[2 * a + 1]) * 0.5 - this->PivotOffset[a];
    }
  }
  // The pivot is taken off and put back inside the one transform, so the
  // turn is about the pivot whichever step runs first.
  vtkNew<vtkTransform> turn;
  turn->Translate(pivot);
  // Under premultiplication the Z turn acts first, then Y, then X.
  turn->RotateWXYZ(this->RotationX, 1, 0, 0);
  turn->RotateWXYZ(this->RotationY, 0, 1, 0);
  turn->RotateWXYZ(this->RotationZ, 0, 0, 1);
  turn->Translate(-pivot[0], -pivot[1], -pivot[2]);
  this->RunStep(turn);
}

void vkfTransform::ExecuteSteps()
{
  // Rotating first turns the solid in its old or generated pose before it is placed.
  if (this->RotateFirst)
  {
    this->ApplyRotations();
    this->MoveToNewPoints();
  }
  else
  {
    this->MoveToNewPoints();
    this->ApplyRotations();
  }
}

int vkfTransform::RequestData(vtkInformation*, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  vtkPolyData* input = vtkPolyData::GetData(inputVector[0]);
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  // Returning 0 reports the request as failed to the pipeline.
  if (!input || !output)
  {
    vtkErrorMacro(<< "input can't open");
    return 0;
  }
  // Input keeps pointing at the pipeline's input after this call.
  this->TransformPointsOf(input);
  if (this->Applied)
  {
    // Structure and point and cell data come from the input; only the points are replaced by the
    // moved ones.
    output->CopyStructure(input);
    output->GetPointData()->PassData(input->GetPointData());
    output->GetCellData()->PassData(input->GetCellData());
    output->SetPoints(this->Moved);
  }
  else
  {
    output->DeepCopy(input);
  }
  return 1;
}

vtkPoints* vkfTransform::TransformPointsOf(vtkPolyData* input)
{
  this->Input = input;
  this->PrepareSteps();
  // Without points no step runs and the result is null.
  if (input && input->GetPoints())
  {
    this->ExecuteSteps();
  }
  return this->GetOutputPoints();
}

vtkPoints* vkfTransform::GetOutputPoints()
{
  // The returned points are the input's own, not a copy, when no step ran.
  if (this->Applied)
  {
    return this->Moved;
  }
  return this->Input ? this->Input->GetPoints() : nullptr;
}

void vkfTransform::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  const auto print = [&](const char* name, const double* v) {
    os << indent << name << ": " << v[0] << " " << v[1] << " " << v[2] << "\n";
  };
  print("NewPoint1", this->NewPoint1);
  print("NewPoint2", this->NewPoint2);
  print("OldPoint1", this->OldPoint1);
  print("OldPoint2", this->OldPoint2);
  print("PivotOffset", this->PivotOffset);
  os << indent << "Rotation: " << this->RotationX << " " << this->RotationY << " " << this->RotationZ << "\n";
  os << indent << "RotateAboutCenter: " << this->RotateAboutCenter << "\n";
  os << indent << "RotateFirst: " << this->RotateFirst << "\n";
}
