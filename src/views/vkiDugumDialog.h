/**
 * @class   vkiDugumDialog
 * @brief   The read-only window "Düğüm Özelikleri" of one analysed node: its
 *          number, position and restraints, its loads per load case and its
 *          displacements per load case.
 *
 * The load choice lists each load case of the node's loads once; choosing
 * one shows every load of that case (one per direction). The window keeps
 * pointers to the node and the load-case list; both must outlive it.
 */
#ifndef vkiDugumDialog_h
#define vkiDugumDialog_h

#include <QDialog>
#include <QVector>

class vkiDugum;
class vkiYukCesiti;

namespace Ui
{
class vkiDugumDialog;
}

class vkiDugumDialog : public QDialog
{
  Q_OBJECT

public:
  explicit vkiDugumDialog(QWidget* parent = nullptr);
  ~vkiDugumDialog() override;

  /// Fills the window for a node and the load cases of its analysis.
  void SetDugum(vkiDugum* dugum, vkiYukCesiti* cesitler);

private slots:
  void on_DugumYukTipi_currentTextChanged(const QString& ad);
  void on_DeplasmanYukTipi_currentTextChanged(const QString& ad);

private:
  Ui::vkiDugumDialog* ui;
  vkiDugum* Dugum = nullptr;
  vkiYukCesiti* YukCesitleri = nullptr;
  QVector<int> Idler;
};

#endif
