#include "OnaySorusu.h"

#include <QPushButton>

bool EvetHayirSor(QWidget* parent, const QString& baslik, const QString& metin)
{
  QMessageBox kutu(QMessageBox::Warning, baslik, metin, QMessageBox::NoButton, parent);
  // Action roles keep the buttons in the order they are added.
  QPushButton* evet = kutu.addButton(QMessageBox::tr("Evet"), QMessageBox::ActionRole);
  QPushButton* hayir = kutu.addButton(QMessageBox::tr("Hayır"), QMessageBox::ActionRole);
  kutu.setDefaultButton(hayir);
  kutu.setEscapeButton(hayir);
  kutu.exec();
  return kutu.clickedButton() == evet;
}

bool YikiciSoru(QWidget* parent, QMessageBox::Icon icon, const QString& baslik, const QString& metin)
{
  QMessageBox kutu(icon, baslik, metin, QMessageBox::Yes | QMessageBox::No, parent);
  // Qt's own texts carry accelerators ("&Yes", "&Evet"): these do not.
  kutu.button(QMessageBox::Yes)->setText(QMessageBox::tr("Evet"));
  kutu.button(QMessageBox::No)->setText(QMessageBox::tr("Hayır"));
  kutu.setDefaultButton(QMessageBox::No);
  kutu.setEscapeButton(QMessageBox::No);
  return kutu.exec() == QMessageBox::Yes;
}
