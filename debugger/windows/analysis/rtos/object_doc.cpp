/*
 * Fills the kernel object window's list and carries out its commands. A new kind or an update ends
 * in FillList, which takes the columns and the way to read from the kind's row in kKinds:
 * fill_objects asks texts_of for each numbered object, while fill_queue takes a whole queue at
 * once. Formatted texts stay in cache_ until an update with hint 0 empties it, so going back to an
 * earlier kind need not read its numbered objects again. The document shares the view with the
 * window and uses its kind and selected row to choose the object for the detail dialog.
 */
#include "debugger/windows/analysis/rtos/object_doc.h"

#include <algorithm>
#include <cstdlib>

#include "common/ui/model/resources.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/rtos/kernel_objects.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/kernel_texts.h"
#include "debugger/windows/sheets/rtos/object_detail_dialog.h"

namespace {

inline constexpr int kRoom = 2048;
inline constexpr int kFirstColumn = 100, kOtherColumn = 150;
inline constexpr int kMostObjects = 255;
inline constexpr int32_t kQueryProperty = 12;
// The system calls' enabling rule.
inline constexpr int kCmdIssueSysCall = 35491, kCmdMonitorSettings = 35719, kCmdActivateCyclic = 34037;
inline constexpr char kNotDefined[] = "--------";

// The caches by what they hold.
enum Cache : size_t {
  // These values index CObjView::cache_, which has exactly 12 places; a further cache needs a
  // larger array as well.
  kTaskStatus,
  kSemCount,
  kFlagPattern,
  kMbxTasks,
  kMbxMessages,
  kPoolFree,
  kPoolTasks,
  kCyclicState,
  kAlarmState,
  kReadyCount,
  kTimerEntries,
  kAlarmEntries,
};

// A column id of 0 means no such column, and a null count_symbol marks a queue that fill_queue
// reads whole instead of object by object.
struct KindRow {
  int item;
  int columns[3];
  const char* count_symbol;
  size_t cache, second_cache;  // second: the third column's, else = cache
};
// Lies outside cache_, so second_cache has to be compared with it before it is used as an index.
inline constexpr size_t kNone = 99;
// Indexed directly by kind, so the rows must stay in ObjKind order. A mailbox shows its message
// count first and its task count second, hence kMbxMessages as the main cache.
constexpr KindRow kKinds[kObjectKinds] = {
    {8600, {8628, 8630, 0}, kernel::kTaskCount, kTaskStatus, kNone},
    {8602, {8632, 8634, 0}, kernel::kSemaphoreCount, kSemCount, kNone},
    {8604, {8636, 8638, 0}, kernel::kFlagCount, kFlagPattern, kNone},
    {8606, {8640, 8642, 8650}, kernel::kMailboxCount, kMbxMessages, kMbxTasks},
    {8608, {8644, 8648, 8650}, kernel::kPoolCount, kPoolFree, kPoolTasks},
    {8614, {8666, 8654, 0}, kernel::kCyclicCount, kCyclicState, kNone},
    {8616, {8666, 8658, 0}, kernel::kAlarmCount, kAlarmState, kNone},
    {8618, {8660, 8650, 0}, kernel::kPriorityCount, kReadyCount, kNone},
    {8664, {8652, 0, 0}, nullptr, kTimerEntries, kNone},
    {8662, {8656, 0, 0}, nullptr, kAlarmEntries, kNone},
};

void print_errors() {
  if (CDebCore* core = DebGetCore()) core->messages().Output();
}

// One formatter's text; false on its failure.
template <class F>
bool fmt(std::string& out, F&& f) {
  // A formatter reports success with 0; after a failure the caller's string keeps what it held.
  char b[kRoom] = {};
  if (f(b) != 0) return false;
  out = b;
  return true;
}

// Null when the window kind has no holder, no document is found or the document is of another
// class.
CObjDoc* object_document() {
  CDebKindHolder* holder = DebKindHolder(kObjectKind);
  return holder ? dynamic_cast<CObjDoc*>(holder->FindDocument(nullptr)) : nullptr;
}

}  // namespace

CObjView::CObjView() { DebRegisterObjectTexts(); }

void CObjView::clear_caches() {
  for (auto& c : cache_) c.clear();
}

