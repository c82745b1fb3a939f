// The result panel and its runs: the facade choice, the symbols, the camera
// link, the displaced shape and the internal-force and load diagrams, the
// bar-model scene they draw into and the one reset that switches them off.
#include "SonucPaneli.h"

#include "vkfProcessDialog.h"
#include "vkiMainWindowForm.h"

#include "analysis/KuvvetDiyagramlari.h"
#include "analysis/vkiYukCesiti.h"
#include "scaffold/CubukModeli/vkiCubukModelCizimi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vki3DTextMapper.h"
#include "views/KomutSiniri.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkEventQtSlotConnect.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace
{
// A hidden view is not drawn: showing it paints it, and its paint renders
// the scene as it is then (a hidden render would be done twice, the first
// time for nobody).
void RenderView(QVTKOpenGLNativeWidget* view)
{
  if (!view->isHidden())
  {
    view->renderWindow()->Render();
  }
}

template <class Kutu>
void Uncheck(Kutu* kutu)
{
  if (kutu->isChecked())
  {
    kutu->setChecked(false);
  }
}
}

SonucPaneli::SonucPaneli(Ui::vkiMainWindow* form, vtkRenderer* anaRenderer, QWidget* pencere, IsCalistirici calistir)
  : ui(form)
  , Pencere(pencere)
  , Calistir(std::move(calistir))
{
  // The form's bar-model view must already exist: the scene is added to its render window here.
  this->BuildScene(anaRenderer);
}

SonucPaneli::~SonucPaneli()
{
  // The observer holds this panel as client data, so it is removed before any member is released.
  this->ui->BarWindow->renderWindow()->RemoveObserver(this->BarKamerasiGozcusu);
  // Gives the bar renderer its own camera back and drops the reference taken on it while the
  // cameras were linked.
  this->KameralariBagla(false);
  // Holds the one reference RunDeplasman took with Register(nullptr).
  if (this->DeplasmanPolyData)
  {
    this->DeplasmanPolyData->Delete();
  }
  // Each of these came from New in BuildScene, so each Delete drops only the panel's reference;
  // the renderer and render window release their own.
  for (vtkObjectBase* o : std::initializer_list<vtkObjectBase*>{ this->CubukMapper, this->NumaraMapper,
         this->MesnetMapper, this->MafsalMapper, this->CubukActor, this->NumaraActor, this->MesnetActor,
         this->MafsalActor, this->CubukRenderer, this->DiyagramPolyData, this->DiyagramMapper, this->DiyagramActor,
         this->YukPolyData, this->YukMapper, this->YukActor })
  {
    o->Delete();
  }
  this->KameraBaglantisi->Delete();
}

