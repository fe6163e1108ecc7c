#include "run_state.h"

namespace tavro {

void WarningStore::add(int number, std::string text, std::string file, long line) {
  Slot& s = slot(number);
  if (!s.seen.insert(text).second) return;
  s.items.push_back({std::move(text), std::move(file), line});
}

}  // namespace tavro
