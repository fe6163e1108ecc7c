// What the engine asks of the debugger object: its progress box, refresh
// timer, questions and command-window lines, and the procedure files,
// session requests, log and load module the command handlers reach,
// installed while the object lives.
#include "debugger/core/object/engine_services.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <thread>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/emulator/engine_hooks.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/interp/output_services.h"
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/file_commands.h"
#include "debugger/core/object/target_env_services.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/state_reset.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/optional_features.h"
#include "platform/run_inputs.h"
#include "debugger/engine/registers/register_derived.h"
#include "platform/clock.h"

namespace {

// The engine's questions: the box each is asked in and the answer that
// goes on.
struct Question {
  uint32_t number;
  int style;
  // The button that counts as going on; a different answer to the same box becomes kAnswerStop.
  int yes;
};
inline constexpr Question kQuestions[] = {
    {kAskOpenRetry, kBoxOkCancel, kAnswerOk},      {kAskCrTrimming, kBoxYesNo, kAnswerYes},
    {kAskFlashProtected, kBoxYesNo, kAnswerYes},   {kAskFullLoad, kBoxYesNo, kAnswerYes},
    {kNoticeFileChanged, kBoxOk, kAnswerOk},
};
// The count is fixed at build time because a question left out of the table would get no box and
// be answered with stop.
static_assert(std::size(kQuestions) == 5);
inline constexpr int32_t kAnswerStop = 9;

// The host's status codes of an exit request.
inline constexpr int32_t kNoticeEndProgram = 255;
inline constexpr uint32_t kErrNotUsable = 287;
inline constexpr int32_t kListLines = 20;

// Starting and set_range both come down to the core's range call. With no core the progress calls
// do nothing and the abort test answers 0.
void progress_start(int32_t total) {
  if (CDebCore* c = DebGetCore()) c->SetProgressRange(total);
}
int32_t check_abort() { return DebGetCore() ? DebGetCore()->CheckProgressAbort(1) : 0; }
int32_t step(int32_t count) { return DebGetCore() ? DebGetCore()->StepProgress(count) : 0; }
void set_range(int32_t total) {
  if (CDebCore* c = DebGetCore()) c->SetProgressRange(total);
}
void end() {
  if (CDebCore* c = DebGetCore()) c->EndProgress();
}
int32_t refresh_due() { return DebGetCore() ? DebGetCore()->IsRefreshDue() : 0; }
// Without a core there is no set-up record to read, and -1 is the answer.
int32_t communication_kind() { return DebGetCore() ? DebGetCore()->setup().target().communication : -1; }
// The box is shown only when the message number is in the table. For kAskFullLoad, Yes gives
// kAnswerGoOn and No gives kAnswerStop; the file-changed notice has just an OK button, and OK goes
// on. A number that matches no row returns kAnswerStop without asking.
int32_t ask(uint32_t message) {
  for (const Question& q : kQuestions)
    if (q.number == message) return DebMessageBox(message, q.style, "") == q.yes ? kAnswerGoOn : kAnswerStop;
  return kAnswerStop;
}
void broadcast(int32_t code, const int32_t* record) { CallUviCmnUpdateDebuggerInfo(code, record); }
void local_time(char* text) { plat::local_time_ms_text(text); }

// The table is installed by address, so it must outlive the installation; a constant at namespace
// scope does. No handler is offered for break_changed.
constexpr HostServices kServices{
    .progress_start = progress_start,
    .progress_check_abort = check_abort,
    .progress_step = step,
    .progress_set_range = set_range,
    .progress_end = end,
    .refresh_due = refresh_due,
    .communication_kind = communication_kind,
    .sleep = DebSleep,
    .ask = ask,
    .broadcast = broadcast,
    .break_changed = nullptr,
    .local_time = local_time,
    .print_line = DebCorePrintLine,
    .exec_thread_word = DebSetExecThreadWord,
    .list_lines = DebGetListLines,
};

// The MCU options' item reader: the chip information the project keeps.
// The manager writes an item without a bound, into a buffer of the size
// its callers give; the condition takes what fits its own.
int chip_item_text(int32_t item, char* out, size_t size) {
  // The full-sized buffer takes the unbounded write first. Handing the caller's own buffer to the
  // manager could overrun it when size is smaller than kChipInfoRoom.
  char text[kChipInfoRoom] = "";
  if (!out || size == 0 || DebGetChipInfo(item, text) != 0) return -1;
  text[kChipInfoRoom - 1] = 0;
  // A longer item is cut without an error: with size 8, seven characters and the terminator arrive
  // and the result is still 0.
  std::snprintf(out, size, "%s", text);
  return 0;
}

// The command handlers' operations.

int refuse() {
  // Pushes the reason and gives the failure value together, so that a handler can refuse in a
  // single return.
  err_push(kErrNotUsable);
  return -1;
}

// With no core this returns 0 and pushes nothing, since DebCmdFileRunProcedure takes a missing
// core or name as nothing to do. The control-block and macro runners below refuse instead.
int run_batch(const char* path, int32_t length, const char* block, int32_t minimise) {
  return DebCmdFileRunProcedure(path, length, block, minimise);
}

int run_control_block(const char* line) {
  CDebCore* core = DebGetCore();
  return core ? core->batch_runner().RunBlock(line, core->interpreter()) : refuse();
}

int macro_run(const char* name, int32_t length, const char* block) {
  CDebCore* core = DebGetCore();
  return core ? core->batch_runner().RunMacro(name, length, block, core->interpreter()) : refuse();
}

// The interpreter is cancelled before the host hears of the request. A non-zero argument asks for
// the end of the whole program, zero for the end of debugging alone.
void exit_request(int32_t close_program) {
  CDebCore* core = DebGetCore();
  if (!core) return;
  core->interpreter().Cancel();
  core->NotifyHostStatus(close_program ? kNoticeEndProgram : kNoticeEndDebugging, nullptr, 1);
}

int initialize(int32_t all) {
  CDebCore* core = DebGetCore();
  if (!core) return refuse();
  // The handlers' remembered positions (the memory and dump cursors, the
  // step direction) go back with the rest of the start state.
  cmd_state_reset();
  // Aliases and macros are the user's own definitions, so they go only when everything is to be
  // initialised; the handlers' remembered positions go back in both cases.
  if (all) {
    alias_remove_all();
    macro_remove_all();
  }
  DebShowPendingMessages();
  core->window_list().RefreshAll(-1);
  return 0;
}

int reset() {
  CDebCore* core = DebGetCore();
  if (!core || !core->IsSessionOpen()) return refuse();
  // The short circuit matters: the register position is set only after the target reset succeeded.
  // Failure of either step makes the result -1.
  const int result = exec_reset_target(0) != 0 || reg_position_after_reset() != 0 ? -1 : 0;
  // The refresh also runs after a failed reset, so the windows and panes are brought up to date
  // whatever the result.
  core->window_list().RefreshAll(-1);
  core->RefreshStatusPanes();
  return result;
}

void set_coverage_refresh(int32_t automatic) {
  if (CDebCore* core = DebGetCore()) core->setup().SetCoverageOption(automatic);
}
int32_t coverage_refresh() { return DebGetCore() ? DebGetCore()->setup().GetCoverageOption() : 0; }
void set_source_size(int32_t automatic) {
  if (CDebCore* core = DebGetCore()) core->setup().SetSourceSizeAuto(automatic);
}
// Without a core the answer is 1, the automatic size, unlike the neighbouring queries, which fall
// back to 0.
int32_t source_size() { return !DebGetCore() || DebGetCore()->setup().IsSourceSizeAuto() ? 1 : 0; }
void entry_call(const char* name) { CallUviFrmExecEntry(name); }

void set_batch_step(int32_t on) {
  if (CDebCore* core = DebGetCore()) core->batch_runner().SetStepMode(on);
}
int32_t batch_step() { return DebGetCore() ? DebGetCore()->batch_runner().GetStepMode() : 0; }
void set_echo_state(int32_t on) {
  // Any non-zero value is stored as 1, so echo_state reads back 0 or 1 after a set.
  if (CDebCore* core = DebGetCore()) core->setup().environment().command_echo = on ? 1 : 0;
}
int32_t echo_state() { return DebGetCore() ? DebGetCore()->setup().environment().command_echo : 0; }


// A null path is passed on as empty text, so the log's open gets a valid string; list_open and
// list_line do the same.
int log_open(const char* path, int32_t append) { return DebCommandLog().open(path ? path : "", append); }
void log_set_data(int32_t mask) { DebCommandLog().set_data(mask); }
void log_enable() { DebCommandLog().enable(); }
void log_disable() { DebCommandLog().disable(); }
void log_close() { DebCommandLog().close(); }
LogQuery log_query() { return DebCommandLog().query(); }
int list_open(const char* path, int32_t append) { return DebCommandLog().list_open(path ? path : "", append); }
int list_line(const char* line) { return DebCommandLog().list_line(line ? line : ""); }
int list_close() { return DebCommandLog().list_close(); }

void close_window_kind(int32_t kind) {
  if (CDebCore* core = DebGetCore()) core->window_list().CloseKind(kind);
}

int load_module(const char* path, int32_t flags) {
  // The command's flag bits are translated one by one into the file command's options: debug-only
  // gives 1, automatic gives 2, both together give 3.
  const int options = (flags & kLoadFlagDebugOnly ? kLoadDebugInfoOnly : 0) | (flags & kLoadFlagAutomatic ? kLoadAutoMap : 0);
  // The file command can return other non-zero engine results; the handlers see just 0 or -1.
  return DebCmdFileLoadModule(path, options) != 0 ? -1 : 0;
}

const char* load_module_name() { return DebCmdLoadedModuleName(); }

void refresh_all() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(-1);
}