// Until this runs kind is -1 and FillList produces nothing; the first fill shows tasks.
void CObjView::OnInitialUpdate() {
  kind_items.clear();
  for (const KindRow& k : kKinds) kind_items.push_back(DebObjectText(k.item));
  kind = 0;
  clear_caches();
  FillList();
}

void CObjView::OnUpdate(int hint) {
  if (hint == 0) clear_caches();
  FillList();
}

// The caches are kept, so only texts not yet held are read; an index out of range changes nothing.
void CObjView::SelectKind(int index) {
  if (index < 0 || index >= kObjectKinds) return;
  kind = index;
  FillList();
}

// Takes a 1-based number and keeps its texts at n - 1, so object 1 uses slot 0. The caches must
// already have been sized by fill_objects, because nothing here checks the index.
bool CObjView::texts_of(int n, std::string& first, std::string& second) {
  const KindRow& k = kKinds[kind];
  auto& one = cache_[k.cache];
  const size_t at = static_cast<size_t>(n - 1);
  // An empty string marks a slot not read yet. With two caches both must be filled, otherwise the
  // object is read again for both texts.
  if (!one[at].empty() && (k.second_cache == kNone || !cache_[k.second_cache][at].empty())) {
    first = one[at];
    if (k.second_cache != kNone) second = cache_[k.second_cache][at];
    return true;
  }
  const auto id = static_cast<uint16_t>(n);
  ++reads;
  bool ok = false;
  switch (kind) {
    case kObjTask: {
      rtos_task_info t{};
      ok = rtos_read_task(id, &t) == 0 &&
           fmt(first, [&](char* b) { return rtos_fmt_task_status(id, t.status, t.suscnt, b, 1); });
      break;
    }
    case kObjSemaphore: {
      rtos_sem_info s{};
      ok = rtos_read_semaphore(id, &s) == 0;
      // The waiting list comes from the heap and belongs to the caller. It can go before the
      // formatting, which needs just the count; the other cases with lists do the same.
      if (s.wait_count) std::free(s.waiting);
      ok = ok && fmt(first, [&](char* b) { return rtos_fmt_semcnt(s.semcnt, b, 1); });
      break;
    }
    case kObjEventFlag: {
      rtos_flg_info f{};
      ok = rtos_read_eventflag(id, &f) == 0;
      if (f.wait_count) std::free(f.waiting);
      ok = ok && fmt(first, [&](char* b) { return rtos_fmt_flgptn(f.bit_mode, f.flgptn, b, 1); });
      break;
    }
    case kObjMailbox: {
      rtos_mbx_info m{};
      ok = rtos_read_mailbox(id, &m) == 0;
      if (m.queue_kind != kQueueEmpty && m.entries) std::free(m.entries);
      ok = ok && fmt(first, [&](char* b) { return rtos_fmt_msgcnt(m.msgcnt, b, 1); }) &&
           fmt(second, [&](char* b) { return rtos_fmt_mbx_tskcnt(m.tskcnt, b, 1); });
      break;
    }
    case kObjMemoryPool: {
      rtos_mpl_info p{};
      ok = rtos_read_mempool(id, &p) == 0;
      if (p.queue_kind != kQueueEmpty && p.entries) std::free(p.entries);
      ok = ok && fmt(first, [&](char* b) { return rtos_fmt_avail(p.avail, b, 1); }) &&
           fmt(second, [&](char* b) { return rtos_fmt_tskcnt(p.tskcnt, b, 1); });
      break;
    }
    case kObjCyclic: {
      rtos_cyc_info c{};
      ok = rtos_read_cyclic(id, &c) == 0;
      // A cyclic handler with a zero address gets dashes instead of a formatted state. The dashes
      // are not empty, so they count as a cached text like any other.
      if (ok && c.cychdr == 0) first = kNotDefined;
      else ok = ok && fmt(first, [&](char* b) { return rtos_fmt_cycact_lfttim(c.cycact, c.lfttim, b, 1); });
      break;
    }
    case kObjAlarm: {
      rtos_alm_info a{};
      ok = rtos_read_alarm(id, &a) == 0 &&
           fmt(first, [&](char* b) { return rtos_fmt_alarm_time(a.almhdr, a.time_high, a.time_low, b, 1); });
      break;
    }
    case kObjReadyQueue: {
      rtos_rdq_info r{};
      // Here n is a priority rather than an object id, and the text is the number of tasks ready
      // at it.
      ok = rtos_read_ready_queue(n, &r) == 0;
      if (r.count) std::free(r.tasks);
      ok = ok && fmt(first, [&](char* b) { return rtos_fmt_tskcnt(r.count, b, 1); });
      break;
    }
    default: break;
  }
  // Nothing is cached for a failed object, so the next fill tries it again.
  if (!ok) return false;
  one[at] = first;
  if (k.second_cache != kNone) cache_[k.second_cache][at] = second;
  return true;
}

