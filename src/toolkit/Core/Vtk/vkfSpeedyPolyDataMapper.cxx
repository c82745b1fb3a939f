#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include "Core/Vtk/vkfSpeedyChunk.h"
#include "Core/Vtk/vkfSpeedyGeometry.h"
#include "Core/Vtk/vkfSpeedyInputList.h"
#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyShaderSource.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkFloatArray.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkOpenGLBufferObject.h>
#include <vtkOpenGLIndexBufferObject.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLShaderCache.h>
#include <vtkOpenGLVertexArrayObject.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkShader.h>
#include <vtkShaderProgram.h>
#include <vtkSmartPointer.h>
#include <vtkWorldPointPicker.h>
#include <vtk_glew.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

vtkStandardNewMacro(vkfSpeedyPolyDataMapper);

vkfSpeedyPolyDataMapper::vkfSpeedyPolyDataMapper()
  : Inputs(new vkfSpeedyInputList)
  , Geometry(new vkfSpeedyGeometry)
  , PointPicker(vtkWorldPointPicker::New())
{
  SetEmptyBounds(this->InputBounds);
}

vkfSpeedyPolyDataMapper::~vkfSpeedyPolyDataMapper()
{
  this->ReleaseInLastContext();
  this->Inputs->ForEach([this](vkfSpeedyDrawRecord* record) { record->Container->UnRegister(this); });
  for (vkfSpeedyPolyData* container : this->QueuedAdds)
  {
    container->UnRegister(this);
  }
  this->PointPicker->Delete();
}

//------------------------------------------------------------------------------
// Inputs

void vkfSpeedyPolyDataMapper::AddInput(vkfSpeedyPolyData* container)
{
  if (!container || this->QueuedAdds.count(container))
  {
    return;
  }
  if (this->Inputs->Contains(container))
  {
    if (this->QueuedRemoves.erase(container))
    {
      this->Modified();
    }
    return;
  }
  container->Register(this);
  this->PendingAdds.push_back(container);
  this->QueuedAdds.insert(container);
  this->Modified();
}

void vkfSpeedyPolyDataMapper::RemoveInput(vkfSpeedyPolyData* container)
{
  if (this->QueuedAdds.erase(container))
  {
    container->UnRegister(this);
    this->Modified();
    return;
  }
  if (this->Inputs->Contains(container) && this->QueuedRemoves.insert(container).second)
  {
    this->PendingRemoves.push_back(container);
    this->Modified();
  }
}

void vkfSpeedyPolyDataMapper::FlushPendingAdds()
{
  // Emptied from the end: a batch becomes inputs in reverse order of
  // queuing, which callers that pick among overlapping solids rely on.
  for (auto it = this->PendingAdds.rbegin(); it != this->PendingAdds.rend(); ++it)
  {
    vkfSpeedyPolyData* container = *it;
    if (!this->QueuedAdds.erase(container))
    {
      continue; // cancelled by RemoveInput, or queued again later
    }
    this->Inputs->Append(std::unique_ptr<vkfSpeedyDrawRecord>(new vkfSpeedyDrawRecord(container)));
    this->ExpandBounds(container->GetPoints());
  }
  this->PendingAdds.clear();
}

void vkfSpeedyPolyDataMapper::FlushPendingRemoves()
{
  for (auto it = this->PendingRemoves.rbegin(); it != this->PendingRemoves.rend(); ++it)
  {
    vkfSpeedyPolyData* container = *it;
    if (!this->QueuedRemoves.erase(container))
    {
      continue; // cancelled by AddInput
    }
    std::unique_ptr<vkfSpeedyDrawRecord> record = this->Inputs->Remove(container);
    const double* box = container->GetPoints()->GetBounds();
    for (int k = 0; k < 6; ++k)
    {
      if (box[k] == this->InputBounds[k])
      {
        this->BoundsInvalidTime.Modified();
        break;
      }
    }
    if (vkfSpeedyChunk* chunk = record->Chunk)
    {
      // Its ranges are simply no longer drawn; an emptied chunk goes.
      chunk->Remove(record.get());
      if (chunk->GetNumberOfRecords() == 0)
      {
        auto place = std::find_if(this->Chunks.begin(), this->Chunks.end(),
          [chunk](const std::unique_ptr<vkfSpeedyChunk>& c) { return c.get() == chunk; });
        if (chunk->HasGraphicsResources())
        {
          this->Dropped.push_back(std::move(*place));
        }
        this->Chunks.erase(place);
      }
    }
    container->UnRegister(this);
  }
  this->PendingRemoves.clear();
}

