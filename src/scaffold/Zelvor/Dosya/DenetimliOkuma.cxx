#include "Zelvor/Dosya/DenetimliOkuma.h"

#include <QIODevice>

namespace
{
// A QString on the stream: its 32-bit byte count, then the UTF-16 units.
const qint64 MinStringBytes = 4;
}

qint64 RemainingBytes(const QDataStream& stream)
{
  return stream.device() ? stream.device()->bytesAvailable() : 0;
}

bool Bozuk(QDataStream& stream)
{
  stream.setStatus(QDataStream::ReadCorruptData); // kept when already failed
  return false;
}

bool ReadCount(QDataStream& stream, qint64 minBytesEach, qint64& count)
{
  count = 0;
  qint64 stored = 0;
  stream >> stored;
  if (!Ok(stream) || stored < 0 || stored > RemainingBytes(stream) / minBytesEach)
  {
    return Bozuk(stream);
  }
  count = stored;
  return true;
}

bool ReadStringList(QDataStream& stream, QStringList& list)
{
  list.clear();
  quint32 stored = 0;
  stream >> stored;
  if (!Ok(stream) || stored > RemainingBytes(stream) / MinStringBytes)
  {
    return Bozuk(stream);
  }
  for (quint32 i = 0; i < stored && Ok(stream); ++i)
  {
    QString s;
    stream >> s;
    list.append(s);
  }
  return Ok(stream);
}
