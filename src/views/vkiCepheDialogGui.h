/**
 * @class   vkiCepheDialogGui
 * @brief   The modal dialog "Cephe Zelvor Menüsü": how one facade is filled
 *          with copies of the current module (counts, distances, anchors,
 *          macro settings). OK checks the inputs and keeps what the user
 *          chose (GetChoice): the name and, when any setting changed, the
 *          settings to lay the scaffold anew by.
 *
 * The dialog reads the facade and never writes it: the command applies the
 * choice (ApplyChoice). A distance the user left reads as the facade's
 * exact value, not its six shown digits (GosterilenDegerler), so OK with
 * nothing edited chooses no new scaffold. "Otomatik Hesapla" tries the
 * typed reference distance and gap on the facade and puts both back.
 */
#ifndef vkiCepheDialogGui_h
#define vkiCepheDialogGui_h

#include "CepheDialogKurallari.h"

#include <QDialog>

#include <functional>

class QDoubleValidator;
class vkiZelvorCephe;

namespace Ui
{
class vkiCepheDialogGui;
}

class vkiCepheDialogGui : public QDialog
{
  Q_OBJECT

public:
  /// Opens a help page by its file name ("4.html") over the dialog.
  using HelpOpener = std::function<void(QWidget* parent, const QString& page)>;

  explicit vkiCepheDialogGui(QWidget* parent = nullptr);
  ~vkiCepheDialogGui() override;

  /// The facade to edit (not owned); fills the form from it.
  void SetCephe(vkiZelvorCephe* cephe);
  void SetHelpOpener(HelpOpener opener) { this->Help = std::move(opener); }
  /// What the user chose with OK; meaningful once the dialog is accepted.
  const CepheSecimi& GetChoice() const { return this->Secim; }

private slots:
  void on_pushButton_clicked();
  void on_buttonBox_accepted();
  void on_pushButton_2_clicked();
  void on_YardimButton_clicked();

private:
  CepheDialogGirdileri Inputs() const;

  vkiZelvorCephe* Cephe = nullptr;
  CepheSecimi Secim;
  QDoubleValidator* Validator = nullptr;
  QDoubleValidator* CountValidator = nullptr;
  Ui::vkiCepheDialogGui* ui;
  HelpOpener Help;
};

#endif
