/*
 * Caches one frame's view and actor matrices and sends them to a shader program as uniforms.
 * Update reads the camera's key matrices and forms the transposed model-view product in double
 * precision. SetProjection sends the projection and clears the sent flag, so the next SetModelView
 * always uploads. SetModelView folds a per-mesh shift into the translation row and skips the
 * upload when the shift equals the last one sent.
 */
#include "Core/Vtk/vkfShaderCamera.h"

#include <vtkActor.h>
#include <vtkMatrix3x3.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkOpenGLActor.h>
#include <vtkOpenGLCamera.h>
#include <vtkRenderer.h>
#include <vtkShaderProgram.h>

void vkfShaderCamera::Update(vtkRenderer* renderer, vtkActor* actor)
{
  // The camera and actor hand out matrices already transposed for GL; they
  // own them.
  vtkMatrix4x4* worldToView = nullptr;
  vtkMatrix3x3* normals = nullptr;
  vtkMatrix4x4* worldToClip = nullptr;
  auto* camera = vtkOpenGLCamera::SafeDownCast(renderer->GetActiveCamera());
  camera->GetKeyMatrices(renderer, worldToView, normals, this->Projection, worldToClip);

  vtkNew<vtkMatrix4x4> product;
  auto* glActor = vtkOpenGLActor::SafeDownCast(actor);
  if (glActor && !actor->GetIsIdentity())
  {
    vtkMatrix4x4* modelToWorld = nullptr;
    vtkMatrix3x3* actorNormals = nullptr;
    glActor->GetKeyMatrices(modelToWorld, actorNormals);
    // (V M)^T = M^T V^T
    vtkMatrix4x4::Multiply4x4(modelToWorld, worldToView, product);
  }
  else
  {
    product->DeepCopy(worldToView);
  }
  for (int i = 0; i < 4; ++i)
  {
    for (int j = 0; j < 4; ++j)
    {
      this->ModelViewT[i][j] = product->GetElement(i, j);
    }
  }
}

void vkfShaderCamera::SetProjection(vtkShaderProgram* program)
{
  program->SetUniformMatrix("VCDCMatrix", this->Projection);
  this->Sent = false;
}

void vkfShaderCamera::SetModelView(vtkShaderProgram* program, const double shift[3])
{
  // The comparison is exact: any change in the shift, however small, sends the matrix again.
  if (this->Sent && shift[0] == this->SentShift[0] && shift[1] == this->SentShift[1] &&
    shift[2] == this->SentShift[2])
  {
    return;
  }
  // (V M T(s))^T = T(s)^T (V M)^T: only the translation row changes.
  float m[16];
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 4; ++j)
    {
      m[4 * i + j] = static_cast<float>(this->ModelViewT[i][j]);
    }
  }
  for (int j = 0; j < 4; ++j)
  {
    // Row 3 of the shifted transpose is the shift times rows 0 to 2 plus row 3; e.g. shift (1,0,0)
    // adds row 0 to the translation row.
    const double t = shift[0] * this->ModelViewT[0][j] + shift[1] * this->ModelViewT[1][j] +
      shift[2] * this->ModelViewT[2][j] + this->ModelViewT[3][j];
    m[12 + j] = static_cast<float>(t);
  }
  program->SetUniformMatrix4x4("MCVCMatrix", m);
  for (int k = 0; k < 3; ++k)
  {
    this->SentShift[k] = shift[k];
  }
  this->Sent = true;
}
