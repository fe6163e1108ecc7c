// The common module's copies of the two tables the host hands it with
// UviCmnSetMainEntry (CFrmEntry: 22 main-frame slots; CDebEntry: 53
// debugger slots). A copy takes only what the table's version promises:
// slot 0 (the version function) always, the other slots only for major
// version 1, group by group while the minor version exceeds the group's
// threshold. The host's entry 22 is never copied.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace cmn {

struct VersionGroup {
  int after_minor;  // copied when the minor version exceeds this
  int first, last;  // slots, inclusive
};

inline constexpr VersionGroup kFrameGroups[] = {
    {0, 1, 2}, {1, 3, 3}, {2, 4, 5}, {3, 6, 11}, {4, 12, 18}, {5, 19, 21},
};
inline constexpr VersionGroup kDebuggerGroups[] = {
    {0, 1, 1}, {1, 2, 2}, {2, 3, 9}, {3, 10, 13}, {4, 14, 15}, {5, 16, 47}, {6, 48, 52},
};

inline constexpr int kFrameSlots = 22, kDebuggerSlots = 53;

template <int N>
class EntryCopy {
 public:
  // Copies from the host's table (null: every slot empty).
  EntryCopy(void* const* table, std::span<const VersionGroup> groups);
  void* slot(int i) const { return i >= 0 && i < N ? slots_[static_cast<size_t>(i)] : nullptr; }

 private:
  std::array<void*, N> slots_{};
};

using CFrmEntry = EntryCopy<kFrameSlots>;
using CDebEntry = EntryCopy<kDebuggerSlots>;

// The version function of both tables.
using EntryVersionFn = void (*)(int* major, int* minor);

// The module's copies, null before UviCmnSetMainEntry and after ExitDLL.
CFrmEntry* frame_entries();
CDebEntry* debugger_entries();
void set_main_entries(void* const* frame, void* const* debugger);
void delete_main_entries();

// A slot called with the export's arguments, or the empty-slot result.
template <typename R, typename... A>
R call_frame_slot(int slot, R empty, A... args) {
  const CFrmEntry* t = frame_entries();
  void* f = t ? t->slot(slot) : nullptr;
  if (!f) return empty;
  return reinterpret_cast<R (*)(A...)>(f)(args...);
}
template <typename... A>
void call_frame_slot_void(int slot, A... args) {
  const CFrmEntry* t = frame_entries();
  if (void* f = t ? t->slot(slot) : nullptr) reinterpret_cast<void (*)(A...)>(f)(args...);
}
template <typename R, typename... A>
R call_debugger_slot(int slot, R empty, A... args) {
  const CDebEntry* t = debugger_entries();
  void* f = t ? t->slot(slot) : nullptr;
  if (!f) return empty;
  return reinterpret_cast<R (*)(A...)>(f)(args...);
}
template <typename... A>
void call_debugger_slot_void(int slot, A... args) {
  const CDebEntry* t = debugger_entries();
  if (void* f = t ? t->slot(slot) : nullptr) reinterpret_cast<void (*)(A...)>(f)(args...);
}

// The main-frame slots the common module calls itself.
inline constexpr int kFrmGetDebugMode = 1, kFrmGetFindHistoryString = 12, kFrmSendMsg = 21;

}  // namespace cmn
