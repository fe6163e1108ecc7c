// A kind of debug window as the core reaches it: one object a kind owns
// the kind's windows and forwards what the core asks to them. The windows
// themselves (and the console host's stand-ins for them) implement kinds
// and register a maker for each; the window list makes the kinds it has a
// maker for, so a host without a kind simply has no such window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The update a window gets after a change of the target's state: the event
// code first (0 a plain redraw), a sub-code for the events that have one.
struct DebWindowUpdate {
  int32_t event = 0;
  int32_t sub_code = 0;
};

// Update events by the change that caused them.
inline constexpr int32_t kEventReload = 6, kEventPc = 7, kEventRegisters = 8, kEventFrame = 9, kEventBreaks = 10,
                         kEventMemory = 11, kEventEmulatorEvents = 12, kEventTraceCleared = 13,
                         kEventSecondTrace = 15, kEventCoverage = 29, kEventSelectedRegister = 32,
                         kEventRealtimeMemory = 33, kEventRamCheck = 34, kEventMonitor = 36;
// The sub-code of a monitoring update that only steps a measurement on.
inline constexpr int32_t kMonitorStep = 1;

// What a command asks of a kind's window: the request code and its
// arguments by name (the watch windows' items, the command window's log
// and listing files, the source windows' lines, a font).
struct DebWindowRequest {
  int32_t kind = 0;
  int32_t value = 0;  // the integer argument: append switch, contents, line, size
  std::string text;   // a file name, an expression, a face name
  // Watch items.
  int32_t mode = 0, type_index = 0;
  int32_t radix_index = 0, expand = 1, first = -1, second = -1, extra1 = -65534, extra2 = 0;
  std::vector<std::string> items;
  // A range (trace listings).
  int32_t start = 0, end = 0;
  // The window's answer to a question.
  int32_t answer = 0;
};

// Window requests.
inline constexpr int32_t kRequestWatchAdd = 1, kRequestWatchDeleteSelected = 2, kRequestShowLine = 4,
                         kRequestFont = 6, kRequestWatchOpen = 8, kRequestStepUnit = 10, kRequestLogOpen = 10,
                         kRequestLogContents = 11, kRequestLogOn = 12, kRequestLogOff = 13, kRequestLogEnd = 14,
                         kRequestLogStatus = 15, kRequestListOpen = 17, kRequestListClose = 18,
                         kRequestWatchDeleteAll = 19, kRequestSourceBreak = 20, kRequestWatchAddFull = 21,
                         kRequestWatchRemove = 22, kRequestTraceRange = 23;

// A question to a kind about its active window: the query code, and what
// the window answers (a selection: its kind and text, or an address).
struct DebWindowQuery {
  int32_t code = 0;
  std::string name;  // the source window asked about
  int32_t selection_kind = 0;
  std::string text;
  uint32_t address = 0;
  // A number the window answers (a count, a mode, a help context).
  int32_t value = 0;
  // A range of frames the window answers (the trace's instruction range).
  int32_t first = 0, last = -1;
  // 1: a question to the active document in its own codes (its line 3,
  // address 4, trace frame 5, block 28).
  int32_t document = 0;
};

inline constexpr int32_t kQueryStoreState = 1, kQuerySelectionText = 2, kQuerySelection = 3,
                         kQueryProperties = 12, kQueryDump = 18;
// The question the source kind answers with 1 when one of its windows
// shows the query's address (the disassembly then stays behind it).
inline constexpr int32_t kQueryAddressShown = 41;
// The edit-value command (35438) of the variable windows: whether the
// window's selected item may be edited now (1), and the edit itself (1
// when the window had an item to edit).
inline constexpr int32_t kQueryValueEditable = 42, kQueryEditValue = 43;
// Selection kinds.
inline constexpr int32_t kSelectionNone = 0, kSelectionSymbol = 1, kSelectionLine = 2, kSelectionAddress = 4;

class CDebWindowKind {
 public:
  explicit CDebWindowKind(int32_t id) : id_(id) {}
  virtual ~CDebWindowKind() = default;
  CDebWindowKind(const CDebWindowKind&) = delete;
  CDebWindowKind& operator=(const CDebWindowKind&) = delete;

  int32_t id() const { return id_; }
  // 1 when every window of the kind took the update, 0 when one refused.
  virtual int Update(const DebWindowUpdate& update) = 0;
  // A command to the kind's window (codes 6 and 7); 1 when none is open.
  virtual int Command(int32_t code, int32_t value, const char* text) { return (void)code, (void)value, (void)text, 1; }
  // A question; 0 when the window does not answer.
  virtual int Query(DebWindowQuery& query) { return (void)query, 0; }
  // A request a command sends (watch items, logging, lines, fonts); 0 when
  // the window does not answer it.
  virtual int Request(DebWindowRequest& request) { return (void)request, 0; }
  // Opens a window of the kind (for a source window the file named), with
  // the request it opens with when there is one; 1 when it opened. The
  // window registers with the list itself.
  virtual int Open(const std::string& name, const DebWindowRequest* request) {
    return (void)name, (void)request, 0;
  }
  // A menu command to the kind's window (for the source kind the window of
  // that name), as the window's own menus send it: 1 when it took it.
  virtual int RunCommand(int id, const std::string& name) { return (void)id, (void)name, 0; }
  // Closes the kind's window, or the source window of that name.
  virtual void Close(const std::string& name) = 0;

 private:
  int32_t id_;
};

using DebWindowKindMaker = std::function<std::unique_ptr<CDebWindowKind>(int32_t id)>;

// The maker of a kind, for the window lists made from now on (null takes
// it away). The windows and the hosts register theirs at start-up.
void DebRegisterWindowKind(int32_t id, DebWindowKindMaker maker);
const DebWindowKindMaker* DebWindowKindMakerOf(int32_t id);
