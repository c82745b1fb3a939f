/**
 * @class   OkumaNabzi
 * @brief   A long step of a read between two reads of its stream (making
 *          an outline's facades) asks the stream's watcher now and then
 *          whether the read goes on.
 *
 * The readers pull a file through a QDataStream; the device an open watches
 * (IzlenenTampon) tells its watcher how far the read has come at its reads.
 * A step that reads nothing for a while asks it through Atim instead, so
 * that the watcher's clock and its stop reach that step too.
 */
#ifndef OkumaNabzi_h
#define OkumaNabzi_h

class QDataStream;

class OkumaNabzi
{
public:
  /// Asks the stream's device, when it is an OkumaNabzi, whether the read
  /// goes on (false once its watcher stopped it, after which every read of
  /// the stream fails); true for any other device.
  static bool Atim(QDataStream& stream);

protected:
  ~OkumaNabzi() = default;
  /// Tells the watcher how far the read has come; false once it stopped it.
  virtual bool Surdur() = 0;
};

#endif
