/*
 * Gathers a building plan into Taslak, either a single facade from the length and height fields or
 * the lines drawn on the canvas scaled by the unit box, over a reference drawing held in the
 * underlay scene. Canvas signals feed the mouse position and the selection, and the selected point
 * or line is edited through the X, Y and overhang fields. OK checks sizes and scale, asks before
 * elements of the collection go, then BuildOutline fills Taslak, which the caller reads after
 * accept. SetCepheler belongs before the dialog is shown, since it overwrites the defaults the
 * constructor puts in the fields.
 */
#include "vkiCephelerAyari.h"
#include "ui_vkiCephelerAyari.h"

#include "OnaySorusu.h"
#include "vkf2DCepheCizimi.h"
#include "vkf2DCepheOgeleri.h"
#include "vkfCadHandler.h"
#include "vkfReferansOkuyucu.h"

#include "views/AralikGirdisi.h"
#include "views/DosyaSecimi.h"
#include "views/GosterilenDegerler.h"
#include "views/KomutSiniri.h"

#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"

#include <vtkActor.h>
#include <vtkRenderer.h>

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QSvgRenderer>

#include <cmath>

namespace
{
// Six significant digits, so 1234.5678 shows as "1234.57".
QString Six(double v)
{
  return QString::number(v, 'g', 6);
}
}

vkiCephelerAyari::vkiCephelerAyari(QWidget* parent)
  : QDialog(parent)
  , ui(new Ui::vkiCephelerAyari)
{
  this->ui->setupUi(this);
  RouteNamedSlots(this);
  this->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
    Qt::CustomizeWindowHint);
  // The underlay is parented to the dialog, yet it is also deleted explicitly whenever it is
  // replaced and in the destructor.
  this->Underlay = new QGraphicsScene(this);
  this->ui->widget->setScene(this->Underlay);
  ConnectCommand(this->ui->widget, &vkf2DCepheCizimi::MousePosition, this, &vkiCephelerAyari::SetMousePosition);
  ConnectCommand(this->ui->widget, &vkf2DCepheCizimi::CurrentSelectedItem, this, &vkiCephelerAyari::ItemSelected);
  // Each spin box value goes straight to the canvas's UpdateSize.
  ConnectCommand(this->ui->doubleSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged),
    this->ui->widget, &vkf2DCepheCizimi::UpdateSize);
  this->CurrentItem = nullptr;
  this->ui->TekliCephe->setChecked(true);
  // setChecked emits no clicked signal, so the handler is called by hand to set up the
  // single-facade layout and the default sizes.
  this->on_TekliCephe_clicked(true);
  this->ui->SerbestCizim->hide();
  // The multi-facade choice starts disabled and the free drawing choice hidden.
  this->ui->CokluCephe->setEnabled(false);
  this->ui->widget->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
  // The default factory makes a new vkfCadHandler for each DXF read; SetReaderFactory replaces it.
  this->Readers = [] { return std::unique_ptr<vkfReferansOkuyucu>(vkfCadHandler::New()); };
  // Until SetCepheler is called, the global collection is the one OK asks about.
  this->Cepheler = gCepheler();
}

