/*
 * Keeps track of which debug windows are open and which one is active, and carries updates,
 * commands and questions from the core to them. Kind objects are made on first use from registered
 * makers and owned here; the open lists hold plain pointers to them, one entry a window, and the
 * source windows share one kind object. A refresh turns the mask of changes into one event a
 * window group, by rule tables in priority order, and clears the change flags only when it ran to
 * the end. The monitoring tick and the RAM checker's log take paths of their own.
 */
#include "debugger/core/windows/window_list.h"

#include "debugger/core/windows/ramcheck_log_kind.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/change_flags.h"

namespace {

// The map is built on the first call, so a maker can be registered during static initialisation
// whatever order the source files are initialised in.
std::map<int32_t, DebWindowKindMaker>& makers() {
  static std::map<int32_t, DebWindowKindMaker> all;
  return all;
}

// The first rule whose bit the mask has gives a group its event.
struct EventRule {
  uint32_t bit;
  int32_t event;
};
inline constexpr EventRule kSymbolRules[] = {{kChangeLoad, kEventReload}};
// The order is the priority. With both a load and a changed program counter in the mask, the
// windows get only kEventReload, since the first matching row wins.
inline constexpr EventRule kCodeRules[] = {{kChangeLoad, kEventReload},    {kChangePc, kEventPc},
                                           {kChangeRegisters, kEventRegisters}, {kChangeFrame, kEventFrame},
                                           {kChangeBreaks, kEventBreaks},  {kChangeMemory, kEventMemory},
                                           {kChangeCoverage, kEventCoverage}};
inline constexpr EventRule kMemoryRules[] = {
    {kChangeLoad, kEventReload}, {kChangePc, kEventPc}, {kChangeMemory, kEventMemory}};
// The memory rule last: it holds only while the target is stopped.
inline constexpr EventRule kRegisterRules[] = {{kChangeLoad, kEventReload},
                                               {kChangePc, kEventPc},
                                               {kChangeRegisters, kEventRegisters},
                                               {kChangeFrame, kEventFrame},
                                               {kChangeSelectedRegister, kEventSelectedRegister},
                                               {kChangeMemory, kEventMemory}};
inline constexpr EventRule kTraceRules[] = {{kChangeLoad, kEventReload},         {kChangePc, kEventPc},
                                            {kChangeRegisters, kEventRegisters}, {kChangeTraceCleared, kEventTraceCleared},
                                            {kChangeSecondTrace, kEventSecondTrace}, {kChangeEvents, kEventEmulatorEvents}};
inline constexpr EventRule kVariableRules[] = {{kChangeLoad, kEventReload},
                                               {kChangePc, kEventPc},
                                               {kChangeRegisters, kEventRegisters},
                                               {kChangeFrame, kEventFrame},
                                               {kChangeMemory, kEventMemory}};
inline constexpr EventRule kObjectRules[] = {{kChangePc, kEventPc},
                                             {kChangeRegisters, kEventRegisters},
                                             {kChangeFrame, kEventFrame},
                                             {kChangeMemory, kEventMemory}};
inline constexpr EventRule kCoverageRules[] = {{kChangePc, kEventPc}, {kChangeCoverage, kEventCoverage}};
// Event 0 is a plain redraw, so a performance change carries no code of its own.
inline constexpr EventRule kPerformanceRules[] = {{kChangePc, kEventPc}, {kChangePerformance, 0}};
inline constexpr EventRule kSequenceRules[] = {{kChangeSequencer, 0}, {kChangeEvents, kEventEmulatorEvents}};
// The graph also reacts to a changed program counter, and is told of it with the same event as a
// change of the emulator events.
inline constexpr EventRule kSequenceGraphRules[] = {
    {kChangeSequencer, 0}, {kChangeEvents, kEventEmulatorEvents}, {kChangePc, kEventEmulatorEvents}};
// A memory change hides the realtime row when both bits are set; the two realtime updates then are
// not sent in that refresh.
inline constexpr EventRule kRealtimeMemoryRules[] = {{kChangeMemory, kEventMemory},
                                                     {kChangeRealtimeMemory, kEventRealtimeMemory}};
inline constexpr EventRule kRamCheckRules[] = {{kChangeRamCheck, kEventRamCheck},
                                               {kChangeLoad, kEventReload},
                                               {kChangeMemory, kEventMemory},
                                               {kChangeEvents, kEventEmulatorEvents}};

// The groups in the order they are refreshed; the user may abort after
// each group that checks.
struct RefreshGroup {
  // Both spans point into the constant arrays of this namespace, which live as long as the
  // program.
  std::span<const int32_t> kinds;
  std::span<const EventRule> rules;
  // When false, the refresh goes straight on to the next group, without an abort check or a
  // progress step.
  bool checks_abort;
};
inline constexpr int32_t kSymbolKinds[] = {kKindSymbol};
inline constexpr int32_t kSourceKinds[] = {kKindSource};
inline constexpr int32_t kAssemblyKinds[] = {kKindAssembly};
inline constexpr int32_t kMemoryKinds[] = {kKindMemory};
inline constexpr int32_t kRegisterKinds[] = {kKindRegister};
inline constexpr int32_t kTraceKinds[] = {kKindTrace};
inline constexpr int32_t kVariableKinds[] = {kKindWatch1, kKindWatch2, kKindWatch3, kKindWatch4, kKindLocal};
inline constexpr int32_t kObjectKinds[] = {kKindObject};
inline constexpr int32_t kCoverageKinds[] = {kKindCoverage};
inline constexpr int32_t kPerformanceKinds[] = {kKindPerformance};
inline constexpr int32_t kSequenceKinds[] = {kKindSequence};
inline constexpr int32_t kSequenceGraphKinds[] = {kKindSequenceGraph};
inline constexpr int32_t kRealtimeMemoryKinds[] = {kKindRealtimeMemory};
inline constexpr int32_t kRamCheckKinds[] = {kKindRamCheck};

inline constexpr RefreshGroup kRefreshGroups[] = {
    {kSymbolKinds, kSymbolRules, true},
    {kSourceKinds, kCodeRules, true},
    {kAssemblyKinds, kCodeRules, true},
    {kMemoryKinds, kMemoryRules, true},
    {kRegisterKinds, kRegisterRules, true},
    {kTraceKinds, kTraceRules, true},
    {kVariableKinds, kVariableRules, true},
    {kObjectKinds, kObjectRules, true},
    {kCoverageKinds, kCoverageRules, true},
    {kPerformanceKinds, kPerformanceRules, true},
    {kSequenceKinds, kSequenceRules, false},
    {kSequenceGraphKinds, kSequenceGraphRules, true},
    {kRealtimeMemoryKinds, kRealtimeMemoryRules, true},
    {kRamCheckKinds, kRamCheckRules, true},
};
static_assert(std::size(kRefreshGroups) == 14);

// Returns a pointer into the rule table, or null when no rule matches. For kMemoryRules and a mask
// of kChangePc and kChangeMemory it returns the kChangePc row, because that one stands first.
const EventRule* first_rule(std::span<const EventRule> rules, uint32_t mask) {
  for (const EventRule& r : rules)
    if (mask & r.bit) return &r;
  return nullptr;
}

inline constexpr int32_t kStateStopped = 2;
inline constexpr uint32_t kTextUpdating = 9390;
inline constexpr uint32_t kRefreshMs = 1000;
// The number of progress steps assumed to be left: the first value when a refresh starts, the
// second when the count has run out by the time the progress text appears.
inline constexpr int kFirstCountdown = 15, kShownCountdown = 10;
inline constexpr int32_t kRealtimeFirst = 1, kRealtimeSecond = 2;
inline constexpr int32_t kCommandValue = 6, kCommandPlain = 7;

}  // namespace

