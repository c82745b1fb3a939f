/**
 * @class   vkfCadHandler
 * @brief   Reads a DXF reference drawing into a scene: lines, circles, arcs,
 *          ellipses and polylines as items drawn with a one-pixel pen, y
 *          negated so that the drawing shows upright.
 *
 * dxflib reports the file through the callbacks below; they copy the kept
 * entities into a drawing store (blocks in order, then the model space),
 * which is drawn and dropped at the end of ReadFile. Entity colours, layers
 * and line weights are not used: a line type other than CONTINUOUS, BYLAYER
 * or ACAD_ISO03W100 makes the pen dashed. Blocks are drawn at their
 * definition, without the insert's transform: the blocks before the first
 * empty one are drawn, each as a group, and set HasTransformBlock. DWG is
 * not read: no reader of it is at hand.
 */
#ifndef vkfCadHandler_h
#define vkfCadHandler_h

#include "CadDeposu.h"
#include "vkfReferansOkuyucu.h"

#include <QPen>
#include <QString>

#include <dl_creationadapter.h>

#include <array>
#include <memory>
#include <string>

class QGraphicsItem;
class QGraphicsItemGroup;

class vkfCadHandler
  : public vkfReferansOkuyucu
  , public DL_CreationAdapter
{
public:
  static std::unique_ptr<vkfCadHandler> New();
  vkfCadHandler();
  ~vkfCadHandler() override;

  void SetFileName(const QString& name) override { this->FileName = name; }
  void SetScene(QGraphicsScene* scene) override { this->Scene = scene; }
  /// Reads a name ending in DXF (any case) and draws it into the scene.
  /// 1 when the file held an ENTITIES section with at least one entity;
  /// -1 when it did not (empty, junk, truncated or binary), when it cannot
  /// be opened, for DWG, and when a record announces a count of items (the
  /// vertices of a lightweight polyline, the knots, control or fit points
  /// of a spline, the vertices of a leader, the loops, edges and points of
  /// a hatch) that is negative, larger than the file or 1,000,000 could
  /// hold, or differs from the vertices, knots or points that follow; on -1
  /// the scene is left as it was. A name with any other ending reads
  /// nothing and gives 1.
  int ReadFile() override;
  bool HasTransformBlock() const override { return this->TransformBlock; }

  /// Draws a block's entities into the group, or into the scene when the
  /// group is null.
  void DrawBlock(const dx_ifaceBlock& block, QGraphicsItemGroup* group);

  // What dxflib reports; everything not listed here is ignored.
  void processCodeValuePair(unsigned int groupCode, const std::string& groupValue) override;
  void addBlock(const DL_BlockData& data) override;
  void endBlock() override;
  void addLine(const DL_LineData& data) override;
  void addArc(const DL_ArcData& data) override;
  void addCircle(const DL_CircleData& data) override;
  void addEllipse(const DL_EllipseData& data) override;
  void addPolyline(const DL_PolylineData& data) override;
  void addVertex(const DL_VertexData& data) override;
  void endSequence() override;

private:
  /// How many items a record announced in one of its count groups, and how
  /// many followed.
  struct Sayim
  {
    long long Announced = -1; ///< -1: no count given
    long long Seen = 0;
  };

  /// What the reader saw of one record (from its group 0 to the next).
  struct Kayit
  {
    std::string Type;
    bool Invisible = false;   ///< group 60 = 1
    int Flags = 0;            ///< group 70
    double Elevation = 0;     ///< group 30: an old-style polyline's elevation
    std::array<Sayim, 4> Counts;
  };

  /// Refuses (throws) a count group of the record being read that lies
  /// outside [0, CountLimit], and counts the items its count groups announce.
  void CheckCount(unsigned int groupCode, const std::string& groupValue);
  /// Refuses (throws) a record whose items differ from the counts it announced.
  static void CheckItems(const Kayit& record);

  CadVarlik& Append(CadVarlik::Tur kind);
  void Place(QGraphicsItem* item, QGraphicsItemGroup* group);
  void Draw(const CadVarlik& e, QGraphicsItemGroup* group);

  QPen Pen;
  QGraphicsScene* Scene = nullptr;
  QString FileName;
  bool TransformBlock = false;

  std::unique_ptr<CadDeposu> Store;
  dx_ifaceBlock* CurrentBlock = nullptr;

  // dxflib hands an entity over only when the group 0 of the next record
  // has arrived, so the record being read moves to "reported" at each
  // group 0.
  Kayit Pending;
  Kayit Reported;
  std::string Section;
  bool EntitiesSeen = false;
  long EntityCount = 0;
  /// The most items one count group may announce in this file.
  long long CountLimit = 0;

  // The polyline whose vertices are arriving: its block and position.
  dx_ifaceBlock* PolyBlock = nullptr;
  size_t PolyIndex = 0;
  int PolyFlags = 0;
  bool PolyOcs = false;       ///< a 2D polyline: vertices in object coordinates
  double PolyElevation = 0;
  double PolyAxes[3][3] = {};
};

#endif
