/**
 * @file    CizimYuku.h
 * @brief   The drawing work (CizimIsi.h) of what the program opens and
 *          makes: the facades of a project and the module in the
 *          designer (DolguIsi counts a fill before it is laid).
 */
#ifndef CizimYuku_h
#define CizimYuku_h

#include <vector>

class vkiElemanTaban;
class vkiZelvorCephe;
class vkiZelvorCepheler;
namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// Every element on the collection's facades and every part of its sloped
/// facades, the facade given excepted.
double FacadesDrawingWork(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric = nullptr);

/// Every element on the collection's facades (a sloped facade's list holds
/// its parts' elements).
std::vector<vkiElemanTaban*> FacadeElements(const vkiZelvorCepheler& cepheler);

/// What the parts of a sloped facade ask beside their elements.
double PartsWork(int parts);

/// What a picture of every element on the collection's facades draws once
/// their solids are built: each copy's triangles as built, as the drawing
/// work counts them (vkiCizimIsi::Cizim, which foretells no fewer).
double FacadesDrawnWork(const vkiZelvorCepheler& cepheler);

/// The module as the designer draws it: all its elements and its stairs.
double ModuleDrawingWork(const vkiElemanlarZelvor::ZelvorModulu& modul);


#endif
