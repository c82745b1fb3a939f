/**
 * @class   vkiCepheDialogGui
 * @brief   The modal dialog "Cephe Zelvor Menüsü": how one facade is filled
 *          with copies of the current module (counts, distances, anchors,
 *          macro settings); OK writes the settings and, when any changed,
 *          lays the scaffold anew.
 *
 * Laying the scaffold anew destroys the facade's elements, so every undo
 * history is cleared first: no entry is left pointing at them.
 */
#ifndef vkiCepheDialogGui_h
#define vkiCepheDialogGui_h

#include <QDialog>

#include <functional>

class QDoubleValidator;
class vkiZelvorCephe;
struct CepheDialogGirdileri;

namespace Ui
{
class vkiCepheDialogGui;
}

class vkiCepheDialogGui : public QDialog
{
  Q_OBJECT

public:
  /// Opens a help page by its file name ("4.html").
  using HelpOpener = std::function<void(const QString& page)>;

  explicit vkiCepheDialogGui(QWidget* parent = nullptr);
  ~vkiCepheDialogGui() override;

  /// The facade to edit (not owned); fills the form from it.
  void SetCephe(vkiZelvorCephe* cephe);
  void SetHelpOpener(HelpOpener opener) { this->Help = std::move(opener); }

private slots:
  void on_pushButton_clicked();
  void on_buttonBox_accepted();
  void on_pushButton_2_clicked();
  void on_YardimButton_clicked();

private:
  CepheDialogGirdileri Inputs() const;

  vkiZelvorCephe* Cephe = nullptr;
  QDoubleValidator* Validator = nullptr;
  QDoubleValidator* CountValidator = nullptr;
  Ui::vkiCepheDialogGui* ui;
  HelpOpener Help;
};

#endif
