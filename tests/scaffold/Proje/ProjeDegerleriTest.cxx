/*
 * Tests the binary record of ProjeDegerleri: each stored field survives a write and a read, int
 * fields go to the stream as 64-bit values with a zero high half, OrtuTutturmaStili is not part of
 * the record, and a truncated stream fails. Written and ReadInto use the same version and double
 * precision, so the byte offsets below hold.
 */
#include "Proje/ProjeDegerleri.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <climits>

namespace
{
QByteArray Written(const ProjeDegerleri& v)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(16);
  out.setFloatingPointPrecision(QDataStream::DoublePrecision);
  v.Write(out);
  return bytes;
}

bool ReadInto(const QByteArray& bytes, ProjeDegerleri& v)
{
  QDataStream in(bytes);
  in.setVersion(16);
  in.setFloatingPointPrecision(QDataStream::DoublePrecision);
  return v.Read(in);
}

// Offset of the qint64 of OrtuModu: two empty strings (4 bytes each), two
// doubles, YukSinifi, seven doubles.
constexpr int OrtuModuOffset = 4 + 4 + 2 * 8 + 8 + 7 * 8;

struct IntCase
{
  const char* name;
  int ProjeDegerleri::*field;
  int value;
};

class ProjeDegerleriInts : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(ProjeDegerleriInts, ZeroExtendedAndReadBack)
{
  const IntCase& c = GetParam();
  ProjeDegerleri v;
  v.*c.field = c.value;
  const QByteArray bytes = Written(v);
  ProjeDegerleri back;
  // 99 is none of the test values, so a field that Read never assigns shows.
  back.*c.field = 99;
  ASSERT_TRUE(ReadInto(bytes, back));
  EXPECT_EQ(back.*c.field, c.value);
  if (c.field == &ProjeDegerleri::OrtuModu)
  {
    // OrtuModuOffset is 4 + 4 + 16 + 8 + 56 = 88, and the eight bytes there hold the mode.
    QDataStream peek(bytes.mid(OrtuModuOffset, 8));
    qint64 stored = 0;
    peek >> stored;
    // For -3 the quint32 is 4294967293, so the stored qint64 is 0x00000000FFFFFFFD, while the
    // field itself still reads back as -3.
    EXPECT_EQ(stored, static_cast<qint64>(static_cast<quint32>(c.value))) << "high half must be 0";
  }
}

// INT_MIN goes out as 2147483648 and must read back as INT_MIN.
INSTANTIATE_TEST_SUITE_P(Record, ProjeDegerleriInts,
  ::testing::Values(IntCase{ "clad_by_height", &ProjeDegerleri::OrtuModu, 12 },
    IntCase{ "negative_mode", &ProjeDegerleri::OrtuModu, -3 },
    IntCase{ "load_class", &ProjeDegerleri::YukSinifi, 6 },
    IntCase{ "negative_storeys", &ProjeDegerleri::YuklenecekKatSayisi, INT_MIN },
    IntCase{ "design_code", &ProjeDegerleri::Yonetmelik, 1 }),
  [](const ::testing::TestParamInfo<IntCase>& info) { return std::string(info.param.name); });

TEST(ProjeDegerleriRecord, RoundTripKeepsEveryStoredFieldAndTheTransferMode)
{
  ProjeDegerleri v;
  v.IsinAdi = QString::fromUtf8("İşin Adı");
  v.AdaParselNo = "12/34";
  v.HareketliYuk = 0.45;
  v.HareketliYukKatYukleme = 25;
  v.YukSinifi = 5;
  v.ABg = 120.5;
  v.ABn = 60.25;
  v.Phi = 0.5;
  v.KonumKatsayisi = 0.6666666666666667;
  v.CfDik = 1.3;
  v.CfParalel = 0.3;
  v.RuzgarBasinci = 0.08;
  v.OrtuModu = 11;
  v.OrtuTutturmaStili = 2; // kept by a record of its own
  v.Yonetmelik = 1;
  v.YuklenecekKatSayisi = 4;
  v.OtelemeX = false;
  v.OtelemeY = true;

  ProjeDegerleri back;
  // Set apart from v's 2, so it shows whether Read touched the field.
  back.OrtuTutturmaStili = 1;
  ASSERT_TRUE(ReadInto(Written(v), back));
  EXPECT_EQ(back.IsinAdi, v.IsinAdi);
  EXPECT_EQ(back.AdaParselNo, v.AdaParselNo);
  for (double ProjeDegerleri::*d :
    { &ProjeDegerleri::HareketliYuk, &ProjeDegerleri::HareketliYukKatYukleme,
      &ProjeDegerleri::ABg, &ProjeDegerleri::ABn, &ProjeDegerleri::Phi,
      &ProjeDegerleri::KonumKatsayisi, &ProjeDegerleri::CfDik, &ProjeDegerleri::CfParalel,
      &ProjeDegerleri::RuzgarBasinci })
  {
    EXPECT_EQ(back.*d, v.*d);
  }
  EXPECT_EQ(back.YukSinifi, 5);
  EXPECT_EQ(back.OrtuModu, 11);
  EXPECT_EQ(back.Yonetmelik, 1);
  EXPECT_EQ(back.YuklenecekKatSayisi, 4);
  EXPECT_FALSE(back.OtelemeX);
  EXPECT_TRUE(back.OtelemeY);
  EXPECT_EQ(back.OrtuTutturmaStili, 1) << "the record leaves the transfer mode to its own record";
}

TEST(ProjeDegerleriRecord, ShortStreamFailsAndChangesNothing)
{
  ProjeDegerleri v;
  v.IsinAdi = "kesik";
  v.YukSinifi = 6;
  const QByteArray bytes = Written(v);
  ProjeDegerleri back;
  // One byte short, so the last field can't be read.
  EXPECT_FALSE(ReadInto(bytes.left(bytes.size() - 1), back));
  EXPECT_TRUE(back.IsinAdi.isEmpty());
  // 3 is what a default-constructed record holds, so the failed read left these fields at their
  // defaults.
  EXPECT_EQ(back.YukSinifi, 3);
}
}
