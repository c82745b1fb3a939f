/*
 * Implements a mapper that keeps an ordered list of polygon containers, their bounds, a picker
 * over them, and their chunked drawing through one shader program. AddInput and RemoveInput only
 * fill a pending vector (which keeps the order) and a queued set (which decides membership), and
 * FlushPendingRemoves then FlushPendingAdds apply both, usually through UpdateInputs. Render first
 * asks every owner to update and then hands over to RenderPiece; RenderPieceDraw readies the
 * shaders, sends changes, hides coincident copies when CopiesStale is set, and draws each chunk,
 * either directly or in paced batches while DrawProgressEvent is observed. Emptied chunks that
 * still hold card resources wait in Dropped, and bounds that may have shrunk are marked through
 * BoundsInvalidTime for GetBounds to recompute.
 */
#include "Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include "Core/Vtk/vkfSpeedyChunk.h"
#include "Core/Vtk/vkfSpeedyCoincidentCopies.h"
#include "Core/Vtk/vkfSpeedyGeometry.h"
#include "Core/Vtk/vkfSpeedyInputList.h"
#include "Core/Vtk/vkfSpeedyPolyData.h"
#include "Core/Vtk/vkfSpeedyShaderSource.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkMatrix4x4.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkOpenGLIndexBufferObject.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLShaderCache.h>
#include <vtkOpenGLVertexArrayObject.h>
#include <vtkPoints.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkShader.h>
#include <vtkShaderProgram.h>
#include <vtkWorldPointPicker.h>
#include <vtk_glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

vtkStandardNewMacro(vkfSpeedyPolyDataMapper);

vkfSpeedyPolyDataMapper::vkfSpeedyPolyDataMapper()
  : Inputs(new vkfSpeedyInputList)
  , Geometry(new vkfSpeedyGeometry)
  , PointPicker(vtkWorldPointPicker::New())
{
  // InputBounds starts empty; after this, ExpandBounds only ever widens it with min and max.
  SetEmptyBounds(this->InputBounds);
}

vkfSpeedyPolyDataMapper::~vkfSpeedyPolyDataMapper()
{
  // Card resources go first, while the chunks still exist; then each input and each still-queued
  // container gives back the reference AddInput took.
  this->ReleaseInLastContext();
  this->Inputs->ForEach([this](vkfSpeedyDrawRecord* record) { record->Container->UnRegister(this); });
  // The set is walked, not PendingAdds, so a container listed twice or cancelled is released
  // exactly once.
  for (vkfSpeedyPolyData* container : this->QueuedAdds)
  {
    container->UnRegister(this);
  }
  this->PointPicker->Delete();
}

//------------------------------------------------------------------------------
// Inputs

void vkfSpeedyPolyDataMapper::AddInput(vkfSpeedyPolyData* container)
{
  // A null container, or one already queued, changes nothing.
  if (!container || this->QueuedAdds.count(container))
  {
    return;
  }
  if (this->Inputs->Contains(container))
  {
    // For an existing input the only possible effect is cancelling its queued removal, and
    // Modified fires only when one was cancelled.
    if (this->QueuedRemoves.erase(container))
    {
      this->Modified();
    }
    return;
  }
  // This reference is held until the container is dropped by RemoveInput, FlushPendingRemoves,
  // RemoveInputsFrom or the destructor.
  container->Register(this);
  this->PendingAdds.push_back(container);
  this->QueuedAdds.insert(container);
  this->Modified();
}

void vkfSpeedyPolyDataMapper::RemoveInput(vkfSpeedyPolyData* container)
{
  // Only the set entry goes; the stale PendingAdds entry is skipped later by FlushPendingAdds.
  if (this->QueuedAdds.erase(container))
  {
    container->UnRegister(this);
    this->Modified();
    return;
  }
  // insert().second keeps a repeated RemoveInput from listing the container twice.
  if (this->Inputs->Contains(container) && this->QueuedRemoves.insert(container).second)
  {
    this->PendingRemoves.push_back(container);
    this->Modified();
  }
}

