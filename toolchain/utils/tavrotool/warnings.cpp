/*
 * Files warnings in slots by number, keeping one item for each text.
 */
#include "run_state.h"

namespace tavro {

void WarningStore::add(int number, std::string text, std::string file, long line) {
  Slot& s = slot(number);
  if (!s.seen.insert(text).second) return;
  s.items.push_back({std::move(text), std::move(file), line, {}});
}

void WarningStore::add_with_cause(int number, std::string text, std::string cause) {
  Slot& s = slot(number);
  // The first cause given for a text stands; later ones are dropped.
  if (!s.seen.insert(text).second) return;
  s.items.push_back({std::move(text), {}, 0, std::move(cause)});
}

}  // namespace tavro
