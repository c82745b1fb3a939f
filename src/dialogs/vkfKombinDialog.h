/**
 * @class   vkfKombinDialog
 * @brief   The modal dialog "Kombin Ayar Menüsü": adds and deletes load
 *          combinations, changes their set ("H" or "Hz") and gives them load
 *          cases with factors.
 *
 * Every change goes straight into the combination list it was given; the
 * dialog owns neither that list nor the load-case list whose names it
 * offers. Set both, then UpdateLists, then exec.
 */
#ifndef vkfKombinDialog_h
#define vkfKombinDialog_h

#include <QDialog>
#include <QVector>

class KombinKaydi;
class QListWidgetItem;
class vkiYukCesiti;

namespace Ui
{
class vkfKombinDialog;
}

class vkfKombinDialog : public QDialog
{
  Q_OBJECT

public:
  explicit vkfKombinDialog(QWidget* parent = nullptr);
  ~vkfKombinDialog() override;

  /// The combination list to edit (gKombinler); not owned.
  void SetKombinler(QVector<KombinKaydi*>* kombinler) { this->Kombinler = kombinler; }
  /// The load cases whose names are offered (gYukCesitleri); not owned.
  void SetYukCesitleri(vkiYukCesiti* cesitler) { this->YukCesitleri = cesitler; }
  /// Fills the combination rows and the load-case choice; the first
  /// combination becomes current.
  void UpdateLists();
  /// Whether a combination of the list has this name, case ignored.
  bool KombinVarMi(const QString& ad) const;

  /// A combination's row: its name, " , ", then "H" or "Hz".
  static QString KombinSatiri(const KombinKaydi& kombin);
  /// A load row: "<case name> - Carpan: <factor>".
  static QString YukSatiri(const QString& ad, double carpan);

private slots:
  void on_KombinEkleButton_clicked();
  void on_KombinSilButton_clicked();
  void on_YukEkleButton_clicked();
  void on_KombinlerListWidget_currentRowChanged(int currentRow);
  void on_KombinYukListWidget_itemDoubleClicked(QListWidgetItem* item);
  void on_YukSilButton_clicked();
  void on_KombinlerListWidget_itemDoubleClicked(QListWidgetItem* item);

private:
  /// The combination of the current row, or null.
  KombinKaydi* CurrentKombin() const;
  /// Asks for a set; false when cancelled. hset receives true for "H".
  bool AskHSet(bool& hset);
  /// The load rows of a combination, ascending ids.
  void ListYukler(const KombinKaydi& kombin);
  /// The same, then row 0 current.
  void FillYukler(const KombinKaydi& kombin);
  /// Appends one load row that remembers its case id.
  void AppendYukRow(int id, const QString& ad, double carpan);
  /// The combination rows from the list; row 0 current.
  void FillKombinler();

  Ui::vkfKombinDialog* ui;
  QVector<KombinKaydi*>* Kombinler = nullptr;
  vkiYukCesiti* YukCesitleri = nullptr;
};

#endif
