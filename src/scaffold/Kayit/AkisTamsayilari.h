/**
 * @file    AkisTamsayilari.h
 * @brief   The program's 32-bit ints in its files: written as qint64, read
 *          back as the low 32 bits.
 *
 * Counts, indexes and directions are sign-extended; enumeration-like values
 * and modes are zero-extended (the high half is 0). Either way the reader
 * keeps the low half, so every int comes back as it was written.
 */
#ifndef AkisTamsayilari_h
#define AkisTamsayilari_h

#include <QDataStream>

/// Writes a count, index or direction: the int widened with its sign.
inline void WriteSignExtended(QDataStream& stream, int value)
{
  stream << static_cast<qint64>(value);
}

/// Writes an enumeration-like value or a mode: the 32 bits, high half 0.
inline void WriteZeroExtended(QDataStream& stream, int value)
{
  stream << static_cast<qint64>(static_cast<quint32>(value));
}

/// The low 32 bits of a stored qint64, as the int they hold.
inline int Low32(qint64 stored)
{
  return static_cast<int>(static_cast<quint32>(static_cast<quint64>(stored) & 0xffffffffu));
}

/// Reads one stored int (either extension) into value.
inline void ReadLow32(QDataStream& stream, int& value)
{
  qint64 stored = 0;
  stream >> stored;
  value = Low32(stored);
}

#endif
