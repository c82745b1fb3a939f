/**
 * @class   vkfSpeedyDrawRecord
 * @brief   Where one container drawn by the many-mesh mapper lives on the
 *          graphics card: its chunk, and the ranges of the chunk's vertex
 *          and index buffers that hold its vertices and triangles.
 *
 * A record owns nothing on the card; its chunk does. Buffers are written
 * only inside a draw, where the render window's context is current; until
 * then PendingUploads says what must be sent. Vertices are stored relative
 * to Shift, a multiple of ShiftQuantum near the container, so that solids
 * far from the origin keep single-precision accuracy on the card; only
 * containers with the same shift share a chunk.
 */
#ifndef vkfSpeedyDrawRecord_h
#define vkfSpeedyDrawRecord_h

#include <vtkType.h>

#include <cstddef>

class vkfSpeedyChunk;
class vkfSpeedyPolyData;

class vkfSpeedyDrawRecord
{
public:
  enum BufferFlags
  {
    VertexBufferFlag = 1,
    IndexBufferFlag = 2
  };
  /// Bytes per vertex: x, y, z as floats, then red, green, blue, opacity bytes.
  static constexpr int VertexStride = 16;
  static constexpr int ColorOffset = 12;
  /// Vertices are shifted by a multiple of this many world units (2^16), so
  /// the stored offsets stay below it and keep about 1/256 unit of precision.
  static constexpr double ShiftQuantum = 65536.0;

  explicit vkfSpeedyDrawRecord(vkfSpeedyPolyData* container)
    : Container(container)
  {
  }

  /// Forgets the place in its chunk; both buffers are to be sent again.
  void Unplace()
  {
    this->Chunk = nullptr;
    this->PendingUploads = VertexBufferFlag | IndexBufferFlag;
  }

  vkfSpeedyPolyData* Container; // the mapper holds the reference
  vkfSpeedyChunk* Chunk = nullptr; // null until placed by a draw
  size_t PlaceInChunk = 0; // position in the chunk's record list
  /// The record's ranges in its chunk: where they start, how much room
  /// they have and how much of it is in use.
  vtkIdType VertexOffset = 0;
  vtkIdType VertexRoom = 0;
  vtkIdType VertexCount = 0;
  vtkIdType IndexOffset = 0;
  vtkIdType IndexRoom = 0;
  vtkIdType IndexCount = 0;
  int PendingUploads = VertexBufferFlag | IndexBufferFlag;
  /// A later input covers this one exactly (vkfSpeedyCoincidentCopies): its
  /// ranges stay, but it is left out of the draw.
  bool Hidden = false;
  /// Set aside by the mapper (vkfSpeedyPolyDataMapper::SetAside): its
  /// ranges stay, but it is left out of the draw, the bounds and the copies.
  bool Aside = false;
};

#endif
