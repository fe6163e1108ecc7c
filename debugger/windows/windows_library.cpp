// The windows this library has, registered as the window list's kinds.
// Their holders exist in every program that loads the module; without a
// frame host (no display) they have no template and open nothing.
#include "debugger/core/state/setup_record.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "debugger/windows/bases/services/progress_box.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/commands/command_text.h"
#include "debugger/windows/dialogs/ports/port_text.h"
#include "debugger/windows/dialogs/simulation/simulation_text.h"
#include "debugger/windows/emulator/emulator_dialogs.h"
#include "debugger/windows/sheets/breaks/break_text.h"
#include "debugger/windows/sheets/environment/env_text.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/windows/analysis_setup/event-hit/event_hit_dialog.h"
#include "debugger/windows/analysis/trace/trace_doc.h"
#include "debugger/windows/sheets/trace_search/trace_search_sheet.h"
#include "debugger/windows/analysis/ramcheck/ramcheck_kind.h"
#include "debugger/windows/analysis/coverage/coverage_doc.h"
#include "debugger/windows/analysis/performance/performance_doc.h"
#include "debugger/windows/analysis/rtos/object_doc.h"
#include "debugger/windows/analysis/rmem/rmem_doc.h"
#include "debugger/windows/analysis/sequencer/seq_doc.h"
#include "debugger/windows/analysis/sequencer/seq_graph_doc.h"
#include "debugger/windows/analysis/sequencer/seq_text.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/kinds/window_titles.h"
#include "debugger/windows/dialogs/registration.h"
#include "debugger/windows/emulator/timer/time_measure_dialog.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/disasm/disasm_doc.h"
#include "debugger/windows/main/register/register_doc.h"
#include "debugger/windows/main/memory/memory_doc.h"
#include "debugger/windows/main/local/local_doc.h"
#include "debugger/windows/main/symbol/symbol_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/terminal/terminal_doc.h"
#include "debugger/windows/main/watch/watch_doc.h"
#include "debugger/windows/window_reopen.h"

namespace {

// Gives the maker for a kind whose document takes no constructor argument. The outer lambda makes
// the holder for the id; the inner one, handed to that holder, makes a new Doc and ignores the
// kind it receives. Neither captures anything, so the maker stays valid after this call returns.
template <typename Doc>
DebWindowKindMaker holder_of() {
  return [](int32_t id) {
    return std::make_unique<CDebKindHolder>(id, [](int32_t) { return std::make_unique<Doc>(); });
  };
}

}  // namespace

// Every string table and label translation of the windows, at once: the
// registry refuses a second text for an id when the module loads, not when
// a window first asks for its own.
void DebRegisterWindowTexts() {
  // The registry refuses a second text for an id it already holds, so where two tables word one id
  // differently the earlier call's words stay. Moving a line here can change what such an id
  // shows.
  DebRegisterWindowTitles();
  DebRegisterDialogTexts();
  DebRegisterAbortTexts();
  DebRegisterAnalysisTexts();
  DebRegisterTraceTexts();
  DebRegisterPerformanceTexts();
  DebRegisterRealtimeMemoryTexts();
  DebRegisterObjectTexts();
  DebRegisterSequencerTexts();
  DebRegisterCommandTexts();
  DebRegisterPortTexts();
  DebRegisterSimulationTexts();
  DebRegisterBreakTexts();
  DebRegisterEnvironmentTexts();
  DebRegisterEmulatorTexts();
}

void DebRegisterWindowHolders() {
  // Later calls return at once, so each test or host may call this without registering the kinds
  // again. The flag is set before the work begins, so a call made from inside one of the
  // registrations would return as well instead of recursing.
  static bool done = false;
  if (done) return;
  done = true;
  DebRegisterWindowTexts();
  DebRegisterDialogModels();
  DebRegisterEventHitWindow();
  DebRegisterTimeMeasureDialog();
  DebRegisterWindowKind(kKindCommand, holder_of<CCmdDoc>());
  DebRegisterWindowKind(kKindTerminal, holder_of<CTermDoc>());
  DebRegisterWindowKind(kKindRegister, holder_of<CRegDoc>());
  // This kind has a holder class of its own, so it is made directly; holder_of can only make a
  // plain CDebKindHolder. The coverage, performance and object kinds below do the same.
  DebRegisterWindowKind(kKindAssembly, [](int32_t id) { return std::make_unique<CDAsmWindowKind>(id); });
  DebRegisterWindowKind(kKindMemory, holder_of<CMemDoc>());
  DebRegisterWindowKind(kLocalKind, holder_of<CLclDoc>());
  DebRegisterWindowKind(kSymbolKind, holder_of<CSymDoc>());
  // One document class serves all the watch kinds and must be told which it is, so the inner
  // lambda passes the kind on to CWchDoc. With holder_of the number would be lost.
  for (int32_t kind : kWatchKinds)
    DebRegisterWindowKind(kind, [](int32_t id) {
      return std::make_unique<CDebKindHolder>(id, [](int32_t k) { return std::make_unique<CWchDoc>(k); });
    });
  DebRegisterRamCheckWindow();
  DebRegisterWindowKind(kKindCoverage, [](int32_t id) { return std::make_unique<CCovWindowKind>(id); });
  DebRegisterWindowKind(kKindPerformance, [](int32_t id) { return std::make_unique<CPfmWindowKind>(id); });
  DebRegisterWindowKind(kKindObject, [](int32_t id) { return std::make_unique<CObjWindowKind>(id); });
  DebRegisterRealtimeMemoryTexts();
  DebRegisterRealtimeMemoryWindow();
  DebRegisterSequencerTexts();
  DebRegisterSequenceWindow();
  DebRegisterSequenceGraphWindow();
  DebRegisterTraceWindow();
  DebRegisterTraceSearchSheet();
  DebRegisterSourceHolder();
  DebRegisterSourceStep();
  // The set-up belongs to the core and reaches the windows through this function pointer.
  // DebReopenWindow looks up the holder of the kind it is given and answers 1 where there is none,
  // so the kinds are registered before the opener is set.
  CDebSetup::SetWindowOpener(DebReopenWindow);
}
