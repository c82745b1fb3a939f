// The DXF reference reader on small drawings under tests/data/dxf (each
// checked with ezdxf): what each entity becomes in the scene, which
// entities leave no trace, and the files that read as -1 and leave the
// scene as it was.
#include "vkfCadHandler.h"
#include "vkfCadOgeleri.h"

#include <QDir>
#include <QFile>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <ostream>
#include <vector>

namespace
{
QString Data(const char* name)
{
  return QDir(ZK_TEST_DATA).filePath(QString("dxf/") + name);
}

QString N(double v)
{
  return QString::number(v, 'g', 6);
}

QString Style(const QPen& pen)
{
  return pen.style() == Qt::SolidLine ? "solid" : pen.style() == Qt::DashLine ? "dashed" : "other";
}

/// One item as text: kind, geometry in scene units, pen style.
QString Describe(QGraphicsItem* item)
{
  if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(item))
  {
    return QString("line (%1,%2)-(%3,%4) %5")
      .arg(N(l->line().x1()), N(l->line().y1()), N(l->line().x2()), N(l->line().y2()),
        Style(l->pen()));
  }
  if (auto* e = dynamic_cast<vkfCadEllipseItem*>(item))
  {
    const QRectF r = e->rect();
    QString s = QString("arc (%1,%2 %3x%4) start %5 span %6")
                  .arg(N(r.x()), N(r.y()), N(r.width()), N(r.height()))
                  .arg(e->startAngle())
                  .arg(e->spanAngle());
    if (e->rotation() != 0)
    {
      s += QString(" rotated %1 about (%2,%3)")
             .arg(N(e->rotation()), N(e->transformOriginPoint().x()), N(e->transformOriginPoint().y()));
    }
    return s;
  }
  if (auto* p = dynamic_cast<vkfCadPolyLineItem*>(item))
  {
    QString s = "polyline";
    for (const QPointF& q : p->polygon())
    {
      s += QString(" (%1,%2)").arg(N(q.x()), N(q.y()));
    }
    return s;
  }
  if (auto* g = qgraphicsitem_cast<QGraphicsItemGroup*>(item))
  {
    QStringList inner;
    for (QGraphicsItem* c : g->childItems())
    {
      inner << Describe(c);
    }
    return "group [" + inner.join("; ") + "]";
  }
  return "unknown";
}

/// The scene's top-level items in the order they were added.
std::vector<std::string> Describe(QGraphicsScene& scene)
{
  std::vector<std::string> out;
  for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
  {
    if (!item->parentItem())
    {
      out.push_back(Describe(item).toStdString());
    }
  }
  return out;
}

/// The part source of the scene drawn into a white picture of the size.
QImage Render(QGraphicsScene& scene, QSize size, QRectF source)
{
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  scene.render(&painter, QRectF(QPointF(0, 0), size), source);
  return image;
}

struct Okunan
{
  const char* name;
  const char* file;
  const char* readAs;   ///< copied to this name first, when given
  std::vector<std::string> items;
  bool transformBlock;
};

void PrintTo(const Okunan& c, std::ostream* os)
{
  *os << c.name;
}

class CadHandlerReads : public ::testing::TestWithParam<Okunan>
{
};

TEST_P(CadHandlerReads, DrawsTheKeptEntitiesWithAOnePixelBlackPen)
{
  const Okunan& c = GetParam();
  QTemporaryDir dir;
  QString path = Data(c.file);
  if (c.readAs)
  {
    const QString copy = dir.filePath(c.readAs);
    ASSERT_TRUE(QFile::copy(path, copy));
    path = copy;
  }
  QGraphicsScene scene;
  std::unique_ptr<vkfCadHandler> h = vkfCadHandler::New();
  h->SetFileName(path);
  h->SetScene(&scene);
  EXPECT_EQ(h->ReadFile(), 1);
  EXPECT_EQ(Describe(scene), c.items);
  EXPECT_EQ(h->HasTransformBlock(), c.transformBlock);
  for (QGraphicsItem* item : scene.items())
  {
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
    {
      EXPECT_TRUE(shape->pen().isCosmetic());
      EXPECT_EQ(shape->pen().widthF(), 1.0);
      EXPECT_EQ(shape->pen().color(), QColor(Qt::black));
    }
    if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
    {
      EXPECT_TRUE(line->pen().isCosmetic());
      EXPECT_EQ(line->pen().widthF(), 1.0);
      EXPECT_EQ(line->pen().color(), QColor(Qt::black));
    }
  }
}

