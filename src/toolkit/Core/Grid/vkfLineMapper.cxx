/*
 * Owns a list of structural grids and draws them all as dashed lines through one shader program.
 * Grids handed over by InsertGrid wait in PendingAdds until UpdateGrids, which runs at the start
 * of each draw. UpdateGrids frees the records of cleared grids, rebuilds the buffers of changed
 * grids, and then moves the pending grids into Grids, each with a new record, so that Records
 * stays index-aligned with Grids. RenderPieceDraw binds each record's vertex array and issues one
 * glDrawArrays per set of lines, with the running direction and the dash length passed as
 * uniforms.
 */
#include "Core/Grid/vkfLineMapper.h"

#include "Core/Grid/vkfLineGrid.h"
#include "Core/Grid/vkfLineGridDrawRecord.h"

#include <vtkActor.h>
#include <vtkObjectFactory.h>
#include <vtkOpenGLBufferObject.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLShaderCache.h>
#include <vtkOpenGLVertexArrayObject.h>
#include <vtkRenderer.h>
#include <vtkShaderProgram.h>
#include <vtk_glew.h>

#include <algorithm>

vtkStandardNewMacro(vkfLineMapper);

namespace
{
// Passes the vertex's coordinate along the running axis, divided by the dash length, to the
// fragment stage; e.g. direction 0, x = 250 and coeffIn 25 give 10, ten dash lengths from zero.
const char* const VertexShader = R"GLSL(#version 140
in vec4 vertexMC;
uniform mat4 MCVCMatrix;
uniform mat4 VCDCMatrix;
uniform int direction;
uniform float coeffIn;
out float coeffOut;
void main()
{
  if (direction == 0) { coeffOut = vertexMC.x / coeffIn; }
  else if (direction == 1) { coeffOut = vertexMC.y / coeffIn; }
  else { coeffOut = vertexMC.z / coeffIn; }
  gl_Position = VCDCMatrix * MCVCMatrix * vertexMC;
}
)GLSL";

// Dashes and gaps one coefficient long along the running coordinate: above
// zero the stretches whose whole part is even are gaps, below zero the odd
// ones, so the pattern runs on evenly across zero. (GLSL's mod() is never
// negative and % is undefined for negative operands, so parity is taken of
// the absolute value.)
const char* const FragmentShader = R"GLSL(#version 140
in float coeffOut;
uniform vec3 GridColor;
out vec4 FragColor;
void main()
{
  int k = abs(int(coeffOut));
  bool even = (k - 2 * (k / 2)) == 0;
  if (even == (coeffOut >= 0.0)) { discard; }
  FragColor = vec4(GridColor, 1.0);
}
)GLSL";
}

vkfLineMapper::vkfLineMapper()
{
  // An empty box lets the first ExpandBounds take a grid's bounds unchanged.
  SetEmptyBounds(this->GridBounds);
}

vkfLineMapper::~vkfLineMapper()
{
  this->ReleaseInLastContext();
}

void vkfLineMapper::SetRenderer(vtkRenderer* renderer)
{
  if (renderer == this->Renderer)
  {
    return;
  }
  this->Renderer = renderer;
  // Pending grids already have this mapper as owner, so their labels must also move to the new
  // renderer.
  for (auto* list : { &this->Grids, &this->PendingAdds })
  {
    for (auto& grid : *list)
    {
      grid->BuildLabels();
    }
  }
  this->Modified();
}

void vkfLineMapper::SetActor(vtkActor* actor)
{
  if (actor != this->Actor)
  {
    this->Actor = actor;
    this->Modified();
  }
}

void vkfLineMapper::InsertGrid(vkfLineGrid* grid)
{
  if (!grid)
  {
    return;
  }
  this->PendingAdds.emplace_back(grid);
  // Lets the grid build its labels in this mapper's renderer right away, before any draw.
  grid->SetOwner(this);
  this->Modified();
}

