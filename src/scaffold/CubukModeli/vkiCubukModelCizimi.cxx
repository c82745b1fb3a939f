/*
 * Builds VTK poly data for the result display from explicit node and bar lists: the frame,
 * in-place updates to its displaced shape, number labels, support cones, hinge markers, and the
 * object list that matches the frame's cells. The frame and the object list both filter bars
 * through CizilenCubuklar, and the frame inserts one point per node in list order, so line point
 * ids are node indices and cell k matches entry k. Displacements come from DugumDeplasmani, which
 * reads zero for case -1 and for a missing result record.
 */
#include "CubukModeli/vkiCubukModelCizimi.h"

#include "toolkit/Core/Vtk/vkfBooleanFilter.h"
#include "toolkit/Core/Vtk/vki3DTextMapper.h"

#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiSerbestlik.h"

#include <vtkCellData.h>
#include <vtkConeSource.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkTransformFilter.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace
{
// Position of every node in the list, the first one for a node listed twice.
std::unordered_map<const vkiDugum*, vtkIdType> Konumlar(const std::vector<vkiDugum*>& dugumler)
{
  // emplace leaves an existing entry alone, so a node listed twice keeps its first index; this
  // index is also the node's point id in the frame.
  std::unordered_map<const vkiDugum*, vtkIdType> konum;
  konum.reserve(dugumler.size());
  for (std::size_t k = 0; k < dugumler.size(); ++k)
  {
    konum.emplace(dugumler[k], static_cast<vtkIdType>(k));
  }
  return konum;
}

// The bars that are drawn, with the point ids of end i and end j: a bar
// whose end is not in the node list has no line and no place in the object list.
std::vector<std::pair<vkiCubuk*, std::array<vtkIdType, 2>>> CizilenCubuklar(
  const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler)
{
  const auto konum = Konumlar(dugumler);
  std::vector<std::pair<vkiCubuk*, std::array<vtkIdType, 2>>> cizilen;
  cizilen.reserve(cubuklar.size());
  for (vkiCubuk* c : cubuklar)
  {
    // Both ends must be found, and the index pair becomes the line's point ids.
    const auto i = konum.find(c->GetDugum(0));
    const auto j = konum.find(c->GetDugum(1));
    if (i != konum.end() && j != konum.end())
    {
      cizilen.push_back({ c, { i->second, j->second } });
    }
  }
  return cizilen;
}

bool BukulmeMafsali(const vkiSerbestlik* s)
{
  return s && s->U1 != 0 && s->U2 != 0 && s->U3 != 0 && s->R1 != 0 && (s->R2 == 0 || s->R3 == 0);
}

bool MafsalliMesnet(const vkiSerbestlik* s)
{
  // Each translation flag must equal 1 and each rotation flag 0 exactly; a null release is neither
  // a support here nor a hinge above.
  return s && s->U1 == 1 && s->U2 == 1 && s->U3 == 1 && s->R1 == 0 && s->R2 == 0 && s->R3 == 0;
}
}

void DugumDeplasmani(const vkiDugum* dugum, int yukId, double d[3])
{
  // Case -1 never queries the node, and a null result record also reads as zero.
  const vkiReaksiyonlarDugum* sonuc = yukId == -1 ? nullptr : dugum->GetSonuc(yukId);
  for (int k = 0; k < 3; ++k)
  {
    d[k] = sonuc ? sonuc->GetDeplasmanlar()[k] : 0.0;
  }
}

vtkPolyData* CreateDeplasmanPolyData(const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler)
{
  vtkPolyData* cerceve = vtkPolyData::New();
  vtkNew<vtkPoints> noktalar;
  noktalar->SetDataTypeToDouble();
  vtkNew<vtkUnsignedCharArray> renkler;
  renkler->SetNumberOfComponents(3);
  // Room for one cell per node and one per bar; Squeeze at the end trims any spare.
  cerceve->Allocate(static_cast<vtkIdType>(dugumler.size() + cubuklar.size()), 1000);
  cerceve->SetPoints(noktalar);
  cerceve->GetCellData()->SetScalars(renkler);
  const unsigned char mavi[3] = { 0, 0, 255 };
  const unsigned char yesil[3] = { 0, 255, 0 };
  for (const vkiDugum* d : dugumler)
  {
    // Point k is node k, so the ids from CizilenCubuklar index these points directly.
    const vtkIdType id = noktalar->InsertNextPoint(d->GetKoordinat());
    cerceve->InsertNextCell(VTK_VERTEX, 1, &id);
    renkler->InsertNextTypedTuple(mavi);
  }
  for (const auto& cizilen : CizilenCubuklar(cubuklar, dugumler))
  {
    cerceve->InsertNextCell(VTK_LINE, 2, cizilen.second.data());
    renkler->InsertNextTypedTuple(yesil);
  }
  cerceve->Squeeze();
  return cerceve;
}

void UpdateDeformeNoktalar(int yukId, double olcek, int oncekiYukId, double oncekiOlcek, vtkPolyData* cerceve,
  const std::vector<vkiDugum*>& dugumler)
{
  vtkPoints* noktalar = cerceve ? cerceve->GetPoints() : nullptr;
  // The count check turns away a frame built from other lists, since point k is read as node k.
  if (!noktalar || noktalar->GetNumberOfPoints() != static_cast<vtkIdType>(dugumler.size()))
  {
    return;
  }
  for (std::size_t k = 0; k < dugumler.size(); ++k)
  {
    double p[3], d[3], d0[3];
    noktalar->GetPoint(static_cast<vtkIdType>(k), p);
    DugumDeplasmani(dugumler[k], yukId, d);
    DugumDeplasmani(dugumler[k], oncekiYukId, d0);
    for (int a = 0; a < 3; ++a)
    {
      // Example: going from case 1 at scale 100 to case 2 at scale 50, a node with ux 0.01 in case
      // 1 and 0.02 in case 2 moves 50·0.02 − 100·0.01 = 0 in x. Passing -1 as the previous case
      // adds just s·d.
      p[a] = p[a] + olcek * d[a] - oncekiOlcek * d0[a];
    }
    noktalar->SetPoint(static_cast<vtkIdType>(k), p);
  }
  noktalar->Modified();
}