void vkfSpeedyPolyDataMapper::UpdateInputs()
{
  this->FlushPendingRemoves();
  this->FlushPendingAdds();
  this->ComputeInputBounds();
}

std::vector<vkfSpeedyPolyData*> vkfSpeedyPolyDataMapper::GetInputs() const
{
  std::vector<vkfSpeedyPolyData*> inputs;
  inputs.reserve(static_cast<size_t>(this->Inputs->GetSize()));
  this->Inputs->ForEach([&inputs](vkfSpeedyDrawRecord* record) { inputs.push_back(record->Container); });
  return inputs;
}

vtkIdType vkfSpeedyPolyDataMapper::GetNumberOfInputs() const
{
  return this->Inputs->GetSize();
}

vkfSpeedyPolyData* vkfSpeedyPolyDataMapper::GetInputAt(vtkIdType index) const
{
  vkfSpeedyDrawRecord* record = this->Inputs->At(index);
  return record ? record->Container : nullptr;
}

vtkIdType vkfSpeedyPolyDataMapper::GetInputIndex(vkfSpeedyPolyData* container) const
{
  return this->Inputs->IndexOf(container);
}

bool vkfSpeedyPolyDataMapper::IsInput(vkfSpeedyPolyData* container) const
{
  return this->Inputs->Contains(container);
}

bool vkfSpeedyPolyDataMapper::IsQueuedForAdding(vkfSpeedyPolyData* container) const
{
  return this->QueuedAdds.count(container) != 0;
}

bool vkfSpeedyPolyDataMapper::IsQueuedForRemoval(vkfSpeedyPolyData* container) const
{
  return this->QueuedRemoves.count(container) != 0;
}

//------------------------------------------------------------------------------
// Bounds

void vkfSpeedyPolyDataMapper::ExpandBounds(vtkPoints* points)
{
  if (!points || points->GetNumberOfPoints() == 0)
  {
    return;
  }
  const double* box = points->GetBounds();
  for (int axis = 0; axis < 3; ++axis)
  {
    this->InputBounds[2 * axis] = std::min(this->InputBounds[2 * axis], box[2 * axis]);
    this->InputBounds[2 * axis + 1] = std::max(this->InputBounds[2 * axis + 1], box[2 * axis + 1]);
  }
}

void vkfSpeedyPolyDataMapper::ComputeInputBounds()
{
  SetEmptyBounds(this->InputBounds);
  this->Inputs->ForEach([this](vkfSpeedyDrawRecord* record) { this->ExpandBounds(record->Container->GetPoints()); });
}

double* vkfSpeedyPolyDataMapper::GetBounds()
{
  if (this->BoundsQueriedTime < this->BoundsInvalidTime)
  {
    this->ComputeInputBounds();
  }
  this->BoundsQueriedTime.Modified();
  const bool empty = this->Inputs->GetSize() == 0 || this->InputBounds[0] > this->InputBounds[1];
  std::copy_n(empty ? this->EmptyBounds : this->InputBounds, 6, this->Bounds);
  return this->Bounds;
}

//------------------------------------------------------------------------------
// Picking

double vkfSpeedyPolyDataMapper::PixelSize(vtkRenderer* renderer, const double point[3])
{
  double display[3];
  renderer->SetWorldPoint(point[0], point[1], point[2], 1.0);
  renderer->WorldToDisplay();
  renderer->GetDisplayPoint(display);
  renderer->SetDisplayPoint(display[0] + 1.0, display[1], display[2]);
  renderer->DisplayToWorld();
  double world[4];
  renderer->GetWorldPoint(world);
  if (world[3] == 0.0)
  {
    return 0.0;
  }
  for (int k = 0; k < 3; ++k)
  {
    world[k] /= world[3];
  }
  return std::sqrt(vtkMath::Distance2BetweenPoints(point, world));
}

