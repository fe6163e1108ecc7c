// The lists the "Window" section of the set-up file keeps: the debug
// windows to open again ("Layer%d"), the register selection, the four
// watch lists, the command history and the windows' places. The section's
// other keys (colours and what each window shows) are left in the file as
// they are.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/errors.h"
#include "platform/paths.h"

namespace {

inline constexpr const char* kWindowSection = "Window";
inline constexpr const char* kLayer = "Layer";
inline constexpr int kLayerKeys = static_cast<int>(kWindowSlots);  // Layer0 to Layer20
inline constexpr const char* kRegisterSelect = "Register Select";
inline constexpr const char* kHistoryLimit = "Command Max History";
inline constexpr const char* kHistory = "Command History";
inline constexpr int32_t kHistoryLimitDefault = 50;
inline constexpr uint16_t kSequenceKind = 0x100E;
inline constexpr size_t kProjectDirSize = 2049;

// The numbered keys of each watch list, the watch window's first.
inline constexpr const char* kWatchLists[] = {"Watch Variable", "Watch1 Variable", "Watch2 Variable",
                                              "Watch3 Variable"};
static_assert(std::size(kWatchLists) == std::tuple_size_v<decltype(WindowDisplay::watch_lists)>);

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// A name the file keeps relative to the project's folder, made whole.
std::string absolute_in(const std::string& project, const std::string& name) {
  if (project.empty() || name.empty() || plat::is_absolute(name)) return name;
  return plat::join(project, name);
}

// A name below the project's folder, relative to it; any other as it is.
std::string relative_in(const std::string& project, const std::string& name) {
  const std::string dir = plat::with_trailing_separator(project);
  if (dir.empty() || name.size() <= dir.size() || name.compare(0, dir.size(), dir) != 0) return name;
  return name.substr(dir.size());
}

// A plain number as the user writes one, in the radix in force; false for
// a text that is none (its messages are not the user's to see).
bool read_number(const std::string& text, uint32_t& out) {
  const int32_t before = err_count();
  DebValue v = DebValue::InitInt(0, 1);
  if (v.ParseToInt(text, out) == 0) return true;
  while (err_count() > before) err_remove(err_count() - 1);
  return false;
}

// Bare digits in the radix in force: a load in another radix reads other
// values, as the user's own numbers would.
std::string number_text(uint32_t n) { return DebValue::InitInt(n, 0).Format(); }

}  // namespace

std::string CDebSetup::GetProjectDirCopy() const {
  char dir[kProjectDirSize] = {};
  CallUviManDLLGetProjectDir(dir, static_cast<int32_t>(sizeof dir));
  dir[kProjectDirSize - 1] = 0;
  return dir;
}

void CDebSetup::read_layers(const std::string& project) {
  for (int n = 0; n < kLayerKeys; ++n) {
    std::string value;
    if (ReadString(numbered(kLayer, n).c_str(), value) != 0) break;
    const size_t comma = value.find(',');
    const std::string kind_text = value.substr(0, comma);
    std::string name = comma == std::string::npos ? std::string() : value.substr(comma + 1);
    char* end = nullptr;
    const unsigned long kind = std::strtoul(kind_text.c_str(), &end, 16);
    // A kind that names no debug window is no window to open.
    if (end == kind_text.c_str()) continue;
    if (kind == kSourceWindowKind) {
      if (name.empty()) continue;
      name = absolute_in(project, name);
    } else if (!window_kind(static_cast<int32_t>(kind)) || (kind == kSequenceKind && env_.type_change)) {
      continue;
    }
    layers_.slots[static_cast<size_t>(layers_.count++)] = WindowSlot{static_cast<int32_t>(kind), name};
  }
}

void CDebSetup::read_window_lists() {
  WindowDisplay& d = display_;
  // Each list runs from number 0 to its first absent, empty or unreadable
  // key.
  auto read_strings = [&](const char* prefix, std::vector<std::string>& list) {
    list.clear();
    for (std::string value; ReadString(numbered(prefix, static_cast<int>(list.size())).c_str(), value) == 0;)
      list.push_back(value);
  };
  d.register_selection.clear();
  uint32_t n = 0;
  for (std::string value;; d.register_selection.push_back(static_cast<uint16_t>(n)))
    if (ReadString(numbered(kRegisterSelect, static_cast<int>(d.register_selection.size())).c_str(), value) != 0 ||
        !read_number(value, n))
      break;
  for (size_t i = 0; i < std::size(kWatchLists); ++i) read_strings(kWatchLists[i], d.watch_lists[i]);
  std::string limit;
  d.history_limit = kHistoryLimitDefault;
  if (ReadString(kHistoryLimit, limit) == 0 && read_number(limit, n)) d.history_limit = static_cast<int32_t>(n);
  read_strings(kHistory, d.history);
}

void CDebSetup::read_window() {
  SetSection(kWindowSection);
  window_layout_ = ReadBool("Flag", 1);
  layers_.clear();
  if (!window_layout_) {
    WindowDisplay& d = display_;
    d.register_selection.clear();
    for (auto& list : d.watch_lists) list.clear();
    d.history_limit = kHistoryLimitDefault;
    d.history.clear();
    for (WindowPlace& p : places_) p = WindowPlace{{}, 0, p.used, {}};
    source_place_ = WindowPlace{{}, 0, source_place_.used, {}};
    return;
  }
  read_layers(GetProjectDirCopy());
  read_window_lists();
  read_window_places();
}