void vkfSpeedyPolyDataMapper::FlushPendingAdds()
{
  // Emptied from the end: a batch becomes inputs in reverse order of
  // queuing, which callers that pick among overlapping solids rely on.
  for (auto it = this->PendingAdds.rbegin(); it != this->PendingAdds.rend(); ++it)
  {
    vkfSpeedyPolyData* container = *it;
    // Erasing from the set makes each container appended once, at its latest queuing: for A
    // queued, removed and queued again after B, the walk from the end meets the second A first,
    // then B, then skips the first A.
    if (!this->QueuedAdds.erase(container))
    {
      continue; // cancelled by RemoveInput, or queued again later
    }
    this->Inputs->Append(std::unique_ptr<vkfSpeedyDrawRecord>(new vkfSpeedyDrawRecord(container)));
    this->ExpandBounds(container->GetPoints());
    // A new input may exactly cover an earlier one, so the copies are looked for again.
    this->CopiesStale = true;
  }
  // Cancelled entries are cleared along with the rest.
  this->PendingAdds.clear();
}

void vkfSpeedyPolyDataMapper::FlushPendingRemoves()
{
  for (auto it = this->PendingRemoves.rbegin(); it != this->PendingRemoves.rend(); ++it)
  {
    vkfSpeedyPolyData* container = *it;
    if (!this->QueuedRemoves.erase(container))
    {
      continue; // cancelled by AddInput
    }
    // The record is owned here from now on and is destroyed at the end of this iteration.
    std::unique_ptr<vkfSpeedyDrawRecord> record = this->Inputs->Remove(container);
    this->CopiesStale = true; // a copy it covered is drawn again
    const double* box = container->GetPoints()->GetBounds();
    // A box touching a face of the union may have defined it, so GetBounds must recompute: with x
    // union 0..10, a removed box on x 2..10 matches at 10; a box strictly inside leaves the union
    // as it was.
    for (int k = 0; k < 6; ++k)
    {
      if (box[k] == this->InputBounds[k])
      {
        this->BoundsInvalidTime.Modified();
        break;
      }
    }
    if (vkfSpeedyChunk* chunk = record->Chunk)
    {
      // Its ranges are simply no longer drawn; an emptied chunk goes.
      chunk->Remove(record.get());
      if (chunk->GetNumberOfRecords() == 0)
      {
        auto place = std::find_if(this->Chunks.begin(), this->Chunks.end(),
          [chunk](const std::unique_ptr<vkfSpeedyChunk>& c) { return c.get() == chunk; });
        // Its card resources can only be freed in a draw, so it waits in Dropped; one without
        // resources is simply destroyed.
        if (chunk->HasGraphicsResources())
        {
          this->Dropped.push_back(std::move(*place));
        }
        this->Chunks.erase(place);
      }
    }
    // Released last, after its points were read for the bounds test.
    container->UnRegister(this);
  }
  this->PendingRemoves.clear();
}

void vkfSpeedyPolyDataMapper::RemoveInputsFrom(vtkIdType first)
{
  std::vector<std::unique_ptr<vkfSpeedyDrawRecord>> records = this->Inputs->TakeFrom(first);
  if (records.empty())
  {
    return;
  }
  // Emptied chunks are only noted here, so the chunk list is swept once afterwards.
  bool emptied = false;
  for (const auto& record : records)
  {
    if (vkfSpeedyChunk* chunk = record->Chunk)
    {
      chunk->Remove(record.get());
      emptied = emptied || chunk->GetNumberOfRecords() == 0;
    }
    // A queued removal of a taken input would otherwise be looked up again by FlushPendingRemoves.
    this->QueuedRemoves.erase(record->Container);
    record->Container->UnRegister(this);
  }
  if (emptied)
  {
    // One pass over the chunks, however many went.
    auto kept = std::stable_partition(this->Chunks.begin(), this->Chunks.end(),
      [](const std::unique_ptr<vkfSpeedyChunk>& c) { return c->GetNumberOfRecords() > 0; });
    for (auto it = kept; it != this->Chunks.end(); ++it)
    {
      if ((*it)->HasGraphicsResources())
      {
        this->Dropped.push_back(std::move(*it));
      }
    }
    // Moved-out entries are null by now; the whole tail is erased together.
    this->Chunks.erase(kept, this->Chunks.end());
  }
  this->CopiesStale = true;
  // Many boxes may have gone, so the bounds are invalidated without testing each one.
  this->BoundsInvalidTime.Modified();
  this->Modified();
}

