#include "vkiZelvorModulEkrani.h"

#include "KomutSiniri.h"

#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Interaction/vkfVtkInteractor.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkNew.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>

vkiZelvorModulEkrani::vkiZelvorModulEkrani(QWidget* parent)
  : QVTKOpenGLNativeWidget(parent)
{
  InitGlobalProjectDefaults();
  this->Dinle(&vkiZelvorProjesi::Current()->GetModulIzleyicileri());
  this->ModulDegisti(gModul());
  vtkNew<vtkGenericOpenGLRenderWindow> pencere;
  this->setRenderWindow(pencere);
  // Nothing in the view changes under the pointer: without hover events,
  // a pointer crossing it (as when a dialog over it closes) repaints nothing.
  this->setAttribute(Qt::WA_Hover, false);
  this->ContextMenu = new QMenu(this);
  for (int i = 0; i < ModulEkranKomutSayisi; ++i)
  {
    this->Actions[i] = new QAction(tr(ModulKomutMetni(static_cast<ModulEkranKomutu>(i + 1)).toUtf8().constData()), this);
  }
  this->ConnectCommands();
  vkfVtkInteractor* stil = vkfVtkInteractor::New();
  this->interactor()->SetInteractorStyle(stil);
  stil->Delete();
}

vkiZelvorModulEkrani::~vkiZelvorModulEkrani()
{
  // Colours go back without a render: the window may already be going. The
  // selection knows its module; a destroyed module took its feet and
  // plates, and so the selection of them, along.
  this->Secim.RestoreAll();
  for (QAction*& a : this->Actions)
  {
    delete a;
    a = nullptr;
  }
  delete this->ContextMenu;
  this->ContextMenu = nullptr;
  ReleaseGlobalProjectDefaults();
}

vtkRenderer* vkiZelvorModulEkrani::FirstRenderer() const
{
  return this->renderWindow()->GetRenderers()->GetFirstRenderer();
}

void vkiZelvorModulEkrani::ModulDegisti(vkiElemanlarZelvor::ZelvorModulu* modul)
{
  // A document left without a module (emptied) makes one for the view to
  // show; its making is told here too.
  if (!modul)
  {
    modul = gModul();
  }
  if (modul == this->Modulu)
  {
    return;
  }
  this->Secim.RestoreAll();
  this->Modulu = modul;
  this->Secim.SetModul(modul);
}

void vkiZelvorModulEkrani::RenderView()
{
  this->renderWindow()->Render();
}

void vkiZelvorModulEkrani::SelectElement(vkiElemanTaban* e, bool second)
{
  if (!e)
  {
    return;
  }
  const vkiElemanlarZelvor::ZelvorModulu& modul = *this->Modul();
  if (second)
  {
    this->Secim.Select(e, 1);
    return;
  }
  const ModulElemanTuru tur = this->CizimModu == 1 ? ModulElemanTuru::Uye : ModuleElementKind(modul, e);
  if (tur == ModulElemanTuru::Ayak)
  {
    this->Secim.SelectFeet(e);
  }
  else if (tur == ModulElemanTuru::AyakSaci)
  {
    this->Secim.SelectPlates(e);
  }
  else
  {
    this->Secim.Select(e, 0);
  }
}

void vkiZelvorModulEkrani::ElemanlariSecEskiyeAl()
{
  if (!this->Secim.GetFirst())
  {
    return;
  }
  this->Secim.RestoreAll();
  this->RenderView();
}

void vkiZelvorModulEkrani::FinishCommand(bool restore)
{
  if (restore)
  {
    this->Secim.RestoreAll();
  }
  this->RenderView();
}

// --- Events -------------------------------------------------------------------------

void vkiZelvorModulEkrani::contextMenuEvent(QContextMenuEvent* event)
{
  // A right-click selects and offers a menu: a command of its own.
  RunCommand([this, event]() { this->RightClick(*event); });
}

void vkiZelvorModulEkrani::keyPressEvent(QKeyEvent* event)
{
  if (event->key() != Qt::Key_Escape)
  {
    QVTKOpenGLNativeWidget::keyPressEvent(event);
    return;
  }
  // A user who closed a menu with Escape and presses it again means the
  // selection, not the designer around the view.
  event->accept();
  RunCommand([this]() { this->ElemanlariSecEskiyeAl(); });
}

void vkiZelvorModulEkrani::RightClick(QContextMenuEvent& event)
{
  const int* konum = this->interactor()->GetEventPosition();
  vtkRenderer* renderer = this->FirstRenderer();
  vkfSpeedyPolyData* kati =
    this->SpeedyMapper && renderer ? this->SpeedyMapper->PickInput(konum[0], konum[1], renderer) : nullptr;
  vkiElemanTaban* p = kati ? dynamic_cast<vkiElemanTaban*>(kati->GetOwner()) : nullptr;
  this->ContextMenu->clear();

  // Ctrl as it was at the click itself, whatever window had the keys since.
  const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  const ModulSagTikKarari karar = DecideModuleRightClick(
    *this->Modul(), p, this->Secim.GetFirst(), this->Secim.GetSecond(), ctrl, this->CizimModu);
  if (!karar.Uyari.isEmpty())
  {
    QMessageBox::warning(this, tr("Uyarı!"), karar.Uyari, QMessageBox::Ok);
  }
  if (karar.GeriVer)
  {
    this->Secim.RestoreAll();
  }
  if (karar.Sec != ModulSagTikKarari::Secim::Degismez)
  {
    this->SelectElement(p, karar.Sec == ModulSagTikKarari::Secim::Ikinci);
  }
  for (ModulEkranKomutu k : karar.Menu)
  {
    this->ContextMenu->addAction(this->GetAction(k));
  }
  this->RenderView();
  if (!this->ContextMenu->actions().isEmpty())
  {
    this->ContextMenu->exec(event.globalPos());
  }
}
