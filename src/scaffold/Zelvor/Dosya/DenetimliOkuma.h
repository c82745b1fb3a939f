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

/// Reads a qint64 count of items that take at least minBytesEach bytes each;
/// false (the stream then marked corrupt) for a failed stream, a negative
/// count or one the remaining bytes cannot hold.
bool ReadCount(QDataStream& stream, qint64 minBytesEach, qint64& count);

/// Reads a list of strings stored as a QVector<QString> (a quint32 count,
/// then the strings); false as for ReadCount.
bool ReadStringList(QDataStream& stream, QStringList& list);

/// Marks the stream corrupt (the first failure wins) and returns false.
bool Bozuk(QDataStream& stream);

#endif
