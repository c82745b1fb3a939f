/**
 * @class   vkfUserDefinedLoadInsert
 * @brief   Enters one load on one scaffold element: a force or moment at one
 *          of its two end points, or a load spread along it in a global
 *          direction; OK adds it to the opener's load table.
 *
 * The table allows several loads per element; each OK adds one more entry.
 * A point load's record points into the element's own point storage, so
 * the table is valid only while the element lives and keeps its points.
 */
#ifndef vkfUserDefinedLoadInsert_h
#define vkfUserDefinedLoadInsert_h

#include <QDialog>
#include <QMultiHash>

#include <cstdint>

class vkiElemanTaban;

namespace Ui
{
class vkfUserDefinedLoadInsert;
}

/// One user load. A point load acts at Nokta (the element's start or end
/// point, cm) in direction 0 "FX" .. 5 "MZ", value in t or t·m; a
/// distributed load has no point, direction 0 "GlobalX" .. 2 "GlobalZ",
/// value in t/m.
struct vkfKullaniciYukKaydi
{
  double* Nokta = nullptr;
  float Deger = 0.0f;
  std::int8_t Yon = 0;
};

/// The opener's loads, several per element.
using vkfKullaniciYukTablosu = QMultiHash<vkiElemanTaban*, vkfKullaniciYukKaydi>;

class vkfUserDefinedLoadInsert : public QDialog
{
  Q_OBJECT

public:
  /// The table (not owned) receives the loads of the element (not owned);
  /// with either of them null, OK adds nothing.
  vkfUserDefinedLoadInsert(vkfKullaniciYukTablosu* tablo, vkiElemanTaban* eleman, QWidget* parent = nullptr);
  ~vkfUserDefinedLoadInsert() override;

private slots:
  void on_YukCesitiCBox_currentIndexChanged(int index);
  void on_SilButton_clicked();
  void on_buttonBox_accepted();

private:
  vkfKullaniciYukTablosu* Tablo;
  vkiElemanTaban* Eleman;
  Ui::vkfUserDefinedLoadInsert* ui;
};

#endif