// Registering an id again replaces its maker. Kinds that a list has already made are not affected.
void DebRegisterWindowKind(int32_t id, DebWindowKindMaker maker) {
  if (maker)
    makers()[id] = std::move(maker);
  else
    makers().erase(id);
}

// The pointer stays valid while other ids are registered, since map entries do not move, but not
// after its own id is taken away.
const DebWindowKindMaker* DebWindowKindMakerOf(int32_t id) {
  auto it = makers().find(id);
  return it == makers().end() ? nullptr : &it->second;
}

CDebWindowList::~CDebWindowList() { DestroyKinds(); }

// Runs once until DestroyKinds. Each kind goes into the slot with the same index as its id in
// kKindSlots; a slot without a maker stays null, as does the one of kKindMultiTrace. A maker
// registered after this is not seen until the kinds are made anew.
void CDebWindowList::CreateKinds() {
  if (kinds_created_) return;
  for (size_t i = 0; i < kKindSlots.size(); ++i) {
    if (kKindSlots[i] == kKindMultiTrace) continue;
    if (const DebWindowKindMaker* make = DebWindowKindMakerOf(kKindSlots[i])) kinds_[i] = (*make)(kKindSlots[i]);
  }
  kinds_created_ = 1;
}

// The log pointer and the open lists refer to the kind objects without owning them, so they are
// emptied before the objects are destroyed.
void CDebWindowList::DestroyKinds() {
  ram_check_log_ = nullptr;
  open_kinds_.clear();
  open_sources_.clear();
  active_ = -1;
  active_source_.clear();
  if (!kinds_created_) return;
  for (auto& k : kinds_) k.reset();
  kinds_created_ = 0;
}

