// The walk over the inputs of a window that edits what a file keeps, for
// the round-trip tests: which of its widgets take input (Qt's input
// classes, a checkable group, and any other widget that takes the keyboard
// focus, a part of another input being that input's), how an input of a
// kind the walk knows is set to another value as a user sets it and read
// back, and a failure for each input the walk neither sets nor leaves out
// with a reason. What it knows of each window is in its tables, which the
// test fills.
#ifndef GirdiYuruyusu_h
#define GirdiYuruyusu_h

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QWidget;

/// An input of a window (named by its form) that the walk leaves out, and why.
struct Haric
{
  const char* Pencere;
  const char* Girdi;
  const char* Neden;
};

/// An input whose value is set through more than itself (a button and the
/// dialogs it opens, a type with dimensions of its own): how a user sets
/// it, and what the window shows of the value. An input may have several.
struct Satir
{
  const char* Pencere;
  const char* Girdi;
  const char* Ad; ///< the row, in failures
  std::function<void(QWidget*)> Ayarla;
  std::function<QString(QWidget*)> Goster;
};

/// One value the walk sets: an input of a kind it knows, or a row.
struct Adim
{
  QString Girdi;
  const Satir* Satiri = nullptr;
  std::string Ad() const { return this->Satiri ? this->Satiri->Ad : this->Girdi.toStdString(); }
};

/// What the walk knows of the windows.
struct Yuruyus
{
  /// Left out: a button of the window's button box is left by its role.
  std::vector<Haric> Haricler;
  std::vector<Satir> Satirlar;
  /// Values for inputs that show nothing to start from, by input.
  std::map<QString, QString> BosAlanDegerleri;
  /// Inputs a check box holds disabled while it is set, with that check box.
  std::map<QString, QString> Acanlar;

  /// The steps of the window's walk: each input it shows, enabled or not,
  /// set by its rows, else by its kind; a radio button chosen goes last,
  /// having no other value until another of its group is chosen. An input
  /// neither walked nor left out fails, named with its window and class,
  /// and so does a row or a reason for an input the window does not have.
  std::vector<Adim> Adimlar(QWidget* pencere) const;
  /// Sets the step's value through the window to another than it shows.
  void Ayarla(QWidget* pencere, const Adim& adim) const;
  /// What the window shows of the step's value, as text.
  QString Goster(QWidget* pencere, const Adim& adim) const;

private:
  const char* HaricNedeni(const QWidget* pencere, const QWidget* g) const;
  QCheckBox* Acan(QWidget* g, QWidget* pencere) const;
  QString BaskaMetin(const QString& ad, const QString& metin) const;
  void Degistir(QWidget* pencere, QWidget* g) const;
};

#endif
