/**
 * @class   vkiKesitZelvorBoru3D
 * @brief   Tube solid of a scaffold member, optionally with slotted ends.
 *
 * Height is the outer diameter D and Length the length L (cm); the tube runs
 * along +y from 0 to L around the y axis. With a slot depth Kertik1 and a
 * slot length Kertik2 both above 0, four fork slots are cut, each across the
 * whole width, Kertik2 long from the tube end inwards and reaching Kertik1
 * down from the tube surface: above and below at the start, below and above
 * at the end.
 *
 * The solid is always generated in this one pose, so every member of one
 * section, length and slot size has the same one: a finished solid is kept
 * in the kernel's result memo (vkfBooleanCache::Shared) under its sizes, and
 * one not yet there is cut through the memoised Boolean filter. The element
 * places the result afterwards.
 */
#ifndef vkiKesitZelvorBoru3D_h
#define vkiKesitZelvorBoru3D_h

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitTaban3D.h"

#include <vtkSmartPointer.h>

class vkiKesitDaire3D;
class vtkPolyData;

class vkiKesitZelvorBoru3D : public vkiKesitTaban3D
{
public:
  static vkiKesitZelvorBoru3D* New();
  vtkTypeMacro(vkiKesitZelvorBoru3D, vkiKesitTaban3D);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Gives the internal tube this object's release-data flag.
  virtual void ConfigureTube();
  /// Generates the tube and cuts its slots into the result.
  virtual void BuildBoru();

  /// Sides of the tube's cross-section; stored truncated to an int (25).
  virtual void SetResolution(double sides);
  virtual double GetResolution() { return this->Resolution; }
  /// Slot depth below the tube's surface, cm; 0 or less: no slots.
  vtkSetMacro(Kertik1, double);
  vtkGetMacro(Kertik1, double);
  /// Slot length from each tube end inwards, cm; 0 or less: no slots.
  vtkSetMacro(Kertik2, double);
  vtkGetMacro(Kertik2, double);

protected:
  vkiKesitZelvorBoru3D();
  ~vkiKesitZelvorBoru3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  int Resolution = 25;
  double Kertik1 = 0.0;
  double Kertik2 = 0.0;
  vkiKesitDaire3D* Tube = nullptr; // made on the first solid not in the memo
  vtkSmartPointer<vtkPolyData> Result; // a fresh object per build

private:
  vkiKesitZelvorBoru3D(const vkiKesitZelvorBoru3D&) = delete;
  void operator=(const vkiKesitZelvorBoru3D&) = delete;

  /// Cuts the four slots into the result; false when a cut failed.
  bool CutSlots(vtkPolyData* tube);
  /// Whether slots are cut: both slot values above 0.
  bool HasSlots() const { return this->Kertik1 > 0.0 && this->Kertik2 > 0.0; }
};

#endif