void SonucPaneli::BuildScene(vtkRenderer* anaRenderer)
{
  this->AnaRenderer = anaRenderer;
  this->KameraBaglantisi = vtkEventQtSlotConnect::New();
  // A hidden, unpickable, black polydata→mapper→actor chain, used for the force diagram and the
  // load diagram; runs later replace the polydata's content in place.
  auto boruHatti = [](vtkPolyData*& veri, vtkPolyDataMapper*& mapper, vtkActor*& aktor) {
    veri = vtkPolyData::New();
    mapper = vtkPolyDataMapper::New();
    mapper->SetInputData(veri);
    aktor = vtkActor::New();
    aktor->SetMapper(mapper);
    aktor->VisibilityOff();
    aktor->PickableOff();
    aktor->GetProperty()->SetColor(0, 0, 0);
  };
  boruHatti(this->DiyagramPolyData, this->DiyagramMapper, this->DiyagramActor);
  boruHatti(this->YukPolyData, this->YukMapper, this->YukActor);

  // These mappers have no input until ShowFacadeResults hands them the shown facade's meshes.
  this->CubukMapper = vtkPolyDataMapper::New();
  this->MesnetMapper = vtkPolyDataMapper::New();
  this->MafsalMapper = vtkPolyDataMapper::New();
  this->NumaraMapper = vki3DTextMapper::New();
  this->CubukActor = vtkActor::New();
  this->MesnetActor = vtkActor::New();
  this->MafsalActor = vtkActor::New();
  this->NumaraActor = vtkActor::New();
  this->CubukRenderer = vtkRenderer::New();
  this->CubukActor->GetProperty()->SetPointSize(6);
  this->CubukActor->GetProperty()->SetLineWidth(3);
  this->MafsalActor->GetProperty()->SetPointSize(7);
  this->CubukRenderer->SetBackground(1.0, 1.0, 1.0);
  this->CubukActor->SetMapper(this->CubukMapper);
  this->MesnetActor->SetMapper(this->MesnetMapper);
  this->MafsalActor->SetMapper(this->MafsalMapper);
  this->NumaraActor->SetMapper(this->NumaraMapper);
  const double gri = 128.0 / 255.0;
  // Numbers black, supports mid grey, hinges black, in the order of semboller.
  const double renkler[3][3] = { { 0, 0, 0 }, { gri, gri, gri }, { 0, 0, 0 } };
  vtkActor* semboller[3] = { this->NumaraActor, this->MesnetActor, this->MafsalActor };
  for (int i = 0; i < 3; ++i)
  {
    semboller[i]->GetProperty()->SetColor(renkler[i][0], renkler[i][1], renkler[i][2]);
    semboller[i]->PickableOff();
    semboller[i]->VisibilityOff();
  }
  for (vtkActor* a : { this->YukActor, this->DiyagramActor, this->CubukActor, this->MesnetActor, this->MafsalActor,
         this->NumaraActor })
  {
    this->CubukRenderer->AddActor(a);
  }
  vkiZelvorCubukModelEkrani* cubuk = this->ui->BarWindow;
  cubuk->renderWindow()->AddRenderer(this->CubukRenderer);
  // AddObserver keeps its own reference to the command, so the local vtkNew may go out of scope.
  vtkNew<vtkCallbackCommand> oturt;
  oturt->SetClientData(this);
  oturt->SetCallback([](vtkObject*, unsigned long, void* panel, void*) {
    auto* p = static_cast<SonucPaneli*>(panel);
    // Set by ShowFacadeResults when the view was hidden; the first render after that fits the
    // camera once, at the size the view then has.
    if (p->BarKamerasiOturtulacak)
    {
      p->BarKamerasiOturtulacak = false;
      p->CubukRenderer->ResetCamera();
    }
  });
  this->BarKamerasiGozcusu = cubuk->renderWindow()->AddObserver(vtkCommand::StartEvent, oturt);
  this->CubukRenderer->ResetCamera();
}

// --- Drawing ---------------------------------------------------------------------------

void SonucPaneli::RenderBarView()
{
  // Inside RenderBarViewOnce the render is only recorded; at most one render follows, however many
  // are asked for.
  if (this->BarCizimErtelemesi > 0)
  {
    this->BarCizimiBekliyor = true;
    return;
  }
  RenderView(this->ui->BarWindow);
}

void SonucPaneli::RenderBarViewOnce(const std::function<void()>& f)
{
  // The counter nests: FacadeChosen → ShowFacadeResults → DisplacedShapeToggled goes 1 → 2 → 1,
  // and the view renders only on the way back to 0.
  ++this->BarCizimErtelemesi;
  struct Son
  {
    SonucPaneli* P;
    ~Son()
    {
      // Runs from a destructor, so the counter is restored even when f throws.
      if (--this->P->BarCizimErtelemesi == 0 && this->P->BarCizimiBekliyor)
      {
        this->P->BarCizimiBekliyor = false;
        RenderView(this->P->ui->BarWindow);
      }
    }
  } son{ this };
  f();
}

double SonucPaneli::GetDeplasmanOlcegi() const
{
  // Non-negative steps multiply the base, negative ones divide by it: with base 50, step 2 gives
  // 100, step 1 gives 50, step 0 gives 0 and step -1 gives 0.02.
  if (this->DeplasmanOlcekAdimi >= 0)
  {
    return this->DeplasmanOlcekAdimi * this->DeplasmanOlcekTabani;
  }
  return 1.0 / (-this->DeplasmanOlcekAdimi * this->DeplasmanOlcekTabani);
}

