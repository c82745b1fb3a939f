/*
 * Snapshots the main window's state when constructed and restores it on destruction unless Ustlen
 * was called. The constructor records action and menu enabled states, widget visibility, the
 * result mode with its locks, the selection, the title, the camera, the outline input, the grid
 * and the caption. It also observes the render window's StartEvent to learn whether any render
 * happened. KatilariDegistir swaps the solids shown and records where the new ones begin, so
 * GeriVer can drop them in one call and redraw only if needed.
 */
#include "AcilisOncesi.h"

#include "SonucPaneli.h"

#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Interaction/vkfCaptionWidget.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>

#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkDataObject.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace
{
// Two grids match when both are absent, or both are present with the same three texts; an absent
// grid's texts are never compared.
bool AyniIzgara(const ProjeOkumasi::Izgara& a, const ProjeOkumasi::Izgara& b)
{
  return a.Var == b.Var &&
    (!a.Var ||
      (a.Metinler[0] == b.Metinler[0] && a.Metinler[1] == b.Metinler[1] && a.Metinler[2] == b.Metinler[2]));
}
}

AcilisOncesi::AcilisOncesi(const AcilisSahnesi& sahne)
  : S(sahne)
  , Durum(sahne.Panel->GetDurum())
  , EkranKilidi(sahne.Ekran->GetEditLock())
  , GecmisKilidi(sahne.Gecmis->IsLocked())
  , Secim(sahne.Ekran->GetSelectionOrder())
  , Baslik(sahne.Pencere->windowTitle())
  , Plan(sahne.Plan->GetInputDataObject(0, 0))
  , Izgara(ProjeOkumasi::GridOf(sahne.Izgara))
  , Altyazi(sahne.Ekran->GetCaptionWidget()->GetEnabled() != 0)
{
  // Every action and menu of the window, its views' menus among them.
  for (QAction* a : sahne.Pencere->findChildren<QAction*>())
  {
    this->Eylemler.emplace_back(a, a->isEnabled());
  }
  for (QMenu* m : sahne.Pencere->findChildren<QMenu*>())
  {
    this->Menuler.emplace_back(m, m->isEnabled());
  }
  QWidget* cubuk = sahne.Pencere->findChild<vkiZelvorCubukModelEkrani*>();
  QWidget* dok = sahne.Pencere->findChild<QDockWidget*>();
  // A missing bar-model view or dock is null and skipped, so Gorunenler holds one to three
  // widgets.
  for (QWidget* w : { static_cast<QWidget*>(sahne.Ekran), cubuk, dok })
  {
    if (w)
    {
      this->Gorunenler.push_back({ w, !w->isHidden(), w->isEnabled() });
    }
  }
  this->Kamera->DeepCopy(sahne.Renderer->GetActiveCamera());
  this->CizimGozcusu->SetClientData(&this->Cizildi);
  // The callback only sets the Cizildi flag, whose address is its client data.
  this->CizimGozcusu->SetCallback([](vtkObject*, unsigned long, void* cizildi, void*) {
    *static_cast<bool*>(cizildi) = true;
  });
  this->CizimEtiketi = sahne.Ekran->renderWindow()->AddObserver(vtkCommand::StartEvent, this->CizimGozcusu);
}

AcilisOncesi::~AcilisOncesi()
{
  // Removed first, because the observer writes into this object's Cizildi member.
  this->S.Ekran->renderWindow()->RemoveObserver(this->CizimEtiketi);
  if (!this->Ustlenildi)
  {
    this->GeriVer();
  }
}

void AcilisOncesi::KatilariDegistir(
  const std::vector<vkfSpeedyPolyData*>& eski, const std::vector<vkfSpeedyPolyData*>& yeni)
{
  vkfSpeedyPolyDataMapper* m = this->S.Elemanlar;
  m->SetAside(eski, true);
  this->EskiKatilar = eski;
  m->FlushPendingAdds();
  // The count is read after the flush. With 40 inputs at that point, the new solids become inputs
  // 40 onward, and GeriVer's RemoveInputsFrom(40) drops exactly those.
  this->IlkYeniKati = m->GetNumberOfInputs();
  for (vkfSpeedyPolyData* k : yeni)
  {
    m->AddInput(k);
  }
  m->FlushPendingAdds();
}

void AcilisOncesi::GeriVer()
{
  // The new solids go from the mapper in one step; those it still holds
  // go with the document the open let go of, later.
  vkfSpeedyPolyDataMapper* m = this->S.Elemanlar;
  // A value of -1 means KatilariDegistir was never called, so the mapper holds nothing of the open
  // and is left as it is.
  if (this->IlkYeniKati >= 0)
  {
    m->RemoveInputsFrom(this->IlkYeniKati);
    m->SetAside(this->EskiKatilar, false);
    m->ComputeInputBounds();
  }
  if (this->S.Plan->GetInputDataObject(0, 0) != this->Plan)
  {
    this->S.Plan->SetInputDataObject(this->Plan);
  }
  if (!AyniIzgara(ProjeOkumasi::GridOf(this->S.Izgara), this->Izgara))
  {
    ProjeOkumasi::ShowGrid(this->S.Izgara, this->Izgara);
  }
  // A copy takes the values but gives the camera no new time: what the
  // open's render placed by its camera (the grid's labels) would keep those
  // places, off the picture, until the camera moved.
  vtkCamera* kamera = this->S.Renderer->GetActiveCamera();
  kamera->DeepCopy(this->Kamera);
  kamera->Modified();
  this->S.Ekran->GetCaptionWidget()->SetEnabled(this->Altyazi);

  // What may be chosen, and what is shown, as it was.
  for (const auto& [eylem, etkin] : this->Eylemler)
  {
    // A QPointer goes null if its action was deleted meanwhile, and null entries are skipped. Only
    // states that differ are set again.
    if (eylem && eylem->isEnabled() != etkin)
    {
      eylem->setEnabled(etkin);
    }
  }
  for (const auto& [menu, etkin] : this->Menuler)
  {
    if (menu && menu->isEnabled() != etkin)
    {
      menu->setEnabled(etkin);
    }
  }
  for (const Gorunurluk& g : this->Gorunenler)
  {
    if (g.W)
    {
      g.W->setEnabled(g.Etkin);
      g.W->setVisible(g.Gorunur);
    }
  }
  // Assigned through the reference that GetDurum returns.
  this->S.Panel->GetDurum() = this->Durum;
  this->S.Ekran->KilitSetSlot(this->EkranKilidi);
  this->S.Gecmis->SetLocked(this->GecmisKilidi);
  // Restored only when the selection differs: it is cleared, then each element is selected again
  // in the recorded order.
  if (this->S.Ekran->GetSelectionOrder() != this->Secim)
  {
    this->S.Ekran->ResetSelection();
    for (vkiElemanTaban* e : this->Secim)
    {
      this->S.Ekran->SelectElement(e);
    }
  }
  if (this->S.Pencere->windowTitle() != this->Baslik)
  {
    this->S.Pencere->setWindowTitle(this->Baslik);
  }
  // Cizildi is set only by a StartEvent. If no render started, the old picture is still on the
  // view, so nothing is redrawn; a hidden view is never rendered.
  if (this->Cizildi && this->S.Ekran->isVisible())
  {
    this->S.Ekran->RenderView();
  }
}
