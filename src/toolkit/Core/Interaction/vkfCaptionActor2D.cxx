/*
 * Caption actor that draws its own leader, an arrow from the attachment point to the nearest point
 * of the caption box, whenever a leader glyph is connected. The constructor wires a fixed
 * pipeline: a two-point line and a one-point head with a direction vector; the leader glyph is
 * placed at the head and appended to the line, feeding a 2D mapper that works in world coordinates
 * and a 3D mapper. Each render pass lets the superclass draw text and border with its leader
 * switched off. UpdateLeader then places the points for the current view, and the chosen leader
 * actor draws.
 */
#include "Core/Interaction/vkfCaptionActor2D.h"

#include "Core/Interaction/vkfCaptionActor2DConnection.h"

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkDoubleArray.h>
#include <vtkGlyph3D.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty.h>
#include <vtkProperty2D.h>
#include <vtkTrivialProducer.h>
#include <vtkViewport.h>

vtkStandardNewMacro(vkfCaptionActor2D);

vkfCaptionActor2D::vkfCaptionActor2D()
{
  // The point coordinates are left unset here; UpdateLeader writes both of them on every pass.
  vtkNew<vtkPoints> linePoints;
  linePoints->SetNumberOfPoints(2);
  vtkNew<vtkCellArray> line;
  const vtkIdType ends[2] = { 0, 1 };
  line->InsertNextCell(2, ends);
  this->LeaderLine->SetPoints(linePoints);
  this->LeaderLine->SetLines(line);

  vtkNew<vtkPoints> headPoint;
  headPoint->SetNumberOfPoints(1);
  vtkNew<vtkDoubleArray> direction;
  direction->SetNumberOfComponents(3);
  direction->SetNumberOfTuples(1);
  this->Head->SetPoints(headPoint);
  this->Head->GetPointData()->SetVectors(direction);

  this->HeadGlyph->SetInputData(this->Head);
  // The glyph keeps its own size apart from the fixed scale factor and turns to point along the
  // head vector.
  this->HeadGlyph->SetScaleModeToDataScalingOff();
  this->HeadGlyph->SetVectorModeToUseVector();

  this->LeaderParts->AddInputData(this->LeaderLine);
  this->LeaderParts->AddInputConnection(this->HeadGlyph->GetOutputPort());

  // The 2D leader is given in world coordinates and projected when drawn.
  vtkNew<vtkCoordinate> world;
  world->SetCoordinateSystemToWorld();
  this->LeaderMapper2D->SetTransformCoordinate(world);
  this->LeaderMapper2D->SetInputConnection(this->LeaderParts->GetOutputPort());
  this->LeaderActor2D->SetMapper(this->LeaderMapper2D);
  this->LeaderMapper3D->SetInputConnection(this->LeaderParts->GetOutputPort());
  this->LeaderActor3D->SetMapper(this->LeaderMapper3D);
}

vkfCaptionActor2D::~vkfCaptionActor2D() = default;

void vkfCaptionActor2D::SetLeaderGlyphConnection(vtkAlgorithmOutput* glyph)
{
  this->Superclass::SetLeaderGlyphConnection(glyph); // kept for ShallowCopy
  // GlyphConnection holds the glyph input that HasGlyph checks and that UpdateLeader passes to
  // HeadGlyph.
  this->GlyphConnection->SetInputConnection(glyph);
}

void vkfCaptionActor2D::SetLeaderGlyphData(vtkPolyData* glyph)
{
  if (!glyph)
  {
    this->SetLeaderGlyphConnection(nullptr);
    return;
  }
  vtkNew<vtkTrivialProducer> producer;
  producer->SetOutput(glyph);
  this->SetLeaderGlyphConnection(producer->GetOutputPort());
}

bool vkfCaptionActor2D::HasGlyph()
{
  return this->GlyphConnection->GetNumberOfInputConnections(0) > 0;
}