// --- Mode and reset ----------------------------------------------------------------------

void SonucPaneli::ApplyMode(bool sonucModu)
{
  // Result mode only enables and shows; nothing is switched on.
  if (sonucModu)
  {
    this->ui->menu_Cubuk_Model_Ekran->setEnabled(true);
    this->ui->dockWidget->setEnabled(true);
    this->ui->dockWidget->show();
    this->ui->BarWindow->show();
    this->ui->BarWindow->setEnabled(true);
    return;
  }
  // Hidden first: what the switches draw then is drawn for nobody.
  this->ui->menu_Cubuk_Model_Ekran->setEnabled(false);
  this->ui->dockWidget->setEnabled(false);
  this->ui->dockWidget->hide();
  this->ui->BarWindow->hide();
  // KilitAcilinca leaves the hinges and both diagrams as they are.
  this->Reset(Kapsam::KilitAcilinca);
  this->ui->GerilmeTablosuGBox->hide();
}

void SonucPaneli::Reset(Kapsam kapsam)
{
  // The whole reset is drawn once at the end.
  this->RenderBarViewOnce([this, kapsam]() {
    // The cameras part first: the switches below then fit the bar view's
    // own camera, never the main view's.
    for (QCheckBox* kutu : { this->ui->KameralariBaglaCBox, this->ui->MesnetGosterCBox, this->ui->NumaralandirmaCBox })
    {
      Uncheck(kutu);
    }
    if (kapsam == Kapsam::Tumu)
    {
      Uncheck(this->ui->MafsalGosterCBox);
      // Calling the handler directly hides the diagram actor and unchecks the load box through
      // ShowOneDiagram.
      if (this->ui->ReaksiyonDiagramGBox->isChecked())
      {
        this->ui->ReaksiyonDiagramGBox->setChecked(false);
        this->ForceDiagramClicked(false);
      }
      if (this->ui->YukGbox->isChecked())
      {
        // Both boxes and both actors go off together, because the two diagrams are never shown at
        // once.
        this->ui->YukGbox->setChecked(false);
        this->ui->ReaksiyonDiagramGBox->setChecked(false);
        this->DiyagramActor->VisibilityOff();
        this->YukActor->VisibilityOff();
        this->RenderBarView();
      }
    }
    // The facade on show gets its undisplaced shape back: it may be
    // analysed again before it is shown next.
    Uncheck(this->ui->DeplasmanGBox);
  });
}

void SonucPaneli::Forget()
{
  // The facades may be gone: they are forgotten before any switch below
  // asks for the one on show.
  const bool sonucModu = this->Durum.IsResultMode();
  // Forgotten first: GetShown is then null, so ShowUndisplacedShape skips the facade, and
  // RunsAllowed is false, so no switch below starts a run.
  this->Durum.Forget();
  // The view's result objects and context pointed into the facade.
  this->ui->BarWindow->SetModelObjects(nullptr);
  this->ui->BarWindow->SetResultContext(nullptr);
  if (sonucModu)
  {
    // Only a shown dock is hidden; that reset uses the narrower extent, and the full one follows
    // below.
    this->ApplyMode(false);
  }
  this->Reset(Kapsam::Tumu);
  this->ShowUndisplacedShape();
  for (vtkAlgorithm* m : std::initializer_list<vtkAlgorithm*>{
         this->CubukMapper, this->NumaraMapper, this->MesnetMapper, this->MafsalMapper })
  {
    // The mappers let go of the facade's meshes.
    m->SetInputDataObject(nullptr);
  }
  for (QComboBox* kutu : { this->ui->CephelerCBox, this->ui->YukTipleriComBox, this->ui->YukCesitiReaksiyon,
         this->ui->DeplasmanYTipiComBox })
  {
    // Clearing emits index -1 or empty text; every choice handler ignores those values.
    kutu->clear();
  }
}

// --- Facade choice and symbols -----------------------------------------------------------

void SonucPaneli::ClearDiagrams()
{
  this->ui->ReaksiyonDiagramGBox->setChecked(false);
  this->ForceDiagramClicked(false);
  this->ui->YukGbox->setChecked(false);
  this->DiyagramActor->VisibilityOff();
  this->YukActor->VisibilityOff();
  this->RenderBarView();
}

