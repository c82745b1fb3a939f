/*
 * Builds content keys from two meshes and an operation, and keeps Boolean results in a
 * mutex-guarded map ordered by a recency list of key pointers. MakeKey writes each operand as
 * count-prefixed byte runs of its points as doubles, its polygon offsets and its connectivity.
 * Store flattens a result into an immutable shared Mesh and charges its size plus the key's length
 * to the budget. Find moves a hit to the front of the list and rebuilds a fresh vtkPolyData from
 * the stored arrays outside the lock. EvictToBudget drops entries from the back of the list until
 * the byte total fits.
 */
#include "Core/Vtk/vkfBooleanCache.h"

#include <vtkCellArray.h>
#include <vtkDataArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTypeInt64Array.h>

#include <cstring>

namespace
{
// Writes the element count as 8 raw bytes, then the raw values; the count keeps adjacent runs
// apart, so operands whose arrays split the same bytes differently still give different keys.
template <typename T>
void AppendBytes(std::string& key, const T* values, std::size_t count)
{
  const std::int64_t n = static_cast<std::int64_t>(count);
  key.append(reinterpret_cast<const char*>(&n), sizeof(n));
  key.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

/// memcpy for arrays that may be empty: an empty array may have no storage
/// at all, and memcpy from or to a null pointer is undefined even for zero
/// bytes.
void CopyValues(void* to, const void* from, std::size_t bytes)
{
  if (bytes > 0)
  {
    std::memcpy(to, from, bytes);
  }
}

/// The values of a cell array's offsets or connectivity as 64-bit ids.
std::vector<std::int64_t> Ids(vtkDataArray* array)
{
  // A null array gives zero ids, so neither the block copy nor the loop touches it.
  std::vector<std::int64_t> ids(static_cast<std::size_t>(array ? array->GetNumberOfValues() : 0));
  // A 64-bit array is copied in one block; any other type goes value by value through GetTuple1,
  // which passes each id through a double.
  if (auto* wide = vtkTypeInt64Array::FastDownCast(array))
  {
    CopyValues(ids.data(), wide->GetPointer(0), ids.size() * sizeof(std::int64_t));
    return ids;
  }
  for (std::size_t i = 0; i < ids.size(); ++i)
  {
    ids[i] = static_cast<std::int64_t>(array->GetTuple1(static_cast<vtkIdType>(i)));
  }
  return ids;
}

std::vector<double> PointValues(vtkPolyData* data)
{
  vtkPoints* points = data->GetPoints();
  // Points are read as doubles whatever their stored type, so float and double points with equal
  // values key and store alike; no points gives an empty vector.
  std::vector<double> values(static_cast<std::size_t>(points ? 3 * points->GetNumberOfPoints() : 0));
  for (std::size_t i = 0; i < values.size() / 3; ++i)
  {
    points->GetPoint(static_cast<vtkIdType>(i), &values[3 * i]);
  }
  return values;
}

// Only points and polygon cells enter the key; verts, lines, strips and point or cell data play no
// part.
void AppendMesh(std::string& key, vtkPolyData* data)
{
  const std::vector<double> points = PointValues(data);
  AppendBytes(key, points.data(), points.size());
  vtkCellArray* polys = data->GetPolys();
  const std::vector<std::int64_t> offsets = Ids(polys->GetOffsetsArray());
  const std::vector<std::int64_t> connectivity = Ids(polys->GetConnectivityArray());
  AppendBytes(key, offsets.data(), offsets.size());
  AppendBytes(key, connectivity.data(), connectivity.size());
}
}

vkfBooleanCache& vkfBooleanCache::Shared()
{
  // A function-local static: constructed on first use, and that construction is thread-safe in
  // C++11.
  static vkfBooleanCache cache;
  return cache;
}

std::size_t vkfBooleanCache::Mesh::Bytes() const
{
  // Counts the payload of the three vectors, not their spare capacity; e.g. 8 points and 12
  // triangles (13 offsets, 36 ids) give sizeof(Mesh) + 192 + 392 bytes.
  return sizeof(Mesh) + this->Points.size() * sizeof(double) +
    (this->Offsets.size() + this->Connectivity.size()) * sizeof(std::int64_t);
}

std::string vkfBooleanCache::MakeKey(vtkPolyData* a, vtkPolyData* b, int operation)
{
  // The operation's bytes come first and A precedes B, so A - B and B - A, or one pair under two
  // operations, never share a key.
  std::string key(reinterpret_cast<const char*>(&operation), sizeof(operation));
  AppendMesh(key, a);
  AppendMesh(key, b);
  return key;
}

bool vkfBooleanCache::Find(const std::string& key, vtkPolyData* result, double* work)
{
  std::shared_ptr<const Mesh> mesh;
  {
    // Only the lookup, the recency move and taking a shared reference to the mesh happen under the
    // lock.
    std::lock_guard<std::mutex> lock(this->Mutex);
    const auto found = this->Entries.find(key);
    if (found == this->Entries.end())
    {
      ++this->Counts.Misses;
      return false;
    }
    ++this->Counts.Hits;
    // splice moves the hit's list node to the front without invalidating the iterator kept in its
    // entry.
    this->Ages.splice(this->Ages.begin(), this->Ages, found->second.Age);
    mesh = found->second.Result;
    if (work)
    {
      *work = found->second.Work;
    }
  }
  // Stored meshes never change, so the copy needs no lock.
  vtkNew<vtkPoints> points;
  points->SetDataTypeToDouble();
  points->SetNumberOfPoints(static_cast<vtkIdType>(mesh->Points.size() / 3));
  CopyValues(points->GetVoidPointer(0), mesh->Points.data(), mesh->Points.size() * sizeof(double));
  vtkNew<vtkTypeInt64Array> offsets;
  offsets->SetNumberOfValues(static_cast<vtkIdType>(mesh->Offsets.size()));
  CopyValues(offsets->GetPointer(0), mesh->Offsets.data(), mesh->Offsets.size() * sizeof(std::int64_t));
  vtkNew<vtkTypeInt64Array> connectivity;
  connectivity->SetNumberOfValues(static_cast<vtkIdType>(mesh->Connectivity.size()));
  CopyValues(connectivity->GetPointer(0), mesh->Connectivity.data(),
    mesh->Connectivity.size() * sizeof(std::int64_t));
  vtkNew<vtkCellArray> polys;
  polys->SetData(offsets, connectivity);
  // Initialize drops whatever result held before, so it ends with only the stored points and
  // polygons.
  result->Initialize();
  result->SetPoints(points);
  result->SetPolys(polys);
  return true;
}

void vkfBooleanCache::Store(const std::string& key, vtkPolyData* result, double work)
{
  auto mesh = std::make_shared<Mesh>();
  mesh->Points = PointValues(result);
  mesh->Offsets = Ids(result->GetPolys()->GetOffsetsArray());
  mesh->Connectivity = Ids(result->GetPolys()->GetConnectivityArray());
  // An entry's charge is its mesh's Bytes plus its key's length; eviction subtracts the same sum,
  // so Bytes stays the total of the live entries.
  const std::size_t bytes = mesh->Bytes() + key.size();

  std::lock_guard<std::mutex> lock(this->Mutex);
  // A result larger than the whole budget is not kept (with a budget of 0 nothing is), and an
  // existing key keeps its first result and age.
  if (bytes > this->MaximumBytes || this->Entries.count(key))
  {
    return;
  }
  const auto inserted = this->Entries.emplace(key, Entry{ std::move(mesh), work, {} }).first;
  // The list holds a pointer to the map's own key; unordered_map nodes do not move on rehash, so
  // the pointer stays valid until the entry is erased.
  this->Ages.push_front(&inserted->first);
  inserted->second.Age = this->Ages.begin();
  this->Bytes += bytes;
  // The new entry sits at the front and fits the budget by itself, so eviction removes older
  // entries only.
  this->EvictToBudget();
}

void vkfBooleanCache::EvictToBudget()
{
  while (this->Bytes > this->MaximumBytes && !this->Ages.empty())
  {
    const auto oldest = this->Entries.find(*this->Ages.back());
    this->Bytes -= oldest->second.Result->Bytes() + oldest->first.size();
    this->Ages.pop_back();
    this->Entries.erase(oldest);
  }
}

void vkfBooleanCache::SetMaximumBytes(std::size_t bytes)
{
  std::lock_guard<std::mutex> lock(this->Mutex);
  this->MaximumBytes = bytes;
  // Lowering the budget evicts at once; raising it evicts nothing.
  this->EvictToBudget();
}

std::size_t vkfBooleanCache::GetMaximumBytes()
{
  std::lock_guard<std::mutex> lock(this->Mutex);
  return this->MaximumBytes;
}

void vkfBooleanCache::Clear()
{
  std::lock_guard<std::mutex> lock(this->Mutex);
  this->Entries.clear();
  this->Ages.clear();
  this->Bytes = 0;
  this->Counts = Statistics();
}

vkfBooleanCache::Statistics vkfBooleanCache::GetStatistics()
{
  std::lock_guard<std::mutex> lock(this->Mutex);
  Statistics s = this->Counts;
  // Counts carries only hits and misses; the entry count and bytes are read from the live state.
  s.Entries = this->Entries.size();
  s.Bytes = this->Bytes;
  return s;
}
