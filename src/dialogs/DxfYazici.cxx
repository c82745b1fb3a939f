/*
 * Writes DXF group-code/value pairs into a QSaveFile through a QTextStream that exists only while
 * the file is open. New constructs the writer and opens it, and Open writes the head. The Write
 * methods then append entities, and Close appends the end marker and commits. The stream pointer
 * is the open state that every method checks, and a writer destroyed before Close discards its
 * temporary file.
 */
#include "DxfYazici.h"

#include <QTextCodec>

namespace
{
/// y flipped for the file.
double Up(double y)
{
  return -y;
}
}

std::unique_ptr<DxfYazici> DxfYazici::New(const QString& fileName, const QString& mode)
{
  // Open's result is not returned; callers learn it from IsOpen.
  auto writer = std::make_unique<DxfYazici>(fileName);
  writer->Open(mode);
  return writer;
}

DxfYazici::DxfYazici(const QString& fileName)
  : File(fileName)
{
}

DxfYazici::~DxfYazici()
{
  // Not closed: the temporary file goes, the target stays as it was.
  this->Stream.reset();
  // The stream is dropped before writing is cancelled, so nothing more reaches the file.
  this->File.cancelWriting();
}

bool DxfYazici::Open(const QString& mode)
{
  // Refuses a second Open while a stream exists, so the head is never written twice.
  if (mode == "read" || this->Stream || !this->File.open(QIODevice::WriteOnly | QIODevice::Text))
  {
    return false;
  }
  this->Stream = std::make_unique<QTextStream>(&this->File);
  // This codec matches the ANSI_1254 code page that WriteHead declares, so the two must change
  // together.
  this->Stream->setCodec(QTextCodec::codecForName("Windows-1254"));
  // The head ends by opening the ENTITIES section, which Close ends, so every Write call lands
  // between them.
  this->WriteHead();
  return true;
}

void DxfYazici::Pair(int code, const QString& value)
{
  *this->Stream << code << '\n' << value << '\n';
}

void DxfYazici::Pair(int code, const char* value)
{
  *this->Stream << code << '\n' << value << '\n';
}

void DxfYazici::Pair(int code, int value)
{
  *this->Stream << code << '\n' << value << '\n';
}

void DxfYazici::Pair(int code, double value)
{
  // + 0.0: a negated 0 is written as 0, not -0.
  *this->Stream << code << '\n' << value + 0.0 << '\n';
}

void DxfYazici::WriteHead()
{
  this->Pair(0, "SECTION");
  this->Pair(2, "HEADER");
  this->Pair(9, "$DWGCODEPAGE");
  this->Pair(3, "ANSI_1254");
  this->Pair(9, "$EXTMIN");
  this->Pair(10, "0");
  this->Pair(20, "0");
  this->Pair(30, "0");
  this->Pair(9, "$EXTMAX");
  this->Pair(10, "10");
  this->Pair(20, "10");
  this->Pair(30, "0");
  this->Pair(9, "$LIMMIN");
  this->Pair(10, "0.0");
  this->Pair(20, "0.0");
  this->Pair(9, "$LIMMAX");
  this->Pair(10, "10.0");
  this->Pair(20, "7.0");
  this->Pair(9, "$VIEWSIZE");
  this->Pair(40, "7.0");
  this->Pair(9, "$CELTYPE");
  this->Pair(6, "BYLAYER");
  this->Pair(9, "$CECOLOR");
  this->Pair(62, "256");
  this->Pair(0, "ENDSEC");
  this->Pair(0, "SECTION");
  this->Pair(2, "TABLES");
  this->Pair(0, "TABLE");
  this->Pair(2, "LTYPE");
  this->Pair(70, "1");
  this->Pair(0, "LTYPE");
  this->Pair(2, "CONTINUOUS");
  this->Pair(70, "64");
  this->Pair(3, "Solid Line");
  this->Pair(72, "65");
  this->Pair(73, "0");
  this->Pair(40, "0.0");
  this->Pair(0, "ENDTAB");
  this->Pair(0, "TABLE");
  this->Pair(2, "LAYER");
  this->Pair(70, "2");
  this->Pair(0, "ENDTAB");
  this->Pair(0, "ENDSEC");
  this->Pair(0, "SECTION");
  this->Pair(2, "ENTITIES");
}

