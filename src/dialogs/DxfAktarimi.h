/**
 * @file    DxfAktarimi.h
 * @brief   Export of a 2D scene as an ASCII DXF file, with colours mapped
 *          to the AutoCAD Color Index.
 */
#ifndef DxfAktarimi_h
#define DxfAktarimi_h

#include <QColor>
#include <QString>

class QGraphicsScene;

/// The index from 1 to 255 whose palette colour is nearest (squared RGB
/// distance) to red, green and blue (0-255); the lowest index on a tie.
int NearestAciIndex(int red, int green, int blue);
/// The palette colour of an index from 0 to 255 (red, green, blue).
void AciColour(int index, int rgb[3]);
int ColorToAci(const QColor& colour);

/**
 * Writes the lines, polygons, rectangles, circles (ellipses as wide as
 * high) and simple texts of the scene, in descending stacking order, into
 * a DXF file: scene coordinates through each item's scene transform, less
 * the centre of the scene rectangle, y up. Other items, and items with
 * coordinates that are not finite numbers, are left out. True when the
 * file was written; false leaves an existing file as it was.
 */
bool ExportSceneToDxf(QGraphicsScene* scene, const QString& fileName);

#endif
