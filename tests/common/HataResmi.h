// The picture a window test checks, kept for a person to look at only when
// the test fails: written under the build's test-artifacts folder as
// <suite>.<test>-<name>.png when the scope that holds it ends with the test
// failed; a passing test writes nothing.
#ifndef HataResmi_h
#define HataResmi_h

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>

class HataResmi
{
public:
  HataResmi(const QImage& resim, const QString& ad)
    : Resim(resim)
    , Ad(ad)
  {
  }
  ~HataResmi()
  {
    if (!::testing::Test::HasFailure())
    {
      return;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString dosya = QStringLiteral("%1.%2-%3.png").arg(test->test_suite_name(), test->name(), this->Ad);
    dosya.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QDir klasor(QStringLiteral(ZK_SCREENSHOT_DIR));
    klasor.mkpath(QStringLiteral("."));
    const QString yol = klasor.filePath(dosya);
    if (this->Resim.save(yol))
    {
      std::fprintf(stderr, "picture of the failure: %s\n", qPrintable(yol));
    }
  }
  HataResmi(const HataResmi&) = delete;
  HataResmi& operator=(const HataResmi&) = delete;

private:
  const QImage Resim;
  const QString Ad;
};

#endif