// Makes the kinds if need be, so asking for one is enough to create them all. Every source id
// leads to the one object in the kKindSource slot. The result is null for an id without a slot and
// for a kind without a maker.
CDebWindowKind* CDebWindowList::Kind(int32_t id) {
  CreateKinds();
  if (is_source_kind(id)) id = kKindSource;
  const auto* slot = std::find(kKindSlots.begin(), kKindSlots.end(), id);
  return slot == kKindSlots.end() ? nullptr : kinds_[static_cast<size_t>(slot - kKindSlots.begin())].get();
}

std::vector<CDebWindowList::Open>::iterator CDebWindowList::find_open(int32_t id) {
  return std::find_if(open_kinds_.begin(), open_kinds_.end(), [id](const Open& o) { return o.kind->id() == id; });
}
std::vector<CDebWindowList::Open>::const_iterator CDebWindowList::find_open(int32_t id) const {
  return std::find_if(open_kinds_.begin(), open_kinds_.end(), [id](const Open& o) { return o.kind->id() == id; });
}

// An entry answers to the name it was opened with and to the one it was found under: opened as
// "a.c" and found as "src/a.c", it matches both. The test for an empty found name keeps an empty
// query from matching an entry that has none.
bool CDebWindowList::names(const Open& o, const std::string& name) {
  return o.name == name || (!o.found.empty() && o.found == name);
}

std::vector<CDebWindowList::Open>::iterator CDebWindowList::find_source(const std::string& name) {
  return std::find_if(open_sources_.begin(), open_sources_.end(), [&](const Open& o) { return names(o, name); });
}

// Adds the entry for a window that has just opened and makes it the active one. A kind that is
// neither single-window nor source is ignored and leaves the active window as it was. The rising
// raise count gives the newest window the highest number, which TopmostWatchIndex compares.
void CDebWindowList::Register(CDebWindowKind* kind, const std::string& source_name) {
  if (!kind) return;
  const int32_t id = kind->id();
  if (is_single_window_kind(id))
    open_kinds_.push_back({kind, {}, ++raise_count_});
  else if (is_source_kind(id))
    open_sources_.push_back({kind, source_name, ++raise_count_});
  else
    return;
  // A source file's window has its own entry in the set-up while it is open.
  if (CDebCore* core = DebGetCore(); core && is_source_kind(id) && !source_name.empty())
    core->setup().FindOrAddSource(source_name);
  active_ = id;
  active_source_ = source_name;
}

// No other window is made active in its place; active_ stays -1 until a window registers or is
// activated.
void CDebWindowList::Unregister(int32_t id) {
  if (auto it = find_open(id); it != open_kinds_.end()) open_kinds_.erase(it);
  if (active_ == id) active_ = -1;
}

