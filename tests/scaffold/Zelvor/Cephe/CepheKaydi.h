// The facade collection's record in a byte array, for the tests that write
// one and read it back.
#ifndef CepheKaydi_h
#define CepheKaydi_h

#include "Zelvor/Cephe/vkiZelvorCepheler.h"

#include "analysis/vkiKayitKimlikleri.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <gtest/gtest.h>

/// The collection's record followed by the marker "son".
inline QByteArray Yaz(const vkiZelvorCepheler& c)
{
  QByteArray veri;
  QDataStream s(&veri, QIODevice::WriteOnly);
  s.setVersion(QDataStream::Qt_5_15);
  vkiKayitKimlikleri ids;
  c.Save(s, ids);
  s << QString("son");
  return veri;
}

/// Reads a record written by Yaz: the tag and the id, the body, the marker after it.
inline bool Oku(vkiZelvorCepheler& c, const QByteArray& veri, QString* sonraki = nullptr)
{
  QDataStream s(veri);
  s.setVersion(QDataStream::Qt_5_15);
  QString etiket;
  qint64 kimlik = 0;
  s >> etiket >> kimlik;
  EXPECT_EQ(etiket, "vkiZelvorCepheler");
  const bool ok = c.Load(s);
  if (sonraki)
  {
    s >> *sonraki;
  }
  return ok;
}

#endif