// The session's inputs are known to the platform's writers by device and
// inode, whatever name reaches them.
int32_t is_session_input(const char* path) { return path && plat::input_at(path) ? 1 : 0; }

// Like kServices, this table is handed over by address and stays in place for the life of the
// program.
constexpr CoreOperations kOperations{
    .run_batch = run_batch,
    .run_control_block = run_control_block,
    .macro_run = macro_run,
    .exit_request = exit_request,
    .initialize = initialize,
    .reset = reset,
    .set_batch_step = set_batch_step,
    .batch_step = batch_step,
    .set_echo_state = set_echo_state,
    .echo_state = echo_state,
    .set_transfer_display = DebSetTrans,
    .log_open = log_open,
    .log_set_data = log_set_data,
    .log_enable = log_enable,
    .log_disable = log_disable,
    .log_close = log_close,
    .log_query = log_query,
    .list_open = list_open,
    .list_line = list_line,
    .list_close = list_close,
    .close_window_kind = close_window_kind,
    .load_module = load_module,
    .load_module_name = load_module_name,
    .refresh_all = refresh_all,
    .is_session_input = is_session_input,
    .set_coverage_refresh = set_coverage_refresh,
    .coverage_refresh = coverage_refresh,
    .set_source_size = set_source_size,
    .source_size = source_size,
    .entry_call = entry_call,
};

}  // namespace

