/**
 * @class   vkfReferansOkuyucu
 * @brief   What the facade layout needs of a reference-drawing reader: a
 *          file name, a scene to draw into, the read, and whether a block
 *          was drawn (blocks are shown without their insert transform).
 */
#ifndef vkfReferansOkuyucu_h
#define vkfReferansOkuyucu_h

#include <QString>

class QGraphicsScene;

class vkfReferansOkuyucu
{
public:
  virtual ~vkfReferansOkuyucu() = default;
  virtual void SetFileName(const QString& name) = 0;
  virtual void SetScene(QGraphicsScene* scene) = 0;
  /// Draws the file into the scene; 1, or -1 when the reader failed.
  virtual int ReadFile() = 0;
  virtual bool HasTransformBlock() const = 0;
};

#endif
