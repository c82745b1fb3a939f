/**
 * @class   vkfSpeedyPolyData
 * @brief   Light container of one element's solid: float points, polygon
 *          cells, a colour and the element that owns it.
 *
 * It is a plain vtkObject, not a data set. The many-mesh mapper draws any
 * number of these with one actor and asks each container's owner to bring
 * the solid up to date before every draw. A vtkPolyData view exists only
 * while somebody asks for it (GetPolyData / ReleaseCachedPolyData).
 */
#ifndef vkfSpeedyPolyData_h
#define vkfSpeedyPolyData_h

#include <vtkObject.h>
#include <vtkTimeStamp.h>

class vtkCellArray;
class vtkPoints;
class vtkPolyData;
class vkfSpeedyPolyData;

/// Whatever owns a container's solid: it rebuilds the solid on request.
class vkfSpeedyPolyDataOwner
{
public:
  /// Brings the owner's solid up to date; markBuilt records that it did.
  virtual void Update(bool markBuilt) = 0;

protected:
  ~vkfSpeedyPolyDataOwner() = default;
};

/// Drawing colour of one container: red, green, blue and opacity in 0..1.
class vkfSpeedyColor
{
public:
  explicit vkfSpeedyColor(vkfSpeedyPolyData* container)
    : Container(container)
  {
  }

  /// Stores the colour and marks the container modified, even when unchanged.
  void SetColor(double r, double g, double b);
  void SetColorP(const double rgb[3]) { this->SetColor(rgb[0], rgb[1], rgb[2]); }
  const double* GetColor() const { return this->Rgb; }
  double GetOpacity() const { return this->Opacity; }
  /// When the colour was last set; lets the mapper re-upload only the
  /// vertex colours of a container whose geometry did not change.
  vtkMTimeType GetMTime() const { return this->Time.GetMTime(); }

private:
  vkfSpeedyPolyData* Container; // not reference counted
  vtkTimeStamp Time;
  double Rgb[3] = { 1.0, 1.0, 1.0 };
  double Opacity = 1.0;
};

class vkfSpeedyPolyData : public vtkObject
{
public:
  static vkfSpeedyPolyData* New();
  vtkTypeMacro(vkfSpeedyPolyData, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// The element whose solid this is; not reference counted, may be null.
  void SetOwner(vkfSpeedyPolyDataOwner* owner) { this->Owner = owner; }
  virtual vkfSpeedyPolyDataOwner* GetOwner() { return this->Owner; }

  /// The container's own points (single precision) and cells; never null.
  /// Both are made on the first request: an element that is never drawn
  /// (a module holds a flange on every level) costs no VTK arrays.
  virtual vtkPoints* GetPoints();
  virtual vtkCellArray* GetCells();
  /// Always VTK_POLYGON (7).
  virtual int GetCellType() { return this->CellType; }

  /// Replaces points and cells with the polygons of the source; only
  /// cellType 7 is accepted. On error the container is left empty.
  void SetCells(vtkPolyData* source, int cellType);
  /// Replaces the points; nothing when given the container's own points.
  void CopyPoints(vtkPoints* source);
  /// Replaces points and cells; each part is skipped when it is our own.
  void CopyPointsAndCells(vtkPoints* points, vtkCellArray* cells);
  /// Copies the other container's geometry; owner, colour and type stay.
  void DeepCopy(vkfSpeedyPolyData* other);

  /// A vtkPolyData sharing the container's points and cells, made on the
  /// first request and kept until ReleaseCachedPolyData. The container owns it.
  vtkPolyData* GetPolyData();
  void ReleaseCachedPolyData();

  vkfSpeedyColor& GetColorRecord() { return this->Color; }
  void SetColor(double r, double g, double b) { this->Color.SetColor(r, g, b); }
  void SetColorP(const double rgb[3]) { this->Color.SetColorP(rgb); }

  /// Asks the owner, when there is one, to bring the solid up to date.
  void UpdateOwner();

protected:
  vkfSpeedyPolyData();
  ~vkfSpeedyPolyData() override;

private:
  vkfSpeedyPolyData(const vkfSpeedyPolyData&) = delete;
  void operator=(const vkfSpeedyPolyData&) = delete;

  void ResetCells();

  vkfSpeedyPolyDataOwner* Owner = nullptr;
  vkfSpeedyColor Color;
  vtkPoints* Points = nullptr;
  vtkCellArray* Cells = nullptr;
  vtkPolyData* CachedPolyData = nullptr;
  int CellType = 7;
};

#endif
