#include "Core/Grid/vkfLineGrid.h"

#include "Core/Grid/vkfGridSpacingText.h"
#include "Core/Grid/vkfLineMapper.h"

#include <vtkCaptionActor2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <cmath>

namespace
{
struct Axis
{
  std::vector<double> Positions;
  double Range[2];

  /// The range, or (0, 0) for an axis that gives none.
  double Lo() const { return this->Range[0] <= this->Range[1] ? this->Range[0] : 0.0; }
  double Hi() const { return this->Range[0] <= this->Range[1] ? this->Range[1] : 0.0; }
  int Count() const { return static_cast<int>(this->Positions.size()); }
  /// Half the spacing when the span is shared among n lines, in single
  /// precision as the grid has always been drawn.
  float Pad(int n) const { return static_cast<float>((this->Hi() - this->Lo()) / n * 0.5); }
};

// The plane: the two axes a < b that span it and the fixed axis f.
struct Plane
{
  int A;
  int B;
  int F;
};

void ReadAxes(const QString texts[3], Axis axes[3])
{
  for (int k = 0; k < 3; ++k)
  {
    ParseGridSpacingText(texts[k], axes[k].Positions, axes[k].Range);
  }
}

int CountAxes(const Axis axes[3])
{
  return (axes[0].Count() > 0) + (axes[1].Count() > 0) + (axes[2].Count() > 0);
}

// The plane named by the first axis, in Z, Y, X order, without positions.
bool FindPlane(const Axis axes[3], Plane& plane)
{
  if (axes[2].Count() == 0)
  {
    plane = { 0, 1, 2 };
  }
  else if (axes[1].Count() == 0)
  {
    plane = { 0, 2, 1 };
  }
  else if (axes[0].Count() == 0)
  {
    plane = { 1, 2, 0 };
  }
  else
  {
    return false;
  }
  return true;
}

QString Letter(int i)
{
  return QString(QChar(static_cast<ushort>('A' + i)));
}
}

vkfLineGrid::vkfLineGrid() = default;

vkfLineGrid::~vkfLineGrid()
{
  this->RemoveLabels();
}

void vkfLineGrid::SetSpacingTexts(const QString& x, const QString& y, const QString& z)
{
  if (x == this->Texts[0] && y == this->Texts[1] && z == this->Texts[2])
  {
    return;
  }
  this->Texts[0] = x;
  this->Texts[1] = y;
  this->Texts[2] = z;
  this->ComputeBounds();
  this->BuildLabels();
  this->ModifiedTime.Modified();
  if (this->Owner)
  {
    this->Owner->Modified();
  }
}

void vkfLineGrid::SetColor(double r, double g, double b, double a)
{
  this->Color[0] = static_cast<float>(r);
  this->Color[1] = static_cast<float>(g);
  this->Color[2] = static_cast<float>(b);
  this->Color[3] = static_cast<float>(a);
  this->ModifiedTime.Modified();
  if (this->Owner)
  {
    this->Owner->Modified();
  }
}

double* vkfLineGrid::ComputeBounds()
{
  Axis axes[3];
  ReadAxes(this->Texts, axes);
  for (int k = 0; k < 3; ++k)
  {
    double lo = axes[k].Range[0];
    double hi = axes[k].Range[1];
    if (axes[k].Count() > 0)
    {
      const float pad = axes[k].Pad(axes[k].Count());
      lo -= pad;
      hi += pad;
    }
    this->Bounds[2 * k] = lo;
    this->Bounds[2 * k + 1] = hi;
  }
  return this->Bounds;
}

void vkfLineGrid::SetOwner(vkfLineMapper* owner)
{
  this->Owner = owner;
  this->BuildLabels();
}

void vkfLineGrid::RemoveLabels()
{
  for (vtkCaptionActor2D* label : this->Labels)
  {
    if (this->LabelRenderer)
    {
      this->LabelRenderer->RemoveViewProp(label);
    }
    label->Delete();
  }
  this->Labels.clear();
  this->LabelRenderer = nullptr;
}

