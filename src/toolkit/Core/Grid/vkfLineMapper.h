/**
 * @class   vkfLineMapper
 * @brief   Draws the structural grids (vkfLineGrid) of the main view as
 *          dashed lines, one actor for all of them.
 *
 * InsertGrid hands a grid over; the mapper owns it from then on, takes it in
 * at the next draw and rebuilds its buffer at every draw after a change.
 * The grids' caption labels live in the renderer given by SetRenderer.
 * Buffers are made and freed only inside draws, where the window's context
 * is current.
 */
#ifndef vkfLineMapper_h
#define vkfLineMapper_h

#include "Core/Vtk/vkfDirectDrawMapper.h"

#include <vtkWeakPointer.h>

#include <memory>
#include <vector>

class vkfLineGrid;
class vkfLineGridDrawRecord;
class vtkOpenGLRenderWindow;

class vkfLineMapper : public vkfDirectDrawMapper
{
public:
  static vkfLineMapper* New();
  vtkTypeMacro(vkfLineMapper, vkfDirectDrawMapper);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  ///@{
  /// The renderer the grid labels go into; its labels move along.
  void SetRenderer(vtkRenderer* renderer);
  vtkRenderer* GetRenderer() const { return this->Renderer; }
  /// The actor that holds this mapper.
  void SetActor(vtkActor* actor);
  vtkActor* GetActor() const { return this->Actor; }
  ///@}

  ///@{
  /// Takes ownership of a grid; it is drawn from the next draw on.
  void InsertGrid(vkfLineGrid* grid);
  /// Destroys every grid with its labels.
  void ClearGrids();
  /// Grids drawn plus grids handed over and not yet drawn.
  int GetNumberOfGrids() const;
  /// The grid at a position, counting the drawn grids first and then those
  /// handed over since the last draw; null beyond them.
  vkfLineGrid* GetGrid(unsigned int index) const;
  ///@}

  ///@{
  /// The union of the visible grids' bounds; empty (each minimum the
  /// largest double, each maximum its negative) without grids.
  void ComputeGridBounds();
  double* GetBounds() override;
  using Superclass::GetBounds;
  virtual void ExpandBounds(const double bounds[6]);
  ///@}

  /// Rebuilds the lines of every changed grid and takes in the grids handed
  /// over. A grid whose texts give positions on other than two axes is
  /// reported ("Grid Dimension:") and draws nothing. Called by each draw.
  virtual void UpdateGrids();

  /// Every visible grid's lines, set by set.
  void RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor) override;

protected:
  vkfLineMapper();
  ~vkfLineMapper() override;

  /// Frees every buffer; the next draw builds every grid again.
  void ReleaseOwnGraphicsResources() override;
  /// UpdateGrids, at the start of each draw.
  void UpdateBufferObjects(vtkRenderer*, vtkActor*) override { this->UpdateGrids(); }
  virtual void BuildGridBuffer(vkfLineGridDrawRecord* record, vkfLineGrid* grid);
  virtual void SetGridAttributes(vkfLineGridDrawRecord* record);
  virtual void SetGridColor(vkfLineGrid* grid);
  void UpdateShaders(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act) override;
  void SetCameraShaderParameters(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act) override;

private:
  vkfLineMapper(const vkfLineMapper&) = delete;
  void operator=(const vkfLineMapper&) = delete;

  std::vector<std::unique_ptr<vkfLineGrid>> Grids;
  std::vector<std::unique_ptr<vkfLineGrid>> PendingAdds;
  std::vector<std::unique_ptr<vkfLineGridDrawRecord>> Records; // one per grid
  // Records of cleared grids whose card resources wait for the next draw.
  std::vector<std::unique_ptr<vkfLineGridDrawRecord>> Dropped;
  vtkWeakPointer<vtkRenderer> Renderer;
  vtkWeakPointer<vtkActor> Actor;
  double GridBounds[6];
  vtkTimeStamp BuffersBuiltTime;
  vtkWeakPointer<vtkOpenGLRenderWindow> ProgramWindow; // the program was built for
};

#endif