void CDebWindowList::UnregisterSource(int32_t id, const std::string& closing) {
  if (!is_source_kind(id) || open_sources_.empty()) return;
  // The name may be the entry's own (a close of every window passes it),
  // which the erase below frees.
  const std::string name = closing;
  // The window closing goes, not the first one: another stays activatable.
  if (auto it = find_source(name); it != open_sources_.end()) {
    // This has to be worked out before the erase, since it needs both names of the entry:
    // active_source_ may hold either of them.
    const bool was_active = is_source_kind(active_) && names(*it, active_source_);
    open_sources_.erase(it);
    if (was_active) active_ = -1;
  }
  // The set-up is told of the close even when no entry matched the name.
  if (CDebCore* core = DebGetCore()) {
    core->setup().OnWindowClosed(id, name);
    if (!name.empty()) core->setup().RemoveSource(name);
  }
  // Covers a close for which no entry was found although the active window carries exactly this
  // name.
  if (is_source_kind(active_) && active_source_ == name) active_ = -1;
}

void CDebWindowList::NameSource(const std::string& opened_as, const std::string& found) {
  // The newest window of the name is the one just opened.
  for (auto it = open_sources_.rbegin(); it != open_sources_.rend(); ++it)
    if (it->name == opened_as) {
      // An empty found name means that both names are the same, so a filled one always differs
      // from the name opened with.
      it->found = found == opened_as ? std::string() : found;
      return;
    }
}

// Steps through the source windows by a position counted from 1. With two windows open, a position
// starting at 1 gives 1, then 2, then 0 with the position left at 3. A position below 1 gives 0 at
// once.
int CDebWindowList::NextSource(int& position) const {
  if (position < 1 || static_cast<size_t>(position) > open_sources_.size()) return 0;
  return position++;
}

// The result counts from 1 like the positions of NextSource, which leaves 0 for no active source
// window.
int CDebWindowList::ActiveSource() const {
  if (!is_source_kind(active_)) return 0;
  for (size_t i = 0; i < open_sources_.size(); ++i)
    if (names(open_sources_[i], active_source_)) return static_cast<int>(i + 1);
  return 0;
}

// A window that is not in the lists changes nothing: neither the active window nor the raise count
// moves.
void CDebWindowList::Activate(int32_t id, const std::string& source_name) {
  auto raise = [this](Open& o) { o.raised = ++raise_count_; };
  if (is_source_kind(id)) {
    auto it = find_source(source_name);
    if (it == open_sources_.end()) return;
    raise(*it);
  } else if (auto it = find_open(id); it != open_kinds_.end()) {
    raise(*it);
  } else {
    return;
  }
  active_ = id;
  active_source_ = source_name;
}

// Works on open windows only and returns 0 for others, where OpenKind would open them. For a
// single-window kind the name passed to Open stays empty.
int CDebWindowList::BringToFront(int32_t id, const std::string& source_name) {
  std::string name;
  if (is_source_kind(id)) {
    auto it = find_source(source_name);
    if (it == open_sources_.end()) return 0;
    // The document answers to the name it took.
    name = it->found.empty() ? it->name : it->found;
  } else if (!HasWindowKind(id)) {
    return 0;
  }
  // Opening an open window activates its frame, which tells the list.
  CDebWindowKind* kind = Kind(id);
  if (!kind || kind->Open(name, nullptr) != 1) return 0;
  // The caller's name will do here, because the lookup accepts either name of the entry.
  Activate(id, source_name);
  return 1;
}

int CDebWindowList::HasWindowKind(int32_t id) const { return find_open(id) != open_kinds_.end() ? 1 : 0; }

// An already open window is left where it is, without being raised. 0 means that the host has no
// such kind or that the window did not open.
int CDebWindowList::OpenKind(int32_t id) {
  if (HasWindowKind(id)) return 1;
  CDebWindowKind* kind = Kind(id);
  return kind && kind->Open({}, nullptr) == 1 ? 1 : 0;
}

int CDebWindowList::ShowKindAt(int32_t id, uint32_t address) {
  CDebWindowKind* kind = is_single_window_kind(id) ? Kind(id) : nullptr;
  if (!kind) return 0;
  // The kinds open at the address of this argument; an open window comes
  // to the front with it.
  DebWindowRequest at;
  at.kind = kSelectionAddress;
  // The cast keeps the bit pattern, so an address from 0x80000000 up travels as a negative number
  // and has to be cast back by the reader.
  at.value = static_cast<int32_t>(address);
  // A successful Open is not enough: the window must also have registered itself, or there is
  // nothing to send the request to.
  if (kind->Open({}, &at) != 1 || !HasWindowKind(id)) return 0;
  // A kind that does not read the argument is moved by the request.
  DebWindowRequest show;
  show.kind = kRequestShowAddress;
  show.value = static_cast<int32_t>(address);
  // A window that does not answer the request makes the call fail, though it stays open.
  if (kind->Request(show) == 0) return 0;
  Activate(id);
  return 1;
}

