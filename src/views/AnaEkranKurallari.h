/**
 * @file    AnaEkranKurallari.h
 * @brief   The rules of the main 3D view without a screen: the selection
 *          with the colours it takes away, what a right-click does to it,
 *          and which entries each right-click menu offers.
 */
#ifndef AnaEkranKurallari_h
#define AnaEkranKurallari_h

#include "scaffold/Eleman/vkiElemanTaban.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <array>
#include <utility>

class vkiZelvorCephe;

/// The commands of the main view's right-click menus, numbered as its
/// actions are made.
enum class AnaEkranKomutu
{
  CepheyiTemizle = 1,
  CepheZelvorAyarlari,
  ElemanlariSil,
  SecimiTemizle,
  ElemanEkle2,
  FlansEkle,
  AnkrajEkle,
  ProfilDegistir,
  MafsalDegisimi,
  OrmeKolonBirlesimiAyir,
  KolonEkle,
  BilgileriGoster,
  IkiFlansSecili,
  IkiYatayElemanSecili,
  IkiDikeyYatayElemanSecili,
  KolonOrmeSecili,
  IkiKolonSecili,
  CokluFlans,
  CokluAnkraj,
  ElleYukGir,
  MerdivenCevir
};
constexpr int AnaEkranKomutSayisi = 21;

/// The text an action carries from the start; empty for the column entry,
/// whose text the element menu sets.
QString KomutMetni(AnaEkranKomutu komut);

/// The most drawing work (CizimIsi.h) n elements added by a command of the
/// view may ask: each drawn as a slotted tube on its support cone (the
/// most triangles of what the commands add), and built as a solid of its
/// own with a tube's fork slots and an anchor's rod and plate.
double NewElementsWork(int n);
/// The warning for a command after which the project would ask more
/// drawing work than a file may hold, with the work it would ask.
QString DrawingWorkWarning(double work);

/// One menu entry: the command and the text it shows.
struct MenuGirdisi
{
  AnaEkranKomutu Komut;
  QString Metin;
  bool operator==(const MenuGirdisi& o) const { return this->Komut == o.Komut && this->Metin == o.Metin; }
};
using MenuGirdileri = QVector<MenuGirdisi>;

/**
 * The selected elements in the order they were picked, each with the colour
 * it had before it was painted red, exactly as the element kept it: the
 * colour is in the project file, and a selection given back changes no
 * byte of it. Everything that walks the selection walks it in this order.
 *
 * The selection holds only elements of the scene: an element that leaves
 * the scene while selected (a deletion, an undo or a redo takes it out)
 * leaves the selection with its colour given back, and one that is
 * destroyed leaves it without a colour given back.
 */
class ElemanSecimi : private vkiElemanIzleyicisi
{
public:
  ElemanSecimi() = default;
  ~ElemanSecimi();
  ElemanSecimi(const ElemanSecimi&) = delete;
  ElemanSecimi& operator=(const ElemanSecimi&) = delete;

  bool IsEmpty() const { return this->Secili.isEmpty(); }
  int GetCount() const { return this->Secili.size(); }
  bool Contains(vkiElemanTaban* e) const;
  /// The selected elements, first picked first.
  QVector<vkiElemanTaban*> GetSelectionOrder() const;
  /// The colour an element had before it was selected, 8 bits a component
  /// cut toward zero (invalid if not selected).
  QColor GetRememberedColor(vkiElemanTaban* e) const;
  /// Replaces the colour a selected element gets back (each component / 255);
  /// nothing otherwise.
  void SetRememberedColor(vkiElemanTaban* e, const QColor& renk);

  /// Remembers the element's colour and paints it (1, 0, 0).
  void Select(vkiElemanTaban* e);
  /// Gives the element its colour back and drops it from the selection.
  void Deselect(vkiElemanTaban* e);
  /// Gives every element its colour back, in pick order, and empties.
  void Reset();

private:
  using Renk = std::array<double, 3>;
  void ElemanSiliniyor(vkiElemanTaban* eleman) override;
  void ElemanSahnedenCikti(vkiElemanTaban* eleman) override { this->Deselect(eleman); }

  QVector<std::pair<vkiElemanTaban*, Renk>> Secili;
};

/// What a right-click goes on with, once the selection is updated.
enum class SagTikSonucu
{
  ElemanMenusu,     ///< the element menu for the one selected element
  CokluSecimMenusu, ///< the several-elements menu
  ReferansSecimi,   ///< nothing hit and nothing selected: try the outline
  MenuYok,          ///< render, no menu
  Dur               ///< no render, no menu
};

/**
 * Updates the selection for a right-click on the element `e` (null for
 * empty space) with Ctrl held or not, and says how the click goes on.
 * A plain click on an element outside the selection starts a new selection
 * of it; with Ctrl it is added or removed; empty space without Ctrl keeps a
 * selection of two or more and empties a selection of one.
 */
SagTikSonucu ApplyRightClick(ElemanSecimi& secim, vkiElemanTaban* e, bool ctrl);

/// "Cepheyi Temizle" when the facade holds elements, then "Cephe Zelvor Ayarları".
MenuGirdileri FillFacadeMenu(vkiZelvorCephe* cephe);
/// The entries for one selected element.
MenuGirdileri FillSingleElementMenu(vkiElemanTaban* e);
/// The entries for several selected elements, in pick order.
MenuGirdileri FillMultiSelectionMenu(const QVector<vkiElemanTaban*>& secili);

#endif
