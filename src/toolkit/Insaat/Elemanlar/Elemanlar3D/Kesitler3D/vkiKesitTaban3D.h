/**
 * @class   vkiKesitTaban3D
 * @brief   Common base of the section solids: a kind and three sizes in cm.
 *
 * A section solid is a poly-data source without inputs. It generates one
 * member in its own pose: along +y from y = 0 to Length, centred across x
 * (Width), standing on z = 0 (Height) or around the y axis.
 */
#ifndef vkiKesitTaban3D_h
#define vkiKesitTaban3D_h

#include <vtkPolyDataAlgorithm.h>

class vkiKesitTaban3D : public vtkPolyDataAlgorithm
{
public:
  static vkiKesitTaban3D* New();
  vtkTypeMacro(vkiKesitTaban3D, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Kind of section: 1 circular, 0 rectangular.
  vtkSetMacro(Tip, int);
  vtkGetMacro(Tip, int);
  /// Extent across x in cm; the solid is centred on x = 0.
  vtkSetMacro(Width, double);
  vtkGetMacro(Width, double);
  /// Extent along y in cm, from y = 0 (the member's length).
  vtkSetMacro(Length, double);
  vtkGetMacro(Length, double);
  /// Extent along z in cm, from z = 0.
  vtkSetMacro(Height, double);
  vtkGetMacro(Height, double);

protected:
  vkiKesitTaban3D();
  ~vkiKesitTaban3D() override = default;

  int Tip = 1;
  double Width = 0.0;
  double Length = 0.0;
  double Height = 0.0;

private:
  vkiKesitTaban3D(const vkiKesitTaban3D&) = delete;
  void operator=(const vkiKesitTaban3D&) = delete;
};

#endif
