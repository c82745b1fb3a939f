#include "DosyaSecimi.h"

#include <QDir>
#include <QFileDialog>

namespace
{
QString Choose(QFileDialog& dialog)
{
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
  {
    return QString();
  }
  return dialog.selectedFiles().constFirst();
}
}

QString ChooseFileToSave(QWidget* parent, const QString& caption, const QString& filter, const QString& suffix)
{
  QFileDialog dialog(parent, caption, QDir::homePath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The suffix is the dialog's: its question before replacing a file sees
  // the name that is written.
  dialog.setDefaultSuffix(suffix);
  return Choose(dialog);
}

QString ChooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter)
{
  QFileDialog dialog(parent, caption, QDir::homePath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Choose(dialog);
}