vkfSpeedyPolyData* vkfSpeedyPolyDataMapper::PickInput(double x, double y, vtkRenderer* renderer)
{
  if (!renderer || this->Inputs->GetSize() == 0)
  {
    return nullptr;
  }
  this->PointPicker->Pick(x, y, 0.0, renderer);
  double point[3];
  this->PointPicker->GetPickPosition(point);
  // The depth buffer places the point within about half a pixel of the
  // surface it shows, further off it along a steeply seen face.
  const double pixel = this->PixelSize(renderer, point);
  const double planeTolerance = 4.0 * pixel;
  const double edgeTolerance = pixel;

  double box[6];
  vkfSpeedyGeometry::PadBox(this->GetBounds(), this->PickMargin, planeTolerance, box);
  if (!vkfSpeedyGeometry::InBox(box, point))
  {
    return nullptr;
  }
  vkfSpeedyPolyData* best = nullptr;
  double nearest = std::numeric_limits<double>::infinity();
  this->Inputs->ForEach([&](vkfSpeedyDrawRecord* record) {
    vkfSpeedyPolyData* container = record->Container;
    vkfSpeedyGeometry::PadBox(container->GetPoints()->GetBounds(), this->PickMargin, planeTolerance, box);
    if (!vkfSpeedyGeometry::InBox(box, point))
    {
      return;
    }
    const double distance = this->Geometry->NearestSurface(container, point, planeTolerance, edgeTolerance);
    if (distance < nearest)
    {
      nearest = distance;
      best = container;
    }
  });
  return best;
}

//------------------------------------------------------------------------------
// Buffers

int vkfSpeedyPolyDataMapper::GetBuffersToRebuild(vkfSpeedyPolyData* container, vtkMTimeType builtTime)
{
  if (container->GetMTime() <= builtTime && container->GetPoints()->GetMTime() <= builtTime &&
    container->GetCells()->GetMTime() <= builtTime)
  {
    return 0;
  }
  if (container->GetPoints()->GetMTime() > builtTime)
  {
    return vkfSpeedyDrawRecord::VertexBufferFlag | vkfSpeedyDrawRecord::IndexBufferFlag;
  }
  int flags = 0;
  if (container->GetCells()->GetMTime() > builtTime)
  {
    flags |= vkfSpeedyDrawRecord::IndexBufferFlag;
  }
  if (container->GetColorRecord().GetMTime() > builtTime || flags == 0)
  {
    flags |= vkfSpeedyDrawRecord::VertexBufferFlag;
  }
  return flags;
}

vtkIdType vkfSpeedyPolyDataMapper::BuildIndices(
  vtkCellArray* cells, vtkPoints* points, std::vector<unsigned int>& indices)
{
  const size_t before = indices.size();
  // Callers append many containers to one vector: an exact reserve would
  // copy the whole vector every time.
  const size_t needed = before + 3 * static_cast<size_t>(cells->GetNumberOfCells());
  if (indices.capacity() < needed)
  {
    indices.reserve(std::max(needed, 2 * indices.capacity()));
  }
  vtkIdType skipped = 0;
  auto it = vtk::TakeSmartPointer(cells->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType npts;
    const vtkIdType* pts;
    it->GetCurrentCell(npts, pts);
    if (!this->Geometry->AppendCellTriangles(npts, pts, points, indices))
    {
      ++skipped;
    }
  }
  if (skipped)
  {
    vtkWarningMacro(<< "Skipped " << skipped << " cell(s) with fewer than 3 points");
  }
  return static_cast<vtkIdType>(indices.size() - before);
}

void vkfSpeedyPolyDataMapper::ShiftOf(vkfSpeedyPolyData* container, double shift[3])
{
  vtkPoints* points = container->GetPoints();
  const bool empty = points->GetNumberOfPoints() == 0;
  const double* box = points->GetBounds();
  for (int k = 0; k < 3; ++k)
  {
    const double centre = empty ? 0.0 : 0.5 * (box[2 * k] + box[2 * k + 1]);
    shift[k] =
      vkfSpeedyDrawRecord::ShiftQuantum * std::round(centre / vkfSpeedyDrawRecord::ShiftQuantum);
  }
}

void vkfSpeedyPolyDataMapper::PackVertices(
  vkfSpeedyPolyData* container, const double shift[3], std::vector<float>& packed)
{
  vtkPoints* points = container->GetPoints();
  const vtkIdType count = points->GetNumberOfPoints();
  const double* rgb = container->GetColorRecord().GetColor();
  const double opacity = container->GetColorRecord().GetOpacity();
  const unsigned char rgba[4] = { static_cast<unsigned char>(rgb[0] * 255.0),
    static_cast<unsigned char>(rgb[1] * 255.0), static_cast<unsigned char>(rgb[2] * 255.0),
    static_cast<unsigned char>(opacity * 255.0) };

  const size_t first = packed.size();
  packed.resize(first + 4 * static_cast<size_t>(count));
  float* vertex = packed.data() + first;
  vtkFloatArray* floats = vtkFloatArray::FastDownCast(points->GetData());
  if (floats && floats->GetNumberOfComponents() == 3)
  {
    const float* p = floats->GetPointer(0);
    for (vtkIdType i = 0; i < count; ++i, p += 3, vertex += 4)
    {
      for (int k = 0; k < 3; ++k)
      {
        vertex[k] = static_cast<float>(static_cast<double>(p[k]) - shift[k]);
      }
      std::memcpy(vertex + 3, rgba, 4);
    }
    return;
  }
  double p[3];
  for (vtkIdType i = 0; i < count; ++i, vertex += 4)
  {
    points->GetPoint(i, p);
    for (int k = 0; k < 3; ++k)
    {
      vertex[k] = static_cast<float>(p[k] - shift[k]);
    }
    std::memcpy(vertex + 3, rgba, 4);
  }
}