void vkfSpeedyPolyDataMapper::SetAside(const std::vector<vkfSpeedyPolyData*>& containers, bool aside)
{
  for (vkfSpeedyPolyData* container : containers)
  {
    vkfSpeedyDrawRecord* record = this->Inputs->Find(container);
    // Containers that are not inputs, or are already in the asked state, are skipped.
    if (!record || record->Aside == aside)
    {
      continue;
    }
    record->Aside = aside;
    if (record->Chunk)
    {
      // The chunk is told, since what it draws for this record changed.
      record->Chunk->RecordChanged();
    }
    this->CopiesStale = true; // a copy it covered, or that covered it, is drawn again
  }
  // Bounds and Modified are stamped even when no record changed state.
  this->BoundsInvalidTime.Modified();
  this->Modified();
}

void vkfSpeedyPolyDataMapper::UpdateInputs()
{
  // ComputeInputBounds then replaces whatever the flushes widened or invalidated with the exact
  // union of the inputs that are not aside.
  this->FlushPendingRemoves();
  this->FlushPendingAdds();
  this->ComputeInputBounds();
}

std::vector<vkfSpeedyPolyData*> vkfSpeedyPolyDataMapper::GetInputs() const
{
  std::vector<vkfSpeedyPolyData*> inputs;
  inputs.reserve(static_cast<size_t>(this->Inputs->GetSize()));
  this->Inputs->ForEach([&inputs](vkfSpeedyDrawRecord* record) { inputs.push_back(record->Container); });
  return inputs;
}

vtkIdType vkfSpeedyPolyDataMapper::GetNumberOfInputs() const
{
  return this->Inputs->GetSize();
}

vkfSpeedyPolyData* vkfSpeedyPolyDataMapper::GetInputAt(vtkIdType index) const
{
  vkfSpeedyDrawRecord* record = this->Inputs->At(index);
  return record ? record->Container : nullptr;
}

vtkIdType vkfSpeedyPolyDataMapper::GetInputIndex(vkfSpeedyPolyData* container) const
{
  return this->Inputs->IndexOf(container);
}

bool vkfSpeedyPolyDataMapper::IsInput(vkfSpeedyPolyData* container) const
{
  return this->Inputs->Contains(container);
}

bool vkfSpeedyPolyDataMapper::IsQueuedForAdding(vkfSpeedyPolyData* container) const
{
  return this->QueuedAdds.count(container) != 0;
}

bool vkfSpeedyPolyDataMapper::IsQueuedForRemoval(vkfSpeedyPolyData* container) const
{
  return this->QueuedRemoves.count(container) != 0;
}

//------------------------------------------------------------------------------
// Bounds

void vkfSpeedyPolyDataMapper::ExpandBounds(vtkPoints* points)
{
  // Empty or absent points leave the bounds unchanged.
  if (!points || points->GetNumberOfPoints() == 0)
  {
    return;
  }
  const double* box = points->GetBounds();
  for (int axis = 0; axis < 3; ++axis)
  {
    // Each axis keeps the smaller minimum and the larger maximum: a union of x -1..2 widened by a
    // box of x 0..5 becomes -1..5.
    this->InputBounds[2 * axis] = std::min(this->InputBounds[2 * axis], box[2 * axis]);
    this->InputBounds[2 * axis + 1] = std::max(this->InputBounds[2 * axis + 1], box[2 * axis + 1]);
  }
}

void vkfSpeedyPolyDataMapper::ComputeInputBounds()
{
  SetEmptyBounds(this->InputBounds);
  this->Inputs->ForEach([this](vkfSpeedyDrawRecord* record) {
    // Aside inputs are left out, matching their absence from draws and picking.
    if (!record->Aside)
    {
      this->ExpandBounds(record->Container->GetPoints());
    }
  });
}

double* vkfSpeedyPolyDataMapper::GetBounds()
{
  // Additions widen InputBounds directly, so only a change stamped on BoundsInvalidTime since the
  // last query forces a full pass.
  if (this->BoundsQueriedTime < this->BoundsInvalidTime)
  {
    this->ComputeInputBounds();
  }
  this->BoundsQueriedTime.Modified();
  // The default box is returned when there are no inputs, or when the x minimum exceeds the
  // maximum because nothing widened it.
  const bool empty = this->Inputs->GetSize() == 0 || this->InputBounds[0] > this->InputBounds[1];
  std::copy_n(empty ? this->EmptyBounds : this->InputBounds, 6, this->Bounds);
  return this->Bounds;
}

//------------------------------------------------------------------------------
// Picking

