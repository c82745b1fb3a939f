/**
 * @file    CizimYuku.h
 * @brief   The drawing work (CizimIsi.h) of what the program opens and
 *          makes: the facades of a project and the module in the
 *          designer (DolguIsi counts a fill before it is laid).
 */
#ifndef CizimYuku_h
#define CizimYuku_h

class vkiZelvorCephe;
class vkiZelvorCepheler;
namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// Every element on the collection's facades and every part of its sloped
/// facades, the facade given excepted.
double FacadesDrawingWork(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric = nullptr);

/// What the parts of a sloped facade ask beside their elements.
double PartsWork(int parts);

/// The drawing part alone (vkiCizimIsi::Cizim) of every element on the
/// collection's facades: what a picture of them all costs once their solids
/// are built.
double FacadesDrawnWork(const vkiZelvorCepheler& cepheler);

/// The module as the designer draws it: all its elements and its stairs.
double ModuleDrawingWork(const vkiElemanlarZelvor::ZelvorModulu& modul);


#endif