void SonucPaneli::FacadeChosen(int k)
{
  // Catches -1 from a cleared facade box, as well as any stale index.
  if (k < 0 || k >= static_cast<int>(this->Durum.GetAnalysed().size()))
  {
    return;
  }
  this->RenderBarViewOnce([this, k]() { this->ShowFacadeResults(k); });
}

void SonucPaneli::ShowFacadeResults(int k)
{
  this->ClearDiagrams();
  {
    // Blocked so the toggle handler does not run here; it is called directly below, and so it also
    // runs when the box was already off. That re-enables the switches and drops any displaced
    // copy.
    const QSignalBlocker engel(this->ui->DeplasmanGBox);
    this->ui->DeplasmanGBox->setChecked(false);
  }
  this->DisplacedShapeToggled(false);
  // Any picked highlight is restored while the old meshes are still in place.
  this->ui->BarWindow->RestorePickedCellColor();

  // Cannot be null: FacadeChosen has checked k against the same list.
  vkiZelvorCephe* c = this->Durum.Show(k);
  this->CubukMapper->SetInputData(c->GetDisplacedShape());
  this->NumaraMapper->SetInputData(c->GetNumberLabels());
  this->MesnetMapper->SetInputData(c->GetSupportMarkers());
  this->MafsalMapper->SetInputData(c->GetReleaseMarkers());
  this->ui->BarWindow->SetModelObjects(&c->GetResultObjects());
  this->ui->BarWindow->SetResultContext(c->GetYukCesitleri());
  this->CubukRenderer->ResetCamera();
  // A hidden view has no final size yet, so its camera is fitted again on its first render.
  this->BarKamerasiOturtulacak = this->ui->BarWindow->isHidden();
  this->RenderBarView();

  // Refilling the load-case choices starts no run.
  const SonucDurumu::Dolum dolum(this->Durum);
  const QStringList adlar = c->GetYukCesitleri()->GetAdlar();
  for (QComboBox* kutu : { this->ui->YukTipleriComBox, this->ui->YukCesitiReaksiyon, this->ui->DeplasmanYTipiComBox })
  {
    kutu->clear();
    kutu->addItems(adlar);
    // An empty list leaves the box at -1, which the handlers ignore.
    if (!adlar.isEmpty())
    {
      kutu->setCurrentIndex(0);
    }
  }
}

namespace
{
void ShowSymbols(vtkActor* aktor, bool R, vtkRenderer* r)
{
  aktor->SetVisibility(R);
  // ResetCamera frames only the visible props, so each switch refits the view to what is now on
  // show.
  r->ResetCamera();
}
}

void SonucPaneli::NumbersToggled(bool R)
{
  ShowSymbols(this->NumaraActor, R, this->CubukRenderer);
  this->RenderBarView();
}

void SonucPaneli::SupportsToggled(bool R)
{
  ShowSymbols(this->MesnetActor, R, this->CubukRenderer);
  this->RenderBarView();
}

void SonucPaneli::HingesToggled(bool R)
{
  ShowSymbols(this->MafsalActor, R, this->CubukRenderer);
  this->RenderBarView();
}

void SonucPaneli::KameralariBagla(bool R)
{
  if (R)
  {
    // A second link is ignored: it would overwrite the saved camera.
    if (this->CubukKamerasi)
    {
      return;
    }
    this->CubukKamerasi = this->CubukRenderer->GetActiveCamera();
    // The saved camera is kept alive by a reference with the connection object as owner; the same
    // owner releases it on unlinking.
    this->CubukKamerasi->Register(this->KameraBaglantisi);
    vtkCamera* ortak = this->AnaRenderer->GetActiveCamera();
    this->CubukRenderer->SetActiveCamera(ortak);
    RenderView(this->ui->MainWindow);
    this->RenderBarView();
    // Every move of the shared camera calls CameraHandleDisconnect.
    this->KameraBaglantisi->Connect(ortak, vtkCommand::ModifiedEvent, this, SLOT(CameraHandleDisconnect()));
    return;
  }
  if (!this->CubukKamerasi)
  {
    return;
  }
  // Disconnected first, so the steps below cannot call the slot.
  this->KameraBaglantisi->Disconnect();
  this->CubukRenderer->SetActiveCamera(this->CubukKamerasi);
  // The bar view keeps the view it had while linked.
  this->CubukKamerasi->DeepCopy(this->AnaRenderer->GetActiveCamera());
  this->CubukKamerasi->UnRegister(this->KameraBaglantisi);
  this->CubukKamerasi = nullptr;
}

