/*
 * Bounds counts read from a QDataStream before anything is built for them: a stored count is
 * refused when it exceeds what the remaining bytes could hold at the minimum size per item, so a
 * damaged length cannot drive a huge loop.
 */
#include "Zelvor/Dosya/DenetimliOkuma.h"

#include "Kayit/OkumaGerekcesi.h"

#include <QIODevice>

#include <algorithm>

namespace
{
// A QString on the stream: its 32-bit byte count, then the UTF-16 units.
const qint64 MinStringBytes = 4;
}

qint64 RemainingBytes(const QDataStream& stream)
{
  return stream.device() ? stream.device()->bytesAvailable() : 0;
}

bool ReadCount(QDataStream& stream, const char* alan, qint64 minBytesEach, qint64 enCok, qint64& count)
{
  count = 0;
  qint64 stored = 0;
  stream >> stored;
  if (!Ok(stream) ||
    !OkumaGerekcesi::SayiIcinde(stream, alan, stored, std::min(enCok, RemainingBytes(stream) / minBytesEach)))
  {
    return false;
  }
  count = stored;
  return true;
}

bool ReadStringList(QDataStream& stream, const char* alan, QStringList& list)
{
  list.clear();
  quint32 stored = 0;
  stream >> stored;
  if (!Ok(stream) || !OkumaGerekcesi::SayiIcinde(stream, alan, stored, RemainingBytes(stream) / MinStringBytes))
  {
    return false;
  }
  for (quint32 i = 0; i < stored && Ok(stream); ++i)
  {
    QString s;
    stream >> s;
    list.append(s);
  }
  return Ok(stream);
}