double vkfSpeedyPolyDataMapper::PixelSize(vtkRenderer* renderer, const double point[3])
{
  double display[3];
  // The point is projected to the display, moved one pixel along x and projected back; the
  // distance between the two world points is one pixel's size there.
  renderer->SetWorldPoint(point[0], point[1], point[2], 1.0);
  renderer->WorldToDisplay();
  renderer->GetDisplayPoint(display);
  renderer->SetDisplayPoint(display[0] + 1.0, display[1], display[2]);
  renderer->DisplayToWorld();
  double world[4];
  renderer->GetWorldPoint(world);
  // A zero homogeneous coordinate cannot be divided out, so the size is reported as 0.
  if (world[3] == 0.0)
  {
    return 0.0;
  }
  for (int k = 0; k < 3; ++k)
  {
    world[k] /= world[3];
  }
  return std::sqrt(vtkMath::Distance2BetweenPoints(point, world));
}

vkfSpeedyPolyData* vkfSpeedyPolyDataMapper::PickInput(double x, double y, vtkRenderer* renderer)
{
  if (!renderer || this->Inputs->GetSize() == 0)
  {
    return nullptr;
  }
  // The world point comes from the depth buffer under the pixel.
  this->PointPicker->Pick(x, y, 0.0, renderer);
  double point[3];
  this->PointPicker->GetPickPosition(point);
  // The depth buffer places the point within about half a pixel of the
  // surface it shows, further off it along a steeply seen face.
  const double pixel = this->PixelSize(renderer, point);
  // Distance from a triangle's plane may be off by several pixels on steep faces; distance past an
  // edge is allowed one pixel.
  const double planeTolerance = 4.0 * pixel;
  const double edgeTolerance = pixel;

  double box[6];
  // The padded union of all bounds gives one early exit before any input is looked at.
  vkfSpeedyGeometry::PadBox(this->GetBounds(), this->PickMargin, planeTolerance, box);
  if (!vkfSpeedyGeometry::InBox(box, point))
  {
    return nullptr;
  }
  vkfSpeedyPolyData* best = nullptr;
  double nearest = std::numeric_limits<double>::infinity();
  this->Inputs->ForEach([&](vkfSpeedyDrawRecord* record) {
    vkfSpeedyPolyData* container = record->Container;
    vkfSpeedyGeometry::PadBox(container->GetPoints()->GetBounds(), this->PickMargin, planeTolerance, box);
    // Aside inputs and inputs whose padded box misses the point are skipped before the costlier
    // surface test.
    if (record->Aside || !vkfSpeedyGeometry::InBox(box, point))
    {
      return;
    }
    const double distance = this->Geometry->NearestSurface(container, point, planeTolerance, edgeTolerance);
    // Strict less-than keeps the earlier input on a tie, and a distance that never drops below
    // infinity selects nothing.
    if (distance < nearest)
    {
      nearest = distance;
      best = container;
    }
  });
  return best;
}

//------------------------------------------------------------------------------
// Drawing

namespace
{
void Substitute(vtkShader* shader, const char* tag, const std::string& text)
{
  std::string source = shader->GetSource();
  // The final true replaces every occurrence of the tag, not only the first.
  vtkShaderProgram::Substitute(source, tag, text, true);
  shader->SetSource(source);
}
}

void vkfSpeedyPolyDataMapper::Render(vtkRenderer* renderer, vtkActor* actor)
{
  // Owners update before RenderPiece so that the buffers are built from current solids.
  this->UpdateOwners();
  this->RenderPiece(renderer, actor);
}

void vkfSpeedyPolyDataMapper::UpdateOwners()
{
  if (this->BatchUpdate)
  {
    std::vector<vkfSpeedyPolyData*> containers = this->GetInputs();
    // PendingAdds may list a container twice or hold cancelled ones; the set admits each live
    // queued container once.
    std::unordered_set<vkfSpeedyPolyData*> queued; // a container queued again is listed twice
    for (vkfSpeedyPolyData* container : this->PendingAdds)
    {
      if (this->QueuedAdds.count(container) && queued.insert(container).second)
      {
        containers.push_back(container);
      }
    }
    this->BatchUpdate(containers);
  }
  // The one-by-one pass still runs after a batch update, for owners the batch left out of date.
  this->Inputs->ForEach([](vkfSpeedyDrawRecord* record) { record->Container->UpdateOwner(); });
  // By index: an owner may queue further containers while it updates.
  for (size_t i = 0; i < this->PendingAdds.size(); ++i)
  {
    // The size is read again on each pass, so containers queued by an owner during this loop are
    // updated too.
    if (this->QueuedAdds.count(this->PendingAdds[i]))
    {
      this->PendingAdds[i]->UpdateOwner();
    }
  }
}

