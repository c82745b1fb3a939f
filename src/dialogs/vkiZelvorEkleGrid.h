/**
 * @class   vkiZelvorEkleGrid
 * @brief   Enters a grid point (X, Y, Z and H) or, with "KolonEkleCBox"
 *          ticked, a column instead; reports every change live and the
 *          final point on OK.
 *
 * Each input is read as a decimal number (text that is no number gives 0)
 * and cut toward zero; a ticked box makes the point (0, 0, 0, 0).
 */
#ifndef vkiZelvorEkleGrid_h
#define vkiZelvorEkleGrid_h

#include <QDialog>
#include <QMetaType>

#include <cstdint>

namespace Ui
{
class vkiZelvorEkleGrid;
}

class vkiZelvorEkleGrid : public QDialog
{
  Q_OBJECT

public:
  /// The point the dialog reports, in whole units.
  struct Point
  {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t h = 0;
  };

  explicit vkiZelvorEkleGrid(QWidget* parent = nullptr);
  ~vkiZelvorEkleGrid() override;

  /// The point as the inputs give it now.
  Point GetPoint() const;
  /// Computes the point and emits VeriChanged.
  void UpdateGrid();

  /// An input's value: the decimal number cut toward zero, 0 for text that
  /// is no number, held within the range of a 32-bit integer.
  static std::int32_t ReadValue(const QString& text);

signals:
  void VeriChanged(vkiZelvorEkleGrid::Point point);
  void Closed(bool kolon, vkiZelvorEkleGrid::Point point);
  void AngleChanged(double aci);

private slots:
  void on_XVeri_textChanged(const QString& arg1);
  void on_YVeri_textChanged(const QString& arg1);
  void on_ZVeri_textChanged(const QString& arg1);
  void on_HVeri_textChanged(const QString& arg1);
  void on_buttonBox_accepted();
  void on_KolonEkleCBox_clicked(bool checked);

private:
  Ui::vkiZelvorEkleGrid* ui;
};

Q_DECLARE_METATYPE(vkiZelvorEkleGrid::Point)

#endif
