/**
 * @class   vkfLineGridDrawRecord
 * @brief   Graphics-card state of one grid drawn by vkfLineMapper: its
 *          vertex buffer and vertex-array object, and the layout of its lines.
 */
#ifndef vkfLineGridDrawRecord_h
#define vkfLineGridDrawRecord_h

#include "Core/Grid/vkfLineGrid.h"
#include "Core/Vtk/vkfBufferRecord.h"

class vkfLineGridDrawRecord : public vkfBufferRecord
{
public:
  vkfLineGridLines Lines;
};

#endif
