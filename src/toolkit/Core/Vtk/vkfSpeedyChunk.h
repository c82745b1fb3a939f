/**
 * @class   vkfSpeedyChunk
 * @brief   One vertex buffer, index buffer and vertex-array object that the
 *          many-mesh mapper shares among consecutive containers, drawn with
 *          one call.
 *
 * The containers of a chunk follow each other in the mapper's drawing
 * order, and each holds a range of both buffers; their triangles lie in the
 * index buffer in that order, so one draw of the chunk paints exactly what
 * one draw per container would. Space is handed out from the front: a
 * container that is added later goes to the free end of the last chunk. A
 * removed container leaves its ranges unused: the chunk is then drawn as
 * the runs of ranges still in use (one multi-draw), and nothing is sent.
 * A chunk whose unused space has grown large is rebuilt by the mapper. A
 * hidden container keeps its ranges in use but is left out of the runs
 * drawn.
 */
#ifndef vkfSpeedyChunk_h
#define vkfSpeedyChunk_h

#include "Core/Vtk/vkfBufferRecord.h"

#include <vtkType.h>

#include <cstddef>
#include <vector>

class vkfSpeedyDrawRecord;
class vtkOpenGLIndexBufferObject;

class vkfSpeedyChunk : public vkfBufferRecord
{
public:
  explicit vkfSpeedyChunk(const double shift[3]);
  ~vkfSpeedyChunk() override;

  /// Also frees the index buffer.
  void ReleaseGraphicsResources() override;

  /// Whether a container with that many vertices and indices still fits at
  /// the free end of the buffers as they are on the card.
  bool HasRoomFor(vtkIdType vertices, vtkIdType indices) const;
  /// Gives the record the next ranges of that size and makes it the last
  /// of the chunk's containers. The data are sent separately.
  void Place(vkfSpeedyDrawRecord* record, vtkIdType vertices, vtkIdType indices);
  /// Takes the record out: its ranges stay unused, nothing is sent.
  void Remove(vkfSpeedyDrawRecord* record);
  /// To be called when a record's counts changed within its room, or
  /// whether it is hidden.
  void RecordChanged() { this->RunsStale = true; }
  /// The containers in drawing order.
  std::vector<vkfSpeedyDrawRecord*> GetRecords() const;
  vtkIdType GetNumberOfRecords() const { return this->Live; }
  /// True once removals and shrunk containers have left more than three
  /// quarters of the used space unused, or the chunk in too many pieces.
  bool IsFragmented();

  ///@{
  /// Sends both buffers whole, padded to at least the given capacities
  /// (a chunk that may still grow gets room at its end). The vectors hold
  /// the data of every range from the start; they are padded in place.
  void Upload(std::vector<float>& vertices, vtkIdType vertexCapacity,
    std::vector<unsigned int>& indices, vtkIdType indexCapacity);
  /// Overwrites vertices (4 floats each) or indices from a position on.
  void WriteVertices(vtkIdType first, const std::vector<float>& vertices);
  void WriteIndices(vtkIdType first, const std::vector<unsigned int>& indices);
  ///@}

  /// Draws the triangles in use and not hidden: one indexed draw when they
  /// are one run, one multi-draw otherwise; nothing when there are none.
  /// The vertex array and index buffer must be bound. Returns the indices
  /// drawn.
  vtkIdType Draw();
  /// Draws the triangles in use and not hidden of records[first..last),
  /// records being this chunk's (GetRecords) in order; the same binding as
  /// Draw. Returns the indices drawn.
  vtkIdType DrawRecords(const std::vector<vkfSpeedyDrawRecord*>& records, size_t first, size_t last) const;

  double Shift[3];
  vtkOpenGLIndexBufferObject* IndexBuffer;
  bool NeedsRebuild = false;
  vtkIdType VertexEnd = 0; // first vertex not handed out
  vtkIdType IndexEnd = 0; // first index not handed out

private:
  vkfSpeedyChunk(const vkfSpeedyChunk&) = delete;
  void operator=(const vkfSpeedyChunk&) = delete;

  /// Closes the gaps of removed records and finds the runs of indices in use.
  void UpdateRuns();

  std::vector<vkfSpeedyDrawRecord*> Records; // drawing order; null where removed
  vtkIdType Live = 0;
  vtkIdType VertexCapacity = 0;
  vtkIdType IndexCapacity = 0;
  vtkIdType UsedVertices = 0; // by the records, as of the last UpdateRuns
  vtkIdType UsedIndices = 0;
  bool RunsStale = true;
  std::vector<int> RunCounts; // drawn: hidden records left out
  std::vector<const void*> RunStarts; // byte offsets into the index buffer
  size_t PlacedRuns = 0; // runs of the ranges in use, hidden records within them
};

#endif
