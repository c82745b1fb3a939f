/**
 * @class   vkiKesitZelvorSac3D
 * @brief   Plate solid of a deck sheet: a box of Width across x (centred),
 *          Length along +y and Height up +z from z = 0, in cm.
 */
#ifndef vkiKesitZelvorSac3D_h
#define vkiKesitZelvorSac3D_h

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitTaban3D.h"

class vkiKesitDikdortgen3D;

class vkiKesitZelvorSac3D : public vkiKesitTaban3D
{
public:
  static vkiKesitZelvorSac3D* New();
  vtkTypeMacro(vkiKesitZelvorSac3D, vkiKesitTaban3D);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Gives the internal box this object's release-data flag.
  virtual void ConfigureBox();
  /// Sizes the internal box from Length, Height and Width and updates it.
  virtual void BuildSac();

protected:
  vkiKesitZelvorSac3D();
  ~vkiKesitZelvorSac3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  vkiKesitDikdortgen3D* Box;

private:
  vkiKesitZelvorSac3D(const vkiKesitZelvorSac3D&) = delete;
  void operator=(const vkiKesitZelvorSac3D&) = delete;
};

#endif
