/**
 * @file    VarsayilanKatalog.h
 * @brief   The default catalogue: the program-wide module template, the
 *          anchor settings, and the fill of the materials, the section
 *          library, the module and the project values at start-up.
 *
 * main calls InitGlobalProjectDefaults first; every object that reads the
 * catalogue calls it too (and ReleaseGlobalProjectDefaults when done), so
 * the catalogue is there whichever comes first. It is filled once per
 * process: a later call, even after every holder released it, finds it
 * filled and adds nothing.
 */
#ifndef VarsayilanKatalog_h
#define VarsayilanKatalog_h

class KesitKaydi;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// The library entry given to new anchors (the catalogue's "Ø12").
extern KesitKaydi* gAnkrajKesiti;
/// Anchor insertion distance in cm: how far an anchor reaches into the wall.
extern double gAnkrajGirmeMesafesi;

/// The current module template, created empty on first use (VTK's object
/// factories must be set up before its elements are made).
vkiElemanlarZelvor::ZelvorModulu* gModul();

/// Takes the catalogue; fills it on the first call of the process: the steel
/// grades "ST33", "St37", "St44", "St52", the library entries "Ø12",
/// "Ø48X3" and "U300X50X30x3", the module (200 x 70 x 200, main section
/// "Ø48X3", foot plates "U300X50X30x3", its stairs), the anchor settings and
/// the project values.
void InitGlobalProjectDefaults();
/// Gives the catalogue back; frees nothing.
void ReleaseGlobalProjectDefaults();

/// For tests and a fresh start: deletes the module template, resets the
/// anchor settings and the foot-plate mode, empties the library and the
/// materials (ResetGenelNesneler) and forgets that the catalogue was filled.
void ResetGlobalProjectDefaults();

#endif
