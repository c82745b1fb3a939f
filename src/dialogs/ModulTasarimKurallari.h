/**
 * @file    ModulTasarimKurallari.h
 * @brief   The decisions of the module designer that need no window: the
 *          dimension fields against the module, the stairs' reach, the
 *          anchor sections on offer, and moving the facades' anchors to a
 *          new insertion distance.
 */
#ifndef ModulTasarimKurallari_h
#define ModulTasarimKurallari_h

#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

class KesitKaydi;
class vkfSpeedyPolyData;
class vkiZelvorCephe;

/// What the three dimension fields say against the module's dimensions.
enum class ModulOlcusu
{
  Gecersiz,        ///< a field outside DegerSinirlari::ModulBoyutu (1 to 1e6 cm;
                   ///< empty or not a number reads as 0)
  Ayni,            ///< all three equal the module's
  Degisti,         ///< any of the three differs
};

/// H, W and G in this order: any outside 1 to 1e6 (NaN, infinite) is invalid; else any that
/// differs from the module (compared exactly) makes a change. A width changes no plan: the
/// facades keep their lines and the plan its origin.
ModulOlcusu CompareDimensions(const double alanlar[3], const double modul[3]);

/// Whether stairs of n steps, spacing a and step width b reach the module
/// height h: n (a + b) >= h.
bool StairsReach(double h, double n, double a, double b);

/// The round (type 0) sections of the library by name, ascending; an entry
/// with the name of an earlier one replaces it.
QMap<QString, KesitKaydi*> AnchorSectionChoices(const QVector<KesitKaydi*>& kutuphane);

/// Moves every anchor among the solids (the main view's inputs) to the
/// insertion distance d: its length becomes the anchor length entered for
/// its facade (for a part of a sloped facade, the sloped facade's) plus d,
/// its wall plate sits d from its start, and it runs from the wall point at
/// that length in front of its carrier's end (x, y of the carrier's end
/// point, z of the anchor's start) to that carrier point. Anchors without
/// a facade of the list or without a carrier are left as they are. Calls
/// adim after each solid. Returns the number of anchors moved.
int ApplyAnchorInsertion(const std::vector<vkfSpeedyPolyData*>& katilar, double d,
  const QVector<vkiZelvorCephe*>& cepheler, const std::function<void()>& adim);

#endif