// Adds a row for each number from 1 to count, which lets the rest of the window treat row index +
// 1 as the object's number.
bool CObjView::fill_objects(int count) {
  const KindRow& k = kKinds[kind];
  const size_t n = static_cast<size_t>(count);
  // A changed count drops the texts of this kind: going from 4 objects to 6 gives six empty slots,
  // and all six are read.
  if (cache_[k.cache].size() != n || (k.second_cache != kNone && cache_[k.second_cache].size() != n)) {
    cache_[k.cache].assign(n, {});
    if (k.second_cache != kNone) cache_[k.second_cache].assign(n, {});
  }
  for (int i = 1; i <= count; ++i) {
    std::string id, first, second;
    fmt(id, [&](char* b) {
      return kind == kObjReadyQueue ? rtos_fmt_prino(static_cast<uint32_t>(i), b, 1)
                                    : rtos_fmt_tskid(static_cast<uint32_t>(i), b, 1);
    });
    // The first failure ends the list but keeps the rows before it: if object 4 fails, rows 1 to 3
    // stay.
    if (!texts_of(i, first, second)) {
      print_errors();
      return false;
    }
    std::vector<std::string> row{id, first};
    if (k.second_cache != kNone) row.push_back(second);
    rows.push_back(std::move(row));
  }
  return true;
}

// The queue itself is read at every fill; the cache saves only the formatting.
bool CObjView::fill_queue() {
  auto& cache = cache_[kKinds[kind].cache];
  std::vector<std::string> texts;
  bool ok = true;
  ++reads;
  if (kind == kObjTimerQueue) {
    rtos_tmrq_info q{};
    if (rtos_read_timer_queue(&q) != 0) return print_errors(), false;
    // A text that failed to format leaves the cache shorter than the count, so the next fill
    // formats all entries anew. One text cached out of three gives 1 against 3.
    if (cache.size() != q.count) {
      cache.clear();
      for (uint16_t i = 0; i < q.count && ok; ++i) {
        std::string t;
        ok = fmt(t, [&](char* b) { return rtos_fmt_queue_id(&q.entries[i], b, 1); });
        if (ok) cache.push_back(t);
      }
    }
    // Freed before ok is tested, so a failed text does not leak the entries.
    if (q.count) std::free(q.entries);
  } else {
    rtos_almq_info q{};
    if (rtos_read_alarm_queue(&q) != 0) return print_errors(), false;
    if (cache.size() != q.count) {
      cache.clear();
      for (uint16_t i = 0; i < q.count && ok; ++i) {
        std::string t;
        ok = fmt(t, [&](char* b) { return rtos_fmt_alarm_qid(q.alarms[i], b, 1); });
        if (ok) cache.push_back(t);
      }
    }
    if (q.count) std::free(q.alarms);
  }
  if (!ok) return print_errors(), false;
  for (const std::string& t : cache) rows.push_back({t});
  return true;
}

// Rebuilds headings and rows for the current kind. Errors go to the message output and not to the
// caller, which finds a short or empty list.
void CObjView::FillList() {
  CDebStateGuard guard;
  rows.clear();
  columns.clear();
  // The old row index would point at some other object once the rows are rebuilt.
  selected = -1;
  if (kind < 0) return;
  for (int id : kKinds[kind].columns)
    if (id) columns.push_back(DebObjectText(id));
  if (kKinds[kind].count_symbol) {
    // At most 255 objects are listed, so a count of 300 shows the first 255. A count of 0 keeps
    // the headings, without rows.
    const int count = std::min(static_cast<int>(rtos_kernel_count(kKinds[kind].count_symbol)), kMostObjects);
    if (count == 0) {
      print_errors();
      return;
    }
    fill_objects(count);
  } else {
    fill_queue();
  }
}

