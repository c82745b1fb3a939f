/**
 * @class   KombinKaydi
 * @brief   One load combination: a name, a factor per load-case id and the
 *          set mark ("H" true, "Hz" false).
 *
 * The factors are keyed by the load case's id as its list gives it, not by
 * its position, and are walked in ascending id order; a case without a
 * factor takes no part in the combination. Records live on the heap and
 * belong to the list that holds them (gKombinler): whoever takes a record
 * out of the list frees it with Delete. Nothing stores them in a file.
 */
#ifndef KombinKaydi_h
#define KombinKaydi_h

#include <QList>
#include <QString>
#include <QVector>

#include <map>

class KombinKaydi
{
public:
  /// A record with an empty name, no factors and the set mark false.
  static KombinKaydi* New() { return new KombinKaydi; }
  /// Frees a record; a null record is ignored.
  static void Delete(KombinKaydi* kayit) { delete kayit; }
  /// Frees every record of a list and empties it.
  static void DeleteAll(QVector<KombinKaydi*>& liste);

  KombinKaydi(const KombinKaydi&) = delete;
  KombinKaydi& operator=(const KombinKaydi&) = delete;

  const QString& GetAdi() const { return this->Adi; }
  void SetAdi(const QString& adi) { this->Adi = adi; }
  /// True for the set "H", false for "Hz".
  bool GetHSet() const { return this->HSet; }
  void SetHSet(bool hset) { this->HSet = hset; }

  /// The factor of a load-case id; 0 when the id has none.
  double GetCarpan(int id) const;
  /// Whether the id has a factor (a factor of 0 counts).
  bool HasCarpan(int id) const { return this->Carpanlar.count(id) != 0; }
  /// Gives the id a factor, replacing the one it had.
  void SetCarpan(int id, double carpan) { this->Carpanlar[id] = carpan; }
  /// Takes the id out of the combination.
  void RemoveCarpan(int id) { this->Carpanlar.erase(id); }
  /// The ids that have a factor, ascending.
  QList<int> GetYukler() const;

private:
  KombinKaydi() = default;
  ~KombinKaydi() = default;

  QString Adi;
  std::map<int, double> Carpanlar;
  bool HSet = false;
};

#endif
