// The element mapper's buffers: where each element's triangles and vertices
// go in the shared chunks, and what a frame sends to the card.
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include "Core/Vtk/vkfSpeedyChunk.h"
#include "Core/Vtk/vkfSpeedyGeometry.h"
#include "Core/Vtk/vkfSpeedyInputList.h"
#include "Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkFloatArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

// Returns which of the record's buffers must be sent again since builtTime: 0 when the container,
// its points and its cells are all no newer than builtTime; both flags when the points changed;
// otherwise the index flag for new cells, and the vertex flag for a newer colour record. A
// container that is newer for any other reason also gets the vertex flag, so a change is never
// reported as nothing.
int vkfSpeedyPolyDataMapper::GetBuffersToRebuild(vkfSpeedyPolyData* container, vtkMTimeType builtTime)
{
  if (container->GetMTime() <= builtTime && container->GetPoints()->GetMTime() <= builtTime &&
    container->GetCells()->GetMTime() <= builtTime)
  {
    return 0;
  }
  // New points touch both buffers: the vertices hold positions, and BuildIndices passes the points
  // to AppendCellTriangles.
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

// Appends the triangle indices of every cell to indices, numbered by the container's own points,
// and returns only the count this call added. Cells that AppendCellTriangles rejects are counted
// and reported in one warning.
vtkIdType vkfSpeedyPolyDataMapper::BuildIndices(
  vtkCellArray* cells, vtkPoints* points, std::vector<unsigned int>& indices)
{
  const size_t before = indices.size();
  // Callers append many containers to one vector: an exact reserve would
  // copy the whole vector every time.
  const size_t needed = before + 3 * static_cast<size_t>(cells->GetNumberOfCells());
  // Three per cell is only an estimate: a larger polygon adds more and the vector grows by itself.
  // Growing by at least double (capacity 1000, need 1200: reserve 2000) keeps repeated appends
  // cheap.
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

// The shift is the centre of the point bounds rounded to a whole number of ShiftQuantum. A centre
// at 2.6 quanta gives 3 quanta, so containers near each other get exactly equal shifts and
// SameShift lets them share a chunk. Empty points give a zero shift.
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

// Appends four floats per point: the position minus the shift, then the four RGBA bytes copied
// into the fourth float. The subtraction is done in double before the cast to keep precision near
// the shift. Every point gets the same colour. Each component is scaled by 255 and truncated, so
// 0.5 gives 127.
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
  // The fast path reads a three-component float array directly. Any other storage is read point by
  // point as doubles.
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

// Marks, for each input, what changed since the last build, then stamps the build time. builtTime
// is read before the stamp, so each change is reported by exactly one call. Pending removes are
// flushed first and pending adds only after the stamp.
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
    // New points or cells may make or break copies at one place.
    this->CopiesStale = this->CopiesStale || (flags & vkfSpeedyDrawRecord::IndexBufferFlag) != 0;
    // The flags are ORed in, so flags from earlier calls that were not sent yet are kept.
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

// An empty chunk accepts any record, even one over the limits, so a large record still gets a
// chunk of its own.
bool vkfSpeedyPolyDataMapper::WithinChunkLimits(
  const vkfSpeedyChunk* chunk, vtkIdType vertices, vtkIdType indices) const
{
  return chunk->VertexEnd == 0 ||
    (chunk->VertexEnd + vertices <= this->MaxChunkVertices && chunk->IndexEnd + indices <= this->MaxChunkIndices());
}

// Overwrites the record's ranges in its chunk and clears its pending flags. Indices are shifted by
// the record's VertexOffset because the chunk's index buffer counts vertices chunk-wide: offset
// 500 turns local index 2 into 502. The caller's indices vector is changed in place.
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
  chunk->RecordChanged();
}

// Packs records in order into new chunks. A chunk is closed when the next record has another shift
// or would pass the limits. send uploads what has gathered for the newest chunk. Only the final
// chunk, when open is set, is sized to the full limits so that later inputs can be appended to it.
// goOn is asked after each closed chunk, with the number of records placed so far.
std::vector<std::unique_ptr<vkfSpeedyChunk>> vkfSpeedyPolyDataMapper::LayOut(
  const std::vector<vkfSpeedyDrawRecord*>& records, bool open, const std::function<bool(size_t)>& goOn)
{
  std::vector<std::unique_ptr<vkfSpeedyChunk>> chunks;
  std::vector<float> vertices;
  std::vector<unsigned int> indices;
  auto send = [&](bool last) {
    vkfSpeedyChunk* chunk = chunks.back().get();
    chunk->Upload(vertices, last && open ? this->MaxChunkVertices : 0, indices,
      last && open ? this->MaxChunkIndices() : 0);
    ++this->ChunkUploads;
    vertices.clear();
    indices.clear();
  };
  double shift[3];
  size_t laid = 0;
  for (vkfSpeedyDrawRecord* record : records)
  {
    vkfSpeedyPolyData* container = record->Container;
    ShiftOf(container, shift);
    const size_t firstVertex = vertices.size();
    const size_t firstIndex = indices.size();
    this->PackVertices(container, shift, vertices);
    this->BuildIndices(container->GetCells(), container->GetPoints(), indices);
    // These counts cover this record alone: they are measured from the sizes before it was
    // appended.
    const vtkIdType vertexCount = static_cast<vtkIdType>((vertices.size() - firstVertex) / 4);
    const vtkIdType indexCount = static_cast<vtkIdType>(indices.size() - firstIndex);
    vkfSpeedyChunk* chunk = chunks.empty() ? nullptr : chunks.back().get();
    if (chunk && (!SameShift(chunk->Shift, shift) || !this->WithinChunkLimits(chunk, vertexCount, indexCount)))
    {
      // The record starts the next chunk: its data move to the front.
      std::vector<float> ownVertices(vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), vertices.end());
      std::vector<unsigned int> ownIndices(indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), indices.end());
      vertices.resize(firstVertex);
      indices.resize(firstIndex);
      send(false);
      if (goOn && !goOn(laid))
      {
        // The records from this one on stay unplaced, for a later draw.
        return chunks;
      }
      vertices.swap(ownVertices);
      indices.swap(ownIndices);
      chunk = nullptr;
    }
    if (!chunk)
    {
      chunks.push_back(std::unique_ptr<vkfSpeedyChunk>(new vkfSpeedyChunk(shift)));
      chunk = chunks.back().get();
    }
    // Only this record's indices are rebased, by the chunk's VertexEnd as it stands before Place.
    // With VertexEnd 1000, local index 7 becomes 1007.
    Rebase(indices, indices.size() - static_cast<size_t>(indexCount), chunk->VertexEnd);
    chunk->Place(record, vertexCount, indexCount);
    record->VertexCount = vertexCount;
    record->IndexCount = indexCount;
    record->PendingUploads = 0;
    // These counters are raised per record, though the data go up later in send.
    ++this->VertexBufferUploads;
    ++this->IndexBufferUploads;
    ++laid;
  }
  if (!chunks.empty())
  {
    send(true);
  }
  return chunks;
}

