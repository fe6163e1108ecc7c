// The debugger module's one object: it owns the debug session (the target
// module loaded from the set-up file, bound, its device and target open),
// the session's records and the services towards the IDE host.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "debugger/core/object/members.h"
#include "debugger/core/object/flag_bar_state.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/progress_box.h"
#include "debugger/core/object/target_info.h"
#include "debugger/core/object/trace_toolbar.h"
#include "debugger/core/state/io_port.h"
#include "debugger/core/state/setup_record.h"

struct EventRecord;

// The value record the program counter is read into.
struct DebValueRecord {
  uint32_t value = 0;
  int valid = 0;
};

// The status-bar panes the core writes.
inline constexpr int kPaneKind = 1, kPaneStatus = 3, kPanePower = 4, kPanePointer = 5;
inline constexpr int kPaneCount = 6;

// The host notice codes of the session.
inline constexpr int32_t kNoticeCommands = 1, kNoticeStatusBar = 8, kNoticeEndDebugging = 13;

class CDebCore {
 public:
  CDebCore();
  ~CDebCore();
  CDebCore(const CDebCore&) = delete;
  CDebCore& operator=(const CDebCore&) = delete;

  // The session.
  int StartSession(int force_wizard, const char* path);
  int RestartSession(const char* path);
  int EndSession();
  int OpenSession(int force_wizard, const char* path);
  int LoadTargetDll();
  int OpenTarget();
  int RunMonitorLoader();
  void CloseDevice();
  void FreeTargetDll();
  void ResetSessionState();
  void TearDownSession();
  int InitSessionMembers(int flag);
  int ExitSessionMembers();
  int InitEngine(int flag);
  int ReinitSession(int flag);
  // The quit-session command: the interpreter cancelled, the host told to
  // end debugging.
  void QuitSession();

  // Broadcasts to the two set-up file objects.
  int BroadcastReadRegistry();
  int BroadcastWriteRegistry();
  int BroadcastReadChangeFlag(const char* path);
  int BroadcastLoad(const char* path);
  int BroadcastApplyCommunication();
  int BroadcastReadInformation(const char* path);
  int BroadcastLoadAfterTarget();
  int BroadcastBeginWriteIfFile(const char* loaded_module);
  int BroadcastLoadExtra(const char* path);
  int BroadcastSave(const char* path, int force);
  int BroadcastEmulatorRefresh();
  int BroadcastEmulatorReload();
  int BroadcastReset();
  int BroadcastSetDefaults();
  int BroadcastSessionEnd();
  int SaveSetupAs(const char* path, int force);

  // Host notices, panes and bars.
  int NotifyHostStatus(int32_t code, const char* text, int post);
  void SetStatusbar(const std::array<int, kPaneCount>& panes) { status_panes_ = panes; }
  const std::array<int, kPaneCount>& status_panes() const { return status_panes_; }
  void RefreshStatusPanes();
  // What follows a refresh of the windows by the change mask: the
  // program counter's and the registers' panes, the project bar's pages,
  // the emulator's event display and the time-measurement windows. 1 when
  // the pages took it, else 0.
  int AfterWindowRefresh(uint32_t mask);
  void EnableToolBars(int invalidate_only);
  void DisableToolBars(int invalidate_only);
  int toolbars_enabled() const { return toolbars_enabled_; }
  // The progress box of long operations.
  int CheckProgressAbort(int pump);
  int ShowProgressText(int pump, const std::string& text);
  void EndProgress();
  void SetProgressRange(int total);
  int StepProgress(int count);
  int StepMonitorLoad(int count, int wait, const std::string& name);
  int SetProgressMessage(const std::string& text, int progress);
  void RequestAbort() { abort_pressed_ = 1; }
  ProgressBox* progress_box() const { return progress_box_.get(); }

  // Runs on the execution thread. A run started is left to end by
  // itself: the main window hears 0x501 and calls OnProgramStopped. A
  // run waited for returns after its stop was handled (its start's
  // failure, or the result the run ended with).
  int IsTargetRunning() const;
  int StartExecution(int kind, int step_unit, int refresh_switch);
  int StartExecution(const RunSetup& setup);
  int RunAndWait(int kind, int step_unit, int refresh_switch);
  int RunAndWait(const RunSetup& setup);
  // The stop command: with quick only the abort request; otherwise until
  // the target stopped, offering a reset when it does not.
  int StopExecution(int quick);
  // The main window's part when a run ended (0x501): the status text,
  // the call's result, the bars; a break that does not keep the program
  // stopped runs its command list and lets the program go on.
  int OnProgramStopped(int how);
  void SetProgramCounter(uint32_t pc) { program_counter_ = {pc, 1}; }
  const DebValueRecord& program_counter() const { return program_counter_; }
  void SetExecuting(int on) { executing_ = on; }

