/**
 * @class   vkfInfoDialog
 * @brief   The about box "Program Bilgileri": the logo, the program title
 *          with the build text, and the maker's contact text.
 */
#ifndef vkfInfoDialog_h
#define vkfInfoDialog_h

#include <QDialog>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class Ui_vkfInfoDialog
{
public:
  QGridLayout* gridLayout;
  QVBoxLayout* verticalLayout_2;
  QVBoxLayout* verticalLayout;
  QLabel* Logo;
  QHBoxLayout* horizontalLayout_2;
  QLabel* ProgramIno;
  QLabel* CompanyInfo;
  QHBoxLayout* horizontalLayout;
  QPushButton* pushButton;

  void setupUi(QDialog* dialog);
  void retranslateUi(QDialog* dialog);
};

namespace Ui
{
class vkfInfoDialog : public Ui_vkfInfoDialog
{
};
}

class vkfInfoDialog : public QDialog
{
  Q_OBJECT

public:
  explicit vkfInfoDialog(QWidget* parent = nullptr);
  ~vkfInfoDialog() override;

  Ui::vkfInfoDialog* GetUi() const { return this->ui; }

private:
  Ui::vkfInfoDialog* ui;
};

#endif
