/*
 * Gives a record its own index buffer object and deletes it with the record. Releasing graphics
 * resources marks both buffers to be sent again.
 */
#include "Core/Vtk/vkfSpeedyDrawRecord.h"

#include <vtkOpenGLIndexBufferObject.h>

vkfSpeedyDrawRecord::vkfSpeedyDrawRecord(vkfSpeedyPolyData* container)
  : Container(container)
  , IndexBuffer(vtkOpenGLIndexBufferObject::New())
{
}

vkfSpeedyDrawRecord::~vkfSpeedyDrawRecord()
{
  this->IndexBuffer->Delete();
}

void vkfSpeedyDrawRecord::ReleaseGraphicsResources()
{
  if (this->UsesContext)
  {
    this->IndexBuffer->ReleaseGraphicsResources();
  }
  this->vkfBufferRecord::ReleaseGraphicsResources();
  // Nothing is left on the card after the release, so the next draw must upload everything.
  this->PendingUploads = VertexBufferFlag | IndexBufferFlag;
}