void vkfSpeedyPolyDataMapper::RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor)
{
  this->UpdateLightComplexity(renderer, actor);
  this->UpdateShaders(this->ShaderHelper, renderer, actor);
  vtkShaderProgram* program = this->ShaderHelper.Program;
  if (!program)
  {
    // Without a program nothing is drawn, not even the sending.
    return;
  }
  // The progress is followed (the open's dialog) while the new inputs are
  // sent and while everything is drawn, and the draw may be stopped there.
  const bool izlenen = this->HasObserver(DrawProgressEvent);
  bool yeniler = false; // inputs not placed in a chunk yet
  if (izlenen)
  {
    // Records without a chunk were never placed, so this draw will have sending to do.
    this->Inputs->ForEach([&yeniler](vkfSpeedyDrawRecord* record) { yeniler = yeniler || !record->Chunk; });
  }
  // Sending takes the first half of the progress only when there is something new: with gonderme
  // 0.5, a sending share of 0.6 is reported as 0.3.
  const double gonderme = yeniler ? 0.5 : 0.0; // the share of the progress sending takes
  const bool gonderildi = izlenen
    ? this->SendChanges([this, renderer, gonderme](double oran) { return this->ReportProgress(gonderme * oran, renderer); })
    : this->SendChanges();
  // The counters are reset before the early return, so a stopped sending reports no draw calls.
  this->DrawCalls = 0;
  this->TrianglesDrawn = 0;
  if (!gonderildi)
  {
    return;
  }
  if (this->CopiesStale)
  {
    // A pass over every input: a look after it, before the draw.
    vkfSpeedyCoincidentCopies::Hide(this->GetInputRecords());
    this->CopiesStale = false;
    if (izlenen && !this->ReportProgress(gonderme, renderer))
    {
      return;
    }
  }
  vkfSpeedyChunk* bound = izlenen ? this->DrawWatched(program, renderer, gonderme) : nullptr;
  // This loop runs only when no one observes the progress; DrawWatched handled the other case.
  for (size_t i = 0; !izlenen && i < this->Chunks.size(); ++i)
  {
    vkfSpeedyChunk* chunk = this->Chunks[i].get();
    if (!this->BindChunk(chunk, program))
    {
      continue;
    }
    bound = chunk;
    // Draw returns an index count; three indices make one triangle.
    const vtkIdType indices = chunk->Draw();
    this->DrawCalls += indices > 0 ? 1 : 0;
    this->TrianglesDrawn += indices / 3;
  }
  if (bound)
  {
    // Each BindChunk binds over the previous one, so only the chunk bound last is left to release.
    bound->VertexArray->Release();
  }
  // ForceRebuild was read by UpdateShaders and is cleared only after a completed draw.
  this->ForceRebuild = false;
}

