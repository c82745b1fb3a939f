/**
 * @class   vkfBufferRecord
 * @brief   A vertex buffer with its vertex-array object on the graphics
 *          card: what the program's mappers keep per drawn object.
 */
#ifndef vkfBufferRecord_h
#define vkfBufferRecord_h

class vtkOpenGLBufferObject;
class vtkOpenGLVertexArrayObject;

class vkfBufferRecord
{
public:
  vkfBufferRecord();
  virtual ~vkfBufferRecord();

  /// Frees what was made on the card; the context it was made in must be
  /// current. The attributes must be bound again afterwards.
  virtual void ReleaseGraphicsResources();
  /// True while something was made on the card and not freed.
  bool HasGraphicsResources() const { return this->UsesContext; }

  vtkOpenGLBufferObject* VertexBuffer;
  vtkOpenGLVertexArrayObject* VertexArray;
  bool AttributesStale = true;
  bool UsesContext = false;

private:
  vkfBufferRecord(const vkfBufferRecord&) = delete;
  void operator=(const vkfBufferRecord&) = delete;
};

#endif
