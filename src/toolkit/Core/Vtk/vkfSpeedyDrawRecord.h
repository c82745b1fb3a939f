/**
 * @class   vkfSpeedyDrawRecord
 * @brief   Graphics-card state of one container drawn by the many-mesh
 *          mapper: its vertex buffer, index buffer and vertex-array object.
 *
 * Buffers are uploaded only inside a draw, where the render window's
 * context is current; until then PendingUploads says what must be sent.
 * Vertices are stored relative to Shift, a multiple of ShiftQuantum near the
 * container, so that solids far from the origin keep single-precision
 * accuracy on the card.
 */
#ifndef vkfSpeedyDrawRecord_h
#define vkfSpeedyDrawRecord_h

#include "Core/Vtk/vkfBufferRecord.h"

#include <vtkType.h>

class vkfSpeedyPolyData;
class vtkOpenGLIndexBufferObject;

class vkfSpeedyDrawRecord : public vkfBufferRecord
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

  explicit vkfSpeedyDrawRecord(vkfSpeedyPolyData* container);
  ~vkfSpeedyDrawRecord() override;

  /// Also frees the index buffer and marks both buffers for upload.
  void ReleaseGraphicsResources() override;

  vkfSpeedyPolyData* Container; // the mapper holds the reference
  vtkOpenGLIndexBufferObject* IndexBuffer;
  vtkIdType VertexCount = 0;
  vtkIdType IndexCount = 0;
  double Shift[3] = { 0.0, 0.0, 0.0 };
  int PendingUploads = VertexBufferFlag | IndexBufferFlag;
};

#endif
