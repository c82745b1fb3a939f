// The analysis run of the main window: which facades are analysed, on which
// thread, what the user sees meanwhile, and result mode after a success.
#include "vkiMainWindow.h"

#include "DuvarsizAnkrajNotu.h"
#include "SonucPaneli.h"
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
#include "analysis/vkiYukCesiti.h"
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>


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
  SonucDurumu& sonuclar = this->Panel->GetDurum();
  int analizSonucu = 1;
  for (std::size_t i = 0; i < isler.size(); ++i)
  {
    if (static_cast<int>(i) < rapor->Baslanan)
    {
      if (isler[i] && isler[i]->Attach() == -1)
      {
        analizSonucu = -1;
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
    this->Panel->SetAnalizSonucu(-1);
    sonuclar.RunEnded(cepheler, -1);
    return;
  }
  this->Panel->SetAnalizSonucu(analizSonucu);
  sonuclar.RunEnded(cepheler, analizSonucu == -1 ? rapor->Hatali : -1);
  // Said once a run, before its outcome: what was analysed lacks those
  // supports, and an unstable frame may be why.
  const QString duvarsiz =
    WallLessAnchorsNote(std::vector<vkiZelvorCephe*>(cepheler.begin(), cepheler.begin() + rapor->Baslanan));
  if (!duvarsiz.isEmpty())
  {
    QMessageBox::warning(this, tr("Uyarı!"), duvarsiz, QMessageBox::Ok);
  }
  if (analizSonucu == -1)
  {
    QMessageBox::critical(nullptr, tr("Hata!"),
      tr("Sistem Stabil Değil!\nSistem mafsallarını ve/veya ayak adedini kontrol ediniz.\n Hatalı Cephe: %1")
        .arg(sonuclar.GetShown()->GetName()),
      QMessageBox::Ok);
    return;
  }

  // Result mode first: the first facade shown by the choice below is shown
  // in it, and refilling its load-case boxes starts no run.
  sonuclar.Enter();
  for (vkiZelvorCephe* c : sonuclar.GetAnalysed())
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
  this->Panel->ApplyMode(true);
}

void vkiMainWindow::KilidiAcFunc()
{
  this->UnlockModel();
}

void vkiMainWindow::ApplyModeActions()
{
  const bool R = this->Panel->GetDurum().IsResultMode();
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
}

void vkiMainWindow::ApplyResultMode()
{
  this->ApplyModeActions();
  if (this->Panel->GetDurum().IsResultMode())
  {
    this->ShowResultPanel();
  }
  else
  {
    this->Panel->ApplyMode(false);
  }
}

void vkiMainWindow::UnlockModel()
{
  this->Panel->GetDurum().Unlock();
  this->ApplyResultMode();
}

void vkiMainWindow::ForgetResults()
{
  // The panel hides and forgets first: the facades may be gone.
  const bool sonucModu = this->Panel->GetDurum().IsResultMode();
  this->Panel->Forget();
  if (sonucModu)
  {
    this->ApplyModeActions();
  }
  gYukCesitleri = nullptr;
}

void vkiMainWindow::CepheDegisiyor(const CepheDegisimi& degisim)
{
  if (degisim.AreFacadesReplaced() || this->Panel->GetDurum().Names(degisim.Cephe))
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