// Returns 0 when no window is active, when the active one is no longer listed and when the window
// does not take the command.
int CDebWindowList::RunActiveCommand(int id) {
  if (active_ == -1) return 0;
  if (!is_source_kind(active_)) {
    CDebWindowKind* kind = open_kind_of(active_);
    return kind ? kind->RunCommand(id, {}) : 0;
  }
  // The document answers to the name it took.
  auto it = find_source(active_source_);
  if (it == open_sources_.end()) return 0;
  return it->kind->RunCommand(id, it->found.empty() ? it->name : it->found);
}

// Entries are appended as windows open, so the last one is the newest. The name returned is the
// one it was opened with, not the one it was found under.
std::string CDebWindowList::GetLastSourceName(int32_t id) const {
  if (!is_source_kind(id) || open_sources_.empty()) return {};
  return open_sources_.back().name;
}

// Returns 1 when no window of the kind is open, otherwise the window's own answer. The source
// question names no window and goes to the shared kind object.
int CDebWindowList::OpenProperties(int32_t id) {
  DebWindowQuery q;
  q.code = kQueryProperties;
  if (is_source_kind(id)) {
    if (open_sources_.empty()) return 1;
    return open_sources_.front().kind->Query(q);
  }
  auto it = find_open(id);
  return it == open_kinds_.end() ? 1 : it->kind->Query(q);
}

void CDebWindowList::StoreStates() {
  for (const Open& o : open_kinds_) {
    DebWindowQuery q;
    q.code = kQueryStoreState;
    o.kind->Query(q);
  }
  // The source windows share one kind object, so it is asked once for each window, and the name
  // tells it which one is meant.
  for (const Open& o : open_sources_) {
    DebWindowQuery q;
    q.code = kQueryStoreState;
    q.name = o.name;
    o.kind->Query(q);
  }
}

// Gives null when no window of the kind is open, even if the kind object exists; unlike Kind, it
// does not create the kinds.
CDebWindowKind* CDebWindowList::open_kind_of(int32_t id) const {
  // The source windows share their kind object, which passes a command on
  // to each of them.
  if (is_source_kind(id)) return open_sources_.empty() ? nullptr : open_sources_.front().kind;
  auto it = find_open(id);
  return it == open_kinds_.end() ? nullptr : it->kind;
}

// The 1 for no open window is the same answer that a kind's own Command gives in that case.
int CDebWindowList::CommandKind(int32_t id, int32_t value, const char* text) {
  CDebWindowKind* kind = open_kind_of(id);
  return kind ? kind->Command(kCommandValue, value, text) : 1;
}

int CDebWindowList::CommandKind7(int32_t id) {
  CDebWindowKind* kind = open_kind_of(id);
  return kind ? kind->Command(kCommandPlain, 0, nullptr) : 1;
}

void CDebWindowList::UpdateAllPlain() {
  const DebWindowUpdate plain;
  for (const Open& o : open_kinds_) o.kind->Update(plain);
  // One update through the first entry is enough, as the shared kind object passes it on to all
  // source windows.
  if (!open_sources_.empty()) open_sources_.front().kind->Update(plain);
}

// A null update stands for a plain redraw. A window that refuses does not stop the others from
// being updated, but turns the result to 0; with no window open the result is 1.
int CDebWindowList::ForEachOfKind(int32_t id, const DebWindowUpdate* update) {
  const DebWindowUpdate record = update ? *update : DebWindowUpdate{};
  int all = 1;
  if (is_source_kind(id)) {
    if (!open_sources_.empty() && open_sources_.front().kind->Update(record) == 0) all = 0;
    return all;
  }
  // A window may close while it updates: the kinds are taken first.
  std::vector<CDebWindowKind*> kinds;
  // The copied pointers stay usable when a window closes and its entry goes, because the list
  // keeps owning the kind objects.
  for (const Open& o : open_kinds_)
    if (o.kind->id() == id) kinds.push_back(o.kind);
  for (CDebWindowKind* k : kinds)
    if (k->Update(record) == 0) all = 0;
  return all;
}