void vkiCephelerAyari::SetCepheler(const vkiZelvorCepheler* cepheler)
{
  this->Cepheler = cepheler;
  // Reset on every call, so a later collection with a single-facade outline is not taken for a
  // drawn plan.
  this->CizimdenPlan = false;
  // A null collection or an empty outline leaves the constructor's defaults in both fields.
  if (cepheler && !cepheler->GetOutline().empty())
  {
    SayiGoster(this->ui->CepheYuksekligi, cepheler->GetBuildingHeight());
    // A single-facade outline has one length to show, and CizimdenPlan stays false for it.
    if (TekliCepheMi(cepheler->GetOutline()))
    {
      SayiGoster(this->ui->CepheUzunlugu, TekliCepheUzunlugu(cepheler->GetOutline()));
      return;
    }
    // A plan from a drawing has no single length to show: the field says
    // what the plan is, and stays empty for a single facade to take its place.
    this->CizimdenPlan = true;
    // This empty text is what on_buttonBox_accepted reads as no length typed.
    AlaniTemizle(this->ui->CepheUzunlugu);
    const QString plan = tr("Çizimden gelen plan");
    this->ui->CepheUzunlugu->setPlaceholderText(plan);
    // Wide enough to say it whole (the text, and room for the frame).
    const QFontMetrics olcu = this->ui->CepheUzunlugu->fontMetrics();
    this->ui->CepheUzunlugu->setMinimumWidth(olcu.horizontalAdvance(plan) + 4 * olcu.averageCharWidth());
    this->ui->TekliCephe_2->updateGeometry();
    this->layout()->activate(); // the dialog widens to it, shown or not
    this->ui->CepheUzunlugu->setToolTip(
      tr("Bu projenin planı bir çizimden gelmektedir; bu pencerede yalnız tekli cephe çizilebilir.\n"
         "Bir uzunluk girilirse plan tekli cepheyle değiştirilir; girilmezse Tamam planı olduğu gibi bırakır."));
  }
}

vkiCephelerAyari::~vkiCephelerAyari()
{
  // The canvas must not show the scene while it goes.
  QGraphicsScene empty;
  // A temporary empty scene stands in while the underlay is deleted, and the view is detached
  // before that temporary goes out of scope, so the view never holds a deleted scene.
  this->ui->widget->setScene(&empty);
  delete this->Underlay;
  this->Underlay = nullptr;
  this->ui->widget->setScene(nullptr);
  delete this->ui;
}

vkf2DCepheCizimi* vkiCephelerAyari::GetCanvas() const
{
  return this->ui->widget;
}

void vkiCephelerAyari::on_TekliCephe_clicked(bool checked)
{
  this->ui->label_2->setText(tr("Bina Yükseklği (cm) :"));
  this->ui->CepheYuksekligi->setToolTip(QString());
  // The two layouts are shown and enabled opposite to each other according to checked.
  this->ui->CokluCephe_2->setEnabled(!checked);
  this->ui->CokluCephe_2->setVisible(!checked);
  this->ui->PostionLabel->setVisible(!checked);
  this->ui->widget->setVisible(!checked);
  this->ui->TekliCephe_2->setEnabled(checked);
  this->ui->TekliCephe_2->setVisible(checked);
  this->ui->CepheUzunlugu->setEnabled(checked);
  // Length 0 and height 1000 are the defaults; SetCepheler overwrites them for an existing
  // collection.
  this->ui->CepheUzunlugu->setText("0");
  this->ui->CepheYuksekligi->setText("1000");
  this->repaint();
  if (checked)
  {
    // Qt clamps a resize to the minimum size, so this shrinks the window to what the single-facade
    // controls need.
    this->resize(50, 50);
  }
}

void vkiCephelerAyari::on_CokluCephe_clicked(bool checked)
{
  this->ui->label_2->setText(tr("Bina Yükseklği (cm) :"));
  this->ui->CepheYuksekligi->setToolTip(QString());
  this->ui->CokluCephe_2->setEnabled(checked);
  this->ui->CokluCephe_2->setVisible(checked);
  this->ui->PostionLabel->setVisible(checked);
  this->ui->widget->setVisible(checked);
  this->ui->TekliCephe_2->setEnabled(checked);
  this->ui->TekliCephe_2->setVisible(checked);
  this->ui->CepheUzunlugu->setEnabled(!checked);
  // Index 1 sets the scale to "1" through on_BirimCBox_currentIndexChanged.
  this->ui->BirimCBox->setCurrentIndex(1);
  this->ui->CepheYuksekligi->setText("1000");
}

void vkiCephelerAyari::on_SerbestCizim_clicked(bool) {}

