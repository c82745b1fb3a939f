/*
 * Atim asks the stream's device, if an OkumaNabzi, to continue.
 */
#include "Kayit/OkumaNabzi.h"

#include <QDataStream>
#include <QIODevice>

bool OkumaNabzi::Atim(QDataStream& stream)
{
  auto* nabiz = dynamic_cast<OkumaNabzi*>(stream.device());
  return !nabiz || nabiz->Surdur();
}
