#include "DosyaSecimi.h"

#include "OnaySorusu.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

namespace
{
// "Tüm Dosyalar(*.*)" names every file, as it does where the program's
// filters come from; Qt's own dialog would list under "*.*" only names with
// a dot, and a project saved bare before may have none. The dialog sets its
// model's patterns when a filter is chosen, then says which it was.
void ListEveryFileUnderAllFiles(QFileDialog& dialog)
{
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!model)
  {
    return;
  }
  QObject::connect(&dialog, &QFileDialog::filterSelected, model, [model](const QString& suzgec) {
    if (suzgec.endsWith(QLatin1String("(*.*)")))
    {
      model->setNameFilters({ QStringLiteral("*") });
    }
  });
}

QString Choose(QFileDialog& dialog)
{
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ListEveryFileUnderAllFiles(dialog);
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
    // Refused before Qt's own checks, which would ask about replacing a
    // hidden file; the dialog stays with the name to mend.
    const QString red = RefusedSaveName(ilk);
    if (!red.isEmpty())
    {
      QMessageBox::warning(this, this->windowTitle(), red, QMessageBox::Ok);
      return;
    }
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
  if (name.isEmpty() || suffix.isEmpty() || dosya.fileName().isEmpty() || dosya.isDir())
  {
    return name;
  }
  // "Blok A." meant no suffix of its own: "Blok A.zpd", not "Blok A..zpd";
  // and "Blok A.zpd." meant that one, not "Blok A.zpd.zpd".
  int son = name.size();
  while (son > name.size() - dosya.fileName().size() + 1 && name.at(son - 1) == QLatin1Char('.'))
  {
    --son;
  }
  const QString ek = QLatin1Char('.') + suffix;
  const QString noktasiz = name.left(son);
  return noktasiz.endsWith(ek, Qt::CaseInsensitive) ? noktasiz : noktasiz + ek;
}

QString RefusedSaveName(const QString& name)
{
  const QFileInfo dosya(name);
  if (!dosya.fileName().startsWith(QLatin1Char('.')) || dosya.isDir())
  {
    return QString();
  }
  return QCoreApplication::translate("DosyaSecimi",
    "\"%1\" adıyla kaydedilemez: nokta ile başlayan bir ad gizli bir dosya olur ve dosya pencerelerinde "
    "görünmez.\nLütfen nokta ile başlamayan bir ad yazınız.")
    .arg(dosya.fileName());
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
