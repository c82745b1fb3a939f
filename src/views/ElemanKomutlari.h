/**
 * @file    ElemanKomutlari.h
 * @brief   What the element commands of the main view decide, without a
 *          screen: which elements a deletion takes, where a new column,
 *          flange or anchor end goes, what a typed point reads as, which
 *          sections a profile change offers, and the information text.
 *
 * Points are in cm, plan coordinates with z up. Nothing here changes an
 * element; the view applies the decisions and records them for undo.
 */
#ifndef ElemanKomutlari_h
#define ElemanKomutlari_h

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class KesitKaydi;
class vkiElemanTaban;
class vkiKesit;
class vkiZelvorCephe;

// --- Deletion -------------------------------------------------------------------

enum class SilmeKarari
{
  Sil,                   ///< delete the elements of the plan, in its order
  AltKolonuOnceSil,      ///< a column on a column: delete the lower one first
  BagliElemanlariOnceSil ///< something still rests on the elements
};

struct SilmePlani
{
  SilmeKarari Karar = SilmeKarari::Sil;
  /// What goes, in the order it is detached: a single element's flanges
  /// first, the element last; several elements in selection order.
  QVector<vkiElemanTaban*> Elemanlar;
};

/// Start and end, each coordinate rounded to a whole cm (halves away from
/// zero), have equal x and y and different z.
bool IsVerticalWhenRounded(vkiElemanTaban* e);
/// What deleting the selected elements (in selection order) may remove.
SilmePlani PlanDeletion(const QVector<vkiElemanTaban*>& secili);

// --- Columns ----------------------------------------------------------------------

/// A new column goes on top of c when c stands on something, else below it.
bool ColumnGoesOnTop(vkiElemanTaban* c);
/// The lower and upper point of a column of length L on top of or below c.
/// False (the points still written) when either end would lie below 0.
bool PlanNewColumn(vkiElemanTaban* c, double L, double alt[3], double ust[3]);

// --- Flanges and members ---------------------------------------------------------

/// The flange ends at distance d along e from e's end nearer to p (3D
/// distance, the start on a tie): 0.5 cm either side, nearer end first.
/// `yakin` receives that nearer end.
void PlanFlangeEnds(vkiElemanTaban* e, const double p[3], double d, double bas[3], double son[3],
  double yakin[3]);
/// Two points one above the other: equal x and y, different z.
bool IsVerticalPair(const double a[3], const double b[3]);
/// |b - a|.
double Distance(const double a[3], const double b[3]);

// --- Anchors -----------------------------------------------------------------------

/// Of the two points at distance dist - h either side of the line AB (h the
/// distance of P from it), level with P's foot, the one farther from P (the
/// second on a tie). The foot may lie before A (its distance along the line
/// is then negative). Writes x and y of out.
void OffsetPointsOnLine(const double a[3], const double b[3], const double p[3], double dist,
  double out[3]);
/// Plan distance of p from the line through a and b.
double PlanDistanceFromLine(const double a[3], const double b[3], const double p[3]);
/// An answer "x-y-z": split at every "-", empty parts kept; false unless
/// exactly three parts. A part that is no number reads as 0.
bool ParseDashedPoint(const QString& metin, double p[3]);
/// A typed point "x y z": split at blanks, empty parts skipped; false
/// unless exactly three parts. A part that is no number reads as 0.
bool ParseTypedPoint(const QString& metin, double p[3]);
/// An answer of three parts split at every blank (empty parts kept); false
/// for an empty answer or another count. A part "-" keeps the coordinate.
bool ParseAnchorPattern(const QString& metin, std::array<QString, 3>& parcalar);
/// The far end a pattern gives for a flange midpoint m.
void ApplyAnchorPattern(const std::array<QString, 3>& parcalar, const double m[3], double w[3]);
/// Whether an anchor on flange f (midpoint m) of facade c gets its far end
/// without asking: at the facade's anchor distance within 2 %, on a
/// vertical carrier that has no anchor starting at m's height yet. Then w
/// and len are the far end and the anchor's length.
bool PlanAutomaticAnchor(vkiElemanTaban* f, vkiZelvorCephe* c, const double m[3], double w[3],
  double& len);

// --- Profile and joint ---------------------------------------------------------------

/// The library's section names, in library order.
QStringList SectionNames();
/// The first library entry of that section name, or null.
KesitKaydi* SectionRecordByName(const QString& ad);

/// Which sections a profile change offers: a column none of type 8 (U
/// sheet), an anchor only cylinders (type 0), a foot plate and any other
/// element every entry.
enum class ProfilTuru
{
  Kolon,
  Ankraj,
  TabanSaci,
  Diger
};

struct ProfilAdaylari
{
  QString Etiket;
  /// By section name, ordered; a later library entry of the same name wins.
  QMap<QString, KesitKaydi*> Kayitlar;
};
/// The library entries an element may change to, with the dialog's label.
ProfilAdaylari ProfileCandidates(vkiElemanTaban* e);
/// The same for a kind of element.
ProfilAdaylari ProfileCandidatesOf(ProfilTuru tur);
/// The turn about Y a change from section `eski` to `yeni` needs: -90 to a
/// sheet, +90 from one, 0 otherwise.
double SheetTurn(const vkiKesit* eski, const vkiKesit* yeni);
/// "Ankastre", "Mafsallı-R3", "Mafsallı-R2", "Mafsallı-R2 ve R3" for 0..3.
QString JointText(int sekil);
/// The joint value of a text, -1 for none.
int JointValue(const QString& metin);
/// The current type's text first, then the other three in value order.
QStringList JointChoices(int mevcut);

/// Whether the element counts as a user of its library entry (flanges,
/// anchors and stairs do not).
bool CountsSectionUse(vkiElemanTaban* e);

// --- Sheets ------------------------------------------------------------------------------

/// Some element is in both connected lists.
bool ShareConnectedElement(vkiElemanTaban* a, vkiElemanTaban* b);

// --- Information -------------------------------------------------------------------------

/// The information text of an element.
QString ElementInfoText(vkiElemanTaban* e);
/// The profile lines of a section by its type (cylinder, box, U sheet);
/// none for another type or no section.
QString SectionInfoText(const vkiKesit* k);
/// "\n Birleşim Şekli: " with "Ankastre" for joint type 0, "Mafsallı" for
/// any other; empty for an element without a joint type.
QString JointInfoText(vkiElemanTaban* e);

#endif
