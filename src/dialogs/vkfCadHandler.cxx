#include "vkfCadHandler.h"

#include "vkfCadOgeleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QPolygonF>

#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace
{
constexpr double Pi = 3.14159265358979323846;
/// A full turn in the 1/16 degree of Qt's arcs.
constexpr double FullTurn = 5760.0;
/// Angles beyond this many sixteenths of a degree are taken as broken
/// values: they would not fit the whole numbers Qt draws arcs with.
constexpr double AngleLimit = 1.0e8;

/// The most items one count group may announce, whatever the file's size:
/// a polyline of a million vertices is far beyond any plan, and dxflib
/// sizes its arrays by the count (32 MB for as many polyline vertices).
constexpr long long MostItems = 1000000;
/// The fewest bytes one counted item takes in a file: a group such as
/// "10\n0\n".
constexpr long long LeastItemBytes = 5;

/// A count group of a record whose count dxflib sizes an array or a loop
/// by, and the group of the items it counts (0: not matched, only bounded,
/// as a hatch counts per loop and per edge).
struct SayimGrubu
{
  const char* Type;
  unsigned int Code;
  unsigned int Item;
};

constexpr SayimGrubu SayimGruplari[] = {
  { "LWPOLYLINE", 90, 10 },
  { "SPLINE", 72, 40 },
  { "SPLINE", 73, 10 },
  { "SPLINE", 74, 11 },
  { "LEADER", 76, 10 },
  { "HATCH", 91, 0 },
  { "HATCH", 93, 0 },
  { "HATCH", 95, 0 },
  { "HATCH", 96, 0 },
  { "HATCH", 97, 0 },
  { "HATCH", 98, 0 },
};

/// The slot of the record's counts that an item group fills; -1 for a
/// group that is no counted item.
int ItemSlot(unsigned int itemCode)
{
  switch (itemCode)
  {
    case 10:
      return 0;
    case 11:
      return 1;
    case 40:
      return 2;
    default:
      return -1;
  }
}

/// A real number as dxflib reads it: a comma taken as the decimal point,
/// whatever the program's locale.
double ReadReal(std::string text)
{
  std::replace(text.begin(), text.end(), ',', '.');
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  return v;
}

bool Finite(double v)
{
  return std::isfinite(v);
}

/// Case-blind comparison of a line-type name with an upper-case name.
bool SameName(const std::string& name, const char* upper)
{
  size_t i = 0;
  for (; upper[i] != '\0'; ++i)
  {
    if (i >= name.size() || std::toupper(static_cast<unsigned char>(name[i])) != upper[i])
    {
      return false;
    }
  }
  return i == name.size();
}

std::string Trimmed(const std::string& s)
{
  if (!s.empty() && s.front() > ' ' && s.back() > ' ')
  {
    return s;
  }
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos)
  {
    return std::string();
  }
  const size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

/**
 * The axes of an object coordinate system from its extrusion direction N,
 * by the DXF arbitrary-axis algorithm: Ax = Wy x N when N is within 1/64
 * of the world z axis in x and y, else Wz x N; Ay = N x Ax; all of unit
 * length. A direction that is not finite or has no length counts as
 * (0, 0, 1). axes[0] = Ax, axes[1] = Ay, axes[2] = N.
 */
void ObjectAxes(const double direction[3], double axes[3][3])
{
  double n[3] = { direction[0], direction[1], direction[2] };
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (!Finite(len) || len == 0.0)
  {
    n[0] = 0;
    n[1] = 0;
    n[2] = 1;
  }
  else
  {
    n[0] /= len;
    n[1] /= len;
    n[2] /= len;
  }
  double ax[3];
  if (std::abs(n[0]) < 1.0 / 64.0 && std::abs(n[1]) < 1.0 / 64.0)
  {
    // Wy x N
    ax[0] = n[2];
    ax[1] = 0.0;
    ax[2] = -n[0];
  }
  else
  {
    // Wz x N
    ax[0] = -n[1];
    ax[1] = n[0];
    ax[2] = 0.0;
  }
  const double la = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
  for (double& c : ax)
  {
    c /= la;
  }
  const double ay[3] = { n[1] * ax[2] - n[2] * ax[1], n[2] * ax[0] - n[0] * ax[2],
    n[0] * ax[1] - n[1] * ax[0] };
  for (int i = 0; i < 3; ++i)
  {
    axes[0][i] = ax[i];
    axes[1][i] = ay[i];
    axes[2][i] = n[i];
  }
}

bool IsWorldZ(const double direction[3])
{
  return direction[0] == 0.0 && direction[1] == 0.0 && direction[2] > 0.0;
}

/// World x and y of a point given in object coordinates.
void ToWorld(const double axes[3][3], double x, double y, double z, double& wx, double& wy)
{
  wx = x * axes[0][0] + y * axes[1][0] + z * axes[2][0];
  wy = x * axes[0][1] + y * axes[1][1] + z * axes[2][1];
}

/// Puts the centre of a circle or arc into e in world coordinates; true
/// when its object system is not the world's, with that system's axes.
bool WorldCentre(const double* n, double cx, double cy, double cz, CadVarlik& e, double axes[3][3])
{
  if (IsWorldZ(n))
  {
    e.X1 = cx;
    e.Y1 = cy;
    return false;
  }
  ObjectAxes(n, axes);
  ToWorld(axes, cx, cy, cz, e.X1, e.Y1);
  return true;
}

/**
 * Start and span of Qt's arc (1/16 degree) for an arc that runs
 * counter-clockwise from angle a to angle b (both already in 1/16 degree):
 * a below b gives start a and span b - a; otherwise the arc passes 0 and is
 * drawn backwards from b: start b, span a - 5760 - b. Both cut to whole
 * numbers. False when an angle is not a usable number.
 */
bool ArcAngles(double a, double b, int& start, int& span)
{
  if (!Finite(a) || !Finite(b) || std::abs(a) > AngleLimit || std::abs(b) > AngleLimit)
  {
    return false;
  }
  double s;
  double w;
  if (a < b)
  {
    s = a;
    w = b - s;
  }
  else
  {
    s = b;
    w = a - FullTurn - s;
  }
  start = static_cast<int>(s);
  span = static_cast<int>(w);
  return true;
}
}