vkfSpeedyChunk* vkfSpeedyPolyDataMapper::DrawWatched(vtkShaderProgram* program, vtkRenderer* renderer, double gonderme)
{
  // A software renderer shades and fills as it is drawn: a picture of a
  // hundred thousand members takes seconds, which the watcher follows and
  // may stop. The draw is cut into batches of about the same time, each
  // container's work foretold on this camera; after each batch the one
  // before it is waited for (a fence), so that at most two are under way
  // when the watcher looks and the renderer never runs dry in between.
  vtkMatrix4x4* kamera =
    renderer->GetActiveCamera()->GetCompositeProjectionTransformMatrix(renderer->GetTiledAspectRatio(), -1, 1);
  const int* boyut = renderer->GetSize();
  vkfSpeedyDrawPace pace(&kamera->Element[0][0], boyut[0], boyut[1], this->DrawReportInterval);
  // Each record's work is foretold once up front, so that toplam gives the denominator of the
  // progress.
  std::vector<std::vector<vkfSpeedyDrawRecord*>> kayitlar(this->Chunks.size());
  std::vector<std::vector<double>> isler(this->Chunks.size());
  double toplam = 0;
  for (size_t i = 0; i < this->Chunks.size(); ++i)
  {
    kayitlar[i] = this->Chunks[i]->GetRecords();
    for (vkfSpeedyDrawRecord* record : kayitlar[i])
    {
      // Hidden, aside or empty records count as no work.
      const bool cizilir = !record->Hidden && !record->Aside && record->IndexCount > 0;
      const double* kutu = record->Container->GetPoints()->GetBounds();
      isler[i].push_back(cizilir ? pace.WorkOf(kutu, record->IndexCount / 3) : 0.0);
      toplam += isler[i].back();
    }
  }
  double yapilan = 0; // issued before the last look
  double bekleyen = 0; // issued since the last look
  double biten = 0; // done by the last look: issued before the look before it
  GLsync onceki = nullptr; // the fence after the batches before the last look
  const auto bas = std::chrono::steady_clock::now();
  // bak places a fence after everything issued so far and waits for the previous fence, so at most
  // the last two batches are still running; then biten, the work done, is what was issued before
  // that previous look.
  const auto bak = [&](bool son) {
    GLsync cit = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (onceki)
    {
      // The wait has no time limit.
      glClientWaitSync(onceki, GL_SYNC_FLUSH_COMMANDS_BIT, std::numeric_limits<GLuint64>::max());
      glDeleteSync(onceki);
      biten = yapilan;
    }
    onceki = cit;
    pace.Seen(biten, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count());
    yapilan += bekleyen;
    bekleyen = 0;
    // max(toplam, 1) avoids dividing by zero; with gonderme 0.5, yapilan 30 and toplam 120 the
    // report is 0.625, and the final look reports 1.0.
    return this->ReportProgress(son ? 1.0 : gonderme + (1.0 - gonderme) * yapilan / std::max(toplam, 1.0), renderer);
  };
  vkfSpeedyChunk* bound = nullptr;
  bool surer = true;
  for (size_t i = 0; surer && i < this->Chunks.size(); ++i)
  {
    vkfSpeedyChunk* chunk = this->Chunks[i].get();
    if (!this->BindChunk(chunk, program))
    {
      continue;
    }
    bound = chunk;
    bool cagrildi = false;
    // bas here is the first record of the current batch that has not been drawn yet.
    size_t bas = 0;
    for (size_t k = 0; surer && k < kayitlar[i].size(); ++k)
    {
      bekleyen += isler[i][k];
      const bool son = k + 1 == kayitlar[i].size();
      // Records accumulate until their work reaches the budget or the chunk ends, and then the
      // range bas..k+1 is drawn.
      if (bekleyen < pace.GetBudget() && !son)
      {
        continue;
      }
      const vtkIdType indices = chunk->DrawRecords(kayitlar[i], bas, k + 1);
      cagrildi = cagrildi || indices > 0;
      this->TrianglesDrawn += indices / 3;
      bas = k + 1;
      // A chunk ending below the budget draws its rest without a look; that work carries over into
      // the next chunk's batch.
      if (bekleyen >= pace.GetBudget())
      {
        surer = bak(false);
      }
    }
    // A chunk counts as one draw call however many ranges it was drawn in.
    this->DrawCalls += cagrildi ? 1 : 0;
  }
  if (surer)
  {
    // Not reached after an abort; the last fence is then deleted without being waited for.
    bak(true);
  }
  if (onceki)
  {
    glDeleteSync(onceki);
  }
  return bound;
}

bool vkfSpeedyPolyDataMapper::BindChunk(vkfSpeedyChunk* chunk, vtkShaderProgram* program)
{
  // A chunk without vertices or indices is not bound.
  if (chunk->VertexEnd == 0 || chunk->IndexEnd == 0)
  {
    return false;
  }
  this->SetChunkAttributes(chunk);
  // The model-view includes the chunk's shift, since its float vertices are stored relative to it.
  this->Camera.SetModelView(program, chunk->Shift);
  return true;
}

bool vkfSpeedyPolyDataMapper::ReportProgress(double oran, vtkRenderer* renderer)
{
  this->InvokeEvent(DrawProgressEvent, &oran);
  vtkRenderWindow* pencere = renderer ? renderer->GetRenderWindow() : nullptr;
  // Without a renderer or window the draw always goes on.
  return !pencere || !pencere->GetAbortRender();
}

