/**
 * @file    CizimYuku.h
 * @brief   The drawing work (CizimIsi.h) of what the program opens and
 *          makes: the facades of a project, the module in the designer,
 *          and a fill of a facade before it is laid.
 */
#ifndef CizimYuku_h
#define CizimYuku_h

class vkiZelvorCephe;
class vkiZelvorCepheler;
namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

/// Every element on the collection's facades, the facade given excepted.
double FacadesDrawingWork(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric = nullptr);

/// The module as the designer draws it: all its elements and its stairs.
double ModuleDrawingWork(const vkiElemanlarZelvor::ZelvorModulu& modul);

/// At most the work a facade filled with rows by columns copies of the
/// module holds: every element of the module, stairs included, drawn in
/// each of (rows + 1) x columns bays (the grid lays a row of tops above the
/// last), and the module's solids built once for each of the distinct
/// module lengths the columns take (length exceptions). 0 when no copy is
/// laid.
double FillDrawingWork(
  const vkiElemanlarZelvor::ZelvorModulu& modul, int rows, int columns, int lengths = 1);

#endif