int CDebWindowList::ForActive(const DebWindowUpdate* update) {
  return active_ == -1 ? 0 : ForEachOfKind(active_, update);
}

// The request is passed by reference so that the window can write its answer into it. 0 also
// stands for no open window.
int CDebWindowList::RequestKind(int32_t id, DebWindowRequest& request) {
  CDebWindowKind* kind = open_kind_of(id);
  return kind ? kind->Request(request) : 0;
}

// Returns 1 when there is nobody to tell, so a closed window does not count as one that refused.
int CDebWindowList::send(int32_t id, int32_t event, int32_t sub_code) {
  DebWindowUpdate u;
  u.event = event;
  u.sub_code = sub_code;
  // The source kind follows the program counter into a file no window
  // shows yet, so it hears of every change.
  if (is_source_kind(id)) {
    CDebWindowKind* source = Kind(kKindSource);
    return source ? source->Update(u) : 1;
  }
  if (HasWindowKind(id) == 0) return 1;
  return ForEachOfKind(id, &u);
}

// Returns true when the user aborted. The progress display appears only once the refresh interval
// has run out, so a quick refresh shows none.
bool CDebWindowList::abort_check() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  auto aborted = [core] {
    // While the interpreter is recording, the progress display is left standing here, as it is at
    // the end of RefreshAll.
    if (!core->interpreter().IsRecording()) core->EndProgress();
    return true;
  };
  if (progress_shown_) {
    if (core->StepProgress(1) != 0) return aborted();
  } else if (core->IsRefreshDue()) {
    if (countdown_ <= 0) countdown_ = kShownCountdown;
    core->ShowProgressText(1, DebMessageText(kTextUpdating, ""));
    // The range is the number of steps left. With a start at 15 and one step off for each check
    // passed, a display that appears at the third check gets a range of 13.
    core->SetProgressRange(countdown_);
    progress_shown_ = 1;
    if (core->StepProgress(1) != 0) return aborted();
  }
  --countdown_;
  return false;
}

// -1 when the target's status could not be read, 1 when the user aborted,
// else 0.
int CDebWindowList::refresh_groups(uint32_t mask, int& accepted) {
  for (const RefreshGroup& g : kRefreshGroups) {
    // One rule serves the whole group, so a window gets a single event a refresh even when several
    // of its bits are set, apart from the realtime pair.
    const EventRule* rule = first_rule(g.rules, mask);
    if (rule) {
      for (int32_t id : g.kinds) {
        // Source kinds pass although no window may be open, because send reaches their kind object
        // directly.
        if (!is_source_kind(id) && !HasWindowKind(id)) continue;
        // The memory row is the last of the register rules, so this is reached only when no other
        // register change is in the mask. A running target skips the window without counting it as
        // a refusal.
        if (id == kKindRegister && rule->bit == kChangeMemory) {
          WvdiExecStatus status{};
          if (CallWvdiExecReadStatusMCU(&status) != 0) return -1;
          if (status.word[kExecStateWord] != kStateStopped) continue;
        }
        // The realtime window gets two updates with the same event, told apart by their sub-codes,
        // first kRealtimeFirst and then kRealtimeSecond.
        if (rule->event == kEventRealtimeMemory) {
          accepted &= send(id, rule->event, kRealtimeFirst);
          accepted &= send(id, rule->event, kRealtimeSecond);
        } else {
          // A single 0 keeps the total at 0, whatever the later windows answer.
          accepted &= send(id, rule->event);
        }
      }
    }
    // The check also runs for a group that had nothing to update, so the progress steps do not
    // depend on the mask.
    if (g.checks_abort && abort_check()) return 1;
  }
  return 0;
}