WindowPlace* CDebSetup::place(int32_t kind) {
  if (kind >= 0x2000 && kind <= 0x2FFF) return &source_place_;
  if (!window_kind(kind)) return nullptr;
  return &places_[static_cast<size_t>(kind - kFirstWindowKind)];
}

namespace {

template <typename F>
void for_each_place_row(F&& f) {
  for (const WindowKindRow& row : kWindowKinds) f(row);
  f(kSourceWindowRow);
}

}  // namespace

void CDebSetup::read_window_places() {
  for_each_place_row([this](const WindowKindRow& row) {
    WindowPlace& p = *place(row.id);
    const int32_t used = p.used;
    p = WindowPlace{};
    p.used = used;
    const std::string prefix = row.name;
    std::string value;
    SetupRect r;
    if (ReadString((prefix + "Size").c_str(), value) == 0 &&
        std::sscanf(value.c_str(), "%d %d %d %d", &r.left, &r.top, &r.right, &r.bottom) == 4)
      p.rect = r;
    if (ReadString((prefix + "State").c_str(), value) == 0) p.state = static_cast<int32_t>(std::atol(value.c_str()));
    if (p.state < 0 || p.state > 2) p.state = 0;
    WindowColours& c = p.colours;
    if (ReadString((prefix + "FGColor").c_str(), value) == 0) {
      c.text = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
      c.kept = true;
    }
    if (ReadString((prefix + "BGColor").c_str(), value) == 0) {
      c.back = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
      c.kept = true;
    }
  });
}

uint32_t CDebSetup::GetWindowColor(int32_t kind, int which) const {
  const WindowPlace* p = const_cast<CDebSetup*>(this)->place(kind);
  const WindowColours c = p ? p->colours : WindowColours{};
  return which == 0 ? c.text : c.back;
}

void CDebSetup::SetWindowColor(int32_t kind, int which, uint32_t colour) {
  WindowPlace* p = place(kind);
  if (!p) return;
  (which == 0 ? p->colours.text : p->colours.back) = colour;
  p->colours.kept = true;
}

void CDebSetup::write_window_places() {
  for_each_place_row([this](const WindowKindRow& row) {
    const WindowPlace& p = *place(row.id);
    const std::string prefix = row.name;
    if (p.used) {
      if (p.has_rect()) {
        char text[64];
        std::snprintf(text, sizeof text, "%d %d %d %d", p.rect.left, p.rect.top, p.rect.right, p.rect.bottom);
        WriteString((prefix + "Size").c_str(), text);
      }
      WriteString((prefix + "State").c_str(), std::to_string(p.state).c_str());
    }
    if (p.colours.kept) {
      WriteString((prefix + "FGColor").c_str(), std::to_string(p.colours.text).c_str());
      WriteString((prefix + "BGColor").c_str(), std::to_string(p.colours.back).c_str());
    }
  });
}

namespace {

// The numbered keys from n on are deleted while they hold a value.
void delete_numbered_from(CDebSetupFile& f, const char* prefix, int n) {
  for (std::string value; f.ReadString(numbered(prefix, n).c_str(), value) == 0; ++n)
    f.DeleteKey(numbered(prefix, n).c_str());
}

void write_strings(CDebSetupFile& f, const char* prefix, const std::vector<std::string>& list) {
  int n = 0;
  for (const std::string& s : list) f.WriteString(numbered(prefix, n++).c_str(), s.c_str());
  delete_numbered_from(f, prefix, n);
}

}  // namespace

void CDebSetup::write_layers(const std::string& project) {
  int n = 0;
  for (; n < layers_.count; ++n) {
    const WindowSlot& w = layers_.slots[static_cast<size_t>(n)];
    const std::string name =
        w.kind == kSourceWindowKind && options_.source_paths_relative ? relative_in(project, w.name) : w.name;
    char kind[16];
    std::snprintf(kind, sizeof kind, "%X,", static_cast<unsigned>(w.kind));
    WriteString(numbered(kLayer, n).c_str(), (kind + name).c_str());
  }
  for (std::string value; n < kLayerKeys; ++n)
    if (ReadString(numbered(kLayer, n).c_str(), value) == 0) DeleteKey(numbered(kLayer, n).c_str());
}

void CDebSetup::write_window_lists() {
  const WindowDisplay& d = display_;
  int n = 0;
  for (uint16_t r : d.register_selection) WriteString(numbered(kRegisterSelect, n++).c_str(), number_text(r).c_str());
  delete_numbered_from(*this, kRegisterSelect, n);
  for (size_t i = 0; i < std::size(kWatchLists); ++i) write_strings(*this, kWatchLists[i], d.watch_lists[i]);
  WriteString(kHistoryLimit, number_text(static_cast<uint32_t>(d.history_limit)).c_str());
  write_strings(*this, kHistory, d.history);
}

void CDebSetup::delete_window_lists() {
  for (int n = 0; n < kLayerKeys; ++n) DeleteKey(numbered(kLayer, n).c_str());
  delete_numbered_from(*this, kRegisterSelect, 0);
  for (const char* prefix : kWatchLists) delete_numbered_from(*this, prefix, 0);
  DeleteKey(kHistoryLimit);
  delete_numbered_from(*this, kHistory, 0);
}

int CDebSetup::write_window() {
  SetSection(kWindowSection);
  if (WriteBool("Flag", window_layout_) != 0) return -1;
  if (window_layout_) {
    write_layers(GetProjectDirCopy());
    write_window_lists();
    write_window_places();
  } else {
    delete_window_lists();
  }
  return 0;
}
