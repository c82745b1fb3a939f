/**
 * @file    IlkResimIsi.h
 * @brief   The work of everything the first picture of an open draws, in
 *          units of the elements' drawn work (DrawnWork: a plain
 *          member is 1), so that the open's dialog foretells the whole
 *          picture and not its elements alone.
 *
 * Beside the elements the picture draws the outline (a wall for every
 * point of its chain, the floor and the roof as polygons of all of them,
 * which the renderer cuts into fans of triangles that may cover one
 * another again and again: an outline whose segments cross fills the view
 * many times) and the grid with a label for each of its lines. Both are
 * counted as the camera of the picture sees them: the pixels the outline's
 * triangles cover, each triangle counted, and each grid line with its
 * label.
 */
#ifndef IlkResimIsi_h
#define IlkResimIsi_h

class vkfLineMapper;
class vtkPolyData;
class vtkRenderer;

/// Pixels filled in the time a unit of the elements' drawn work takes: on
/// one machine in one run the outline of the most crossing segments a file
/// may hold (115 million pixels by this count) took as long to draw as
/// 15,600 plain members, some 7,400 pixels each; counted at 5,000, with a
/// margin for outlines whose fans overlap less.
constexpr double IlkResimBirimPikseli = 5.0e3;
/// One grid line with its caption label, in units of drawn work: a
/// caption's text is set in a texture the first time it is drawn; 200
/// labels made a first picture 170 ms longer on a busy machine (load 18),
/// some 15 plain members' worth each.
constexpr double IzgaraCizgisiIsi = 20.0;

/// The outline's work on the renderer's camera: every triangle of its walls
/// and of the fans of its floor and roof, by the pixels it covers.
double PlanResmiIsi(vtkPolyData* plan, vtkRenderer* renderer);

/// The grid's work: its lines, each with its label.
double IzgaraResmiIsi(vkfLineMapper* izgara);

#endif
