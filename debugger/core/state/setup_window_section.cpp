// The "Window" section of the set-up file: the debug windows to open
// again ("Layer%d") and the windows' places and colours; what the windows
// show is kept beside them (setup_window_display.cpp).
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <iterator>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/state/setup_key_forms.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/state/source_names.h"
#include "platform/nocase.h"

using setup_keys::absolute_in;
using setup_keys::numbered;
using setup_keys::relative_in;

namespace {

inline constexpr const char* kWindowSection = "Window";
inline constexpr const char* kLayer = "Layer";
inline constexpr int kLayerKeys = static_cast<int>(kWindowSlots);  // Layer0 to Layer20
inline constexpr uint16_t kSequenceKind = 0x100E;
// The disassembly window's code stands in blue (as a COLORREF) until the
// user gives it a colour of its own.
inline constexpr uint16_t kDisassemblyKind = 0x1002;
inline constexpr uint32_t kDisassemblyText = 0xFF0000;
inline constexpr size_t kProjectDirSize = 2049;

}  // namespace

std::string CDebSetup::GetProjectDirCopy() const {
  char dir[kProjectDirSize] = {};
  CallUviManGetProjectDir(dir, static_cast<int32_t>(sizeof dir));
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

void CDebSetup::read_window() {
  SetSection(kWindowSection);
  window_layout_ = ReadBool("Flag", 1);
  layers_.clear();
  if (!window_layout_) {
    file_layers_.clear();
    source_copy_.reset();
    source_entries_.clear();
    reset_window_display();
    for (WindowPlace& p : places_) p = WindowPlace{{}, 0, p.used, {}};
    source_place_ = WindowPlace{{}, 0, source_place_.used, {}};
    return;
  }
  const std::string project = GetProjectDirCopy();
  read_layers(project);
  file_layers_ = layers_;
  read_window_places();
  read_source_windows(project);
  read_window_display();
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
    } else if (row.id == kDisassemblyKind) {
      c.text = kDisassemblyText;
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

void CDebSetup::delete_window_lists() {
  for (int n = 0; n < kLayerKeys; ++n) DeleteKey(numbered(kLayer, n).c_str());
  delete_window_display();
}

int CDebSetup::write_window() {
  SetSection(kWindowSection);
  if (WriteBool("Flag", window_layout_) != 0) return -1;
  if (window_layout_) {
    const std::string project = GetProjectDirCopy();
    write_layers(project);
    write_window_display();
    write_window_places();
    write_source_windows(project);
  } else {
    delete_window_lists();
    write_source_windows({});
  }
  return 0;
}

namespace {

inline constexpr const char* kSourceName = "Source%dName";
inline constexpr const char* kSourceSize = "Source%dSize";
inline constexpr const char* kSourceState = "Source%dState";
inline constexpr const char* kSourceLine = "Source%dLine";
inline constexpr const char* kSourceMode = "Source%dMode";

std::string source_key(const char* format, int n) {
  char key[32];
  std::snprintf(key, sizeof key, format, n);
  return key;
}

// The groups from n on while their name holds a value.
void delete_source_groups_from(CDebSetupFile& f, int n) {
  for (std::string value; f.ReadString(source_key(kSourceName, n).c_str(), value) == 0; ++n)
    for (const char* format : {kSourceName, kSourceSize, kSourceState, kSourceLine, kSourceMode})
      f.DeleteKey(source_key(format, n).c_str());
}

}  // namespace

void CDebSetup::read_source_windows(const std::string& project) {
  source_entries_.clear();
  source_copy_.emplace();
  std::string value;
  for (int n = 0; ReadString(source_key(kSourceName, n).c_str(), value) == 0; ++n) {
    const std::string name = absolute_in(project, value);
    // Only a window the list reopens keeps its entry.
    bool listed = false;
    for (int i = 0; i < layers_.count && !listed; ++i)
      listed = plat::equal_nocase(layers_.slots[static_cast<size_t>(i)].name, name);
    if (!listed) continue;
    auto& copy = *source_copy_;
    auto it = std::find_if(copy.begin(), copy.end(), [&](const SourceWindowEntry& e) { return same_source_name(name, e.name); });
    if (it == copy.end()) it = copy.insert(copy.end(), SourceWindowEntry{0, name, {}, 1, 2});
    SourceWindowEntry& e = *it;
    e.rect = SetupRect{};
    if (ReadRect(kSourceSize, n, e.rect.left, e.rect.top, e.rect.right, e.rect.bottom) != 0) e.rect = SetupRect{};
    const int32_t state = ReadInt(source_key(kSourceState, n).c_str());
    e.state = state < 0 ? 0 : state;
    int32_t line = 1;
    e.line = ReadHex(source_key(kSourceLine, n).c_str(), line) == 0 ? line : 1;
    const int32_t mode = ReadInt(source_key(kSourceMode, n).c_str());
    e.mode = mode == -1 ? 2 : mode;
  }
}

void CDebSetup::write_source_windows(const std::string& project) {
  if (!window_layout_ || !source_copy_) {
    if (source_copy_) delete_source_groups_from(*this, 0);
    return;
  }
  int n = 0;
  for (const SourceWindowEntry& e : *source_copy_) {
    const std::string name = options_.source_paths_relative ? relative_in(project, e.name) : e.name;
    WriteString(source_key(kSourceName, n).c_str(), name.c_str());
    WriteRect(kSourceSize, n, e.rect.left, e.rect.top, e.rect.right, e.rect.bottom);
    WriteInt(source_key(kSourceState, n).c_str(), e.state);
    WriteHex(source_key(kSourceLine, n).c_str(), e.line);
    WriteInt(source_key(kSourceMode, n).c_str(), e.mode);
    ++n;
  }
  delete_source_groups_from(*this, n);
}