void DebSleep(int32_t milliseconds) {
  // Zero and negative times give up the processor once without a timed sleep, so a polling loop
  // still lets other threads run.
  if (milliseconds <= 0) std::this_thread::yield();
  else std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// While a core exists the word goes through its execution control; without one it is written
// straight to the engine, so the setting is not lost.
void DebSetExecThreadWord(int32_t value) {
  if (CDebCore* core = DebGetCore()) core->exec_control().SetRamCheckOnGo(value);
  else exec_set_ram_checker_on(value);
}

int32_t DebGetListLines() { return kListLines; }

int DebGetChipInfo(int32_t item, char* buffer) {
  if (!buffer) return -1;
  // The manager's sense is turned round here: its non-zero means the item was delivered, while
  // this function reports that as 0.
  return CallUviManGetChipInfo(item, buffer) != 0 ? 0 : -1;
}

// Builds the request the communication-log command would get, with the value marked as given and
// reduced to 0 or 1, so both ways of switching share one body.
void DebSetTrans(int32_t on) {
  DebCmdRequest request;
  request.flags = kRequestValue;
  request.value = on ? 1 : 0;
  DebCmdCommLog(&request);
}

// The host services go in first and, in the removal below, come out last, so they are present
// while the other tables and hooks are installed and withdrawn. A new service needs its
// counterpart in both functions.
void install_core_engine_services() {
  install_host_services(&kServices);
  install_core_operations(&kOperations);
  opt_install_item_reader(chip_item_text);
  install_target_env_services();
  install_emulator_hooks();
}
void remove_core_engine_services() {
  // A null pointer withdraws the reader; the operations and host services are taken back the same
  // way.
  opt_install_item_reader(nullptr);
  remove_emulator_hooks();
  remove_target_env_services();
  install_core_operations(nullptr);
  install_host_services(nullptr);
}
