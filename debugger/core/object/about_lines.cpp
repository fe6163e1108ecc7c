#include "debugger/core/object/about_lines.h"

#include <cstdio>
#include <iterator>
#include <span>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"

namespace {

inline constexpr uint32_t kProductLine = 8006;

// The lines after the product line that each debug type offers, in order.
inline constexpr uint32_t kAboutEmulator[] = {8010, 8011, 8012, 8017, 8016, 8019, 8020, 8021, 8024, 8051, 8052};
inline constexpr uint32_t kAboutSimulator[] = {8010, 8011, 8012, 8024, 8052};
inline constexpr uint32_t kAboutMonitor[] = {8010, 8012, 8016, 8020, 8021, 8024, 8025};
static_assert(std::size(kAboutEmulator) == 11 && std::size(kAboutSimulator) == 5 && std::size(kAboutMonitor) == 7);

bool in_session() {
  CDebCore* core = DebGetCore();
  return core && core->IsSessionOpen();
}

std::span<const uint32_t> item_lines() {
  if (!in_session()) return {};
  switch (DebGetCore()->setup().debug_type()) {
    case kDebugEmulator: return kAboutEmulator;
    case kDebugSimulator: return kAboutSimulator;
    case kDebugMonitor: return kAboutMonitor;
    default: return {};
  }
}

// The module carries no version block here: its numbers stay at zero.
std::string product_line() {
  char version[16];
  std::snprintf(version, sizeof version, "V%02dL%02d", 0, 0);
  return DebMessageText(kProductLine, version);
}

// What the session itself knows of a line; the lines it cannot tell show
// their label alone.
std::string item_value(uint32_t id) {
  CDebCore* core = DebGetCore();
  switch (id) {
    case 8010: return DebGetDebugKindText();
    case 8011: return core->mcu_info().chip_text();
    case 8012: return core->setup().target().virtual_cpu_file;
    default: return {};
  }
}

}  // namespace

int32_t DebAboutLineCount() { return 1 + static_cast<int32_t>(item_lines().size()); }

std::string DebAboutLine(int32_t index) {
  if (index == 0) return product_line();
  const std::span<const uint32_t> lines = item_lines();
  if (index < 0 || static_cast<size_t>(index) > lines.size()) return {};
  const uint32_t id = lines[static_cast<size_t>(index) - 1];
  return DebMessageText(id, item_value(id));
}