void vkfSpeedyPolyDataMapper::UpdateBufferObjects(vtkRenderer*, vtkActor*)
{
  this->FlushPendingRemoves();
  const vtkMTimeType builtTime = this->BuffersBuiltTime.GetMTime();
  this->Inputs->ForEach([this, builtTime](vkfSpeedyDrawRecord* record) {
    const int flags = GetBuffersToRebuild(record->Container, builtTime);
    if (flags && record->Container->GetPoints()->GetMTime() > builtTime)
    {
      this->BoundsInvalidTime.Modified(); // the moved points may shrink the bounds
    }
    record->PendingUploads |= flags;
  });
  this->BuffersBuiltTime.Modified();
  this->FlushPendingAdds();
}

namespace
{
/// Adds base to the indices from position first on.
void Rebase(std::vector<unsigned int>& indices, size_t first, vtkIdType base)
{
  for (size_t i = first; i < indices.size(); ++i)
  {
    indices[i] += static_cast<unsigned int>(base);
  }
}

bool SameShift(const double a[3], const double b[3])
{
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}
}

void vkfSpeedyPolyDataMapper::WriteRecord(vkfSpeedyDrawRecord* record,
  std::vector<float>& vertices, std::vector<unsigned int>& indices, int flags)
{
  vkfSpeedyChunk* chunk = record->Chunk;
  if (flags & vkfSpeedyDrawRecord::VertexBufferFlag)
  {
    chunk->WriteVertices(record->VertexOffset, vertices);
    record->VertexCount = static_cast<vtkIdType>(vertices.size() / 4);
    ++this->VertexBufferUploads;
  }
  if (flags & vkfSpeedyDrawRecord::IndexBufferFlag)
  {
    Rebase(indices, 0, record->VertexOffset);
    chunk->WriteIndices(record->IndexOffset, indices);
    record->IndexCount = static_cast<vtkIdType>(indices.size());
    ++this->IndexBufferUploads;
  }
  record->PendingUploads = 0;
  chunk->RecordResized();
}

std::vector<std::unique_ptr<vkfSpeedyChunk>> vkfSpeedyPolyDataMapper::LayOut(
  const std::vector<vkfSpeedyDrawRecord*>& records, bool open)
{
  const vtkIdType maxIndices = 6 * this->MaxChunkVertices;
  std::vector<std::unique_ptr<vkfSpeedyChunk>> chunks;
  std::vector<float> vertices;
  std::vector<unsigned int> indices;
  auto send = [&](bool last) {
    vkfSpeedyChunk* chunk = chunks.back().get();
    chunk->Upload(vertices, last && open ? this->MaxChunkVertices : 0, indices,
      last && open ? maxIndices : 0);
    ++this->ChunkUploads;
    vertices.clear();
    indices.clear();
  };
  double shift[3];
  for (vkfSpeedyDrawRecord* record : records)
  {
    vkfSpeedyPolyData* container = record->Container;
    ShiftOf(container, shift);
    const size_t firstVertex = vertices.size();
    const size_t firstIndex = indices.size();
    this->PackVertices(container, shift, vertices);
    this->BuildIndices(container->GetCells(), container->GetPoints(), indices);
    const vtkIdType vertexCount = static_cast<vtkIdType>((vertices.size() - firstVertex) / 4);
    const vtkIdType indexCount = static_cast<vtkIdType>(indices.size() - firstIndex);
    vkfSpeedyChunk* chunk = chunks.empty() ? nullptr : chunks.back().get();
    if (chunk &&
      (!SameShift(chunk->Shift, shift) ||
        (chunk->VertexEnd > 0 &&
          (chunk->VertexEnd + vertexCount > this->MaxChunkVertices ||
            chunk->IndexEnd + indexCount > maxIndices))))
    {
      // The record starts the next chunk: its data move to the front.
      std::vector<float> ownVertices(vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), vertices.end());
      std::vector<unsigned int> ownIndices(indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), indices.end());
      vertices.resize(firstVertex);
      indices.resize(firstIndex);
      send(false);
      vertices.swap(ownVertices);
      indices.swap(ownIndices);
      chunk = nullptr;
    }
    if (!chunk)
    {
      chunks.push_back(std::unique_ptr<vkfSpeedyChunk>(new vkfSpeedyChunk(shift)));
      chunk = chunks.back().get();
    }
    Rebase(indices, indices.size() - static_cast<size_t>(indexCount), chunk->VertexEnd);
    chunk->Place(record, vertexCount, indexCount);
    record->VertexCount = vertexCount;
    record->IndexCount = indexCount;
    record->PendingUploads = 0;
    ++this->VertexBufferUploads;
    ++this->IndexBufferUploads;
  }
  if (!chunks.empty())
  {
    send(true);
  }
  return chunks;
}

