/**
 * @file    ZelvorKatiAraclari.h
 * @brief   Steps shared by the scaffold element solids: taking the output of
 *          a request and uniting two closed solids.
 */
#ifndef ZelvorKatiAraclari_h
#define ZelvorKatiAraclari_h

#include <vtkSmartPointer.h>

class vtkAlgorithm;
class vtkInformationVector;
class vtkPolyData;

/// The poly data of output port 0 of a request; null, after reporting
/// "input cannot open" on the solid, when it is missing.
vtkPolyData* ZelvorKatiCikisi(vtkAlgorithm* solid, vtkInformationVector* outputVector);

/// The union of two closed solids: both surfaces when they are apart, else
/// the Boolean union. A union that cannot be computed is reported on the
/// solid and gives both surfaces, so a part is never lost.
vtkSmartPointer<vtkPolyData> ZelvorKatiBirlestir(vtkAlgorithm* solid, vtkPolyData* a, vtkPolyData* b);

#endif