std::unique_ptr<vkfCadHandler> vkfCadHandler::New()
{
  return std::make_unique<vkfCadHandler>();
}

vkfCadHandler::vkfCadHandler()
{
  this->Pen.setCosmetic(true);
}

vkfCadHandler::~vkfCadHandler() = default;

int vkfCadHandler::ReadFile()
{
  const QString name = QDir::toNativeSeparators(this->FileName);
  const QString ext = name.right(3).toUpper();
  if (ext == "DWG")
  {
    return -1;
  }
  if (ext != "DXF")
  {
    return 1;
  }
  this->TransformBlock = false;
  this->Store = std::make_unique<CadDeposu>();
  this->CurrentBlock = &this->Store->ModelSpace;
  this->Pending = Kayit();
  this->Reported = Kayit();
  this->Section.clear();
  this->EntitiesSeen = false;
  this->EntityCount = 0;
  this->CountLimit = std::min(QFileInfo(name).size() / LeastItemBytes, MostItems);
  this->PolyBlock = nullptr;

  bool opened = false;
  // dxflib reads under the "C" locale and puts the program's back only when
  // it comes to the end of the file.
  const std::locale programLocale;
  try
  {
    DL_Dxf dxf;
    opened = dxf.in(QFile::encodeName(name).toStdString(), this);
  }
  catch (const std::exception&)
  {
    // A refused count, or memory dxflib could not get.
    opened = false;
    std::locale::global(programLocale);
  }
  const int result = opened && this->EntitiesSeen && this->EntityCount > 0 ? 1 : -1;
  if (result == 1 && this->Scene)
  {
    for (const std::unique_ptr<dx_ifaceBlock>& block : this->Store->Blocks)
    {
      if (block->Entities.empty())
      {
        break;
      }
      this->TransformBlock = true;
      auto* group = new QGraphicsItemGroup;
      this->DrawBlock(*block, group);
      this->Scene->addItem(group);
    }
    this->DrawBlock(this->Store->ModelSpace, nullptr);
  }
  this->PolyBlock = nullptr;
  this->CurrentBlock = nullptr;
  this->Store.reset();
  return result;
}