void vkfSpeedyPolyDataMapper::SendChanges()
{
  this->ReleaseDroppedChunks();
  // Placed records that changed are written into their ranges when they
  // still fit them (and keep their chunk's shift); otherwise their chunk is
  // laid out anew. Unplaced records are the newest inputs, at the end.
  struct Change
  {
    vkfSpeedyDrawRecord* Record;
    int Flags;
    std::vector<float> Vertices;
    std::vector<unsigned int> Indices;
  };
  std::vector<Change> changes;
  std::vector<vkfSpeedyDrawRecord*> unplaced;
  bool placedAfterUnplaced = false;
  double shift[3];
  this->Inputs->ForEach([&](vkfSpeedyDrawRecord* record) {
    vkfSpeedyChunk* chunk = record->Chunk;
    if (!chunk)
    {
      unplaced.push_back(record);
      return;
    }
    placedAfterUnplaced = placedAfterUnplaced || !unplaced.empty();
    if (!record->PendingUploads || chunk->NeedsRebuild)
    {
      return;
    }
    vkfSpeedyPolyData* container = record->Container;
    ShiftOf(container, shift);
    if (!SameShift(shift, chunk->Shift) || container->GetPoints()->GetNumberOfPoints() > record->VertexRoom)
    {
      chunk->NeedsRebuild = true;
      return;
    }
    Change change{ record, record->PendingUploads, {}, {} };
    if (change.Flags & vkfSpeedyDrawRecord::VertexBufferFlag)
    {
      this->PackVertices(container, shift, change.Vertices);
    }
    if (change.Flags & vkfSpeedyDrawRecord::IndexBufferFlag)
    {
      this->BuildIndices(container->GetCells(), container->GetPoints(), change.Indices);
      if (static_cast<vtkIdType>(change.Indices.size()) > record->IndexRoom)
      {
        chunk->NeedsRebuild = true;
        return;
      }
    }
    changes.push_back(std::move(change));
  });
  if (placedAfterUnplaced)
  {
    // Not expected: every new input comes last. Lay everything out anew
    // rather than draw out of order.
    this->DropAllChunks();
    changes.clear();
    unplaced = this->GetInputRecords();
  }

  for (Change& change : changes)
  {
    if (!change.Record->Chunk->NeedsRebuild)
    {
      this->WriteRecord(change.Record, change.Vertices, change.Indices, change.Flags);
    }
  }
  for (size_t i = 0; i < this->Chunks.size(); ++i)
  {
    vkfSpeedyChunk* chunk = this->Chunks[i].get();
    if (!chunk->NeedsRebuild && !chunk->IsFragmented())
    {
      continue;
    }
    const bool last = i + 1 == this->Chunks.size();
    auto laid = this->LayOut(chunk->GetRecords(), last);
    chunk->ReleaseGraphicsResources();
    this->Chunks.erase(this->Chunks.begin() + static_cast<std::ptrdiff_t>(i));
    const size_t count = laid.size();
    this->Chunks.insert(this->Chunks.begin() + static_cast<std::ptrdiff_t>(i),
      std::make_move_iterator(laid.begin()), std::make_move_iterator(laid.end()));
    i += count;
    --i;
  }

  // New inputs: at the free end of the last chunk while they fit, then in
  // new chunks.
  size_t next = 0;
  if (!this->Chunks.empty())
  {
    vkfSpeedyChunk* chunk = this->Chunks.back().get();
    const vtkIdType maxIndices = 6 * this->MaxChunkVertices;
    std::vector<float> vertices;
    std::vector<unsigned int> indices;
    for (; next < unplaced.size(); ++next)
    {
      vkfSpeedyPolyData* container = unplaced[next]->Container;
      ShiftOf(container, shift);
      if (!SameShift(shift, chunk->Shift))
      {
        break;
      }
      vertices.clear();
      indices.clear();
      this->PackVertices(container, shift, vertices);
      this->BuildIndices(container->GetCells(), container->GetPoints(), indices);
      const vtkIdType vertexCount = static_cast<vtkIdType>(vertices.size() / 4);
      const vtkIdType indexCount = static_cast<vtkIdType>(indices.size());
      if (!chunk->HasRoomFor(vertexCount, indexCount) ||
        (chunk->VertexEnd > 0 &&
          (chunk->VertexEnd + vertexCount > this->MaxChunkVertices ||
            chunk->IndexEnd + indexCount > maxIndices)))
      {
        break;
      }
      chunk->Place(unplaced[next], vertexCount, indexCount);
      this->WriteRecord(unplaced[next], vertices, indices,
        vkfSpeedyDrawRecord::VertexBufferFlag | vkfSpeedyDrawRecord::IndexBufferFlag);
    }
  }
  if (next < unplaced.size())
  {
    auto laid = this->LayOut(std::vector<vkfSpeedyDrawRecord*>(unplaced.begin() + static_cast<std::ptrdiff_t>(next), unplaced.end()), true);
    std::move(laid.begin(), laid.end(), std::back_inserter(this->Chunks));
  }
}