  // Run helpers.
  int GetStepUnit() const;
  int IsManagerExecuting() const;
  int GetSessionTargetKind() const;
  // After a stop the execution thread reported: the result of a function
  // call that ended, to the client's callback, the result dialog or the
  // command window.
  void ShowCallResult(int returned);

  // The module interface's InitInstance: the debug and trace tool bars
  // and the flag bar, asked of the host's main frame. 1 when all exist,
  // -1 when only the flag bar failed, 0 when a tool bar failed.
  int OnInitInstance();

  // The host's menu customisation: the debugger's items in the host's
  // menus. Each stores the position the host gave; the counts are those
  // of the item queries.
  void SetCustomizeMenu() {}
  int CustomizeFile(int position, int* count);
  int CustomizeEdit(int position, int* count);
  int CustomizeWindow(int position, int* count);
  int CustomizeHelp(int position, int* count);
  // The entries inserted into the pop-up at the position.
  int CustomizeView(int position, int insert_index, int* count);
  int CustomizeViewBar(int position, int sub_position, int insert_index);
  int CustomizeSetup(int position, int insert_index, int* count);
  int CustomizeAddin(int position, int* count, std::string* title);
  int customize_position(int which) const { return customize_positions_[static_cast<size_t>(which)]; }

  // The refresh timer: milliseconds since the module was loaded.
  void SetRefreshInterval(uint32_t milliseconds);
  int IsRefreshDue();

  // Where the target module and the modules beside it are loaded from; a
  // console host that names a module by its path sets its directory.
  std::string ModuleDirectory() const;
  void SetModuleDirectory(const std::string& dir) { module_dir_ = dir; }
  // A chip type the host names in place of the project's (-1: none): the
  // target selects it before it opens, as it would the project's.
  void SetHostChipType(int32_t type) { host_chip_type_ = type; }
  int32_t HostChipType() const { return host_chip_type_; }
  // The help file the command window's help opens (the host names it).
  const std::string& GetHelpFilePath() const { return help_file_path_; }
  void SetHelpFilePath(const std::string& path) { help_file_path_ = path; }
  // The tool root above that directory, where the data files are.
  std::string ToolRoot() const;

  // Accessors.
  int GetEnglishResources() const { return english_resources_; }
  void SetEnglishResources(int on) { english_resources_ = static_cast<int16_t>(on); }
  int IsSessionOpen() const { return session_open_; }
  int IsTargetReady() const { return target_ready_; }
  void SetTargetReady(int on) { target_ready_ = on; }
  int GetOmOption() const { return om_option_; }
  void SetOmOption(int on) { om_option_ = on; }
  int IsExecuting() const { return executing_; }
  // A run is being waited for on the host's thread (a run command of the
  // command window or a batch file): the host's events are served inside
  // that wait, and nothing it does may take the core from under it.
  bool IsWaitingForRun() const { return run_waits_ > 0; }
  void* GetTargetDllHandle() const { return target_dll_; }
  const std::string& target_dll_path() const { return target_dll_path_; }
  CDebSetup& setup() { return setup_; }
  CDebMessage& messages() { return messages_; }
  CDebIOPort& io_port() { return io_port_; }
  CCmdInterpreter& interpreter() { return interpreter_; }
  CBatchRunner& batch_runner() { return batch_runner_; }
  StartupOptions& startup_options() { return startup_options_; }
  CEmuEnvironment& emulator_environment() { return emulator_environment_; }
  const CDebMcuInfo& mcu_info() const { return mcu_info_; }
  CDebMcuInfo& mcu_info() { return mcu_info_; }
  CExecControl& exec_control() { return exec_control_; }
  CDebVarTable& var_table() { return var_table_; }
  DebTargetInfo& target_info() { return target_info_; }
  CDebPageList& page_list() { return workspace_pages_.list(); }
  CDebWindowList& window_list() { return window_list_; }
  TimeMeasurement& time_measurement() { return time_measurement_; }
  const EmulatorState& emulator_state() const { return emulator_state_; }
  const std::string& series_text() const { return series_text_; }
  void SetSeriesText(const std::string& text) { series_text_ = text; }
  void SetFindText(const std::string& text) { find_text_ = text; }
  const std::string& find_text() const { return find_text_; }
  void SetFindDown(int down) { find_down_ = down; }
  int find_down() const { return find_down_; }
  void SetFindCase(int match_case) { find_option_ = match_case; }
  int find_case() const { return find_option_; }

  // The menu commands: a command (code 0) runs its handler, an update
  // (code -1, the host's command-update record as extra) sets its state;
  // 1 when the core handled it.
  int OnCmdMsg(unsigned id, int code, void* extra, void* handler_info);
  CControlToolBar& trace_toolbar() { return trace_toolbar_; }
  CDebFlagBarState& flag_bar_state() { return flag_bar_state_; }

