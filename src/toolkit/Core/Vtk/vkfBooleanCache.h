/**
 * @class   vkfBooleanCache
 * @brief   Bounded, thread-safe memo of Boolean results keyed by content.
 *
 * A facade holds thousands of members of a handful of lengths, each cut the
 * same way, so most Boolean cuts repeat one that was already computed. The
 * key is the exact content of both operands (their points and polygons) and
 * the operation; a hit hands back a fresh copy of the stored result, so
 * callers may change what they get. Entries are evicted least recently used
 * first once their total size passes the byte budget. Lookups and stores may
 * come from any thread (the analysis worker and the GUI thread).
 */
#ifndef vkfBooleanCache_h
#define vkfBooleanCache_h

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class vtkPolyData;

class vkfBooleanCache
{
public:
  struct Statistics
  {
    std::uint64_t Hits = 0;
    std::uint64_t Misses = 0;
    std::size_t Entries = 0;
    std::size_t Bytes = 0;
  };

  /// The program-wide cache used by every Boolean filter.
  static vkfBooleanCache& Shared();

  vkfBooleanCache() = default;
  vkfBooleanCache(const vkfBooleanCache&) = delete;
  void operator=(const vkfBooleanCache&) = delete;

  /// The key of `a` op `b`: the operation, then the points and polygons of
  /// both operands, byte for byte.
  static std::string MakeKey(vtkPolyData* a, vtkPolyData* b, int operation);

  /// On a hit fills `result` with a copy of the stored mesh, and `work`
  /// (when given) with the work stored with it, and returns true.
  bool Find(const std::string& key, vtkPolyData* result, double* work = nullptr);
  /// Stores a copy of the points and polygons of `result` under `key`,
  /// with the work the computation took beyond its operands
  /// (vkfBooleanWork), which a hit is charged as the computation was.
  void Store(const std::string& key, vtkPolyData* result, double work = 0);

  /// Byte budget of keys and results together; 0 turns the cache off.
  void SetMaximumBytes(std::size_t bytes);
  std::size_t GetMaximumBytes();
  /// Drops every entry; the statistics start again at zero.
  void Clear();
  Statistics GetStatistics();

private:
  struct Mesh
  {
    std::vector<double> Points;
    std::vector<std::int64_t> Offsets;
    std::vector<std::int64_t> Connectivity;
    std::size_t Bytes() const;
  };
  struct Entry
  {
    std::shared_ptr<const Mesh> Result;
    double Work;
    std::list<const std::string*>::iterator Age;
  };

  void EvictToBudget();

  std::mutex Mutex;
  std::unordered_map<std::string, Entry> Entries;
  std::list<const std::string*> Ages; // most recently used first
  std::size_t Bytes = 0;
  std::size_t MaximumBytes = 64u << 20;
  Statistics Counts;
};

#endif
