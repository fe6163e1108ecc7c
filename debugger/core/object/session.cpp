// The debug session's start and end as named step lists.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/setupfile/setup_values.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/bindings/target_binder.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/boot_rom.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/object/file_commands.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/target/target_settings.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/shared_library.h"

#include <unistd.h>

namespace {

inline constexpr uint32_t kErrReadOnly = 6401, kErrCpuInformation = 6402, kErrMustUpdate = 6404;
inline constexpr uint32_t kErrSetupFile = 8706, kErrNoModule = 10499, kErrCannotOpen = 515;
inline constexpr uint32_t kErrSupplyVoltage = 1036, kErrOutsideMap = 267, kErrSessionNotOpened = 302;
inline constexpr uint32_t kAskSwitchOn = 8350, kAskEndForWizard = 8076;
inline constexpr int32_t kSetupPathSize = 260;
inline constexpr int kCancelled = -3;
inline constexpr char kUsbModule[] = "UxUSB.so";
inline constexpr char kMonitorLoader[] = "WvBoot.so";

// The commands the session sends the target at its steps.
inline constexpr int32_t kSendStart = 0, kSendReady = 1, kSendStartupDone = 2, kSendLoaded = 3, kSendOpen = 4;
inline constexpr int32_t kCommandSession = 3;
void send(int32_t command, int32_t word) { CallWvdiEnvSendCommand(command, word, 0); }

// The models whose session sets the watch voltage and waits for the
// user's supply.
inline constexpr int32_t kVoltageModels[] = {320, 328, 336};
bool voltage_model(int32_t id) {
  for (int32_t m : kVoltageModels)
    if (m == id) return true;
  return false;
}

inline constexpr int32_t kChipNeedsCheck = 80, kModelNeedsCheck = 336;

bool writable(const std::string& path) {
  if (::access(path.c_str(), F_OK) == 0) return ::access(path.c_str(), W_OK) == 0;
  // No file yet: it can be made when its directory can be written.
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return ::access(dir.c_str(), W_OK) == 0;
}

// A set-up file not made yet, or made and left empty (a new project's):
// nothing in it is wrong, the wizard fills it.
bool blank_setup_file(const std::string& path) {
  if (plat::input_state(path) == plat::InputState::kMissing) return true;
  plat::InputFile in;
  plat::InputFileOptions options;
  options.max = 4096;
  options.note = false;
  if (in.read(path, options) != plat::InputFault::kNone) return false;
  for (const uint8_t b : in.bytes())
    if (b != ' ' && b != '\t' && b != '\r' && b != '\n') return false;
  return true;
}

// The monitor loader's check results and the messages they give.
struct CheckMessage {
  int32_t result;
  uint32_t message;
};
inline constexpr CheckMessage kCheckMessages[] = {
    {1, 9730},   {2, 8706},   {3, 9218},   {4, 9219},   {5, 8705},   {6, 9732},   {7, 9224},   {8, 9223},
    {257, 5124}, {258, 6403}, {513, 285},  {514, 1039}, {515, 1537}, {516, 1027}, {517, 1026}, {518, 1046},
    {519, 520},  {520, 1028}, {521, 1043}, {522, 264},  {523, 516},  {524, 1038}, {525, 1037}, {526, 1036},
    {527, 2305}, {528, 1025}, {529, 515},  {530, 1543}, {531, 1542}, {532, 1540}, {533, 1541},
};
static_assert(std::size(kCheckMessages) == 31);
inline constexpr uint32_t kCheckOther = 6;

inline constexpr uint32_t kRegPc = 0x0006, kRegPcb = 0x0008;
int reg_read_pc(uint32_t* out) {
  uint32_t pc = 0, pcb = 0;
  if (reg_read(kRegPc, &pc) != 0 || reg_read(kRegPcb, &pcb) != 0) return -1;
  *out = (pcb << 16) | (pc & 0xFFFF);
  return 0;
}

// Whether every message pushed from index `from` on is the memory map's
// refusal: the one a read gives before the user set a map up.
bool only_outside_map(int32_t from) {
  for (int32_t i = from; i < err_count(); ++i)
    if (err_number_at(i) != kErrOutsideMap) return false;
  return true;
}

uint32_t check_message(int32_t result) {
  for (const CheckMessage& c : kCheckMessages)
    if (c.result == result) return c.message;
  return kCheckOther;
}

}  // namespace

