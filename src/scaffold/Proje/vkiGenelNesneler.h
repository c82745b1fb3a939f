/**
 * @file    vkiGenelNesneler.h
 * @brief   The program-wide objects of the scaffold model.
 *
 * The section library, the material list and the project values are plain
 * containers, constructed before main and alive until the process ends.
 * The facade collection gCepheler and the module template gModul join them
 * with their classes; because they own VTK objects (whose factory overrides
 * register late) they are created on first use through accessors, not by
 * static initialisers, and ResetGenelNesneler resets them too.
 */
#ifndef vkiGenelNesneler_h
#define vkiGenelNesneler_h

#include "Proje/ProjeDegerleri.h"

#include <QVector>

class KesitKaydi;
class vkiMalzeme;

/// The section library, in the order the dialogs show it.
extern QVector<KesitKaydi*> gKesitler;
/// The material list (the steel grades of the catalogue).
extern QVector<vkiMalzeme*> gMalzemeler;
/// The project values.
extern ProjeDegerleri gProjeDegerleri;

/// Back to the state before the catalogue is filled: empty library (its
/// entries deleted), empty material list (references released) and project
/// values at their defaults. For tests and for a fresh start.
void ResetGenelNesneler();

#endif
