#include "ide/addins/uxcmio/model/host.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>

#include "platform/registry_store.h"
#include "platform/shared_library.h"
#include "targets/iface/records.h"

namespace uxcmio {
namespace {

template <typename Fn>
Fn as(void* p) {
  return reinterpret_cast<Fn>(p);
}

// Whether the handle is one the dynamic loader gave out. A console host
// standing in for the common module hands the simulator a token of its
// own, and a look-up on that would read whatever lies at the address.
bool loaded_handle(void* module) {
  void* self = dlopen(nullptr, RTLD_NOW);
  link_map* map = nullptr;
  if (!self || dlinfo(self, RTLD_DI_LINKMAP, &map) != 0) return false;
  for (link_map* m = map; m; m = m->l_next)
    if (m == module) return true;
  for (link_map* m = map ? map->l_prev : nullptr; m; m = m->l_prev)
    if (m == module) return true;
  return false;
}

void* find(void* module, const char* name) { return module && loaded_handle(module) ? dlsym(module, name) : nullptr; }

}  // namespace

Host& host() {
  static Host h;
  return h;
}

int32_t Host::InitCommonHandle(void* common) {
  s_.common = common;
  s_.debugger = nullptr;
  if (auto get = as<void* (*)(int)>(find(common, "UviCmnGetDLLInstance"))) s_.debugger = get(6);
  return 0;
}

std::string Host::user_path() {
  // Without the common module's root service (the console hosts stand in
  // for the common module without it) the IDE's own root.
  std::string root = kIdeRoot;
  if (auto get_root = as<int (*)(char*, int, int)>(find(s_.common, "UviCmnGetMeridaxRootRegistry"))) {
    char buffer[260] = {};
    get_root(buffer, sizeof buffer, 0);
    buffer[sizeof buffer - 1] = '\0';
    if (buffer[0] != '\0') root = buffer;
  }
  // Read afresh: a choice made in the settings dialog counts for the next
  // session of the same IDE.
  plat::RegistryStore store(root);
  uint32_t flag = store.get_dword(kExtKey, "Flag").value_or(0);
  if (auto text = store.get_string(kExtKey, "Flag")) flag = static_cast<uint32_t>(std::atoi(text->c_str()));
  if (flag != 0) {
    why = "switched off";
    return {};
  }
  std::string path = store.get_string(kExtKey, "PathName").value_or("");
  if (path.size() > kPathLimit) {
    why = "path too long";
    return {};
  }
  if (path.empty()) why = "no peripheral chosen";
  return path;
}

int32_t Host::InitDLL(void* simulator) {
  why.clear();
  for (int i = 0; i < kWvdiCount; ++i) s_.wvdi[i] = find(simulator, kWvdiNames[i]);
  const std::string path = user_path();
  if (path.empty()) return -1;
  // A file that is no whole shared object is refused before the loader
  // maps it (a cut-off one would kill the process as it is touched).
  void* user = plat::open_library(path, why);
  if (!user) return -1;
  s_.user = user;
  for (int i = 0; i < kUserCount; ++i) s_.entry[i] = find(user, kUserNames[i]);
  reset_tables();
  return 0;
}

void Host::builtin_timers() {
  s_.timers.assign(kBuiltInTimers, TimerSlot{});
  s_.active.assign(kBuiltInTimers, 0);
  s_.snapshot.assign(kBuiltInTimers, 0);
  s_.active_count = 0;
}

void Host::reset_tables() {
  for (AreaRecord& a : s_.areas) a = AreaRecord{};
  s_.areas_in_use = 0;
  builtin_timers();
  make_window(kDefaultFirst, kDefaultCount);
}

void Host::make_window(uint32_t first, uint32_t count) {
  s_.first = first;
  s_.count = count;
  s_.requests.assign(count, 0);
  s_.pending.assign(count, 0);
  s_.pending_length = 0;
  s_.have_requests = true;
}

void Host::SetInfo(const InterruptWindow* window) {
  if (!window) return;
  // A window no interrupt controller has (beyond the 256 numbers the
  // simulator delivers) leaves the host without requests.
  if (window->count > 256) {
    s_.requests.clear();
    s_.pending.clear();
    s_.pending_length = 0;
    s_.have_requests = false;
    return;
  }
  make_window(window->first, window->count);
}

int32_t Host::Init() {
  auto entry_fn = as<MSDI_Entry_Fn>(entry(kEntry));
  if (!entry_fn || entry_fn(0, self) != 0) return -1;
  if (auto debugger_entry = as<UxoDebugger_Entry_Fn>(entry(kDebuggerEntry)))
    if (debugger_entry(s_.debugger) != 0) return -1;
  auto init = as<MSDI_Init_Fn>(entry(kInit));
  if (!init) return -1;
  const int32_t result = init();
  s_.started = true;
  return result;
}

int32_t Host::Ready() {
  auto ready = as<MSDI_Ready_Fn>(entry(kReady));
  return ready ? ready() : -1;
}

void Host::ResetEvent() {
  EventScope scope(s_);
  if (auto reset = as<MSDI_Reset_Event_Fn>(entry(kResetEvent))) reset();
  std::fill(s_.requests.begin(), s_.requests.end(), 0);
  s_.pending_length = 0;
}

bool Host::match(uint32_t address, uint32_t length, uint32_t kind) const {
  int left = s_.areas_in_use;
  for (const AreaRecord& a : s_.areas) {
    if (left == 0) return false;
    if (!a.in_use) continue;
    --left;
    if ((a.kinds & kind) == 0) continue;
    if (a.all) return true;
    if (uint64_t{a.start} < uint64_t{address} + length && uint64_t{address} < uint64_t{a.start} + a.size) return true;
  }
  return false;
}

int32_t Host::InsStartEvent(const InstructionRecord* record) {
  if (!record) return 0;
  s_.current_execute = record->address;
  if (!match(record->address, 1, MSDI_AREA_EXECUTE)) return 0;
  EventScope scope(s_);
  if (auto execute = as<MSDI_Execute_Event_Fn>(entry(kExecuteEvent)))
    execute(reinterpret_cast<const MsdiExecuteEvent*>(record));
  return 0;
}

int32_t Host::ReadEvent(ReadRecord* record) {
  if (!record || !match(record->address, record->size, MSDI_AREA_READ)) return 1;
  EventScope scope(s_);
  auto read = as<MSDI_Read_Event_Fn>(entry(kReadEvent));
  return read ? read(reinterpret_cast<MsdiReadEvent*>(record)) : -1;
}

int32_t Host::WriteEvent(WriteRecord* record) {
  if (!record || !match(record->address, record->size, MSDI_AREA_WRITE)) return 1;
  EventScope scope(s_);
  auto write = as<MSDI_Write_Event_Fn>(entry(kWriteEvent));
  return write ? write(reinterpret_cast<MsdiWriteEvent*>(record)) : -1;
}

int32_t Host::InsEndEvent(uint32_t cycles) {
  const uint32_t delta = cycles - s_.previous_cycles;
  s_.previous_cycles = cycles;
  const size_t n = s_.active_count;
  std::copy_n(s_.active.begin(), n, s_.snapshot.begin());
  uint32_t result = 0;
  auto timer_event = as<MSDI_Timer_Event_Fn>(entry(kTimerEvent));
  for (size_t k = 0; k < n; ++k) {
    const int32_t index = s_.snapshot[k];
    // A timer event may have changed the table's size.
    if (static_cast<size_t>(index) >= s_.timers.size() || !s_.timers[static_cast<size_t>(index)].active) continue;
    TimerSlot& t = s_.timers[static_cast<size_t>(index)];
    const uint64_t reached = uint64_t{t.elapsed} + delta;
    if (uint64_t{t.period} > reached) {
      t.elapsed = static_cast<uint32_t>(reached);
      t.total += delta;
      continue;
    }
    uint32_t extra = 0;
    MsdiTimerEvent event{cycles, t.total + delta, static_cast<uint32_t>(index), &extra};
    if (timer_event) {
      EventScope scope(s_);
      timer_event(&event);
    }
    // The event may have resized the table.
    if (static_cast<size_t>(index) >= s_.timers.size()) continue;
    TimerSlot& after = s_.timers[static_cast<size_t>(index)];
    if (after.one_shot && after.active) SetTimer(index, -1, 1, after.user);
    if (!after.active) continue;
    after.elapsed = static_cast<uint32_t>(reached % after.period);
    result = std::max(result, extra);
    after.total = 0;
  }
  if (s_.have_requests && s_.pending_length != 0) {
    if (auto occur = as<int32_t (*)(int32_t, const int32_t*)>(s_.wvdi[kOccurInterrupt])) {
      EventScope scope(s_);
      occur(static_cast<int32_t>(s_.pending_length), s_.pending.data());
    }
  }
  return static_cast<int32_t>(result);
}

int32_t Host::InterruptEvent(InterruptRecord* record) {
  auto interrupt = as<MSDI_Interrupt_Event_Fn>(entry(kInterruptEvent));
  if (!interrupt || !record) return 0;
  EventScope scope(s_);
  return interrupt(reinterpret_cast<MsdiInterruptEvent*>(record));
}

void Host::End() {
  if (auto end = as<MSDI_End_Fn>(entry(kEnd))) end();
  builtin_timers();
  s_.started = false;
  // The peripheral stays loaded (its own state may outlive the session);
  // the next InitDLL opens the same object again.
  s_.user = nullptr;
  s_.common = s_.debugger = nullptr;
  std::fill(std::begin(s_.wvdi), std::end(s_.wvdi), nullptr);
  std::fill(std::begin(s_.entry), std::end(s_.entry), nullptr);
  s_.requests.clear();
  s_.pending.clear();
  s_.pending_length = 0;
  s_.have_requests = false;
}

int32_t Host::ReadMemory(uint32_t address, int32_t size, uint16_t count, void* buffer) {
  deb_addr where{address, 0, 0};
  uint16_t cell = count;
  if (auto read = as<int32_t (*)(const deb_addr*, int32_t, uint16_t*, uint8_t*)>(s_.wvdi[kReadMemory]))
    read(&where, size / 2, &cell, static_cast<uint8_t*>(buffer));
  else
    cell = 0;
  return cell;
}

int32_t Host::WriteMemory(uint32_t address, int32_t size, uint16_t count, const void* buffer) {
  deb_addr where{address, 0, 0};
  auto write = as<int32_t (*)(const deb_addr*, int32_t, uint16_t, const uint8_t*)>(s_.wvdi[kWriteMemory]);
  if (!write) return 0;
  return write(&where, size / 2, count, static_cast<const uint8_t*>(buffer)) == 0 ? count : 0;
}

int32_t Host::ReadRegister(int32_t number, uint32_t* value) {
  auto read = as<int32_t (*)(int32_t, uint32_t*)>(s_.wvdi[kReadRegister]);
  return read ? read(number, value) : -1;
}

int32_t Host::WriteRegister(int32_t number, uint32_t value) {
  auto write = as<int32_t (*)(int32_t, uint32_t)>(s_.wvdi[kWriteRegister]);
  return write ? write(number, value) : -1;
}

void Host::rebuild_pending() {
  s_.pending_length = 0;
  for (uint32_t i = 0; i < s_.count; ++i)
    if (s_.requests[i] != 0) s_.pending[s_.pending_length++] = static_cast<int32_t>(s_.first + i);
}

int32_t Host::SetInterrupt(int32_t number, int32_t request) {
  if (!s_.have_requests) return -1;
  const int64_t at = int64_t{number} - s_.first;
  if (at < 0 || at >= int64_t{s_.count}) return -1;
  int32_t& word = s_.requests[static_cast<size_t>(at)];
  const bool changed = (word != 0) != (request != 0);
  word = request;
  if (changed) rebuild_pending();
  return 0;
}

void Host::rebuild_active() {
  s_.active_count = 0;
  for (size_t i = 0; i < s_.timers.size(); ++i)
    if (s_.timers[i].active) s_.active[s_.active_count++] = static_cast<int32_t>(i);
}

int32_t Host::SetTimer(int32_t index, int32_t period, int32_t one_shot, int32_t user) {
  // A period of 0 would fire at every instruction end and has no
  // remainder: refused.
  if (period == 0) return -1;
  const uint32_t p = static_cast<uint32_t>(period);
  int32_t result = -1;
  if (index == -1) {
    if (p != kStopped) {
      for (size_t i = 0; i < s_.timers.size(); ++i) {
        if (s_.timers[i].active) continue;
        s_.timers[i] = TimerSlot{user, p, 0, 0, one_shot != 0, true};
        result = static_cast<int32_t>(i);
        break;
      }
    }
  } else if (index >= 0 && static_cast<size_t>(index) < s_.timers.size()) {
    s_.timers[static_cast<size_t>(index)] = TimerSlot{user, p, 0, 0, one_shot != 0, p != kStopped};
    result = index;
  }
  rebuild_active();
  return result;
}

int32_t Host::SetTimerCount(int32_t count) {
  if (s_.started || count <= 0) return -1;
  try {
    std::vector<TimerSlot> timers(static_cast<size_t>(count));
    std::vector<int32_t> active(static_cast<size_t>(count)), snapshot(static_cast<size_t>(count));
    s_.timers.swap(timers);
    s_.active.swap(active);
    s_.snapshot.swap(snapshot);
    s_.active_count = 0;
  } catch (const std::bad_alloc&) {
    builtin_timers();
    return -1;
  }
  return 0;
}

int32_t Host::SetArea(int32_t index, uint32_t start, uint32_t size, int32_t kinds, int32_t user) {
  const bool any = (kinds & (MSDI_AREA_READ | MSDI_AREA_WRITE | MSDI_AREA_EXECUTE)) != 0;
  auto fill = [&](AreaRecord& a, bool in_use) {
    if (a.in_use != in_use) s_.areas_in_use += in_use ? 1 : -1;
    a = AreaRecord{user, start, size, static_cast<uint32_t>(kinds), size == 0, in_use};
  };
  if (index == -1) {
    if (!any) return -1;
    for (int i = 0; i < kAreaCount; ++i) {
      if (s_.areas[i].in_use) continue;
      fill(s_.areas[i], true);
      return i;
    }
    return -1;
  }
  if (index < 0 || index >= kAreaCount) return -1;
  fill(s_.areas[index], any);
  return index;
}

int32_t Host::RequestAbort(int32_t code) {
  auto abort = as<int32_t (*)(int32_t)>(s_.wvdi[kRequestAbort]);
  return abort ? abort(code) : 0;
}

int32_t Host::ExecuteMcu() {
  auto go = as<void (*)()>(find(s_.common, "UviDebGo"));
  if (!go) return -1;
  // Inside a run the go would re-enter it: it waits for the run's end on
  // the main window's queue.
  if (s_.in_event > 0) return post_go && post_go(go) ? 0 : -1;
  go();
  return 0;
}

int32_t Host::ClearCycle() {
  auto clear = as<int32_t (*)()>(s_.wvdi[kClearCycle]);
  return clear ? clear() : 0;
}

int32_t Host::ResetMcu(int32_t mode) {
  auto reset = as<int32_t (*)(int32_t)>(s_.wvdi[kResetMcu]);
  return reset ? reset(mode) : -1;
}

int32_t Host::SymbolToAddress(uint32_t* address, const char* name) {
  auto look_up = as<int32_t (*)(uint32_t*, const char*)>(find(s_.debugger, "UxoDebuggerGlobalSymbolToAdrress"));
  return look_up ? look_up(address, name) : -1;
}

}  // namespace uxcmio
