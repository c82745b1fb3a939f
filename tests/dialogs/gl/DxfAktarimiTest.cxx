// The DXF export of a 2D scene: the records as written, the colour index,
// the number format, the end of the file, a read back with dxflib and with
// ezdxf (an independent reader, when Debian's python3 has it), and files
// that cannot be written, from the function and from the export window.
#include "DxfAktarimi.h"
#include "DxfYazici.h"
#include "ModalYanit.h"
#include "vkfZelvor2DShower.h"

#include "views/vkf2DScreenWidget.h"

#include <QFile>
#include <QFileDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCodec>

#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Reads the whole file; a file that cannot be opened gives empty bytes, so a failed export fails
// the later content checks instead of stopping the test.
QByteArray Contents(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// An empty file in the directory: where it stands no folder can be made,
/// so nothing below it can be written, not even by root.
QString Blocker(const QTemporaryDir& dir)
{
  const QString path = dir.filePath("dosya");
  QFile f(path);
  // Opening for writing creates the empty file; the path is returned even if that fails, with the
  // failure recorded.
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  return path;
}

/// The scene exported into a file of the directory; the file's bytes.
QByteArray Export(QGraphicsScene& scene, const QTemporaryDir& dir)
{
  // EXPECT rather than ASSERT: a failed export is recorded, and the bytes at the path (empty if
  // there is no file) still reach the caller's checks.
  const QString path = dir.filePath("cizim.dxf");
  EXPECT_TRUE(ExportSceneToDxf(&scene, path));
  return Contents(path);
}

QPen Pen(const QColor& c, double width)
{
  // The pen's width comes out of the export as the thickness, group 39, of lines and polylines.
  QPen pen(c);
  pen.setWidthF(width);
  return pen;
}

TEST(DxfExport, LineRelativeToTheSceneCentreWithYUp)
{
  // Worked example: the scene rect 200 x 100 has its centre at (100, 50), so (0, 0) becomes (0 -
  // 100, 50 - 0) = (-100, 50) and (200, 100) becomes (100, -50). Black gives colour 7 and the
  // width 2 gives thickness 2. ENDSEC right after the record shows the line is the only entity.
  QGraphicsScene scene(0, 0, 200, 100);
  scene.addLine(0, 0, 200, 100, Pen(Qt::black, 2));
  QTemporaryDir dir;
  const QByteArray dxf = Export(scene, dir);
  EXPECT_TRUE(dxf.contains("0\nLINE\n8\n0\n62\n7\n39\n2\n10\n-100\n20\n50\n11\n100\n21\n-50\n0\nENDSEC\n"))
    << dxf.toStdString();
}

TEST(DxfExport, HeadNamesTheCodePageAndTheEndHasNoLineBreak)
{
  // An empty scene still gets the whole frame: the header naming code page ANSI_1254, the layer
  // table, an ENTITIES section with nothing in it, and EOF with no line break after it.
  QGraphicsScene scene(0, 0, 10, 10);
  QTemporaryDir dir;
  const QByteArray dxf = Export(scene, dir);
  EXPECT_TRUE(dxf.startsWith("0\nSECTION\n2\nHEADER\n9\n$DWGCODEPAGE\n3\nANSI_1254\n9\n$EXTMIN\n10\n0\n"));
  EXPECT_TRUE(dxf.contains("0\nTABLE\n2\nLAYER\n70\n2\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"));
  EXPECT_TRUE(dxf.endsWith("2\nENTITIES\n0\nENDSEC\n0\nEOF"));
}

TEST(DxfExport, CirclesOnlyAndWithoutHandles)
{
  QGraphicsScene scene(0, 0, 100, 100);
  // Only an ellipse with equal width and height is written, as a circle; this 10 x 20 one is
  // expected to be left out altogether.
  scene.addEllipse(0, 0, 10, 20, Pen(Qt::red, 1));
  scene.addEllipse(40, 40, 10, 10, Pen(Qt::red, 1));
  QTemporaryDir dir;
  const QByteArray dxf = Export(scene, dir);
  // Centre (45, 45) less the scene centre (50, 50), y up.
  EXPECT_TRUE(dxf.contains("0\nCIRCLE\n8\n0\n62\n1\n10\n-5\n20\n5\n30\n0\n40\n5\n"));
  EXPECT_EQ(dxf.count("CIRCLE"), 1) << "the 10 x 20 ellipse is left out";
  // Group 5 carries an entity handle; the test's name asks for none.
  EXPECT_FALSE(dxf.contains("\n5\n2D\n"));
}

TEST(DxfExport, DoublesInTheGeneralFormatWithSixDigits)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("sayi.dxf");
  // The writer is used directly here, without a scene, to see how it formats single numbers.
  std::unique_ptr<DxfYazici> w = DxfYazici::New(path, "write");
  ASSERT_TRUE(w->IsOpen());
  // Traced: 0.1 stays 0.1. The y value 1/3 prints negated with six significant digits as
  // -0.333333. 2.5e6 switches to exponent form 2.5e+06. The fifth argument, 12.5, appears as
  // thickness 39.
  w->WriteLine(0.1, 1.0 / 3.0, 2.5e6, 0.0, 12.5, 7, 0);
  // Close reports success; the file is read only after it, so the bytes are complete.
  ASSERT_TRUE(w->Close());
  EXPECT_TRUE(Contents(path).contains("39\n12.5\n10\n0.1\n20\n-0.333333\n11\n2.5e+06\n21\n0\n"));
}

