/**
 * @class   vkiCubukDialog
 * @brief   The read-only window "Çubuk Özellikleri" of one analysed bar: its
 *          ends, nodes, releases, roll angle and length, its section and
 *          material, its loads and its end forces per load case.
 *
 * The window keeps pointers to the bar and the load-case list it was given;
 * both must outlive it. Nothing in it changes the model.
 */
#ifndef vkiCubukDialog_h
#define vkiCubukDialog_h

#include <QDialog>
#include <QVector>

#include <vector>

class vkiCubuk;
class vkiYukCesiti;
class vkiYukCubuk;

namespace Ui
{
class vkiCubukDialog;
}

class vkiCubukDialog : public QDialog
{
  Q_OBJECT

public:
  explicit vkiCubukDialog(QWidget* parent = nullptr);
  ~vkiCubukDialog() override;

  /// Fills the window for a bar and the load cases of its analysis (the
  /// int is not used).
  void SetCubuk(vkiCubuk* cubuk, vkiYukCesiti* cesitler, int = 0);

  /// The text of the position, nodes, releases, angle and length of a bar.
  static QString GenelBilgiMetni(const vkiCubuk& cubuk);

private slots:
  void on_ReaksiyonYukTipi_currentTextChanged(const QString& ad);
  void on_CubukYukTipi_currentIndexChanged(int index);

private:
  Ui::vkiCubukDialog* ui;
  vkiCubuk* Cubuk = nullptr;
  vkiYukCesiti* YukCesitleri = nullptr;
  std::vector<vkiYukCubuk*> Yukler;
  QVector<int> Idler;
};

#endif
