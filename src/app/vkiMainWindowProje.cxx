// The project commands of the main window: new project, open, save, save
// as and exit, the question before unsaved work is dropped, and the window
// title that carries the project file and the unsaved-changes mark.
#include "vkiMainWindow.h"

#include "AcilisIlerlemesi.h"
#include "AcilisOncesi.h"
#include "IlkResimIsi.h"
#include "KurtarmaKopyasi.h"
#include "ProgramBilgileri.h"
#include "ZelvorKantra.h"
#include "vkiMainWindowForm.h"

#include "dialogs/CepheTaslagi.h"
#include "dialogs/vkiCephelerAyari.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Interaction/vkfCaptionWidget.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/DosyaSecimi.h"
#include "views/KomutSiniri.h"
#include "views/OnaySorusu.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStatusBar>

#include <functional>
#include <optional>

#include <vtkCamera.h>
#include <vtkDataObject.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>

namespace
{
/// The solids of every element on the collection's facades.
std::vector<vkfSpeedyPolyData*> FacadeSolids(const vkiZelvorCepheler& cepheler)
{
  std::vector<vkfSpeedyPolyData*> katilar;
  for (vkiElemanTaban* e : FacadeElements(cepheler))
  {
    if (e)
    {
      katilar.push_back(e->GetSolid());
    }
  }
  return katilar;
}

QString Metin(const char* s)
{
  return QString::fromUtf8(s);
}

const char* const YeniProjeSorusu =
  "Yaptığınız değişiklikleri kaydetmeden\nYeni proje açmak istediğinize emin misiniz?";
const char* const CikisSorusu = "Yaptığınız değişiklikleri kaydetmeden\nÇıkmak istediğinize emin misiniz?";
const char* const GidenDosya = "Projenin dosyası artık yerinde yok (silinmiş, taşınmış ya da sürücüsü "
                               "çıkarılmış olabilir):\n%1\nProje şu an yalnızca bu pencerede; kaydedilirse bu "
                               "yola yazılır.\n\n";
// After the paragraph above when nothing was changed: leaving loses the
// project all the same, but no change of the user's.
const char* const GidenDosyaSorusu = "Projeyi kaydetmeden kapatmak istediğinize emin misiniz?";
const char* const DegisenDosyaSorusu = "Projenin dosyası, bu program son yazdığından ya da okuduğundan beri "
                                       "başka bir program tarafından değiştirilmiş:\n%1\n\nÜzerine yazılırsa o "
                                       "değişiklikler kaybolur.\nÜzerine yazılsın mı?";
}

void vkiMainWindow::ConnectProjectCommands()
{
  ConnectCommand(this->ui->actionYeni_Proje, &QAction::triggered, this, &vkiMainWindow::YeniProjeFunc);
  ConnectCommand(this->ui->actionProje_Ac, &QAction::triggered, this, &vkiMainWindow::ProjeAcFunc);
  ConnectCommand(this->ui->actionProjeyi_Kaydet, &QAction::triggered, this, &vkiMainWindow::ProjeKayitFunc);
  ConnectCommand(
    this->ui->actionProjeyi_Farkli_Kaydet, &QAction::triggered, this, &vkiMainWindow::ProjeFarkliKayitFunc);
  ConnectCommand(this->ui->actionCikis, &QAction::triggered, this, &vkiMainWindow::CikisFunc);
  this->ui->MainWindow->SetHelpOpener(&ShowHelpPage);
}

void vkiMainWindow::PrepareFacadeLayoutDialog(vkiCephelerAyari& dialog) const
{
  dialog.SetLineMapper(this->GridMapper);
  dialog.SetHelpOpener(&ShowHelpPage);
}

// --- Title ------------------------------------------------------------------------------

bool vkiMainWindow::HasUnsavedChanges() const
{
  return vkiZelvorProjesi::Current()->GetRevizyon() != this->KayitliRevizyon;
}

