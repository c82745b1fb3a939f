/**
 * @file    KuvvetDiyagramlari.h
 * @brief   Internal-force and load diagrams of an analysed frame, for one
 *          load case: line segments over the bars (and arrows at the
 *          nodes) with value labels as 3D text.
 *
 * Geometry in the model's coordinates (cm); values in t and t·m (end forces
 * as the solver stores them) or t/m (bar loads). The Build functions make
 * the lines and the labels; the Draw functions hand them to a mapper, the
 * lines and the labels' text joined in one poly data.
 */
#ifndef KuvvetDiyagramlari_h
#define KuvvetDiyagramlari_h

#include "toolkit/Core/Vtk/vki3DText.h"

#include <QString>
#include <QVector>
#include <vtkSmartPointer.h>

#include <vector>

class vkiCubuk;
class vkiDugum;
class vkiYukCesiti;
class vtkPolyData;
class vtkPolyDataMapper;

/// The lines of a diagram and its labels.
struct vkiDiyagram
{
  vtkSmartPointer<vtkPolyData> Cizgiler;
  QVector<vki3DText::Etiket> Etiketler;
};

/// What the internal forces of one bar in one case follow from: the length
/// (m), the end forces the diagrams use and the uniform intensities along
/// the local axes (t/m).
struct vkiCubukIcKuvvetleri
{
  double Boy = 0;
  double Ni = 0, M33i = 0, Ti = 0, M22i = 0, M33j = 0, Tj = 0, M22j = 0;
  double q1 = 0, q2 = 0, q3 = 0;

  /// The value of "N", "T", "V22", "V33", "M22" or "M33" at x (m) from end
  /// i; 0 for any other name.
  double Deger(const QString& bilesen, double x) const;
};

/// Appends the two points and one line cell joining them.
void AddCizgiSegmenti(vtkPolyData* cizgiler, double x1, double y1, double z1, double x2, double y2, double z2);

/// A diagram value as labelled: truncated toward zero to four decimals,
/// 'g' format with six significant digits.
QString DiyagramEtiketi(double deger);

/// The internal-force diagram of every bar that holds a result of the case:
/// eleven samples per bar, drawn along local axis 2 ("N", "T", "V22",
/// "M33") or 3 ("V33", "M22") at scale·value; labels at both ends and, for a
/// diagram that starts at 0 and does not end at its extreme, at the extreme.
vkiDiyagram BuildKuvvetDiyagrami(int yukId, const QString& bilesen, double olcek, const std::vector<vkiCubuk*>& cubuklar);

/// The load diagram of the case: uniform bar loads in a global direction as
/// a band offset by load·scale, nodal forces as arrows of length scale/10.
vkiDiyagram BuildYukDiyagrami(
  int yukId, const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler, double olcek);

/// BuildKuvvetDiyagrami for the case at caseIndex of the list as one poly
/// data, the labels' text (turned 90 degrees about z) joined to the lines;
/// an index outside the list gives an empty diagram. Makes only new
/// objects, so it may run on a worker while the shown diagram is drawn.
vtkSmartPointer<vtkPolyData> KuvvetDiyagramiVerisi(int caseIndex, const QString& component, double scale,
  const vkiYukCesiti* loadCases, const std::vector<vkiCubuk*>& cubuklar);

/// BuildYukDiyagrami for the case at caseIndex of the list as one poly data.
vtkSmartPointer<vtkPolyData> YukDiyagramiVerisi(int caseIndex, const vkiYukCesiti* loadCases,
  const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler, double scale);

/// BuildKuvvetDiyagrami for the case at caseIndex of the list, handed to
/// the mapper, which is then updated. An index outside the list gives an
/// empty diagram.
void DrawKuvvetDiyagrami(int caseIndex, const QString& component, double scale, vkiYukCesiti* loadCases,
  const std::vector<vkiCubuk*>& cubuklar, vtkPolyDataMapper* mapper);

/// BuildYukDiyagrami for the case at caseIndex of the list, handed to the mapper.
void DrawYukDiyagrami(int caseIndex, vkiYukCesiti* loadCases, const std::vector<vkiCubuk*>& cubuklar,
  const std::vector<vkiDugum*>& dugumler, double scale, vtkPolyDataMapper* mapper);

#endif
