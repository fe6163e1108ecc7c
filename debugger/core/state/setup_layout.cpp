// The source windows' entries, the layout a save lists and a load
// reopens, and the state a closing window hands back.
#include <algorithm>

#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/state/source_names.h"
#include "platform/nocase.h"

namespace {

// One opener for the whole process. While it is null, ReopenWindow answers 1 for every kind.
WindowOpener g_opener = nullptr;

inline constexpr int32_t kAssembly = 0x1002, kRegister = 0x1003, kMemory = 0x1004, kWatch = 0x1006,
                         kCommand = 0x1007, kTrace = 0x1009, kCoverage = 0x100B, kRealtimeMemory = 0x100F,
                         kWatch2 = 0x1011, kWatch4 = 0x1013;

bool is_source(int32_t kind) { return kind >= 0x2000 && kind <= 0x2FFF; }

}  // namespace

// ---- Source windows ----

int CDebSetup::FindSource(const std::string& name) const {
  for (size_t i = 0; i < source_entries_.size(); ++i)
    if (same_source_name(name, source_entries_[i].name)) return static_cast<int>(i);
  return -1;
}

int CDebSetup::FindOrAddSource(const std::string& name) {
  const int at = FindSource(name);
  if (at >= 0) return at;
  source_entries_.push_back(SourceWindowEntry{0, name, {}, 1, 2});
  return static_cast<int>(source_entries_.size()) - 1;
}

int CDebSetup::RenameSource(const std::string& old_name, const std::string& new_name) {
  for (SourceWindowEntry& e : source_entries_) {
    if (plat::equal_nocase(e.name, old_name)) {
      e.name = new_name;
      return 1;
    }
    if (same_source_name(new_name, e.name)) return 0;
  }
  return 0;
}

void CDebSetup::RemoveSource(const std::string& name) {
  auto& v = source_entries_;
  // Must run before the erase, which destroys the entries together with their rectangles.
  for (const SourceWindowEntry& e : v)
    if (plat::equal_nocase(e.name, name)) display_.last_removed_source = e.rect;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const SourceWindowEntry& e) { return plat::equal_nocase(e.name, name); }),
          v.end());
}

namespace {

// The pointer goes into the vector itself, so it is good only until entries are added or removed.
// The setters below write through it.
const SourceWindowEntry* exact(const std::vector<SourceWindowEntry>& v, const std::string& name) {
  const auto it = std::find_if(v.begin(), v.end(), [&](const SourceWindowEntry& e) { return e.name == name; });
  return it == v.end() ? nullptr : &*it;
}

}  // namespace

// Reads the live entries even while a session copy exists, so a line given to SetSourceLine
// meanwhile shows here only once RestoreLayout has taken the copy over.
int32_t CDebSetup::SourceLine(const std::string& name) const {
  const SourceWindowEntry* e = exact(source_entries_, name);
  return e ? e->line : 1;
}

int32_t CDebSetup::SourceMode(const std::string& name) const {
  const SourceWindowEntry* e = exact(source_entries_, name);
  return e ? e->mode : 2;
}

void CDebSetup::SetSourceLine(const std::string& name, int32_t line) {
  auto& v = source_copy_ ? *source_copy_ : source_entries_;
  if (auto* e = const_cast<SourceWindowEntry*>(exact(v, name))) e->line = line;
}

void CDebSetup::SetSourceMode(const std::string& name, int32_t mode) {
  auto& v = source_copy_ ? *source_copy_ : source_entries_;
  if (auto* e = const_cast<SourceWindowEntry*>(exact(v, name))) e->mode = mode;
}

SetupRect CDebSetup::GetWindowRect(int32_t kind, const std::string& name) {
  if (is_source(kind)) {
    const int at = FindSource(name);
    return at < 0 ? SetupRect{} : source_entries_[static_cast<size_t>(at)].rect;
  }
  WindowPlace* p = place(kind);
  if (!p) return {};
  // Asking for the rectangle is what marks the place as used and so has it written back with the
  // set-up; this is why the method is not const.
  p->used = 1;
  return p->rect;
}

void CDebSetup::SetWindowRect(int32_t kind, const SetupRect& r, const std::string& name) {
  if (is_source(kind)) {
    const int at = FindSource(name);
    if (at >= 0) source_entries_[static_cast<size_t>(at)].rect = r;
  } else if (WindowPlace* p = place(kind)) {
    p->rect = r;
  }
}

int32_t CDebSetup::GetShowState(int32_t kind, const std::string& name) const {
  if (is_source(kind)) {
    const int at = FindSource(name);
    return at < 0 ? 0 : source_entries_[static_cast<size_t>(at)].state;
  }
  // The cast is needed only because place() is not const. Unlike GetWindowRect, this query leaves
  // the used mark alone.
  const WindowPlace* p = const_cast<CDebSetup*>(this)->place(kind);
  return p ? p->state : -1;
}