// Returns -1 when the target's status could not be read, 0 when a window or the core refused, and
// 1 otherwise, which includes having nothing to do. After an abort the result covers the groups
// reached so far.
int CDebWindowList::RefreshAll(int32_t mask_in) {
  uint32_t mask = static_cast<uint32_t>(mask_in);
  // A mask of -1 asks for everything except a reload. The load bit comes back in the next step if
  // the engine's own load flag is set.
  if (mask_in == -1) mask &= ~kChangeLoad;
  mask |= DebGatherChangeFlags();
  if (mask == 0) return 1;
  CDebCore* core = DebGetCore();
  countdown_ = kFirstCountdown;
  progress_shown_ = 0;
  if (core) {
    // The interval counts from now: a first look restarts it.
    core->SetRefreshInterval(kRefreshMs);
    core->IsRefreshDue();
    DebShowPendingMessages();
  }
  int accepted = 1;
  const int stopped = refresh_groups(mask, accepted);
  // Both early returns leave the change flags uncleared, so the next refresh gathers the same
  // changes again.
  if (stopped == -1) return -1;
  if (stopped == 1) return accepted;
  if (core && core->AfterWindowRefresh(mask) == 0) accepted = 0;
  DebEventHitRefresh();
  // The flags are cleared last, after the windows and the core have dealt with the changes they
  // stand for.
  DebClearChangeFlags();
  if (core && progress_shown_ && !core->interpreter().IsRecording()) core->EndProgress();
  return accepted;
}

void CDebWindowList::CloseKind(int32_t id) {
  if (auto it = find_open(id); it != open_kinds_.end()) it->kind->Close({});
}

// Returns 1 when the active window was asked to close, which does not promise that it did.
int CDebWindowList::CloseActive() {
  if (is_single_window_kind(active_)) {
    auto it = find_open(active_);
    if (it == open_kinds_.end()) return 0;
    it->kind->Close({});
    return 1;
  }
  if (open_sources_.empty()) return 0;
  // Read before the close, since closing the window resets active_.
  const bool source_active = is_source_kind(active_);
  CloseActiveSource();
  return source_active ? 1 : 0;
}

void CDebWindowList::CloseActiveSource() {
  if (open_sources_.empty() || !is_source_kind(active_)) return;
  // The name is copied because active_source_ may change while the window closes.
  const std::string name = active_source_;
  open_sources_.front().kind->Close(name);
}

// A closing window takes its own entry out of the list, so the index moves on only past entries
// that stay. With windows A, command and C and keep_command set, A closes at index 0, the command
// window then at 0 is passed, and C closes at 1.
void CDebWindowList::CloseAll(int keep_command) {
  size_t at = 0;
  while (at < open_kinds_.size()) {
    CDebWindowKind* k = open_kinds_[at].kind;
    if (keep_command && k->id() == kKindCommand) {
      ++at;
      continue;
    }
    const size_t before = open_kinds_.size();
    k->Close({});
    // A window that would not close is stepped over.
    if (open_kinds_.size() == before) ++at;
  }
  // The number of tries is fixed beforehand, so the loop ends even if a source window stays open.
  for (size_t n = open_sources_.size(); n > 0 && !open_sources_.empty(); --n) {
    const Open& first = open_sources_.front();
    first.kind->Close(first.name);
  }
}

// Returns the selection kind, whose value for none is also 0. With no active window the query is
// left untouched; when the window does not answer, its selection kind is set to none.
int CDebWindowList::GetActiveSelection(DebWindowQuery& out) {
  if (active_ == -1) return 0;
  out.code = kQuerySelection;
  out.name = active_source_;
  CDebWindowKind* k = nullptr;
  if (is_source_kind(active_)) {
    if (!open_sources_.empty()) k = open_sources_.front().kind;
  } else if (auto it = find_open(active_); it != open_kinds_.end()) {
    k = it->kind;
  }
  if (!k || k->Query(out) == 0) {
    out.selection_kind = kSelectionNone;
    return 0;
  }
  return out.selection_kind;
}

namespace {

// The cast gives null when the host's kind object does not implement the log, and callers treat
// that like a missing window.
CRamCheckLogKind* ram_check_kind(CDebWindowList& list) {
  if (!list.HasWindowKind(kKindRamCheck)) return nullptr;
  return dynamic_cast<CRamCheckLogKind*>(list.Kind(kKindRamCheck));
}

}  // namespace

