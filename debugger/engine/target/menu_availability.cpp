#include "debugger/engine/target/menu_availability.h"

#include <algorithm>

#include "debugger/core/bindings/binding.h"

namespace {

constexpr bool ids_ascend() {
  for (size_t i = 1; i < std::size(kMenuCommands); ++i)
    if (kMenuCommands[i - 1].id >= kMenuCommands[i].id) return false;
  return true;
}
static_assert(ids_ascend(), "the list is in the order of the identifiers");
static_assert(kMenuCommands[0].id == 35200 && kMenuCommands[0].availability == 0x277);

// The word's answer for one target kind: its while-stopped bit first.
int by_kind(uint32_t word, uint16_t stopped_bit, uint16_t always_bit, int running) {
  if (word & stopped_bit) return running ? 0 : 1;
  return word & always_bit ? 1 : 0;
}

}  // namespace

MenuWordsState::MenuWordsState() {
  for (size_t i = 0; i < std::size(kMenuCommands); ++i) word[i] = kMenuCommands[i].availability;
}

MenuWordsState& menu_words_state() {
  static MenuWordsState s;
  return s;
}

uint32_t menu_word(int id) {
  const int i = menu_cmd_index(id);
  return i < 0 ? 0 : menu_words_state().word[i];
}

void menu_word_change(int id, uint32_t set, uint32_t clear) {
  const int i = menu_cmd_index(id);
  if (i < 0) return;
  uint32_t& w = menu_words_state().word[i];
  w = (w | set) & ~clear;
}

int menu_cmd_index(int id) {
  const MenuCommandRow* end = std::end(kMenuCommands);
  const MenuCommandRow* it = std::lower_bound(std::begin(kMenuCommands), end, id,
                                              [](const MenuCommandRow& r, int v) { return r.id < v; });
  return it != end && it->id == id ? static_cast<int>(it - std::begin(kMenuCommands)) : -1;
}

int menu_cmd_allowed(int index, int running, int ready) {
  if (index < 0 || index >= static_cast<int>(std::size(kMenuCommands))) return 0;
  const uint32_t word = menu_words_state().word[index];
  if ((word & kMenuNeedsKernel) && !ready) return 0;
  switch (DebInfoGetDebugType()) {
    case kDebugEmulator: return by_kind(word, kMenuEmulatorStopped, kMenuEmulator, running);
    case kDebugSimulator: return by_kind(word, kMenuSimulatorStopped, kMenuSimulator, running);
    case kDebugMonitor: return by_kind(word, kMenuMonitorStopped, kMenuMonitor, running);
    case -1: return word & kMenuWithoutTarget ? 1 : 0;
  }
  return 0;
}