// Returns false only when goOn stops the layout of new inputs early. The steps run in order:
// release dropped chunks, collect changes, write the ones that fit in place, lay out marked or
// fragmented chunks, append new inputs to the last chunk, then lay out the rest in new chunks.
bool vkfSpeedyPolyDataMapper::SendChanges(const std::function<bool(double)>& goOn)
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
    // Set when a placed record follows an unplaced one in input order.
    placedAfterUnplaced = placedAfterUnplaced || !unplaced.empty();
    // Records in a chunk already marked for rebuild are skipped, because the new layout packs all
    // of that chunk's records anyway.
    if (!record->PendingUploads || chunk->NeedsRebuild)
    {
      return;
    }
    vkfSpeedyPolyData* container = record->Container;
    ShiftOf(container, shift);
    // VertexRoom and IndexRoom bound the ranges the record owns. Writing more would overwrite the
    // records after it, and vertices relative to another shift cannot share the chunk.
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
      // The index count is only known after building, so this check comes last.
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
    // A change collected before a later record marked its chunk is dropped here. The new layout
    // covers it.
    if (!change.Record->Chunk->NeedsRebuild)
    {
      this->WriteRecord(change.Record, change.Vertices, change.Indices, change.Flags);
    }
  }
  // Each marked chunk is replaced in place by the chunks LayOut returns, which keeps the drawing
  // order. Only the last chunk is laid out open. GetRecords and ReleaseGraphicsResources run
  // before erase destroys the chunk.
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
    // This lands after the inserted chunks. With i = 2 and three chunks laid, i becomes 4 and the
    // loop goes on at 5. With none laid it steps back one, using unsigned wrap-around at 0.
    i += count;
    --i;
  }

  // New inputs: at the free end of the last chunk while they fit, then in
  // new chunks.
  size_t next = 0;
  if (!this->Chunks.empty())
  {
    vkfSpeedyChunk* chunk = this->Chunks.back().get();
    std::vector<float> vertices;
    std::vector<unsigned int> indices;
    // The first record that has another shift or does not fit stops the loop, so later records are
    // not placed ahead of it.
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
      if (!chunk->HasRoomFor(vertexCount, indexCount) || !this->WithinChunkLimits(chunk, vertexCount, indexCount))
      {
        break;
      }
      chunk->Place(unplaced[next], vertexCount, indexCount);
      this->WriteRecord(unplaced[next], vertices, indices,
        vkfSpeedyDrawRecord::VertexBufferFlag | vkfSpeedyDrawRecord::IndexBufferFlag);
    }
  }
  if (next >= unplaced.size())
  {
    return true;
  }
  // New inputs are most of what a first picture sends: it may stop after
  // any chunk.
  const std::vector<vkfSpeedyDrawRecord*> rest(unplaced.begin() + static_cast<std::ptrdiff_t>(next), unplaced.end());
  bool goesOn = true;
  std::function<bool(size_t)> afterChunk;
  if (goOn)
  {
    // The progress passed to goOn is the fraction of rest laid so far: 30 of 120 gives 0.25.
    // goesOn keeps the last answer, which the method returns.
    afterChunk = [&goOn, &goesOn, &rest](size_t laid) {
      goesOn = goOn(static_cast<double>(laid) / static_cast<double>(rest.size()));
      return goesOn;
    };
  }
  auto laid = this->LayOut(rest, true, afterChunk);
  // Chunks laid before a stop are kept. Their remaining records stay unplaced and are picked up by
  // a later call.
  std::move(laid.begin(), laid.end(), std::back_inserter(this->Chunks));
  return goesOn;
}

std::vector<vkfSpeedyDrawRecord*> vkfSpeedyPolyDataMapper::GetInputRecords() const
{
  std::vector<vkfSpeedyDrawRecord*> records;
  records.reserve(static_cast<size_t>(this->Inputs->GetSize()));
  this->Inputs->ForEach([&records](vkfSpeedyDrawRecord* record) { records.push_back(record); });
  return records;
}

// Returns -1 when the container is unknown or its record has no chunk.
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

// Unplaces every record and empties Chunks. Chunks that hold graphics resources are moved to
// Dropped to be released later, and the rest are destroyed by clear.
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
  // Dropping first puts every chunk with resources into Dropped, so the release right after frees
  // them all now.
  this->DropAllChunks();
  this->ReleaseDroppedChunks();
}
