/**
 * @class   vkfCaptionActor2D
 * @brief   VTK's caption actor whose leader glyph has a fixed size in world
 *          units: the glyph filter's scale factor is LeaderGlyphScaleFactor
 *          itself, whatever the window size, LeaderGlyphSize and
 *          MaximumLeaderGlyphSize.
 *
 * Text, border and, without a glyph, the leader are drawn by VTK's caption
 * actor; with a glyph the leader and its head are drawn by this class's own
 * pipeline (VTK keeps its caption actor's pipeline private).
 */
#ifndef vkfCaptionActor2D_h
#define vkfCaptionActor2D_h

#include <vtkCaptionActor2D.h>
#include <vtkNew.h>

class vkfCaptionActor2DConnection;
class vtkAppendPolyData;
class vtkGlyph3D;
class vtkPolyDataMapper;

class vkfCaptionActor2D : public vtkCaptionActor2D
{
public:
  static vkfCaptionActor2D* New();
  vtkTypeMacro(vkfCaptionActor2D, vtkCaptionActor2D);

  /// World-unit scale of the leader glyph; default 85.
  vtkSetMacro(LeaderGlyphScaleFactor, double);

  void SetLeaderGlyphData(vtkPolyData* glyph) override;
  void SetLeaderGlyphConnection(vtkAlgorithmOutput* glyph) override;

  int RenderOpaqueGeometry(vtkViewport* viewport) override;
  int RenderOverlay(vtkViewport* viewport) override;
  void ReleaseGraphicsResources(vtkWindow* window) override;

protected:
  vkfCaptionActor2D();
  ~vkfCaptionActor2D() override;

  double LeaderGlyphScaleFactor = 85.0;

private:
  vkfCaptionActor2D(const vkfCaptionActor2D&) = delete;
  void operator=(const vkfCaptionActor2D&) = delete;

  bool HasGlyph();
  /// Places the leader from the caption box to the attachment point.
  void UpdateLeader(vtkViewport* viewport);

  vtkNew<vkfCaptionActor2DConnection> GlyphConnection;
  vtkNew<vtkPolyData> LeaderLine;
  vtkNew<vtkPolyData> Head;
  vtkNew<vtkGlyph3D> HeadGlyph;
  vtkNew<vtkAppendPolyData> LeaderParts; // line and glyph
  vtkNew<vtkPolyDataMapper2D> LeaderMapper2D;
  vtkNew<vtkActor2D> LeaderActor2D;
  vtkNew<vtkPolyDataMapper> LeaderMapper3D;
  vtkNew<vtkActor> LeaderActor3D;
};

#endif
