// The windows a loaded set-up lists, opened again with what the set-up
// kept for them: each kind's holder gets the argument its window opens
// with when the user opens it, filled from the set-up instead.
#include "debugger/windows/window_reopen.h"

#include <string>

#include "debugger/core/menu/analysis_menu.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/disasm/disasm_doc.h"
#include "debugger/windows/main/register/register_doc.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/watch/watch_doc.h"

namespace {

inline constexpr int kOpened = 0, kNotOpened = 1;
inline constexpr int kCommandTrace = 35440;
inline constexpr int kCmdSequence = 35601;

DebWindowRequest source_argument(const CDebSetup& setup, const std::string& name) {
  const int32_t mode = setup.SourceMode(name);
  const bool known_mode = mode == kModeSource || mode == kModeMixed;
  const int32_t line = setup.SourceLine(name);
  return DebSourceArgRequest({known_mode ? kOpenLine | kOpenMode : kOpenLine, known_mode ? mode : 0,
                              static_cast<uint32_t>(line > 0 ? line : 1)});
}

// The argument of a kind's window; false when it opens with none.
bool argument_of(int32_t kind, const std::string& name, const CDebSetup& setup, DebWindowRequest& out) {
  const WindowDisplay& d = setup.display();
  if (is_source_kind(kind)) {
    out = source_argument(setup, name);
    return true;
  }
  const int watch = DebWatchNumber(kind);
  if (watch >= 0) {
    out.kind = kRequestWatchOpen;
    setup.GetWatchList(watch, out.items);
    return true;
  }
  switch (kind) {
    case kKindAssembly:
      out.kind = kOpenAtAddress;
      out.value = static_cast<int32_t>(d.assembly_address.address);
      return true;
    case kKindRegister:
      // An empty selection leaves the table's own shown flags.
      if (d.register_selection.empty()) return false;
      out.kind = kOpenRegisterSelection;
      for (uint16_t index : d.register_selection) out.items.push_back(std::to_string(index));
      return true;
    case kKindMemory:
      // The panes' units, ASCII columns, widths and split the document
      // takes from the set-up itself; the first pane's address comes here.
      out.kind = kSelectionAddress;
      out.value = static_cast<int32_t>(d.memory.first.address.address);
      return true;
    case kKindCommand:
      out.kind = kArgumentHistory;
      out.value = d.history_limit;
      // The window keeps the newest line first.
      out.items.assign(d.history.rbegin(), d.history.rend());
      return true;
    default: return false;
  }
}

// The analysis windows reopen through their commands, as the user opens
// them (the coverage window with its panes from the emulator's
// environment), and only while the command may run.
struct CommandOpener {
  int32_t kind;
  int command;
  int (*body)(const DebCmdRequest*);
};
constexpr CommandOpener kCommandOpeners[] = {
    {kKindObject, 35490, DebCmdOpenObjectWindow},
    {kKindCoverage, 35466, DebCmdOpenCoverageWindow},
    {kKindPerformance, 35472, DebCmdOpenPerformanceWindow},
    // The sequencer command decides by the emulator's family what opens.
    {kKindSequence, kCmdSequence, DebCmdSequence},
};

}  // namespace

int DebReopenWindow(int32_t kind, const std::string& name, CDebSetup& setup) {
  // The kinds without a window here (the multi-trace and I/O settings
  // records) open nothing.
  CDebKindHolder* holder = DebKindHolder(kind);
  if (!holder || !holder->HasTemplate()) return kNotOpened;
  if (is_source_kind(kind) && name.empty()) return kNotOpened;
  // The trace window comes back through its command: not where the
  // target has no trace.
  if (kind == kKindTrace && !DebIsCommandEnabled(kCommandTrace)) return kNotOpened;
  for (const CommandOpener& o : kCommandOpeners)
    if (o.kind == kind) {
      if (DebIsCommandEnabled(o.command) == 0) return kNotOpened;
      o.body(nullptr);
      return holder->FindDocument(nullptr) ? kOpened : kNotOpened;
    }
  DebWindowRequest argument;
  const bool has_argument = argument_of(kind, name, setup, argument);
  if (holder->OpenWindow(is_source_kind(kind) ? name : std::string(), has_argument ? &argument : nullptr) != 1)
    return kNotOpened;
  return holder->FindDocument(is_source_kind(kind) ? &name : nullptr) ? kOpened : kNotOpened;
}