void vkiCephelerAyari::on_BirimCBox_currentIndexChanged(int index)
{
  // Index -1 comes from an emptied box, and the scale field is then left as it was.
  if (index < 0)
  {
    return;
  }
  this->ui->CizimOlcekLEdit->clear();
  this->ui->CizimOlcekLEdit->setEnabled(false);
  // Indexes 0, 1 and 2 fix the scale at 0.1, 1 and 100 with the field locked; any later index
  // unlocks it for a typed scale, which BuildOutline passes to CizimTaslagi.
  switch (index)
  {
    case 0: this->ui->CizimOlcekLEdit->setText("0.1"); break;
    case 1: this->ui->CizimOlcekLEdit->setText("1"); break;
    case 2: this->ui->CizimOlcekLEdit->setText("100"); break;
    default: this->ui->CizimOlcekLEdit->setEnabled(true); break;
  }
}

void vkiCephelerAyari::ShowPointPosition(QGraphicsItem* point)
{
  // Scene y grows downward, so Y is negated: a point 50 above the origin has scene y 50 less than
  // the origin's and shows Y as 50.
  const QPointF d = point->pos() - this->ui->widget->GetOrigin();
  this->ui->XLabel->setText(Six(d.x()));
  this->ui->YLabel->setText(Six(-d.y()));
}

void vkiCephelerAyari::ItemSelected(QGraphicsItem* item)
{
  this->CurrentItem = item;
  // A point enables the X and Y fields and locks the overhang, while a line does the reverse and
  // shows its own length.
  if (vkf2DCepheCizimi::IsPoint(item))
  {
    this->ui->OzelliklerGroup->setEnabled(true);
    this->ui->XLabel->setEnabled(true);
    this->ui->YLabel->setEnabled(true);
    this->ui->EgimliYuzeyCikinki->setEnabled(false);
    this->ui->DegistirButton->setEnabled(true);
    this->ShowPointPosition(item);
    // While a point is current, this reaches on_EgimliYuzeyCikinki_valueChanged, which changes
    // nothing, because only lines are edited there.
    this->ui->EgimliYuzeyCikinki->setValue(0.0);
    this->ui->CepheUzunlugu->setText("-");
  }
  else if (vkf2DCepheCizimi::IsLine(item))
  {
    // IsLine is what makes the static_cast to vkf2DCepheFront valid.
    auto* line = static_cast<vkf2DCepheFront*>(item);
    this->ui->OzelliklerGroup->setEnabled(true);
    this->ui->XLabel->setEnabled(false);
    this->ui->YLabel->setEnabled(false);
    this->ui->EgimliYuzeyCikinki->setEnabled(true);
    this->ui->DegistirButton->setEnabled(true);
    this->ui->XLabel->setText("-");
    this->ui->YLabel->setText("-");
    this->ui->EgimliYuzeyCikinki->setValue(line->GetOverhang());
    const QPointF d = line->GetPointB()->pos() - line->GetPointA()->pos();
    // The length is the distance between the end points in scene units; A at (0,0) and B at
    // (300,400) show "500".
    this->ui->CepheUzunlugu->setText(Six(std::hypot(d.x(), d.y())));
  }
  else if (!item)
  {
    // With nothing selected the fields are blanked and the group is locked; any other kind of item
    // leaves them as they were.
    this->ui->XLabel->setText("-");
    this->ui->YLabel->setText("-");
    this->ui->EgimliYuzeyCikinki->setValue(0.0);
    this->ui->OzelliklerGroup->setEnabled(false);
    this->ui->CepheUzunlugu->setText("-");
  }
}

void vkiCephelerAyari::SetMousePosition(QPointF p)
{
  // The shortest text that reads back as the same number, so a position on
  // a scaled reference drawing is shown whole, not cut to six digits.
  const auto kisa = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
  this->ui->PostionLabel->setText(QString("X:%1 - Y:%2").arg(kisa(p.x()), kisa(-p.y())));
  // Each mouse report also refreshes the selected point's X and Y from its current position.
  if (vkf2DCepheCizimi::IsPoint(this->CurrentItem))
  {
    this->ShowPointPosition(this->CurrentItem);
  }
}