void SonucPaneli::CameraHandleDisconnect()
{
  // Called through the camera observer's Qt connection, not by a command.
  RunCommand([this]() {
    // The view that has focus is the one being worked in, and its interactor renders it; only the
    // other one is rendered here.
    if (QApplication::focusWidget() == this->ui->MainWindow)
    {
      this->RenderBarView();
    }
    else
    {
      RenderView(this->ui->MainWindow);
    }
  });
}

// --- Internal-force and load diagrams ----------------------------------------------------

void SonucPaneli::ForceDiagramClicked(bool R)
{
  // A diagram is built only when a case and a component are both chosen; the load diagram and its
  // box go off either way.
  if (R && this->ui->ReaksiyonTipiCBox->currentIndex() >= 0 && this->ui->YukCesitiReaksiyon->currentIndex() >= 0)
  {
    this->RunReaksiyonDiagram();
  }
  this->ShowOneDiagram(this->ui->YukGbox, this->YukActor, this->DiyagramActor, R);
}

void SonucPaneli::ForceCaseChosen(int k)
{
  // Changing the case redraws only when a component list exists.
  if (k >= 0 && this->ui->ReaksiyonTipiCBox->count() > 0)
  {
    this->RunReaksiyonDiagram();
  }
}

void SonucPaneli::ForceComponentChosen(const QString& tip)
{
  if (!tip.isEmpty() && this->ui->YukCesitiReaksiyon->count() > 0)
  {
    this->RunReaksiyonDiagram();
  }
}

void SonucPaneli::ForceFactorChanged()
{
  if (this->ui->ReaksiyonTipiCBox->currentIndex() >= 0 && this->ui->YukCesitiReaksiyon->currentIndex() >= 0)
  {
    this->RunReaksiyonDiagram();
  }
}

void SonucPaneli::LoadDiagramClicked(bool R)
{
  // The force diagram and its box go off whether or not the load diagram was built.
  if (R && this->ui->YukTipleriComBox->currentIndex() >= 0)
  {
    this->RunYukDiagram();
  }
  this->ShowOneDiagram(this->ui->ReaksiyonDiagramGBox, this->DiyagramActor, this->YukActor, R);
}

void SonucPaneli::ShowOneDiagram(QGroupBox* digeri, vtkActor* digerAktor, vtkActor* aktor, bool R)
{
  // The two diagrams exclude each other: showing or hiding one always turns the other off.
  digeri->setChecked(false);
  digerAktor->VisibilityOff();
  aktor->SetVisibility(R);
  this->RenderBarView();
}

void SonucPaneli::LoadCaseChosen(int k)
{
  if (k >= 0)
  {
    this->RunYukDiagram();
  }
}

void SonucPaneli::LoadFactorChanged()
{
  // RunYukDiagram checks the case index itself.
  this->RunYukDiagram();
}

bool SonucPaneli::RunResultJob(
  const QString& baslik, const QString& grupBasligi, const QString& metin, std::function<void()> job)
{
  // The dialog lives only during this call, and the job refers to it, so the runner must finish
  // the job before it returns.
  vkfProcessDialog dialog(this->Pencere);
  dialog.setWindowTitle(baslik);
  dialog.GetGroupBox()->setTitle(grupBasligi);
  const vkfProcessDialog* d = &dialog;
  return this->Calistir(&dialog, [d, metin, job]() {
    d->PostText(metin);
    // A 0..0 range makes the bar a busy indicator with no progress value.
    d->PostRange(0, 0);
    job();
  });
}

