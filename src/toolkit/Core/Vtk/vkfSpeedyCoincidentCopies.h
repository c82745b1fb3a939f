/**
 * @class   vkfSpeedyCoincidentCopies
 * @brief   Finds the many-mesh mapper's inputs that a later input covers
 *          exactly: copies of one solid at one place.
 *
 * Copies of one solid share its cells (vkfSpeedyPolyData::DeepCopy) and
 * have points of their own. Two inputs with the same cells and the same
 * points, value for value, lie in chunks of the same shift and give the
 * same fragments at the same depths; the depth test (less or equal) lets
 * the one drawn later stand wherever they are drawn, colours included (a
 * container is always opaque). The earlier ones are therefore left out of
 * the draw, and the picture is the same: a thousand copies at one place
 * cost one copy's triangles and pixels instead of a thousand times as many
 * (a software renderer shades and tests every pixel of every copy).
 */
#ifndef vkfSpeedyCoincidentCopies_h
#define vkfSpeedyCoincidentCopies_h

#include <vector>

class vkfSpeedyDrawRecord;

class vkfSpeedyCoincidentCopies
{
public:
  /// Sets Hidden on each placed record, in drawing order, that a later one
  /// covers exactly, and clears it on the others; the chunks of the records
  /// that changed find their runs again. Records set aside neither cover
  /// nor are covered.
  static void Hide(const std::vector<vkfSpeedyDrawRecord*>& records);
};

#endif