void vkfCadHandler::processCodeValuePair(unsigned int groupCode, const std::string& groupValue)
{
  switch (groupCode)
  {
    case 0:
    {
      // The record that ends here is the one dxflib reports next.
      CheckItems(this->Pending);
      if (this->Section == "ENTITIES" && !this->Pending.Type.empty() &&
        this->Pending.Type != "SECTION")
      {
        ++this->EntityCount;
      }
      std::swap(this->Reported, this->Pending);
      this->Pending.Type = Trimmed(groupValue);
      this->Pending.Invisible = false;
      this->Pending.Flags = 0;
      this->Pending.Elevation = 0;
      this->Pending.Counts = {};
      if (this->Pending.Type == "ENDSEC" || this->Pending.Type == "EOF")
      {
        this->Section.clear();
      }
      break;
    }
    case 2:
      if (this->Pending.Type == "SECTION")
      {
        this->Section = Trimmed(groupValue);
        this->EntitiesSeen = this->EntitiesSeen || this->Section == "ENTITIES";
      }
      break;
    case 60:
      this->Pending.Invisible = std::atoi(groupValue.c_str()) == 1;
      break;
    case 30:
      this->Pending.Elevation = ReadReal(groupValue);
      break;
    case 70:
      this->Pending.Flags = std::atoi(groupValue.c_str());
      break;
    default:
      this->CheckCount(groupCode, groupValue);
      break;
  }
}

void vkfCadHandler::CheckCount(unsigned int groupCode, const std::string& groupValue)
{
  const int slot = ItemSlot(groupCode);
  if (slot >= 0)
  {
    ++this->Pending.Counts[static_cast<size_t>(slot)].Seen;
    return;
  }
  for (const SayimGrubu& g : SayimGruplari)
  {
    if (g.Code != groupCode || this->Pending.Type != g.Type)
    {
      continue;
    }
    // Read as dxflib reads it (leading digits), but without its wrap to an int.
    const long long count = std::strtoll(groupValue.c_str(), nullptr, 10);
    if (count < 0 || count > this->CountLimit)
    {
      throw std::length_error("DXF count out of range");
    }
    if (g.Item != 0)
    {
      // A repeated count starts the items over, as dxflib does.
      Sayim& s = this->Pending.Counts[static_cast<size_t>(ItemSlot(g.Item))];
      s.Announced = count;
      s.Seen = 0;
    }
  }
}

void vkfCadHandler::CheckItems(const Kayit& record)
{
  for (const Sayim& s : record.Counts)
  {
    if (s.Announced >= 0 && s.Seen != s.Announced)
    {
      throw std::length_error("DXF count differs from its items");
    }
  }
}

CadVarlik& vkfCadHandler::Append(CadVarlik::Tur kind)
{
  // Any entity ends the vertices of the polyline before it.
  this->PolyBlock = nullptr;
  this->CurrentBlock->Entities.emplace_back();
  CadVarlik& e = this->CurrentBlock->Entities.back();
  e.Kind = kind;
  e.Visible = !this->Reported.Invisible;
  e.LineType = this->attributes.getLinetype();
  return e;
}

void vkfCadHandler::addBlock(const DL_BlockData& data)
{
  this->PolyBlock = nullptr;
  this->Store->Blocks.push_back(std::make_unique<dx_ifaceBlock>());
  this->Store->Blocks.back()->Name = data.name;
  this->CurrentBlock = this->Store->Blocks.back().get();
}

void vkfCadHandler::endBlock()
{
  this->PolyBlock = nullptr;
  this->CurrentBlock = &this->Store->ModelSpace;
}