void SonucPaneli::RunDiagram(vtkPolyData* output, std::function<vtkSmartPointer<vtkPolyData>()> build)
{
  // The worker reads only values taken here and the facade's results, and
  // writes only the new diagram.
  auto sonuc = std::make_shared<vtkSmartPointer<vtkPolyData>>();
  if (!this->RunResultJob(tr("Diagram - Lütfen Bekleyiniz!"), tr("Diagram Oluşturma Süreci"),
        tr("Diagram Oluşturuluyor:"), [sonuc, build]() { *sonuc = build(); }))
  {
    // A run that failed or did not start leaves the shown diagram unchanged.
    return;
  }
  // Copied into the existing polydata, so the mapper's input stays connected.
  output->ShallowCopy(*sonuc);
  output->Modified();
  this->RenderBarView();
}

void SonucPaneli::RunReaksiyonDiagram()
{
  // False in edit mode, with no facade shown, or while a Dolum is alive.
  if (!this->Durum.RunsAllowed())
  {
    return;
  }
  const int yuk = this->ui->YukCesitiReaksiyon->currentIndex();
  const QString bilesen = this->ui->ReaksiyonTipiCBox->currentText();
  // The box value is scaled by 100 before it is used, e.g. 1.5 gives 150.
  const double carpan = this->ui->CarpanSpinBox->value() * 100;
  const vkiZelvorCephe* c = this->Durum.GetShown();
  const vkiYukCesiti* cesitler = c->GetYukCesitleri();
  // Taken here by value, so the worker reads no widget.
  const std::vector<vkiCubuk*> cubuklar = c->GetResultBars().Values();
  this->RunDiagram(
    this->DiyagramPolyData, [=]() { return KuvvetDiyagramiVerisi(yuk, bilesen, carpan, cesitler, cubuklar); });
}

void SonucPaneli::RunYukDiagram()
{
  if (this->ui->YukTipleriComBox->currentIndex() < 0 || !this->Durum.RunsAllowed())
  {
    return;
  }
  const int yuk = this->ui->YukTipleriComBox->currentIndex();
  const double carpan = this->ui->CarpanSpinBoxY->value() * 100;
  const vkiZelvorCephe* c = this->Durum.GetShown();
  const vkiYukCesiti* cesitler = c->GetYukCesitleri();
  const std::vector<vkiCubuk*> cubuklar = c->GetResultBars().Values();
  const std::vector<vkiDugum*> dugumler = c->GetResultNodes();
  this->RunDiagram(
    this->YukPolyData, [=]() { return YukDiyagramiVerisi(yuk, cesitler, cubuklar, dugumler, carpan); });
}

// --- Displaced shape ---------------------------------------------------------------------

void SonucPaneli::DisplacementCaseChosen(const QString& ad)
{
  vkiZelvorCephe* c = this->Durum.GetShown();
  if (ad.isEmpty() || !c)
  {
    return;
  }
  const int id = c->GetYukCesitleri()->GetIdByAdi(ad);
  const double u = FindMaxDeplasman(c->GetResultNodes(), id);
  // A zero largest displacement keeps the previous base.
  if (u > 0)
  {
    // The largest displacement (m) is drawn about half the module's depth (cm) long.
    this->DeplasmanOlcekTabani = std::ceil(gModul()->GetW() / (2 * u));
    this->DeplasmanOlcekAdimi = 1;
  }
  if (this->ui->DeplasmanGBox->isChecked())
  {
    this->RunDeplasman();
  }
}