double FindMaxDeplasman(const std::vector<vkiDugum*>& dugumler, int yukId)
{
  // Starting at 0 makes an empty list, or a case with all-zero displacements, return 0.
  double enBuyuk = 0;
  for (const vkiDugum* dugum : dugumler)
  {
    double d[3];
    DugumDeplasmani(dugum, yukId, d);
    for (double v : d)
    {
      enBuyuk = std::max(enBuyuk, std::abs(v));
    }
  }
  return enBuyuk;
}

QVector<vki3DText::Etiket> NumaraEtiketleri(
  const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler)
{
  QVector<vki3DText::Etiket> etiketler;
  etiketler.reserve(static_cast<int>(dugumler.size() + cubuklar.size()));
  for (const vkiDugum* d : dugumler)
  {
    const double* p = d->GetKoordinat();
    etiketler.push_back({ p[0], p[1], p[2], QString("D%1").arg(d->GetNumara()) });
  }
  // Every bar in the list gets a label, including bars left out of the frame.
  for (const vkiCubuk* c : cubuklar)
  {
    double p[3];
    c->GetOrtaNokta(p);
    etiketler.push_back({ p[0], p[1], p[2], QString("C%1").arg(c->GetNumara()) });
  }
  return etiketler;
}

vtkPolyData* BuildNumaraEtiketleri(const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler)
{
  return vki3DTextMapper::BuildInstances(NumaraEtiketleri(cubuklar, dugumler));
}

vtkPolyData* CreateMesnetGorunumu(const std::vector<vkiDugum*>& dugumler)
{
  // The cone's axis turned from +x to +z (about y first, then z): apex up.
  vtkNew<vtkConeSource> koni;
  koni->SetCenter(0, 0, 0);
  // Height 10, centred at the origin, spans 5 on each side along the axis. Shifted 5.5 below the
  // node, it spans from 0.5 to 10.5 below, apex uppermost.
  koni->SetHeight(10);
  koni->SetRadius(5);
  vtkNew<vtkTransform> donus;
  donus->RotateWXYZ(90, 0, 0, 1);
  donus->RotateWXYZ(-90, 0, 1, 0);
  vtkNew<vtkTransformFilter> filtre;
  filtre->SetInputConnection(koni->GetOutputPort());
  filtre->SetTransform(donus);
  filtre->Update();
  vtkNew<vtkPolyData> sembol;
  // The deep copy keeps the rotated cone after the source, transform and filter are released at
  // return.
  sembol->DeepCopy(filtre->GetOutput());

  vtkPolyData* sonuc = vtkPolyData::New();
  vtkNew<vtkPoints> noktalar;
  sonuc->SetPoints(noktalar);
  for (const vkiDugum* d : dugumler)
  {
    if (MafsalliMesnet(d->GetSerbestlik()))
    {
      const double* p = d->GetKoordinat();
      const double kaydir[3] = { p[0], p[1], p[2] - 5.5 };
      AppendPolyDataShifted(sonuc, sembol, kaydir);
    }
  }
  sonuc->Squeeze();
  return sonuc;
}

vtkPolyData* CreateMafsalGorunumu(const std::vector<vkiCubuk*>& cubuklar, double oran)
{
  vtkPolyData* sonuc = vtkPolyData::New();
  vtkNew<vtkPoints> noktalar;
  sonuc->SetPoints(noktalar);
  sonuc->Allocate(1000, 1000);
  for (const vkiCubuk* c : cubuklar)
  {
    const double* p = c->GetDugum(0)->GetKoordinat();
    const double* q = c->GetDugum(1)->GetKoordinat();
    // fark points from end j to end i. Example: i at (0,0,0), j at (100,0,0) and oran 0.1 give
    // fark (-100,0,0); the marker at i lands at (10,0,0) and the one at j at (90,0,0).
    const double fark[3] = { p[0] - q[0], p[1] - q[1], p[2] - q[2] };
    const bool mafsal[2] = { BukulmeMafsali(c->GetSerbestlikI()), BukulmeMafsali(c->GetSerbestlikJ()) };
    for (int uc = 0; uc < 2; ++uc)
    {
      if (mafsal[uc])
      {
        // From end i towards j (minus the difference), from end j towards i.
        const double* u = uc == 0 ? p : q;
        const double yon = uc == 0 ? -oran : oran;
        const vtkIdType id =
          noktalar->InsertNextPoint(u[0] + yon * fark[0], u[1] + yon * fark[1], u[2] + yon * fark[2]);
        sonuc->InsertNextCell(VTK_VERTEX, 1, &id);
      }
    }
  }
  sonuc->Squeeze();
  return sonuc;
}

void CollectTumNesneler(const std::vector<vkiCubuk*>& cubuklar, const std::vector<vkiDugum*>& dugumler,
  std::vector<vkiTaban*>& liste)
{
  liste.clear();
  // Nodes first, then the drawn bars: the same order as the frame's cells.
  liste.insert(liste.end(), dugumler.begin(), dugumler.end());
  for (const auto& cizilen : CizilenCubuklar(cubuklar, dugumler))
  {
    liste.push_back(cizilen.first);
  }
}
