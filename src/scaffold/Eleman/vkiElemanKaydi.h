/**
 * @class   vkiElemanKaydi
 * @brief   The element record of the project and module files: written by
 *          vkiElemanTaban::Save, read by vkiElemanTaban::Load.
 *
 * Inside the file's QDataStream (version 16, double precision). Every int
 * and every reference is a qint64; references are ids of the write's id
 * table, 0 for none. The subclasses append their tails after the record.
 */
#ifndef vkiElemanKaydi_h
#define vkiElemanKaydi_h

#include <QString>

class QDataStream;
class vkiElemanTaban;
class vkiKayitKimlikleri;

class vkiElemanKaydi
{
public:
  /// Writes class name, id, links, length, material and section ids,
  /// points, pivot, the turns the solid is drawn with (GetDrawnRotations),
  /// loading mode, joint type, notches, notch names, holes, colour and the
  /// support cone flag.
  static void Write(const vkiElemanTaban& e, QDataStream& stream, vkiKayitKimlikleri& ids);
  /// Reads what follows the class name and the id. Link ids wait apart for
  /// re-linking; the stored total rotations become pending rotations. Marks
  /// no stamp. False when the stream fails or holds an impossible count.
  static bool Read(vkiElemanTaban& e, QDataStream& stream);
  /// Why Read would refuse the record Write makes of the element now: the
  /// field and its value, as Read gives it (the same checks); empty when
  /// it would take it. The subclasses' tails are not looked at.
  static QString Gecersiz(const vkiElemanTaban& e);
  /// The turns (degrees about X, Y, Z) the element's solid has after its
  /// next Update: the applied and the pending ones, or only the pending
  /// ones when the solid is to be rebuilt from its generated pose.
  static void GetDrawnRotations(const vkiElemanTaban& e, double donme[3]);
  /// The six points the record writes: start, end, the ends again where
  /// the solid's last placement is kept (drawing state a read discards),
  /// pivot offset, GetDrawnRotations.
  static void GetWrittenPoints(const vkiElemanTaban& e, double points[6][3]);
};

#endif
