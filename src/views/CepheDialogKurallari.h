/**
 * @file    CepheDialogKurallari.h
 * @brief   The rules of the facade scaffold dialog as plain values: what
 *          the inputs hold, whether they differ from the facade's settings,
 *          how the command writes what was chosen, and the texts the dialog
 *          shows.
 */
#ifndef CepheDialogKurallari_h
#define CepheDialogKurallari_h

#include "AralikGirdisi.h"

#include <QString>

#include <vector>

class vkiZelvorCephe;
class vkiZelvorCepheler;
namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// The dialog's inputs as typed.
struct CepheDialogGirdileri
{
  QString Genislik;        // modules along the facade
  QString Yukseklik;       // modules up
  QString Referans;        // reference distance, cm
  QString YerdenYukseklik; // height of the system above the ground, cm
  QString ModulArasi;      // gap between modules (sloped facades), cm
  QString CepheyeUzaklik;  // anchor length, cm
  QString AnkrajAtimi;     // storeys between anchors
  bool Makro = false;      // "Makro Özellikleri" checked
  bool Sasirtmali = false;
  bool EgimliMerdiven = false;
  int CaprazSistemi = 0;
  QString CaprazSirasi;
  QString BoyIstisnalari;
  QString MerdivenSirasi;
};

/// Whether the facade is laid out in parts along a slope.
bool IsSlopedFacade(const vkiZelvorCephe& cephe);

/// A count or step from its text: the C-locale number cut toward zero and
/// held within 0 to 2147483647 (text that is no number gives 0).
int CountFromText(const QString& text);

/// "Nokta 1: X:.. Y:.. Nokta 2: X:.. Y:.." with six significant digits.
QString FacadeCoordinateText(const vkiZelvorCephe& cephe);

/// The numeric inputs with their labels and ranges, in the form's order;
/// the gap between modules only for a sloped facade.
std::vector<AralikAlani> RangedInputs(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g);

/// Whether the fill lays the columns with the length exceptions: a facade
/// that is not sloped, with a module that has no flange members.
bool UsesLengthExceptions(const vkiZelvorCephe& cephe, const vkiElemanlarZelvor::ZelvorModulu& modul);

/// The warning for the first token of the macros that the fill would not
/// read as written, empty when every token reads: each token of the
/// diagonal macro is "<column>" or "<column>-<code>" (//, two backslashes,
/// /\, \/ or one with an x), of the stairs macro "<column>", of the
/// length exceptions (UsesLengthExceptions) "<column>-<length in cm>";
/// a column is a whole number within DegerSinirlari::MakroSutunu, a length
/// within the module sizes' range (the range warnings, AlanUyarisi).
QString MacroWarning(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g,
  const vkiElemanlarZelvor::ZelvorModulu& modul);

/// Whether the scaffold that the inputs lay over the facade with the module
/// (its sizes and wall distance) and the anchor insertion distance stays
/// within the coordinates a project file takes (DegerSinirlari::Koordinat):
/// a conservative sum of the facade's plan position, the distances and the
/// module copies along (each column's excepted length where it has one),
/// across and up; true when no copy is laid (a count of 0).
bool ScaffoldFits(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g,
  const vkiElemanlarZelvor::ZelvorModulu& modul, double girmeMesafesi);

/// The warning for a scaffold that does not fit, naming the range.
QString ScaffoldExtentWarning();

/// The drawing work (CizimYuku.h) of the collection's facades once this
/// facade holds the fill the inputs ask for, in place of what it holds
/// now: for a plain facade what the fill lays, counted as a file's reader
/// counts it (DolguIsi); for a sloped one, its parts (for a sloped facade
/// without a column count, the parts its arc holds), each a grid of one
/// column laid alike and a part to read (PartsWork); with what the first
/// picture of the fill and the other facades paints (FacadesPaint). A
/// project beyond what a file may hold (DrawingWorkAllowed) would not save.
double WorkAfterFill(const vkiZelvorCephe& cephe, const vkiZelvorCepheler& cepheler,
  const CepheDialogGirdileri& g, vkiElemanlarZelvor::ZelvorModulu& modul);
/// The most rows, up to those typed, whose fill with the columns typed
/// keeps WorkAfterFill within what a file may hold.
int MostRowsThatFit(const vkiZelvorCephe& cephe, const vkiZelvorCepheler& cepheler,
  const CepheDialogGirdileri& g, vkiElemanlarZelvor::ZelvorModulu& modul);
/// The warning for a fill beyond it, with the work it would ask and the
/// most rows that fit with its columns.
QString FillWorkWarning(double work, int rows, int columns);

/// How many of the modules along the facade that the inputs lay stand
/// past the facade's ends, wholly or in part: for a plain facade the
/// columns whose span along the line (from the reference distance, each
/// column of its length, as the fill lays them) leaves the line by more
/// than the anchors' tolerance (AnkrajDuvari::DuzPayi); for a sloped one
/// the parts beyond those its arc holds (a column count of 0 lays only
/// those). Past the end no anchor is laid (no wall is there).
int ModulesPastTheEnd(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g,
  const vkiElemanlarZelvor::ZelvorModulu& modul);
/// The question before a fill with modules past the facade's end: how
/// many, that they get no anchor there when anchors are laid (ankrajli),
/// and whether to lay it.
QString PastTheEndQuestion(int moduller, bool ankrajli);

/// The counts "Otomatik Hesapla" proposes for the modules that fit on the
/// facade, up and along: each held within DegerSinirlari::ModulSayisi, the
/// most one fill takes.
struct OnerilenSayilar
{
  int Satir = 0;
  int Sutun = 0;
  bool Kirpildi = false; ///< the facade holds more than one fill takes
};
OnerilenSayilar ProposedCounts(int satir, int sutun);
/// The note for a facade larger than one fill: the modules that fit up and
/// along, and the most one fill takes.
QString LargeFacadeNote(int satir, int sutun);

/// Whether the inputs differ from the facade's settings (counts compared
/// as typed, so 3.5 differs from 3), or the macro box is checked.
bool SettingsChanged(const vkiZelvorCephe& cephe, const CepheDialogGirdileri& g);

/// Writes every setting from the inputs (not the name), without placing.
void WriteSettings(vkiZelvorCephe& cephe, const CepheDialogGirdileri& g);

/// What the user chose with OK: the facade's name, and, when the scaffold
/// is to be laid anew (SettingsChanged), the settings to lay it by.
struct CepheSecimi
{
  QString Ad;
  CepheDialogGirdileri Girdiler;
  bool YenidenYerlestir = false;
};

/// Applies a choice to the facade: when it lays the scaffold anew, every
/// setting, then the modules (vkiZelvorCephe::ReplaceScaffold: the holder
/// hears of it only when the new scaffold replaces the old one); then its
/// name. When the new scaffold is refused, or its laying throws, the
/// settings are put back (and the exception passes on): the reason a new
/// element is refused, empty when the choice was applied. The project's
/// revision moves once when what its file keeps changed (a new name
/// alone included), and stays when nothing it keeps changed.
QString ApplyChoice(vkiZelvorCephe& cephe, const CepheSecimi& secim);
/// The warning for a fill refused by ApplyChoice, with the reason.
QString RefusedFillWarning(const QString& neden);

#endif
