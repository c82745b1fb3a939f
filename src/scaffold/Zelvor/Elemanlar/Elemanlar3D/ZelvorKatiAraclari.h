/**
 * @file    ZelvorKatiAraclari.h
 * @brief   A step shared by the scaffold element solids: taking the output
 *          of a request.
 */
#ifndef ZelvorKatiAraclari_h
#define ZelvorKatiAraclari_h

class vtkAlgorithm;
class vtkInformationVector;
class vtkPolyData;

/// The poly data of output port 0 of a request; null, after reporting
/// "input cannot open" on the solid, when it is missing.
vtkPolyData* ZelvorKatiCikisi(vtkAlgorithm* solid, vtkInformationVector* outputVector);

#endif
