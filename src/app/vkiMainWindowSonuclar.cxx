// The main window's side of the result panel: its named slots hand what the
// panel's widgets do to the panel, and its getters show what the panel holds.
#include "vkiMainWindow.h"

#include "SonucPaneli.h"

// Each getter reads from the result panel and keeps no copy of its own, so Panel must be set
// before any of them is called. The returned reference stays valid only while the panel's state
// holds that vector.
const std::vector<vkiZelvorCephe*>& vkiMainWindow::GetAnalizEdilenCepheler() const
{
  return this->Panel->GetDurum().GetAnalysed();
}

vkiZelvorCephe* vkiMainWindow::GetGosterilenCephe() const
{
  return this->Panel->GetDurum().GetShown();
}

// True while the panel's state is in result mode.
bool vkiMainWindow::GetSonuclarHazir() const
{
  return this->Panel->GetDurum().IsResultMode();
}

int vkiMainWindow::GetAnalizSonucu() const
{
  return this->Panel->GetAnalizSonucu();
}

double vkiMainWindow::GetDeplasmanOlcekTabani() const
{
  return this->Panel->GetDeplasmanOlcekTabani();
}

int vkiMainWindow::GetDeplasmanOlcekAdimi() const
{
  return this->Panel->GetDeplasmanOlcekAdimi();
}

// The scale in use, next to its base and step above. The plus and minus buttons change it through
// ScaleStep.
double vkiMainWindow::GetDeplasmanOlcegi() const
{
  return this->Panel->GetDeplasmanOlcegi();
}

vtkPolyData* vkiMainWindow::GetDiyagramPolyData() const
{
  return this->Panel->GetDiyagramPolyData();
}

vtkPolyData* vkiMainWindow::GetYukPolyData() const
{
  return this->Panel->GetYukPolyData();
}

// The bar-model renderer, mapper and actors are held by the panel; the window only passes them on.
vtkRenderer* vkiMainWindow::GetCubukRenderer() const
{
  return this->Panel->GetCubukRenderer();
}

vtkPolyDataMapper* vkiMainWindow::GetCubukMapper() const
{
  return this->Panel->GetCubukMapper();
}

vtkActor* vkiMainWindow::GetCubukActor() const
{
  return this->Panel->GetCubukActor();
}

vtkActor* vkiMainWindow::GetNumaraActor() const
{
  return this->Panel->GetNumaraActor();
}

vtkActor* vkiMainWindow::GetMesnetActor() const
{
  return this->Panel->GetMesnetActor();
}

vtkActor* vkiMainWindow::GetMafsalActor() const
{
  return this->Panel->GetMafsalActor();
}

vtkActor* vkiMainWindow::GetDiyagramActor() const
{
  return this->Panel->GetDiyagramActor();
}

vtkActor* vkiMainWindow::GetYukActor() const
{
  return this->Panel->GetYukActor();
}

// --- The panel's widgets ------------------------------------------------------------------

void vkiMainWindow::on_CephelerCBox_currentIndexChanged(int k)
{
  // The index goes to the panel as given. That includes -1, which a QComboBox reports when it is
  // left with no current item.
  this->Panel->FacadeChosen(k);
}

void vkiMainWindow::on_NumaralandirmaCBox_toggled(bool R)
{
  this->Panel->NumbersToggled(R);
}

void vkiMainWindow::on_MesnetGosterCBox_toggled(bool R)
{
  this->Panel->SupportsToggled(R);
}

void vkiMainWindow::on_MafsalGosterCBox_toggled(bool R)
{
  this->Panel->HingesToggled(R);
}

void vkiMainWindow::on_KameralariBaglaCBox_toggled(bool R)
{
  this->Panel->KameralariBagla(R);
}

void vkiMainWindow::on_ReaksiyonDiagramGBox_clicked(bool R)
{
  // A group box's clicked signal comes only from the user. Checking this box from code therefore
  // does not reach the panel, unlike the displacement box, which is connected through toggled.
  this->Panel->ForceDiagramClicked(R);
}

void vkiMainWindow::on_YukCesitiReaksiyon_currentIndexChanged(int k)
{
  this->Panel->ForceCaseChosen(k);
}

void vkiMainWindow::on_ReaksiyonTipiCBox_currentTextChanged(const QString& tip)
{
  // The component is passed by its text, not its index, so the panel matches on the combo box's
  // item texts.
  this->Panel->ForceComponentChosen(tip);
}

void vkiMainWindow::on_CarpanSpinBox_valueChanged(double)
{
  // The new factor is not passed on: ForceFactorChanged is told only that the value changed.
  this->Panel->ForceFactorChanged();
}

void vkiMainWindow::on_YukGbox_clicked(bool R)
{
  this->Panel->LoadDiagramClicked(R);
}

void vkiMainWindow::on_YukTipleriComBox_currentIndexChanged(int k)
{
  this->Panel->LoadCaseChosen(k);
}

void vkiMainWindow::on_CarpanSpinBoxY_valueChanged(double)
{
  this->Panel->LoadFactorChanged();
}

void vkiMainWindow::on_DeplasmanGBox_toggled(bool R)
{
  // The toggled signal also fires when the check is set from code, so the panel hears of every
  // change to this box.
  this->Panel->DisplacedShapeToggled(R);
}

void vkiMainWindow::on_DeplasmanYTipiComBox_currentTextChanged(const QString& ad)
{
  this->Panel->DisplacementCaseChosen(ad);
}

void vkiMainWindow::on_OlcekArtiButton_clicked()
{
  // One scale step up.
  this->Panel->ScaleStep(1);
}

void vkiMainWindow::on_OlcekEksiButton_clicked()
{
  this->Panel->ScaleStep(-1);
}
