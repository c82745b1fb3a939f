/**
 * @file    CadDeposu.h
 * @brief   What the reference-drawing reader keeps of a DXF file while it
 *          reads: the blocks in the order they were reported, each with
 *          copies of its entities, and the model space.
 *
 * Coordinates are world coordinates in drawing units with y up: the reader
 * has already taken arcs, circles and 2D polylines out of their object
 * coordinate system. Angles are degrees for arcs, radians for ellipses.
 */
#ifndef CadDeposu_h
#define CadDeposu_h

#include <QPointF>

#include <deque>
#include <memory>
#include <string>
#include <vector>

/// One entity of the kinds the reader keeps.
struct CadVarlik
{
  enum class Tur
  {
    Line,
    Arc,
    Circle,
    Ellipse,
    Polyline,
    LWPolyline
  };

  Tur Kind = Tur::Line;
  bool Visible = true;
  std::string LineType;   ///< the entity's line-type name as written

  /// LINE: start point; ARC, CIRCLE, ELLIPSE: centre.
  double X1 = 0, Y1 = 0;
  /// LINE: end point; ELLIPSE: the major-axis vector from the centre.
  double X2 = 0, Y2 = 0;
  double Radius = 0;      ///< ARC, CIRCLE
  double Ratio = 1;       ///< ELLIPSE: minor axis / major axis
  double Start = 0;       ///< ARC (degrees, counter-clockwise), ELLIPSE (radians)
  double End = 0;
  double ExtrusionZ = 1;  ///< ELLIPSE: z of the extrusion direction
  std::vector<QPointF> Points;   ///< POLYLINE, LWPOLYLINE vertices
};

/// A block: its name and its entities in the order reported (a deque: a
/// large drawing grows without moving what it holds).
struct dx_ifaceBlock
{
  std::string Name;
  std::deque<CadVarlik> Entities;
};

/// The drawing store; it owns its blocks.
struct CadDeposu
{
  std::vector<std::unique_ptr<dx_ifaceBlock>> Blocks;
  dx_ifaceBlock ModelSpace;
};

#endif