void vkfLineMapper::ClearGrids()
{
  // Buffers that were uploaded can only be freed while the context is current, so their records
  // wait in Dropped for the next UpdateGrids; records that never uploaded are simply destroyed.
  for (auto& record : this->Records)
  {
    if (record->UsesContext)
    {
      this->Dropped.push_back(std::move(record));
    }
  }
  this->Records.clear();
  // Destroying the grids runs their destructors, which take their labels out of the renderer.
  this->Grids.clear();
  this->PendingAdds.clear();
  this->Modified();
}

int vkfLineMapper::GetNumberOfGrids() const
{
  return static_cast<int>(this->Grids.size() + this->PendingAdds.size());
}

vkfLineGrid* vkfLineMapper::GetGrid(unsigned int index) const
{
  if (index < this->Grids.size())
  {
    return this->Grids[index].get();
  }
  // Indices past the drawn grids continue into the pending ones: with 2 drawn and 1 pending, index
  // 2 gives the pending grid and index 3 gives null.
  index -= static_cast<unsigned int>(this->Grids.size());
  return index < this->PendingAdds.size() ? this->PendingAdds[index].get() : nullptr;
}

void vkfLineMapper::ExpandBounds(const double bounds[6])
{
  for (int axis = 0; axis < 3; ++axis)
  {
    this->GridBounds[2 * axis] = std::min(this->GridBounds[2 * axis], bounds[2 * axis]);
    this->GridBounds[2 * axis + 1] = std::max(this->GridBounds[2 * axis + 1], bounds[2 * axis + 1]);
  }
}

void vkfLineMapper::ComputeGridBounds()
{
  SetEmptyBounds(this->GridBounds);
  // Pending grids compute their bounds afresh because no BuildLines has run for them yet; drawn
  // grids reuse the bounds stored when they last changed or were built.
  for (auto& grid : this->PendingAdds)
  {
    if (grid->GetVisible())
    {
      this->ExpandBounds(grid->ComputeBounds());
    }
  }
  for (auto& grid : this->Grids)
  {
    if (grid->GetVisible())
    {
      this->ExpandBounds(grid->GetBounds());
    }
  }
}

double* vkfLineMapper::GetBounds()
{
  this->ComputeGridBounds();
  std::copy_n(this->GridBounds, 6, this->Bounds);
  return this->Bounds;
}

//------------------------------------------------------------------------------
// Buffers

void vkfLineMapper::BuildGridBuffer(vkfLineGridDrawRecord* record, vkfLineGrid* grid)
{
  std::vector<float> vertices;
  // BuildLines resets the layout before it can fail, so a failed grid has all counts at zero and
  // RenderPieceDraw skips it. The vertex array must be attached to the new buffer again.
  const int dimension = grid->BuildLines(vertices, record->Lines);
  record->AttributesStale = true;
  if (dimension != 2)
  {
    vtkErrorMacro(<< "Grid Dimension:" << dimension << " It must be 2");
    return;
  }
  record->VertexBuffer->Upload(vertices, vtkOpenGLBufferObject::ArrayBuffer);
  // Marks that card memory is held, so ClearGrids defers this record's release.
  record->UsesContext = true;
}

void vkfLineMapper::UpdateGrids()
{
  for (auto& record : this->Dropped)
  {
    record->ReleaseGraphicsResources();
  }
  this->Dropped.clear();
  for (size_t i = 0; i < this->Grids.size(); ++i)
  {
    // VTK timestamps share one global counter, so a grid modified after the last build compares as
    // newer.
    if (this->ForceRebuild || this->Grids[i]->GetMTime() > this->BuffersBuiltTime.GetMTime())
    {
      this->Records[i]->ReleaseGraphicsResources();
      this->BuildGridBuffer(this->Records[i].get(), this->Grids[i].get());
    }
  }
  this->BuffersBuiltTime.Modified();
  this->ForceRebuild = false;
  for (auto& grid : this->PendingAdds)
  {
    // A new record for each pending grid keeps Records[i] paired with Grids[i].
    this->Records.emplace_back(new vkfLineGridDrawRecord);
    this->BuildGridBuffer(this->Records.back().get(), grid.get());
    this->Grids.push_back(std::move(grid));
  }
  this->PendingAdds.clear();
}

