// The debugger's windows grouped by kind: the kind objects made once, the
// kinds that have a window open, the active window, and the refresh that
// sends each open window the one update that fits the most important
// change of the target's state.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/windows/window_kind.h"

class CRamCheckLogKind;

// The bits of a refresh mask: what changed.
inline constexpr uint32_t kChangeLoad = 0x1, kChangePc = 0x2, kChangeRegisters = 0x4, kChangeFrame = 0x8,
                          kChangeBreaks = 0x10, kChangeMemory = 0x20, kChangeEvents = 0x40,
                          kChangeTraceCleared = 0x80, kChangeSecondTrace = 0x100, kChangeCoverage = 0x200,
                          kChangePerformance = 0x400, kChangeSequencer = 0x1000, kChangeSelectedRegister = 0x2000,
                          kChangeRealtimeMemory = 0x4000, kChangeRamCheck = 0x8000, kChangeTime = 0x10000,
                          kChangeTimer = 0x20000;

inline constexpr int32_t kKindSymbol = 0x1001, kKindAssembly = 0x1002, kKindRegister = 0x1003,
                         kKindMemory = 0x1004, kKindLocal = 0x1005, kKindWatch1 = 0x1006, kKindCommand = 0x1007,
                         kKindObject = 0x1008, kKindTrace = 0x1009, kKindMultiTrace = 0x100A,
                         kKindCoverage = 0x100B, kKindPerformance = 0x100C, kKindTerminal = 0x100D,
                         kKindSequence = 0x100E, kKindRealtimeMemory = 0x100F, kKindIo = 0x1010,
                         kKindWatch2 = 0x1011, kKindWatch3 = 0x1012, kKindWatch4 = 0x1013,
                         kKindRamCheck = 0x1014, kKindSequenceGraph = 0x1015, kKindSource = 0x2000;

constexpr bool is_single_window_kind(int32_t id) { return id >= 0x1000 && id <= 0x1FFF; }
constexpr bool is_source_kind(int32_t id) { return id >= 0x2000 && id <= 0x2FFF; }

// The kind objects the list makes, in the order of its slots; the
// multi-trace window has a slot but never a kind object.
inline constexpr std::array<int32_t, 21> kKindSlots = {
    kKindSymbol,   kKindAssembly,    kKindRegister, kKindMemory,      kKindLocal,     kKindWatch1,
    kKindWatch2,   kKindWatch3,      kKindWatch4,   kKindCommand,     kKindObject,    kKindTrace,
    kKindMultiTrace, kKindCoverage,  kKindPerformance, kKindSource,   kKindSequence,  kKindSequenceGraph,
    kKindTerminal, kKindRealtimeMemory, kKindRamCheck};

class CDebWindowList {
 public:
  CDebWindowList() = default;
  ~CDebWindowList();
  CDebWindowList(const CDebWindowList&) = delete;
  CDebWindowList& operator=(const CDebWindowList&) = delete;

  // The kind objects, made once from the registered makers.
  void CreateKinds();
  void DestroyKinds();
  int kinds_created() const { return kinds_created_; }
  // The kind object of an id (a source id gives the source kind), made
  // first when needed; null when the host has no such kind.
  CDebWindowKind* Kind(int32_t id);

  // The windows tell the list when they open, close and become active.
  void Register(CDebWindowKind* kind, const std::string& source_name = {});
  void Unregister(int32_t id);
  void UnregisterSource(int32_t id, const std::string& name);
  // The document of a source window opened by one name takes the name of
  // the file it found: its frame reports that one when the user activates
  // or closes it, and either finds the window.
  void NameSource(const std::string& opened_as, const std::string& found);
  void Activate(int32_t id, const std::string& source_name = {});
  // Brings the open window of a kind (the source window of that name) to
  // the front as a click on it would: its frame is activated, and it is
  // the active window. 0 when none is open.
  int BringToFront(int32_t id, const std::string& source_name = {});
  // No debug window is active (another MDI child is).
  void Deactivate() { active_ = -1; }

