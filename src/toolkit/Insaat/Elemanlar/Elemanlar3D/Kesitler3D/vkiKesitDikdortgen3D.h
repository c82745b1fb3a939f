/**
 * @class   vkiKesitDikdortgen3D
 * @brief   Box solid: Width across x (centred), Length along +y, Height up +z.
 */
#ifndef vkiKesitDikdortgen3D_h
#define vkiKesitDikdortgen3D_h

#include "Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitTaban3D.h"

class vkiKesitAltiyuzlu3D;

class vkiKesitDikdortgen3D : public vkiKesitTaban3D
{
public:
  static vkiKesitDikdortgen3D* New();
  vtkTypeMacro(vkiKesitDikdortgen3D, vkiKesitTaban3D);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Gives the internal hexahedron this object's release-data flag.
  virtual void ConfigureBox();
  /// Writes the hexahedron's corners from the sizes and updates it.
  virtual void BuildBox();
  /// Sets length, height and width in cm, in that (unusual) order.
  virtual void SetSize(double length, double height, double width);

protected:
  vkiKesitDikdortgen3D();
  ~vkiKesitDikdortgen3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  vkiKesitAltiyuzlu3D* Hexahedron;

private:
  vkiKesitDikdortgen3D(const vkiKesitDikdortgen3D&) = delete;
  void operator=(const vkiKesitDikdortgen3D&) = delete;
};

#endif
