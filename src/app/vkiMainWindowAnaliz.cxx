// The analysis run of the main window: which facades are analysed, on which
// thread, what the user sees meanwhile, and result mode after a success.
#include "vkiMainWindow.h"

#include "vkfProcessDialog.h"
#include "vkiMainWindowForm.h"

#include "dialogs/vkiIslenecekCepheler.h"
#include "scaffold/Proje/KombinKaydi.h"
#include "scaffold/Proje/VarsayilanKombinler.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiCepheAnalizIsi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vki3DTextMapper.h"
#include "analysis/vkiYukCesiti.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>

#include <vtkPolyDataMapper.h>

#include <cstring>
#include <memory>

namespace
{
// What the analysis worker reports back; read on the GUI thread after the job.
struct AnalizRaporu
{
  int Baslanan = 0; // facades whose analysis was started
  int Hatali = -1;  // the facade that was unstable
};
}

bool vkiMainWindow::RunJob(vkfProcessDialog* dialog, std::function<void()> job)
{
  if (this->IslemSuruyor)
  {
    return false;
  }
  this->IslemSuruyor = true;
  QString hata;
  const bool tamam = dialog->RunJob(std::move(job), &hata);
  this->IslemSuruyor = false;
  if (!tamam)
  {
    QMessageBox::critical(this, tr("Hata!"), tr("İşlem tamamlanamadı!\n%1").arg(hata), QMessageBox::Ok);
  }
  return tamam;
}

void vkiMainWindow::AnalizFunc()
{
  if (this->IslemSuruyor)
  {
    return;
  }
  const auto elemanli = [this]() {
    std::vector<vkiZelvorCephe*> liste;
    for (vkiZelvorCephe* c : this->AnalizEdilecekCepheler)
    {
      if (!c->GetElements().isEmpty())
      {
        liste.push_back(c);
      }
    }
    return liste;
  };
  if (elemanli().empty())
  {
    QMessageBox::warning(this, tr("Uyarı!"), tr("Cepheye Eleman Eklenmeden Analiz Yapılamaz!"), QMessageBox::Ok);
    return;
  }
  // A write error is shown by the save and does not stop the analysis.
  this->ProjeKayitFunc();

  // Deleted once the job is over: a deletion scheduled before the modal
  // loop could run inside it when the command is not called from the
  // event loop.
  this->IslemDialog = new vkfProcessDialog(this);
  this->IslemDialog->setWindowTitle(tr("Analiz - Lütfen Bekleyiniz!"));
  this->IslemDialog->GetGroupBox()->setTitle(tr("Sistem Analiz Süreci"));
  this->ui->CephelerCBox->clear();

  // Every facade's job is prepared here, on the thread that owns the
  // elements; the worker only runs them, one after the other.
  const std::vector<vkiZelvorCephe*> cepheler = elemanli();
  std::vector<std::unique_ptr<vkiCepheAnalizIsi>> isler;
  std::vector<vkiCepheAnalizIsi*> calisacak;
  QStringList etiketler;
  for (vkiZelvorCephe* c : cepheler)
  {
    vkiZelvorProjesi& proje = c->Proje();
    const vkiCepheAnalizIsi::ModulOlculeri modul{ proje.GetModul()->GetW(), proje.GetModul()->GetG() };
    isler.push_back(vkiCepheAnalizIsi::Prepare(*c, proje.Degerler, modul));
    calisacak.push_back(isler.back().get());
    etiketler << tr("Cephe: %1").arg(c->GetName());
  }

  auto rapor = std::make_shared<AnalizRaporu>();
  const vkfProcessDialog* dialog = this->IslemDialog;
  const bool tamam = this->RunJob(this->IslemDialog, [dialog, calisacak, etiketler, rapor]() {
    const int n = static_cast<int>(calisacak.size());
    dialog->PostRange(0, n + 1);
    dialog->PostValue(1);
    for (int i = 0; i < n; ++i)
    {
      dialog->PostText(etiketler[i]);
      rapor->Baslanan = i + 1;
      // A facade whose results are current has no job and counts as solved.
      if (calisacak[i] && calisacak[i]->Run() == -1)
      {
        rapor->Hatali = i;
        return;
      }
      dialog->PostValue(i + 1);
    }
  });
  this->IslemDialog->deleteLater();
  this->IslemDialog = nullptr;

  // The results of the facades that ran reach them here; a facade left
  // out after a failure keeps its change mark (a sloped one is marked
  // whole, as its job held its parts' earlier results).
  this->AnalizSonucu = 1;
  for (std::size_t i = 0; i < isler.size(); ++i)
  {
    if (static_cast<int>(i) < rapor->Baslanan)
    {
      if (isler[i] && isler[i]->Attach() == -1)
      {
        this->AnalizSonucu = -1;
      }
    }
    else if (isler[i] && std::strcmp(cepheler[i]->GetClassName(), vkiZelvorEgimliCephe::StaticClassName()) == 0)
    {
      cepheler[i]->Modified();
    }
  }
  isler.clear();

  // The list with the most load cases; the earliest of equal ones.
  vkiYukCesiti* enCok = cepheler.front()->GetYukCesitleri();
  for (vkiZelvorCephe* c : cepheler)
  {
    if (c->GetYukCesitleri()->GetSayi() > enCok->GetSayi())
    {
      enCok = c->GetYukCesitleri();
    }
  }
  gYukCesitleri = enCok;

  if (!tamam)
  {
    this->AnalizSonucu = -1;
    this->Sonuclar.RunEnded(cepheler, -1);
    return;
  }
  this->Sonuclar.RunEnded(cepheler, this->AnalizSonucu == -1 ? rapor->Hatali : -1);
  if (this->AnalizSonucu == -1)
  {
    QMessageBox::critical(nullptr, tr("Hata!"),
      tr("Sistem Stabil Değil!\nSistem mafsallarını ve/veya ayak adedini kontrol ediniz.\n Hatalı Cephe: %1")
        .arg(this->Sonuclar.GetShown()->GetName()),
      QMessageBox::Ok);
    return;
  }

  // Result mode first: the first facade shown by the choice below is shown
  // in it, and refilling its load-case boxes starts no run.
  this->Sonuclar.Enter();
  for (vkiZelvorCephe* c : this->Sonuclar.GetAnalysed())
  {
    this->ui->CephelerCBox->addItem(c->GetName());
  }
  this->ui->CephelerCBox->setCurrentIndex(0);
  this->ClearKombinler();
  BuildDefaultLoadCombinations();
  // The selection gives its colours back before the view is locked.
  this->ui->MainWindow->SecimleriGeriAl();
  this->ApplyResultMode();
}

