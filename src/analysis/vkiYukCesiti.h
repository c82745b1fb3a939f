/**
 * @class   vkiYukCesiti
 * @brief   Ordered list of load cases: unique ids with unique names.
 *
 * A new list holds the nine standard cases, ids 0 to 8 ("OzYuk" ... "DepremY");
 * case 0 receives the self weight of every bar. The solver solves every
 * entry at once, in list order.
 */
#ifndef vkiYukCesiti_h
#define vkiYukCesiti_h

#include "vkiTaban.h"

#include <QStringList>
#include <QVector>

class vkiYukCesiti : public vkiTaban
{
public:
  static vkiYukCesiti* New() { return new vkiYukCesiti; }

  /// Empties the list.
  void Clear();
  /// Appends a case. Refused (nothing changes, a debug message) when the name
  /// or the id is already listed. Id -1 takes the largest id plus 1 (0 for an
  /// empty list), so an automatic id never repeats one in the list.
  void Add(const QString& name, int id = -1);

  int GetSayi() const { return this->Idler.size(); }
  /// The id at a position of the list.
  int GetId(int index) const { return this->Idler.at(index); }
  /// The name of a case id; empty for an unknown id.
  QString GetAdi(int id) const;
  /// The id of a name; -1 for an unknown name.
  int GetIdByAdi(const QString& name) const;
  QStringList GetAdlar() const { return this->Adlar; }
  void CopyFrom(const vkiYukCesiti& other);

protected:
  vkiYukCesiti();

private:
  QVector<int> Idler;
  QStringList Adlar;
};

#endif
