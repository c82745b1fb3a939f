/**
 * @file    vkiGenelNesneler.h
 * @brief   The program-wide names of the current document's parts.
 *
 * The section library, the material list, the project values and the
 * load-case list of the last analysis with its load combinations are the
 * parts of the current document
 * (vkiZelvorProjesi::Current()); these names reach them and follow the
 * document's content when a project is opened or made new. The module
 * template gModul() and the facade collection gCepheler() are reached the
 * same way. The references are bound during static initialisation: code
 * that runs before main must not use them.
 */
#ifndef vkiGenelNesneler_h
#define vkiGenelNesneler_h

#include "Proje/ProjeDegerleri.h"
#include "Proje/vkiZelvorProjesi.h"

#include <QVector>

class KesitKaydi;
class KombinKaydi;
class vkiMalzeme;

/// The section library, in the order the dialogs show it.
extern QVector<KesitKaydi*>& gKesitler;
/// The material list (the steel grades of the catalogue).
extern QVector<vkiMalzeme*>& gMalzemeler;
/// The project values.
extern ProjeDegerleri& gProjeDegerleri;
/// The load-case list of the last analysis (null before one).
extern vkiYukCesitiIsaretcisi& gYukCesitleri;
/// The load combinations of the last analysis (the list owns its records).
extern QVector<KombinKaydi*>& gKombinler;

/// The one reset: the current document becomes empty (no facades, empty
/// module, no library entries or materials, settings and values at their
/// defaults, no history entries, no catalogue).
void ResetGenelNesneler();

#endif
