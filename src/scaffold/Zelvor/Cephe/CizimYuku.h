/**
 * @file    CizimYuku.h
 * @brief   The drawing work (CizimIsi.h) of what the program opens and
 *          makes: the facades of a project and the module in the
 *          designer (DolguIsi counts a fill before it is laid).
 */
#ifndef CizimYuku_h
#define CizimYuku_h

#include "Eleman/vkiKatiInsasi.h"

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

/// What an open of the facades asks once their solids are built: every
/// copy drawn with its triangles as built (Kopyalar, no more than the count
/// foretold, vkiCizimIsi::Cizim), the builds of their solids and the
/// parts of the sloped facades as counted (Insa), and what the first
/// picture paints beyond the copies' own (Boyama, PaintWork). What an open
/// checks before it draws, and a save before it writes.
struct vkiResimIsi
{
  double Kopyalar = 0;
  double Insa = 0;
  double Boyama = 0;
  double Toplam() const { return this->Kopyalar + this->Insa + this->Boyama; }
};
/// With copies still to be placed (vkiKatiInsasi::KopyalardanOnce), the
/// least it comes to once they are: each copy drawn as its shape, what
/// they paint at least (vkiEnAzBoyama).
vkiResimIsi FacadesPictureWork(
  const vkiZelvorCepheler& cepheler, const std::vector<vkiKatiInsasi::Kopya>& yerlesecek = {});
/// What the first picture draws of a count once the solids are built: its
/// copies and paint, without the builds.
double DrawnWork(const vkiResimIsi& is);

/// What the solids of the collection's facades paint on the first picture,
/// in the view's height squared (BoyamaIsi.h), the facade given excepted:
/// the solids as the view draws them, those due built first.
double FacadesPaint(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric = nullptr);
/// The drawing work of a first picture that paints that much (view's
/// height squared): what passes the copies' own (DegerSinirlari::IsBoyama
/// a unit beyond BosBoyama).
double PaintWork(double gorunumKaresi);

/// The module as the designer draws it: all its elements and its stairs.
double ModuleDrawingWork(const vkiElemanlarZelvor::ZelvorModulu& modul);

#endif