bool vkiMainWindow::SetTitleMark(char c)
{
  switch (c)
  {
    case '*':
      vkiZelvorProjesi::Current()->Degisti();
      return true;
    case ' ':
      this->KayitliRevizyon = vkiZelvorProjesi::Current()->GetRevizyon();
      this->ShowTitleMark();
      return true;
    default:
      return this->HasUnsavedChanges();
  }
}

void vkiMainWindow::ShowTitleMark()
{
  const QString baslik =
    this->HasUnsavedChanges() ? QLatin1Char('*') + this->PencereBasligi : this->PencereBasligi;
  if (baslik != this->windowTitle())
  {
    this->setWindowTitle(baslik);
  }
}

void vkiMainWindow::BelgeDegisti()
{
  // An open exchanges the documents before it names the new file: the old
  // name never shows the new document's revision.
  if (!this->AcilisSuruyor)
  {
    this->ShowTitleMark();
    this->NameFacadeChoices(false);
  }
}

void vkiMainWindow::UpdateWindowTitle()
{
  const QFileInfo dosya(this->ProjeDosyasi);
  this->PencereBasligi = dosya.fileName() + QStringLiteral(" - ") + dosya.absolutePath() + QStringLiteral(" - ") +
    GetProgramTitle();
  this->ShowTitleMark();
}

// --- Questions and file choices ---------------------------------------------------------