void vkiCephelerAyari::on_DegistirButton_clicked()
{
  if (vkf2DCepheCizimi::IsPoint(this->CurrentItem))
  {
    auto* point = static_cast<vkf2DCephePoint*>(this->CurrentItem);
    const QPointF o = this->ui->widget->GetOrigin();
    const double x = this->ui->XLabel->text().toDouble();
    const double y = this->ui->YLabel->text().toDouble();
    // The inverse of ShowPointPosition: the shown Y is subtracted back from the origin's y.
    point->setPos(o.x() + x, o.y() - y);
    point->UpdateLines();
  }
  else if (vkf2DCepheCizimi::IsLine(this->CurrentItem))
  {
    auto* line = static_cast<vkf2DCepheFront*>(this->CurrentItem);
    const double v = this->ui->EgimliYuzeyCikinki->value();
    // Only a changed value touches the line, so applying the same overhang again does not relabel
    // it.
    if (v != line->GetOverhang())
    {
      line->SetOverhang(v);
      line->UpdateLineLabel();
    }
  }
}

void vkiCephelerAyari::on_XLabel_textChanged(const QString&)
{
  // Each edit of X or Y is applied at once, as the Degistir button would apply it.
  this->on_DegistirButton_clicked();
}

void vkiCephelerAyari::on_YLabel_textChanged(const QString&)
{
  this->on_DegistirButton_clicked();
}

void vkiCephelerAyari::on_EgimliYuzeyCikinki_valueChanged(double v)
{
  if (vkf2DCepheCizimi::IsLine(this->CurrentItem))
  {
    auto* line = static_cast<vkf2DCepheFront*>(this->CurrentItem);
    if (v != line->GetOverhang())
    {
      line->SetOverhang(v);
      line->UpdateLineLabel();
    }
  }
}

void vkiCephelerAyari::on_DialogOpacity_sliderMoved(int position)
{
  // Slider positions are percentages; 40 gives an opacity of 0.4.
  this->setWindowOpacity(position / 100.0);
}

void vkiCephelerAyari::on_YardimButton_clicked()
{
  // Without an opener the help button does nothing.
  if (this->Help)
  {
    this->Help(this, QStringLiteral("3.html"));
  }
}

QGraphicsScene* vkiCephelerAyari::ReadReference(
  const QString& name, const QString& ext, bool& transformBlock)
{
  // Cleared first, so every failing path reports false.
  transformBlock = false;
  // Every path that returns null deletes this scene; only a returned scene outlives the call.
  auto* scene = new QGraphicsScene(this);
  if (ext == "SVG")
  {
    auto* svg = new QGraphicsSvgItem(name);
    // An SVG that does not parse is dropped, which leaves the scene empty and the result null
    // below.
    if (svg->renderer()->isValid())
    {
      scene->addItem(svg);
    }
    else
    {
      delete svg;
    }
  }
  else if (this->Readers)
  {
    // DXF goes to the factory's reader; with no factory or a null reader the scene stays empty.
    std::unique_ptr<vkfReferansOkuyucu> reader = this->Readers();
    if (reader)
    {
      reader->SetFileName(name);
      reader->SetScene(scene);
      // Only -1 counts as failure, and the block flag is read only after a read that did not fail.
      if (reader->ReadFile() == -1)
      {
        delete scene;
        return nullptr;
      }
      transformBlock = reader->HasTransformBlock();
    }
  }
  // A read that drew nothing is treated like a failed one.
  if (scene->items().isEmpty())
  {
    delete scene;
    return nullptr;
  }
  return scene;
}

