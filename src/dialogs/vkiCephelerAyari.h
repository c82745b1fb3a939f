/**
 * @class   vkiCephelerAyari
 * @brief   The modal dialog "Cepheler Ayarı": lays out the building's plan
 *          as a single facade with its two returns, or as lines drawn on
 *          the 2D canvas over a reference drawing, and gives it back on OK.
 *
 * OK (after a question when facades of the collection it lays out hold
 * elements) keeps the plan the user laid out (GetTaslak); the command that
 * opened the dialog replaces the facades with it. OK on the single facade
 * as the collection showed it, neither size typed in, closes the dialog as
 * Cancel does: no plan, no question. A plan that came from a drawing shows
 * as such in the empty length field, whose tool tip says that OK without a
 * length leaves it, as it does. A size the user left reads as the
 * collection's exact value (GosterilenDegerler). The dialog writes no
 * facade. A reference drawing is read into
 * a new scene, which takes the place of the old one only when the reader
 * succeeded and something was drawn; DWG files are refused with a
 * message. Help pages go through the opener the caller hands over.
 */
#ifndef vkiCephelerAyari_h
#define vkiCephelerAyari_h

#include "CepheTaslagi.h"

#include <QDialog>
#include <QPointF>

#include <functional>
#include <memory>

class QGraphicsItem;
class QGraphicsScene;
class vkf2DCepheCizimi;
class vkfLineMapper;
class vkfReferansOkuyucu;
class vkiZelvorCepheler;

namespace Ui
{
class vkiCephelerAyari;
}

class vkiCephelerAyari : public QDialog
{
  Q_OBJECT

public:
  /// Makes the reader of DXF reference drawings; vkfCadHandler unless set.
  using ReaderFactory = std::function<std::unique_ptr<vkfReferansOkuyucu>()>;
  /// Opens a help page by its file name ("3.html") over the dialog.
  using HelpOpener = std::function<void(QWidget* parent, const QString& page)>;

  explicit vkiCephelerAyari(QWidget* parent = nullptr);
  ~vkiCephelerAyari() override;

  /// The grid line mapper asked for the number of grids; null counts 0.
  void SetLineMapper(vkfLineMapper* mapper) { this->LineMapper = mapper; }
  void SetReaderFactory(ReaderFactory factory) { this->Readers = std::move(factory); }
  void SetHelpOpener(HelpOpener opener) { this->Help = std::move(opener); }

  /// The collection the plan will replace (gCepheler() until set): the
  /// fields show its facade length (a plan from a drawing: none, and what
  /// it is) and building height, and OK asks before
  /// its elements go (OK with neither typed in lays nothing and asks
  /// nothing). Null for a new project: the defaults, no question.
  void SetCepheler(const vkiZelvorCepheler* cepheler);

  /// The plan chosen with OK; meaningful once the dialog is accepted.
  const CepheTaslagi& GetTaslak() const { return this->Taslak; }

  vkf2DCepheCizimi* GetCanvas() const;
  QGraphicsScene* GetUnderlayScene() const { return this->Underlay; }
  QGraphicsItem* GetCurrentItem() const { return this->CurrentItem; }

private slots:
  void on_buttonBox_accepted();
  void on_pushButton_clicked();
  void SetMousePosition(QPointF position);
  void ItemSelected(QGraphicsItem* item);
  void on_DegistirButton_clicked();
  void on_EgimliYuzeyCikinki_valueChanged(double value);
  void on_TekliCephe_clicked(bool checked);
  void on_CokluCephe_clicked(bool checked);
  void on_SerbestCizim_clicked(bool checked);
  void on_BirimCBox_currentIndexChanged(int index);
  void on_DialogOpacity_sliderMoved(int position);
  void on_YardimButton_clicked();
  void on_XLabel_textChanged(const QString& text);
  void on_YLabel_textChanged(const QString& text);

private:
  /// Makes the plan from the inputs; false when refused.
  bool BuildOutline();
  /// Shows a point's position relative to the origin, y up, in X and Y.
  void ShowPointPosition(QGraphicsItem* point);
  /// Reads a reference file into a new scene; null when nothing was read.
  QGraphicsScene* ReadReference(const QString& name, const QString& ext, bool& transformBlock);

  Ui::vkiCephelerAyari* ui;
  vkfLineMapper* LineMapper = nullptr;
  QGraphicsScene* Underlay = nullptr;
  QGraphicsItem* CurrentItem = nullptr;
  CepheTaslagi Taslak;
  const vkiZelvorCepheler* Cepheler = nullptr;
  /// The collection's plan came from a drawing, not from a single facade.
  bool CizimdenPlan = false;
  ReaderFactory Readers;
  HelpOpener Help;
};

#endif
