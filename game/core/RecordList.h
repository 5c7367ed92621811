// Steps the records of a list in order and drops the finished ones in the same pass, keeping the order.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// step(record) returns true when the record is finished. Each record is stepped once, in order;
// the survivors keep their order, as erasing each finished record in place would leave them, but
// the list is compacted once instead of being shifted for every erase. step must not change the
// list itself.
template <class Record, class Step>
void StepAndDropFinished(std::vector<Record>& list, Step step) {
  size_t kept = 0;
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    if (step(list[i])) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
}
