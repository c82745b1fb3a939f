/**
 * @class   vkfZelvor2DShower
 * @brief   A window that shows a 2D scene in a zoom-and-pan view and saves
 *          it as a DXF file.
 */
#ifndef vkfZelvor2DShower_h
#define vkfZelvor2DShower_h

#include <QWidget>

class vkf2DScreenWidget;

namespace Ui
{
class vkfZelvor2DShower;
}

class vkfZelvor2DShower : public QWidget
{
  Q_OBJECT

public:
  explicit vkfZelvor2DShower(QWidget* parent = nullptr);
  ~vkfZelvor2DShower() override;

  vkf2DScreenWidget* GetView() const;

private slots:
  /// Asks for a file name and exports the view's scene; a file that could
  /// not be written is reported.
  void on_pushButton_clicked();

private:
  Ui::vkfZelvor2DShower* ui;
};

#endif
