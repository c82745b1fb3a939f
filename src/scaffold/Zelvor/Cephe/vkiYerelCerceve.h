/**
 * @class   vkiYerelCerceve
 * @brief   Holds a facade's elements in its local frame for the length of
 *          one analysis step, and puts them back exactly where they stood.
 *
 * The analysis runs on a worker thread while the GUI thread may draw. For
 * as long as the elements stand in the local frame they are frozen, so a
 * draw neither rebuilds nor re-places their solids: the mapper keeps
 * drawing the unchanged solids in plan coordinates. On leaving, every
 * element gets back its plan coordinates exactly and its own frozen flag;
 * an element whose solid was never built is marked for building again,
 * since a draw while it was frozen would have taken it as built.
 */
#ifndef vkiYerelCerceve_h
#define vkiYerelCerceve_h

#include <utility>
#include <vector>

class vkiElemanTaban;
class vkiZelvorCephe;

class vkiYerelCerceve
{
public:
  /// Freezes the facade's elements and moves them into its local frame
  /// with the given local origin (a plan point; null for (0, 0)).
  explicit vkiYerelCerceve(vkiZelvorCephe& cephe, const double* origin = nullptr);
  /// Moves them back and thaws them.
  ~vkiYerelCerceve();

private:
  vkiYerelCerceve(const vkiYerelCerceve&) = delete;
  vkiYerelCerceve& operator=(const vkiYerelCerceve&) = delete;

  vkiZelvorCephe& Cephe;
  std::vector<std::pair<vkiElemanTaban*, bool>> Kilitler; // each element and its own flag
};

#endif
