/*
 * Looks command ids up in the table of ranges.
 */
#include "ide/main/commands/command_table.h"

namespace hq {

int CommandAttributes(int id) {
  // Clearing the lowest bit turns 33003 into 33002, so both ids of a pair share one entry.
  const int even = id & ~1;
  for (const CommandRange& r : kCommandRanges)
    if (even >= r.first && even <= r.last) return r.attributes;
  return 0;
}

int IsIdeCommand(int id) { return (CommandAttributes(id) & kAttrAvailable) ? 1 : 0; }

int IdeCommandCount() {
  int n = 0;
  // Both ends count: 33000 to 33018 gives 18 / 2 + 1 = 10 pairs.
  for (const CommandRange& r : kCommandRanges) n += (r.last - r.first) / 2 + 1;
  return n;
}

}  // namespace hq
