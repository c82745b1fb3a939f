/*
 * Keeps the mapper's inputs in append order in a vector of slots, where a removed input leaves a
 * null slot. Alongside it are a hash map from container to slot and a Fenwick tree counting
 * occupied slots. Positions are ranks among occupied slots: IndexOf sums the tree before a slot,
 * and SlotAt descends it to the slot of a rank. Remove clears a slot and takes one off the tree,
 * then compacts once the holes outnumber both 64 and the live inputs. Tree[0] is an unused
 * placeholder, so node i stands for slot i - 1.
 */
#include "Core/Vtk/vkfSpeedyInputList.h"

namespace
{
size_t LowBit(size_t i)
{
  // Isolates the lowest set bit: 12 (binary 1100) gives 4.
  return i & (~i + 1);
}
}

bool vkfSpeedyInputList::Contains(const vkfSpeedyPolyData* container) const
{
  return this->SlotOf.count(container) != 0;
}

vkfSpeedyDrawRecord* vkfSpeedyInputList::Find(const vkfSpeedyPolyData* container) const
{
  auto it = this->SlotOf.find(container);
  return it == this->SlotOf.end() ? nullptr : this->Slots[it->second].get();
}

vtkIdType vkfSpeedyInputList::IndexOf(const vkfSpeedyPolyData* container) const
{
  auto it = this->SlotOf.find(container);
  return it == this->SlotOf.end() ? -1 : this->CountBefore(it->second);
}

vkfSpeedyDrawRecord* vkfSpeedyInputList::At(vtkIdType index) const
{
  return index < 0 || index >= this->Live ? nullptr : this->Slots[this->SlotAt(index)].get();
}

size_t vkfSpeedyInputList::SlotAt(vtkIdType index) const
{
  // Descend the tree for the slot holding the (index+1)-th occupied entry.
  const size_t n = this->Slots.size();
  size_t step = 1;
  // Starts from the largest power of two not above n; n = 6 gives 4.
  while (step * 2 <= n)
  {
    step *= 2;
  }
  size_t pos = 0;
  vtkIdType remaining = index + 1;
  for (; step != 0; step /= 2)
  {
    // Tree[pos + step] counts occupied slots in (pos, pos + step], which are skipped while they
    // hold fewer than remaining. For slots [A, null, B] and index 1, pos goes to 2 and B's slot is
    // returned.
    if (pos + step <= n && this->Tree[pos + step] < remaining)
    {
      pos += step;
      remaining -= this->Tree[pos];
    }
  }
  return pos;
}

void vkfSpeedyInputList::Append(std::unique_ptr<vkfSpeedyDrawRecord> record)
{
  if (this->Tree.empty())
  {
    // The placeholder for the unused node 0.
    this->Tree.push_back(0);
  }
  const size_t slot = this->Slots.size();
  this->SlotOf[record->Container] = slot;
  this->Slots.push_back(std::move(record));
  // Node i of the tree covers slots (i - LowBit(i), i]; all but the new one
  // are already counted by the prefix sums.
  const size_t i = slot + 1;
  // Node i must count occupied slots from i - LowBit(i) + 1 through i. The difference of the two
  // prefix sums counts those before the new slot, and the 1 is the new slot itself.
  this->Tree.push_back(1 + this->CountBefore(slot) - this->CountBefore(i - LowBit(i)));
  ++this->Live;
}

std::unique_ptr<vkfSpeedyDrawRecord> vkfSpeedyInputList::Remove(
  const vkfSpeedyPolyData* container)
{
  auto it = this->SlotOf.find(container);
  if (it == this->SlotOf.end())
  {
    return nullptr;
  }
  const size_t slot = it->second;
  this->SlotOf.erase(it);
  std::unique_ptr<vkfSpeedyDrawRecord> record = std::move(this->Slots[slot]);
  // The slot stays in place as an empty hole, so the slots after it keep their numbers.
  this->AddToTree(slot, -1);
  --this->Live;
  const size_t holes = this->Slots.size() - static_cast<size_t>(this->Live);
  if (holes > 64 && holes > static_cast<size_t>(this->Live))
  {
    this->Compact();
  }
  return record;
}

std::vector<std::unique_ptr<vkfSpeedyDrawRecord>> vkfSpeedyInputList::TakeFrom(vtkIdType first)
{
  std::vector<std::unique_ptr<vkfSpeedyDrawRecord>> taken;
  if (first < 0 || first >= this->Live)
  {
    return taken;
  }
  const size_t from = this->SlotAt(first);
  // Exactly Live - first records follow the position of `first`.
  taken.reserve(static_cast<size_t>(this->Live - first));
  for (size_t slot = from; slot < this->Slots.size(); ++slot)
  {
    if (this->Slots[slot])
    {
      this->SlotOf.erase(this->Slots[slot]->Container);
      taken.push_back(std::move(this->Slots[slot]));
    }
  }
  // Every slot from `from` on has been emptied, so cutting them off keeps the order of the rest.
  this->Slots.resize(from);
  // Node i covers slots (i - LowBit(i), i]: those of the slots kept count
  // none of the slots taken.
  this->Tree.resize(from + 1);
  this->Live = first;
  return taken;
}

vtkIdType vkfSpeedyInputList::CountBefore(size_t slot) const
{
  vtkIdType sum = 0;
  // Sums the occupied slots 0..slot-1.
  for (size_t i = slot; i > 0; i -= LowBit(i))
  {
    sum += this->Tree[i];
  }
  return sum;
}

void vkfSpeedyInputList::AddToTree(size_t slot, vtkIdType delta)
{
  // Converts to a 1-based node, then updates every node whose range covers the slot.
  for (size_t i = slot + 1; i < this->Tree.size(); i += LowBit(i))
  {
    this->Tree[i] += delta;
  }
}

void vkfSpeedyInputList::Compact()
{
  std::vector<std::unique_ptr<vkfSpeedyDrawRecord>> kept;
  kept.reserve(static_cast<size_t>(this->Live));
  for (auto& slot : this->Slots)
  {
    if (slot)
    {
      // The map is rewritten to the new, gap-free positions, and the order is kept.
      this->SlotOf[slot->Container] = kept.size();
      kept.push_back(std::move(slot));
    }
  }
  this->Slots.swap(kept);
  // Linear build: every slot is occupied, each node passes its sum upwards.
  const size_t n = this->Slots.size();
  this->Tree.assign(n + 1, 1);
  this->Tree[0] = 0;
  for (size_t i = 1; i <= n; ++i)
  {
    // For n = 4 every node starts at 1, and Tree[4] ends as 1 + Tree[2] + Tree[3] = 1 + 2 + 1 = 4.
    const size_t parent = i + LowBit(i);
    if (parent <= n)
    {
      this->Tree[parent] += this->Tree[i];
    }
  }
}