  // Event and sequencer operations of the exports and the event breaks:
  // the engine's answer, after the windows redrew what it changed.
  int32_t GetEventMax() const;
  int SetEventAndRefresh(const EventRecord* record);
  // 3 or 4 for a number that holds no event.
  int GetEventAndRefresh(int32_t number, EventRecord* out);
  int CancelEventsAndRefresh(int32_t count, const int32_t* numbers);
  int EnableEventsAndRefresh(int32_t count, const int32_t* numbers);
  int DisableEventsAndRefresh(int32_t count, const int32_t* numbers);
  int ResetEventsAndRefresh();
  int SetSequenceLevelAndRefresh(int level, int event, int pass_count, int next_level, int trace);
  int ResetSequenceAndRefresh();
  int CancelSequenceLevelAndRefresh(int level, int event);
  // The condition flags of the stopped program into the flag bar's state.
  void UpdateFlagState();
  void ClearAnalysisChangeFlags();
  // The IDE's transport queries: an empty type text, transport type 3, and
  // the speeds of link kind 0 (serial) and 2 (USB); none for another kind.
  static char* GetDebuggerDllTypeText(char* out);
  static int GetIceTransType();
  static int GetIceTransSpeeds(int kind, int* count, int** table);
  // 1 when the CPU information is new enough; else 10500 is shown and 0.
  static int CheckCpuInfoVersion();
  // Both set-up records into their memory images and back, around a
  // change of the emulator's debug function.
  int SaveStateImage();
  int RestoreStateImage();

 private:
  void wait_cursor() {}
  void refresh_pointer_pane();
  template <typename SetupCall, typename EnvironmentCall>
  int broadcast(int row, SetupCall setup_call, EnvironmentCall environment_call);
  template <typename Call>
  int forward_and_refresh(Call call);
  void pump_messages();
  bool pump_host_events();
  void offer_reset_box();
  int resume_after_break();

  // Members in the order the object declares them.
  int16_t english_resources_ = 0;
  std::string target_dll_path_;
  std::string module_dir_;
  int32_t host_chip_type_ = -1;
  std::string help_file_path_;
  std::string series_text_;
  std::array<int, 7> customize_positions_{};
  std::unique_ptr<ide::MenuEntry> addin_menu_;
  std::array<int, kPaneCount> status_panes_{-1, -1, -1, -1, -1, -1};
  int target_ready_ = 0;
  int om_option_ = 0;
  // The set-up wizard wrote the session's set-up file as it opened.
  bool set_up_by_wizard_ = false;
  int session_open_ = 0;
  int toolbars_enabled_ = 1;
  void* target_dll_ = nullptr;
  CDebSetup setup_;
  CEmuEnvironment emulator_environment_;
  StartupOptions startup_options_;
  CDebMcuInfo mcu_info_;
  CBatchRunner batch_runner_;
  CDebVarTable var_table_;
  DebTargetInfo target_info_;
  CCmdInterpreter interpreter_;
  CDebMessage messages_;
  CDebIOPort io_port_;
  EmulatorState emulator_state_;
  CDebWindowList window_list_;
  TimeMeasurement time_measurement_;
  WorkspacePages workspace_pages_;
  std::string find_text_;
  int find_down_ = 0, find_option_ = 0;
  CExecControl exec_control_;
  int executing_ = 0;
  // Run waits on the stack, and whether the stop handled inside one asks
  // it to go on.
  int run_waits_ = 0;
  int resume_pending_ = 0;
  DebValueRecord program_counter_;
  std::unique_ptr<ProgressBox> progress_box_;
  int abort_pressed_ = 0;
  int progress_total_ = 1, progress_position_ = 0;
  std::atomic<uint32_t> last_refresh_tick_{0};
  std::atomic<uint32_t> refresh_interval_{0};
  std::string text1_, text2_, text3_, text4_;
  int spare_word_ = 0;
  // The command map's state.
  CControlToolBar trace_toolbar_;
  CDebFlagBarState flag_bar_state_;
};

// A go with the session's go settings.
RunSetup DebGoSetup();
// A run of the kind with the interrupt mask, trace start and interrupt
// skip the session set for it.
RunSetup DebRunSetupOf(int kind);

// The debugger object, null before InitDLL and after ExitDLL.
CDebCore* DebGetCore();
// The main window the host registered as the sink of the debugger's
// notices; null before.
ide::MainWindowSink* DebGetMainWnd();
// InitDLL's and ExitDLL's part: makes (or deletes) the one object.
CDebCore* DebCreateCore();
void DebDeleteCore();

// The kind text of pane 1: "SIM", "ICE", "MON", or empty.
std::string DebGetDebugKindText();

// The condition flags T, S, I, N, Z, V and C into the flag bar's state, 1
// set and 0 clear; a flag whose read fails keeps its word. -1 when any
// failed. A running target's flags come from the values last read.
int DebReadFlagState(CDebFlagBarState& state, bool running);
