/**
 * @file    vkiCubukModelCizimi.h
 * @brief   VTK geometry of an analysed bar model for the result display:
 *          the frame (nodes as vertices, bars as lines) and its displaced
 *          shape, node and bar numbers, support cones, hinge markers, and
 *          the objects in drawing order.
 *
 * These are the list forms: they take the node list and the bar list
 * explicitly, so a facade can draw its results after the model is gone.
 * Order invariant: given the same lists, cell k of the frame is entry k of
 * the object list (the nodes, then the bars). A bar with an end outside the
 * node list is left out of both. Each function that creates a VTK object
 * returns it with one reference, which the caller owns. Coordinates in cm;
 * displacements are read from the nodes' result records (m), a load-case id
 * of -1 standing for none.
 */
#ifndef vkiCubukModelCizimi_h
#define vkiCubukModelCizimi_h

#include "toolkit/Core/Vtk/vki3DText.h"

#include <QVector>

#include <vector>

class vkiCubuk;
class vkiDugum;
class vkiTaban;
class vtkPolyData;

/// The frame: a blue vertex per node, then a green line per bar (end i
/// first). Points are kept in double precision, so that moving the shape
/// there and back returns them to within rounding of the coordinates.
vtkPolyData* CreateDeplasmanPolyData(const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler);

/// Moves the frame's points from the shape of case c0 at scale s0 to that of
/// case c at scale s (point += s·d(c) − s0·d(c0)), in place. Nothing when the
/// point count differs from the node count. A node without a record of a
/// case counts as undisplaced in it.
void UpdateDeformeNoktalar(int yukId, double olcek, int oncekiYukId, double oncekiOlcek, vtkPolyData* cerceve,
  const std::vector<vkiDugum*>& dugumler);

/// The largest absolute displacement component (ux, uy, uz) in the case; 0
/// for an empty list. Nodes without a record of the case are skipped.
double FindMaxDeplasman(const std::vector<vkiDugum*>& dugumler, int yukId);

/// Labels "D<number>" at the nodes and "C<number>" at the bars' midpoints.
QVector<vki3DText::Etiket> NumaraEtiketleri(
  const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler);

/// The number labels as instances of their letters, drawn by vki3DTextMapper.
vtkPolyData* BuildNumaraEtiketleri(const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler);

/// A cone under every pinned support (U held, R free), apex 0.5 cm and base
/// 10.5 cm below the node.
vtkPolyData* CreateMesnetGorunumu(const std::vector<vkiDugum*>& dugumler);

/// A vertex at the given fraction of the bar's length from every end whose
/// release is a bending hinge (U1, U2, U3 and R1 held, R2 or R3 free).
vtkPolyData* CreateMafsalGorunumu(const std::vector<vkiCubuk*>& cubuklar, double oran);

/// Empties the list, then lists the nodes and the drawn bars in drawing order.
void CollectTumNesneler(const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler,
  std::vector<vkiTaban*>& liste);

/// The displacement (ux, uy, uz in m) of the node in the case: zero for case
/// -1 and for a node without a record of it.
void DugumDeplasmani(const vkiDugum* dugum, int yukId, double d[3]);

#endif