std::vector<vkfSpeedyDrawRecord*> vkfSpeedyPolyDataMapper::GetInputRecords() const
{
  std::vector<vkfSpeedyDrawRecord*> records;
  records.reserve(static_cast<size_t>(this->Inputs->GetSize()));
  this->Inputs->ForEach([&records](vkfSpeedyDrawRecord* record) { records.push_back(record); });
  return records;
}

vtkIdType vkfSpeedyPolyDataMapper::GetChunkIndex(vkfSpeedyPolyData* container) const
{
  vkfSpeedyDrawRecord* record = this->Inputs->Find(container);
  if (!record || !record->Chunk)
  {
    return -1;
  }
  for (size_t i = 0; i < this->Chunks.size(); ++i)
  {
    if (this->Chunks[i].get() == record->Chunk)
    {
      return static_cast<vtkIdType>(i);
    }
  }
  return -1;
}

void vkfSpeedyPolyDataMapper::DropAllChunks()
{
  this->Inputs->ForEach([](vkfSpeedyDrawRecord* record) { record->Unplace(); });
  for (auto& chunk : this->Chunks)
  {
    if (chunk->HasGraphicsResources())
    {
      this->Dropped.push_back(std::move(chunk));
    }
  }
  this->Chunks.clear();
}

void vkfSpeedyPolyDataMapper::ReleaseDroppedChunks()
{
  for (auto& chunk : this->Dropped)
  {
    chunk->ReleaseGraphicsResources();
  }
  this->Dropped.clear();
}

void vkfSpeedyPolyDataMapper::ReleaseOwnGraphicsResources()
{
  this->DropAllChunks();
  this->ReleaseDroppedChunks();
}

//------------------------------------------------------------------------------
// Drawing

namespace
{
void Substitute(vtkShader* shader, const char* tag, const std::string& text)
{
  std::string source = shader->GetSource();
  vtkShaderProgram::Substitute(source, tag, text, true);
  shader->SetSource(source);
}
}

void vkfSpeedyPolyDataMapper::Render(vtkRenderer* renderer, vtkActor* actor)
{
  this->UpdateOwners();
  this->RenderPiece(renderer, actor);
}

void vkfSpeedyPolyDataMapper::UpdateOwners()
{
  if (this->BatchUpdate)
  {
    std::vector<vkfSpeedyPolyData*> containers = this->GetInputs();
    std::unordered_set<vkfSpeedyPolyData*> queued; // a container queued again is listed twice
    for (vkfSpeedyPolyData* container : this->PendingAdds)
    {
      if (this->QueuedAdds.count(container) && queued.insert(container).second)
      {
        containers.push_back(container);
      }
    }
    this->BatchUpdate(containers);
  }
  this->Inputs->ForEach([](vkfSpeedyDrawRecord* record) { record->Container->UpdateOwner(); });
  // By index: an owner may queue further containers while it updates.
  for (size_t i = 0; i < this->PendingAdds.size(); ++i)
  {
    if (this->QueuedAdds.count(this->PendingAdds[i]))
    {
      this->PendingAdds[i]->UpdateOwner();
    }
  }
}

