/**
 * @file    DenetimliOkuma.h
 * @brief   Reading the project and module files without trusting them: a
 *          count is taken only when the bytes left can hold that many items,
 *          and a list of strings is read one string at a time.
 *
 * The files carry a digest against damage, not against crafted bytes, so
 * every reader must survive any input: no allocation follows a count that
 * the remaining bytes cannot back.
 */
#ifndef DenetimliOkuma_h
#define DenetimliOkuma_h

#include <QDataStream>
#include <QStringList>

/// Whether nothing has gone wrong on the stream yet.
inline bool Ok(const QDataStream& stream)
{
  return stream.status() == QDataStream::Ok;
}

/// The bytes left on the stream's device.
qint64 RemainingBytes(const QDataStream& stream);

/// Reads the qint64 count `alan` of items that take at least minBytesEach
/// bytes each; false (the stream then refused) for a failed stream, or a
/// count below 0 or beyond both enCok and what the remaining bytes can
/// hold (OkumaGerekcesi::SayiIcinde, the most being the smaller).
bool ReadCount(QDataStream& stream, const char* alan, qint64 minBytesEach, qint64 enCok, qint64& count);

/// Reads a list of strings stored as a QVector<QString> (a quint32 count,
/// `alan`, then the strings); false as for ReadCount.
bool ReadStringList(QDataStream& stream, const char* alan, QStringList& list);

#endif
