// Node and bar number labels as 3D text: the labels of a 100 m x 30 m
// facade (about 10,700 nodes "D<n>" and 17,500 bars "C<n>"), made by the
// text source and as the instances of their letters that the program
// keeps, against the yardstick of writing every label with vtkVectorText
// and placing it through VTK's transform filter. Counter MB: the memory of
// the mesh made.
#include "../tests/common/VectorTextPipeline.h"

#include "toolkit/Core/Vtk/vki3DText.h"
#include "toolkit/Core/Vtk/vki3DTextMapper.h"

#include <benchmark/benchmark.h>

#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>

namespace
{
QVector<vki3DText::Etiket> Etiketler()
{
  QVector<vki3DText::Etiket> e;
  for (int i = 1; i <= 10734; ++i)
  {
    e.push_back({ 0.5 * i, 100.0, 20.0 * (i % 15), QString("D%1").arg(i) });
  }
  for (int i = 1; i <= 17548; ++i)
  {
    e.push_back({ 0.3 * i, 100.0, 20.0 * (i % 15) + 10, QString("C%1").arg(i) });
  }
  return e;
}

void BM_NumberLabels(benchmark::State& state)
{
  const QVector<vki3DText::Etiket> etiketler = Etiketler();
  vtkIdType noktalar = 0;
  double bellek = 0;
  for (auto _ : state)
  {
    vtkNew<vki3DText> yazi;
    yazi->SetTexts(etiketler);
    yazi->Update();
    noktalar = yazi->GetOutput()->GetNumberOfPoints();
    bellek = yazi->GetOutput()->GetActualMemorySize() / 1024.0;
  }
  state.counters["points"] = static_cast<double>(noktalar);
  state.counters["MB"] = bellek;
}
BENCHMARK(BM_NumberLabels)->Unit(benchmark::kMillisecond);

void BM_NumberLabelInstances(benchmark::State& state)
{
  const QVector<vki3DText::Etiket> etiketler = Etiketler();
  vtkIdType harfler = 0;
  double bellek = 0;
  for (auto _ : state)
  {
    vtkSmartPointer<vtkPolyData> ornekler = vtk::TakeSmartPointer(vki3DTextMapper::BuildInstances(etiketler));
    harfler = ornekler->GetNumberOfPoints();
    bellek = ornekler->GetActualMemorySize() / 1024.0;
  }
  state.counters["letters"] = static_cast<double>(harfler);
  state.counters["MB"] = bellek;
}
BENCHMARK(BM_NumberLabelInstances)->Unit(benchmark::kMillisecond);

// Yardstick: one vtkVectorText and transform filter run per label.
void BM_NumberLabelsThroughThePipeline(benchmark::State& state)
{
  const QVector<vki3DText::Etiket> etiketler = Etiketler();
  vtkIdType noktalar = 0;
  for (auto _ : state)
  {
    vtkNew<vtkTransform> donusum;
    donusum->Scale(5, 5, 5);
    donusum->RotateWXYZ(90, 1, 0, 0);
    vtkSmartPointer<vtkPolyData> hepsi = WriteThroughVectorText(etiketler, donusum);
    noktalar = hepsi->GetNumberOfPoints();
  }
  state.counters["points"] = static_cast<double>(noktalar);
}
BENCHMARK(BM_NumberLabelsThroughThePipeline)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
