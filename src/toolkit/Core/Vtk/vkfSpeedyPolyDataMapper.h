/**
 * @class   vkfSpeedyPolyDataMapper
 * @brief   Draws any number of vkfSpeedyPolyData containers with one actor,
 *          from a few shared buffers, and finds the container under a
 *          screen position.
 *
 * AddInput and RemoveInput queue a container; FlushPendingAdds and
 * FlushPendingRemoves (or the next draw) make the queued ones inputs or drop
 * them. The flushes only keep the books (order, references, bounds): every
 * upload to and release from the graphics card happens inside a draw, where
 * the render window's context is current, so the input operations may be
 * called at any time and without a display.
 *
 * Consecutive inputs share a chunk (vkfSpeedyChunk): one vertex buffer, one
 * index buffer and one draw call for up to MaxChunkVertices vertices, each
 * container in its own ranges of the two buffers. Before each draw every
 * container's owner is asked to update; a container whose colour changed
 * gets its vertex range written again, one whose cells changed its index
 * range, one whose points changed both. A new input goes to the free end
 * of the last chunk, or a new chunk; a removed one only leaves its ranges
 * undrawn. Only a container that outgrows its ranges, or a chunk that has
 * become mostly unused space, makes its chunk be sent again whole. Each
 * chunk is drawn with one indexed draw (a multi-draw where removed inputs
 * left gaps), flat-shaded by a headlight in each container's colour, in
 * the order of the inputs. An input that a later one covers exactly (a copy
 * of its solid at its place) is left out of the draw: the picture is the
 * same, for the cost of one copy (vkfSpeedyCoincidentCopies).
 */
#ifndef vkfSpeedyPolyDataMapper_h
#define vkfSpeedyPolyDataMapper_h

#include "Core/Vtk/vkfDirectDrawMapper.h"
#include "Core/Vtk/vkfSpeedyDrawPace.h"
#include "Core/Vtk/vkfSpeedyDrawRecord.h"

#include <vtkCommand.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

class vkfSpeedyChunk;
class vkfSpeedyGeometry;
class vkfSpeedyInputList;
class vkfSpeedyPolyData;
class vtkCellArray;
class vtkPoints;
class vtkShaderProgram;
class vtkWorldPointPicker;

class vkfSpeedyPolyDataMapper : public vkfDirectDrawMapper
{
public:
  static vkfSpeedyPolyDataMapper* New();
  vtkTypeMacro(vkfSpeedyPolyDataMapper, vkfDirectDrawMapper);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Sent, when anything observes it, after each chunk of new inputs is
  /// sent to the card, after each batch of the draw (cut by the work its
  /// containers carry, vkfSpeedyDrawPace, so that the batches come about
  /// as often whatever they draw) and when the draw has ended, with the
  /// share of the draw done (a double, 0 to 1: half for sending, half for
  /// drawing, all for drawing when nothing is new). Not VTK's
  /// ProgressEvent, which the pipeline also sends when the mapper's input
  /// updates. An observer may stop the draw there by asking the render
  /// window to abort the render (vtkRenderWindow::SetAbortRender): the
  /// inputs not yet sent stay unplaced and the chunks not yet drawn are
  /// left out, for the next draw.
  static constexpr unsigned long DrawProgressEvent = vtkCommand::UserEvent + 1;

  ///@{
  /// Queues a container for adding and takes a reference to it. Nothing
  /// when it is already an input or queued; a queued removal is cancelled.
  void AddInput(vkfSpeedyPolyData* container);
  /// Queues an input for removal (it is drawn until then); a container only
  /// queued for adding leaves that queue and its reference is released.
  void RemoveInput(vkfSpeedyPolyData* container);
  /// Makes the queued containers inputs; one batch is appended in reverse
  /// order of queuing. Widens the bounds by the new inputs.
  void FlushPendingAdds();
  /// Drops the queued inputs and releases their references.
  void FlushPendingRemoves();
  /// Drops every input from position `first` on at once and releases their
  /// references, as FlushPendingRemoves would one by one (their queued
  /// removals go with them); what they leave on the card goes at the next
  /// draw. The inputs added last go in time proportional to their number,
  /// a chunk that held only them whole.
  void RemoveInputsFrom(vtkIdType first);
  /// FlushPendingRemoves, FlushPendingAdds, then ComputeInputBounds.
  void UpdateInputs();
  /// Leaves the inputs out of the draws, the bounds and the picking, their
  /// buffers kept on the card, or (aside false) takes them back; other
  /// containers are passed over. What replaces them may be drawn and given
  /// up without sending them again.
  void SetAside(const std::vector<vkfSpeedyPolyData*>& containers, bool aside);
  ///@}

