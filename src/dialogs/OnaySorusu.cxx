#include "OnaySorusu.h"

#include <QMessageBox>
#include <QPushButton>

bool EvetHayirSor(QWidget* parent, const QString& baslik, const QString& metin)
{
  QMessageBox kutu(QMessageBox::Warning, baslik, metin, QMessageBox::NoButton, parent);
  // Action roles: the box finds no button for Escape among them.
  QPushButton* evet = kutu.addButton(QMessageBox::tr("Evet"), QMessageBox::ActionRole);
  kutu.addButton(QMessageBox::tr("Hayır"), QMessageBox::ActionRole);
  kutu.setDefaultButton(evet);
  kutu.exec();
  return kutu.clickedButton() == evet;
}
