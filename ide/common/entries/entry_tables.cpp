/*
 * Filters the host's two function tables by the version they report and keeps the results as
 * process-wide copies, through which the module's slot calls go.
 */
#include "ide/common/entries/entry_tables.h"

#include <memory>

namespace cmn {

template <int N>
EntryCopy<N>::EntryCopy(void* const* table, std::span<const VersionGroup> groups) {
  if (!table || !table[0]) return;
  slots_[0] = table[0];
  int major = 0, minor = 0;
  reinterpret_cast<EntryVersionFn>(table[0])(&major, &minor);
  if (major != 1) return;
  for (const VersionGroup& g : groups) {
    // With minor version 3 the frame groups with thresholds 0, 1 and 2 pass, so slots 1 to 5 are
    // copied and slot 6 onwards stays null.
    if (minor <= g.after_minor) continue;
    for (int i = g.first; i <= g.last && i < N; ++i) slots_[static_cast<size_t>(i)] = table[i];
  }
}

template class EntryCopy<kFrameSlots>;
template class EntryCopy<kDebuggerSlots>;

namespace {
std::unique_ptr<CFrmEntry> g_frame;
std::unique_ptr<CDebEntry> g_debugger;
}  // namespace

CFrmEntry* frame_entries() { return g_frame.get(); }
CDebEntry* debugger_entries() { return g_debugger.get(); }

void set_main_entries(void* const* frame, void* const* debugger) {
  g_debugger = std::make_unique<CDebEntry>(debugger, kDebuggerGroups);
  g_frame = std::make_unique<CFrmEntry>(frame, kFrameGroups);
}

void delete_main_entries() {
  g_frame.reset();
  g_debugger.reset();
}

}  // namespace cmn