  ///@{
  /// The inputs in drawing and picking order.
  std::vector<vkfSpeedyPolyData*> GetInputs() const;
  vtkIdType GetNumberOfInputs() const;
  /// The input at a position, or null; O(log n).
  vkfSpeedyPolyData* GetInputAt(vtkIdType index) const;
  /// The position of an input, or -1; O(log n).
  vtkIdType GetInputIndex(vkfSpeedyPolyData* container) const;
  bool IsInput(vkfSpeedyPolyData* container) const;
  bool IsQueuedForAdding(vkfSpeedyPolyData* container) const;
  bool IsQueuedForRemoval(vkfSpeedyPolyData* container) const;
  ///@}

  ///@{
  /// Recomputes the bounds as the union of the inputs' point bounds.
  void ComputeInputBounds();
  /// Widens the bounds by the bounds of the points.
  virtual void ExpandBounds(vtkPoints* points);
  /// The union of the inputs' bounds, or -0.1..0.1 on each axis when there
  /// is nothing to bound. Recomputed only after a change that may shrink it.
  double* GetBounds() override;
  using Superclass::GetBounds;
  ///@}

  /**
   * The input under display position (x, y) in pixels, or null. Uses the
   * depth buffer of the renderer's last render: among the inputs with a
   * triangle that contains the world point there (within a pixel), the one
   * whose triangle lies nearest the point wins; on a tie the earlier input.
   */
  vkfSpeedyPolyData* PickInput(double x, double y, vtkRenderer* renderer);

  ///@{
  /// Which buffers of a container must be uploaded again when it was last
  /// uploaded at builtTime (vkfSpeedyDrawRecord::BufferFlags): points ->
  /// both, cells -> index buffer, colour or the container itself -> vertex
  /// buffer.
  static int GetBuffersToRebuild(vkfSpeedyPolyData* container, vtkMTimeType builtTime);
  /// Appends three point indices per triangle of the cells: triangles as
  /// they are, quads as (0,1,2)(0,2,3), larger polygons through VTK's polygon
  /// triangulation. A cell of fewer than three points is skipped with a
  /// warning. Returns the number of indices appended.
  vtkIdType BuildIndices(vtkCellArray* cells, vtkPoints* points, std::vector<unsigned int>& indices);
  /// How many times a container's vertices, and its triangle indices, were
  /// sent to the card so far (only inside draws): once each for a container
  /// written into its ranges, and once for every container of a chunk that
  /// is sent whole.
  vtkIdType GetNumberOfVertexBufferUploads() const { return this->VertexBufferUploads; }
  vtkIdType GetNumberOfIndexBufferUploads() const { return this->IndexBufferUploads; }
  /// How many times a chunk's buffers were sent whole (new, rebuilt or
  /// compacted chunks).
  vtkIdType GetNumberOfChunkUploads() const { return this->ChunkUploads; }
  ///@}

  ///@{
  /// The chunks as of the last draw, in drawing order, and the position of
  /// the chunk an input was drawn from (-1 when it was not drawn yet).
  vtkIdType GetNumberOfChunks() const { return static_cast<vtkIdType>(this->Chunks.size()); }
  vtkIdType GetChunkIndex(vkfSpeedyPolyData* container) const;
  /// Draw calls of the last draw (one per chunk with triangles).
  vtkIdType GetNumberOfDrawCalls() const { return this->DrawCalls; }
  /// Triangles of the last draw: those of the inputs in use, without the
  /// copies another input covers exactly (vkfSpeedyCoincidentCopies).
  vtkIdType GetNumberOfTrianglesDrawn() const { return this->TrianglesDrawn; }
  /// A chunk is closed once it holds this many vertices (or six times as
  /// many indices); a larger container gets a chunk of its own. Takes
  /// effect for containers placed after the change. Default 65536.
  vtkSetClampMacro(MaxChunkVertices, vtkIdType, 1, VTK_ID_MAX / 8);
  vtkGetMacro(MaxChunkVertices, vtkIdType);
  ///@}

