// The checks a random command session makes after every step, on state the
// widgets do not show: the facades and their elements, the selection, the
// result state, the reference facade, the undo history, the use counts of
// the section library. Every read of the window's or the document's inner
// state is in this pair of files (OturumDenetimi.cxx, its first part), so
// that a change of where that state lives changes one place.
#ifndef OturumDenetimi_h
#define OturumDenetimi_h

#include "scaffold/Eleman/vkiElemanTaban.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>
#include <vector>

class KesitKaydi;
class vkiMainWindow;
class vkiZelvorCephe;

/// The reads of inner state.
namespace OturumGozu
{
/// The document's facades.
const QVector<vkiZelvorCephe*>& Cepheler();
/// Every element of the facades.
std::vector<vkiElemanTaban*> Elemanlar();
/// The main view's selection, first picked first.
QVector<vkiElemanTaban*> Secim(const vkiMainWindow& w);
/// The facades the next analysis takes.
std::vector<vkiZelvorCephe*> AnalizEdilecekler(const vkiMainWindow& w);
/// The facades named by the result state: those the last analysis took
/// and the one on show (null when none).
std::vector<vkiZelvorCephe*> AnalizEdilenler(const vkiMainWindow& w);
vkiZelvorCephe* Gosterilen(const vkiMainWindow& w);
/// The facade the main view's reference point names (null when none).
vkiZelvorCephe* ReferansCephesi(const vkiMainWindow& w);

/// One entry of the undo history as the checks need it.
struct GecmisGirdisi
{
  QVector<vkiElemanTaban*> Elemanlar; ///< the elements it names (a column's ledger too)
  bool Sahip = false;                 ///< they are out of the scene and the history's
};
std::vector<GecmisGirdisi> Gecmis();

/// Per library entry (in library order): its use count less the facade
/// elements that count a use of it.
std::vector<int> DisKullanimlar();
/// The library entries, in order.
const QVector<KesitKaydi*>& Kesitler();
/// The document as comparable text: each facade with its elements, each
/// library entry by name.
QStringList Tarif();
/// The module as comparable text: its members' ends and sections and its
/// connection levels.
QString ModulTarifi();
/// The bytes a save of the document would write (no grid): equal for an
/// unchanged document, to the last bit of every value and colour.
QByteArray Baytlar();
}

/// Knows which elements were destroyed since it last saw them alive, by
/// registering as a referrer of each: a pointer to one of those is a
/// dangling pointer, found without reading it.
class ElemanTakibi : private vkiElemanIzleyicisi
{
public:
  ElemanTakibi() = default;
  ~ElemanTakibi();
  ElemanTakibi(const ElemanTakibi&) = delete;
  ElemanTakibi& operator=(const ElemanTakibi&) = delete;

  /// The element is alive now (it is in a facade).
  void Gor(vkiElemanTaban* e);
  /// Destroyed since it was seen alive, and not seen alive since.
  bool Olu(vkiElemanTaban* e) const { return this->Olen.contains(e); }

private:
  void ElemanSiliniyor(vkiElemanTaban* e) override;

  QSet<vkiElemanTaban*> Canli;
  QSet<vkiElemanTaban*> Olen;
};

/// The checks after a step; each gives its first failure as text, empty
/// when all hold.
class OturumDenetimi
{
public:
  /// The selection names live facade elements; no facade lists an element
  /// twice; the result state, the facade choice and the reference point
  /// name live facades only; every element the undo history names is
  /// alive, and those it holds out of the scene are in no facade.
  QString Denetle(const vkiMainWindow& w);
  /// A title without the unsaved mark: the document is what its project
  /// file holds (the bytes a save would write are the file's). Checked
  /// while nothing is selected (the save gives a selected element its own
  /// colour back first) and the file exists.
  QString IsaretiDenetle(const vkiMainWindow& w) const;
  /// The use counts against the base: the uses outside the facades stay
  /// what they were, per entry.
  QString SayimiDenetle() const;
  /// The uses outside the facades now become the base.
  void TabaniAl();
  /// Entries the library gained take their uses as the base; entries it
  /// lost leave it.
  void TabaniGuncelle();

private:
  ElemanTakibi Takip;
  std::map<const KesitKaydi*, int> Taban;
};

#endif
