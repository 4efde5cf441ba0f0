// The path finder's open set: the lowest F first and, among equals, the earliest enqueued. It has room for every cell
// of a grid, so it never allocates.
#pragma once

#include <array>
#include <cstdint>

#include "world/node.h"

class NodeQueue {
 public:
  void Clear() { count_ = enqueued_ = 0; }
  bool IsEmpty() const { return count_ == 0; }
  // Each node at most once between two Clears.
  void Enqueue(Node& node) { Raise(count_++, {node.F, enqueued_++, &node}); }
  // After a queued node's F has fallen. It keeps its turn among equals.
  void Promote(Node& node) { Raise(node.queueIndex, {node.F, heap_[node.queueIndex].turn, &node}); }

  Node& Dequeue() {
    Node& first = *heap_[0].node;
    const Entry last = heap_[--count_];
    // The gap sinks all the way, which takes half the comparisons: the last entry nearly always belongs down there.
    int gap = 0;
    for (int child = 1; child < count_; child = 2 * gap + 1) {
      child += child + 1 < count_ && heap_[child + 1].Rank() < heap_[child].Rank();
      Put(gap, heap_[child]);
      gap = child;
    }
    Raise(gap, last);
    return first;
  }

 private:
  struct Entry {
    std::int64_t Rank() const { return std::int64_t{cost} << 32 | turn; }

    int cost;
    int turn;
    Node* node;
  };

  void Put(int index, Entry entry) {
    heap_[index] = entry;
    entry.node->queueIndex = index;
  }

  void Raise(int index, Entry entry) {
    for (; index > 0 && entry.Rank() < heap_[(index - 1) / 2].Rank(); index = (index - 1) / 2) {
      Put(index, heap_[(index - 1) / 2]);
    }
    Put(index, entry);
  }

  std::array<Entry, static_cast<std::size_t>(WorldRule::kGridSize) * WorldRule::kGridSize> heap_;
  int count_ = 0;
  int enqueued_ = 0;
};