void vkfSpeedyPolyDataMapper::SetChunkAttributes(vkfSpeedyChunk* chunk)
{
  chunk->VertexArray->Bind();
  // Attributes are added only for a new chunk or after the program changed, when UpdateShaders
  // marks them stale.
  if (chunk->AttributesStale)
  {
    vtkShaderProgram* program = this->ShaderHelper.Program;
    // Interleaved vertices: three floats of position at offset 0, and four normalized bytes of
    // colour at ColorOffset, both spaced by VertexStride.
    if (!chunk->VertexArray->AddAttributeArray(program, chunk->VertexBuffer, "vertexMC", 0,
          vkfSpeedyDrawRecord::VertexStride, VTK_FLOAT, 3, false))
    {
      vtkErrorMacro(<< "Error setting 'vertexMC' in shader VAO.");
    }
    if (!chunk->VertexArray->AddAttributeArray(program, chunk->VertexBuffer, "scalarColor",
          vkfSpeedyDrawRecord::ColorOffset, vkfSpeedyDrawRecord::VertexStride, VTK_UNSIGNED_CHAR, 4,
          true))
    {
      vtkErrorMacro(<< "Error setting 'scalarColor' in shader VAO.");
    }
    chunk->AttributesStale = false;
  }
  // Bound after the vertex array, so that the index buffer binding becomes part of its state.
  chunk->IndexBuffer->Bind();
}

void vkfSpeedyPolyDataMapper::UpdateLightComplexity(vtkRenderer* renderer, vtkActor* actor)
{
  // 0 without lighting; 1 for a single headlight of intensity 1; 2 once more than one light is
  // switched on, an intensity differs from 1 or a light is not a headlight; 3 for any positional
  // light, which ends the scan.
  int complexity = 0;
  if (actor->GetProperty()->GetLighting())
  {
    complexity = 1;
    int switchedOn = 0;
    vtkCollectionSimpleIterator it;
    vtkLightCollection* lights = renderer->GetLights();
    lights->InitTraversal(it);
    while (vtkLight* light = lights->GetNextLight(it))
    {
      switchedOn += light->GetSwitch() > 0 ? 1 : 0;
      if (complexity == 1 &&
        (switchedOn > 1 || light->GetIntensity() != 1.0 || !light->LightTypeIsHeadlight()))
      {
        complexity = 2;
      }
      if (light->GetPositional())
      {
        complexity = 3;
        break;
      }
    }
  }
  if (complexity != this->LastLightComplexity)
  {
    this->LightComplexityChanged.Modified();
    this->LastLightComplexity = complexity;
  }
}

int vkfSpeedyPolyDataMapper::ColorRoleFor(vtkActor* actor) const
{
  vtkProperty* property = actor->GetProperty();
  return vkfSpeedyShaderSource::ColorRoleFor(
    this->ScalarMaterialMode, property->GetAmbient(), property->GetDiffuse());
}

bool vkfSpeedyPolyDataMapper::GetNeedToRebuildShaders(vtkOpenGLHelper& cellBO, vtkRenderer*, vtkActor* act)
{
  // A rebuild is needed with no program, after a light complexity change newer than the shader
  // source, or when the colour role no longer matches the one built.
  return !cellBO.Program || cellBO.ShaderSourceTime < this->LightComplexityChanged ||
    this->BuiltColorRole != this->ColorRoleFor(act);
}

void vkfSpeedyPolyDataMapper::UpdateShaders(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act)
{
  vtkOpenGLShaderCache* cache = static_cast<vtkOpenGLRenderWindow*>(ren->GetRenderWindow())->GetShaderCache();
  if (this->ForceRebuild || this->GetNeedToRebuildShaders(cellBO, ren, act))
  {
    vtkNew<vtkShader> vertex;
    vtkNew<vtkShader> fragment;
    vtkNew<vtkShader> geometry;
    vertex->SetType(vtkShader::Vertex);
    fragment->SetType(vtkShader::Fragment);
    geometry->SetType(vtkShader::Geometry);
    std::map<vtkShader::Type, vtkShader*> shaders = { { vtkShader::Vertex, vertex },
      { vtkShader::Fragment, fragment }, { vtkShader::Geometry, geometry } };
    this->BuildShaders(shaders, ren, act);
    // The cache may return the same program for the same sources; only a different one invalidates
    // the chunks' vertex arrays.
    vtkShaderProgram* program = cache->ReadyShaderProgram(shaders);
    if (program != cellBO.Program)
    {
      cellBO.Program = program;
      for (auto& chunk : this->Chunks)
      {
        chunk->VertexArray->ShaderProgramChanged();
        chunk->AttributesStale = true;
      }
    }
    cellBO.ShaderSourceTime.Modified();
  }
  else
  {
    // Without a rebuild the existing program is only readied again.
    cache->ReadyShaderProgram(cellBO.Program);
  }
  if (cellBO.Program)
  {
    // The vertex colour is the only material colour: the other one of the
    // ambient and diffuse pair is black.
    const float black[3] = { 0.0f, 0.0f, 0.0f };
    for (const char* name : { "ambientColorUniform", "diffuseColorUniform" })
    {
      // Uniforms are set only where the built program uses them.
      if (cellBO.Program->IsUniformUsed(name))
      {
        cellBO.Program->SetUniform3f(name, black);
      }
    }
    this->SetCameraShaderParameters(cellBO, ren, act);
  }
}

