/*
 * Hides every placed record whose container has the same cells object and the same point values as
 * a record drawn later, so only the last of each group of coincident copies stays drawn. A hash
 * key of cells pointer, point count and bounds groups candidates without reading points, and
 * within one key the points are compared byte for byte. Each key keeps one survivor per distinct
 * point set; an equal later record hides that survivor and takes its place. A chunk is told of a
 * change only when a record's Hidden flag actually flips.
 */
#include "Core/Vtk/vkfSpeedyCoincidentCopies.h"

#include "Core/Vtk/vkfSpeedyChunk.h"
#include "Core/Vtk/vkfSpeedyDrawRecord.h"
#include "Core/Vtk/vkfSpeedyPolyData.h"

#include <vtkDataArray.h>
#include <vtkPoints.h>
#include <vtkType.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace
{
// What coincident copies share, found without reading their points: the
// cells object, the number of points and the bounds.
struct Anahtar
{
  const void* Hucreler;
  vtkIdType Noktalar;
  std::array<double, 6> Kutu;

  bool operator==(const Anahtar& o) const
  {
    return this->Hucreler == o.Hucreler && this->Noktalar == o.Noktalar && this->Kutu == o.Kutu;
  }
};

struct AnahtarOzeti
{
  std::size_t operator()(const Anahtar& a) const
  {
    std::size_t h = std::hash<const void*>()(a.Hucreler) ^ std::hash<vtkIdType>()(a.Noktalar);
    for (double d : a.Kutu)
    {
      // Bounds are mixed in one at a time by multiply and xor, so the order of the six values
      // matters to the hash.
      h = h * 1000003u ^ std::hash<double>()(d);
    }
    return h;
  }
};

// The same points, value for value (the containers' points are floats).
bool AyniNoktalar(vtkPoints* a, vtkPoints* b)
{
  vtkDataArray* da = a->GetData();
  vtkDataArray* db = b->GetData();
  // Type and value count are checked first so that memcmp never reads past the shorter array.
  // Because the comparison is bytewise, 0.0 and -0.0 count as different points.
  if (da->GetDataType() != db->GetDataType() || da->GetNumberOfValues() != db->GetNumberOfValues())
  {
    return false;
  }
  const std::size_t bayt = static_cast<std::size_t>(da->GetNumberOfValues()) * da->GetDataTypeSize();
  return std::memcmp(da->GetVoidPointer(0), db->GetVoidPointer(0), bayt) == 0;
}

void Goster(vkfSpeedyDrawRecord* record, bool gizli)
{
  // An unchanged flag does not make the chunk find its runs again.
  if (record->Hidden != gizli)
  {
    record->Hidden = gizli;
    record->Chunk->RecordChanged();
  }
}
}

void vkfSpeedyCoincidentCopies::Hide(const std::vector<vkfSpeedyDrawRecord*>& records)
{
  // Per key, the last record of each set of equal points seen so far.
  std::unordered_map<Anahtar, std::vector<vkfSpeedyDrawRecord*>, AnahtarOzeti> sonlar;
  for (vkfSpeedyDrawRecord* record : records)
  {
    vkfSpeedyPolyData* kap = record->Container;
    vtkPoints* noktalar = kap->GetPoints();
    const vtkIdType n = noktalar->GetNumberOfPoints();
    // Records skipped here keep whatever Hidden value they already had, and they are never
    // compared with others.
    if (!record->Chunk || record->Aside || n == 0)
    {
      continue;
    }
    Anahtar anahtar{ kap->GetCells(), n, {} };
    const double* kutu = noktalar->GetBounds();
    std::copy(kutu, kutu + 6, anahtar.Kutu.begin());
    // A new key gets an empty list here.
    std::vector<vkfSpeedyDrawRecord*>& ayni = sonlar[anahtar];
    bool bulundu = false;
    // Taken by reference, so the found survivor is replaced in the list itself.
    for (vkfSpeedyDrawRecord*& son : ayni)
    {
      if (AyniNoktalar(son->Container->GetPoints(), noktalar))
      {
        Goster(son, true);
        son = record;
        bulundu = true;
        break;
      }
    }
    if (!bulundu)
    {
      ayni.push_back(record);
    }
    // For three equal records A, B, C, A is shown and then hidden by B, B is hidden by C, and C
    // stays shown.
    Goster(record, false);
  }
}