void vkfLineMapper::ReleaseOwnGraphicsResources()
{
  for (auto* list : { &this->Records, &this->Dropped })
  {
    for (auto& record : *list)
    {
      record->ReleaseGraphicsResources();
    }
  }
  this->Dropped.clear();
}

//------------------------------------------------------------------------------
// Drawing

void vkfLineMapper::RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor)
{
  this->UpdateShaders(this->ShaderHelper, renderer, actor);
  vtkShaderProgram* program = this->ShaderHelper.Program;
  if (!program)
  {
    return;
  }
  for (size_t i = 0; i < this->Grids.size(); ++i)
  {
    vkfLineGrid* grid = this->Grids[i].get();
    vkfLineGridDrawRecord* record = this->Records[i].get();
    const vkfLineGridLines& lines = record->Lines;
    if (!grid->GetVisible() || lines.Counts[0] + lines.Counts[1] + lines.Counts[2] == 0)
    {
      continue;
    }
    this->SetGridAttributes(record);
    this->SetGridColor(grid);
    // The sets lie back to back in the buffer in axis order, the same order BuildLines emits them
    // in, since its first axis is the lower one. Counts {6, 0, 4} draw vertices 0 to 5 and then 6
    // to 9.
    int first = 0;
    for (int axis = 0; axis < 3; ++axis)
    {
      if (lines.Counts[axis] != 0)
      {
        program->SetUniformi("direction", lines.Directions[axis]);
        program->SetUniformf("coeffIn", lines.Coefficients[axis]);
        glDrawArrays(GL_LINES, first, lines.Counts[axis]);
      }
      first += lines.Counts[axis];
    }
    record->VertexArray->Release();
  }
}

void vkfLineMapper::SetGridAttributes(vkfLineGridDrawRecord* record)
{
  record->VertexArray->Bind();
  if (record->AttributesStale)
  {
    if (!record->VertexArray->AddAttributeArray(this->ShaderHelper.Program, record->VertexBuffer,
          "vertexMC", 0, 3 * sizeof(float), VTK_FLOAT, 3, false))
    {
      vtkErrorMacro(<< "Error setting 'vertexMC' in shader VAO.");
    }
    record->AttributesStale = false;
  }
}

void vkfLineMapper::SetGridColor(vkfLineGrid* grid)
{
  this->ShaderHelper.Program->SetUniform3f("GridColor", grid->GetColor());
}

void vkfLineMapper::UpdateShaders(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act)
{
  auto* window = static_cast<vtkOpenGLRenderWindow*>(ren->GetRenderWindow());
  // In the same window the cached program is only made current. Otherwise a program is readied for
  // this window's context, and every record's vertex array must be attached to it again.
  if (cellBO.Program && window == this->ProgramWindow)
  {
    window->GetShaderCache()->ReadyShaderProgram(cellBO.Program);
  }
  else
  {
    cellBO.Program = window->GetShaderCache()->ReadyShaderProgram(VertexShader, FragmentShader, "");
    this->ProgramWindow = window;
    for (auto& record : this->Records)
    {
      record->VertexArray->ShaderProgramChanged();
      record->AttributesStale = true;
    }
  }
  if (cellBO.Program)
  {
    this->SetCameraShaderParameters(cellBO, ren, act);
  }
}

void vkfLineMapper::SetCameraShaderParameters(vtkOpenGLHelper& cellBO, vtkRenderer* ren, vtkActor* act)
{
  const double noShift[3] = { 0.0, 0.0, 0.0 };
  this->Superclass::SetCameraShaderParameters(cellBO, ren, act);
  // The shift is zero because the grid vertices are uploaded as plain coordinates, without any
  // shift.
  this->Camera.SetModelView(cellBO.Program, noShift);
}

void vkfLineMapper::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
  os << indent << "Grids: " << this->Grids.size() << "\n";
  os << indent << "Pending grids: " << this->PendingAdds.size() << "\n";
  os << indent << "Renderer: " << this->Renderer.GetPointer() << "\n";
  os << indent << "Actor: " << this->Actor.GetPointer() << "\n";
}