TEST(DxfExport, PolygonsRectanglesAndTextsThroughTheirTransforms)
{
  // The scene rect is centred on the origin, so the centre shift is zero and only the item
  // transforms and the y flip show.
  QGraphicsScene scene(-50, -50, 100, 100);
  QGraphicsRectItem* r = scene.addRect(0, 0, 10, 5, Pen(Qt::blue, 1));
  // Traced: the rect's corners (0,0), (10,0), (10,5) and (0,5) move by the position (10, 20) and
  // have y flipped, giving (10,-20), (20,-20), (20,-25) and (10,-25). Flag 70 of 1 marks the
  // polyline closed.
  r->setPos(10, 20);
  scene.addPolygon(QPolygonF({ { 0, 0 }, { 4, 0 }, { 4, 3 } }), Pen(QColor(0, 127, 255), 3));
  QGraphicsSimpleTextItem* t = scene.addSimpleText("Ab");
  QFont font = t->font();
  font.setPointSizeF(10);
  t->setFont(font);
  t->setPos(20, 30);
  QTemporaryDir dir;
  const QByteArray dxf = Export(scene, dir);
  EXPECT_TRUE(dxf.contains("0\nPOLYLINE\n8\n0\n62\n5\n39\n1\n100\nAcDb2dPolyline\n66\n1\n10\n0\n20\n0\n30\n0\n70\n1\n"
                           "0\nVERTEX\n8\n0\n100\nAcDb2dVertex\n10\n10\n20\n-20\n30\n0\n"
                           "0\nVERTEX\n8\n0\n100\nAcDb2dVertex\n10\n20\n20\n-20\n30\n0\n"
                           "0\nVERTEX\n8\n0\n100\nAcDb2dVertex\n10\n20\n20\n-25\n30\n0\n"
                           "0\nVERTEX\n8\n0\n100\nAcDb2dVertex\n10\n10\n20\n-25\n30\n0\n0\nSEQEND\n"))
    << dxf.toStdString();
  // The azure pen (0, 127, 255) maps exactly to palette index 150, and its width 3 to thickness 3.
  EXPECT_TRUE(dxf.contains("0\nPOLYLINE\n8\n0\n62\n150\n39\n3\n"));
  // Unrotated text of 10 pt at (20, 30): the base line 1.3 x 10 below.
  EXPECT_TRUE(dxf.contains("0\nTEXT\n8\n0\n62\n7\n10\n20\n20\n-43\n40\n10\n1\nAb\n41\n0.75\n50\n0\n"))
    << dxf.toStdString();
}

