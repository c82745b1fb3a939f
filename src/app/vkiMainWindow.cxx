#include "vkiMainWindow.h"

#include "ProgramBilgileri.h"
#include "SonucPaneli.h"
#include "ZelvorKantra.h"
#include "vkfInfoDialog.h"
#include "vkiMainWindowForm.h"

#include "scaffold/Eleman/vkiKatiInsasi.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/KomutSiniri.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QToolBar>

#include <vtkActor.h>
#include <vtkAxesActor.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkOrientationMarkerWidget.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

vkiMainWindow::vkiMainWindow(QWidget* parent)
  : QMainWindow(parent)
{
  InitGlobalProjectDefaults();
  InitProgramResources();
  this->ui = new Ui::vkiMainWindow;
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  this->ui->MainWindow->SetStatusBar(this->ui->statusbar);

  this->ui->action_Coklu_Cekirdek_Kullan->setVisible(false);
  this->ui->menu_Araclar->setEnabled(false);
  this->ui->menu_Ayarlar->setEnabled(false);
  this->ui->menu_Pencere->setEnabled(false);
  for (QAction* a : { this->ui->actionProjeyi_Kaydet, this->ui->actionProjeyi_Farkli_Kaydet, this->ui->action_Analiz_Et,
         this->ui->action_Analiz_Bastan, this->ui->actionAnaliz_Edilecek_Cepheler, this->ui->action_Kilidi_Ac,
         this->ui->actionKombine_Ayarlar, this->ui->actionYonetmelik_Ayarlar })
  {
    a->setEnabled(false);
  }
  this->ui->menu_Cubuk_Model_Ekran->setEnabled(false);
  this->ui->dockWidget->setEnabled(false);
  this->ui->dockWidget->hide();


  this->BuildScene();
  // The panel hears the choice, which starts no run yet.
  for (const char* tip : { "N", "T", "V22", "V33", "M22", "M33" })
  {
    this->ui->ReaksiyonTipiCBox->addItem(tr(tip));
  }
  this->ui->ReaksiyonTipiCBox->setCurrentIndex(0);

  for (QWidget* v : { static_cast<QWidget*>(this->ui->MainWindow), static_cast<QWidget*>(this->ui->BarWindow) })
  {
    v->setEnabled(false);
    v->hide();
  }

  this->Cepheler = gCepheler();
  this->Cepheler->SetMapper(this->ElemanMapper);
  this->vkiCepheIzleyicisi::Dinle(&this->Cepheler->GetIzleyiciler());
  this->vkiBelgeIzleyicisi::Dinle(&vkiZelvorProjesi::Current()->GetBelgeIzleyicileri());

  this->ProcessHandler = vkiZelvorProjesi::Current()->GetIslemler();
  this->ProcessHandler->SetSpeedyMapper(this->ElemanMapper);
  this->ui->MainWindow->SetProcessHandler(this->ProcessHandler);
  ConnectCommand(this->ProcessHandler, &vkfProcessHandler::NextButtonSignal, this,
    static_cast<void (vkiMainWindow::*)(bool)>(&vkiMainWindow::IleriAlFunc));
  ConnectCommand(this->ProcessHandler, &vkfProcessHandler::PreviousButtonSignal, this,
    static_cast<void (vkiMainWindow::*)(bool)>(&vkiMainWindow::GeriAlFunc));
  // The history is the document's: it may hold entries from before the window.
  this->ui->actionGeri_Al->setEnabled(this->ProcessHandler->CanUndo());
  this->ui->actionIleri_Al->setEnabled(this->ProcessHandler->CanRedo());

  this->ui->toolBar->setWindowTitle(tr("Araçlar"));
  this->PencereBasligi = GetProgramTitle();
  this->setWindowTitle(this->PencereBasligi);
  // What the document holds now is nobody's unsaved work.
  this->KayitliRevizyon = vkiZelvorProjesi::Current()->GetRevizyon();
  this->ui->GerilmeTablosuGBox->hide();

  // The actions whose commands exist; the project, analysis, settings and
  // view commands connect theirs where they are built.
  ConnectCommand(this->ui->actionGeri_Al, &QAction::triggered, this,
    static_cast<void (vkiMainWindow::*)()>(&vkiMainWindow::GeriAlFunc));
  ConnectCommand(this->ui->actionIleri_Al, &QAction::triggered, this,
    static_cast<void (vkiMainWindow::*)()>(&vkiMainWindow::IleriAlFunc));
  ConnectCommand(this->ui->actionBeyaz_Tema, &QAction::triggered, this, &vkiMainWindow::BeyazTemaSecildi);
  ConnectCommand(this->ui->actionSiyah_Tema, &QAction::triggered, this, &vkiMainWindow::SiyahTemaSecildi);
  ConnectCommand(
    this->ui->action_Program_Bilgileri, &QAction::triggered, this, &vkiMainWindow::ProgramBilgileriFunc);
  this->ConnectSettingsCommands();

  this->ui->KameralariBaglaCBox->hide();

  // The analysis commands.
  ConnectCommand(this->ui->action_Analiz_Et, &QAction::triggered, this, &vkiMainWindow::AnalizFunc);
  ConnectCommand(this->ui->action_Analiz_Bastan, &QAction::triggered, this, &vkiMainWindow::BastanAnalizFunc);
  ConnectCommand(this->ui->action_Kilidi_Ac, &QAction::triggered, this, &vkiMainWindow::KilidiAcFunc);
  ConnectCommand(this->ui->actionAnaliz_Edilecek_Cepheler, &QAction::triggered, this,
    &vkiMainWindow::AnalizEdilecekCephelerFunc);
  this->ConnectProjectCommands();

  gBeyazPalette = QApplication::palette();
  gBeyazStyleSheet = qApp->styleSheet();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QColor koyu(53, 53, 53), mavi(42, 130, 218);
  gSiyahPalette.setColor(QPalette::Window, koyu);
  gSiyahPalette.setColor(QPalette::WindowText, Qt::white);
  gSiyahPalette.setColor(QPalette::Base, QColor(25, 25, 25));
  gSiyahPalette.setColor(QPalette::AlternateBase, koyu);
  gSiyahPalette.setColor(QPalette::ToolTipBase, Qt::white);
  gSiyahPalette.setColor(QPalette::ToolTipText, Qt::white);
  gSiyahPalette.setColor(QPalette::Text, Qt::white);
  gSiyahPalette.setColor(QPalette::Button, koyu);
  gSiyahPalette.setColor(QPalette::ButtonText, Qt::white);
  gSiyahPalette.setColor(QPalette::BrightText, Qt::red);
  gSiyahPalette.setColor(QPalette::Link, mavi);
  gSiyahPalette.setColor(QPalette::Highlight, mavi);
  gSiyahPalette.setColor(QPalette::HighlightedText, Qt::black);
  // What cannot be chosen looks so: white on dark for every group would show
  // a disabled menu or field as an enabled one. The style etches disabled
  // text with the light colour, white unless set: on dark, a halo.
  const QColor soluk(127, 127, 127);
  for (const QPalette::ColorRole rol : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
  {
    gSiyahPalette.setColor(QPalette::Disabled, rol, soluk);
  }
  gSiyahPalette.setColor(QPalette::Disabled, QPalette::Light, koyu);
  gSiyahStyleSheet = QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");
  this->ApplyThemeFromSettings();
}

vkiMainWindow::~vkiMainWindow()
{
  // What the window shows of the document (its title, the facade choice)
  // follows it no more: the panel and the form go first.
  this->vkiBelgeIzleyicisi::Dinle(nullptr);
  this->Panel.reset();
  // The facades and the history outlive the window: they hand their solids
  // back while the mapper still exists, and the history leaves the
  // window's result mode unlocked.
  if (this->Cepheler->GetMapper() == this->ElemanMapper)
  {
    this->Cepheler->SetMapper(nullptr);
  }
  if (this->ProcessHandler->GetSpeedyMapper() == this->ElemanMapper)
  {
    this->ProcessHandler->SetSpeedyMapper(nullptr);
  }
  this->ProcessHandler->SetLocked(false);
  for (vtkObjectBase* o : std::initializer_list<vtkObjectBase*>{ this->PlanMapper, this->ElemanMapper,
         this->PlanActor, this->ElemanActor, this->AnaRenderer, this->GridMapper, this->GridActor })
  {
    o->Delete();
  }
  for (vtkOrientationMarkerWidget* w : { this->AnaEksenWidget, this->CubukEksenWidget })
  {
    w->EnabledOff();
    w->Delete();
  }
  delete this->ui;
  ReleaseGlobalProjectDefaults();
}

vtkOrientationMarkerWidget* vkiMainWindow::MakeAxesMarker(vtkRenderWindowInteractor* interactor)
{
  vtkAxesActor* eksenler = vtkAxesActor::New();
  eksenler->PickableOff();
  vtkOrientationMarkerWidget* w = vtkOrientationMarkerWidget::New();
  w->SetOutlineColor(0.93, 0.57, 0.13);
  w->SetOrientationMarker(eksenler);
  w->SetInteractor(interactor);
  w->SetViewport(0.82, 0.0, 1.0, 0.18);
  w->SetEnabled(1);
  w->InteractiveOff();
  eksenler->Delete();
  return w;
}

void vkiMainWindow::BuildScene()
{
  vkfZelvorAnaEkrani* ana = this->ui->MainWindow;
  vkiZelvorCubukModelEkrani* cubuk = this->ui->BarWindow;

  this->PlanMapper = vtkPolyDataMapper::New();
  this->PlanActor = vtkActor::New();
  this->ElemanMapper = vkfSpeedyPolyDataMapper::New();
  // Solids that need building are built on all cores before each draw.
  this->ElemanMapper->SetOwnerBatchUpdate(&vkiKatiInsasi::UpdateOwners);
  this->ElemanActor = vtkActor::New();
  this->AnaRenderer = vtkRenderer::New();
  this->PlanActor->SetMapper(this->PlanMapper);
  this->ElemanActor->SetMapper(this->ElemanMapper);
  this->AnaRenderer->AddActor(this->PlanActor);
  this->AnaRenderer->AddActor(this->ElemanActor);
  this->AnaRenderer->SetBackground(1.0, 1.0, 1.0);

  ana->InstallInteractorStyle();
  ana->SetOutlineMapper(this->PlanMapper);
  ana->SetSpeedyMapper(this->ElemanMapper);
  ana->renderWindow()->AddRenderer(this->AnaRenderer);

  this->AnaEksenWidget = MakeAxesMarker(ana->interactor());
  this->AnaRenderer->ResetCamera();

  this->Panel = std::make_unique<SonucPaneli>(this->ui, this->AnaRenderer, this,
    [this](vkfProcessDialog* dialog, std::function<void()> job) { return this->RunJob(dialog, std::move(job)); });

  this->GridActor = vtkActor::New();
  this->GridMapper = vkfLineMapper::New();
  this->GridMapper->SetRenderer(this->AnaRenderer);
  this->GridMapper->SetActor(this->GridActor);
  this->GridActor->SetMapper(this->GridMapper);
  this->GridActor->VisibilityOff();

  this->CubukEksenWidget = MakeAxesMarker(cubuk->interactor());
}

void vkiMainWindow::ApplyThemeFromSettings()
{
  const QString tema = gSettings ? gSettings->value(QStringLiteral("thema/value")).toString() : QString();
  const QSignalBlocker engel(this);
  // Shown, not chosen: the store keeps what it holds, and a store without
  // a theme (a first start) stays without one; the light theme needs no
  // writing to be the one a later start shows.
  if (tema == QLatin1String("Black"))
  {
    this->ShowTheme(true, this->ui->actionSiyah_Tema, this->ui->actionBeyaz_Tema, gSiyahPalette, gSiyahStyleSheet);
    this->ui->actionSiyah_Tema->setChecked(true);
  }
  else
  {
    this->ShowTheme(true, this->ui->actionBeyaz_Tema, this->ui->actionSiyah_Tema, gBeyazPalette, gBeyazStyleSheet);
    this->ui->actionBeyaz_Tema->setChecked(true);
  }
}

// --- Slots ----------------------------------------------------------------------------

void vkiMainWindow::IleriAlFunc(bool R)
{
  this->ui->actionIleri_Al->setEnabled(R);
}

void vkiMainWindow::GeriAlFunc(bool R)
{
  this->ui->actionGeri_Al->setEnabled(R);
}

void vkiMainWindow::IleriAlFunc()
{
  // What comes back must still fit what a file may hold.
  const double is = this->ProcessHandler->StepWork(false);
  if (is > 0.0 && !this->ui->MainWindow->AllowsMoreWork(is))
  {
    return;
  }
  this->ProcessHandler->NextSlot();
  this->ui->MainWindow->RenderView();
}

void vkiMainWindow::GeriAlFunc()
{
  const double is = this->ProcessHandler->StepWork(true);
  if (is > 0.0 && !this->ui->MainWindow->AllowsMoreWork(is))
  {
    return;
  }
  this->ProcessHandler->PreviousSlot();
  this->ui->MainWindow->RenderView();
}

void vkiMainWindow::BeyazTemaFunc(bool R)
{
  if (this->ShowTheme(R, this->ui->actionBeyaz_Tema, this->ui->actionSiyah_Tema, gBeyazPalette, gBeyazStyleSheet))
  {
    ChooseSetting(QStringLiteral("thema/value"), QStringLiteral("White"));
  }
}

void vkiMainWindow::SiyahTemaFunc(bool R)
{
  if (this->ShowTheme(R, this->ui->actionSiyah_Tema, this->ui->actionBeyaz_Tema, gSiyahPalette, gSiyahStyleSheet))
  {
    ChooseSetting(QStringLiteral("thema/value"), QStringLiteral("Black"));
  }
}

bool vkiMainWindow::ShowTheme(bool R, QAction* secilen, QAction* diger, const QPalette& palet, const QString& stil)
{
  // Unchecking the only checked theme keeps it.
  if (!R && !diger->isChecked())
  {
    secilen->setChecked(true);
    return false;
  }
  {
    const QSignalBlocker engel(this);
    diger->setChecked(false);
  }
  QApplication::setPalette(palet);
  qApp->setStyleSheet(stil);
  QApplication::processEvents();
  return true;
}

// The theme the user chose is written at once, so that one the store cannot
// keep is said when it is chosen, not lost at the end without a word.
void vkiMainWindow::BeyazTemaSecildi(bool R)
{
  this->BeyazTemaFunc(R);
  TellSettingsNotKept(this);
}

void vkiMainWindow::SiyahTemaSecildi(bool R)
{
  this->SiyahTemaFunc(R);
  TellSettingsNotKept(this);
}

void vkiMainWindow::ProgramBilgileriFunc()
{
  vkfInfoDialog dialog(this);
  dialog.setModal(true);
  dialog.exec();
}

void vkiMainWindow::showEvent(QShowEvent* event)
{
  QMainWindow::showEvent(event);
  emit this->WindowsWasShown();
}
