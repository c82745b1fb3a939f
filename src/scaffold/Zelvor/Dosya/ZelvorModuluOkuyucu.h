/**
 * @class   ZelvorModuluOkuyucu
 * @brief   Reads the body of a module record, part by part, into a module
 *          emptied with Clear, and re-links the elements it rebuilds.
 *
 * Every part returns false (the stream then marked corrupt) when the bytes
 * do not make a module that this program could have written: a count the
 * bytes cannot hold, an unknown variant, a section-record id the file does
 * not define, a connection code that names no element, a member, anchor or
 * foot panel that matches no element, a rule per member missing.
 */
#ifndef ZelvorModuluOkuyucu_h
#define ZelvorModuluOkuyucu_h

#include "Zelvor/Dosya/ZelvorModuluKaydi.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

class ModulBaglantiKodu;
class vkiElemanTaban;
class vkiElemanZelvorFlans;

class ZelvorModuluOkuyucu
{
public:
  ZelvorModuluOkuyucu(vkiElemanlarZelvor::ZelvorModulu& m, QDataStream& s,
    const KesitKaydiHaritasi& entries);
  ~ZelvorModuluOkuyucu();

  /// The entry a stored id names into kayit: none for 0; false for an id
  /// that is not in the map.
  static bool FindEntry(const KesitKaydiHaritasi& entries, qint64 id, KesitKaydi*& kayit);

  /// The parts of the body, to be called in this order.
  bool Levels();
  bool OtherFlanges();
  bool Members();
  bool Anchors();
  bool Links();
  bool FootPanels();
  bool Stairs();
  bool Settings();
  /// Every element's links (the levels' flanges on a post, the plates of
  /// a foot panel, the other flanges on a member, all that is linked)
  /// within what the project reader takes of one element, once laid.
  bool LinkCounts();

private:
  /// A count of records, then each read by one (false ends the reading,
  /// naming the record's place and what it is, `ne`).
  bool ReadEach(qint64 minBytesEach, bool (ZelvorModuluOkuyucu::*one)(), const char* ne);
  bool Member();
  bool Anchor();
  /// The flange whose rounded midpoint is the point's, or null.
  vkiElemanZelvorFlans* FlangeAt(const double p[3]) const;

  struct KodluUye
  {
    vkiElemanTaban* Uye;
    QString Bas;
    QString Son;
  };

  vkiElemanlarZelvor::ZelvorModulu& M;
  QDataStream& S;
  const KesitKaydiHaritasi& Entries;
  std::vector<qint64> FlangeMembers; // per other flange, the index of its member
  std::vector<KodluUye> Coded;
  std::map<std::array<double, 3>, vkiElemanZelvorFlans*> Flanslar; // by rounded midpoint
  std::unique_ptr<ModulBaglantiKodu> Kodlar;
};

#endif