void vkfSpeedyPolyDataMapper::RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor)
{
  this->UpdateLightComplexity(renderer, actor);
  this->UpdateShaders(this->ShaderHelper, renderer, actor);
  vtkShaderProgram* program = this->ShaderHelper.Program;
  if (!program)
  {
    return;
  }
  this->SendChanges();
  this->DrawCalls = 0;
  vkfSpeedyChunk* bound = nullptr;
  for (auto& chunk : this->Chunks)
  {
    if (chunk->VertexEnd == 0 || chunk->IndexEnd == 0)
    {
      continue;
    }
    this->SetChunkAttributes(chunk.get());
    this->Camera.SetModelView(program, chunk->Shift);
    bound = chunk.get();
    this->DrawCalls += chunk->Draw() ? 1 : 0;
  }
  if (bound)
  {
    bound->VertexArray->Release();
  }
  this->ForceRebuild = false;
}

void vkfSpeedyPolyDataMapper::SetChunkAttributes(vkfSpeedyChunk* chunk)
{
  chunk->VertexArray->Bind();
  if (chunk->AttributesStale)
  {
    vtkShaderProgram* program = this->ShaderHelper.Program;
    if (!chunk->VertexArray->AddAttributeArray(program, chunk->VertexBuffer, "vertexMC", 0,
          vkfSpeedyDrawRecord::VertexStride, VTK_FLOAT, 3, false))
    {
      vtkErrorMacro(<< "Error setting 'vertexMC' in shader VAO.");
    }
    if (!chunk->VertexArray->AddAttributeArray(program, chunk->VertexBuffer, "scalarColor",
          vkfSpeedyDrawRecord::ColorOffset, vkfSpeedyDrawRecord::VertexStride, VTK_UNSIGNED_CHAR, 4,
          true))
    {
      vtkErrorMacro(<< "Error setting 'scalarColor' in shader VAO.");
    }
    chunk->AttributesStale = false;
  }
  chunk->IndexBuffer->Bind();
}

void vkfSpeedyPolyDataMapper::UpdateLightComplexity(vtkRenderer* renderer, vtkActor* actor)
{
  int complexity = 0;
  if (actor->GetProperty()->GetLighting())
  {
    complexity = 1;
    int switchedOn = 0;
    vtkCollectionSimpleIterator it;
    vtkLightCollection* lights = renderer->GetLights();
    lights->InitTraversal(it);
    while (vtkLight* light = lights->GetNextLight(it))
    {
      switchedOn += light->GetSwitch() > 0 ? 1 : 0;
      if (complexity == 1 &&
        (switchedOn > 1 || light->GetIntensity() != 1.0 || !light->LightTypeIsHeadlight()))
      {
        complexity = 2;
      }
      if (light->GetPositional())
      {
        complexity = 3;
        break;
      }
    }
  }
  if (complexity != this->LastLightComplexity)
  {
    this->LightComplexityChanged.Modified();
    this->LastLightComplexity = complexity;
  }
}

int vkfSpeedyPolyDataMapper::ColorRoleFor(vtkActor* actor) const
{
  vtkProperty* property = actor->GetProperty();
  return vkfSpeedyShaderSource::ColorRoleFor(
    this->ScalarMaterialMode, property->GetAmbient(), property->GetDiffuse());
}

bool vkfSpeedyPolyDataMapper::GetNeedToRebuildShaders(vtkOpenGLHelper& cellBO, vtkRenderer*, vtkActor* act)
{
  return !cellBO.Program || cellBO.ShaderSourceTime < this->LightComplexityChanged ||
    this->BuiltColorRole != this->ColorRoleFor(act);
}

