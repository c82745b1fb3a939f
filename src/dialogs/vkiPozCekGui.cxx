/*
 * Keeps the named positions in Pozlar and mirrors them twice: as list entries that carry each name
 * as item data, and as one polygon each in the polydata Cizim, drawn through Mapper and Actor in
 * whatever renderer SetRenderer gave. AddPoz appends one quad to the existing drawing, while
 * deleting an entry rebuilds the whole drawing from the positions left. Showing, hiding and
 * finishing switch the actor's visibility and render at once.
 */
#include "vkiPozCekGui.h"
#include "ui_vkiPozCekGui.h"

#include "views/KomutSiniri.h"

#include <QListWidgetItem>
#include <QMessageBox>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace
{
/// The list entry's role that holds the position's name.
constexpr int PozAdiRolu = Qt::UserRole;

// A fresh, empty drawing with room reserved for about 1000 points and 1000 cells; after Delete the
// drawing holds the only reference to its points.
vtkPolyData* NewCizim()
{
  vtkPolyData* cizim = vtkPolyData::New();
  vtkPoints* noktalar = vtkPoints::New();
  noktalar->Allocate(1000);
  cizim->SetPoints(noktalar);
  noktalar->Delete();
  cizim->AllocateEstimate(1000, 4);
  return cizim;
}
}

vkiPozCekGui::vkiPozCekGui(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiPozCekGui)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  this->Cizim = NewCizim();
  this->Mapper = vtkPolyDataMapper::New();
  this->Mapper->SetInputData(this->Cizim);
  this->Actor = vtkActor::New();
  this->Actor->SetMapper(this->Mapper);
  this->Actor->GetProperty()->SetColor(1.0, 0.55, 0.0);
  this->Actor->GetProperty()->SetOpacity(0.6);
}

vkiPozCekGui::~vkiPozCekGui()
{
  // The renderer is not owned here: the actor is only taken out of it before this dialog's own VTK
  // objects are released.
  if (this->Renderer)
  {
    this->Renderer->RemoveActor(this->Actor);
  }
  this->Actor->Delete();
  this->Mapper->Delete();
  this->Cizim->Delete();
  delete this->ui;
}

QString vkiPozCekGui::NoktaMetni(double x, double y, double z)
{
  return QStringLiteral("%1, %2, %3")
    .arg(QString::number(x, 'g', 6), QString::number(y, 'g', 6), QString::number(z, 'g', 6));
}

void vkiPozCekGui::AddQuad(vtkPolyData* cizim, const vkiPaired3DPoints& p)
{
  vtkPoints* noktalar = cizim->GetPoints();
  // The quad stands vertical over the plan segment from (x1, y1) to (x2, y2), from z = -40 to z =
  // 40; z1 and z2 play no part in the drawing.
  const vtkIdType ilk = noktalar->InsertNextPoint(p.x1, p.y1, 40.0);
  noktalar->InsertNextPoint(p.x1, p.y1, -40.0);
  noktalar->InsertNextPoint(p.x2, p.y2, -40.0);
  noktalar->InsertNextPoint(p.x2, p.y2, 40.0);
  // The corners go in reverse insertion order: (x2, y2, 40), (x2, y2, -40), (x1, y1, -40), (x1,
  // y1, 40). ilk is the id of the first new point, so with 8 points already stored the cell uses
  // ids 11, 10, 9, 8.
  const vtkIdType kose[4] = { ilk + 3, ilk + 2, ilk + 1, ilk };
  cizim->InsertNextCell(VTK_POLYGON, 4, kose);
}

void vkiPozCekGui::Render()
{
  // Without a renderer, or with one not yet in a window, nothing is drawn.
  if (this->Renderer && this->Renderer->GetRenderWindow())
  {
    this->Renderer->GetRenderWindow()->Render();
  }
}

void vkiPozCekGui::AddPoz(QString PozName, vkiPaired3DPoints& Points)
{
  // The name is checked first: a taken name warns and stops even when the pair is new.
  if (this->Pozlar.contains(PozName))
  {
    QMessageBox::warning(this, tr("Uyarı"), tr("Lütfen Farklı Bir Poz Adı Giriniz!"), QMessageBox::Ok);
    return;
  }
  // Pairs compare exactly, coordinate by coordinate, so a pair differing by any fraction counts as
  // new.
  for (const vkiPaired3DPoints& p : this->Pozlar)
  {
    if (p == Points)
    {
      QMessageBox::warning(this, tr("Uyarı"), tr("Lütfen Farklı Bir Pozisyon Giriniz!"), QMessageBox::Ok);
      return;
    }
  }
  this->Pozlar.insert(PozName, Points);
  // The entry text is for display only, e.g. "A-> 1.Nokta: 10, 20, 0 -- 2.Nokta: 30, 40, 0";
  // deletion uses the name stored under PozAdiRolu instead.
  auto* oge = new QListWidgetItem(QStringLiteral("%1-> 1.Nokta: %2 -- 2.Nokta: %3")
                                    .arg(PozName, NoktaMetni(Points.x1, Points.y1, Points.z1),
                                      NoktaMetni(Points.x2, Points.y2, Points.z2)));
  oge->setData(PozAdiRolu, PozName);
  this->ui->listWidget->addItem(oge);
  // Every addition selects the first row, not the new entry.
  this->ui->listWidget->setCurrentRow(0);

  AddQuad(this->Cizim, Points);
  // Marking both the data and the mapper modified makes the next render draw the new quad.
  this->Cizim->Modified();
  this->Mapper->Modified();
  this->Render();
}

void vkiPozCekGui::SetRenderer(vtkRenderer* Renderer)
{
  if (this->Renderer)
  {
    this->Renderer->RemoveActor(this->Actor);
  }
  this->Renderer = Renderer;
  if (this->Renderer)
  {
    this->Renderer->AddActor(this->Actor);
  }
}

void vkiPozCekGui::UpdatePositions() {}

void vkiPozCekGui::show()
{
  this->Actor->VisibilityOn();
  this->Render();
  QWidget::show();
}

void vkiPozCekGui::hide()
{
  this->Actor->VisibilityOff();
  this->Render();
  QWidget::hide();
}

void vkiPozCekGui::on_pushButton_2_clicked()
{
  QListWidget* liste = this->ui->listWidget;
  // Without a chosen entry (an empty list, or the choice cleared) nothing
  // is deleted.
  if (liste->currentRow() < 0)
  {
    return;
  }
  // takeItem hands the entry back to this code, so it is read for its name and then deleted here.
  QListWidgetItem* oge = liste->takeItem(liste->currentRow());
  this->Pozlar.remove(oge->data(PozAdiRolu).toString());
  delete oge;
  if (liste->count() > 0)
  {
    liste->setCurrentRow(0);
  }

  // The drawing is rebuilt from the remaining positions in the hash's iteration order, rather than
  // cutting the one quad out.
  vtkPolyData* yeni = NewCizim();
  for (const vkiPaired3DPoints& p : this->Pozlar)
  {
    AddQuad(yeni, p);
  }
  // The mapper keeps its own reference to the old data until SetInputData replaces it, so
  // releasing it first does not free it under the mapper.
  this->Cizim->Delete();
  this->Cizim = yeni;
  this->Mapper->SetInputData(this->Cizim);
  this->Render();
}

// Runs on every close of the dialog (OK, cancel, Escape) and hides the drawing as hide does.
void vkiPozCekGui::on_vkiPozCekGui_finished(int)
{
  this->Actor->VisibilityOff();
  this->Render();
}
