// The main window's design run: the analysed facades' design steps behind
// the progress dialog, and the facade choice marked by what each found.
#include "vkiMainWindow.h"

#include "SonucPaneli.h"
#include "vkfProcessDialog.h"
#include "vkiMainWindowForm.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>

#include <algorithm>
#include <iterator>

namespace
{
// How an entry of the facade choice shows a design state (the state is the index).
struct TasarimIsareti
{
  QColor Renk;
  const char* Metin;
};
const TasarimIsareti TasarimIsaretleri[] = {
  { QColor(255, 102, 102), QT_TRANSLATE_NOOP("vkiMainWindow", "✗- %1") },
  { QColor(48, 214, 200), QT_TRANSLATE_NOOP("vkiMainWindow", "✓- %1") },
  { QColor(243, 243, 21), QT_TRANSLATE_NOOP("vkiMainWindow", "!- %1") },
};
}

void vkiMainWindow::RunDizayn()
{
  if (!this->GetSonuclarHazir())
  {
    return;
  }
  vkfProcessDialog dialog(this);
  dialog.setWindowTitle(tr("Dizayn - Lütfen Bekleyiniz!"));
  dialog.GetGroupBox()->setTitle(tr("Dizayn Oluşturma Süreci"));
  const vkfProcessDialog* d = &dialog;
  if (!this->RunJob(&dialog, [this, d]() { this->DizaynThreadFunc(d); }))
  {
    return;
  }

  this->NameFacadeChoices(true);
  this->Panel->RenderBarView();
  this->ui->GerilmeTablosuGBox->show();
}

void vkiMainWindow::NameFacadeChoices(bool isaretle)
{
  QComboBox* secim = this->ui->CephelerCBox;
  const std::vector<vkiZelvorCephe*>& cepheler = this->GetAnalizEdilenCepheler();
  const int n = std::min(secim->count(), static_cast<int>(cepheler.size()));
  for (int i = 0; i < n; ++i)
  {
    const vkiZelvorCephe* c = cepheler[i];
    const int durum = c->GetDesignState();
    const bool isaretli = (isaretle || secim->itemData(i, Qt::BackgroundRole).isValid()) && durum >= 0 &&
      durum < static_cast<int>(std::size(TasarimIsaretleri));
    if (isaretli)
    {
      secim->setItemData(i, TasarimIsaretleri[durum].Renk, Qt::BackgroundRole);
    }
    const QString metin = isaretli ? tr(TasarimIsaretleri[durum].Metin).arg(c->GetName()) : c->GetName();
    if (secim->itemText(i) != metin)
    {
      secim->setItemText(i, metin);
    }
  }
}

void vkiMainWindow::DizaynThreadFunc(const vkfProcessDialog* dialog)
{
  // The facades do not change while the GUI thread waits in the dialog.
  const std::vector<vkiZelvorCephe*>& cepheler = this->GetAnalizEdilenCepheler();
  int parcalar = 0;
  for (const vkiZelvorCephe* c : cepheler)
  {
    const int p = c->GetPartCount();
    parcalar += p > 1 ? p + 1 : 1;
  }
  dialog->PostRange(0, parcalar + 1);
  dialog->PostValue(1);
  int biten = 0;
  for (vkiZelvorCephe* c : cepheler)
  {
    c->DesignStep();
    dialog->PostValue(++biten);
  }
}
