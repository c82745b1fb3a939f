/**
 * @class   vkiKesitZelvorAnkraj3D
 * @brief   Wall anchor solid: a round rod along +y from 0 to CubukBoyu with
 *          a disc (the wall plate) from PlakaKonumu to PlakaKonumu +
 *          PlakaKalinligi, both 25-sided; in cm.
 *
 * Plate and rod are two closed parts side by side, the rod through the
 * plate (vkiElemanKatiAdimlari::Unite): no Boolean operation. A part
 * without radius or length is left out. A plate beyond the rod's end
 * stands apart from it.
 */
#ifndef vkiKesitZelvorAnkraj3D_h
#define vkiKesitZelvorAnkraj3D_h

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitTaban3D.h"

#include <vtkSmartPointer.h>

class vkiKesitDaire3D;
class vtkPolyData;

class vkiKesitZelvorAnkraj3D : public vkiKesitTaban3D
{
public:
  static vkiKesitZelvorAnkraj3D* New();
  vtkTypeMacro(vkiKesitZelvorAnkraj3D, vkiKesitTaban3D);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Gives both cylinders this object's release-data flag.
  virtual void ConfigureTubes();
  /// Generates plate and rod, side by side in the result.
  virtual void BuildAnkraj();

  /// Plate thickness along the rod, cm.
  vtkSetMacro(PlakaKalinligi, double);
  vtkGetMacro(PlakaKalinligi, double);
  /// Rod length, cm.
  vtkSetMacro(CubukBoyu, double);
  vtkGetMacro(CubukBoyu, double);
  /// Plate radius, cm.
  vtkSetMacro(PlakaYaricapi, double);
  vtkGetMacro(PlakaYaricapi, double);
  /// Rod radius, cm.
  vtkSetMacro(CubukYaricapi, double);
  vtkGetMacro(CubukYaricapi, double);
  /// Distance of the plate's near face from the rod's start, cm.
  vtkSetMacro(PlakaKonumu, double);
  vtkGetMacro(PlakaKonumu, double);

protected:
  vkiKesitZelvorAnkraj3D();
  ~vkiKesitZelvorAnkraj3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  const int KenarSayisi = 25;
  double PlakaKalinligi = 0.0;
  double CubukBoyu = 0.0;
  double PlakaYaricapi = 0.0;
  double CubukYaricapi = 0.0;
  double PlakaKonumu = 0.0;
  vkiKesitDaire3D* Plaka;
  vkiKesitDaire3D* Cubuk;
  vtkSmartPointer<vtkPolyData> Result; // a fresh object per build

private:
  vkiKesitZelvorAnkraj3D(const vkiKesitZelvorAnkraj3D&) = delete;
  void operator=(const vkiKesitZelvorAnkraj3D&) = delete;

  /// A copy of the cylinder of radius r from y0 to y1; empty when flat.
  vtkSmartPointer<vtkPolyData> Cylinder(vkiKesitDaire3D* tube, double r, double y0, double y1);
};

#endif
