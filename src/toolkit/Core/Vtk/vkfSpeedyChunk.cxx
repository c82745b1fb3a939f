/*
 * Manages one chunk's shared vertex and index buffers and draws its records as contiguous index
 * runs. Place hands out ranges from the free end and Remove nulls a slot; both mark the runs
 * stale. UpdateRuns, called lazily from Draw and IsFragmented, compacts Records, renumbers
 * PlaceInChunk, totals the used counts and merges drawn records whose index ranges abut. Upload
 * sends both buffers whole, while the Write methods patch ranges in place.
 */
#include "Core/Vtk/vkfSpeedyChunk.h"

#include "Core/Vtk/vkfSpeedyDrawRecord.h"

#include <vtkOpenGLBufferObject.h>
#include <vtkOpenGLIndexBufferObject.h>
#include <vtk_glew.h>

#include <algorithm>
#include <cstdint>

namespace
{
// Beyond this many separate runs a multi-draw costs more than sending the
// chunk again.
constexpr size_t MaxRuns = 256;

// Adds a drawn record's triangles to the runs: to the last one when they
// follow it in the index buffer.
void AddToRuns(const vkfSpeedyDrawRecord* record, vtkIdType& runEnd, std::vector<int>& counts,
  std::vector<const void*>& starts)
{
  // A record joins the last run only when its indices start exactly where that run ended; e.g.
  // 0+30 then 30+12 give one run of 42. A runEnd of -1 never matches, so counts.back() is reached
  // only when counts is non-empty.
  if (record->IndexOffset == runEnd)
  {
    counts.back() += static_cast<int>(record->IndexCount);
  }
  else
  {
    counts.push_back(static_cast<int>(record->IndexCount));
    // The start is a byte offset into the bound element buffer, passed as a pointer as
    // glMultiDrawElements expects.
    starts.push_back(
      reinterpret_cast<const void*>(static_cast<std::uintptr_t>(record->IndexOffset) * sizeof(unsigned int)));
  }
  runEnd = record->IndexOffset + record->IndexCount;
}

bool Drawn(const vkfSpeedyDrawRecord* record)
{
  // Records marked Hidden or Aside, and empty ones, still hold their room; only drawing skips
  // them.
  return record->IndexCount > 0 && record->VertexCount > 0 && !record->Hidden && !record->Aside;
}

// One indexed draw for one run, a multi-draw for several; the indices drawn.
vtkIdType DrawRuns(const std::vector<int>& counts, const std::vector<const void*>& starts, vtkIdType vertexEnd)
{
  if (counts.size() == 1)
  {
    // The vertex range ends at VertexEnd-1, clamped to 0 for an empty chunk, and covers every
    // vertex handed out.
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(std::max<vtkIdType>(vertexEnd, 1) - 1), counts[0],
      GL_UNSIGNED_INT, starts[0]);
  }
  else if (!counts.empty())
  {
    glMultiDrawElements(
      GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, starts.data(), static_cast<GLsizei>(counts.size()));
  }
  vtkIdType drawn = 0;
  for (int count : counts)
  {
    drawn += count;
  }
  return drawn;
}
}

vkfSpeedyChunk::vkfSpeedyChunk(const double shift[3])
  : Shift{ shift[0], shift[1], shift[2] }
  , IndexBuffer(vtkOpenGLIndexBufferObject::New())
{
}

vkfSpeedyChunk::~vkfSpeedyChunk()
{
  this->IndexBuffer->Delete();
}

void vkfSpeedyChunk::ReleaseGraphicsResources()
{
  // The index buffer is released only once Upload has used the context.
  if (this->UsesContext)
  {
    this->IndexBuffer->ReleaseGraphicsResources();
  }
  this->vkfBufferRecord::ReleaseGraphicsResources();
}

bool vkfSpeedyChunk::HasRoomFor(vtkIdType vertices, vtkIdType indices) const
{
  return this->VertexEnd + vertices <= this->VertexCapacity &&
    this->IndexEnd + indices <= this->IndexCapacity;
}

void vkfSpeedyChunk::Place(vkfSpeedyDrawRecord* record, vtkIdType vertices, vtkIdType indices)
{
  record->Chunk = this;
  record->PlaceInChunk = this->Records.size();
  record->VertexOffset = this->VertexEnd;
  record->VertexRoom = vertices;
  record->IndexOffset = this->IndexEnd;
  record->IndexRoom = indices;
  this->VertexEnd += vertices;
  this->IndexEnd += indices;
  this->Records.push_back(record);
  ++this->Live;
  this->RunsStale = true;
}

void vkfSpeedyChunk::Remove(vkfSpeedyDrawRecord* record)
{
  // The slot is nulled rather than erased, so the other records' PlaceInChunk stay valid until
  // UpdateRuns compacts.
  this->Records[record->PlaceInChunk] = nullptr;
  record->Chunk = nullptr;
  --this->Live;
  this->RunsStale = true;
}

