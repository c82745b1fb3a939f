// Puts a main view on its mappers and renderer and aims the parallel camera
// the window tests of the main view look at their facades with.
#ifndef EkranKurulumu_h
#define EkranKurulumu_h

#include "views/vkfZelvorAnaEkrani.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <vtkCamera.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

/// An 800 x 800 view drawing `renderer` on a white background, picking
/// through the outline and element mappers.
inline void EkraniKur(vkfZelvorAnaEkrani* ekran, vtkPolyDataMapper* plan, vkfSpeedyPolyDataMapper* elemanlar,
  vtkRenderer* renderer)
{
  ekran->resize(800, 800);
  ekran->InstallInteractorStyle();
  ekran->SetOutlineMapper(plan);
  ekran->SetSpeedyMapper(elemanlar);
  renderer->SetBackground(1, 1, 1);
  ekran->renderWindow()->AddRenderer(renderer);
}

/// A parallel camera at `konum` looking at `odak`, z up, `olcek` cm half height.
inline vtkCamera* KamerayiKur(vtkRenderer* renderer, const double odak[3], const double konum[3], double olcek)
{
  vtkCamera* kamera = renderer->GetActiveCamera();
  kamera->ParallelProjectionOn();
  kamera->SetFocalPoint(odak[0], odak[1], odak[2]);
  kamera->SetPosition(konum[0], konum[1], konum[2]);
  kamera->SetViewUp(0, 0, 1);
  kamera->SetParallelScale(olcek);
  return kamera;
}

#endif