TEST(DxfExport, TextLineBreaksAndNonFiniteItemsNeverBreakTheFile)
{
  QGraphicsScene scene(0, 0, 100, 100);
  // A line break inside a text is written in the caret form ^J, so the value stays on one line of
  // the file.
  scene.addSimpleText("iki\nsatir");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A line with a NaN end and a circle of infinite size must both be dropped entirely: no LINE or
  // CIRCLE record, and no nan or inf text anywhere.
  scene.addLine(0, 0, nan, 10);
  scene.addEllipse(0, 0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
  QTemporaryDir dir;
  const QByteArray dxf = Export(scene, dir);
  EXPECT_TRUE(dxf.contains("\n1\niki^Jsatir\n41\n"));
  EXPECT_FALSE(dxf.contains("LINE\n"));
  EXPECT_FALSE(dxf.contains("CIRCLE\n"));
  EXPECT_FALSE(dxf.contains("nan"));
  EXPECT_FALSE(dxf.contains("inf"));
}

// One colour case: the test's display name, the Qt colour and the palette index it should map to.
struct Renk
{
  const char* name;
  QColor colour;
  int index;
};

// Lets gtest print a failing case by its name.
void PrintTo(const Renk& c, std::ostream* os)
{
  *os << c.name;
}

class ColourIndex : public ::testing::TestWithParam<Renk>
{
};

TEST_P(ColourIndex, IsTheNearestPaletteEntry)
{
  // ColorToAci returns the palette index whose colour lies nearest to the given one.
  EXPECT_EQ(ColorToAci(GetParam().colour), GetParam().index);
}

// 7 is the only black entry from 1 to 255; red and blue are 1 and 5 (10
// and 170 are the same colours, later); (130,130,130) lies as near to 8 as
// to 252 and takes the lower index.
INSTANTIATE_TEST_SUITE_P(Aci, ColourIndex,
  ::testing::Values(Renk{ "Black", QColor(0, 0, 0), 7 }, Renk{ "Red", QColor(255, 0, 0), 1 },
    Renk{ "Blue", QColor(0, 0, 255), 5 }, Renk{ "GreyTie", QColor(130, 130, 130), 8 },
    Renk{ "Azure", QColor(0, 127, 255), 150 }, Renk{ "White", QColor(255, 255, 255), 255 }),
  [](const ::testing::TestParamInfo<Renk>& i) { return std::string(i.param.name); });

// One palette case: an index and the red, green and blue it should give.
struct Palet
{
  int index;
  int rgb[3];
};

void PrintTo(const Palet& c, std::ostream* os)
{
  *os << c.index;
}

class AciPalette : public ::testing::TestWithParam<Palet>
{
};

TEST_P(AciPalette, HoldsAutoCadsColour)
{
  int rgb[3];
  // AciColour writes the entry's three components into the array.
  AciColour(GetParam().index, rgb);
  EXPECT_EQ(rgb[0], GetParam().rgb[0]);
  EXPECT_EQ(rgb[1], GetParam().rgb[1]);
  EXPECT_EQ(rgb[2], GetParam().rgb[2]);
}

// AutoCAD's palette: 10-249 by the hue/value/saturation rule, 160, 182
// and 227 as AutoCAD has them (the rule gives (0,63,255), (51,0,204) and
// (127,63,111)).
INSTANTIATE_TEST_SUITE_P(Aci, AciPalette,
  ::testing::Values(Palet{ 7, { 0, 0, 0 } }, Palet{ 8, { 128, 128, 128 } }, Palet{ 10, { 255, 0, 0 } },
    Palet{ 11, { 255, 127, 127 } }, Palet{ 13, { 204, 102, 102 } }, Palet{ 20, { 255, 63, 0 } },
    Palet{ 21, { 255, 159, 127 } }, Palet{ 150, { 0, 127, 255 } }, Palet{ 160, { 0, 66, 255 } },
    Palet{ 182, { 50, 0, 204 } }, Palet{ 227, { 127, 63, 11 } }, Palet{ 252, { 132, 132, 132 } }),
  [](const ::testing::TestParamInfo<Palet>& i) { return std::to_string(i.param.index); });

/// What dxflib reads back: one line of text per entity.
struct Okuyucu : DL_CreationAdapter
{
  // One string per entity, in the order dxflib reads them from the file.
  std::vector<std::string> Entities;
  // The colour number of the entity being read, taken from the attributes dxflib fills in before
  // each add call.
  std::string Colour() { return " c" + std::to_string(this->attributes.getColor()); }
  void addLine(const DL_LineData& d) override
  {
    this->Entities.push_back("LINE " + std::to_string(d.x1) + " " + std::to_string(d.y1) + " " +
      std::to_string(d.x2) + " " + std::to_string(d.y2) + this->Colour());
  }
  void addCircle(const DL_CircleData& d) override
  {
    this->Entities.push_back("CIRCLE " + std::to_string(d.cx) + " " + std::to_string(d.cy) + " " +
      std::to_string(d.radius) + this->Colour());
  }
  void addPolyline(const DL_PolylineData& d) override
  {
    this->Entities.push_back("POLYLINE flags " + std::to_string(d.flags) + this->Colour());
  }
  // Each vertex is appended to the last string, which the preceding POLYLINE record pushed, so a
  // polyline reads back as one string with all its points.
  void addVertex(const DL_VertexData& d) override
  {
    this->Entities.back() += " (" + std::to_string(d.x) + " " + std::to_string(d.y) + ")";
  }
  void addText(const DL_TextData& d) override
  {
    // The bytes are decoded as Windows-1254, the code page the header names, then turned into
    // UTF-8 so they compare with the UTF-8 literals expected.
    const QString text = QTextCodec::codecForName("Windows-1254")->toUnicode(d.text.c_str());
    this->Entities.push_back("TEXT " + text.toStdString() + " h" + std::to_string(d.height) + this->Colour());
  }
};

/// A scene with one item of each kind, two circles among them.
void FillScene(QGraphicsScene& scene)
{
  // A fixed scene rect puts the centre at (50, 50) whatever items are added; without it the rect
  // would follow the items' bounding rect.
  scene.setSceneRect(0, 0, 100, 100);
  scene.addLine(10, 10, 30, 20, Pen(Qt::red, 1));
  scene.addEllipse(40, 40, 10, 10, Pen(Qt::blue, 1));
  scene.addEllipse(60, 60, 20, 20, Pen(Qt::black, 1));
  scene.addRect(0, 0, 10, 10, Pen(Qt::black, 1));
  // Turkish letters check that text passes through the code page both on writing and on reading.
  QGraphicsSimpleTextItem* t = scene.addSimpleText(QString::fromUtf8("Çubuk ğüşİ"));
  QFont font = t->font();
  font.setPointSizeF(8);
  t->setFont(font);
}

TEST(DxfExport, ReadsBackWithDxflib)
{
  QGraphicsScene scene;
  FillScene(scene);
  QTemporaryDir dir;
  const QString path = dir.filePath("geri.dxf");
  ASSERT_TRUE(ExportSceneToDxf(&scene, path));
  Okuyucu reader;
  DL_Dxf dxf;
  // encodeName gives the path in the local file name encoding; in() returns false when the file
  // cannot be read.
  ASSERT_TRUE(dxf.in(QFile::encodeName(path).toStdString(), &reader));
  // Descending stacking order: the last item added first.
  const std::vector<std::string> expected{ "TEXT Çubuk ğüşİ h8.000000 c7",
    "POLYLINE flags 1 c7 (-50.000000 50.000000) (-40.000000 50.000000) (-40.000000 40.000000) "
    "(-50.000000 40.000000)",
    "CIRCLE 20.000000 -20.000000 10.000000 c7", "CIRCLE -5.000000 5.000000 5.000000 c5",
    "LINE -40.000000 40.000000 -20.000000 30.000000 c1" };
  // Traced against the centre (50, 50) with y up: the red line (10,10)-(30,20) becomes
  // (-40,40)-(-20,30). The blue circle at (45,45) becomes (-5,5) with radius 5. The black one
  // centred at (70,70) becomes (20,-20) with radius 10. The rectangle's corners run from (-50,50)
  // to (-50,40).
  EXPECT_EQ(reader.Entities, expected);
}

TEST(DxfExport, ReadsBackWithEzdxfAuditClean)
{
  // Skipped rather than failed when the interpreter is absent.
  if (!QFile::exists("/usr/bin/python3"))
  {
    GTEST_SKIP() << "no /usr/bin/python3";
  }
  QGraphicsScene scene;
  FillScene(scene);
  QTemporaryDir dir;
  const QString path = dir.filePath("ezdxf.dxf");
  ASSERT_TRUE(ExportSceneToDxf(&scene, path));
  // The script exits with 3 when ezdxf cannot be imported, so that case is told apart from a read
  // or audit failure. The text is written as UTF-8 bytes so the output does not depend on the
  // locale.
  const char* script = R"(
import sys
try:
    import ezdxf
except ImportError:
    print("no ezdxf"); sys.exit(3)
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
print("errors", len(auditor.errors))
print("circles", len(msp.query("CIRCLE")))
print("lines", len(msp.query("LINE")), "polylines", len(msp.query("POLYLINE")))
sys.stdout.buffer.write(("text " + msp.query("TEXT")[0].dxf.text + "\n").encode("utf-8"))
)";
  QProcess python;
  // The path follows the script and reaches it as sys.argv[1].
  python.start("/usr/bin/python3", { "-c", script, path });
  // Waits up to 60 s; an interpreter that hangs or never starts fails here.
  ASSERT_TRUE(python.waitForFinished(60000));
  if (python.exitCode() == 3)
  {
    GTEST_SKIP() << "Debian's python3 has no ezdxf (package python3-ezdxf)";
  }
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  // The rectangle reads back as the single POLYLINE and the two equal-sided ellipses as the two
  // circles; the audit must find no error.
  EXPECT_EQ(python.readAllStandardOutput().toStdString(),
    "errors 0\ncircles 2\nlines 1 polylines 1\ntext Çubuk ğüşİ\n");
}