void vkfCadHandler::addLine(const DL_LineData& data)
{
  CadVarlik& e = this->Append(CadVarlik::Tur::Line);
  e.X1 = data.x1;
  e.Y1 = data.y1;
  e.X2 = data.x2;
  e.Y2 = data.y2;
}

void vkfCadHandler::addArc(const DL_ArcData& data)
{
  CadVarlik& e = this->Append(CadVarlik::Tur::Arc);
  e.Radius = data.radius;
  double axes[3][3];
  if (!WorldCentre(this->extrusion->getDirection(), data.cx, data.cy, data.cz, e, axes))
  {
    e.Start = data.angle1;
    e.End = data.angle2;
    return;
  }
  // The end points' directions seen from above; an object system whose z
  // points down shows its counter-clockwise arc clockwise, so start and end
  // swap to keep the arc counter-clockwise.
  auto worldAngle = [&axes](double degrees) {
    const double a = degrees * Pi / 180.0;
    double x;
    double y;
    ToWorld(axes, std::cos(a), std::sin(a), 0.0, x, y);
    // Rounded to 1e-9 degree: the trigonometry's noise would otherwise
    // cut 180 degrees, seen as 179.99999999999997, to 2879/16.
    return std::round(std::atan2(y, x) * 180.0 / Pi * 1e9) / 1e9;
  };
  const double s = worldAngle(data.angle1);
  const double t = worldAngle(data.angle2);
  e.Start = axes[2][2] < 0 ? t : s;
  e.End = axes[2][2] < 0 ? s : t;
}

void vkfCadHandler::addCircle(const DL_CircleData& data)
{
  CadVarlik& e = this->Append(CadVarlik::Tur::Circle);
  e.Radius = data.radius;
  double axes[3][3];
  WorldCentre(this->extrusion->getDirection(), data.cx, data.cy, data.cz, e, axes);
}

void vkfCadHandler::addEllipse(const DL_EllipseData& data)
{
  CadVarlik& e = this->Append(CadVarlik::Tur::Ellipse);
  e.X1 = data.cx;
  e.Y1 = data.cy;
  e.X2 = data.mx;
  e.Y2 = data.my;
  e.Ratio = data.ratio;
  e.Start = data.angle1;
  e.End = data.angle2;
  e.ExtrusionZ = this->extrusion->getDirection()[2];
}

void vkfCadHandler::addPolyline(const DL_PolylineData& data)
{
  const bool light = this->Reported.Type == "LWPOLYLINE";
  this->Append(light ? CadVarlik::Tur::LWPolyline : CadVarlik::Tur::Polyline);
  this->PolyBlock = this->CurrentBlock;
  this->PolyIndex = this->CurrentBlock->Entities.size() - 1;
  this->PolyFlags = light ? 0 : data.flags;
  // 3D polylines (8), polygon meshes (16) and polyface meshes (64) are in
  // world coordinates; the others lie in their object system.
  const double* n = this->extrusion->getDirection();
  this->PolyOcs = !light && (data.flags & (8 | 16 | 64)) == 0 && !IsWorldZ(n);
  if (this->PolyOcs)
  {
    ObjectAxes(n, this->PolyAxes);
    // An old-style polyline keeps its elevation in group 30; dxflib passes
    // on the group 38 of the lightweight kind.
    this->PolyElevation = this->Reported.Elevation;
  }
}

void vkfCadHandler::addVertex(const DL_VertexData& data)
{
  if (!this->PolyBlock)
  {
    return;
  }
  // A polyface mesh lists its vertices (flag 64 + 128) and then its faces
  // (128 alone), whose points are no vertices.
  if ((this->PolyFlags & 64) && this->Reported.Type == "VERTEX" &&
    (this->Reported.Flags & (64 | 128)) == 128)
  {
    return;
  }
  CadVarlik& e = this->PolyBlock->Entities[this->PolyIndex];
  if (this->PolyOcs)
  {
    double x;
    double y;
    ToWorld(this->PolyAxes, data.x, data.y, this->PolyElevation, x, y);
    e.Points.emplace_back(x, y);
  }
  else
  {
    e.Points.emplace_back(data.x, data.y);
  }
}

