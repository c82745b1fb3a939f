/**
 * @class   vkiIslenecekCepheler
 * @brief   The modal dialog "Analiz Edilecek Cepheler": the facades not
 *          chosen for analysis in a combo box, the chosen ones in a list;
 *          facades move between the two by name.
 *
 * Only OK writes the chosen list: with "Tüm Cepheleri Ekle" checked it
 * becomes every facade in facade order; otherwise the listed names from the
 * last row up, each bringing every facade of that name. The dialog owns
 * neither list nor any facade.
 */
#ifndef vkiIslenecekCepheler_h
#define vkiIslenecekCepheler_h

#include <QDialog>
#include <QVector>

#include <vector>

class vkiZelvorCephe;

namespace Ui
{
class vkiIslenecekCepheler;
}

class vkiIslenecekCepheler : public QDialog
{
  Q_OBJECT

public:
  explicit vkiIslenecekCepheler(QWidget* parent = nullptr);
  ~vkiIslenecekCepheler() override;

  /// Every facade and the chosen ones (both outlive the dialog); fills the
  /// form: a chosen facade (the same object) is listed, the others offered.
  void SetCepheler(const QVector<vkiZelvorCephe*>* tumu, std::vector<vkiZelvorCephe*>* secilen);

private slots:
  void on_buttonBox_accepted();
  void on_EkleButton_clicked();
  void on_CikarButton_clicked();

private:
  Ui::vkiIslenecekCepheler* ui = nullptr;
  const QVector<vkiZelvorCephe*>* Tumu = nullptr;
  std::vector<vkiZelvorCephe*>* Secilen = nullptr;
};

#endif
