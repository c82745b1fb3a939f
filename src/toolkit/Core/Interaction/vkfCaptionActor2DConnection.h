/**
 * @class   vkfCaptionActor2DConnection
 * @brief   Holds the input connection of a caption actor's leader glyph: an
 *          algorithm with one poly-data input port and no outputs.
 */
#ifndef vkfCaptionActor2DConnection_h
#define vkfCaptionActor2DConnection_h

#include <vtkAlgorithm.h>

class vkfCaptionActor2DConnection : public vtkAlgorithm
{
public:
  static vkfCaptionActor2DConnection* New();
  vtkTypeMacro(vkfCaptionActor2DConnection, vtkAlgorithm);

protected:
  vkfCaptionActor2DConnection();
  ~vkfCaptionActor2DConnection() override = default;
  int FillInputPortInformation(int port, vtkInformation* info) override;

private:
  vkfCaptionActor2DConnection(const vkfCaptionActor2DConnection&) = delete;
  void operator=(const vkfCaptionActor2DConnection&) = delete;
};

#endif
