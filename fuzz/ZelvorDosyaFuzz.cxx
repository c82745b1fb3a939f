// libFuzzer target of the project and module file readers; the inputs and
// what is done with them are described in ZelvorDosyaGirdisi.h. With
// ZK_FUZZ_SEEDS naming a folder, the seed inputs (valid files as the
// program writes them) are written there first, for the fuzzer's corpus.
#include "ZelvorDosyaGirdisi.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  ZelvorDosyaGirdisi::Hazirla();
  if (const char* seeds = std::getenv("ZK_FUZZ_SEEDS"))
  {
    const QDir dir(QString::fromLocal8Bit(seeds));
    int i = 0;
    for (const QByteArray& tohum : ZelvorDosyaGirdisi::Tohumlar())
    {
      QFile file(dir.filePath(QStringLiteral("tohum-%1").arg(i++)));
      if (file.open(QIODevice::WriteOnly))
      {
        file.write(tohum);
      }
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  ZelvorDosyaGirdisi::Girdi(data, size);
  return 0;
}