void vkfLineGrid::AddLabel(vtkRenderer* renderer, const QString& text, double x, double y, double z)
{
  vtkCaptionActor2D* label = vtkCaptionActor2D::New();
  label->BorderOff();
  label->LeaderOff();
  label->ThreeDimensionalLeaderOff();
  label->SetPosition(0.0, 0.0);
  label->GetTextActor()->SetTextScaleModeToNone();
  label->GetProperty()->SetDisplayLocationToBackground();
  label->GetCaptionTextProperty()->SetFontSize(20);
  label->SetCaption(text.toUtf8().constData());
  label->SetAttachmentPoint(x, y, z);
  renderer->AddViewProp(label);
  this->Labels.push_back(label);
}

void vkfLineGrid::BuildLabels()
{
  this->RemoveLabels();
  vtkRenderer* renderer = this->Owner ? this->Owner->GetRenderer() : nullptr;
  if (!this->Visible || !renderer)
  {
    return;
  }
  Axis axes[3];
  ReadAxes(this->Texts, axes);
  Plane plane;
  if (!FindPlane(axes, plane))
  {
    return; // positions on all three axes: no plane to label
  }
  this->LabelRenderer = renderer;
  const Axis& a = axes[plane.A];
  const Axis& b = axes[plane.B];
  const double fixed = axes[plane.F].Lo();
  double at[3];
  at[plane.F] = fixed;
  // In plan the lines at x are numbered along the lower y edge and the lines
  // at y lettered left of the grid; in an elevation the vertical lines are
  // lettered above it and the levels numbered left of it.
  const bool planView = plane.F == 2;
  for (int i = 0; i < a.Count(); ++i)
  {
    at[plane.A] = a.Positions[i];
    at[plane.B] = planView ? b.Lo() : b.Hi() + b.Pad(a.Count());
    this->AddLabel(renderer, planView ? QString::number(i + 1) : Letter(i), at[0], at[1], at[2]);
  }
  for (int i = 0; i < b.Count(); ++i)
  {
    at[plane.A] = a.Lo() - a.Pad(b.Count());
    at[plane.B] = b.Positions[i];
    this->AddLabel(renderer, planView ? Letter(i) : QString::number(i + 1), at[0], at[1], at[2]);
  }
}

int vkfLineGrid::BuildLines(std::vector<float>& vertices, vkfLineGridLines& lines)
{
  vertices.clear();
  lines = vkfLineGridLines();
  this->ComputeBounds();
  Axis axes[3];
  ReadAxes(this->Texts, axes);
  const int dimension = CountAxes(axes);
  Plane plane;
  if (dimension != 2 || !FindPlane(axes, plane))
  {
    return dimension;
  }
  const Axis& a = axes[plane.A];
  const Axis& b = axes[plane.B];
  const double fixed = axes[plane.F].Lo();
  auto emit = [&vertices, &plane, fixed](double alongA, double alongB) {
    double p[3];
    p[plane.A] = alongA;
    p[plane.B] = alongB;
    p[plane.F] = fixed;
    vertices.insert(vertices.end(), { static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]) });
  };
  // Lines at the positions of a run along b, then the other way round.
  const float padB = b.Pad(a.Count());
  for (double p : a.Positions)
  {
    emit(p, b.Lo() - padB);
    emit(p, b.Hi() + padB);
  }
  const float padA = a.Pad(b.Count());
  for (double q : b.Positions)
  {
    emit(a.Lo() - padA, q);
    emit(a.Hi() + padA, q);
  }
  lines.Counts[plane.A] = 2 * a.Count();
  lines.Directions[plane.A] = plane.B;
  lines.Counts[plane.B] = 2 * b.Count();
  lines.Directions[plane.B] = plane.A;

  // Dashes about a hundredth of the widened span they run along; two sets
  // of equal dashes are made a little different so crossings do not beat.
  const double* bounds = this->Bounds;
  const float u = static_cast<float>(std::abs(bounds[2 * plane.B + 1] - bounds[2 * plane.B]) / 100.0);
  const float v = static_cast<float>(std::abs(bounds[2 * plane.A + 1] - bounds[2 * plane.A]) / 100.0);
  lines.Coefficients[plane.A] = u != v ? (u + v) / 2.0f : u * 1.025f;
  lines.Coefficients[plane.B] = u != v ? (u + v) / 2.0f : v * 0.975f;
  return dimension;
}