// The last column takes what the fixed ones leave: 400 gives 100, 150 and 150 for three columns.
// If nothing would be left the width is shared evenly, so 240 gives 80 each. Without columns the
// result is empty.
std::vector<int> CObjView::ColumnWidths(int w) const {
  switch (columns.size()) {
    case 1: return {w};
    case 2: return w > kFirstColumn ? std::vector<int>{kFirstColumn, w - kFirstColumn} : std::vector<int>{w / 2, w / 2};
    case 3:
      return w > kFirstColumn + kOtherColumn ? std::vector<int>{kFirstColumn, kOtherColumn, w - kFirstColumn - kOtherColumn}
                                             : std::vector<int>{w / 3, w / 3, w / 3};
    default: return {};
  }
}

CObjDoc::CObjDoc() : CCmnDoc(kObjectKind), view_(std::make_shared<CObjView>()) {}

// The document keeps its own shared pointer to the view; AddView is given the bare one.
bool CObjDoc::OnCreateViews() {
  AddView(view_.get());
  view_->OnInitialUpdate();
  return true;
}

// The listed events can change kernel state, so they drop the cached texts and refill the list;
// for others 0 is returned and the list stays.
int CObjDoc::Update(const DebWindowUpdate& update) {
  switch (update.event) {
    case 0:
    case kEventPc:
    case kEventRegisters:
    case kEventFrame:
    case kEventMemory:
    case kEventMonitor: view_->OnUpdate(0); return 1;
    default: return 0;
  }
}

// Answers just the property query, and only with a row selected; the 0-based row becomes a 1-based
// object number.
int CObjDoc::Query(DebWindowQuery& query) {
  if (query.code != kQueryProperty || view_->selected < 0) return 0;
  CObjWindowKind::ShowObjectDetail(view_->selected + 1, view_->kind);
  return 1;
}

// System calls are looked up in kObjSysCalls and issued by code. Returns 1 for a command handled
// here, even a property command with nothing selected, and 0 for the rest.
int CObjDoc::OnCommand(int id) {
  for (const SysCallItem& s : kObjSysCalls)
    if (s.command == id) {
      DebCmdRequest r;
      r.flags = kRequestValue;
      r.value = s.code;
      DebCmdIssueSystemCall(&r);
      return 1;
    }
  if (id == kCmdObjProperty) {
    if (view_->selected >= 0) CObjWindowKind::ShowObjectDetail(view_->selected + 1, view_->kind);
    return 1;
  }
  if (id == kCmdObjMonitor) {
    if (CDebCore* core = DebGetCore()) {
      int32_t& on = core->setup().environment().monitor_object;
      // Any value other than 0 counts as on and goes to 0.
      on = on ? 0 : 1;
    }
    return 1;
  }
  return 0;
}

bool CObjDoc::IsCommandEnabled(int id) const {
  // kCmdActivateCyclic is also in kObjSysCalls, so this test must come first or the system-call
  // rule would decide for it.
  if (id == kCmdObjClose || id == kCmdActivateCyclic) return true;
  for (const SysCallItem& s : kObjSysCalls)
    if (s.command == id) return DebIsCommandEnabled(kCmdIssueSysCall) != 0;
  if (id == kCmdObjProperty) return view_->selected >= 0 && DebIsCommandEnabled(id) != 0;
  if (id == kCmdObjMonitor) {
    CDebCore* core = DebGetCore();
    // The emulator's own monitoring leaves nothing to switch.
    if (core && core->target_info().monitoring_blocked) return false;
    return DebIsCommandEnabled(kCmdMonitorSettings) != 0;
  }
  return DebIsCommandEnabled(id) != 0;
}

// Only the monitor command can carry a check mark; without a core it has none.
bool CObjDoc::IsCommandChecked(int id) const {
  CDebCore* core = DebGetCore();
  return id == kCmdObjMonitor && core && core->setup().environment().monitor_object != 0;
}

CObjWindowKind::CObjWindowKind(int32_t id)
    : CDebKindHolder(id, [](int32_t) { return std::make_unique<CObjDoc>(); }) {
  DebRegisterObjectTexts();
}

// With kind -1 the open window decides the kind, and without a document nothing is shown. Any
// other kind is passed on as it is.
void CObjWindowKind::ShowObjectDetail(int number, int kind) {
  CDebStateGuard guard;
  if (kind == -1) {
    CObjDoc* doc = object_document();
    if (!doc) return;
    kind = doc->view().kind;
  }
  DebShowObjectDetail(kind, number);
}
