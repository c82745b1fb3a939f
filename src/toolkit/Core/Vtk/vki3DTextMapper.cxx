/*
 * Turns labels into one instance point per printable letter and gives the glyph mapper one mesh
 * per distinct letter to draw at each point. BuildInstances walks each label with vkfVectorGlyphs
 * and places the pen point through the upright matrix and the label's position. It records the
 * letter as an index into the list of letters in first-use order, which it stores in the field
 * data. Before rendering or computing bounds, MatchLetters reads that list from the input and
 * rebuilds only the source meshes whose slot changed, so each point's index picks its letter's
 * mesh.
 */
#include "Core/Vtk/vki3DTextMapper.h"

#include "Core/Vtk/vkfVectorGlyphs.h"

#include <vtkCellArray.h>
#include <vtkCharArray.h>
#include <vtkFieldData.h>
#include <vtkFloatArray.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <array>
#include <cstring>

vtkStandardNewMacro(vki3DTextMapper);

namespace
{
// These names tie the output of BuildInstances to the index array the constructor selects and to
// the list MatchLetters reads.
const char* const LetterArray = "Harf";
const char* const LettersArray = "Harfler";

/// The upright transform's matrix.
void Upright(double m[4][4])
{
  vtkNew<vtkTransform> transform;
  vki3DText::SetUpright(transform);
  // vtkMatrix4x4 stores its sixteen values row by row, so m[r][c] is row r, column c.
  std::memcpy(m, transform->GetMatrix()->GetData(), 16 * sizeof(double));
}
}

vki3DTextMapper::vki3DTextMapper()
{
  // Every letter as it is: no scaling, no turning, no colours of its own.
  this->SetScaling(false);
  this->SetOrient(false);
  this->ScalarVisibilityOff();
  this->SetSourceIndexing(true);
  this->SetSourceIndexArray(LetterArray);
}

vtkPolyData* vki3DTextMapper::BuildInstances(const QVector<vki3DText::Etiket>& labels)
{
  double m[4][4];
  Upright(m);
  vkfVectorGlyphs& glyphs = vkfVectorGlyphs::Shared();
  vtkIdType upperBound = 0;
  for (const vki3DText::Etiket& label : labels)
  {
    // Each character gives at most one instance; spaces, line feeds and characters outside 33 to
    // 126 give none, and the Squeeze below gives back the excess.
    upperBound += label.text.size();
  }
  vtkNew<vtkFloatArray> xyz;
  xyz->SetNumberOfComponents(3);
  xyz->Allocate(3 * upperBound);
  vtkNew<vtkUnsignedCharArray> letter;
  letter->SetName(LetterArray);
  letter->Allocate(upperBound);
  std::string letters;
  std::array<int, 128> place;
  place.fill(-1);
  for (const vki3DText::Etiket& label : labels)
  {
    const double offset[3] = { label.x, label.y, label.z };
    // As vki3DText moves a letter's points: through the transform in single
    // precision, then by the label's position.
    glyphs.Walk(label.text.toStdString(), [&](char c, const vkfVectorGlyphs::Glyph&, float penX, float penY) {
      float at[3];
      for (int r = 0; r < 3; ++r)
      {
        // The pen point has z 0, so the third column drops out, and m[r][3] carries the
        // translation; rounding to float after the transform and again after the offset repeats
        // the two roundings vki3DText makes.
        const float turned = static_cast<float>(m[r][0] * penX + m[r][1] * penY + m[r][3]);
        at[r] = static_cast<float>(turned + offset[r]);
      }
      xyz->InsertNextTypedTuple(at);
      // c is printable, so it indexes the 128 slots, and -1 marks a letter not yet seen; for "121"
      // the letters become "12" and the values 0, 1, 0.
      int& k = place[static_cast<size_t>(c)];
      if (k < 0)
      {
        k = static_cast<int>(letters.size());
        letters += c;
      }
      // At most 94 distinct letters exist, so the index fits an unsigned char.
      letter->InsertNextValue(static_cast<unsigned char>(k));
    });
  }
  xyz->Squeeze();
  letter->Squeeze();
  vtkPolyData* instances = vtkPolyData::New();
  vtkNew<vtkPoints> points;
  points->SetData(xyz);
  instances->SetPoints(points);
  instances->GetPointData()->AddArray(letter);
  vtkNew<vtkCharArray> names;
  names->SetName(LettersArray);
  names->SetNumberOfValues(static_cast<vtkIdType>(letters.size()));
  std::copy(letters.begin(), letters.end(), names->GetPointer(0));
  instances->GetFieldData()->AddArray(names);
  return instances;
}