// Expected values: y negated; arcs in 1/16 degree, an arc through 0 drawn
// backwards from its end; extrusion (0, 0, -1) mirrors x (the DXF
// arbitrary-axis rule, which ezdxf's OCS gives the same).
INSTANTIATE_TEST_SUITE_P(Dxf, CadHandlerReads,
  ::testing::Values(
    Okunan{ "Line", "cizgi.dxf", nullptr, { "line (0,0)-(100,-50) solid" }, false },
    Okunan{ "DashedLineType", "kesikli.dxf", nullptr, { "line (0,0)-(100,-50) dashed" }, false },
    Okunan{ "ContinuousInLowerCase", "surekli_kucuk_harf.dxf", nullptr,
      { "line (0,0)-(100,-50) solid" }, false },
    Okunan{ "MixedCaseExtension", "cizgi.dxf", "plan.DxF", { "line (0,0)-(100,-50) solid" }, false },
    Okunan{ "ArcThroughZero", "yay.dxf", nullptr, { "arc (-10,-10 20x20) start 160 span -320" }, false },
    Okunan{ "Circle", "daire.dxf", nullptr, { "arc (10,-90 80x80) start 0 span 5760" }, false },
    Okunan{ "ArcWithDownwardExtrusion", "yay_ters_eksen.dxf", nullptr,
      { "arc (-60,-10 20x20) start 1440 span 1440" }, false },
    Okunan{ "CircleWithDownwardExtrusion", "daire_ters_eksen.dxf", nullptr,
      { "arc (-55,-25 10x10) start 0 span 5760" }, false },
    Okunan{ "Ellipse", "elips.dxf", nullptr,
      { "arc (5,-22.5 10x5) start 0 span 1440 rotated -90 about (10,-20)" }, false },
    Okunan{ "R12PolylineOfFourVertices", "polyline_r12.dxf", nullptr,
      { "polyline (0,0) (10,0) (10,-5) (0,-5)" }, false },
    Okunan{ "PolylineWithDownwardExtrusion", "polyline_ters_eksen.dxf", nullptr,
      { "polyline (-1,-2) (-3,-4)" }, false },
    // Extrusion (1, 0, 0), elevation 7 in group 30 (R12): ezdxf's OCS puts
    // the vertices (1, 2) and (3, 4) at (7, 1, 2) and (7, 3, 4).
    Okunan{ "R12PolylineElevationFromGroup30", "polyline_yukseltili.dxf", nullptr,
      { "polyline (7,-1) (7,-3)" }, false },
    Okunan{ "PolyfaceMeshVerticesOnly", "polyface.dxf", nullptr, { "polyline (0,0) (10,0) (10,-10)" },
      false },
    Okunan{ "LightweightPolylineOnly", "lwpolyline.dxf", nullptr, {}, false },
    Okunan{ "InvisibleEntitySkipped", "gorunmez.dxf", nullptr, { "line (0,0)-(20,0) solid" }, false },
    // A radius beyond the largest double gives a circle without a finite
    // size.
    Okunan{ "NonFiniteSizeSkipped", "sonsuz.dxf", nullptr, { "line (0,0)-(20,0) solid" }, false },
    Okunan{ "EmptyFirstBlockStopsTheBlocks", "bos_ilk_blok.dxf", nullptr,
      { "line (0,0)-(20,0) solid" }, false },
    // The block's ellipse goes straight into the scene, outside the group
    // and before it.
    Okunan{ "BlocksBeforeTheFirstEmptyOne", "blok.dxf", nullptr,
      { "arc (-4,-2 8x4) start 0 span 5760", "group [line (0,0)-(5,-5) solid]",
        "line (0,0)-(20,0) solid" },
      true },
    Okunan{ "OtherExtensionReadsNothing", "cizgi.dxf", "cizgi.txt", {}, false }),
  [](const ::testing::TestParamInfo<Okunan>& i) { return std::string(i.param.name); });

