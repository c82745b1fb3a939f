#include "Core/Vtk/vkfSpeedyDrawRecord.h"

#include <vtkOpenGLBufferObject.h>
#include <vtkOpenGLIndexBufferObject.h>
#include <vtkOpenGLVertexArrayObject.h>

vkfSpeedyDrawRecord::vkfSpeedyDrawRecord(vkfSpeedyPolyData* container)
  : Container(container)
  , VertexBuffer(vtkOpenGLBufferObject::New())
  , IndexBuffer(vtkOpenGLIndexBufferObject::New())
  , VertexArray(vtkOpenGLVertexArrayObject::New())
{
  this->VertexBuffer->SetType(vtkOpenGLBufferObject::ArrayBuffer);
}

vkfSpeedyDrawRecord::~vkfSpeedyDrawRecord()
{
  this->VertexArray->Delete();
  this->IndexBuffer->Delete();
  this->VertexBuffer->Delete();
}

void vkfSpeedyDrawRecord::ReleaseGraphicsResources()
{
  if (this->UsesContext)
  {
    this->VertexArray->ReleaseGraphicsResources();
    this->IndexBuffer->ReleaseGraphicsResources();
    this->VertexBuffer->ReleaseGraphicsResources();
    this->UsesContext = false;
  }
  this->PendingUploads = VertexBufferFlag | IndexBufferFlag;
  this->AttributesStale = true;
}