void vkfCaptionActor2D::UpdateLeader(vtkViewport* viewport)
{
  // The caption box in display coordinates and the point of its outline
  // (a corner or an edge middle) nearest the attachment point.
  const int* lo = this->PositionCoordinate->GetComputedDisplayValue(viewport);
  const int* hi = this->Position2Coordinate->GetComputedDisplayValue(viewport);
  const int* anchor = this->AttachmentPointCoordinate->GetComputedDisplayValue(viewport);
  // Edges and middles on each axis give nine points on a 3×3 grid, and the centre one is skipped.
  const double xs[3] = { double(lo[0]), 0.5 * (lo[0] + hi[0]), double(hi[0]) };
  const double ys[3] = { double(lo[1]), 0.5 * (lo[1] + hi[1]), double(hi[1]) };
  double best[2] = { xs[0], ys[0] };
  double bestDistance = VTK_DOUBLE_MAX;
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 3; ++j)
    {
      const bool corner = i != 1 && j != 1;
      // With AttachEdgeOnly only the four edge middles remain. Example: box (0,0) to (100,40) and
      // anchor (150,20): the right middle (100,20), at squared distance 2500, beats the corner
      // (100,0) at 2900.
      if ((i == 1 && j == 1) || (corner && this->AttachEdgeOnly))
      {
        continue;
      }
      const double dx = xs[i] - anchor[0];
      const double dy = ys[j] - anchor[1];
      if (dx * dx + dy * dy < bestDistance)
      {
        bestDistance = dx * dx + dy * dy;
        best[0] = xs[i];
        best[1] = ys[j];
      }
    }
  }

  // That point in the world, at the depth of the attachment point.
  double tip[3];
  std::copy_n(this->AttachmentPointCoordinate->GetComputedWorldValue(viewport), 3, tip);
  double display[3];
  // The anchor's display depth is reused so that the tail lies at the tip's depth.
  viewport->SetWorldPoint(tip[0], tip[1], tip[2], 1.0);
  viewport->WorldToDisplay();
  viewport->GetDisplayPoint(display);
  viewport->SetDisplayPoint(best[0], best[1], display[2]);
  viewport->DisplayToWorld();
  double tail[4];
  viewport->GetWorldPoint(tail);
  // DisplayToWorld gives homogeneous coordinates; dividing by w yields the point, and the division
  // is skipped when w is zero.
  if (tail[3] != 0.0)
  {
    for (int k = 0; k < 3; ++k)
    {
      tail[k] /= tail[3];
    }
  }

  this->LeaderLine->GetPoints()->SetPoint(0, tip);
  this->LeaderLine->GetPoints()->SetPoint(1, tail);
  this->LeaderLine->GetPoints()->Modified();
  this->Head->GetPoints()->SetPoint(0, tip);
  this->Head->GetPoints()->Modified();
  // The vector runs from tail to tip, so the glyph points at the attachment point.
  this->Head->GetPointData()->GetVectors()->SetTuple3(
    0, tip[0] - tail[0], tip[1] - tail[1], tip[2] - tail[2]);
  this->Head->GetPointData()->GetVectors()->Modified();
  // Reads the current glyph input on each pass, so a changed glyph takes effect without rewiring.
  this->HeadGlyph->SetSourceConnection(this->GlyphConnection->GetInputConnection(0, 0));
  // A fixed factor in world units, not scaled by the window.
  this->HeadGlyph->SetScaleFactor(this->LeaderGlyphScaleFactor);

  this->LeaderActor2D->SetProperty(this->GetProperty());
  this->LeaderActor3D->GetProperty()->SetColor(this->GetProperty()->GetColor());
}

int vkfCaptionActor2D::RenderOpaqueGeometry(vtkViewport* viewport)
{
  if (!this->HasGlyph())
  {
    return this->Superclass::RenderOpaqueGeometry(viewport);
  }
  // VTK draws text and border; the leader is this class's own.
  const vtkTypeBool leader = this->Leader;
  // Leader is cleared only around the superclass call, so the superclass draws no leader, and the
  // setting is restored right after.
  this->Leader = 0;
  int rendered = this->Superclass::RenderOpaqueGeometry(viewport);
  this->Leader = leader;
  if (leader)
  {
    this->UpdateLeader(viewport);
    rendered += this->ThreeDimensionalLeader ? this->LeaderActor3D->RenderOpaqueGeometry(viewport)
                                             : this->LeaderActor2D->RenderOpaqueGeometry(viewport);
  }
  return rendered;
}

int vkfCaptionActor2D::RenderOverlay(vtkViewport* viewport)
{
  if (!this->HasGlyph())
  {
    return this->Superclass::RenderOverlay(viewport);
  }
  const vtkTypeBool leader = this->Leader;
  this->Leader = 0;
  int rendered = this->Superclass::RenderOverlay(viewport);
  this->Leader = leader;
  // The 3D leader draws only in the opaque pass; the 2D leader draws in both passes.
  if (leader && !this->ThreeDimensionalLeader)
  {
    rendered += this->LeaderActor2D->RenderOverlay(viewport);
  }
  return rendered;
}

void vkfCaptionActor2D::ReleaseGraphicsResources(vtkWindow* window)
{
  this->Superclass::ReleaseGraphicsResources(window);
  this->LeaderActor2D->ReleaseGraphicsResources(window);
  this->LeaderActor3D->ReleaseGraphicsResources(window);
}
