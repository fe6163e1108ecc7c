// The views of the windows this library has, registered for the frame
// host to make, with the desktop's clipboard and progress boxes: until a
// QApplication exists the windows keep the quiet stand-ins.
#include <QCoreApplication>

#include "debugger/windows/analysis_setup/qt/analysis_views.h"
#include "debugger/windows/analysis/trace/qt/trace_widget.h"
#include "debugger/windows/analysis/ramcheck/qt/ramcheck_view.h"
#include "debugger/windows/analysis/coverage/qt/coverage_widget.h"
#include "debugger/windows/analysis/performance/qt/performance_widget.h"
#include "debugger/windows/analysis/rtos/qt/object_widget.h"
#include "debugger/windows/analysis/rmem/qt/rmem_view_qt.h"
#include "debugger/windows/analysis/sequencer/qt/seq_views.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/services/qt/abort_dialog.h"
#include "debugger/windows/bases/services/qt/qt_clipboard.h"
#include "debugger/windows/dialogs/qt/views.h"
#include "debugger/windows/emulator/qt/emulator_views.h"
#include "debugger/windows/emulator/options/qt/feature_views.h"
#include "debugger/windows/main/command/qt/command_view.h"
#include "debugger/windows/main/disasm/qt/disasm_widget.h"
#include "debugger/windows/main/register/qt/register_widget.h"
#include "debugger/windows/main/memory/qt/memory_view_qt.h"
#include "debugger/windows/main/source/qt/source_widget.h"
#include "debugger/windows/main/terminal/qt/terminal_view.h"
#include "debugger/windows/main/watch/qt/tree_windows.h"

void DebRegisterAbsPageView();
// The window font command's chooser (bases/services/choosers.h, whose
// setup records clash with Qt's keywords here).
void DebRegisterFontDialog();

void DebRegisterWindowViews() {
  static bool done = false;
  if (done) return;
  done = true;
  if (QCoreApplication::instance()) {
    DebInstallQtClipboard();
    DebInstallQtProgressBoxes();
  }
  DebRegisterFontDialog();
  DebRegisterCommandView();
  DebRegisterTerminalView();
  DebRegisterDisasmView();
  DebRegisterTraceView();
  DebRegisterRegisterView();
  DebRegisterMemoryView();
  DebRegisterTreeViews();
  DebRegisterSourceView();
  DebRegisterDialogViews();
  DebRegisterAbsPageView();
  DebRegisterAnalysisSetupViews();
  DebRegisterEmulatorViews();
  DebRegisterFeatureDialogViews();
  DebRegisterRamCheckView();
  DebRegisterCoverageView();
  DebRegisterPerformanceView();
  DebRegisterObjectView();
  DebRegisterRealtimeMemoryView();
  DebRegisterSequencerViews();
}