vtkPolyData* vki3DTextMapper::BuildLetter(char c)
{
  double m[4][4];
  Upright(m);
  const vkfVectorGlyphs::Glyph& g = vkfVectorGlyphs::Shared().GetGlyph(c);
  vtkNew<vtkPoints> points;
  points->SetDataTypeToFloat();
  points->SetNumberOfPoints(static_cast<vtkIdType>(g.X.size()));
  for (size_t i = 0; i < g.X.size(); ++i)
  {
    float p[3];
    for (int r = 0; r < 3; ++r)
    {
      // No translation column: the outline starts at the origin and the instance point supplies
      // the position.
      p[r] = static_cast<float>(m[r][0] * g.X[i] + m[r][1] * g.Y[i]);
    }
    points->SetPoint(static_cast<vtkIdType>(i), p);
  }
  vtkNew<vtkCellArray> triangles;
  // Indices are taken three at a time; a trailing group of fewer than three is not made into a
  // cell.
  for (size_t k = 0; k + 2 < g.Triangles.size(); k += 3)
  {
    triangles->InsertNextCell({ g.Triangles[k], g.Triangles[k + 1], g.Triangles[k + 2] });
  }
  vtkPolyData* mesh = vtkPolyData::New();
  mesh->SetPoints(points);
  mesh->SetPolys(triangles);
  return mesh;
}

void vki3DTextMapper::MatchLetters()
{
  std::string letters;
  // With no input or no letter list, letters stays empty and every source is trimmed below.
  if (auto* input = vtkPolyData::SafeDownCast(this->GetInputDataObject(0, 0)))
  {
    if (auto* names = vtkCharArray::SafeDownCast(input->GetFieldData()->GetAbstractArray(LettersArray)))
    {
      letters.assign(names->GetPointer(0), static_cast<size_t>(names->GetNumberOfValues()));
    }
  }
  if (letters == this->Letters)
  {
    // Unchanged letters need no rebuilt meshes; Render and GetBounds both call this.
    return;
  }
  for (size_t k = 0; k < letters.size(); ++k)
  {
    // A letter already in its place keeps its mesh.
    if (k >= this->Letters.size() || this->Letters[k] != letters[k])
    {
      // Going from letters "12" to "123" builds only slot 2; going from "123" to "12" builds none,
      // and the connection count below drops the third source.
      vtkSmartPointer<vtkPolyData> mesh = vtk::TakeSmartPointer(BuildLetter(letters[k]));
      this->SetSourceData(static_cast<int>(k), mesh);
    }
  }
  // With no letters count is 0, and the range is then 0 to 1 so that it never has zero width.
  const int count = static_cast<int>(letters.size());
  if (count < this->GetNumberOfInputConnections(1))
  {
    // Connections left from a longer earlier list would otherwise stay on as sources.
    this->SetNumberOfInputConnections(1, count);
  }
  // The index array holds places 0 .. count - 1: with this range each
  // place picks its own source.
  this->SetRange(0.0, std::max(count, 1));
  this->Letters = letters;
}

void vki3DTextMapper::Render(vtkRenderer* renderer, vtkActor* actor)
{
  // The sources must match the input's letter list before the superclass draws, since each point's
  // index picks a source by its place.
  this->MatchLetters();
  this->Superclass::Render(renderer, actor);
}

double* vki3DTextMapper::GetBounds()
{
  // The bounds depend on the letter meshes as well as on the instance points, so the meshes are
  // matched first.
  this->MatchLetters();
  return this->Superclass::GetBounds();
}

void vki3DTextMapper::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Letters: " << this->Letters << "\n";
}