void vkfCadHandler::endSequence()
{
  this->PolyBlock = nullptr;
}

void vkfCadHandler::DrawBlock(const dx_ifaceBlock& block, QGraphicsItemGroup* group)
{
  if (!this->Scene)
  {
    return;
  }
  for (const CadVarlik& e : block.Entities)
  {
    if (e.Kind != CadVarlik::Tur::LWPolyline && e.Visible)
    {
      this->Draw(e, group);
    }
  }
}

void vkfCadHandler::Place(QGraphicsItem* item, QGraphicsItemGroup* group)
{
  if (group)
  {
    group->addToGroup(item);
  }
  else
  {
    this->Scene->addItem(item);
  }
}

void vkfCadHandler::Draw(const CadVarlik& e, QGraphicsItemGroup* group)
{
  if (!Finite(e.X1) || !Finite(e.Y1))
  {
    return;
  }
  QPen pen = this->Pen;
  if (!SameName(e.LineType, "CONTINUOUS") && !SameName(e.LineType, "BYLAYER") &&
    !SameName(e.LineType, "ACAD_ISO03W100"))
  {
    pen.setStyle(Qt::DashLine);
  }
  switch (e.Kind)
  {
    case CadVarlik::Tur::Line:
    {
      if (!Finite(e.X2) || !Finite(e.Y2))
      {
        return;
      }
      auto* item = new QGraphicsLineItem(e.X1, -e.Y1, e.X2, -e.Y2);
      item->setPen(pen);
      this->Place(item, group);
      break;
    }
    case CadVarlik::Tur::Circle:
    case CadVarlik::Tur::Arc:
    {
      const double r = e.Radius;
      int start = 0;
      int span = static_cast<int>(FullTurn);
      if (!Finite(2 * r) || !Finite(e.X1 - r) || !Finite(e.Y1 + r) ||
        (e.Kind == CadVarlik::Tur::Arc && !ArcAngles(e.Start * 16.0, e.End * 16.0, start, span)))
      {
        return;
      }
      auto* item = new vkfCadEllipseItem(e.X1 - r, -e.Y1 - r, 2 * r, 2 * r);
      item->setStartAngle(start);
      item->setSpanAngle(span);
      item->setPen(pen);
      this->Place(item, group);
      break;
    }
    case CadVarlik::Tur::Ellipse:
    {
      const double a = std::sqrt(e.X2 * e.X2 + e.Y2 * e.Y2);
      const double b = a * e.Ratio;
      int start = 0;
      int span = 0;
      const double toSixteenths = 180.0 / Pi * 16.0;
      if (!Finite(2 * a) || !Finite(2 * b) || !Finite(e.X1 - a) || !Finite(e.Y1 + b) ||
        !ArcAngles(e.Start * toSixteenths, e.End * toSixteenths, start, span))
      {
        return;
      }
      if (e.ExtrusionZ < 0)
      {
        start = -start - static_cast<int>(FullTurn);
        span = -span;
      }
      auto* item = new vkfCadEllipseItem(e.X1 - a, -e.Y1 - b, 2 * a, 2 * b);
      item->setStartAngle(start);
      item->setSpanAngle(span);
      item->setTransformOriginPoint(e.X1, -e.Y1);
      item->setRotation(-std::atan2(e.Y2, e.X2) * 180.0 / Pi);
      item->setPen(pen);
      // Ellipses go straight into the scene, outside any block group.
      this->Scene->addItem(item);
      break;
    }
    case CadVarlik::Tur::Polyline:
    {
      if (e.Points.empty())
      {
        return;
      }
      QPolygonF points;
      points.reserve(static_cast<int>(e.Points.size()));
      for (const QPointF& p : e.Points)
      {
        if (!Finite(p.x()) || !Finite(p.y()))
        {
          return;
        }
        points.append(QPointF(p.x(), -p.y()));
      }
      auto* item = new vkfCadPolyLineItem(points);
      item->setPen(pen);
      this->Place(item, group);
      break;
    }
    case CadVarlik::Tur::LWPolyline:
      break;
  }
}