struct Okunamayan
{
  const char* name;
  const char* file;
  const char* readAs;
};

void PrintTo(const Okunamayan& c, std::ostream* os)
{
  *os << c.name;
}

class CadHandlerRefuses : public ::testing::TestWithParam<Okunamayan>
{
};

TEST_P(CadHandlerRefuses, GivesMinusOneAndLeavesTheScene)
{
  const Okunamayan& c = GetParam();
  QTemporaryDir dir;
  QString path = c.file ? Data(c.file) : dir.filePath("yok.dxf");
  if (c.readAs)
  {
    const QString copy = dir.filePath(c.readAs);
    ASSERT_TRUE(QFile::copy(path, copy));
    path = copy;
  }
  QGraphicsScene scene;
  QGraphicsLineItem* before = scene.addLine(1, 2, 3, 4);
  std::unique_ptr<vkfCadHandler> h = vkfCadHandler::New();
  h->SetFileName(path);
  h->SetScene(&scene);
  EXPECT_EQ(h->ReadFile(), -1);
  EXPECT_EQ(scene.items(), QList<QGraphicsItem*>{ before });
  EXPECT_FALSE(h->HasTransformBlock());
}

INSTANTIATE_TEST_SUITE_P(Dxf, CadHandlerRefuses,
  ::testing::Values(Okunamayan{ "EmptyFile", "bozuk_bos.dxf", nullptr },
    Okunamayan{ "Junk", "bozuk_cop.dxf", nullptr },
    Okunamayan{ "TruncatedInTheHeader", "bozuk_kesik.dxf", nullptr },
    Okunamayan{ "TruncatedInTheFirstEntity", "bozuk_kesik_varlik.dxf", nullptr },
    Okunamayan{ "BinaryDxf", "bozuk_ikili.dxf", nullptr },
    Okunamayan{ "MissingFile", nullptr, nullptr },
    // Counts dxflib would size its arrays by, in files of 81 to 89 bytes:
    // 4 * 2^30 doubles wrap to none, 10^8 vertices take 3.2 GB, 3 * 10^8
    // knots 2.4 GB.
    Okunamayan{ "VertexCount2To30", "bozuk_sayi_2_30.dxf", nullptr },
    Okunamayan{ "VertexCount10To8", "bozuk_sayi_1e8.dxf", nullptr },
    Okunamayan{ "VertexCountLargestInt", "bozuk_sayi_int_en_buyuk.dxf", nullptr },
    Okunamayan{ "SplineKnots3Times10To8", "bozuk_spline_dugum.dxf", nullptr },
    Okunamayan{ "NegativeVertexCount", "bozuk_sayi_eksi.dxf", nullptr },
    Okunamayan{ "FiveVerticesAnnouncedThreeGiven", "bozuk_sayi_fazla.dxf", nullptr },
    // A drawing saved under a DWG name: no DWG reader, whatever it holds.
    Okunamayan{ "Dwg", "cizgi.dxf", "plan.dwg" }),
  [](const ::testing::TestParamInfo<Okunamayan>& i) { return std::string(i.param.name); });

