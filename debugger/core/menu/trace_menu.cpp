/*
 * Turns the trace commands of the menus into requests and queries for the trace window kind held
 * by the core's window list. The display commands open a window first when none is there, then ask
 * it for another kind of display. The source commands take the other direction: they ask the trace
 * for an address and pass it on to the source and assembly windows. Search and back trace work
 * through the dialog set, which must have been created already, since nothing here creates it.
 */
#include "debugger/core/menu/trace_menu.h"

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

inline constexpr int32_t kTraceKindCycle = 0, kTraceKindInstr = 1, kTraceKindSource = 2;

// Looks the kind up without opening a window; null without a core, so callers test the pointer.
CDebWindowKind* trace_kind() {
  CDebCore* core = DebGetCore();
  return core ? core->window_list().Kind(kKindTrace) : nullptr;
}

// The trace window's kind when it has a window open, opening one first.
CDebWindowKind* open_trace() {
  CDebCore* core = DebGetCore();
  if (!core) return nullptr;
  CDebWindowList& list = core->window_list();
  if (!list.HasWindowKind(kKindTrace)) list.OpenKind(kKindTrace);
  // Asked again after OpenKind, because a window that did not open must give null here and not a
  // kind without a window.
  return list.HasWindowKind(kKindTrace) ? list.Kind(kKindTrace) : nullptr;
}

int display(int32_t kind) {
  if (CDebWindowKind* trace = open_trace()) {
    DebWindowRequest r;
    r.kind = kTraceRequestKind;
    r.value = kind;
    trace->Request(r);
  }
  return 0;
}

// The code windows show where the trace line the query answers ran.
int source_of_line(int32_t code) {
  CDebCore* core = DebGetCore();
  CDebWindowKind* trace = trace_kind();
  if (!core || !trace) return 0;
  DebWindowQuery q;
  q.code = code;
  q.document = 1;
  // Any answer but 1 leaves the code windows where they are, as q.address then holds no trace
  // address.
  if (trace->Query(q) != 1) return 0;
  DebWindowRequest r;
  r.kind = kRequestShowAddressToo;
  r.value = static_cast<int32_t>(q.address);
  core->window_list().RequestKind(kKindSource, r);
  DebWindowRequest d = r;
  core->window_list().RequestKind(kKindAssembly, d);
  return 0;
}

}  // namespace

int DebCmdOpenTraceWindow(const DebCmdRequest*) {
  if (CDebWindowKind* trace = trace_kind()) trace->Open({}, nullptr);
  return 0;
}

int DebCmdTraceInstructions(const DebCmdRequest*) { return display(kTraceKindInstr); }
int DebCmdTraceCycles(const DebCmdRequest*) { return display(kTraceKindCycle); }
int DebCmdTraceSource(const DebCmdRequest*) { return display(kTraceKindSource); }

int DebCmdTraceSearch(const DebCmdRequest*) {
  CDebDialogSet& set = DebDialogSet();
  if (!set.created()) return 0;
  const char* name = CDebDialogSet::NameOf(CDebDialogSet::kTraceSearch);
  // Each showing builds the pages again from the commands enabled now.
  if (set.open_word(CDebDialogSet::kTraceSearch)) {
    // The order matters: the open sheet is destroyed and its open word cleared before Show below,
    // so that Show starts from a closed sheet.
    set.ShowNamed(name, CDebDialogSet::Showing::kDestroy, false);
    set.open_word(CDebDialogSet::kTraceSearch) = 0;
  }
  set.Show(CDebDialogSet::kTraceSearch, false);
  return 0;
}

int DebCmdTraceClear(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  // A failed clear shows its messages, and the windows are refreshed in either case.
  if (trc_clear() != 0) DebShowPendingMessages();
  core->window_list().RefreshAll(0);
  return 0;
}

int DebCmdBackTrace(const DebCmdRequest*) {
  CDebDialogSet& set = DebDialogSet();
  if (set.created()) {
    // Read before Show, which may change the word: only a dialog that was open before this command
    // gets OnChange.
    const bool open = set.open_word(CDebDialogSet::kBackTrace) != 0;
    set.Show(CDebDialogSet::kBackTrace, false);
    if (open)
      if (ModelessDialog* d = set.member(CDebDialogSet::kBackTrace)) d->OnChange(0);
  }
  // Runs even without a dialog set; the null request is fine because the callee ignores its
  // parameter.
  return DebCmdTraceSourceCurrent(nullptr);
}

int DebCmdTraceSourceCurrent(const DebCmdRequest*) { return source_of_line(kTraceQueryLineCurrent); }
int DebCmdTraceSourcePrevious(const DebCmdRequest*) { return source_of_line(kTraceQueryLinePrevious); }
int DebCmdTraceSourceNext(const DebCmdRequest*) { return source_of_line(kTraceQueryLineNext); }
int DebCmdTaskTrace(const DebCmdRequest*) { return 0; }

int DebCmdMultiTraceWindow(const DebCmdRequest*) {
  CDebCore* core = DebGetCore();
  if (!core || !open_trace()) return 0;
  core->window_list().ForEachOfKind(kKindTrace, nullptr);
  return 0;
}