void vkfSpeedyPolyDataMapper::UpdateShaders(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act)
{
  vtkOpenGLShaderCache* cache = static_cast<vtkOpenGLRenderWindow*>(ren->GetRenderWindow())->GetShaderCache();
  if (this->ForceRebuild || this->GetNeedToRebuildShaders(cellBO, ren, act))
  {
    vtkNew<vtkShader> vertex;
    vtkNew<vtkShader> fragment;
    vtkNew<vtkShader> geometry;
    vertex->SetType(vtkShader::Vertex);
    fragment->SetType(vtkShader::Fragment);
    geometry->SetType(vtkShader::Geometry);
    std::map<vtkShader::Type, vtkShader*> shaders = { { vtkShader::Vertex, vertex },
      { vtkShader::Fragment, fragment }, { vtkShader::Geometry, geometry } };
    this->BuildShaders(shaders, ren, act);
    vtkShaderProgram* program = cache->ReadyShaderProgram(shaders);
    if (program != cellBO.Program)
    {
      cellBO.Program = program;
      for (auto& chunk : this->Chunks)
      {
        chunk->VertexArray->ShaderProgramChanged();
        chunk->AttributesStale = true;
      }
    }
    cellBO.ShaderSourceTime.Modified();
  }
  else
  {
    cache->ReadyShaderProgram(cellBO.Program);
  }
  if (cellBO.Program)
  {
    // The vertex colour is the only material colour: the other one of the
    // ambient and diffuse pair is black.
    const float black[3] = { 0.0f, 0.0f, 0.0f };
    for (const char* name : { "ambientColorUniform", "diffuseColorUniform" })
    {
      if (cellBO.Program->IsUniformUsed(name))
      {
        cellBO.Program->SetUniform3f(name, black);
      }
    }
    this->SetCameraShaderParameters(cellBO, ren, act);
  }
}

void vkfSpeedyPolyDataMapper::BuildShaders(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer* ren, vtkActor* act)
{
  this->GetShaderTemplate(shaders, ren, act);
  this->ReplaceShaderColor(shaders, ren, act);
  this->ReplaceShaderNormal(shaders, ren, act);
}

void vkfSpeedyPolyDataMapper::GetShaderTemplate(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer*, vtkActor*)
{
  shaders[vtkShader::Vertex]->SetSource(vkfSpeedyShaderSource::VertexTemplate);
  shaders[vtkShader::Fragment]->SetSource(vkfSpeedyShaderSource::FragmentTemplate);
  shaders[vtkShader::Geometry]->SetSource("");
}

void vkfSpeedyPolyDataMapper::ReplaceShaderColor(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer*, vtkActor* act)
{
  Substitute(shaders[vtkShader::Vertex], "//VTK::Color::Dec", vkfSpeedyShaderSource::VertexColorDeclaration);
  Substitute(shaders[vtkShader::Vertex], "//VTK::Color::Impl", vkfSpeedyShaderSource::VertexColorImplementation);
  Substitute(shaders[vtkShader::Fragment], "//VTK::Color::Dec", vkfSpeedyShaderSource::FragmentColorDeclaration);
  this->BuiltColorRole = this->ColorRoleFor(act);
  Substitute(shaders[vtkShader::Fragment], "//VTK::Color::Impl",
    vkfSpeedyShaderSource::ColorImplementation(
      static_cast<vkfSpeedyShaderSource::ColorRole>(this->BuiltColorRole)));
}

void vkfSpeedyPolyDataMapper::ReplaceShaderNormal(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer*, vtkActor*)
{
  Substitute(shaders[vtkShader::Fragment], "//VTK::Normal::Dec", vkfSpeedyShaderSource::NormalDeclaration);
  Substitute(shaders[vtkShader::Fragment], "//VTK::Normal::Impl", vkfSpeedyShaderSource::NormalImplementation);
}

const char* vkfSpeedyPolyDataMapper::GetScalarMaterialModeAsString() const
{
  switch (this->ScalarMaterialMode)
  {
    case VTK_MATERIALMODE_AMBIENT:
      return "Ambient";
    case VTK_MATERIALMODE_DIFFUSE:
      return "Diffuse";
    case VTK_MATERIALMODE_AMBIENT_AND_DIFFUSE:
      return "AmbientAndDiffuse";
    default:
      return "Default";
  }
}

void vkfSpeedyPolyDataMapper::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Scalar material mode: " << this->GetScalarMaterialModeAsString() << "\n";
  os << indent << "Inputs: " << this->Inputs->GetSize() << "\n";
  os << indent << "Queued adds: " << this->QueuedAdds.size() << "\n";
  os << indent << "Queued removes: " << this->QueuedRemoves.size() << "\n";
  os << indent << "Vertex buffer uploads: " << this->VertexBufferUploads << "\n";
  os << indent << "Index buffer uploads: " << this->IndexBufferUploads << "\n";
  os << indent << "Chunks: " << this->Chunks.size() << " (uploaded whole " << this->ChunkUploads
     << " times)\n";
}