void vkiCephelerAyari::on_pushButton_clicked()
{
  const QString name =
    ChooseFileToOpen(this, tr("Referans Dosya Seçimi"), tr("Adobe Dxf(*dxf)") + ";;" + tr("Vektörel Dosya(*svg)"));
  if (name.isEmpty())
  {
    return;
  }
  // The last three characters, upper-cased: "plan.dxf" gives "DXF".
  const QString ext = name.right(3).toUpper();
  // Any other extension returns without a message.
  if (ext != "DWG" && ext != "DXF" && ext != "SVG")
  {
    return;
  }
  if (ext == "DWG")
  {
    QMessageBox::warning(this, tr("Uyari!"),
      tr("DWG dosyaları desteklenmiyor.\nÇizimi DXF olarak kaydedip tekrar deneyiniz."), QMessageBox::Ok);
    return;
  }
  // Read first: the drawn points and lines go with the old scene only when
  // the new one has something to show.
  bool transformBlock = false;
  QGraphicsScene* scene = this->ReadReference(name, ext, transformBlock);
  if (!scene)
  {
    QMessageBox::warning(this, tr("Uyari!"), tr("Referans dosyası okunamadı!"), QMessageBox::Ok);
    return;
  }
  this->ui->widget->UpdateColors();
  this->ui->widget->setScene(scene);
  // The old underlay is deleted only after the view shows the new scene.
  delete this->Underlay;
  this->Underlay = scene;
  this->ui->widget->ResetOrigin();
  if (transformBlock)
  {
    QMessageBox::warning(this, tr("Uyari!"),
      tr("Cizim Dosyası Transform İçeren Block'a Sahiptir Bu Çizimlerin Yanlış Görüntülenmesine "
         "Sebeb Olabilir!\nÖlçeğe Dikkat Ediniz"),
      QMessageBox::Ok);
  }
}

void vkiCephelerAyari::on_buttonBox_accepted()
{
  // The single facade as SetCepheler showed it, untouched: there is no new
  // plan to lay, so nothing is asked and nothing replaced. A size typed
  // over, even as it was, asks for the plan anew.
  const auto dokunuldu = [](const QLineEdit* alan) { return alan->isModified() || AlanDegisti(alan); };
  // A plan from a drawing with no length typed: no single facade to lay in
  // its place, as the field said; OK leaves the plan as untouched OK does.
  const bool uzunlukYok = this->CizimdenPlan && this->ui->CepheUzunlugu->text().isEmpty();
  const bool yukseklikYazildi = dokunuldu(this->ui->CepheYuksekligi);
  // For example, with a drawn plan, an empty length and a retyped height, this test fails on the
  // height; the next one warns and returns, and the dialog stays open.
  if (this->ui->TekliCephe->isChecked() && (uzunlukYok || !dokunuldu(this->ui->CepheUzunlugu)) &&
    !yukseklikYazildi)
  {
    this->reject();
    return;
  }
  // A height alone has no facade of its own to be laid at here.
  if (this->ui->TekliCephe->isChecked() && uzunlukYok)
  {
    QMessageBox::warning(this, tr("Uyari"),
      tr("Çizimden gelen planın yüksekliği burada tek başına değiştirilemez: bir cephe uzunluğu girilirse "
         "plan bu yükseklikte tekli cepheyle değiştirilir."),
      QMessageBox::Ok);
    return;
  }
  const double L = AlanDegeri(AlanMetni(this->ui->CepheUzunlugu));
  const double H = AlanDegeri(AlanMetni(this->ui->CepheYuksekligi));
  // In multi mode only the height is checked, against BinaYuksekligi; the length field plays no
  // part.
  const TekliCepheDenetimi denetim = this->ui->TekliCephe->isChecked()
    ? TekliCepheyiDenetle(L, H)
    : DegerSinirlari::Icinde(H, DegerSinirlari::BinaYuksekligi) ? TekliCepheDenetimi::Gecerli
                                                                : TekliCepheDenetimi::YukseklikAraligi;
  // Each failing case warns and returns with the dialog still open.
  switch (denetim)
  {
    case TekliCepheDenetimi::Sifir:
      QMessageBox::warning(this, tr("Uyari"), tr("Cephe genişliği ve/veya uzunluğu 0 olamaz!"),
        QMessageBox::Ok);
      return;
    case TekliCepheDenetimi::UzunlukAraligi:
      AralikUyarisiGoster(this, tr("Cephe Uzunluğu(cm)"), DegerSinirlari::CepheUzunlugu);
      return;
    case TekliCepheDenetimi::YukseklikAraligi:
      AralikUyarisiGoster(this, tr("Bina Yükseklği (cm)"), DegerSinirlari::BinaYuksekligi);
      return;
    case TekliCepheDenetimi::Gecerli: break;
  }
  const QString olcek = this->ui->CizimOlcekLEdit->text();
  // The scale is checked only in multi mode; text such as "abc" reads as 0 and is refused like 0.
  if (this->ui->CokluCephe->isChecked() && (olcek.isEmpty() || olcek.toDouble() <= 0.0))
  {
    QMessageBox::warning(this, tr("Uyari"),
      tr("Birim ve ölçeği boş veya 0'dan küçük bir değer olamaz!"), QMessageBox::Ok);
    return;
  }
  bool elemanVar = false;
  // A null collection loops over an empty vector, so no question is asked.
  for (vkiZelvorCephe* c : this->Cepheler ? this->Cepheler->GetFacades() : QVector<vkiZelvorCephe*>())
  {
    elemanVar = elemanVar || !c->GetElements().isEmpty();
  }
  if (elemanVar)
  {
    if (!YikiciSoru(this, QMessageBox::Warning, tr("Uyari"),
          tr("Cephedeki tüm elemanlar silinecek!\n Silmek istediğinizden emin misiniz?")))
    {
      // Answering no cancels the whole dialog rather than going back to editing.
      this->reject();
      return;
    }
  }
  // Only a successful build accepts; a refused one has shown its own warning and keeps the dialog
  // open.
  if (this->BuildOutline())
  {
    this->accept();
  }
}

