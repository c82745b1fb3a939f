/**
 * @class   vkiGlobalProjeDegerleri
 * @brief   The modal dialog "Temel Proje Ayarları": the project's name, load
 *          class and live load, wind parameters, cladding, design code,
 *          storeys to load and sway options.
 *
 * The dialog works on a copy of gProjeDegerleri: the area and cladding
 * handlers recompute φ and c_s in the copy while the dialog is open, and
 * only OK writes the record, so Cancel leaves it exactly as it was. The
 * form shows the record as it is (filling it runs no handler), and a
 * number the user left reads back as the record's exact value, not its six
 * shown digits (GosterilenDegerler): OK with nothing edited writes the
 * record unchanged. The panel "Bilgi" shows a help text for the input
 * under a dragged mouse.
 */
#ifndef vkiGlobalProjeDegerleri_h
#define vkiGlobalProjeDegerleri_h

#include "scaffold/Proje/ProjeDegerleri.h"
#include "views/AralikGirdisi.h"

#include <QDialog>

#include <vector>

class ProjeDegerleriGirdileri;

/// The numeric inputs of the project values with their labels and ranges,
/// in the form's order; the storeys to load only while "Tüm Katlari Yükle"
/// is cleared.
std::vector<AralikAlani> ProjeDegerleriAlanlari(const ProjeDegerleriGirdileri& g);

namespace Ui
{
class vkiGlobalProjeDegerleri;
}

class vkiGlobalProjeDegerleri : public QDialog
{
  Q_OBJECT

public:
  /// Builds the form and fills it from gProjeDegerleri.
  explicit vkiGlobalProjeDegerleri(QWidget* parent = nullptr);
  ~vkiGlobalProjeDegerleri() override;

  /// Shows the help text of a watched input on a mouse move; never
  /// consumes the event.
  bool eventFilter(QObject* watched, QEvent* event) override;

  /// The values being edited; written to gProjeDegerleri only by OK.
  const ProjeDegerleri& GetWorkingValues() const { return this->Calisma; }

private slots:
  void on_buttonBox_accepted();
  void on_comboBox_currentIndexChanged(int index);
  void on_agOrtulu_clicked();
  void on_tabakaOrtulu_clicked();
  void on_Ortusuz_clicked();
  void on_lineEditABn_textChanged(const QString& text);
  void on_lineEditABg_textChanged(const QString& text);
  void on_QYukAuto_clicked(bool checked);
  void on_OrtuTutturmaStiliCBox_activated(int index);

private:
  /// φ and c_s of the working copy from its areas, and the c_s box.
  void UpdateCs();
  /// Enables the Cf boxes, and the area and c_s boxes, for a cladding.
  void EnableCladdingInputs(bool cfEnabled, bool areasEnabled);
  /// The same, and the Cf values of the cladding chosen.
  void SetCladdingInputs(bool cfEnabled, bool areasEnabled, const char* cfParalel);
  void InstallValidators();

  Ui::vkiGlobalProjeDegerleri* ui;
  ProjeDegerleri Calisma;
};

#endif