void CDebSetup::SetShowState(int32_t kind, int32_t state, const std::string& name) {
  if (is_source(kind)) {
    const int at = FindSource(name);
    if (at >= 0) source_entries_[static_cast<size_t>(at)].state = state;
  } else if (WindowPlace* p = place(kind)) {
    p->state = state;
  }
}

// ---- Layout ----

void CDebSetup::SnapshotLayout() {
  layers_ = windows_opened_ ? activation_ : file_layers_;
  source_copy_ = source_entries_;
}

void CDebSetup::ReleaseLayout() {
  source_copy_.reset();
  layers_.clear();
}

void CDebSetup::RestoreLayout() {
  // Comes before the windows are reopened, because the opener is handed this object and the
  // getters for source windows read source_entries_. Without a copy the present entries stay.
  if (source_copy_) {
    source_entries_ = *source_copy_;
    source_copy_.reset();
  }
  for (int i = 0; i < layers_.count; ++i) {
    const WindowSlot& w = layers_.slots[static_cast<size_t>(i)];
    // A window that does not open has its pending messages shown, and the loop goes on to the next
    // one.
    if (ReopenWindow(w.kind, w.name) != 0) DebShowPendingMessages();
  }
  layers_.clear();
}

void CDebSetup::SetWindowOpener(WindowOpener opener) { g_opener = opener; }

int CDebSetup::ReopenWindow(int32_t kind, const std::string& name) {
  const WindowKindRow* row = window_kind(kind);
  // A source kind may go on without a row in the kind table, and then no show command is checked
  // for it; any other kind needs a row.
  if (!is_source(kind) && !row) return 1;
  if (row && !DebIsCommandEnabled(static_cast<int>(row->show_command))) return 1;
  return g_opener ? g_opener(kind, name, *this) : 1;
}

void CDebSetup::StoreWindowState(int32_t kind, const std::string& name, const WindowStateRecord& s) {
  WindowDisplay& d = display_;
  const bool split = (s.flags & kWindowStateSplit) != 0;
  // Without the split flag only split_row is reset to 0; the second pane keeps its earlier values.
  // For the real-time memory window, line_bytes is forced to 0 in each pane stored.
  auto store_memory = [&](MemoryWindowSettings& m, bool line_bytes) {
    m.first = s.first;
    if (!line_bytes) m.first.line_bytes = 0;
    m.split_row = split ? s.split_row : 0;
    if (split) {
      m.second = s.second;
      if (!line_bytes) m.second.line_bytes = 0;
    }
  };
  if (is_source(kind)) {
    // A session ends with the snapshot taken before its windows close:
    // what they hand back then belongs in the copy the save writes too.
    auto store = [&](std::vector<SourceWindowEntry>& v) {
      // Matches as FindSource does, not by exact name, and adds an entry if the file has none, so
      // the line and mode are kept even after RemoveSource took the entry away. Show state and
      // rectangle are not touched here.
      auto it = std::find_if(v.begin(), v.end(), [&](const SourceWindowEntry& e) { return same_source_name(name, e.name); });
      if (it == v.end()) it = v.insert(v.end(), SourceWindowEntry{0, name, {}, 1, 2});
      it->line = s.line;
      it->mode = s.mode;
    };
    store(source_entries_);
    if (source_copy_) store(*source_copy_);
    return;
  }
  switch (kind) {
    case kAssembly: d.assembly_address = s.address; break;
    case kRegister: d.register_selection = s.registers; break;
    case kMemory: store_memory(d.memory, true); break;
    case kRealtimeMemory: store_memory(d.realtime_memory, false); break;
    // List 0 belongs to the first watch window; the other three are handled under default.
    case kWatch: d.watch_lists[0] = s.list; break;
    case kCommand:
      d.history_limit = s.history_limit;
      d.history = s.list;
      break;
    case kTrace: d.trace_view_mode = s.view_mode; break;
    case kCoverage:
      // The coverage window's addresses are the target's, not the set-up's.
      if (CDebCore* core = DebGetCore()) {
        // Without a core there is nowhere to keep the addresses and they are dropped. The second
        // one is replaced only when the flag says the window has it.
        core->target_info().coverage_address = s.address;
        if (split) core->target_info().coverage_address2 = s.address2;
      }
      break;
    default:
      // Relies on the three kinds being consecutive: 0x1011 goes to list 1, 0x1012 to list 2 and
      // 0x1013 to list 3. Any other kind is ignored.
      if (kind >= kWatch2 && kind <= kWatch4) d.watch_lists[static_cast<size_t>(kind - kWatch2 + 1)] = s.list;
      break;
  }
}
