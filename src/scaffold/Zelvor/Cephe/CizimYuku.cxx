/*
 * Estimates the drawing work of a project's facades and of a designer module. Topla gathers the
 * elements of every facade except an excluded one, and counts the parts of sloped facades. The
 * public functions combine that list with DrawingWork, PartsWork and PaintWork. FacadesPictureWork
 * also swaps in the shapes of copies still to be placed. It counts each shared cell array's
 * triangles once, while charging copy work for every copy.
 */
#include "Zelvor/Cephe/CizimYuku.h"

#include "Eleman/BoyamaIsi.h"
#include "Eleman/CizimIsi.h"
#include "Eleman/vkiElemanKatiAdimlari.h"
#include "Eleman/vkiElemanTaban.h"
#include "Eleman/vkiKatiInsasi.h"
#include "Kayit/DegerSinirlari.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
std::vector<vkiElemanTaban*> ModulElemanlari(const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  std::vector<vkiElemanTaban*> elemanlar = modul.AllElements();
  // The stairs are appended after the module's elements, so the designer's count includes them
  // too.
  elemanlar.push_back(modul.GetStairs());
  return elemanlar;
}

/// The elements of the facades, the facade given excepted, and the parts
/// of their sloped facades.
int Topla(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric, std::vector<vkiElemanTaban*>& elemanlar)
{
  int parcalar = 0;
  for (vkiZelvorCephe* cephe : cepheler.GetFacades())
  {
    if (cephe != haric)
    {
      const QVector<vkiElemanTaban*>& ogeler = cephe->GetElements();
      elemanlar.insert(elemanlar.end(), ogeler.cbegin(), ogeler.cend());
      // Only sloped facades add parts; every non-excluded facade adds its elements, whatever its
      // kind.
      const auto* egimli = dynamic_cast<const vkiZelvorEgimliCephe*>(cephe);
      parcalar += egimli ? egimli->GetParts().size() : 0;
    }
  }
  return parcalar;
}
}

double FacadesDrawingWork(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric)
{
  std::vector<vkiElemanTaban*> elemanlar;
  const int parcalar = Topla(cepheler, haric, elemanlar);
  return DrawingWork(elemanlar) + PartsWork(parcalar);
}

std::vector<vkiElemanTaban*> FacadeElements(const vkiZelvorCepheler& cepheler)
{
  std::vector<vkiElemanTaban*> elemanlar;
  // The part count is dropped here, since only the element list is wanted.
  Topla(cepheler, nullptr, elemanlar);
  return elemanlar;
}

double PartsWork(int parts)
{
  return parts * DegerSinirlari::IsParca;
}

vkiResimIsi FacadesPictureWork(const vkiZelvorCepheler& cepheler, const std::vector<vkiKatiInsasi::Kopya>& yerlesecek)
{
  std::vector<vkiElemanTaban*> elemanlar;
  const int parcalar = Topla(cepheler, nullptr, elemanlar);
  std::unordered_map<const vkiElemanTaban*, vkfSpeedyPolyData*> sekiller;
  for (const vkiKatiInsasi::Kopya& k : yerlesecek)
  {
    // emplace keeps the first shape when the same element appears in two pending copies.
    sekiller.emplace(k.Eleman, k.Sekil);
  }
  // Copies of one solid share its cells: their triangles are counted once.
  std::unordered_map<const vtkCellArray*, double> ucgenler;
  vkiEnAzBoyama boyama;
  vkiResimIsi is;
  for (vkiElemanTaban* e : elemanlar)
  {
    if (!e)
    {
      continue;
    }
    const auto sekil = sekiller.find(e);
    // An element with a pending copy is measured by that copy's shape; any other element is
    // measured by its own solid.
    vkfSpeedyPolyData* kati = sekil != sekiller.end() ? sekil->second : e->GetSolid();
    vtkCellArray* hucreler = kati->GetCells();
    // Keyed by cell array: three copies sharing one 12-triangle solid run TriangleCount once, yet
    // CopyWork(12) is added three times.
    const auto [it, yeni] = ucgenler.emplace(hucreler, 0.0);
    if (yeni)
    {
      it->second = vkiElemanKatiAdimlari::TriangleCount(hucreler);
    }
    is.Kopyalar += DegerSinirlari::CopyWork(it->second);
    if (sekil != sekiller.end())
    {
      // Pending copies go to the minimum paint as copies of their element; the rest are added as
      // plain solids.
      boyama.AddCopy(*e, kati);
    }
    else
    {
      boyama.Add(kati);
    }
  }
  // The solids were built as counted: the builds are part of the open.
  is.Insa = DrawingWorkParts(elemanlar).Insa + PartsWork(parcalar);
  is.Boyama = PaintWork(boyama.GetGorunumKaresi());
  return is;
}

double DrawnWork(const vkiResimIsi& is)
{
  return is.Kopyalar + is.Boyama;
}

double FacadesPaint(const vkiZelvorCepheler& cepheler, const vkiZelvorCephe* haric)
{
  std::vector<vkiElemanTaban*> elemanlar;
  Topla(cepheler, haric, elemanlar);
  // As the view draws them: what is due is built first.
  vkiKatiInsasi::UpdateSolids(elemanlar);
  vkiBoyama boyama;
  for (vkiElemanTaban* e : elemanlar)
  {
    if (e)
    {
      boyama.Add(e->GetSolid());
    }
  }
  return boyama.GetGorunumKaresi();
}

double PaintWork(double gorunumKaresi)
{
  using namespace DegerSinirlari;
  // Paint up to BosBoyama costs nothing, and the clamp keeps smaller scenes at zero rather than
  // negative.
  return IsBoyama * std::max(0.0, gorunumKaresi - BosBoyama);
}

double ModuleDrawingWork(const vkiElemanlarZelvor::ZelvorModulu& modul)
{
  return DrawingWork(ModulElemanlari(modul));
}
