/**
 * @class   vkiKesitZelvorMerdiven3D
 * @brief   Stairs solid: two stringers with treads between them, the run
 *          along +y from 0, centred across x and on z = 0; in cm.
 *
 * The run is BasamakSayisi times (BasamakAraligi + BasamakGenisligi) long:
 * a gap, a tread of depth BasamakGenisligi, a gap and so on, the last tread
 * ending at the end of the run. The stringers (KirisGenisligi wide,
 * KirisYuksekligi high) stand outside the BasamakBoyu between them; each
 * tread (BasamakKalinligi thick) reaches a tenth of the stringer width into
 * both stringers. The stringers and the treads are closed boxes side by
 * side, overlapping where the treads reach in (vkfSolidParts.h): no Boolean
 * operation, however many treads; treads that overlap or touch one another
 * are one box.
 */
#ifndef vkiKesitZelvorMerdiven3D_h
#define vkiKesitZelvorMerdiven3D_h

#include "toolkit/Insaat/Elemanlar/Elemanlar3D/Kesitler3D/vkiKesitTaban3D.h"

#include <vtkSmartPointer.h>

class vkiKesitAltiyuzlu3D;
class vtkPolyData;

class vkiKesitZelvorMerdiven3D : public vkiKesitTaban3D
{
public:
  static vkiKesitZelvorMerdiven3D* New();
  vtkTypeMacro(vkiKesitZelvorMerdiven3D, vkiKesitTaban3D);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Generates the stringers and treads into the result.
  virtual void BuildMerdiven();

  /// Gap before each tread along the run.
  vtkSetMacro(BasamakAraligi, double);
  vtkGetMacro(BasamakAraligi, double);
  /// Tread length across the stairs, between the stringers.
  vtkSetMacro(BasamakBoyu, double);
  vtkGetMacro(BasamakBoyu, double);
  /// Tread depth along the run.
  vtkSetMacro(BasamakGenisligi, double);
  vtkGetMacro(BasamakGenisligi, double);
  vtkSetMacro(BasamakKalinligi, double);
  vtkGetMacro(BasamakKalinligi, double);
  vtkSetMacro(KirisGenisligi, double);
  vtkGetMacro(KirisGenisligi, double);
  vtkSetMacro(KirisYuksekligi, double);
  vtkGetMacro(KirisYuksekligi, double);
  /// Number of treads; below 0 counts as 0.
  vtkSetClampMacro(BasamakSayisi, int, 0, VTK_INT_MAX);
  vtkGetMacro(BasamakSayisi, int);

  /// The most treads built; a larger count, or a size beyond MaxSize (cm),
  /// gives no solid and a warning.
  static const int MaxTreads = 200;
  static constexpr double MaxSize = 1e6;

protected:
  vkiKesitZelvorMerdiven3D();
  ~vkiKesitZelvorMerdiven3D() override = default;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  double BasamakAraligi = 0.0;
  double BasamakBoyu = 0.0;
  double BasamakGenisligi = 0.0;
  double BasamakKalinligi = 0.0;
  double KirisGenisligi = 0.0;
  double KirisYuksekligi = 0.0;
  int BasamakSayisi = 0;
  vtkSmartPointer<vtkPolyData> Result; // a fresh object per build

private:
  vkiKesitZelvorMerdiven3D(const vkiKesitZelvorMerdiven3D&) = delete;
  void operator=(const vkiKesitZelvorMerdiven3D&) = delete;

};

#endif