void DxfYazici::WriteLine(
  double x1, double y1, double x2, double y2, double thickness, int colour, int layer)
{
  // Each Write method checks the stream first, so on a writer that failed to open or was closed it
  // writes nothing.
  if (!this->Stream)
  {
    return;
  }
  this->Pair(0, "LINE");
  this->Pair(8, layer);
  this->Pair(62, colour);
  this->Pair(39, thickness);
  this->Pair(10, x1);
  this->Pair(20, Up(y1));
  this->Pair(11, x2);
  this->Pair(21, Up(y2));
}

void DxfYazici::WriteCircle(double cx, double cy, double r, int colour, int layer)
{
  if (!this->Stream)
  {
    return;
  }
  // No handle (group 5): one fixed handle on every circle makes readers
  // that check handles keep only one of them.
  this->Pair(0, "CIRCLE");
  this->Pair(8, layer);
  this->Pair(62, colour);
  this->Pair(10, cx);
  this->Pair(20, Up(cy));
  this->Pair(30, "0");
  this->Pair(40, r);
}

void DxfYazici::WritePolyline(
  const QVector<QPointF>& points, double thickness, int colour, int layer, bool closed)
{
  if (!this->Stream)
  {
    return;
  }
  this->Pair(0, "POLYLINE");
  this->Pair(8, layer);
  this->Pair(62, colour);
  this->Pair(39, thickness);
  this->Pair(100, "AcDb2dPolyline");
  // Group 66 set to 1 announces that VERTEX entities follow, ended by the SEQEND written after the
  // loop.
  this->Pair(66, "1");
  this->Pair(10, "0");
  this->Pair(20, "0");
  this->Pair(30, "0");
  // Flag 1 in group 70 closes the outline, so the last vertex joins the first without being
  // repeated.
  this->Pair(70, closed ? 1 : 0);
  for (const QPointF& p : points)
  {
    this->Pair(0, "VERTEX");
    this->Pair(8, layer);
    this->Pair(100, "AcDb2dVertex");
    this->Pair(10, p.x());
    this->Pair(20, Up(p.y()));
    this->Pair(30, "0");
  }
  this->Pair(0, "SEQEND");
}

void DxfYazici::WriteClosedPolyline(const QVector<QPointF>& points, double thickness, int colour, int layer)
{
  this->WritePolyline(points, thickness, colour, layer, true);
}

void DxfYazici::WriteText(
  const QString& text, double x, double y, double height, double angle, int colour, int layer)
{
  if (!this->Stream)
  {
    return;
  }
  this->Pair(0, "TEXT");
  this->Pair(8, layer);
  this->Pair(62, colour);
  this->Pair(10, x);
  this->Pair(20, Up(y));
  this->Pair(40, height);
  // A line break would end the value's line and break the file: DXF
  // writes control characters as ^ and a letter.
  QString value = text;
  // Worked: "a\r\nb" becomes "a^M^Jb".
  value.replace('\r', "^M").replace('\n', "^J");
  this->Pair(1, value);
  // Group 41, the width factor, is fixed at 0.75 for every text.
  this->Pair(41, "0.75");
  this->Pair(50, angle);
}

void DxfYazici::Flush()
{
  if (this->Stream)
  {
    this->Stream->flush();
  }
}

bool DxfYazici::Close()
{
  if (!this->Stream)
  {
    return false;
  }
  *this->Stream << "0\nENDSEC\n0\nEOF";
  this->Stream->flush();
  // Status is read after the flush so that errors from the last buffered text are counted.
  const bool written = this->Stream->status() == QTextStream::Ok;
  // Releasing the stream before commit detaches it from the file and makes IsOpen false
  // afterwards.
  this->Stream.reset();
  if (!written)
  {
    // Cancelling makes the commit below fail and leaves any existing target file untouched.
    this->File.cancelWriting();
  }
  return this->File.commit() && written;
}
