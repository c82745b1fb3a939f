#include "Core/Vtk/vki3DText.h"

#include "Core/Vtk/vkfVectorGlyphs.h"
#include "Core/vkiBuyukBlok.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkMatrix4x4.h>
#include <vtkIdTypeArray.h>
#include <vtkTypeInt32Array.h>
#include <vtkTypeInt64Array.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkVectorText.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

vtkStandardNewMacro(vki3DText);

namespace
{
// Gives the array `count` values of its own in a large block (huge pages
// from 4 MB): the values along a large facade's diagrams fill hundreds of
// MB that would otherwise cost a page fault every 4 kB.
template <class Array>
void SetSize(Array* array, vtkIdType count)
{
  using Value = typename Array::ValueType;
  void* block = vkiBuyukBlokAyir(static_cast<std::size_t>(std::max<vtkIdType>(count, 1)) * sizeof(Value));
  if (!block)
  {
    throw std::bad_alloc();
  }
  array->SetArray(static_cast<Value*>(block), count, 0, Array::VTK_DATA_ARRAY_FREE);
}

// The offsets 0, 3, 6 ... of cells - 1 triangles and their end, in a large block.
template <class Array>
void SetTriangleOffsets(Array* offsets, vtkIdType cells)
{
  SetSize(offsets, cells);
  typename Array::ValueType* o = offsets->GetPointer(0);
  for (vtkIdType k = 0; k < cells; ++k)
  {
    o[k] = static_cast<typename Array::ValueType>(3 * k);
  }
}
}

vki3DText::vki3DText()
  : Accumulator(vtkPolyData::New())
  , TextSource(vtkVectorText::New())
  , Transform(vtkTransform::New())
{
  this->SetNumberOfInputPorts(0);
  SetUpright(this->Transform);
}

void vki3DText::SetUpright(vtkTransform* transform)
{
  // vtkVectorText writes in the XY plane from the origin: stand the letters
  // up (XY to XZ) and make them five times as large.
  transform->Identity();
  transform->Scale(5, 5, 5);
  transform->RotateWXYZ(90, 1, 0, 0);
}

vki3DText::~vki3DText()
{
  this->Accumulator->Delete();
  this->TextSource->Delete();
  this->Transform->Delete();
}

void vki3DText::AddText(Etiket label)
{
  this->Labels.append(std::move(label));
}

void vki3DText::SetTexts(const QVector<Etiket>& labels)
{
  this->Labels = labels;
  this->Modified();
}

