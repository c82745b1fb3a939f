#include "DosyaSecimi.h"

#include "OnaySorusu.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>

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

/// A save's dialog that gives its suffix to every file name that does not
/// end in it. Qt's own default suffix goes only to a name with no dot in
/// what was typed, folders included: "Blok A.1" and "…/a.b/modul1" would be
/// written bare, and the open dialog's filter would not show them.
class KayitPenceresi : public QFileDialog
{
public:
  using QFileDialog::QFileDialog;

protected:
  void accept() override
  {
    // The whole path goes into the name box before Qt's own checks, so that
    // its question before replacing a file sees the name that is written.
    // The file list, whose chosen file counts before the box, lets its
    // choice go, and the box tells nobody of its new text: the dialog would
    // choose the file in the list and put back its bare name, which counts
    // from the folder shown.
    auto* ad = this->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* liste = this->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    const QStringList secilen = this->selectedFiles();
    const QString ilk = secilen.size() == 1 ? secilen.constFirst() : QString();
    const QString ekli = SuffixedSaveName(ilk, this->defaultSuffix());
    if (ad && liste && ekli != ilk)
    {
      liste->selectionModel()->clearSelection();
      const QSignalBlocker sessiz(ad);
      ad->setText(ekli);
    }
    QFileDialog::accept();
  }
};
}

QString SuffixedSaveName(const QString& name, const QString& suffix)
{
  const QFileInfo dosya(name);
  const QString ek = QLatin1Char('.') + suffix;
  if (name.isEmpty() || suffix.isEmpty() || dosya.fileName().isEmpty() || dosya.isDir() ||
    dosya.fileName().endsWith(ek, Qt::CaseInsensitive))
  {
    return name;
  }
  // "Blok A." meant no suffix of its own: "Blok A.zpd", not "Blok A..zpd".
  // The name's first character stays: a name of dots alone is still one.
  int son = name.size();
  while (son > name.size() - dosya.fileName().size() + 1 && name.at(son - 1) == QLatin1Char('.'))
  {
    --son;
  }
  return name.left(son) + ek;
}

QString ChooseFileToSave(QWidget* parent, const QString& caption, const QString& filter, const QString& suffix)
{
  KayitPenceresi dialog(parent, caption, QDir::homePath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  for (;;)
  {
    const QString secilen = Choose(dialog);
    const QString ad = SuffixedSaveName(secilen, suffix);
    // The dialog asked about the name it gave, not about the suffix added
    // here.
    if (ad == secilen || !QFileInfo::exists(ad) ||
      YikiciSoru(parent, QMessageBox::Warning, caption,
        QCoreApplication::translate("DosyaSecimi", "%1 zaten var.\nÜzerine yazılsın mı?")
          .arg(QDir::toNativeSeparators(ad))))
    {
      return ad;
    }
  }
}

QString ChooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter)
{
  QFileDialog dialog(parent, caption, QDir::homePath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Choose(dialog);
}