std::vector<vkfSpeedyDrawRecord*> vkfSpeedyChunk::GetRecords() const
{
  std::vector<vkfSpeedyDrawRecord*> records;
  records.reserve(static_cast<size_t>(this->Live));
  std::copy_if(this->Records.begin(), this->Records.end(), std::back_inserter(records),
    [](vkfSpeedyDrawRecord* r) { return r != nullptr; });
  return records;
}

bool vkfSpeedyChunk::IsFragmented()
{
  this->UpdateRuns();
  // Fragmented when the ranges handed out exceed four times those used, e.g. IndexEnd 1000 with
  // 240 used, or when the placed runs pass MaxRuns.
  return this->VertexEnd > 4 * this->UsedVertices || this->IndexEnd > 4 * this->UsedIndices ||
    this->PlacedRuns > MaxRuns;
}

void vkfSpeedyChunk::UpdateRuns()
{
  if (!this->RunsStale)
  {
    return;
  }
  this->RunsStale = false;
  // Compacting drops the removed slots; PlaceInChunk is then rebuilt from the new positions.
  this->Records = this->GetRecords();
  this->RunCounts.clear();
  this->RunStarts.clear();
  this->UsedVertices = 0;
  this->UsedIndices = 0;
  this->PlacedRuns = 0;
  vtkIdType placedEnd = -1;
  vtkIdType runEnd = -1;
  for (size_t i = 0; i < this->Records.size(); ++i)
  {
    vkfSpeedyDrawRecord* record = this->Records[i];
    record->PlaceInChunk = i;
    this->UsedVertices += record->VertexCount;
    this->UsedIndices += record->IndexCount;
    // Empty records neither open nor close a run: the next sized record merges only if it starts
    // where the last sized record's indices end.
    if (record->IndexCount == 0 || record->VertexCount == 0)
    {
      continue;
    }
    // Hidden records take their room as any other: only the draw skips them.
    this->PlacedRuns += record->IndexOffset == placedEnd ? 0 : 1;
    placedEnd = record->IndexOffset + record->IndexCount;
    if (Drawn(record))
    {
      AddToRuns(record, runEnd, this->RunCounts, this->RunStarts);
    }
  }
}

void vkfSpeedyChunk::Upload(std::vector<float>& vertices, vtkIdType vertexCapacity,
  std::vector<unsigned int>& indices, vtkIdType indexCapacity)
{
  // At least one element each: an empty buffer cannot be sent.
  this->VertexCapacity = std::max<vtkIdType>(
    { vertexCapacity, static_cast<vtkIdType>(vertices.size() / 4), 1 });
  this->IndexCapacity =
    std::max<vtkIdType>({ indexCapacity, static_cast<vtkIdType>(indices.size()), 1 });
  vertices.resize(4 * static_cast<size_t>(this->VertexCapacity), 0.0f);
  indices.resize(static_cast<size_t>(this->IndexCapacity), 0u);
  this->VertexBuffer->Upload(vertices, vtkOpenGLBufferObject::ArrayBuffer);
  this->IndexBuffer->Upload(indices, vtkOpenGLBufferObject::ElementArrayBuffer);
  this->IndexBuffer->IndexCount = indices.size();
  this->AttributesStale = true;
  this->UsesContext = true;
}

void vkfSpeedyChunk::WriteVertices(vtkIdType first, const std::vector<float>& vertices)
{
  if (vertices.empty())
  {
    return;
  }
  this->VertexBuffer->Bind();
  // The offset is in bytes: the first vertex times 4 floats.
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first) * 4 * sizeof(float),
    static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data());
  this->VertexBuffer->Release();
}

void vkfSpeedyChunk::WriteIndices(vtkIdType first, const std::vector<unsigned int>& indices)
{
  if (indices.empty())
  {
    return;
  }
  // Bound without a vertex array, so that no vertex array's element buffer
  // changes on the way.
  glBindVertexArray(0);
  this->IndexBuffer->Bind();
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first) * sizeof(unsigned int),
    static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)), indices.data());
  this->IndexBuffer->Release();
}

vtkIdType vkfSpeedyChunk::Draw()
{
  this->UpdateRuns();
  return DrawRuns(this->RunCounts, this->RunStarts, this->VertexEnd);
}

vtkIdType vkfSpeedyChunk::DrawRecords(const std::vector<vkfSpeedyDrawRecord*>& records, size_t first, size_t last) const
{
  std::vector<int> counts;
  std::vector<const void*> starts;
  // A hidden record between two drawn ones splits their run, since runEnd advances only on drawn
  // records.
  vtkIdType runEnd = -1;
  for (size_t i = first; i < last; ++i)
  {
    if (Drawn(records[i]))
    {
      AddToRuns(records[i], runEnd, counts, starts);
    }
  }
  return DrawRuns(counts, starts, this->VertexEnd);
}