bool vkiMainWindow::ConfirmDiscardChanges(const QString& text)
{
  // A project whose file went is kept nowhere else: leaving it loses it
  // whole, changes or not.
  const bool gitti = this->ProjeIzi.Gitti(this->ProjeDosyasi);
  const bool degisti = this->HasUnsavedChanges();
  if (!gitti && !degisti)
  {
    return true;
  }
  // The step's own text asks about unsaved changes: said only when there are.
  const QString metin = gitti
    ? Metin(GidenDosya).arg(QDir::toNativeSeparators(this->ProjeDosyasi)) +
      (degisti ? text : Metin(GidenDosyaSorusu))
    : text;
  QMessageBox soru(QMessageBox::Warning, Metin("Çıkış Onayı!"), metin,
    QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel, this);
  // Return and Escape keep the work: neither may discard it unread.
  soru.setDefaultButton(QMessageBox::Cancel);
  soru.setEscapeButton(QMessageBox::Cancel);
  switch (soru.exec())
  {
    case QMessageBox::SaveAll:
      // Work is dropped only when it is safe on disk.
      return this->ProjeKayitFunc();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

QString vkiMainWindow::ChooseProjectFile(const QString& caption, bool save)
{
  const QString suzgec = Metin("Zelvor Proje Dosyası (*.zpd);;Tüm Dosyalar(*.*)");
  return save ? ChooseFileToSave(this, caption, suzgec, QStringLiteral("zpd"))
              : ChooseFileToOpen(this, caption, suzgec);
}

// --- Commands ---------------------------------------------------------------------------

void vkiMainWindow::YeniProjeFunc()
{
  if (!this->ConfirmDiscardChanges(Metin(YeniProjeSorusu)))
  {
    return;
  }
  const QString dosya = this->ChooseProjectFile(Metin("Proje Konumunu Seçiniz"), true);
  if (dosya.isEmpty())
  {
    return;
  }
  // Until the last step the project in memory is the old one: the chosen
  // name becomes the project's file only then, and a cancel puts back
  // the values the first dialog wrote.
  QStatusBar* durum = this->ui->statusbar;
  durum->showMessage(Metin("Temel Proje Ayarlarını Giriniz."));
  const ProjeDegerleri eskiDegerler = gProjeDegerleri;
  const bool kayitliydi = !this->HasUnsavedChanges();
  {
    vkiGlobalProjeDegerleri degerler;
    if (degerler.exec() != QDialog::Accepted)
    {
      durum->clearMessage();
      return;
    }
  }
  durum->showMessage(Metin("Cephe Ayarlarini Giriniz"));
  {
    vkiCephelerAyari yerlesim;
    this->PrepareFacadeLayoutDialog(yerlesim);
    // The old project's elements were given up with the first question:
    // the new project has none to ask about.
    yerlesim.SetCepheler(nullptr);
    if (yerlesim.exec() != QDialog::Accepted)
    {
      // The document is as it was, and so is whether it holds work the
      // file does not: the values written and put back move its revision.
      vkiZelvorProjesi::Current()->SetDegerler(eskiDegerler);
      if (kayitliydi)
      {
        this->KayitliRevizyon = vkiZelvorProjesi::Current()->GetRevizyon();
        this->ShowTitleMark();
      }
      durum->clearMessage();
      return;
    }
    const CepheTaslagi& taslak = yerlesim.GetTaslak();
    TaslagiYaz(*this->Cepheler, taslak.Segmentler, taslak.Yukseklik);
  }
  durum->showMessage(Metin("Yeni Proje Oluşturuldu."));
  this->ProjeDosyasi = dosya;
  // A file already there was given up in the dialog's question.
  this->ProjeIzi = DosyaIzi::Al(dosya);
  gModul()->Clear();
  this->RefreshProjectView();
  this->UpdateWindowTitle();
}

void vkiMainWindow::ProjeAcFunc()
{
  if (!this->ConfirmDiscardChanges(Metin(YeniProjeSorusu)))
  {
    return;
  }
  const QString dosya = this->ChooseProjectFile(Metin("Zelvor Proje Dosyası Aç"), false);
  if (dosya.isEmpty())
  {
    return;
  }
  this->ui->statusbar->showMessage(Metin("Proje Açılıyor Lütfen Bekleyiniz!"));
  QString hata;
  AcilisIlerlemesi ilerleme(this);
  // The file is read whole into a document of its own, its solids built
  // and its first picture drawn; only an accepted file takes the current
  // one's place. Whatever the picture changed in the window comes back
  // from `once` unless the open is taken, so a refused file, or one whose
  // open was stopped, changes nothing.
  std::optional<AcilisOncesi> once(std::in_place, this->Sahne());
  ilerleme.SetResimCizici(
    [this, &ilerleme, &once](vkiZelvorProjesi& okunan, double cizimIsi, const std::function<void()>& izgara) {
      return this->DrawReadProject(okunan, cizimIsi, izgara, ilerleme, *once);
    });
  // Traced as the open reads it: a file another program writes while the
  // open lasts is not the one read, and a save asks before replacing it.
  QByteArray okunanIz;
  bool acildi = false;
  {
    const QScopedValueRollback<bool> baslikBekler(this->AcilisSuruyor, true);
    acildi = vkiZelvorProjesi::Current()->OpenProject(dosya, this->GridMapper, &hata, &ilerleme, &okunanIz);
  }
  if (!acildi)
  {
    // The window as it was, its picture drawn again when the open drew.
    once.reset();
    ilerleme.Bitir();
    this->ui->statusbar->clearMessage();
    if (!ilerleme.IptalEdildi())
    {
      QMessageBox::critical(this, Metin("Dosya Hatasi"), hata, QMessageBox::Ok);
    }
    return;
  }
  once->Ustlen();
  // The title names the document on show from the exchange on; its
  // picture is on show already, and the project's actions follow the mode.
  this->ProjeDosyasi = dosya;
  this->ProjeIzi = DosyaIzi::Okunan(okunanIz);
  this->KayitliRevizyon = vkiZelvorProjesi::Current()->GetRevizyon();
  this->EnableProjectActions();
  this->UpdateWindowTitle();
  ilerleme.Bitir();
  this->ui->statusbar->showMessage(Metin("Proje Açıldı"));
  // Said once, on the picture: what the elements shown lack.
  ilerleme.BirakilanKesimleriSoyle(this);
}

bool vkiMainWindow::ProjeKayitFunc()
{
  // Before a project is made or opened there is no file to write. A file
  // that went since it was written or read (deleted, moved, its drive
  // removed) leaves the project only here: it is written without changes.
  if (this->ProjeDosyasi.isEmpty() ||
    (!this->HasUnsavedChanges() && !this->ProjeIzi.Gitti(this->ProjeDosyasi)))
  {
    return true;
  }
  // Another copy of the program, or a synced folder, may have written the
  // file since: its work is replaced only when the user says so.
  if (this->ProjeIzi.Degisti(this->ProjeDosyasi) &&
    !YikiciSoru(this, QMessageBox::Warning, Metin("Projeyi Kaydet"),
      Metin(DegisenDosyaSorusu).arg(QDir::toNativeSeparators(this->ProjeDosyasi))))
  {
    return false;
  }
  return this->WriteProject(this->ProjeDosyasi);
}

void vkiMainWindow::ProjeFarkliKayitFunc()
{
  const QString dosya = this->ChooseProjectFile(Metin("Projeyi Kaydet"), true);
  if (!dosya.isEmpty() && this->WriteProject(dosya))
  {
    // The project now saves to the new file: the title names it.
    this->ProjeDosyasi = dosya;
    this->UpdateWindowTitle();
  }
}

bool vkiMainWindow::WriteProject(const QString& path)
{
  // The selection's colours are not the elements' own: they go first.
  this->ui->MainWindow->SecimleriGeriAl();
  QString hata;
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  const unsigned long long yazilan = belge->GetRevizyon();
  // The file is committed whole or not at all, and only when the readers
  // take what was written; on a failure the old file, the undo history and
  // the unsaved mark stay as they were.
  if (!belge->SaveProject(path, this->GridMapper, &hata))
  {
    QMessageBox::critical(this, Metin("Dosya Hatasi"), hata, QMessageBox::Ok);
    return false;
  }
  this->ProcessHandler->ClearAllHistory(true);
  this->ui->statusbar->showMessage(Metin("Proje Kaydedildi"));
  this->ProjeIzi = DosyaIzi::Al(path);
  this->KayitliRevizyon = yazilan;
  this->ShowTitleMark();
  return true;
}

QString vkiMainWindow::WriteRecoveryCopy(QString* error)
{
  error->clear();
  if (this->ProjeDosyasi.isEmpty())
  {
    return QString();
  }
  // The selected elements are painted red: the copy keeps their own colours.
  this->ui->MainWindow->SecimleriGeriAl();
  // Beside the project first; when its folder cannot take the copy, the
  // program's data folder.
  *error = Metin("Proje dosyasının yanında boş bir dosya adı bulunamadı.");
  for (const QString& klasor : RecoveryCopyFolders(this->ProjeDosyasi))
  {
    const QString yol = RecoveryCopyPath(this->ProjeDosyasi, klasor);
    if (!yol.isEmpty() && vkiZelvorProjesi::Current()->SaveProject(yol, this->GridMapper, error))
    {
      return yol;
    }
  }
  return QString();
}

void vkiMainWindow::CikisFunc()
{
  if (!this->ConfirmDiscardChanges(Metin(CikisSorusu)))
  {
    return;
  }
  if (gSettings)
  {
    gSettings->sync();
  }
  QApplication::exit(0);
}

void vkiMainWindow::closeEvent(QCloseEvent* event)
{
  // The question and the save it offers are a command like any other: one
  // that throws keeps the window open with the work in it.
  bool kapat = false;
  RunCommand([this, &kapat]() { kapat = this->ConfirmDiscardChanges(Metin(CikisSorusu)); });
  if (kapat)
  {
    event->accept();
  }
  else
  {
    event->ignore();
  }
}

// --- View -------------------------------------------------------------------------------

AcilisSahnesi vkiMainWindow::Sahne()
{
  return { this, this->ui->MainWindow, this->Panel.get(), this->ProcessHandler, this->AnaRenderer,
    this->ElemanMapper, this->PlanMapper, this->GridMapper };
}

void vkiMainWindow::ShowView()
{
  vkfZelvorAnaEkrani* ekran = this->ui->MainWindow;
  ekran->setEnabled(true);
  ekran->setVisible(true);
  // Laid out now rather than by the next events: the camera is fitted and
  // the picture drawn at the view's size, also in a window just started.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void vkiMainWindow::EnableProjectActions()
{
  this->ShowView();
  for (QMenu* m : { this->ui->menu_Araclar, this->ui->menu_Pencere })
  {
    m->setEnabled(true);
  }
  for (QAction* a : { this->ui->actionProjeyi_Kaydet, this->ui->actionProjeyi_Farkli_Kaydet })
  {
    a->setEnabled(true);
  }
  // The mode decides the rest: results on show keep the model locked, the
  // analysis and the settings greyed.
  this->ApplyModeActions();
}

void vkiMainWindow::RefreshProjectView()
{
  // The selection, the results, the panel's switches and the lock left
  // with the facades they named, when the collection told of them.
  // The collection keeps the outline poly data; the mapper shares it.
  this->PlanMapper->SetInputData(this->Cepheler->BuildOutlineActor());
  this->ShowScene(nullptr);
}

bool vkiMainWindow::ShowScene(AcilisIlerlemesi* ilerleme, double elemanIsi)
{
  // The elements' new solids are made first (an open has built them
  // already), so that the camera frames the whole scene and one render
  // shows it; the view, shown only then, draws it once.
  vkfZelvorAnaEkrani* ekran = this->ui->MainWindow;
  // A view shown here for the first time is laid out at once, and its
  // paint after the layout would draw the whole scene before the render
  // below. An open's picture shows the view alone: the project's actions
  // come when the open is taken.
  const vkfZelvorAnaEkrani::TekCizim tekCizim(*ekran);
  if (ilerleme)
  {
    this->ShowView();
  }
  else
  {
    this->EnableProjectActions();
  }
  this->ElemanMapper->UpdateOwners();
  this->ElemanMapper->ComputeInputBounds();
  ekran->FitCameraToScene();
  if (ilerleme)
  {
    // Foretold whole, on the picture's camera: the elements, the outline,
    // the grid and its labels.
    vtkPolyData* plan = vtkPolyData::SafeDownCast(this->PlanMapper->GetInput());
    const double is = elemanIsi + PlanResmiIsi(plan, this->AnaRenderer) + IzgaraResmiIsi(this->GridMapper);
    if (!ilerleme->Ciziliyor(is))
    {
      return false;
    }
    ilerleme->CizimiIzle(this->ElemanMapper, vkfSpeedyPolyDataMapper::DrawProgressEvent, ekran->renderWindow());
  }
  ekran->RenderView();
  if (ilerleme)
  {
    ilerleme->CizimiBirak();
    if (ilerleme->IptalEdildi())
    {
      return false;
    }
  }
  return true;
}

bool vkiMainWindow::DrawReadProject(vkiZelvorProjesi& okunan, double cizimIsi,
  const std::function<void()>& izgara, AcilisIlerlemesi& ilerleme, AcilisOncesi& once)
{
  // The project read is drawn in the current one's place: its solids, its
  // outline and grid, the camera framing them, without the current one's
  // caption. The current one's solids are set aside, their buffers kept;
  // `once` gives everything back when the picture is stopped.
  vkiZelvorCepheler* yeni = okunan.GetCepheler();
  izgara();
  once.KatilariDegistir(FacadeSolids(*this->Cepheler), FacadeSolids(*yeni));
  this->PlanMapper->SetInputData(yeni->BuildOutlineActor());
  this->ui->MainWindow->GetCaptionWidget()->EnabledOff();
  return this->ShowScene(&ilerleme, cizimIsi);
}
