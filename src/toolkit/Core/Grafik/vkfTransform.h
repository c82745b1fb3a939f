/**
 * @class   vkfTransform
 * @brief   Places a solid between two points and applies pending rotations.
 *
 * A solid generated along +y from the origin (or already placed between
 * OldPoint1 and OldPoint2) is moved so that its axis runs from NewPoint1 to
 * NewPoint2, then turned by RotationX/Y/Z degrees about its bounds centre
 * minus PivotOffset (or about the origin). RotateFirst swaps the two steps.
 * The input is never modified. Coordinates in cm.
 */
#ifndef vkfTransform_h
#define vkfTransform_h

#include <vtkPolyDataAlgorithm.h>
#include <vtkSmartPointer.h>

class vtkAlgorithm;
class vtkLinearTransform;
class vtkPoints;
class vtkPolyData;

/// Feeds a poly data to input port `port` of any poly-data filter through a
/// trivial producer (the pipeline keeps the producer alive). Returns 1.
int SetInputPolyData(vtkAlgorithm* filter, vtkPolyData* data, int port = 0);

class vkfTransform : public vtkPolyDataAlgorithm
{
public:
  static vkfTransform* New();
  vtkTypeMacro(vkfTransform, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Hands the settings to the internal filter and clears Applied.
  virtual void PrepareSteps();
  /// Runs the move and the rotations in the chosen order.
  virtual void ExecuteSteps();
  /// Adds (dx, dy, dz) to every point and marks the points modified.
  virtual void TranslatePoints(double dx, double dy, double dz, vtkPoints* points);
  /// Moves the solid from the old end points onto the new ones.
  virtual void MoveToNewPoints();
  /// Turns the solid about z, then y, then x (RotationZ, Y, X degrees).
  virtual void ApplyRotations();

  vtkSetVector3Macro(NewPoint1, double);
  vtkGetVector3Macro(NewPoint1, double);
  vtkSetVector3Macro(NewPoint2, double);
  vtkGetVector3Macro(NewPoint2, double);
  /// Both zero: the solid is still in its generated pose.
  vtkSetVector3Macro(OldPoint1, double);
  vtkGetVector3Macro(OldPoint1, double);
  vtkSetVector3Macro(OldPoint2, double);
  vtkGetVector3Macro(OldPoint2, double);
  /// Subtracted from the bounds centre to give the pivot of the rotations.
  vtkSetVector3Macro(PivotOffset, double);
  vtkGetVector3Macro(PivotOffset, double);

  vtkSetMacro(RotationX, double);
  vtkGetMacro(RotationX, double);
  vtkSetMacro(RotationY, double);
  vtkGetMacro(RotationY, double);
  vtkSetMacro(RotationZ, double);
  vtkGetMacro(RotationZ, double);
  vtkSetMacro(RotateAboutCenter, bool);
  vtkGetMacro(RotateAboutCenter, bool);
  vtkSetMacro(RotateFirst, bool);
  vtkGetMacro(RotateFirst, bool);
  vtkBooleanMacro(RotateFirst, bool);
  vtkBooleanMacro(RotateAboutCenter, bool);

  /// After Update: the moved points when a step ran, else the input's own.
  vtkPoints* GetOutputPoints();
  /// The steps on the input's points, at once and outside the pipeline:
  /// the same points that an Update with this input gives, returned as
  /// GetOutputPoints does (the input is not modified).
  vtkPoints* TransformPointsOf(vtkPolyData* input);

protected:
  vkfTransform();
  ~vkfTransform() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  double NewPoint1[3] = { 0, 0, 0 };
  double NewPoint2[3] = { 0, 0, 0 };
  double OldPoint1[3] = { 0, 0, 0 };
  double OldPoint2[3] = { 0, 0, 0 };
  double PivotOffset[3] = { 0, 0, 0 };
  double RotationX = 0.0;
  double RotationY = 0.0;
  double RotationZ = 0.0;
  bool RotateAboutCenter = true;
  bool RotateFirst = false;
  bool Applied = false;
  vtkSmartPointer<vtkPoints> Moved; // the last step's result
  vtkPolyData* Input = nullptr;

private:
  vkfTransform(const vkfTransform&) = delete;
  void operator=(const vkfTransform&) = delete;

  /// Transforms the input's points or, when a step already ran, that
  /// step's result into new points of the same precision.
  void RunStep(vtkLinearTransform* transform);
};

#endif
