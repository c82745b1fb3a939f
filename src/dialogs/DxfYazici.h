/**
 * @class   DxfYazici
 * @brief   Writes an ASCII DXF file (R12 style, code page 1254): a fixed
 *          head, then LINE, CIRCLE, POLYLINE and TEXT entities, then the
 *          end of the file.
 *
 * A DXF file is a sequence of line pairs, a group code and its value.
 * Doubles are written in the general format with six significant digits
 * (12.5, 0.333333, 2.5e+06). Every operation negates the y it is given, so
 * the file's y axis points up while the caller's points down. Texts are
 * written in Windows code page 1254 (Turkish), which the head announces.
 * The file is written to a temporary file and takes the name's place only
 * on Close, so a failed export leaves an existing file as it was.
 */
#ifndef DxfYazici_h
#define DxfYazici_h

#include <QPointF>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <QVector>

#include <memory>

class DxfYazici
{
public:
  /// Makes the writer and opens it (Open). Mode "read" makes a writer that
  /// is not open: a DXF file is only ever written.
  static std::unique_ptr<DxfYazici> New(const QString& fileName, const QString& mode);
  explicit DxfYazici(const QString& fileName);
  ~DxfYazici();

  /// Opens the file for writing and writes the head; false when it cannot
  /// be opened or the mode is "read".
  bool Open(const QString& mode);
  bool IsOpen() const { return this->Stream != nullptr; }

  void WriteLine(double x1, double y1, double x2, double y2, double thickness, int colour, int layer);
  void WriteCircle(double cx, double cy, double r, int colour, int layer);
  void WritePolyline(const QVector<QPointF>& points, double thickness, int colour, int layer, bool closed);
  void WriteClosedPolyline(const QVector<QPointF>& points, double thickness, int colour, int layer);
  void WriteText(const QString& text, double x, double y, double height, double angle, int colour,
    int layer);
  void Flush();
  /// Writes the end of the file ("EOF" without a line end) and puts the
  /// file in place; true only when everything was written.
  bool Close();

private:
  void Pair(int code, const QString& value);
  void Pair(int code, const char* value);
  void Pair(int code, int value);
  void Pair(int code, double value);
  void WriteHead();

  QSaveFile File;
  std::unique_ptr<QTextStream> Stream;
};

#endif
