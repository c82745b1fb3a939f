/**
 * @file    DegerSinirlari.h
 * @brief   The ranges within which a value read from a project or module
 *          file is taken; a value outside them makes the file damaged.
 *
 * The digest of a file guards against damage, not against crafted values,
 * and every value read ends up in a solid, a bar model or a loop count. The
 * limits lie far above anything a real scaffold needs, and far below what
 * would exhaust memory or time or break the exact arithmetic of the
 * Boolean operations:
 * - lengths and coordinates: 1e6 cm (10 km); the largest building plans
 *   span a few hundred metres, and coordinates of this size keep both the
 *   float storage of the solids (better than a millimetre) and the products
 *   of the exact arithmetic well inside their range;
 * - rotations: 1e6 degrees (turns add up while a user works);
 * - the sides of a hole's cylinder: 3 to 360 (the default is 20);
 * - the treads of one stairs flight: 200 (a flight spans a module, about
 *   ten treads); the treads are closed boxes beside the stringers, never
 *   united with them, and 200 treads build in a few milliseconds;
 * - the holes of one element: 200, and the sides of all of them, each
 *   mirrored copy counted, 4,000 (200 holes of the default 20 sides, or
 *   eleven of 360). A tube has a few bolt or pin holes; all holes of an
 *   element are cut in one Boolean operation, whose cost grows with the
 *   sides: 4,000 sides take about 3 s, 18,000 (fifty holes of 360) 19 s;
 * - rows and columns of a facade: 1,000 each (a 200 m high, 1 km long
 *   scaffold stays below);
 * - outline segments: 4,000. A plan is drawn from a few dozen lines, a
 *   traced drawing of a large building from a few hundred; the chain orders
 *   a drawn plan in n log n steps (milliseconds at the limit), and even a
 *   crafted arrangement of equal distances and crossing segments, which
 *   needs the full reordering, stays within seconds;
 * - the plates of one foot panel: 1,000 (a panel has a handful; the plates
 *   are laid anew whenever a module is rebuilt, and the plate width comes
 *   from a prompt or a file, so a tiny width must not lay a billion);
 * - the notches of one element: 50 (a member has one at each end, a few
 *   with mirrored copies); each cut is a Boolean operation of its own on
 *   the element, 3 to 6 ms. A notch's x, y and z letters mirror it, and a
 *   mirror that brings it back where it was cut before cuts nothing new:
 *   one notch makes at most 8 cuts (vkiKertikAc3D), whatever its name;
 * - the links of one element: 1,000 (a post meets a few ledgers, braces
 *   and decks at each of its levels), in a module as in a project;
 * - the records of one list in a file that are no scaffold element: the
 *   section-library entries (and records of other kinds passed over
 *   among them or after the facades): 1,000 each; the section pairs of a
 *   project are at most one per entry, as the writer writes them;
 * - the facade records of a project: at most one for each facade its
 *   outline makes (the writer writes exactly those); a surplus record is
 *   refused, since reading it would only be matched against every facade
 *   and dropped;
 * - the parts of a sloped facade: 3,601, the steps of the walk that lays
 *   them (a tenth of a degree, one revolution at most); the parts of all
 *   of a file's sloped facades together, and all its elements, as many as
 *   the drawing work allows, each part asking IsParca and each element at
 *   least IsEleman; a list beyond them is refused at its count, before its
 *   records are read (OkumaPayi); one module's elements likewise;
 * - the connection levels of a module: 500 (a module has a handful; each
 *   makes four flanges, one on each post, which links to it: half the
 *   links a post may have, the rest left for what else meets it);
 * - the lines of a project's grid: 100 on each axis (a building's grid
 *   has a few dozen), each with a caption of its own, which takes 3 to 5
 *   ms to set up: 200 captions stay under a second;
 * - the characters of one text (names, macros, grid texts, notch and hole
 *   letters): 100,000 (a macro naming every one of 1,000 columns stays
 *   below).
 *
 * These bound one element; a file holds many. The drawing work of a whole
 * file (the facades a project opens with, the module the designer shows)
 * is bounded as well, so that any file the readers take opens and draws
 * its first picture at no more cost than the plain file at the limit (the
 * yardstick: a plain tube on its support cone copied 100,000 times, spread
 * over the plan), on an 8-core machine drawing with llvmpipe, also while
 * other work keeps its cores busy. The work is counted in plain elements
 * (the yardstick took 7.0 to 7.4 s of CPU of all threads to its picture
 * near rest, 70 to 74 us a copy, and up to 10 s at a load of 20 to 28):
 * - every element's record asks 1 of the readers, so a file holds 100,000
 *   elements at the most (IsEleman, EnCokEleman);
 * - every copy drawn counts 0.576 of its own and a 250th of each triangle
 *   of its solid, whatever made them (a plain tube of 25 sides on its
 *   support cone, 96 and 10: exactly one): a slotted tube 710 (its fork
 *   slots leave some 440), an anchor 192 (its rod and plate side by side),
 *   a flight 24 and 39 a tread (the figure its cuts are counted on: its
 *   stringers and tread boxes side by side draw 24 and 12 a tread, and the
 *   rest is room for what a cut through the treads adds), and twice the
 *   triangles its cuts are foretold to add (KesimIsi.h; a build leaves a
 *   cut uncut that would draw more). Copies of one solid, each at its own
 *   place, opened beside as many plain ones' worth: a box's (12 triangles)
 *   at 0.37 to 0.49 of a plain tube, an anchor's at 0.70 to 0.86, a slotted
 *   tube's at 1.6 to 2.0 and a flight's (7,824) at 16 to 21 (near rest and
 *   at a load of 17 to 30): 0.34 a copy and 0.0026 a triangle, the plain
 *   tube more than its triangles say (its caps of 25 points); counted a
 *   half more a triangle (0.004) and the rest of the plain tube's one a
 *   copy, which is 1.3 times a box's. 99,758 copies of a slotted tube,
 *   counted as plain ones, took 2.2 to 2.6 times as long to open as as many
 *   plain tubes: they count 3.4 each;
 * - the first picture paints every pixel of every triangle, front and
 *   back: what a file's solids paint from any direction on the camera that
 *   frames them is at most their painted area times 1.7 view heights
 *   squared over the diagonal of their bounds squared (BoyamaIsi.h). Copies
 *   of a plain tube at one place, each turned or moved a hair, painted 441
 *   to 461 million pixels in a view 805 high for 33 to 36 s of CPU more
 *   than as many spread (74 to 77 ns a pixel; decks so stacked 25 ns): a
 *   plain element's worth of some 1,200 pixels, counted 800 (IsBoyama) in
 *   a view 2,160 pixels high, which no screen's view passes. The copies'
 *   own price carries the first 5 view heights squared (BosBoyama): the
 *   yardstick paints 4.7 at the most, so a file of copies at the limit
 *   that paints as much costs what the yardstick costs seen from its
 *   worst direction. Copies over one another are refused before they are
 *   placed by what they paint at least (vkiEnAzBoyama);
 * - elements of one shape share one build (vkiKatiInsasi), so the building
 *   is counted once per distinct solid: 12 for the solid itself, and per
 *   tread 16, 250 for the four fork slots of a tube and 85 for an anchor's
 *   rod and plate (the treads, rod and plate are no longer united, and
 *   build in a few ms: the figures of their unions are kept, so that every
 *   file counted by them opens as before); each notch and hole cut by the
 *   work of its Boolean operation on the body as it is when cut
 *   (KesimIsi.h); every build InsaPayi (2.5) times that, so that a machine
 *   2.5 times slower than this one (where the plain file at the limit takes
 *   17.5 s of CPU near rest) cuts every cut of a file within the limit in
 *   the open's account (AcilisKatiSuresi): at the limit, slotted members of
 *   their own lengths spend 2.3 to 2.4 s of CPU to their solids here near
 *   rest (2.9 s at a load of 17), holed ones 1.2 to 1.8 s, notched ones 1.6
 *   to 1.7 s and notched slotted tubes 1.5 s, within 8 / 2.5;
 * - a part of a sloped facade counts 1/4, whatever it holds (50,051 empty
 *   parts, the most the fill lays on 50 facades, took 0.97 s of CPU to
 *   open, 19 us each); the outline's facades are bounded by their own work
 *   (EnCokPlanIsi).
 * The build figures are set from the CPU seconds of all threads that the
 * open benchmark measured for a file of each kind at the limit, to its
 * first picture on 8 quiet cores: a distinct solid's build 1.1 ms, a notch
 * cut on a tube 4.2 ms, a slotted tube's four slots 15.7 ms and a tread's
 * union with the stringers, as it was once built, 1.3 ms, counted at about
 * 50 us a unit of one quiet core before InsaPayi. The largest single
 * element (4,000 hole sides) builds alone in about 2 s.
 *
 * Below them, the range of each number a window writes into the document:
 * the smallest and largest value a scaffold can have. Both ends of each lie
 * within what the readers take (checked at compile time), so that whatever
 * a window accepts is saved and opens again; a window refuses a value
 * outside its range, and a count with a fraction, and names the range. The
 * readers keep the limits above: files of earlier versions may hold values
 * the windows now refuse. A save reads back what it wrote all the same,
 * with the readers themselves, and refuses to replace a file with what they
 * would refuse.
 */
