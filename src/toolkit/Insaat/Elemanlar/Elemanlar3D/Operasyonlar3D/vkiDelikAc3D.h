/**
 * @class   vkiDelikAc3D
 * @brief   Cuts a cylindrical hole (and mirrored copies of it) into a solid.
 *
 * The hole runs along the first non-zero component of Direction (only its
 * sign counts) from 1 cm behind Center to Depth beyond it, or through the
 * whole body when Depth is 0. Each letter of Yon adds a copy of the last
 * hole mirrored about the middle of the body on that axis ('0' adds none).
 * AddHole keeps the hole set so far and starts the next one from its
 * settings: all kept holes and the present one are cut in one request,
 * with one Boolean operation for every group of holes apart from each
 * other (the cost grows with the holes, not with their square), on each
 * group of the body's parts it meets (vkiKesici3D). Holes that
 * coincide are cut once; holes that overlap are cut one after the other. A
 * zero Direction leaves the hole out; a cut that fails leaves the body as
 * it was before it, warns and is counted with the places left uncut
 * (vkiKesici3D). Sizes in cm.
 */
#ifndef vkiDelikAc3D_h
#define vkiDelikAc3D_h

#include <vtkPolyDataAlgorithm.h>

#include <memory>
#include <string>
#include <vector>

class vkiKesitDaire3D;
class vkiKesici3D;
class vtkAppendPolyData;

class vkiDelikAc3D : public vtkPolyDataAlgorithm
{
public:
  static vkiDelikAc3D* New();
  vtkTypeMacro(vkiDelikAc3D, vtkPolyDataAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// `value` reflected about the middle of the body's range on `axis` (0..2).
  virtual double MirrorValue(double value, int axis);
  /// Puts the hole's one segment into the cutting cylinder (none when
  /// Direction is zero).
  virtual void BuildCylinder();
  /// Passes the release-data flag to the cutting parts and starts the cut.
  virtual void ConfigureCut();
  /// Adds the mirrored copies of every hole and subtracts all of them from
  /// the body.
  virtual void CutHoles();
  /// Keeps the present hole (direction, centre, radius, depth, sides and
  /// letters), to be cut with the next one set.
  void AddHole();
  /// Forgets the kept holes.
  void ClearHoles();
  /// Appends '0', 'x', 'y' or 'z'; any other letter is refused with the
  /// warning "yon must be x,y,z or 0".
  virtual void AddYon(char letter);
  /// Empties the letters without marking the filter modified.
  void ClearYon() { this->Yon.clear(); }
  const std::string& GetYon() const { return this->Yon; }

  vtkSetVector3Macro(Direction, int);
  vtkGetVector3Macro(Direction, int);
  /// Sides of the cutting cylinder; outside MinSides to MaxSides the hole
  /// and its mirrored copies are not cut (a warning says so) and count as
  /// failed.
  vtkSetMacro(NumberOfSides, int);
  vtkGetMacro(NumberOfSides, int);
  static const int MinSides = 3;
  static const int MaxSides = 360;
  /// Entry point of the hole on its axis.
  vtkSetVector3Macro(Center, double);
  vtkGetVector3Macro(Center, double);
  vtkSetMacro(Radius, double);
  vtkGetMacro(Radius, double);
  /// Reach beyond Center along Direction; 0 goes through the whole body.
  vtkSetMacro(Depth, double);
  vtkGetMacro(Depth, double);

protected:
  vkiDelikAc3D();
  ~vkiDelikAc3D() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  int Direction[3] = { 1, 0, 0 };
  int NumberOfSides = 20;
  double Center[3] = { 0, 0, 0 };
  double Bounds[6] = { 0, 0, 0, 0, 0, 0 };
  double Radius = 5.0;
  double Depth = 0.0;
  std::string Yon;
  vtkPolyData* Input = nullptr;
  vkiKesitDaire3D* Cylinder;
  /// The cylinders of one group of holes, which one cut subtracts.
  vtkAppendPolyData* Parts;
  std::unique_ptr<vkiKesici3D> Cutter;

private:
  struct Hole
  {
    int Direction[3];
    double Center[3];
    double Radius;
    double Depth;
    int NumberOfSides;
    std::string Yon;
  };
  Hole Present() const;
  /// The hole's one segment, from 1 cm behind its centre to its reach; false
  /// for a zero direction.
  bool Segment(const Hole& h, double from[3], double to[3]) const;

  std::vector<Hole> Kept;

  vkiDelikAc3D(const vkiDelikAc3D&) = delete;
  void operator=(const vkiDelikAc3D&) = delete;
};

#endif