// Opens the window first when it is not open, and must run before the other log calls, which use
// the pointer stored here and return 0 while it is null.
int CDebWindowList::RamCheckStartLog() {
  if (!HasWindowKind(kKindRamCheck)) OpenKind(kKindRamCheck);
  CRamCheckLogKind* k = ram_check_kind(*this);
  // The execution thread reaches the log through the kind object, which
  // lives as long as the list's kinds do, not through the open windows.
  ram_check_log_ = k;
  // A host without the window logs nothing and runs as asked.
  return k ? k->StartLog() : 1;
}

int CDebWindowList::RamCheckWriteLogHeader() {
  CRamCheckLogKind* k = ram_check_log_;
  return k ? k->WriteLogHeader() : 0;
}

int CDebWindowList::RamCheckUpdateLog() {
  CRamCheckLogKind* k = ram_check_log_;
  return k ? k->UpdateLog() : 0;
}

int CDebWindowList::RamCheckStopLog() {
  CRamCheckLogKind* k = ram_check_log_;
  return k ? k->StopLog() : 0;
}

// Looks the window up anew instead of using the stored log pointer, so the period is 0 as soon as
// the window is closed.
int CDebWindowList::RamCheckMonitoringPeriod(int& milliseconds) {
  CRamCheckLogKind* k = ram_check_kind(*this);
  return k ? k->GetMonitoringPeriod(milliseconds) : 0;
}

// One monitoring tick, in a fixed order: the log first, then the stop case, then the windows that
// monitor. It returns 0 only when one of those windows refuses its update.
int CDebWindowList::MonitorTick() {
  CDebCore* core = DebGetCore();
  if (!core) return 1;
  // The log's append: the RAM checker's reads are the only traffic with
  // the emulator while logging is active.
  if (core->exec_control().IsRamCheckActive()) RamCheckUpdateLog();
  // While a run is being stopped only the RAM checker's measurement goes
  // on: the other windows would read a target on its way to a stop.
  if (core->exec_control().IsStopping()) {
    DebWindowUpdate step;
    step.event = kEventMonitor;
    step.sub_code = kMonitorStep;
    if (HasWindowKind(kKindRamCheck)) ForEachOfKind(kKindRamCheck, &step);
    return 1;
  }
  if (open_kinds_.empty() && open_sources_.empty()) return 1;
  const SetupEnvironment& env = core->setup().environment();
  const bool realtime = core->exec_control().IsRealtimeDisplay() != 0;
  // The memory and object windows follow the tick only while the target
  // does not monitor memory itself.
  const bool blocked = core->target_info().monitoring_blocked != 0;
  // Decides by kind who takes part in the tick: the set-up's switches rule the memory, watch and
  // object windows, and the realtime display state rules the realtime window. Kinds not listed are
  // left out.
  auto monitored = [&env, realtime, blocked](int32_t id) {
    switch (id) {
      case kKindRealtimeMemory:
        return realtime;
      case kKindMemory:
        return !blocked && env.monitor_memory != 0;
      case kKindWatch1:
      case kKindWatch2:
      case kKindWatch3:
      case kKindWatch4:
        return env.monitor_watch != 0;
      case kKindObject:
        return !blocked && env.monitor_object != 0;
      default:
        return false;
    }
  };
  int all = 1;
  DebWindowUpdate u;
  u.event = kEventMonitor;
  // The kinds are collected before the first update, since a window that closes during it would
  // change the list being walked.
  std::vector<CDebWindowKind*> kinds;
  for (const Open& o : open_kinds_)
    if (monitored(o.kind->id())) kinds.push_back(o.kind);
  for (CDebWindowKind* k : kinds)
    if (k->Update(u) == 0) all = 0;
  return all;
}

// Returns the index, from 0 to 3, of the watch window raised last. With raise numbers 3 and 7 for
// the first two, the third closed and 5 for the fourth, the result is 1. It is also 0 when no
// watch window is open.
int CDebWindowList::TopmostWatchIndex() const {
  static constexpr int32_t kWatchKinds[] = {kKindWatch1, kKindWatch2, kKindWatch3, kKindWatch4};
  int best = 0;
  uint64_t raised = 0;
  for (int n = 0; n < 4; ++n) {
    auto it = find_open(kWatchKinds[n]);
    if (it != open_kinds_.end() && it->raised > raised) {
      raised = it->raised;
      best = n;
    }
  }
  return best;
}