  /// The time wanted between two reports of a watched draw, in ms
  /// (vkfSpeedyDrawPace): 40 by default; 0 reports after every container.
  vtkSetClampMacro(DrawReportInterval, double, 0.0, 1000.0);
  vtkGetMacro(DrawReportInterval, double);

  /// Which colour the vertex colours stand for (VTK_MATERIALMODE_DEFAULT,
  /// _AMBIENT, _DIFFUSE, _AMBIENT_AND_DIFFUSE); default follows the
  /// property's larger coefficient. A change, or a change of the property's
  /// coefficients that changes the colour's role, rebuilds the shader
  /// program at the next draw.
  vtkSetClampMacro(ScalarMaterialMode, int, VTK_MATERIALMODE_DEFAULT, VTK_MATERIALMODE_AMBIENT_AND_DIFFUSE);
  vtkGetMacro(ScalarMaterialMode, int);
  /// "Default", "Ambient", "Diffuse" or "AmbientAndDiffuse".
  const char* GetScalarMaterialModeAsString() const;

  /// Brings the owners of many containers up to date at once (for example
  /// on several threads); called with the inputs and the queued containers.
  using OwnerBatchUpdate = std::function<void(const std::vector<vkfSpeedyPolyData*>&)>;
  /// When set, each draw hands every input and queued container to it
  /// before the owners are asked one by one, so the one-by-one pass finds
  /// them up to date. Empty by default.
  void SetOwnerBatchUpdate(OwnerBatchUpdate update) { this->BatchUpdate = std::move(update); }

  ///@{
  /// Asks every input's owner, then every queued container's owner, to
  /// update (after the batch update, when set), as each draw does first;
  /// draws nothing. Lets a caller fit the camera to new solids before the
  /// one draw that shows them.
  void UpdateOwners();
  /// UpdateOwners, then draws.
  void Render(vtkRenderer* renderer, vtkActor* actor) override;
  /// One draw per chunk, sending what changed first.
  void RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor) override;
  ///@}

protected:
  vkfSpeedyPolyDataMapper();
  ~vkfSpeedyPolyDataMapper() override;

  /// Frees every buffer; the next draw uploads all inputs again.
  void ReleaseOwnGraphicsResources() override;
  /// Flushes the queues and decides which inputs must be uploaded again.
  void UpdateBufferObjects(vtkRenderer* renderer, vtkActor* actor) override;
  /// Appends the container's vertices, relative to shift, with its colour.
  virtual void PackVertices(vkfSpeedyPolyData* container, const double shift[3], std::vector<float>& packed);
  /// Binds the chunk's vertex-array object, adding its attributes when
  /// stale, and its index buffer.
  virtual void SetChunkAttributes(vkfSpeedyChunk* chunk);
  virtual void UpdateLightComplexity(vtkRenderer* renderer, vtkActor* actor);

  bool GetNeedToRebuildShaders(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act) override;
  void UpdateShaders(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act) override;
  void BuildShaders(std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer* ren,
    vtkActor* act) override;
  void GetShaderTemplate(std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer* ren,
    vtkActor* act) override;
  void ReplaceShaderColor(std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer* ren,
    vtkActor* act) override;
  void ReplaceShaderNormal(std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer* ren,
    vtkActor* act) override;