bool vkiCephelerAyari::BuildOutline()
{
  const bool tekli = this->ui->TekliCephe->isChecked();
  const vkf2DCepheCizimi* canvas = this->ui->widget;
  // A drawn plan needs at least three lines.
  if (!tekli && canvas->GetLines().size() < 3)
  {
    QMessageBox::warning(this, tr("Uyarı!"), tr("Cizgi Sayısı 3'ten Küçük Olamaz!"), QMessageBox::Ok);
    return false;
  }
  std::vector<TaslakSegmenti> segmentler;
  if (tekli)
  {
    segmentler = TekliCepheTaslagi(AlanDegeri(AlanMetni(this->ui->CepheUzunlugu)));
  }
  else
  {
    std::vector<TaslakCizgisi> cizgiler;
    for (const vkf2DCepheFront* line : canvas->GetLines())
    {
      // Raw scene positions and the overhang are passed on; CizimTaslagi applies the scale and the
      // origin.
      cizgiler.push_back({ line->GetPointA()->pos(), line->GetPointB()->pos(), line->GetOverhang() });
    }
    segmentler =
      CizimTaslagi(cizgiler, this->ui->CizimOlcekLEdit->text().toDouble(), canvas->GetOrigin());
    // Scaled, the lines must stay within the plan's range.
    if (!TaslakAraliktaMi(segmentler))
    {
      AralikUyarisiGoster(this, tr("Ölçeklenmiş cephe çizgilerinin koordinatları (cm)"),
        DegerSinirlari::CizimKoordinati);
      return false;
    }
  }
  // With no mapper, TaslakYuksekligi gets zero grids.
  const int izgaralar = this->LineMapper ? this->LineMapper->GetNumberOfGrids() : 0;
  // Taslak is written only here, at the end of a successful build, so a refused OK leaves the
  // earlier plan in place.
  this->Taslak = { segmentler, TaslakYuksekligi(AlanDegeri(AlanMetni(this->ui->CepheYuksekligi)), izgaralar) };
  return true;
}