  int HasWindowKind(int32_t id) const;
  // Opens the window of a kind when it is not open: 1 when it is open
  // afterwards, 0 when the host has no such kind or it did not open.
  int OpenKind(int32_t id);
  // The window of a single kind at an address: the open one brought to
  // the front and moved there, else one opened there; it is then the
  // active window. 1 when a window of the kind shows the address, 0 when
  // the host has no such kind or none took it.
  int ShowKindAt(int32_t id, uint32_t address);
  // A menu command to the active debug window, as the window's own menus
  // send it (the IDE's menus, keys and tool bars reach a window's own
  // commands this way): 1 when it took it, 0 when no debug window is
  // active or it does not have the command.
  int RunActiveCommand(int id);
  std::string GetLastSourceName(int32_t id) const;
  int OpenProperties(int32_t id);
  void StoreStates();
  int CommandKind(int32_t id, int32_t value, const char* text);
  int CommandKind7(int32_t id);
  void UpdateAllPlain();
  int ForEachOfKind(int32_t id, const DebWindowUpdate* update);
  int ForActive(const DebWindowUpdate* update);
  // A request to the open window of a kind (to the source kind for a source
  // id); 0 when none is open or it does not answer.
  int RequestKind(int32_t id, DebWindowRequest& request);
  // 1 when all took their update, 0 when one refused, -1 when the target's
  // status could not be read.
  int RefreshAll(int32_t mask);
  void CloseKind(int32_t id);
  int CloseActive();
  void CloseActiveSource();
  void CloseAll(int keep_command = 0);
  int GetActiveKind() const { return active_; }
  const std::string& GetActiveSourceName() const { return active_source_; }
  // The selection of the active window; 0 when no debug window is active
  // or it has none.
  int GetActiveSelection(DebWindowQuery& out);
  int MonitorTick();

  // The RAM checker's log around a GO (the window opened first for its
  // start); each 0 when the host has no such window.
  int RamCheckStartLog();
  int RamCheckWriteLogHeader();
  int RamCheckUpdateLog();
  int RamCheckStopLog();
  int RamCheckMonitoringPeriod(int& milliseconds);

  // The open source windows as outside callers walk them: a position is a
  // 1-based index into the open list and a window's value its position
  // then, so no pointer crosses the boundary. 0 when there is none.
  int FirstSourcePosition() const { return open_sources_.empty() ? 0 : 1; }
  int NextSource(int& position) const;
  int ActiveSource() const;
  // The file of the open source window at a position; empty past the end.
  std::string SourceNameAt(int position) const {
    return position >= 1 && static_cast<size_t>(position) <= open_sources_.size()
               ? open_sources_[static_cast<size_t>(position - 1)].name
               : std::string();
  }
  int SourceCount() const { return static_cast<int>(open_sources_.size()); }

  // The open watch window nearest to the top of the window order, as 0 to
  // 3; 0 when none is open.
  int TopmostWatchIndex() const;

  // Whether loading a program ends with a refresh of the windows; a
  // caller that loads several files in one step refreshes once itself.
  int refresh_after_load() const { return refresh_after_load_; }
  void SetLoadRefresh(int on) { refresh_after_load_ = on; }

  // What the session asks of the list.
  void Clear() { CloseAll(0); }
  void RefreshForSession() { RefreshAll(static_cast<int32_t>(kChangeLoad)); }
  void StoreLayout() { StoreStates(); }

 private:
  struct Open {
    CDebWindowKind* kind;
    std::string name;  // a source window's file, as it was opened
    uint64_t raised;   // when it last became active
    std::string found = {};  // the name its document took, when another
  };
  int send(int32_t id, int32_t event, int32_t sub_code = 0);
  // The kind object of an open window of the id (the source kind's for a
  // source id); null when none is open.
  CDebWindowKind* open_kind_of(int32_t id) const;
  int refresh_groups(uint32_t mask, int& accepted);
  bool abort_check();
  std::vector<Open>::iterator find_open(int32_t id);
  std::vector<Open>::const_iterator find_open(int32_t id) const;
  // A source window answers to the name it was opened by and to the one
  // its document took.
  static bool names(const Open& o, const std::string& name);
  std::vector<Open>::iterator find_source(const std::string& name);

  std::vector<Open> open_kinds_;
  CRamCheckLogKind* ram_check_log_ = nullptr;
  std::vector<Open> open_sources_;
  int kinds_created_ = 0;
  std::array<std::unique_ptr<CDebWindowKind>, kKindSlots.size()> kinds_;
  int refresh_after_load_ = 1;
  int countdown_ = 0;
  int progress_shown_ = 0;
  int32_t active_ = -1;
  std::string active_source_;
  uint64_t raise_count_ = 0;
};
