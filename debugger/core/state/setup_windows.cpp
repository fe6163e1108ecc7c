// What the set-up record keeps for the debug windows and the file
// dialogs: fonts by window kind, the window lists, the lists the watch,
// register and command windows hand back, the dialogs' start folders and
// the files a save of the session names.
#include <algorithm>

#include "debugger/core/state/setup_fonts.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/engine/source/source_files.h"
#include "platform/nocase.h"

CDebSetup::CDebSetup() {
  for (size_t i = 0; i < kSetupFontCount; ++i) fonts_[i] = setup_shared_font(static_cast<SetupFontRole>(i));
}

const std::string& CDebSetup::initial_dir(DialogDir which) const {
  const std::string& dir = initial_dirs_[static_cast<size_t>(which)];
  return dir.empty() ? env_.source_base : dir;
}

void CDebSetup::set_initial_dir(DialogDir which, const std::string& dir) {
  initial_dirs_[static_cast<size_t>(which)] = dir;
}

const std::string& CDebSetup::source_path() {
  const char* path = src_path_get();
  env_.source_path = path ? path : "";
  return env_.source_path;
}

void CDebSetup::set_source_path(const std::string& path) {
  env_.source_path = path;
  src_path_set(path.c_str());
}

SetupFont CDebSetup::kind_font(int32_t kind) const {
  if (kind >= 0x2000 && kind <= 0x2FFF) return source_font_;
  if (window_kind(kind)) return kind_fonts_[static_cast<size_t>(kind - kFirstWindowKind)];
  return {};
}

void CDebSetup::set_kind_font(int32_t kind, int32_t tenths, const std::string& face) {
  if (kind >= 0x2000 && kind <= 0x2FFF) source_font_ = {face, tenths};
  else if (window_kind(kind)) kind_fonts_[static_cast<size_t>(kind - kFirstWindowKind)] = {face, tenths};
}

namespace {

// Removes the slot of that kind and name (names without case); true when
// there was one.
bool remove_window(WindowList& list, int32_t kind, const std::string& name) {
  WindowSlot* const begin = list.slots.data();
  WindowSlot* const end = begin + list.count;
  WindowSlot* const at = std::find_if(
      begin, end, [&](const WindowSlot& s) { return s.kind == kind && plat::equal_nocase(s.name, name); });
  if (at == end) return false;
  std::move(at + 1, end, at);
  --list.count;
  list.slots[static_cast<size_t>(list.count)] = WindowSlot{};
  return true;
}

}  // namespace

void CDebSetup::OnWindowActivated(int32_t kind, const std::string& name) {
  windows_opened_ = true;
  WindowList& a = activation_;
  // The longest unused window gives its place to a window new to the list.
  if (!remove_window(a, kind, name) && a.count >= static_cast<int32_t>(kActivationMax))
    remove_window(a, a.slots[0].kind, a.slots[0].name);
  a.slots[static_cast<size_t>(a.count++)] = WindowSlot{kind, name};
}

void CDebSetup::OnWindowClosed(int32_t kind, const std::string& name) { remove_window(activation_, kind, name); }

void CDebSetup::GetWatchList(int n, std::vector<std::string>& out) const {
  if (n >= 0 && n < static_cast<int>(display_.watch_lists.size())) out = display_.watch_lists[static_cast<size_t>(n)];
}

void CDebSetup::SetWatchList(int n, const std::vector<std::string>& in) {
  if (n >= 0 && n < static_cast<int>(display_.watch_lists.size())) display_.watch_lists[static_cast<size_t>(n)] = in;
}

void CDebSetup::update_save_flag() {
  save_flag_ = !last_setup_file_.empty() || !last_list_file_.empty() || !coverage_file_.empty();
}

void CDebSetup::set_last_setup_file(const std::string& name) {
  last_setup_file_ = name;
  update_save_flag();
}

void CDebSetup::set_last_list_file(const std::string& name) {
  last_list_file_ = name;
  update_save_flag();
}

void CDebSetup::set_coverage_file(const std::string& name) {
  coverage_file_ = name;
  update_save_flag();
}