void vki3DText::BuildText()
{
  // Start afresh: an earlier output may still share the old arrays, so
  // take new ones rather than emptying those.
  this->Accumulator->Initialize();
  vtkNew<vtkPoints> points;
  this->Accumulator->SetPoints(points);

  // Every letter is laid out from the one outline the program keeps of it,
  // then goes through the transform and the label's offset point by point,
  // in single precision as the points are stored and with the arithmetic of
  // VTK's linear transforms (double precision, row by row).
  vkfVectorGlyphs& glyphs = vkfVectorGlyphs::Shared();
  const QVector<Etiket>& labels = this->Labels; // read only: the shared list is not copied
  const int count = labels.size();
  std::vector<std::string> texts(static_cast<size_t>(count));
  std::vector<vtkIdType> firstPoint(static_cast<size_t>(count) + 1, 0);
  std::vector<vtkIdType> firstCorner(static_cast<size_t>(count) + 1, 0);
  // Texts with a letter whose layout is not known are written by
  // vtkVectorText itself: label -> (points, corners).
  std::map<int, std::pair<std::vector<float>, std::vector<vtkIdType>>> written;
  for (int k = 0; k < count; ++k)
  {
    const size_t i = static_cast<size_t>(k);
    texts[i] = labels[k].text.toStdString();
    vtkIdType nPoints = 0;
    vtkIdType nCorners = 0;
    if (!glyphs.Measure(texts[i], nPoints, nCorners))
    {
      auto& own = written[k];
      vkfVectorGlyphs::Write(this->TextSource, texts[i], own.first, own.second, 0);
      nPoints = static_cast<vtkIdType>(own.first.size() / 3);
      nCorners = static_cast<vtkIdType>(own.second.size());
    }
    firstPoint[i + 1] = firstPoint[i] + nPoints;
    firstCorner[i + 1] = firstCorner[i] + nCorners;
  }

  this->Transform->Update();
  double m[4][4];
  std::memcpy(m, this->Transform->GetMatrix()->GetData(), sizeof m);
  vtkNew<vtkFloatArray> xyz;
  xyz->SetNumberOfComponents(3);
  SetSize(xyz.Get(), 3 * firstPoint.back());
  // Point indices in 32 bits while they fit: the same cells in half the memory.
  const bool narrow = std::max(firstPoint.back(), firstCorner.back()) <= VTK_TYPE_INT32_MAX;
  vtkSmartPointer<vtkDataArray> connectivity = narrow ? vtkSmartPointer<vtkDataArray>(vtkSmartPointer<vtkTypeInt32Array>::New())
                                                      : vtkSmartPointer<vtkDataArray>(vtkSmartPointer<vtkTypeInt64Array>::New());
  if (narrow)
  {
    SetSize(static_cast<vtkTypeInt32Array*>(connectivity.Get()), firstCorner.back());
  }
  else
  {
    SetSize(static_cast<vtkTypeInt64Array*>(connectivity.Get()), firstCorner.back());
  }
  std::vector<vtkIdType> ids;
  for (int k = 0; k < count; ++k)
  {
    const size_t i = static_cast<size_t>(k);
    float* p = xyz->GetPointer(3 * firstPoint[i]);
    ids.resize(static_cast<size_t>(firstCorner[i + 1] - firstCorner[i]));
    const auto own = written.find(k);
    if (own == written.end())
    {
      glyphs.Layout(texts[i], p, ids.data(), firstPoint[i]);
    }
    else
    {
      std::copy(own->second.first.begin(), own->second.first.end(), p);
      std::transform(own->second.second.begin(), own->second.second.end(), ids.begin(),
        [&](vtkIdType id) { return id + firstPoint[i]; });
    }
    if (narrow)
    {
      std::copy(ids.begin(), ids.end(), static_cast<vtkTypeInt32Array*>(connectivity.Get())->GetPointer(firstCorner[i]));
    }
    else
    {
      std::copy(ids.begin(), ids.end(), static_cast<vtkTypeInt64Array*>(connectivity.Get())->GetPointer(firstCorner[i]));
    }
    const Etiket& label = labels[k];
    const double offset[3] = { label.x, label.y, label.z };
    for (vtkIdType n = firstPoint[i]; n < firstPoint[i + 1]; ++n, p += 3)
    {
      const float in[3] = { p[0], p[1], p[2] };
      for (int r = 0; r < 3; ++r)
      {
        const float turned = static_cast<float>(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2] + m[r][3]);
        p[r] = static_cast<float>(turned + offset[r]);
      }
    }
  }
  points->SetData(xyz);
  if (firstCorner.back() > 0)
  {
    // vtkVectorText makes triangles only.
    vtkSmartPointer<vtkDataArray> offsets;
    offsets.TakeReference(connectivity->NewInstance());
    const vtkIdType cells = firstCorner.back() / 3 + 1;
    if (narrow)
    {
      SetTriangleOffsets(static_cast<vtkTypeInt32Array*>(offsets.Get()), cells);
    }
    else
    {
      SetTriangleOffsets(static_cast<vtkTypeInt64Array*>(offsets.Get()), cells);
    }
    vtkNew<vtkCellArray> polys;
    polys->SetData(offsets, connectivity);
    this->Accumulator->SetPolys(polys);
  }
  this->Accumulator->Squeeze();
}

int vki3DText::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkPolyData* output = vtkPolyData::GetData(outputVector);
  if (!output)
  {
    vtkErrorMacro(<< "input cannot open");
    return 0;
  }
  this->BuildText();
  if (this->GetReleaseDataFlag())
  {
    output->DeepCopy(this->Accumulator);
  }
  else
  {
    output->ShallowCopy(this->Accumulator);
  }
  return 1;
}

void vki3DText::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Labels: " << this->Labels.size() << "\n";
}
