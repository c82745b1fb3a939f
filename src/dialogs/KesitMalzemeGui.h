/**
 * @class   KesitMalzemeGui
 * @brief   The modal dialog "Kesit Ayarları": adds tube, box and U profile
 *          sections to the section library gKesitler, changes and deletes
 *          them.
 *
 * Every add, change and delete acts on the library at once; there is no
 * cancel. Dimensions are typed in mm and stored in cm. A change rewrites
 * the entry's section and material in place, so every user of the entry
 * sees the new values; what the user left of the entry shown (a dimension,
 * the grade, the colour) stays exactly as it was (GosterilenDegerler), so
 * "Değiştir" with nothing edited changes nothing, and says that it changed
 * nothing rather than "Kesit Degiştirildi.". Dimensions that enclose
 * no area are refused, and so is deleting an entry that is in use (an undo
 * history included) or is the anchor section (KesitSilme).
 */
#ifndef KesitMalzemeGui_h
#define KesitMalzemeGui_h

#include "views/AralikGirdisi.h"

#include <QColor>
#include <QDialog>

#include <vector>

class QDoubleValidator;
struct KesitGirdisi;

namespace Ui
{
class KesitMalzemeGui;
}

class KesitMalzemeGui : public QDialog
{
  Q_OBJECT

public:
  explicit KesitMalzemeGui(QWidget* parent = nullptr);
  ~KesitMalzemeGui() override;

private slots:
  void on_KesitEkle_clicked(bool checked);
  void on_KesitDegistirSil_clicked(bool checked);
  void on_ProfilTipi_currentIndexChanged(int index);
  void on_EkleDegistirButton_clicked();
  void on_MevcutKesitler_currentIndexChanged(int index);
  void on_SilButton_clicked();
  void on_RenkButton_clicked();
  void on_pushButton_clicked();

private:
  void FillKesitler();
  void FillMalzemeler();
  void DeleteKesit(int index);
  void SetRenkButtonColor(const QColor& renk);
  QColor GetRenkButtonColor() const;
  void ClearKesitFormu();
  /// Shows or hides the list, its label and the delete button (change mode).
  void ShowChangeWidgets(bool goster);
  /// The profile type and dimensions as typed.
  KesitGirdisi Girdi() const;
  /// The dimension inputs the profile type shows, with labels and ranges.
  std::vector<AralikAlani> RangedInputs() const;

  QDoubleValidator* Dogrulayici = nullptr;
  Ui::KesitMalzemeGui* ui = nullptr;
  QColor RenkButonRengi;
};

#endif