void vkfSpeedyPolyDataMapper::BuildShaders(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer* ren, vtkActor* act)
{
  // The template must come first, since the replacements fill its tags.
  this->GetShaderTemplate(shaders, ren, act);
  this->ReplaceShaderColor(shaders, ren, act);
  this->ReplaceShaderNormal(shaders, ren, act);
}

void vkfSpeedyPolyDataMapper::GetShaderTemplate(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer*, vtkActor*)
{
  shaders[vtkShader::Vertex]->SetSource(vkfSpeedyShaderSource::VertexTemplate);
  shaders[vtkShader::Fragment]->SetSource(vkfSpeedyShaderSource::FragmentTemplate);
  // An empty geometry source means no geometry stage.
  shaders[vtkShader::Geometry]->SetSource("");
}

void vkfSpeedyPolyDataMapper::ReplaceShaderColor(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer*, vtkActor* act)
{
  Substitute(shaders[vtkShader::Vertex], "//VTK::Color::Dec", vkfSpeedyShaderSource::VertexColorDeclaration);
  Substitute(shaders[vtkShader::Vertex], "//VTK::Color::Impl", vkfSpeedyShaderSource::VertexColorImplementation);
  Substitute(shaders[vtkShader::Fragment], "//VTK::Color::Dec", vkfSpeedyShaderSource::FragmentColorDeclaration);
  // The role is recorded together with the source it is built into, for GetNeedToRebuildShaders to
  // compare against.
  this->BuiltColorRole = this->ColorRoleFor(act);
  Substitute(shaders[vtkShader::Fragment], "//VTK::Color::Impl",
    vkfSpeedyShaderSource::ColorImplementation(
      static_cast<vkfSpeedyShaderSource::ColorRole>(this->BuiltColorRole)));
}

void vkfSpeedyPolyDataMapper::ReplaceShaderNormal(
  std::map<vtkShader::Type, vtkShader*> shaders, vtkRenderer*, vtkActor*)
{
  Substitute(shaders[vtkShader::Fragment], "//VTK::Normal::Dec", vkfSpeedyShaderSource::NormalDeclaration);
  Substitute(shaders[vtkShader::Fragment], "//VTK::Normal::Impl", vkfSpeedyShaderSource::NormalImplementation);
}

const char* vkfSpeedyPolyDataMapper::GetScalarMaterialModeAsString() const
{
  switch (this->ScalarMaterialMode)
  {
    case VTK_MATERIALMODE_AMBIENT:
      return "Ambient";
    case VTK_MATERIALMODE_DIFFUSE:
      return "Diffuse";
    case VTK_MATERIALMODE_AMBIENT_AND_DIFFUSE:
      return "AmbientAndDiffuse";
    default:
      // Any mode other than the three named ones prints as Default.
      return "Default";
  }
}

void vkfSpeedyPolyDataMapper::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Scalar material mode: " << this->GetScalarMaterialModeAsString() << "\n";
  os << indent << "Inputs: " << this->Inputs->GetSize() << "\n";
  os << indent << "Queued adds: " << this->QueuedAdds.size() << "\n";
  os << indent << "Queued removes: " << this->QueuedRemoves.size() << "\n";
  os << indent << "Vertex buffer uploads: " << this->VertexBufferUploads << "\n";
  os << indent << "Index buffer uploads: " << this->IndexBufferUploads << "\n";
  os << indent << "Chunks: " << this->Chunks.size() << " (uploaded whole " << this->ChunkUploads
     << " times)\n";
}
