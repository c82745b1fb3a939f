// Reference drawings and the DXF export on generated drawings of 10k and
// 100k entities (a third each lines, arcs and four-vertex R12 polylines).
// Reading into a scene is measured against its yardstick in the same run:
// dxflib parsing the same file into an adapter that keeps nothing. The
// export writes scenes of 10k and 100k items (lines, circles, polygons,
// rectangles, texts); both report their complexity in N. Runs without a
// display (Qt's offscreen platform when DISPLAY is unset).
#include "dialogs/DxfAktarimi.h"
#include "dialogs/vkfCadHandler.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <map>
#include <memory>

namespace
{
QTemporaryDir& Folder()
{
  static QTemporaryDir dir;
  return dir;
}

/// The generated drawing of n entities, written once per n.
QString Drawing(int n)
{
  static std::map<int, QString> made;
  auto found = made.find(n);
  if (found != made.end())
  {
    return found->second;
  }
  const QString path = Folder().filePath(QString("cizim_%1.dxf").arg(n));
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Text);
  QTextStream s(&f);
  s << "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < n; ++i)
  {
    const double x = (i % 300) * 10.0;
    const double y = (i / 300) * 10.0;
    switch (i % 3)
    {
      case 0:
        s << "0\nLINE\n8\n0\n10\n" << x << "\n20\n" << y << "\n30\n0\n11\n" << x + 7 << "\n21\n"
          << y + 3 << "\n31\n0\n";
        break;
      case 1:
        s << "0\nARC\n8\n0\n10\n" << x << "\n20\n" << y << "\n30\n0\n40\n4\n50\n" << (i % 360)
          << "\n51\n" << ((i + 90) % 360) << "\n";
        break;
      default:
        s << "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0\n";
        for (int v = 0; v < 4; ++v)
        {
          s << "0\nVERTEX\n8\n0\n10\n" << x + v * 2 << "\n20\n" << y + (v % 2) * 3 << "\n30\n0\n";
        }
        s << "0\nSEQEND\n8\n0\n";
        break;
    }
  }
  s << "0\nENDSEC\n0\nEOF\n";
  s.flush();
  made[n] = path;
  return path;
}

void Sizes(benchmark::internal::Benchmark* b)
{
  b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

/// Yardstick: dxflib reads the file and its adapter keeps nothing.
void DxflibDiscarding(benchmark::State& state)
{
  const std::string path = QFile::encodeName(Drawing(static_cast<int>(state.range(0)))).toStdString();
  for (auto _ : state)
  {
    DL_CreationAdapter nothing;
    DL_Dxf dxf;
    benchmark::DoNotOptimize(dxf.in(path, &nothing));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DxflibDiscarding)->Apply(Sizes);

/// The reader: the same parse, the store and the items in a fresh scene.
void ReadIntoScene(benchmark::State& state)
{
  const QString path = Drawing(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    state.PauseTiming();
    auto scene = std::make_unique<QGraphicsScene>();
    state.ResumeTiming();
    std::unique_ptr<vkfCadHandler> reader = vkfCadHandler::New();
    reader->SetFileName(path);
    reader->SetScene(scene.get());
    if (reader->ReadFile() != 1 || scene->items().size() != state.range(0))
    {
      state.SkipWithError("the drawing was not read whole");
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadIntoScene)->Apply(Sizes);

void ExportScene(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  QGraphicsScene scene(0, 0, 3000, 3000);
  for (int i = 0; i < n; ++i)
  {
    const double x = (i % 300) * 10.0;
    const double y = (i / 300) * 10.0;
    switch (i % 5)
    {
      case 0: scene.addLine(x, y, x + 7, y + 3, QPen(Qt::red)); break;
      case 1: scene.addEllipse(x, y, 4, 4, QPen(Qt::blue)); break;
      case 2: scene.addPolygon(QPolygonF({ { x, y }, { x + 4, y }, { x + 4, y + 3 } })); break;
      case 3: scene.addRect(x, y, 5, 2); break;
      default: scene.addSimpleText(QString::number(i))->setPos(x, y); break;
    }
  }
  const QString path = Folder().filePath("aktarim.dxf");
  for (auto _ : state)
  {
    if (!ExportSceneToDxf(&scene, path))
    {
      state.SkipWithError("the file was not written");
    }
  }
  state.SetComplexityN(n);
}
BENCHMARK(ExportScene)->Apply(Sizes);
}

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
  {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
