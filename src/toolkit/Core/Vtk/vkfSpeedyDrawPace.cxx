/*
 * Foretells each container's drawing cost in pixels' worth and keeps the budget of one batch,
 * which adapts to the measured speed. The constructor keeps the view at least 1 x 1 and the
 * interval non-negative, and starts the budget at SlowRate times the interval but never below one
 * container's share.
 */
#include "Core/Vtk/vkfSpeedyDrawPace.h"

#include <algorithm>

vkfSpeedyDrawPace::vkfSpeedyDrawPace(const double worldToDevice[16], int width, int height, double interval)
  : Width(std::max(width, 1))
  , Height(std::max(height, 1))
  , Aralik(std::max(interval, 0.0))
  , Budget(std::max(SlowRate * Aralik, ContainerPixels))
{
  std::copy_n(worldToDevice, 16, this->WorldToDevice);
}

double vkfSpeedyDrawPace::WorkOf(const double bounds[6], vtkIdType triangles) const
{
  const double* m = this->WorldToDevice;
  double lo[2] = { 1.0, 1.0 };
  double hi[2] = { -1.0, -1.0 };
  bool behind = false;
  for (int corner = 0; corner < 8; ++corner)
  {
    // Each bit of the corner number picks min or max on one axis. For example, corner 5 (binary
    // 101) is (xmax, ymin, zmax).
    const double p[3] = { bounds[corner & 1], bounds[2 + ((corner >> 1) & 1)], bounds[4 + ((corner >> 2) & 1)] };
    const double w = m[12] * p[0] + m[13] * p[1] + m[14] * p[2] + m[15];
    // A corner at or behind the eye cannot be projected, so the whole view is counted instead.
    if (w <= 0.0)
    {
      behind = true;
      break;
    }
    for (int k = 0; k < 2; ++k)
    {
      const double d = (m[4 * k] * p[0] + m[4 * k + 1] * p[1] + m[4 * k + 2] * p[2] + m[4 * k + 3]) / w;
      lo[k] = std::min(lo[k], d);
      hi[k] = std::max(hi[k], d);
    }
  }
  double pixels = this->Width * this->Height;
  if (!behind)
  {
    // Device coordinates run from -1 to 1 across the view.
    const double wide = std::max(0.0, std::min(hi[0], 1.0) - std::max(lo[0], -1.0));
    const double high = std::max(0.0, std::min(hi[1], 1.0) - std::max(lo[1], -1.0));
    // Each axis spans 2 in device units, hence the quarter. A box covering -1..0 in x and the full
    // height of a 100 x 100 view gives 0.25 * 1 * 100 * 2 * 100 = 5000 pixels, half the view.
    pixels = 0.25 * wide * this->Width * high * this->Height;
  }
  return pixels + TrianglePixels * static_cast<double>(triangles) + ContainerPixels;
}

void vkfSpeedyDrawPace::Seen(double work, double ms)
{
  if (work <= 0.0 || ms <= 0.0)
  {
    return;
  }
  // Budget never drops below ContainerPixels, so the clamp's bounds stay ordered. With 1e6 done in
  // 20 ms and a 40 ms interval the rate asks for 2e6, but no more than twice the current budget.
  // An interval of 0 gives one container's share.
  this->Budget = std::clamp(work / ms * this->Aralik, ContainerPixels, 2.0 * this->Budget);
}