namespace {

bool read_whole_file(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void restore_whole_file(const std::string& path, const std::string& bytes) {
  std::string now;
  if (read_whole_file(path, now) && now == bytes) return;
  plat::OutputFile out;
  if (!out.open(path, "wb")) return;
  std::fwrite(bytes.data(), 1, bytes.size(), out.stream());
  out.finish(true);
}

}  // namespace

int CDebCore::StartSession(int force, const char* path) {
  send(kCommandSession, kSendStart);
  ResetSessionState();
  std::string setup_text;
  startup_options_.Read(setup_text);
  if (path && *path) {
    setup_text = path;
  } else {
    session_open_ = 0;
    char name[kSetupPathSize + 1] = "";
    if (CallUviManDLLGetDebsupfile(name, kSetupPathSize) > 0) setup_text = name;
  }
  wait_cursor();
  if (!OpenSession(force, setup_text.empty() ? nullptr : setup_text.c_str())) {
    startup_options_.ClearCommands();
    setup_.release_gathered();
    TearDownSession();
    session_open_ = 0;
    return -1;
  }
  wait_cursor();
  if (exec_control_.Create() != 0) {
    startup_options_.ClearCommands();
    setup_.release_gathered();
    TearDownSession();
    session_open_ = 0;
    dbg_session_end();
    CallWvdiDeviceClose();
    return -1;
  }
  exec_control_.SetRealtimeDisplay(rtmem_display_flag());
  RefreshStatusPanes();
  emulator_state_.SetReady(1);
  emulator_state_.Start();
  time_measurement_.Reset();
  time_measurement_.Start();
  workspace_pages_.Start();
  DebDialogSet().CreateAll();
  // A session opens before its memory map is set: a program counter the
  // map keeps from being read is simply not known yet.
  uint32_t pc = 0;
  const int32_t pending = err_count();
  if (reg_read_pc(&pc) == 0) program_counter_ = {pc, 1};
  else if (!only_outside_map(pending)) DebShowPendingMessages();
  else while (err_count() > pending) err_remove(pending);
  setup_.take_over_gathered();
  const int32_t type = DebInfoGetDebugType();
  if ((type == kDebugSimulator && CallWvdiEnvGetChip() == kChipNeedsCheck) ||
      (type == kDebugEmulator && CallWvdiEnvGetMonitorID() == kModelNeedsCheck)) {
    if (DebLoadBootRom() != 0) {
      DebShowPendingMessages();
      // The end saves as every end does (its modules let go of the
      // session's state there), but the file keeps the user's settings,
      // not the half-made session's.
      std::string kept;
      const bool had = !setup_text.empty() && read_whole_file(setup_text, kept);
      if (session_open_) EndSession();
      if (had) restore_whole_file(setup_text, kept);
      CallUviCmnUpdateDebuggerInfo(11, nullptr);
      return -1;
    }
  }
  send(kCommandSession, kSendStartupDone);
  wait_cursor();
  startup_options_.RunCommands();
  if (DebCmdFileRunProcedure(setup_.target().start_batch.c_str(), 0, nullptr, 0) == kCancelled) return -1;
  send(kCommandSession, kSendLoaded);
  wait_cursor();
  // The session the set-up wizard has just made loads the project's
  // program, as a user who asked to debug the project expects, whether or
  // not the new set-up asks for loading at every start.
  if (setup_.target().auto_load || set_up_by_wizard_) {
    DebCmdLoadTarget();
    if (!session_open_) return -1;
  }
  if (err_count() > 0 && err_number_at(0) != 0) DebShowPendingMessages();
  if (!session_open_) return -1;
  EnableToolBars(0);
  NotifyHostStatus(kNoticeCommands, nullptr, 1);
  NotifyHostStatus(kNoticeStatusBar, nullptr, 1);
  send(kCommandSession, kSendReady);
  return 0;
}

int CDebCore::RestartSession(const char* path) {
  if (DebMessageBox(kAskEndForWizard, kBoxOkCancel, "") == kAnswerCancel) return -1;
  // A session that would not end is kept, and the new one not started.
  if (EndSession() != 0) return -1;
  return StartSession(1, path);
}

int CDebCore::OpenSession(int force, const char* given) {
  wait_cursor();
  std::string path;
  if (given) {
    path = given;
  } else {
    char name[kSetupPathSize + 1] = "";
    if (CallUviManDLLGetDebsupfile(name, kSetupPathSize) <= 0) return 0;
    path = name;
  }
  if (!writable(path)) {
    err_push_text(kErrReadOnly, path.c_str());
    DebShowPendingMessages();
  }
  bool must_update = false;
  // The manager shares the process and may rewrite the file (conversion,
  // wizard): the image kept from an earlier session must not outlive that.
  setup_file_forget();
  if (CallUviManDLLConvertsupfile(path.c_str()) != 0) {
    DebShowPendingMessages();
  } else if (CallUviManDLLChecksupfile(path.c_str()) != 0) {
    err_push_text(kErrMustUpdate, path.c_str());
    if (DebShowPendingMessages() != kAnswerOk) return 0;
    must_update = true;
  }
  BroadcastReadChangeFlag(path.c_str());
  const bool incomplete = BroadcastLoad(path.c_str()) != 0;
  // The wizard opens on a new or empty file without an error first.
  if (incomplete && blank_setup_file(path)) err_clear();
  // An emulator's monitor combination older than the debugger knows (or
  // one the file keeps for another MCU) needs the wizard.
  if (!must_update && setup_.debug_type() == kDebugEmulator && mon_combination_version_old()) {
    err_push_text(kErrMustUpdate, path.c_str());
    if (DebShowPendingMessages() != kAnswerOk) return 0;
    must_update = true;
  }
  const int32_t type = setup_.debug_type();
  const bool unset = type == kDebugTypeUnset || (type != kDebugSimulator && setup_.target().communication == kCommUnset);
  if (force || incomplete || must_update || unset) {
    DebShowPendingMessages();
    if (CallUviManSetDebsupfile(path.c_str()) == 0) {
      setup_.release_gathered();
      return 0;
    }
    set_up_by_wizard_ = true;
    setup_file_forget();
    if (BroadcastLoad(path.c_str()) != 0) {
      DebShowPendingMessages();
      return 0;
    }
  }
  if (!LoadTargetDll()) return 0;
  BroadcastApplyCommunication();
  if (mcu_info_.Check(ToolRoot()) != 0) {
    err_clear();
    err_push(kErrCpuInformation);
    DebShowPendingMessages();
  }
  wait_cursor();
  pump_messages();
  if (OpenTarget() != 0) {
    DebShowPendingMessages();
    setup_.release_gathered();
    return 0;
  }
  BroadcastReadInformation(path.c_str());
  if (BroadcastLoadAfterTarget() != 0) {
    DebShowPendingMessages();
    setup_.release_gathered();
    dbg_session_end();
    CallWvdiDeviceClose();
    return 0;
  }
  emulator_state_.Refresh();
  return 1;
}

int CDebCore::LoadTargetDll() {
  const std::string& name = setup_.target().virtual_cpu_file;
  if (name.empty()) {
    err_push(kErrSetupFile);
    DebShowPendingMessages();
    return 0;
  }
  const std::string file = setupfile::module_file_name(name);
  target_dll_path_ = ModuleDirectory() + (file.empty() ? name : file);
  std::string why;
  void* module = file.empty() ? nullptr : plat::open_library(target_dll_path_, why);
  if (!module) {
    err_push_text(kErrNoModule, target_dll_path_.c_str());
    DebShowPendingMessages();
    return 0;
  }
  target_dll_ = module;
  target_dll_path_set(target_dll_path_.c_str());
  WvdiWrapBind(module);
  CallWvdiDllSetCommonHandle(DebGetCommonInstance());
  CallWvdiDllInitPeripheral(module);
  return 1;
}

int CDebCore::OpenTarget() {
  send(kSendOpen, startup_options_.command_word);
  const int32_t type = DebInfoGetDebugType();
  if (type == kDebugEmulator && setup_.target().monitor_load == 1 && RunMonitorLoader() == -1) return -1;
  int32_t device = 0;
  if (type != kDebugSimulator) {
    const SetupTarget& t = setup_.target();
    switch (t.communication) {
      case kCommRs: device = CallWvdiDeviceOpenRS(t.serial_port.c_str(), t.baud_rate, 1); break;
      case kCommLan: device = CallWvdiDeviceOpenLAN(t.lan_host.c_str()); break;
      case kCommUsb: device = CallWvdiDeviceOpenUSB((ModuleDirectory() + kUsbModule).c_str()); break;
      default: break;
    }
  }
  session_open_ = 1;
  if (om_option_ == 1) CallWvdiDeviceSetMonitor(1);
  if (device != 0) return device;
  deb_addr reset_address{};
  uint32_t reset_value = 0;
  if (DebGetResetAddress(&reset_address, &reset_value))
    CallWvdiEnvSetResetAfterMode(1, &reset_address, static_cast<int32_t>(reset_value));
  CallWvdiEnvSetModePin(reinterpret_cast<void*>(static_cast<intptr_t>(CallUviManGetDebModePin())));
  // The target selects the project's chip before it opens: its checks
  // at the open (the emulators' monitor version) depend on the chip.
  McuSetup chip = mcu_info_.ToSetup();
  if (host_chip_type_ >= 0) chip.chip = host_chip_type_;
  int result = dbg_open_target(type, chip.chip >= 0 ? &chip : nullptr);
  if (result == 0 && voltage_model(CallWvdiEnvGetMonitorID())) {
    if (volt_watch_apply() != 0) {
      err_push(kErrSupplyVoltage);
      result = -1;
    } else {
      // The user's supply must be on before the session goes on.
      int32_t state = 0;
      while (result == 0 && volt_user_read(&state) == 0 && state != 1) {
        if (DebMessageBox(kAskSwitchOn, kBoxOkCancel, "") == kAnswerCancel) result = -1;
      }
    }
  }
  if (result == 0) {
    result = InitEngine(0);
    // A target step that failed without a word must not end the open
    // unexplained.
    if (result != 0 && err_count() == 0) err_push(kErrSessionNotOpened);
  }
  if (result != 0) {
    dbg_session_end();
    CallWvdiDeviceClose();
    return result;
  }
  target_ready_ = 1;
  return 0;
}

int CDebCore::RunMonitorLoader() {
  const std::string path = ModuleDirectory() + kMonitorLoader;
  std::string why;
  void* loader = plat::open_library(path, why);
  if (!loader) {
    err_push_text(kErrCannotOpen, kMonitorLoader);
    return -1;
  }
  using InitDll = int32_t (*)(void*, const char*, int32_t);
  using InitInstance = int32_t (*)();
  auto init_dll = reinterpret_cast<InitDll>(plat::library_symbol(loader, "InitDLL"));
  auto init_instance = reinterpret_cast<InitInstance>(plat::library_symbol(loader, "InitInstance"));
  if (init_dll && init_instance) {
    init_dll(DebGetCommonInstance(), nullptr, english_resources_ ? 9 : 17);
    if (init_instance() == 0) {
      plat::close_library(loader);
      return -1;
    }
  }
  using Check = int32_t (*)(int32_t);
  using Exit = int32_t (*)();
  auto check = reinterpret_cast<Check>(plat::library_symbol(loader, "WvBootStartICECheck"));
  auto exit_dll = reinterpret_cast<Exit>(plat::library_symbol(loader, "ExitDLL"));
  if (!check || !exit_dll) {
    // A loader without its check cannot tell: a module it needs is missing.
    plat::close_library(loader);
    err_push_text(kErrNoModule, path.c_str());
    return -1;
  }
  const int32_t result = check(om_option_);
  exit_dll();
  plat::close_library(loader);
  if (result == 0) return 0;
  if (result & 0x1000) {
    const int32_t words[2] = {1, result};
    CallWvdiOtherGetAnlError(0, reinterpret_cast<const char*>(words));
  } else if (result & 0x2000) {
    const int32_t words[2] = {0, 0};
    CallWvdiOtherGetAnlError(result & 0xFF, reinterpret_cast<const char*>(words));
  } else {
    err_push(check_message(result));
  }
  return -1;
}

int CDebCore::InitEngine(int) {
  // The target was initialised by the open, before it was configured; a
  // second initialise would clear its map and chip settings.
  if (dbg_session_init() != 0) return -1;
  // The interrupt table holds the MCU's interrupts, as many as its family
  // or its chip row says; a host that tells no count leaves the bound
  // target's. The target also tells whether it delivers them itself.
  const int32_t count = mcu_info_.interrupt_count();
  const int32_t interrupts = count > 0 ? count : ArchInfoGetRegisterCount() + 1;
  io_port_.Resize(interrupts);
  target_info_.ext_int_count = io_port_.ext_int_count();
  if (DebInfoGetDebugType() == kDebugSimulator) setup_.set_uses_simulator(1);
  emulator_state_.Refresh();
  return 0;
}

int CDebCore::EndSession() {
  wait_cursor();
  if (exec_control_.IsRunning()) StopExecution(0);
  DisableToolBars(0);
  EnableToolBars(0);
  if (target_ready_ == 1) {
    if (exec_control_.IsRunning()) return -1;
    target_ready_ = 0;
    // The run has ended: its notice is handled now if the main window
    // handles it at all, and the run is over either way.
    if (executing_ == 1) pump_messages();
    executing_ = 0;
  }
  CallUviCmnUpdateDebuggerInfo(14, nullptr);
  emulator_state_.SetReady(0);
  setup_.gather();
  window_list_.CloseAll();
  time_measurement_.Stop();
  workspace_pages_.End();
  CloseDevice();
  RefreshStatusPanes();
  NotifyHostStatus(kNoticeCommands, nullptr, 1);
  NotifyHostStatus(kNoticeStatusBar, nullptr, 1);
  BroadcastSessionEnd();
  WvdiWrapUnbind();
  FreeTargetDll();
  om_option_ = 0;
  set_up_by_wizard_ = false;
  emulator_state_.Reset();
  // The coverage file of this session is not the next one's to save over,
  // nor is its power-on debugging the next target's: that one's set-up
  // says whether it has any.
  emulator_environment_.SetCoverageFileName("");
  pwron_dbg_withdraw();
  DebDialogSet().DeleteAll();
  return 0;
}

void CDebCore::CloseDevice() {
  if (session_open_ == 1) {
    if (BroadcastSave(nullptr, 0) != 0) DebShowPendingMessages();
    setup_.release_gathered();
    time_measurement_.StopDevice();
    DebDialogSet().HideAll();
    session_open_ = 0;
    dbg_session_end();
    CallWvdiDeviceClose();
  }
  mcu_info_.End();
  ExitSessionMembers();
}

void CDebCore::FreeTargetDll() {
  if (!target_dll_) return;
  WvdiWrapReset();
  plat::close_library(target_dll_);
  target_dll_ = nullptr;
}

void CDebCore::ResetSessionState() {
  window_list_.Clear();
  mcu_info_.Reset();
  startup_options_.Reset();
  spare_word_ = 0;
  text2_.clear();
  text3_.clear();
  om_option_ = 0;
  emulator_state_.Reset();
  executing_ = 0;
  progress_box_.reset();
  setup_.set_debug_type(kDebugTypeUnset);
  BroadcastReset();
  InitSessionMembers(0);
}

void CDebCore::TearDownSession() {
  mcu_info_.End();
  executing_ = 0;
  EndProgress();
  ExitSessionMembers();
  WvdiWrapUnbind();
  FreeTargetDll();
}

int CDebCore::InitSessionMembers(int flag) {
  BroadcastSetDefaults();
  if (batch_runner_.Init() != 0 || var_table_.Init() != 0 || interpreter_.Init(flag) != 0) return -1;
  messages_.SetOutput(1);
  time_measurement_.Reset();
  if (io_port_.Init(mcu_info_.interrupt_count()) != 0) return -1;
  window_list_.RefreshForSession();
  workspace_pages_.Refresh();
  return 0;
}

int CDebCore::ExitSessionMembers() {
  DebShowPendingMessages();
  // A log the session still writes ends with it: what it wrote is kept,
  // not dropped with the half-written work file.
  DebCommandLog().close();
  int result = 0;
  if (batch_runner_.Exit() != 0 || var_table_.Exit() != 0 || interpreter_.Exit() != 0) result = -1;
  messages_.SetOutput(0);
  if (io_port_.Exit() != 0) result = -1;
  return result;
}

int CDebCore::ReinitSession(int flag) {
  if (InitSessionMembers(flag) != 0 || InitEngine(flag) != 0) return -1;
  RefreshStatusPanes();
  return 0;
}

void CDebCore::QuitSession() {
  interpreter_.Cancel();
  NotifyHostStatus(kNoticeEndDebugging, nullptr, 1);
}