// Every refused count again, in a process that may map no more than 1 GB:
// nothing of the size the counts announce is ever asked for (not under
// AddressSanitizer, see the test).
[[maybe_unused]] void ReadHostileFilesWithin1GB()
{
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = rlim_t{ 1 } << 30;
  if (setrlimit(RLIMIT_AS, &limit) != 0)
  {
    std::_Exit(3);
  }
  for (const char* file : { "bozuk_sayi_2_30.dxf", "bozuk_sayi_1e8.dxf", "bozuk_sayi_int_en_buyuk.dxf",
         "bozuk_spline_dugum.dxf", "bozuk_sayi_eksi.dxf", "bozuk_sayi_fazla.dxf" })
  {
    QGraphicsScene scene;
    QGraphicsLineItem* before = scene.addLine(1, 2, 3, 4);
    std::unique_ptr<vkfCadHandler> h = vkfCadHandler::New();
    h->SetFileName(Data(file));
    h->SetScene(&scene);
    if (h->ReadFile() != -1 || scene.items() != QList<QGraphicsItem*>{ before })
    {
      std::_Exit(2);
    }
  }
  // The drawings within the bounds still read under the limit.
  QGraphicsScene scene;
  std::unique_ptr<vkfCadHandler> h = vkfCadHandler::New();
  h->SetFileName(Data("polyline_r12.dxf"));
  h->SetScene(&scene);
  std::_Exit(h->ReadFile() == 1 && scene.items().size() == 1 ? 0 : 1);
}

TEST(CadHandler, HostileCountsAreRefusedWithin1GBOfAddressSpace)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no address-space limit can hold";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReadHostileFilesWithin1GB(), ::testing::ExitedWithCode(0), "");
#endif
}

TEST(CadHandler, CircleShowsAsOutlineWhateverTheBrush)
{
  QGraphicsScene scene;
  std::unique_ptr<vkfCadHandler> h = vkfCadHandler::New();
  h->SetFileName(Data("daire.dxf"));
  h->SetScene(&scene);
  ASSERT_EQ(h->ReadFile(), 1);
  ASSERT_EQ(scene.items().size(), 1);
  auto* circle = dynamic_cast<vkfCadEllipseItem*>(scene.items()[0]);
  ASSERT_NE(circle, nullptr);
  circle->setBrush(Qt::red);
  // Circle of radius 40 around (50, -50): rendered 1:1 into a 100 x 100
  // picture of the square (10, -90)-(90, -10) with a 10 px margin.
  const QImage image = Render(scene, QSize(100, 100), QRectF(0, -100, 100, 100));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white)) << "the inside is not filled";
  int dark = 0;
  for (int y = 0; y < 100; ++y)
  {
    for (int x = 0; x < 100; ++x)
    {
      dark += image.pixelColor(x, y).value() < 128;
    }
  }
  // One pixel wide round the 2 pi 40 = 251 px circumference.
  EXPECT_GT(dark, 200);
  EXPECT_LT(dark, 600);
}

TEST(CadHandler, PolylineIsDrawnOpen)
{
  QGraphicsScene scene;
  std::unique_ptr<vkfCadHandler> h = vkfCadHandler::New();
  h->SetFileName(Data("polyline_r12.dxf"));
  h->SetScene(&scene);
  ASSERT_EQ(h->ReadFile(), 1);
  // The rectangle (0,0)-(10,-5) scaled by 10 with a margin of 10 px: its
  // left side, from the last vertex (0,-5) back to the first, is not drawn.
  const QImage image = Render(scene, QSize(120, 70), QRectF(-1, -6, 12, 7));
  // Dark pixels in the columns round x, away from the corners.
  auto darkNear = [&image](int x) {
    int n = 0;
    for (int c = x - 2; c <= x + 2; ++c)
    {
      for (int y = 20; y < 50; ++y)
      {
        n += image.pixelColor(c, y).value() < 128;
      }
    }
    return n;
  };
  EXPECT_GT(darkNear(110), 20) << "right side";
  EXPECT_EQ(darkNear(10), 0) << "left side (closing) not drawn";
}
}
