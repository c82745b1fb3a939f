/**
 * @class   vkfSpeedyDrawPace
 * @brief   How a watched draw of the many-mesh mapper is cut into batches
 *          between two looks of its watcher: each container's work foretold
 *          on the render's camera, and each batch as much work as the draw
 *          has been seen to do in the time wanted between two looks.
 *
 * A software renderer fills every pixel a triangle covers on the CPU, so a
 * chunk's cost is not its count of vertices: a thousand copies over one
 * another fill the view a thousand times. A container's work is the pixels
 * its bounding box covers in the picture (clipped to the view; the whole
 * view when the box reaches behind the eye), plus a share for each triangle
 * and for the container itself, all in pixels' worth. The first batch is
 * what a busy machine draws in the interval wanted; after each look the
 * next may hold what the draw has done per millisecond so far times that
 * interval, at most twice the last, so that the looks come about that often
 * on a quiet machine and a busy one. (The rate is taken over the whole draw
 * so far: a batch is still being filled when the next is handed over, so
 * the time of one look to the next is not its own.)
 */
#ifndef vkfSpeedyDrawPace_h
#define vkfSpeedyDrawPace_h

#include <vtkType.h>

class vkfSpeedyDrawPace
{
public:
  /// Pixels' worth of setting up one triangle, and of one container.
  static constexpr double TrianglePixels = 16.0;
  static constexpr double ContainerPixels = 256.0;
  /// The time wanted between two looks by default, in ms.
  static constexpr double Interval = 40.0;
  /// What a busy machine draws per ms, in pixels' worth: the first batch,
  /// before any is measured, is what it draws in the interval.
  static constexpr double SlowRate = 5.0e4;

  /// For a render whose camera takes world points to normalized device
  /// coordinates by `worldToDevice` (row-major 4 x 4, homogeneous) in a
  /// view of width x height pixels, with `interval` ms wanted between two
  /// looks (0: every container a batch of its own).
  vkfSpeedyDrawPace(const double worldToDevice[16], int width, int height, double interval = Interval);

  /// The work of drawing a container of that bounding box (xmin, xmax,
  /// ymin, ...) and that many triangles, in pixels' worth.
  double WorkOf(const double bounds[6], vtkIdType triangles) const;

  /// The work a batch may hold now.
  double GetBudget() const { return this->Budget; }
  /// By a look, `work` was drawn in the `ms` since the draw began: the next
  /// batch may hold what that rate does in the interval (at least one
  /// container's share, at most twice this one).
  void Seen(double work, double ms);

private:
  double WorldToDevice[16];
  double Width;
  double Height;
  double Aralik;
  double Budget;
};

#endif