void vkiMainWindow::BastanAnalizFunc()
{
  for (vkiZelvorCephe* c : this->Cepheler->GetFacades())
  {
    c->Modified();
  }
  this->AnalizFunc();
}

void vkiMainWindow::ShowResultPanel()
{
  this->ui->menu_Cubuk_Model_Ekran->setEnabled(true);
  this->ui->dockWidget->setEnabled(true);
  this->ui->dockWidget->show();
  this->ui->BarWindow->show();
  this->ui->BarWindow->setEnabled(true);
}

void vkiMainWindow::KilidiAcFunc()
{
  this->UnlockModel();
}

void vkiMainWindow::ApplyResultMode()
{
  const bool R = this->Sonuclar.IsResultMode();
  for (QAction* a : { this->ui->action_Kilidi_Ac, this->ui->actionKombine_Ayarlar, this->ui->actionYonetmelik_Ayarlar })
  {
    a->setEnabled(R);
  }
  for (QAction* a :
    { this->ui->action_Analiz_Et, this->ui->action_Analiz_Bastan, this->ui->actionAnaliz_Edilecek_Cepheler })
  {
    a->setEnabled(!R);
  }
  this->ui->menu_Ayarlar->setEnabled(!R);
  this->ui->MainWindow->KilitSetSlot(R);
  this->ProcessHandler->SetLocked(R);
  if (R)
  {
    this->ShowResultPanel();
    return;
  }
  this->ui->menu_Cubuk_Model_Ekran->setEnabled(false);
  this->ui->dockWidget->setEnabled(false);
  this->ui->dockWidget->hide();
  this->ui->BarWindow->hide();
  for (QCheckBox* kutu : { this->ui->KameralariBaglaCBox, this->ui->MesnetGosterCBox, this->ui->NumaralandirmaCBox })
  {
    if (kutu->isChecked())
    {
      kutu->setChecked(false);
    }
  }
  this->ui->GerilmeTablosuGBox->hide();
  // The facade on show gets its undisplaced shape back: it may be analysed
  // again before it is shown next.
  if (this->ui->DeplasmanGBox->isChecked())
  {
    this->ui->DeplasmanGBox->setChecked(false);
  }
}

void vkiMainWindow::UnlockModel()
{
  this->Sonuclar.Unlock();
  this->ApplyResultMode();
}

void vkiMainWindow::ForgetResults()
{
  // The facades may be gone: they are forgotten before any switch below
  // asks for the one on show.
  const bool sonucModu = this->Sonuclar.IsResultMode();
  this->Sonuclar.Forget();
  this->ui->BarWindow->SetModelObjects(nullptr);
  this->ui->BarWindow->SetResultContext(nullptr);
  if (sonucModu)
  {
    this->UnlockModel();
  }
  this->ResetDockClicks();
  this->ShowUndisplacedShape();
  for (vtkAlgorithm* m : std::initializer_list<vtkAlgorithm*>{
         this->CubukMapper, this->NumaraMapper, this->MesnetMapper, this->MafsalMapper })
  {
    m->SetInputDataObject(nullptr);
  }
  for (QComboBox* kutu : { this->ui->CephelerCBox, this->ui->YukTipleriComBox, this->ui->YukCesitiReaksiyon,
         this->ui->DeplasmanYTipiComBox })
  {
    kutu->clear();
  }
  gYukCesitleri = nullptr;
}

void vkiMainWindow::CepheDegisiyor(const CepheDegisimi& degisim)
{
  if (degisim.AreFacadesReplaced() || this->Sonuclar.Names(degisim.Cephe))
  {
    this->ForgetResults();
  }
  if (degisim.AreFacadesReplaced())
  {
    const QVector<vkiZelvorCephe*>& cepheler = this->Cepheler->GetFacades();
    this->AnalizEdilecekCepheler.assign(cepheler.begin(), cepheler.end());
  }
}

void vkiMainWindow::FillLoadTypeCombos()
{
  for (QComboBox* kutu : { this->ui->YukTipleriComBox, this->ui->YukCesitiReaksiyon, this->ui->DeplasmanYTipiComBox })
  {
    kutu->clear();
    if (gYukCesitleri)
    {
      kutu->addItems(gYukCesitleri->GetAdlar());
      if (kutu->count() > 0)
      {
        kutu->setCurrentIndex(0);
      }
    }
  }
}

void vkiMainWindow::ClearKombinler()
{
  KombinKaydi::DeleteAll(gKombinler);
}

void vkiMainWindow::AnalizEdilecekCephelerFunc()
{
  vkiIslenecekCepheler dialog;
  dialog.SetCepheler(&this->Cepheler->GetFacades(), &this->AnalizEdilecekCepheler);
  dialog.exec();
}
