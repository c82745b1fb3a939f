/*
 * Produces a hexahedron from eight settable corners, as six outward quadrilaterals or, when
 * Triangulate is set, as twelve triangles. The face polydata shares the corner points object, so
 * SetCorner and Mirror change the faces in place. Mirroring also reverses every face to keep it
 * facing outward. RequestData copies the current state into the output, so later edits reach it
 * only on the next update.
 */
#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitAltiyuzlu3D.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

vtkStandardNewMacro(vkiKesitAltiyuzlu3D);

namespace
{
// Outward for the box layout of the corners: bottom, top, +x, -x, +y, -y.
const vtkIdType FaceTable[6][4] = {
  { 0, 1, 2, 3 },
  { 4, 7, 6, 5 },
  { 1, 5, 6, 2 },
  { 4, 0, 3, 7 },
  { 0, 4, 5, 1 },
  { 6, 7, 3, 2 },
};
}

vkiKesitAltiyuzlu3D::vkiKesitAltiyuzlu3D()
  : Corners(vtkPoints::New(VTK_FLOAT))
  , Faces(vtkPolyData::New())
{
  this->SetNumberOfInputPorts(0);
  this->Corners->SetNumberOfPoints(8);
  for (int i = 0; i < 8; ++i)
  {
    // All corners start at the origin, so a source whose corners are never set gives a degenerate
    // box.
    this->Corners->SetPoint(i, 0.0, 0.0, 0.0);
  }
  // Faces holds the same points object as Corners, so corner edits need no copy into the faces.
  this->Faces->SetPoints(this->Corners);
  this->RebuildFaces();
}

vkiKesitAltiyuzlu3D::~vkiKesitAltiyuzlu3D()
{
  this->Faces->Delete();
  this->Corners->Delete();
}

void vkiKesitAltiyuzlu3D::RebuildFaces()
{
  vtkNew<vtkCellArray> polys;
  // Six cells of four indices each make 24 connectivity entries.
  polys->AllocateExact(6, 24);
  for (const auto& face : FaceTable)
  {
    polys->InsertNextCell(4, face);
  }
  // A new cell array replaces any reversed one, so this brings back the table's outward order.
  this->Faces->SetPolys(polys);
  this->Modified();
}

void vkiKesitAltiyuzlu3D::ReverseFaces()
{
  vtkCellArray* polys = this->Faces->GetPolys();
  for (vtkIdType c = 0; c < polys->GetNumberOfCells(); ++c)
  {
    // Reversing a quadrilateral's order flips its normal; doing it twice restores the face.
    polys->ReverseCellAtId(c);
  }
  polys->Modified();
  this->Modified();
}

bool vkiKesitAltiyuzlu3D::CheckCorner(int i)
{
  // Corners are numbered 0 to 7 in the box layout that FaceTable assumes.
  if (i < 0 || i > 7)
  {
    vtkErrorMacro(<< "corner index " << i << " out of range 0..7");
    return false;
  }
  return true;
}

void vkiKesitAltiyuzlu3D::SetCorner(int i, double x, double y, double z)
{
  if (!this->CheckCorner(i))
  {
    return;
  }
  this->Corners->SetPoint(i, x, y, z);
  // Marks the shared points changed as well as the source, so both the faces and the pipeline see
  // the move.
  this->Corners->Modified();
  this->Modified();
}

void vkiKesitAltiyuzlu3D::SetCorner(int i, const double p[3])
{
  this->SetCorner(i, p[0], p[1], p[2]);
}

void vkiKesitAltiyuzlu3D::Mirror(int axis, double origin)
{
  for (int i = 0; i < 8; ++i)
  {
    double p[3];
    this->Corners->GetPoint(i, p);
    // Reflects about the plane at origin: with origin 2, a corner at 5 goes to -1.
    p[axis] = 2.0 * origin - p[axis];
    this->Corners->SetPoint(i, p);
  }
  this->Corners->Modified();
  // A reflection turns every face inside out; reversing them restores it.
  this->ReverseFaces();
}

void vkiKesitAltiyuzlu3D::MirrorX(double x0)
{
  this->Mirror(0, x0);
}

void vkiKesitAltiyuzlu3D::MirrorY(double y0)
{
  this->Mirror(1, y0);
}

void vkiKesitAltiyuzlu3D::MirrorZ(double z0)
{
  this->Mirror(2, z0);
}

int vkiKesitAltiyuzlu3D::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  if (!output)
  {
    vtkErrorMacro(<< "input cannot open");
    return 0;
  }
  if (!this->Triangulate)
  {
    // A deep copy keeps the output apart from Faces, so later corner edits do not reach an output
    // already made.
    output->DeepCopy(this->Faces);
    return 1;
  }
  // Two triangles per quadrilateral, keeping its orientation.
  vtkNew<vtkPoints> points;
  points->DeepCopy(this->Corners);
  vtkNew<vtkCellArray> triangles;
  triangles->AllocateExact(12, 36);
  auto it = vtk::TakeSmartPointer(this->Faces->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* q;
    it->GetCurrentCell(n, q);
    const vtkIdType first[3] = { q[0], q[1], q[2] };
    // Splitting along the diagonal q0-q2 keeps the winding of both halves: face 0, 1, 2, 3 gives
    // 0, 1, 2 and 0, 2, 3.
    const vtkIdType second[3] = { q[0], q[2], q[3] };
    triangles->InsertNextCell(3, first);
    triangles->InsertNextCell(3, second);
  }
  // Clears whatever the output held from an earlier run before the new points and triangles go in.
  output->Initialize();
  output->SetPoints(points);
  output->SetPolys(triangles);
  return 1;
}

void vkiKesitAltiyuzlu3D::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Triangulate: " << this->Triangulate << "\n";
  for (int i = 0; i < 8; ++i)
  {
    double p[3];
    this->Corners->GetPoint(i, p);
    os << indent << "Corner " << i << ": " << p[0] << " " << p[1] << " " << p[2] << "\n";
  }
}