// Three refusals: a path below a plain file, a null scene, and a writer opened in read mode.
TEST(DxfExport, UnwritablePathIsReportedAndWritesNothing)
{
  QTemporaryDir dir;
  const QString blocker = Blocker(dir);
  QGraphicsScene scene;
  FillScene(scene);
  EXPECT_FALSE(ExportSceneToDxf(&scene, blocker + "/cizim.dxf"));
  // A null scene is refused without any file being made.
  EXPECT_FALSE(ExportSceneToDxf(nullptr, dir.filePath("yok.dxf")));
  EXPECT_FALSE(QFile::exists(dir.filePath("yok.dxf")));
  // A writer made with "read" instead of "write" is not open, its Close reports failure, and no
  // file appears.
  std::unique_ptr<DxfYazici> reading = DxfYazici::New(dir.filePath("okuma.dxf"), "read");
  EXPECT_FALSE(reading->IsOpen());
  EXPECT_FALSE(reading->Close());
  EXPECT_FALSE(QFile::exists(dir.filePath("okuma.dxf")));
}

/// The export window with its file chooser answered by name (cancelled
/// when name is empty); what the message box that followed showed.
GorulenMesaj ExportFromWindow(vkfZelvor2DShower& window, const QString& name)
{
  // seen stays unshown when no message box comes; yanitlandi records that the chooser appeared at
  // all.
  GorulenMesaj seen;
  bool yanitlandi = false;
  QObject context;
  // Runs once the file chooser is up. For a name, it arms the message answer before accepting,
  // since the export and any message box follow the chooser's close.
  AnswerModal<QFileDialog>(&context, [name, &seen, &yanitlandi, &context](QFileDialog* d) {
    yanitlandi = true;
    if (name.isEmpty())
    {
      d->reject();
      return;
    }
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    d->selectFile(name);
    static_cast<QDialog*>(d)->accept();
  });
  // The button opens the chooser, which blocks until the answer above closes it.
  QTest::mouseClick(window.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
  // The chooser is answered and the export done, with its message answered.
  EXPECT_TRUE(YanitiBekle([&]() { return yanitlandi && !QApplication::activeModalWidget(); }));
  return seen;
}

TEST(DxfExportWindow, WritesTheViewsSceneAndReportsAFailure)
{
  QGraphicsScene scene;
  FillScene(scene);
  vkfZelvor2DShower window;
  // The window exports whatever scene its view shows.
  window.GetView()->setScene(&scene);
  window.show();
  QTemporaryDir dir;

  EXPECT_FALSE(ExportFromWindow(window, QString()).Shown);
  // Cancelling writes nothing; this check must come before Blocker puts its file into the
  // directory.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());

  const QString good = dir.filePath("pencere.dxf");
  // A successful export shows no message box.
  EXPECT_FALSE(ExportFromWindow(window, good).Shown);
  EXPECT_TRUE(Contents(good).endsWith("0\nEOF"));

  // A path below a plain file cannot be written, so the window shows its error box.
  const GorulenMesaj seen = ExportFromWindow(window, Blocker(dir) + "/cizim.dxf");
  EXPECT_EQ(seen.Title, "Hata!");
  EXPECT_EQ(seen.Text, "Dxf dosyası yazılamadı!");
}
}