#ifndef DegerSinirlari_h
#define DegerSinirlari_h

#include <cmath>
#include <limits>

namespace DegerSinirlari
{
constexpr double Uzunluk = 1e6;
constexpr double Donme = 1e6;
constexpr int EnAzKenar = 3;
constexpr int EnCokKenar = 360;
constexpr int EnCokBasamak = 200;
constexpr int EnCokDelik = 200;
constexpr int EnCokDelikKenari = 4000;
constexpr int EnCokSatir = 1000;
constexpr int EnCokSutun = 1000;
constexpr int EnCokSegment = 4000;
// The most work of making an outline's facades and matching the stored
// ones to them (PlanIsi's units, about 3 ns each): 0.3 s on one core. The
// zigzag of the most segments, a facade each, asks 33 million.
constexpr double EnCokPlanIsi = 1e8;
constexpr int EnCokKertik = 50;
constexpr int EnCokAyakSaci = 1000;
constexpr int EnCokBag = 1000;
constexpr int EnCokKayit = 1000;
constexpr int EnCokParca = 3601;
constexpr int EnCokSeviye = 500;
constexpr int EnCokIzgaraCizgisi = 100;
constexpr int EnUzunMetin = 100000;

// Drawing work, in plain elements (see above). The most an element's
// record asks of the readers, and so the most elements a file holds ...
constexpr double IsEleman = 1;
// ... and what every copy drawn asks: its own cost and its triangles', a
// plain tube of 25 sides standing on its support cone (96 and 10) exactly
// one ...
constexpr double IsUcgen = 1.0 / 250;
constexpr double IsKopya = 1 - 106 * IsUcgen;
/// What a copy of a solid of that many triangles asks each time it is drawn.
constexpr double CopyWork(double ucgenler)
{
  return IsKopya + IsUcgen * ucgenler;
}
// ... and what the first picture paints beyond the copies' own: the view's
// height squared the pixels its triangles may cover come to, seen from any
// direction (BoyamaIsi.h), each worth IsBoyama (800 pixels a plain
// element in a view 2,160 high); the first BosBoyama of them come with the
// copies.
constexpr double IsBoyama = 2160.0 * 2160.0 / 800;
constexpr double BosBoyama = 5;
// ... and built once for each distinct solid, every build counted
// InsaPayi times what it took on the machine the figures were measured on,
// so that a machine that much slower builds a file at the limit within
// the open's account (AcilisKatiSuresi): the solid (12), a tread (16, once
// united with the stringers), a tube's four fork slots (250: 13.3 ms on
// one quiet core, counted at 53 us a unit), an anchor's rod and plate (85:
// the 8,300 units of Boolean work their union once took, measured as
// below) ...
constexpr double InsaPayi = 2.5;
constexpr double IsKati = 12 * InsaPayi;
constexpr double IsBasamakInsasi = 16 * InsaPayi;
constexpr double IsYariklar = 250 * InsaPayi;
constexpr double IsAnkraj = 85 * InsaPayi;
// ... the kinds' own operations above given a hundredth of an element's
// worth (as many times) for each unit of their Boolean work
// (vkfBooleanWork) they may spend ...
constexpr double IsKendiBoolean = 0.01 * InsaPayi;
// ... and each cut, by the work of its Boolean operations (KesimIsi.h, in
// vkfBooleanWork's units): fifty units an element's worth (twenty with
// InsaPayi). On one quiet core two notches on a tube took 8.2 ms for 111
// units (74 us a unit), 100 holes on one 0.69 s for 6,889 (100 us);
// counted twice that and InsaPayi times, a file at the limit cuts all
// within the open's account (AcilisKatiSuresi) on a machine InsaPayi times
// slower. A build may do KesimPayi times what its cuts were counted, and
// no more.
constexpr double IsBooleanIsi = 0.02 * InsaPayi;
constexpr double KesimPayi = 2;
// One element is built on one thread, however many cores there are: its
// cuts may do no more than this (1.1 s of a quiet core, twice that with
// KesimPayi), however much more they were counted; cuts beyond it are left
// uncut.
constexpr double EnCokKesimIsi = 1.25e6;
// What an open may really spend, in CPU seconds of all the threads that
// work for it (vkfBuildAccount), from its first byte to its solids: the
// read with the outline's facades and the sloped facades' parts it lays,
// and the solids, however they were counted. The cuts not yet made once it
// is spent are left uncut; nothing else may be left, and the count bounds
// the rest. The builds are counted at about 20 us a unit of one quiet
// core (50 over InsaPayi), a quarter more on all cores at once: a file at
// the limit whose work is all builds spends some 3 s of them here, its
// read and picture little; one whose work is all copies spends some 2 s
// to its solids and 7 to 10 s in all.
constexpr double AcilisKatiSuresi = 8;
// ... and each part of a sloped facade, read and set up.
constexpr double IsParca = 0.25;
/// The most drawing work of one file's facades, or of one module.
constexpr double EnCokCizimIsi = 100000;
/// The most elements of one file's facades, or of one module: each
/// record asks IsEleman of the readers.
constexpr int EnCokEleman = static_cast<int>(EnCokCizimIsi / IsEleman);

/// The smallest and largest value of one number a window writes; a count
/// (Tamsayi) takes whole numbers only.
struct Aralik
{
  double EnAz;
  double EnCok;
  bool Tamsayi = false;
};

// Facade scaffold: module counts, anchor step (storeys), and the reference
// distance, anchor length, height above the ground and gap between modules
// (cm), which the facade record reads up to Uzunluk in magnitude.
constexpr Aralik ModulSayisi{ 0, EnCokSatir, true };
constexpr Aralik AnkrajAtimi{ 0, EnCokSatir, true };
constexpr Aralik CepheMesafesi{ -Uzunluk, Uzunluk };
// The column a token of the facade's macros names (counted from 1), and a
// column's excepted module length (cm), a module size of its own.
constexpr Aralik MakroSutunu{ 1, EnCokSutun, true };
// Facade layout (cm): the facade length leaves half the plan's range for
// the origin and the scaffold in front of it, and its returns of 0.3 times
// it, rounded to whole cm, are not 0 from 2 cm on; the building height; the
// points and overhangs of facade lines drawn on the canvas, once scaled, in
// the same half of the plan's range.
constexpr Aralik CepheUzunlugu{ 2, Uzunluk / 2 };
constexpr Aralik BinaYuksekligi{ 1, Uzunluk };
constexpr Aralik CizimKoordinati{ -Uzunluk / 2, Uzunluk / 2 };
// The origin the facade layout gives the plan (cm).
constexpr double PlanOrijini = 500;
// Module designer (cm): H, W and G (a connection level lies within 0 and
// H, which the module checks); the stairs' sections, step spacing and
// width; the tread count; the anchor insertion distance, which every anchor
// keeps as its own; the foot-panel plates' height and thickness, and their
// width, one plate laid for every width along the panel: a plate of no
// width lays none, so the width starts at the least the questions take
// (three decimals).
constexpr Aralik ModulBoyutu{ 1, Uzunluk };
constexpr Aralik MerdivenOlcusu{ 0, Uzunluk };
constexpr Aralik BasamakSayisi{ 0, EnCokBasamak, true };
constexpr Aralik AnkrajGirmeMesafesi{ 0, Uzunluk };
constexpr Aralik AyakPaneliOlcusu{ 0, Uzunluk };
constexpr Aralik AyakSaciGenisligi{ 0.001, Uzunluk };
// Section library: dimensions typed in mm, read up to Uzunluk cm; a
// tube's radius is stored as its diameter.
constexpr Aralik KesitOlcusuMm{ 0, Uzunluk * 10 / 2 };
// Project values: loads (t/m²), areas (m²) and factors; the storey load
// share (%); the storeys to load (0: all), kept as an int; the wind
// transfer style, one of its three items.
constexpr Aralik ProjeDegeri{ 0, Uzunluk };
constexpr Aralik KatYuklemeOrani{ 0, 100 };
constexpr Aralik YuklenecekKat{ 0, EnCokSatir, true };
constexpr Aralik OrtuTutturmaStili{ 0, 2, true };
// Points typed for elements (cm): a column's new end, an anchor's far end,
// a grid point, a module member's or anchor's points; a load typed for one
// element (t, t·m or t/m), which no file stores and the load table keeps
// as a float.
constexpr Aralik Koordinat{ -Uzunluk, Uzunluk };
constexpr Aralik ElemanYuku{ -Uzunluk, Uzunluk };

/// Whether both ends of the range lie within [enAz, enCok].
constexpr bool Kapsanir(Aralik a, double enAz, double enCok)
{
  return a.EnAz >= enAz && a.EnCok <= enCok && a.EnAz <= a.EnCok;
}

// Each range against the limit of the reader that takes its value back.
static_assert(Kapsanir(ModulSayisi, 0, EnCokSatir) && Kapsanir(ModulSayisi, 0, EnCokSutun),
  "rows and columns: 0 to 1,000");
static_assert(Kapsanir(AnkrajAtimi, -EnCokSatir, EnCokSatir), "anchor step: at most 1,000 storeys");
static_assert(Kapsanir(CepheMesafesi, -Uzunluk, Uzunluk), "facade distances");
static_assert(Kapsanir(MakroSutunu, 1, EnCokSutun), "a macro names a column of the grid");
static_assert(Kapsanir(CepheUzunlugu, -Uzunluk + PlanOrijini, Uzunluk - PlanOrijini),
  "a single facade's outline points, shifted by the origin");
static_assert(Kapsanir(BinaYuksekligi, 0, Uzunluk), "building height");
static_assert(Kapsanir(CizimKoordinati, -Uzunluk + PlanOrijini, Uzunluk - PlanOrijini),
  "drawn outline points and overhangs, shifted by the origin");
static_assert(Kapsanir(ModulBoyutu, 0, Uzunluk), "module sizes");
static_assert(Kapsanir(MerdivenOlcusu, -Uzunluk, Uzunluk), "stairs sizes");
static_assert(Kapsanir(BasamakSayisi, 0, EnCokBasamak), "tread count");
static_assert(Kapsanir(AnkrajGirmeMesafesi, -Uzunluk, Uzunluk), "anchor insertion, an anchor's own length");
static_assert(Kapsanir(AyakPaneliOlcusu, -Uzunluk, Uzunluk) && Kapsanir(AyakSaciGenisligi, -Uzunluk, Uzunluk),
  "foot-panel plate sizes");
static_assert(Kapsanir(KesitOlcusuMm, -Uzunluk * 10 / 2, Uzunluk * 10 / 2),
  "section dimensions in mm, a radius stored as a diameter in cm");
static_assert(Kapsanir(ProjeDegeri, -Uzunluk, Uzunluk), "project values");
static_assert(Kapsanir(KatYuklemeOrani, -Uzunluk, Uzunluk), "storey load share");
static_assert(Kapsanir(YuklenecekKat, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
  "storeys to load: any int");
static_assert(Kapsanir(Koordinat, -Uzunluk, Uzunluk), "coordinates");
static_assert(Kapsanir(ElemanYuku, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()),
  "an element load: a float");

/// Whether v is a number within the range (NaN and infinities never are),
/// and a whole number when the range is of a count.
inline bool Icinde(double v, Aralik a)
{
  return v >= a.EnAz && v <= a.EnCok && (!a.Tamsayi || v == std::trunc(v));
}

/// Whether every one of n values lies within the range.
inline bool HepsiIcinde(const double* v, int n, Aralik a)
{
  for (int i = 0; i < n; ++i)
  {
    if (!Icinde(v[i], a))
    {
      return false;
    }
  }
  return true;
}

/// Finite and at most limit in magnitude.
inline bool Sinirli(double v, double limit = Uzunluk)
{
  return std::isfinite(v) && std::abs(v) <= limit;
}

/// Every one of n values finite and at most limit in magnitude.
inline bool HepsiSinirli(const double* v, int n, double limit = Uzunluk)
{
  for (int i = 0; i < n; ++i)
  {
    if (!Sinirli(v[i], limit))
    {
      return false;
    }
  }
  return true;
}

/// Finite and within [0, limit].
inline bool Olcu(double v, double limit = Uzunluk)
{
  return std::isfinite(v) && v >= 0.0 && v <= limit;
}

/// A colour component: within [0, 1].
inline bool RenkBileseni(double v)
{
  return v >= 0.0 && v <= 1.0;
}

/// A double that is truncated to an int where it is used: whether its
/// truncation lies within [low, high] (NaN never does).
inline bool TamKismiArada(double v, int low, int high)
{
  return v > low - 1.0 && v < high + 1.0;
}
}

#endif