void SonucPaneli::DisplacedShapeToggled(bool R)
{
  this->RenderBarViewOnce([this, R]() {
    if (R)
    {
      // Step 1 draws the shape at the base scale.
      this->DeplasmanOlcekAdimi = 1;
      this->RunDeplasman();
      for (QCheckBox* kutu : { this->ui->NumaralandirmaCBox, this->ui->MesnetGosterCBox, this->ui->MafsalGosterCBox })
      {
        kutu->setEnabled(false);
        kutu->setChecked(false);
      }
      this->ui->ReaksiyonDiagramGBox->setEnabled(false);
      this->ui->ReaksiyonDiagramGBox->setChecked(false);
      this->ForceDiagramClicked(false);
      this->ui->YukGbox->setEnabled(false);
      this->ui->YukGbox->setChecked(false);
      this->DiyagramActor->VisibilityOff();
      this->YukActor->VisibilityOff();
      this->RenderBarView();
      return;
    }
    // Step 0 is scale 0, which the label then shows.
    this->DeplasmanOlcekAdimi = 0;
    this->ShowUndisplacedShape();
    this->ui->OlcekDeplasmanLabel->setText(tr("Ölçek (%1x):").arg(this->GetDeplasmanOlcegi()));
    this->CubukRenderer->ResetCamera();
    this->RenderBarView();
    for (QWidget* w : std::initializer_list<QWidget*>{ this->ui->NumaralandirmaCBox, this->ui->MesnetGosterCBox,
           this->ui->MafsalGosterCBox, this->ui->ReaksiyonDiagramGBox, this->ui->YukGbox })
    {
      w->setEnabled(true);
    }
  });
}

void SonucPaneli::ScaleStep(int adim)
{
  // Steps may go below 0 and give fractional scales: with base 10, step 1 with adim -2 gives -1,
  // that is 0.1.
  this->DeplasmanOlcekAdimi += adim;
  this->RunDeplasman();
}

void SonucPaneli::ShowUndisplacedShape()
{
  this->ui->BarWindow->RestorePickedCellColor();
  if (vkiZelvorCephe* c = this->Durum.GetShown())
  {
    this->CubukMapper->SetInputData(c->GetDisplacedShape());
  }
  if (this->DeplasmanPolyData)
  {
    this->DeplasmanPolyData->Delete();
    this->DeplasmanPolyData = nullptr;
  }
}

void SonucPaneli::RunDeplasman()
{
  if (this->ui->DeplasmanYTipiComBox->currentIndex() < 0 || !this->Durum.RunsAllowed())
  {
    return;
  }
  vkiZelvorCephe* c = this->Durum.GetShown();
  const double olcek = this->GetDeplasmanOlcegi();
  // A node or bar picked on the frame gets its colour back first: the
  // displaced copy must not take the highlight along.
  this->ui->BarWindow->RestorePickedCellColor();
  vtkPolyData* cerceve = c->GetDisplacedShape();
  // A scale of 0, or a facade with no frame, shows the frame undisplaced.
  if (olcek == 0 || !cerceve)
  {
    // Scale 0 is the facade's own, undisplaced frame.
    this->ShowUndisplacedShape();
  }
  else
  {
    // The facade's frame is never moved: the shape is a displaced copy of it.
    const int id = c->GetYukCesitleri()->GetIdByAdi(this->ui->DeplasmanYTipiComBox->currentText());
    const std::vector<vkiDugum*> dugumler = c->GetResultNodes();
    vtkSmartPointer<vtkPolyData> kopya = vtkSmartPointer<vtkPolyData>::New();
    // The copy is made on the GUI thread before the run, and the worker moves only its points.
    kopya->DeepCopy(cerceve);
    // Only the raw pointer goes to the worker; kopya keeps the copy alive through the run.
    vtkPolyData* yeni = kopya;

    if (!this->RunResultJob(tr("Deplasmanlar - Lütfen Bekleyiniz!"), tr("Deplasmanlar Oluşturma Süreci"),
          tr("Deplasmanlar Oluşturuluyor:"),
          [=]() { UpdateDeformeNoktalar(id, olcek, -1, 0.0, yeni, dugumler); }))
    {
      // On failure the previous shape stays, and kopya frees the new copy.
      return;
    }
    // The previous copy is dropped before the new one is taken.
    this->ShowUndisplacedShape();
    this->DeplasmanPolyData = kopya;
    // The panel's own reference keeps the copy alive after kopya goes; ShowUndisplacedShape or the
    // destructor releases it.
    this->DeplasmanPolyData->Register(nullptr);
    this->CubukMapper->SetInputData(this->DeplasmanPolyData);
  }
  this->RenderBarView();
  this->ui->OlcekDeplasmanLabel->setText(tr("Ölçek (%1x):").arg(olcek));
}
