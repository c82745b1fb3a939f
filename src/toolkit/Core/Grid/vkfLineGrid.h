/**
 * @class   vkfLineGrid
 * @brief   One structural grid: dashed lines in one coordinate plane at the
 *          positions its three axis texts give, with caption labels.
 *
 * The two axes with positions span the grid's plane; the third has a single
 * coordinate (0 for an empty text, the value of a fixed plane "=v"). The
 * lines at the first axis's positions run along the second and the other
 * way round, each reaching half a spacing beyond the outermost lines. Lines
 * at x positions are numbered and lines at y positions lettered in plan
 * (XY); in an elevation the vertical lines get letters, the levels numbers.
 *
 * A vkfLineMapper owns and draws its grids; labels go into its renderer.
 */
#ifndef vkfLineGrid_h
#define vkfLineGrid_h

#include <QString>

#include <vtkTimeStamp.h>
#include <vtkWeakPointer.h>

#include <vector>

class vkfLineMapper;
class vtkCaptionActor2D;
class vtkRenderer;

/// The lines of a grid as drawn, per axis whose positions place them (X, Y,
/// Z): vertex count, running direction (0 x, 1 y, 2 z) and dash length.
struct vkfLineGridLines
{
  int Counts[3] = { 0, 0, 0 };
  int Directions[3] = { 0, 0, 0 };
  float Coefficients[3] = { 0.0f, 0.0f, 0.0f };
};

class vkfLineGrid
{
public:
  vkfLineGrid();
  /// Takes the labels out of the renderer they were added to.
  ~vkfLineGrid();

  /// When any text differs: stores all three, recomputes the bounds,
  /// rebuilds the labels and marks the grid and its owner modified.
  void SetSpacingTexts(const QString& x, const QString& y, const QString& z);
  const QString& GetXText() const { return this->Texts[0]; }
  const QString& GetYText() const { return this->Texts[1]; }
  const QString& GetZText() const { return this->Texts[2]; }

  /// Line colour; red, green and blue are drawn.
  void SetColor(double r, double g, double b, double a);
  const float* GetColor() const { return this->Color; }

  /// Bounds from the texts: each axis with positions widened by half its
  /// spacing (single precision) on both sides. Returns the six values.
  double* ComputeBounds();
  const double* GetBounds() const { return this->Bounds; }

  bool GetVisible() const { return this->Visible; }
  vkfLineMapper* GetOwner() const { return this->Owner; }
  /// Set by vkfLineMapper::InsertGrid; rebuilds the labels for its renderer.
  void SetOwner(vkfLineMapper* owner);
  vtkMTimeType GetMTime() const { return this->ModifiedTime.GetMTime(); }

  /// Replaces the labels: one caption per line in the owner's renderer.
  /// Without an owner or renderer, or while not visible, there are none.
  void BuildLabels();
  const std::vector<vtkCaptionActor2D*>& GetLabels() const { return this->Labels; }

  /// The line vertices (x, y, z floats, two per line) and their layout.
  /// Returns the number of axes with positions; for any count but 2 nothing
  /// is produced. Sets the bounds as ComputeBounds does.
  int BuildLines(std::vector<float>& vertices, vkfLineGridLines& lines);

private:
  vkfLineGrid(const vkfLineGrid&) = delete;
  void operator=(const vkfLineGrid&) = delete;

  void RemoveLabels();
  void AddLabel(vtkRenderer* renderer, const QString& text, double x, double y, double z);

  QString Texts[3];
  float Color[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
  double Bounds[6] = { 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 };
  bool Visible = true;
  vkfLineMapper* Owner = nullptr;
  vtkTimeStamp ModifiedTime;
  std::vector<vtkCaptionActor2D*> Labels;
  vtkWeakPointer<vtkRenderer> LabelRenderer;
};

#endif
