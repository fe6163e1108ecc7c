// The debugger's bars in the host's main frame: the debug and trace tool
// bars (the trace bar with two combo boxes) and the flag bar.
#include "debugger/core/object/core.h"

namespace {

inline constexpr uint32_t kToolBarStyle = 0x50002800;  // child, visible, docked at the top
inline constexpr uint32_t kFlagBarStyle = 0x8200;      // docked at the bottom
inline constexpr uint32_t kBarStyleExtra = 0x34;       // tool tips, fly-by, dynamic size
inline constexpr uint32_t kDockAny = 0xF000, kDockTopBottom = 0xA000;
inline constexpr uint32_t kComboStyle = 0x10010000;    // visible, tab stop
inline constexpr int kComboWidth = 70, kComboInset = 2;

struct BarRow {
  uint32_t control_id;
  uint32_t resource;
  uint32_t text;
};
inline constexpr BarRow kDebugBar{59426, 2011, 8100}, kTraceBar{59445, 2017, 8103}, kFlagBar{59427, 2188, 8102};

ide::BarRequest tool_bar(const BarRow& row) {
  ide::BarRequest r;
  r.control_id = row.control_id;
  r.resource = row.resource;
  r.text = DebMessageText(row.text, "");
  r.style = kToolBarStyle;
  r.extra_bar_style = kBarStyleExtra;
  r.dock_sides = kDockAny;
  return r;
}

}  // namespace

int CDebCore::OnInitInstance() {
  ide::HostServicesLink* h = ide::host();
  if (!h) return 0;
  bool tool_bars = h->create_bar(tool_bar(kDebugBar));
  ide::BarRequest trace = tool_bar(kTraceBar);
  trace.combos = {{35544, 4, kComboWidth, 1, 24, kComboInset, kComboStyle, true},
                  {35545, 5, kComboWidth, 1, 22, kComboInset, kComboStyle, true}};
  tool_bars = h->create_bar(trace) && tool_bars;
  ide::BarRequest flags;
  flags.kind = ide::BarRequest::Kind::kDialogBar;
  flags.control_id = kFlagBar.control_id;
  flags.resource = kFlagBar.resource;
  flags.text = DebMessageText(kFlagBar.text, "");
  flags.style = kFlagBarStyle;
  flags.extra_bar_style = kBarStyleExtra;
  flags.dock_sides = kDockTopBottom;
  const bool flag_bar = h->create_bar(flags);
  if (!tool_bars) return 0;
  return flag_bar ? 1 : -1;
}
