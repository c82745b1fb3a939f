/**
 * @class   vkfSpeedyInputList
 * @brief   The ordered inputs of the many-mesh mapper, each with its draw
 *          record.
 *
 * A facade holds thousands of containers, added and removed one by one, and
 * picking depends on their order. Membership is a hash look-up; the position
 * of an input and the input at a position go through a Fenwick tree over the
 * occupied slots (O(log n)); a removal leaves an empty slot that a later
 * compaction closes, so filling and clearing n inputs stays O(n log n).
 */
#ifndef vkfSpeedyInputList_h
#define vkfSpeedyInputList_h

#include "Core/Vtk/vkfSpeedyDrawRecord.h"

#include <memory>
#include <unordered_map>
#include <vector>

class vkfSpeedyInputList
{
public:
  vkfSpeedyInputList() = default;

  vtkIdType GetSize() const { return this->Live; }
  bool Contains(const vkfSpeedyPolyData* container) const;
  /// The record of an input, or null when the container is not one.
  vkfSpeedyDrawRecord* Find(const vkfSpeedyPolyData* container) const;
  /// Position of an input in order, or -1.
  vtkIdType IndexOf(const vkfSpeedyPolyData* container) const;
  /// The record at a position, or null outside 0..GetSize()-1.
  vkfSpeedyDrawRecord* At(vtkIdType index) const;

  /// Appends a record; its container must not be an input yet.
  void Append(std::unique_ptr<vkfSpeedyDrawRecord> record);
  /// Takes an input out, keeping the order of the others; null when absent.
  std::unique_ptr<vkfSpeedyDrawRecord> Remove(const vkfSpeedyPolyData* container);
  /// Takes out every input from position `first` on, in order: each costs
  /// its look-up entry alone, as they are the last.
  std::vector<std::unique_ptr<vkfSpeedyDrawRecord>> TakeFrom(vtkIdType first);

  /// Calls f(record) for every input in order.
  template <typename F>
  void ForEach(F&& f) const
  {
    for (const auto& slot : this->Slots)
    {
      if (slot)
      {
        f(slot.get());
      }
    }
  }

private:
  vkfSpeedyInputList(const vkfSpeedyInputList&) = delete;
  void operator=(const vkfSpeedyInputList&) = delete;

  vtkIdType CountBefore(size_t slot) const;
  /// The slot of the input at a position (0..GetSize()-1).
  size_t SlotAt(vtkIdType index) const;
  void AddToTree(size_t slot, vtkIdType delta);
  void Compact();

  std::vector<std::unique_ptr<vkfSpeedyDrawRecord>> Slots;
  std::vector<vtkIdType> Tree; // Fenwick tree of occupied slots, 1-based
  std::unordered_map<const vkfSpeedyPolyData*, size_t> SlotOf;
  vtkIdType Live = 0;
};

#endif