private:
  vkfSpeedyPolyDataMapper(const vkfSpeedyPolyDataMapper&) = delete;
  void operator=(const vkfSpeedyPolyDataMapper&) = delete;

  /// Places and sends everything that changed since the last draw. With
  /// `goOn`, asked after each chunk of new inputs is sent with the share of
  /// them sent: its false leaves the rest unplaced, for a later draw, and
  /// comes back.
  bool SendChanges(const std::function<bool(double)>& goOn = nullptr);
  /// Lays the records out in new chunks in order and sends them whole; the
  /// last one keeps room for more when open. With `goOn`, asked after each
  /// chunk but the last with how many records are placed: false leaves the
  /// others unplaced.
  std::vector<std::unique_ptr<vkfSpeedyChunk>> LayOut(const std::vector<vkfSpeedyDrawRecord*>& records, bool open,
    const std::function<bool(size_t)>& goOn = nullptr);
  /// The draw while DrawProgressEvent is observed: in batches of about the
  /// same time (vkfSpeedyDrawPace), the progress sent after each, from
  /// `gonderme` (the share the sending took) to 1, until the render is
  /// aborted. Returns the chunk bound last, or null.
  vkfSpeedyChunk* DrawWatched(vtkShaderProgram* program, vtkRenderer* renderer, double gonderme);
  /// Binds a chunk that holds anything for drawing with the program, at its
  /// shift; false, nothing bound, for an empty one.
  bool BindChunk(vkfSpeedyChunk* chunk, vtkShaderProgram* program);
  /// Sends DrawProgressEvent with `oran`; false when the render window was
  /// asked to stop the render (vtkRenderWindow::SetAbortRender).
  bool ReportProgress(double oran, vtkRenderer* renderer);
  vtkIdType MaxChunkIndices() const { return 6 * this->MaxChunkVertices; }
  /// Whether a container of that many vertices and indices may follow in
  /// the chunk: an empty chunk takes any, others up to the chunk limits.
  bool WithinChunkLimits(const vkfSpeedyChunk* chunk, vtkIdType vertices, vtkIdType indices) const;
  /// Writes the record's data, packed with base 0, at its ranges.
  void WriteRecord(vkfSpeedyDrawRecord* record, std::vector<float>& vertices,
    std::vector<unsigned int>& indices, int flags);
  std::vector<vkfSpeedyDrawRecord*> GetInputRecords() const;
  /// Unplaces every input and drops every chunk.
  void DropAllChunks();
  void ReleaseDroppedChunks();
  /// The shift of a container's vertices: a multiple of ShiftQuantum near its middle.
  static void ShiftOf(vkfSpeedyPolyData* container, double shift[3]);
  /// The role of the vertex colour for the mode and the actor's property.
  int ColorRoleFor(vtkActor* actor) const;
  /// World size of one pixel at a world point.
  static double PixelSize(vtkRenderer* renderer, const double point[3]);

  std::unique_ptr<vkfSpeedyInputList> Inputs;
  std::unique_ptr<vkfSpeedyGeometry> Geometry;
  std::vector<vkfSpeedyPolyData*> PendingAdds; // may hold cancelled entries
  std::unordered_set<vkfSpeedyPolyData*> QueuedAdds;
  std::vector<vkfSpeedyPolyData*> PendingRemoves; // may hold cancelled entries
  std::unordered_set<vkfSpeedyPolyData*> QueuedRemoves;
  // The chunks in drawing order, and emptied ones whose card resources wait
  // for the next draw.
  std::vector<std::unique_ptr<vkfSpeedyChunk>> Chunks;
  std::vector<std::unique_ptr<vkfSpeedyChunk>> Dropped;

  vtkWorldPointPicker* PointPicker;
  OwnerBatchUpdate BatchUpdate;

  vtkTimeStamp BoundsInvalidTime;
  vtkTimeStamp BuffersBuiltTime;
  vtkTimeStamp BoundsQueriedTime;
  vtkTimeStamp LightComplexityChanged;
  int LastLightComplexity = -1;
  int ScalarMaterialMode = VTK_MATERIALMODE_DEFAULT;
  int BuiltColorRole = -1; // the colour role the shader program was built with
  vtkIdType VertexBufferUploads = 0;
  vtkIdType IndexBufferUploads = 0;
  vtkIdType ChunkUploads = 0;
  vtkIdType DrawCalls = 0;
  vtkIdType TrianglesDrawn = 0;
  vtkIdType MaxChunkVertices = 65536;
  double DrawReportInterval = vkfSpeedyDrawPace::Interval;
  bool CopiesStale = true; // inputs or their points changed since copies were looked for

  double InputBounds[6];
  double EmptyBounds[6] = { -0.1, 0.1, -0.1, 0.1, -0.1, 0.1 };
  double PickMargin = 0.1;
};

#endif
