/**
 * @file    vkfSolidParts.h
 * @brief   A body as its closed parts: the pieces of its polygon mesh that
 *          share no point.
 *
 * The element solids are never united: a body made of several closed parts
 * (a flight's stringers and treads, an anchor's rod and plate) is drawn as
 * the parts side by side, overlapping where they meet. Seen from outside
 * that is the union's surface (a face of one part inside another is hidden
 * behind the other's), and nothing of it costs a Boolean operation. Each
 * part is closed and shares no point with another; a cut works on the
 * parts it meets, each on its own (vkiKesici3D), since
 * (A u B) - C = (A - C) u (B - C).
 */
#ifndef vkfSolidParts_h
#define vkfSolidParts_h

#include <vtkSmartPointer.h>

#include <vector>

class vtkPolyData;

/// The pieces of the body's polygons joined by shared point ids, in the
/// order of their first polygon, each with its own points (of the body's
/// data type) and its polygons; vertices, lines and strips are left out. A
/// body of one piece that holds nothing else is handed back itself, not
/// copied; a body without polygons has no parts.
std::vector<vtkSmartPointer<vtkPolyData>> vkfSolidParts(vtkPolyData* body);

/// Whether the boxes (xmin, xmax, ymin, ymax, zmin, zmax) overlap or touch.
bool vkfBoundsMeet(const double a[6], const double b[6]);

#endif
