/*
 * The record owns one array buffer and one vertex-array object for its whole life. Releasing frees
 * their card side only while UsesContext is set, and it always marks the attributes stale.
 */
#include "Core/Vtk/vkfBufferRecord.h"

#include <vtkOpenGLBufferObject.h>
#include <vtkOpenGLVertexArrayObject.h>

vkfBufferRecord::vkfBufferRecord()
  : VertexBuffer(vtkOpenGLBufferObject::New())
  , VertexArray(vtkOpenGLVertexArrayObject::New())
{
  this->VertexBuffer->SetType(vtkOpenGLBufferObject::ArrayBuffer);
}

vkfBufferRecord::~vkfBufferRecord()
{
  this->VertexArray->Delete();
  this->VertexBuffer->Delete();
}

void vkfBufferRecord::ReleaseGraphicsResources()
{
  if (this->UsesContext)
  {
    this->VertexArray->ReleaseGraphicsResources();
    this->VertexBuffer->ReleaseGraphicsResources();
    this->UsesContext = false;
  }
  this->AttributesStale = true;
}
