// The peripheral plug-in host: it passes a fast simulator's events to the
// user's peripheral object and carries out the peripheral's requests
// through the simulator's services. The whole state is one struct; the
// tables are made when a session starts, so nothing is allocated on the
// paths that run at every instruction.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ide/addins/uxcmio/msdi.h"
#include "targets/wv513f3/plugin_records.h"

namespace uxcmio {

inline constexpr int kAreaCount = 32, kBuiltInTimers = 32;
inline constexpr uint32_t kStopped = 0xFFFFFFFFu;
inline constexpr uint32_t kDefaultFirst = 11, kDefaultCount = 32;
// The longest PathName taken: the system's path limit.
inline constexpr size_t kPathLimit = 4095;
inline constexpr const char* kIdeRoot = "Software\\Kelvora\\Meridax\\Meridax513";
inline constexpr const char* kExtKey = "EXT_Interface";

// The simulator's services, in this order.
enum Wvdi : int {
  kReadMemory, kWriteMemory, kReadRegister, kWriteRegister, kOccurInterrupt, kRequestAbort, kClearCycle,
  kResetMcu, kWvdiCount
};
inline constexpr const char* kWvdiNames[kWvdiCount] = {
    "Wvdi_Read_Memory",     "Wvdi_Write_Memory",  "Wvdi_Read_Register", "Wvdi_Write_Register",
    "Wvdi_Occur_Interrupt", "Wvdi_Request_Abort", "Wvdi_Clear_Cycle",   "Wvdi_Reset_MCU"};

// The peripheral's entries, in this order.
enum UserEntry : int {
  kEntry, kInit, kReady, kEnd, kResetEvent, kReadEvent, kWriteEvent, kExecuteEvent, kInterruptEvent, kTimerEvent,
  kDebuggerEntry, kUserCount
};
inline constexpr const char* kUserNames[kUserCount] = {
    "MSDI_Entry",       "MSDI_Init",          "MSDI_Ready",           "MSDI_End",
    "MSDI_Reset_Event", "MSDI_Read_Event",    "MSDI_Write_Event",     "MSDI_Execute_Event",
    "MSDI_Interrupt_Event", "MSDI_Timer_Event", "UxoDebugger_Entry"};

// The records the peripheral sees are the simulator's.
static_assert(sizeof(MsdiReadEvent) == sizeof(ReadRecord) && offsetof(MsdiReadEvent, value) == offsetof(ReadRecord, value) &&
              offsetof(MsdiReadEvent, extra) == offsetof(ReadRecord, extra) &&
              offsetof(MsdiReadEvent, attribute) == offsetof(ReadRecord, rmw));
static_assert(sizeof(MsdiWriteEvent) == sizeof(WriteRecord) &&
              offsetof(MsdiWriteEvent, extra) == offsetof(WriteRecord, extra) &&
              offsetof(MsdiWriteEvent, attribute) == offsetof(WriteRecord, rmw));
static_assert(sizeof(MsdiExecuteEvent) == sizeof(InstructionRecord));
static_assert(sizeof(MsdiInterruptEvent) == sizeof(InterruptRecord) &&
              offsetof(MsdiInterruptEvent, extra) == offsetof(InterruptRecord, extra));

struct AreaRecord {
  int32_t user = 0;
  uint32_t start = 0;
  uint32_t size = 0;
  uint32_t kinds = 0;
  bool all = false;
  bool in_use = false;
};

struct TimerSlot {
  int32_t user = 0;
  uint32_t period = kStopped;
  uint32_t elapsed = 0;
  uint32_t total = 0;
  bool one_shot = false;
  bool active = false;
};

struct HostState {
  void* user = nullptr;       // the peripheral, never closed
  void* common = nullptr;
  void* debugger = nullptr;
  void* wvdi[kWvdiCount] = {};
  void* entry[kUserCount] = {};
  // The interrupt window and its requests.
  uint32_t first = kDefaultFirst, count = kDefaultCount;
  std::vector<int32_t> requests;
  std::vector<int32_t> pending;
  size_t pending_length = 0;
  bool have_requests = false;
  AreaRecord areas[kAreaCount];
  int areas_in_use = 0;
  std::vector<TimerSlot> timers = std::vector<TimerSlot>(kBuiltInTimers);
  std::vector<int32_t> active = std::vector<int32_t>(kBuiltInTimers);
  std::vector<int32_t> snapshot = std::vector<int32_t>(kBuiltInTimers);
  size_t active_count = 0;
  uint32_t previous_cycles = 0;
  bool started = false;
  uint32_t current_execute = 0;
  int in_event = 0;  // inside a simulator event (on its run)
};

class Host {
 public:
  HostState& state() { return s_; }

  // The simulator's calls.
  int32_t InitCommonHandle(void* common);
  int32_t InitDLL(void* simulator);
  void SetInfo(const InterruptWindow* window);
  int32_t Init();
  int32_t Ready();
  void ResetEvent();
  int32_t InsStartEvent(const InstructionRecord* record);
  int32_t ReadEvent(ReadRecord* record);
  int32_t WriteEvent(WriteRecord* record);
  int32_t InsEndEvent(uint32_t cycles);
  int32_t InterruptEvent(InterruptRecord* record);
  void End();

  // The peripheral's services.
  int32_t ReadMemory(uint32_t address, int32_t size, uint16_t count, void* buffer);
  int32_t WriteMemory(uint32_t address, int32_t size, uint16_t count, const void* buffer);
  int32_t ReadRegister(int32_t number, uint32_t* value);
  int32_t WriteRegister(int32_t number, uint32_t value);
  int32_t SetInterrupt(int32_t number, int32_t request);
  int32_t SetTimer(int32_t index, int32_t period, int32_t one_shot, int32_t user);
  int32_t SetTimerCount(int32_t count);
  int32_t SetArea(int32_t index, uint32_t start, uint32_t size, int32_t kinds, int32_t user);
  int32_t RequestAbort(int32_t code);
  int32_t ExecuteMcu();
  int32_t ClearCycle();
  int32_t ResetMcu(int32_t mode);
  int32_t SymbolToAddress(uint32_t* address, const char* name);
  uint32_t CurrentExecuteAddress() const { return s_.current_execute; }

  // How a go asked for inside a run reaches the debugger after the run:
  // queued on the main window. False when it cannot be queued.
  std::function<bool(void (*go)())> post_go;
  // The host's own handle, given to MSDI_Entry.
  void* self = nullptr;
  // Why InitDLL found no peripheral (for the tests and the log).
  std::string why;

 private:
  bool match(uint32_t address, uint32_t length, uint32_t kind) const;
  void reset_tables();
  void make_window(uint32_t first, uint32_t count);
  void rebuild_pending();
  void rebuild_active();
  void builtin_timers();
  void* entry(UserEntry e) const { return s_.entry[e]; }
  std::string user_path();

  struct EventScope {
    explicit EventScope(HostState& s) : s_(s) { ++s_.in_event; }
    ~EventScope() { --s_.in_event; }
    HostState& s_;
  };
  HostState s_;
};

Host& host();

}  // namespace uxcmio
