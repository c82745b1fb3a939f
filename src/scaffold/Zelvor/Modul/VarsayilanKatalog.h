/**
 * @file    VarsayilanKatalog.h
 * @brief   The default catalogue: the program-wide module template, the
 *          anchor settings, and the fill of the materials, the section
 *          library, the module and the project values at start-up.
 *
 * main calls InitGlobalProjectDefaults first; every object that reads the
 * catalogue calls it too (and ReleaseGlobalProjectDefaults when done), so
 * the catalogue is there whichever comes first. It fills the current
 * document (vkiZelvorProjesi) once: a later call, even after every holder
 * released it, finds it filled and adds nothing, until the one reset
 * (ResetGenelNesneler) empties the document.
 */
#ifndef VarsayilanKatalog_h
#define VarsayilanKatalog_h

class KesitKaydi;
class vkiZelvorProjesi;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// The library entry given to new anchors (the catalogue's "Ø12"), of the
/// current document.
extern KesitKaydi*& gAnkrajKesiti;
/// Anchor insertion distance in cm: how far an anchor reaches into the wall.
extern double& gAnkrajGirmeMesafesi;

/// The current document's module template, created empty on first use
/// (VTK's object factories must be set up before its elements are made).
vkiElemanlarZelvor::ZelvorModulu* gModul();

/// Fills an empty document with the default catalogue.
void FillDefaultCatalogue(vkiZelvorProjesi& belge);

/// Takes the catalogue; fills it on the first call of the process: the steel
/// grades "ST33", "St37", "St44", "St52", the library entries "Ø12",
/// "Ø48X3" and "U300X50X30x3", the module (200 x 70 x 200, main section
/// "Ø48X3", foot plates "U300X50X30x3", its stairs), the anchor settings and
/// the project values.
void InitGlobalProjectDefaults();
/// Gives the catalogue back; frees nothing.
void ReleaseGlobalProjectDefaults();

/// The one reset (ResetGenelNesneler), which also forgets that the
/// catalogue was filled; the holders' count starts again.
void ResetGlobalProjectDefaults();

#endif
