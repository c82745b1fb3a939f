/**
 * @file    ModulEkraniKurallari.h
 * @brief   The rules of the module view without a screen: the kinds of the
 *          module's elements, the selection with the colours it gives back,
 *          and what a right-click does (selection change, menu, warning).
 *
 * Coordinates are in cm in the module's frame, z up. Drawing mode 0 selects
 * and opens the menu of the element's kind at once; mode 1 first only
 * selects and offers the typed-coordinate commands on a second click.
 */
#ifndef ModulEkraniKurallari_h
#define ModulEkraniKurallari_h

#include <QColor>
#include <QString>
#include <QVector>

#include "scaffold/Eleman/vkiElemanTaban.h"

class KesitKaydi;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// The commands of the module view's menus, numbered as its actions are made.
enum class ModulEkranKomutu
{
  ProfilDegistir = 1,
  ElemanSil,
  ElemanEkle,
  AyakPaneliEkle,
  BirlesimSekliniDegistir,
  ElemanOzellikleriniGoster,
  AnkrajEkle,
  TabanElemaniSil,
  AnkrajSil,
  MakroDuzenle,
  BaglantiNoktasiEkle,
  ElemanFlansSil,
  IstisnaElemanEkle,
  YuklemeModuAyarla
};
constexpr int ModulEkranKomutSayisi = 14;

/// The text of a command's menu entry (two deletions share "Elemanı Sil").
QString ModulKomutMetni(ModulEkranKomutu komut);

/// What an element of the module is, as the view's menus tell them apart.
enum class ModulElemanTuru
{
  Ayak,    ///< one of the four feet
  AyakSaci, ///< one of the foot-panel plates
  Flans,   ///< a flange (connection point)
  Ankraj,  ///< an anchor
  Uye      ///< anything else: a member
};

ModulElemanTuru ModuleElementKind(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e);
bool IsModuleFlange(vkiElemanTaban* e);
bool IsModuleAnchor(vkiElemanTaban* e);
/// A flange of one of the module's connection levels.
bool IsConnectionFlange(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e);
/// One of the module's members (a member element in its member list).
bool IsModuleMember(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e);
/// Two different members of the module (IsModuleMember: never a foot, a
/// plate, a flange or an anchor), horizontal, of one length, a's start at
/// b's end height, apart in x or else in y: the members of a foot panel.
/// Every comparison is exact.
bool IsFootPanelPair(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* a, vkiElemanTaban* b);

/**
 * The module view's selection: a first and a second element, or the group
 * of the four feet or of every foot-panel plate with the picked one first.
 * Each selection keeps its own colour source: the library record of the
 * element's section, or, for a section outside the library, the colour the
 * element had (an element selected a second time takes the source the
 * first selection saved, never its red). Selected elements are painted
 * (1, 0, 0). An element that is destroyed while selected leaves the
 * selection without a colour given back. Nothing here renders.
 */
class ModulSecimi : private vkiElemanIzleyicisi
{
public:
  enum class Grup
  {
    Tek,     ///< the first selection alone
    Ayaklar, ///< the four feet
    Saclar   ///< every foot-panel plate
  };

  explicit ModulSecimi(const vkiElemanlarZelvor::ZelvorModulu* modul = nullptr);
  ~ModulSecimi();
  ModulSecimi(const ModulSecimi&) = delete;
  ModulSecimi& operator=(const ModulSecimi&) = delete;

  /// The module whose feet and plates the groups are.
  void SetModul(const vkiElemanlarZelvor::ZelvorModulu* modul) { this->Modul = modul; }

  vkiElemanTaban* GetFirst() const { return this->Secilen[0].Eleman; }
  vkiElemanTaban* GetSecond() const { return this->Secilen[1].Eleman; }
  Grup GetGroup() const { return this->Grubu; }
  /// The library record the first selection's colour comes from (null for
  /// a saved colour).
  KesitKaydi* GetFirstRecord() const { return this->Secilen[0].Kayit; }
  /// Makes the record the first selection's colour source.
  void SetFirstRecord(KesitKaydi* kayit);
  /// The colour a selection gives back (0..255), invalid when empty.
  QColor GetSavedColor(int hangisi) const;

  /// The element becomes the first (0) or second (1) selection and red.
  void Select(vkiElemanTaban* e, int hangisi);
  /// The four feet turn red, the picked foot is the first selection.
  void SelectFeet(vkiElemanTaban* ayak);
  /// Every foot-panel plate turns red, the picked plate is the first.
  void SelectPlates(vkiElemanTaban* sac);
  /// The first selection (its whole group) gets its colour back and empties.
  void RestoreFirst();
  /// The second selection gets its colour back and empties.
  void RestoreSecond();
  /// Both of them.
  void RestoreAll();
  /// Empties the first selection without giving a colour back (its element
  /// is gone or about to go).
  void ForgetFirst();

private:
  struct Secili
  {
    vkiElemanTaban* Eleman = nullptr;
    KesitKaydi* Kayit = nullptr;
    QColor Renk; ///< the colour given back when there is no record
  };

  void ElemanSiliniyor(vkiElemanTaban* eleman) override;
  void Hold(int hangisi, vkiElemanTaban* e);
  void Drop(int hangisi);
  /// Whether e is red through the other selection or the first's group.
  bool IsHeldElsewhere(vkiElemanTaban* e, int hangisi) const;
  void SaveSource(vkiElemanTaban* e, int hangisi);
  template <class Liste>
  void Paint(const Liste& liste, const QColor& renk);

  const vkiElemanlarZelvor::ZelvorModulu* Modul = nullptr;
  Secili Secilen[2];
  Grup Grubu = Grup::Tek;
};

/// What the view does with one right-click.
struct ModulSagTikKarari
{
  /// What the picked element becomes.
  enum class Secim
  {
    Degismez, ///< nothing is selected
    Ilk,      ///< the first selection (in mode 0 the feet or plates group)
    Ikinci    ///< the second selection
  };

  QString Uyari;         ///< a warning titled "Uyarı!" shown first; empty for none
  bool GeriVer = false;  ///< every selected element gets its colour back
  Secim Sec = Secim::Degismez;
  QVector<ModulEkranKomutu> Menu;
};

/**
 * The module view's right-click for the picked element p (null for empty
 * space) with the first and second selection f and s, Ctrl held or not, in
 * drawing mode 0 or 1. The view shows the warning, gives the colours back,
 * selects, renders, then shows the menu when it holds an entry.
 */
ModulSagTikKarari DecideModuleRightClick(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* p,
  vkiElemanTaban* f, vkiElemanTaban* s, bool ctrl, unsigned mod);

/// The mode-0 menu for the one element e (selected as a group for a foot or
/// a plate); flanges and members get none while Ctrl is held.
QVector<ModulEkranKomutu> FillModuleSingleElementMenu(
  const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e, bool ctrl);
/// The member menu; "Bağlantı Noktasi Ekle" only off a U section.
QVector<ModulEkranKomutu> FillMemberMenu(vkiElemanTaban* e);
/// The mode-1 menu for the first selection f and second selection s.
QVector<ModulEkranKomutu> FillGeneralModeMenu(
  const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* f, vkiElemanTaban* s);

#endif
