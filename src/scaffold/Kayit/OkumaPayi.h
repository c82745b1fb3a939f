/**
 * @class   OkumaPayi
 * @brief   What a reading may still make: the drawing work a file's facades
 *          may ask, spent as the readers come to each list of elements and
 *          each sloped facade's parts, at the least each item asks, before
 *          their records are read.
 *
 * A list is bounded by itself (DegerSinirlari), but a file holds many: the
 * parts of all sloped facades, and the elements of all facades and parts.
 * The whole is checked once it is read (FacadesDrawingWork), yet reading a
 * crafted file up to there would take long: while an OkumaPayi watches a
 * stream, a count beyond what is left is refused at the count. Without a
 * watcher only the lists' own bounds apply.
 *
 * One thread's readers at a time: the watchers of a thread form a stack.
 */
#ifndef OkumaPayi_h
#define OkumaPayi_h

#include <QtGlobal>

class QDataStream;

class OkumaPayi
{
public:
  /// Gives the readings of this stream `pay` to spend until destroyed.
  OkumaPayi(const QDataStream& stream, double pay);
  ~OkumaPayi();
  OkumaPayi(const OkumaPayi&) = delete;
  OkumaPayi& operator=(const OkumaPayi&) = delete;

  /// Spends n items of `birim` each; when they do not fit in what is left,
  /// refuses the stream (OkumaGerekcesi::SayiIcinde, the most being the
  /// items that would still fit) and spends nothing. True without a
  /// watcher.
  static bool Harca(QDataStream& stream, const char* alan, qint64 n, double birim);

private:
  const QDataStream* Stream;
  OkumaPayi* Onceki;
  double Kalan;
};

#endif
