/**
 * @class   vkiKertikAc3D
 * @brief   Cuts a notch out of one end of a member's solid.
 *
 * The notch body reaches 1 cm beyond the member on every open side and 1 cm
 * below z = 0. Its top runs at EndHeight at the member end and InnerHeight
 * NotchLength further in; its bottom reaches SlopeLength further, which
 * slopes the inner face. Sides chooses the end: the first value -1 or +1 for
 * the end at xmin or xmax; when it is 0, the second value -1 or +1 for the
 * end at y = 0 or at the far y end. Each letter x, y or z of Yon mirrors the
 * notch about the middle of the member on that axis and cuts again (the
 * mirrors accumulate), unless the mirrors bring it where it was cut
 * before: however long Yon, at most the eight mirror images are cut, each
 * once (Mirrors). Each image is cut from the body's parts it meets
 * (vkiKesici3D); the bounds that place it are the whole body's. Sides
 * (0, 0) cuts nothing; a cut that fails leaves the solid as it is, warns
 * and is counted with the places left uncut (vkiKesici3D). Sizes in cm.
 */
#ifndef vkiKertikAc3D_h
#define vkiKertikAc3D_h

#include <vtkPolyDataAlgorithm.h>

#include <memory>
#include <string>
#include <vector>

class vkiKesitAltiyuzlu3D;
class vkiKesici3D;

class vkiKertikAc3D : public vtkPolyDataAlgorithm
{
public:
  static vkiKertikAc3D* New();
  vtkTypeMacro(vkiKertikAc3D, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Sets the notch body's corners from the sizes and the body's bounds;
  /// false (nothing to cut) when both sides are 0.
  virtual bool BuildNotchBox();
  /// Passes the release-data flag on and starts on the input.
  virtual void ConfigureCut();
  /// Cuts the notch and its mirrored copies.
  virtual void CutNotches();

  vtkSetMacro(EndHeight, double);
  vtkGetMacro(EndHeight, double);
  vtkSetMacro(InnerHeight, double);
  vtkGetMacro(InnerHeight, double);
  vtkSetMacro(NotchLength, double);
  vtkGetMacro(NotchLength, double);
  vtkSetMacro(SlopeLength, double);
  vtkGetMacro(SlopeLength, double);
  /// The places a notch with these mirror letters is cut at, in cutting
  /// order: bits 1, 2 and 4 for a mirror in x, y and z; the first is 0
  /// (the notch itself). Each place once, so at most 8.
  static std::vector<int> Mirrors(const std::string& yon);
  /// The Boolean operations the notch takes: Mirrors' size.
  static int CutCount(const std::string& yon);

  /// Mirror letters; marks the filter modified only when the text changes.
  virtual void SetYon(const std::string& yon);
  std::string GetYon() const { return this->Yon; }
  vtkSetVector2Macro(Sides, int);
  vtkGetVector2Macro(Sides, int);

protected:
  vkiKertikAc3D();
  ~vkiKertikAc3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  double EndHeight = 0.0;
  double InnerHeight = 0.0;
  double NotchLength = 0.0;
  double SlopeLength = 0.0;
  double Bounds[6] = { 0, 0, 0, 0, 0, 0 };
  int Sides[2] = { -1, 0 };
  std::string Yon;
  vkiKesitAltiyuzlu3D* NotchBody;
  vtkPolyData* Input = nullptr;
  std::unique_ptr<vkiKesici3D> Cutter;

private:
  vkiKertikAc3D(const vkiKertikAc3D&) = delete;
  void operator=(const vkiKertikAc3D&) = delete;

  void CutOnce();
};

#endif
