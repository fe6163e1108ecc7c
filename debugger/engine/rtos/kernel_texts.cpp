/*
 * Turns the values of kernel records into display text, written to the caller's buffer with or
 * without a label. Texts of a single value go through item, which finds formats and mask in
 * kItemForms; composite texts build their string themselves. The task status is the exception in
 * cost: to name the object a task waits for, it reads object after object from target memory
 * through the kernel's readers and frees each list it gets. Functions return 0, or an error result
 * where a value is unknown or a read fails.
 */
#include "debugger/engine/rtos/kernel_texts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "debugger/engine/errors.h"
#include "debugger/engine/rtos/kernel_symbols.h"

namespace {

inline constexpr uint32_t kErrTypeMismatch = 273;
inline constexpr uint32_t kLow16 = 0xFFFF, kWhole = 0xFFFFFFFF;
// The callers' buffers hold 2048 bytes; no text here comes near.
inline constexpr size_t kRoom = 128;

// The items with one value and a fixed pair of forms.
enum Item : int {
  // The values index kItemForms directly, so a new item goes at the same place in both, ahead of
  // kItemCount, which must stay last.
  kTskid, kTcbadr, kTskpri, kItskpri, kWupcnt, kSuscnt, kStack, kTskcnt, kQueueAddr, kSemid, kSemadr, kSemcnt,
  kWtskid, kFlgid, kMbxid, kMsgadr, kMplid, kBlksiz, kUsed, kAvail, kBlkadr, kCycid, kCycadr, kCychdr, kLfttim,
  kCyctime, kAlmid, kAlmadr, kAlmhdr, kPrino, kRdyqadr, kTmrqadr, kAlmqadr, kAlarmQid, kItemCount
};

struct ItemForm {
  // Needed only for the order check below; the lookup itself goes by position.
  Item item;
  const char* labelled;
  const char* unlabelled;
  // Applied before printing, because %04x sets a least width and no greatest: without the mask
  // 0x12345 would print five digits.
  uint32_t mask;
};
inline constexpr ItemForm kItemForms[] = {
    // Tasks.
    {kTskid, "[tskid]   %04x", "%04x", kLow16},
    {kTcbadr, "[tcbadr]  %06x", "%06x", kWhole},
    {kTskpri, "[tskpri]  %02x", "%02x", kWhole},
    {kItskpri, "[itskpri] %02x", "%02x", kWhole},
    {kWupcnt, "[wupcnt]  %02x", "%02x", kWhole},
    {kSuscnt, "[suscnt]  %02x", "%02x", kWhole},
    {kStack, "[stack]   %06x", "%06x", kWhole},
    {kTskcnt, "[tskcnt]   %04x", "%04x", kLow16},
    {kQueueAddr, "[QUEadr]  %06x", "%06x", kWhole},
    // Semaphores.
    {kSemid, "[semid]   %04x", "%04x", kLow16},
    {kSemadr, "[semadr]  %06x", "%06x", kWhole},
    {kSemcnt, "[semcnt]  %04x", "%04x", kWhole},
    {kWtskid, "[wtskid]  %04x", "%04x", kWhole},
    // Event flags.
    {kFlgid, "[flgid]   %04x", "%04x", kLow16},
    // Mailboxes.
    {kMbxid, "[mbxid]   %04x", "%04x", kLow16},
    {kMsgadr, "[msgadr]  %06x", "%06x", kWhole},
    // Memory pools.
    {kMplid, "[mplid]   %04x", "%04x", kLow16},
    {kBlksiz, "[blksiz]  %04x", "%04x", kWhole},
    {kUsed, "[used]  %04x", "%04x", kWhole},
    {kAvail, "[avail]  %04x", "%04x", kWhole},
    {kBlkadr, "[blkadr]  %06x", "%06x", kWhole},
    // Cyclic handlers.
    {kCycid, "[cycid]   %04x", "%04x", kLow16},
    {kCycadr, "[cycadr]  %06x", "%06x", kWhole},
    {kCychdr, "[cychdr]  %06x", "%06x", kWhole},
    {kLfttim, "[lfttim]  %04x", "%04x", kLow16},
    {kCyctime, "[cyctime] %04x", "%04x", kLow16},
    // Alarm handlers.
    {kAlmid, "[almid]   %04x", "%04x", kLow16},
    {kAlmadr, "[almadr]  %06x", "%06x", kWhole},
    {kAlmhdr, "[almhdr]  %06x", "%06x", kWhole},
    // Queues.
    {kPrino, "[prino]   %02x", "%02x", kLow16},
    {kRdyqadr, "[rdyqadr] %06x", "%06x", kWhole},
    {kTmrqadr, "[tmrqadr] %06x", "%06x", kWhole},
    {kAlmqadr, "[almqadr] %06x", "%06x", kWhole},
    {kAlarmQid, "[almid]   A%04x", "A%04x", kLow16},
};
static_assert(std::size(kItemForms) == kItemCount);

// Checks at compile time that each row stands at its own enum value. A swapped pair would
// otherwise build and print values under the wrong label.
constexpr bool item_forms_in_order() {
  for (int i = 0; i < kItemCount; ++i)
    if (kItemForms[i].item != i) return false;
  return true;
}
static_assert(item_forms_in_order());

// snprintf with a format chosen from a table; the callers' formats hold
// one unsigned conversion each.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int put(char* buf, const char* format, uint32_t value) {
  // Writes at most 128 bytes with the terminator, so each buffer passed in must have that much
  // room.
  std::snprintf(buf, kRoom, format, value);
  return 0;
}
#pragma GCC diagnostic pop

int item(Item i, uint32_t value, char* buf, int unlabelled) {
  const ItemForm& f = kItemForms[i];
  // For example kTskid with 0x12345 prints "[tskid]   2345" labelled and "2345" unlabelled.
  return put(buf, unlabelled ? f.unlabelled : f.labelled, value & f.mask);
}

// strncat adds its terminator beyond the given length, hence the 1 taken off: after 10 characters,
// 117 more fit. The buffer must already hold a terminated string.
void append(char* buf, const char* text) { std::strncat(buf, text, kRoom - 1 - std::strlen(buf)); }

struct ActivationText {
  int32_t activation;
  const char* text;
};
// rtos_read_cyclic yields only 0 or 1; the third row serves callers that pass 2.
inline constexpr ActivationText kActivations[] = {{0, "TCY-OFF"}, {1, "TCY-ON"}, {2, "TCY-NOTDEF"}};

struct StatusText {
  int32_t status;
  const char* text;
};
// Covers codes 8 to 18 without a gap. Dormant and ready are missing because rtos_fmt_task_status
// deals with them before it looks here.
inline constexpr StatusText kWaitStates[] = {
    {kTaskSleeping, "WAIT(slp_tsk)"},      {kTaskTimedWait, "WAIT(wai_tsk)"},
    {kTaskFlagWait, "WAIT(wai_flg)"},      {kTaskFlagWaitClear, "WAIT(cwai_flg)"},
    {kTaskSemaphoreWait, "WAIT(wai_sem)"}, {kTaskMailboxWait, "WAIT(rcv_msg)"},
    {kTaskBlockWait, "WAIT(get_blk)"},     {kTaskPatternAnd, "WAIT(flag-AND)"},
    {kTaskPatternAndClear, "WAIT(flag-AND-C)"}, {kTaskPatternOr, "WAIT(flag-OR)"},
    {kTaskPatternOrClear, "WAIT(flag-OR-C)"},
};
static_assert(std::size(kWaitStates) == 11);

// Each text brings its own closing parenthesis, matching the one rtos_fmt_flg_waiter opens before
// "waiptn".
inline constexpr StatusText kPatternModes[] = {
    {kTaskPatternAnd, "TWF_ANDW)"},
    {kTaskPatternAndClear, "TWF_ANDW|TWF_CLR)"},
    {kTaskPatternOr, "TWF_ORW)"},
    {kTaskPatternOrClear, "TWF_ORW|TWF_CLR)"},
};

template <size_t N>
const char* text_of(const StatusText (&rows)[N], int32_t status, const char* otherwise) {
  for (const StatusText& r : rows)
    if (r.status == status) return r.text;
  return otherwise;
}

bool pattern_wait(int32_t status) { return status >= kTaskPatternAnd && status <= kTaskPatternOrClear; }

// Whether the object's waiting list holds the task: 1, 0, or a reader's
// result negated into `failure`.
template <class Info, class Read, class Holds>
int search(uint32_t count, uint16_t task, Read read, Holds holds, int* failure) {
  // Gives the id of the first object whose list holds the task, or 0. Ids start at 1, which leaves
  // 0 free for "not found"; a count of 0 reads nothing.
  for (uint32_t id = 1; id <= count; ++id) {
    Info info{};
    // The first failure ends the search with the reader's result unchanged. Nothing is freed here,
    // as the readers hand over a list only on success.
    if (int r = read(static_cast<uint16_t>(id), &info); r != 0) {
      *failure = r;
      return 0;
    }
    const bool found = holds(info, task);
    // Freed after the test and before either way out, since the list belongs to this loop. An
    // empty list comes as null, which std::free accepts.
    std::free(holds.list(info));
    if (found) return static_cast<int>(id);
  }
  return 0;
}

}  // namespace

int rtos_fmt_tskid(uint32_t v, char* b, int u) { return item(kTskid, v, b, u); }
int rtos_fmt_tcbadr(uint32_t v, char* b, int u) { return item(kTcbadr, v, b, u); }
int rtos_fmt_tskpri(uint32_t v, char* b, int u) { return item(kTskpri, v, b, u); }
int rtos_fmt_itskpri(uint32_t v, char* b, int u) { return item(kItskpri, v, b, u); }
int rtos_fmt_wupcnt(uint32_t v, char* b, int u) { return item(kWupcnt, v, b, u); }
int rtos_fmt_suscnt(uint32_t v, char* b, int u) { return item(kSuscnt, v, b, u); }
int rtos_fmt_stack(uint32_t v, char* b, int u) { return item(kStack, v, b, u); }
int rtos_fmt_tskcnt(uint32_t v, char* b, int u) { return item(kTskcnt, v, b, u); }
int rtos_fmt_queue_addr(uint32_t v, char* b, int u) { return item(kQueueAddr, v, b, u); }
int rtos_fmt_semid(uint32_t v, char* b, int u) { return item(kSemid, v, b, u); }
int rtos_fmt_semadr(uint32_t v, char* b, int u) { return item(kSemadr, v, b, u); }
int rtos_fmt_semcnt(uint32_t v, char* b, int u) { return item(kSemcnt, v, b, u); }
int rtos_fmt_wtskid(uint32_t v, char* b, int u) { return item(kWtskid, v, b, u); }
int rtos_fmt_flgid(uint32_t v, char* b, int u) { return item(kFlgid, v, b, u); }
int rtos_fmt_mbxid(uint32_t v, char* b, int u) { return item(kMbxid, v, b, u); }
int rtos_fmt_msgadr(uint32_t v, char* b, int u) { return item(kMsgadr, v, b, u); }
int rtos_fmt_mplid(uint32_t v, char* b, int u) { return item(kMplid, v, b, u); }
int rtos_fmt_blksiz(uint32_t v, char* b, int u) { return item(kBlksiz, v, b, u); }
int rtos_fmt_used(uint32_t v, char* b, int u) { return item(kUsed, v, b, u); }
int rtos_fmt_avail(uint32_t v, char* b, int u) { return item(kAvail, v, b, u); }
int rtos_fmt_blkadr(uint32_t v, char* b, int u) { return item(kBlkadr, v, b, u); }
int rtos_fmt_cycid(uint32_t v, char* b, int u) { return item(kCycid, v, b, u); }
int rtos_fmt_cycadr(uint32_t v, char* b, int u) { return item(kCycadr, v, b, u); }
int rtos_fmt_cychdr(uint32_t v, char* b, int u) { return item(kCychdr, v, b, u); }
int rtos_fmt_lfttim(uint32_t v, char* b, int u) { return item(kLfttim, v, b, u); }
int rtos_fmt_cyctime(uint32_t v, char* b, int u) { return item(kCyctime, v, b, u); }
int rtos_fmt_almid(uint32_t v, char* b, int u) { return item(kAlmid, v, b, u); }
int rtos_fmt_almadr(uint32_t v, char* b, int u) { return item(kAlmadr, v, b, u); }
int rtos_fmt_almhdr(uint32_t v, char* b, int u) { return item(kAlmhdr, v, b, u); }
int rtos_fmt_prino(uint32_t v, char* b, int u) { return item(kPrino, v, b, u); }
int rtos_fmt_rdyqadr(uint32_t v, char* b, int u) { return item(kRdyqadr, v, b, u); }
int rtos_fmt_tmrqadr(uint32_t v, char* b, int u) { return item(kTmrqadr, v, b, u); }
int rtos_fmt_almqadr(uint32_t v, char* b, int u) { return item(kAlmqadr, v, b, u); }
int rtos_fmt_alarm_qid(uint32_t v, char* b, int u) { return item(kAlarmQid, v, b, u); }

int rtos_fmt_wait_value(uint32_t value, int32_t status, char* buf, int unlabelled) {
  // The TCB has one field for both meanings, so the status decides: a pattern in states 15-18,
  // otherwise the time left.
  if (pattern_wait(status)) return put(buf, "[waiptn]  %04x", value);
  return put(buf, unlabelled ? "%04x" : "[tmocnt]  %04x", value);
}

int rtos_fmt_stkarea(const rtos_task_info* task, char* buf, int unlabelled) {
  // Both ends belong to the stack: "[stkarea] 011e00..011fff" is 0x200 bytes.
  std::snprintf(buf, kRoom, unlabelled ? "%06x..%06x" : "[stkarea] %06x..%06x", task->stack_start, task->stack_end);
  return 0;
}

int rtos_fmt_flgadr(uint32_t address, uint32_t bit, int bit_mode, char* buf, int unlabelled) {
  const char* prefix = unlabelled ? "" : "[flgadr]  ";
  // A single-bit flag needs its bit number as well as the byte's address: bit 3 at 0x012345 prints
  // "012345:3".
  if (bit_mode) std::snprintf(buf, kRoom, "%s%06x:%01d", prefix, address, static_cast<int>(bit));
  else std::snprintf(buf, kRoom, "%s%06x", prefix, address);
  return 0;
}

int rtos_fmt_flgptn(int bit_mode, uint32_t pattern, char* buf, int unlabelled) {
  const char* prefix = unlabelled ? "" : "[flgptn] ";
  // All forms are five characters wide after the prefix: "set" with two blanks, "clear", and four
  // digits with one blank.
  if (bit_mode) std::snprintf(buf, kRoom, "%s%s", prefix, pattern ? "set  " : "clear");
  else std::snprintf(buf, kRoom, "%s%04x ", prefix, pattern & kLow16);
  return 0;
}

int rtos_fmt_flg_waiter(int bit_mode, const rtos_flg_waiter* w, char* buf, int unlabelled) {
  const char* prefix = unlabelled ? "" : "[wtskid]  ";
  if (bit_mode) {
    // In bit mode the waiter's pattern field carries the task's status code, so it is compared
    // with codes 10 and 11 and not printed as a number.
    const char* mode = w->pattern == kTaskFlagWait ? "wai_flg)" : w->pattern == kTaskFlagWaitClear ? "cwai_flg)" : "?????]";
    std::snprintf(buf, kRoom, "%s%04x (waiptn:%s", prefix, w->task, mode);
  } else {
    // Task 3 waiting for pattern 0x0011 with mode 16 gives "0003 (waiptn:0011;
    // wfmode:TWF_ANDW|TWF_CLR)".
    std::snprintf(buf, kRoom, "%s%04x (waiptn:%04x; wfmode:%s", prefix, w->task, w->pattern & kLow16,
                  text_of(kPatternModes, w->mode, "?????]"));
  }
  return 0;
}

int rtos_fmt_mbx_tskcnt(uint32_t count, char* buf, int unlabelled) {
  if (unlabelled) return put(buf, "%04x  ", count);
  // The text for none has no conversion; the 0 only fills put's parameter, and snprintf ignores
  // surplus arguments.
  return count ? put(buf, "[tskcnt]  %04x  ", count) : put(buf, "[tskcnt]  NONE  ", 0);
}

int rtos_fmt_msgcnt(uint32_t count, char* buf, int unlabelled) {
  if (unlabelled) return put(buf, "%04x", count);
  return count ? put(buf, "[msgcnt]  %04x", count) : put(buf, "[msgcnt]  NONE", 0);
}

int rtos_fmt_cycact(int32_t activation, char* buf, int unlabelled) {
  for (const ActivationText& a : kActivations)
    if (a.activation == activation) {
      std::snprintf(buf, kRoom, "%s%s", unlabelled ? "" : "[cycact]  ", a.text);
      return 0;
    }
  // An unknown activation leaves an empty string, so the caller never shows what the buffer held
  // before.
  buf[0] = 0;
  return err_push(kErrTypeMismatch);
}

int rtos_fmt_cycact_lfttim(int32_t activation, uint32_t time, char* buf, int unlabelled) {
  // This must come first: it starts the string that the time is appended to, and it rejects
  // unknown activations before any time is written.
  if (int r = rtos_fmt_cycact(activation, buf, unlabelled); r != 0) return r;
  char tail[kRoom];
  // Only an active handler has time left to show. Unlabelled, with 0x10 left, the whole text is
  // "TCY-ON(lfttim:0010)".
  if (activation == 1) {
    std::snprintf(tail, sizeof tail, unlabelled ? "(lfttim:%04x)" : "    [lfttim]  %04x", time & kLow16);
    append(buf, tail);
  } else if (!unlabelled) {
    std::snprintf(buf, kRoom, "    [lfttim]  ------------");
  }
  return 0;
}

int rtos_fmt_alarm_time(uint32_t handler, uint32_t time_high, uint32_t time_low, char* buf, int unlabelled) {
  if (unlabelled) {
    // A handler address of 0 stands for an alarm that is not set and gives dashes. Otherwise the
    // two parts join to twelve digits: high 1 and low 0x20 print "000100000020".
    if (handler) std::snprintf(buf, kRoom, "%04x%08x", time_high, time_low);
    else std::snprintf(buf, kRoom, "--------");
  } else if (handler) {
    std::snprintf(buf, kRoom, "[almhdr]  %06x  [lfttim]  %04x%08x", handler, time_high, time_low);
  } else {
    std::snprintf(buf, kRoom, "[almhdr]  ------  [lfttim]  ------------");
  }
  return 0;
}

int rtos_fmt_queue_id(const rtos_tmrq_entry* entry, char* buf, int unlabelled) {
  // The letter tells the two id ranges apart, as task 3 and cyclic handler 3 can be in the queue
  // together: T0003 and C0003.
  std::snprintf(buf, kRoom, unlabelled ? "%c%04x" : "[id]      %c%04x", entry->kind ? 'C' : 'T', entry->id);
  return 0;
}

namespace {

// Gives search its two operations for one kind of record: whether the waiting list holds a task,
// and which pointer has to be freed afterwards.
struct SemaphoreHolds {
  bool operator()(const rtos_sem_info& s, uint16_t task) const {
    for (uint16_t i = 0; i < s.wait_count; ++i)
      if (s.waiting[i] == task) return true;
    return false;
  }
  // The pointer counts as an allocation only when the count is not 0, so an empty list is passed
  // on as null.
  void* list(const rtos_sem_info& s) const { return s.wait_count ? s.waiting : nullptr; }
};
struct FlagHolds {
  bool operator()(const rtos_flg_info& f, uint16_t task) const {
    for (uint16_t i = 0; i < f.wait_count; ++i)
      if (f.waiting[i].task == task) return true;
    return false;
  }
  void* list(const rtos_flg_info& f) const { return f.wait_count ? f.waiting : nullptr; }
};
template <class Info>
struct TaskQueueHolds {
  // Entries are task ids only in a task queue. For messages or free blocks the count is taken as
  // 0, or an address of 0x000003 would match task 3.
  static uint16_t tasks(const Info& q) { return q.queue_kind == kQueueTasks ? q.tskcnt : 0; }
  bool operator()(const Info& q, uint16_t task) const {
    for (uint16_t i = 0; i < tasks(q); ++i)
      if (q.entries[i] == task) return true;
    return false;
  }
  // Returned for any queue kind, because a list of messages or blocks has to be freed as well even
  // though it is not searched. An empty or failed read leaves it null.
  void* list(const Info& q) const { return q.entries; }
};

}  // namespace

int rtos_fmt_task_status(uint16_t task_id, int32_t status, uint16_t suscnt, char* buf, int unlabelled) {
  // Written even when the prefix is empty, since append needs a terminated string to start from.
  std::snprintf(buf, kRoom, "%s", unlabelled ? "" : "[status]  ");
  if (status == kTaskDormant) {
    append(buf, "DORMANT");
    return 0;
  }
  if (status == kTaskReady) {
    // A suspended task that would otherwise be ready shows SUSPEND alone, while a suspended
    // waiting task gets "-SUSPEND" after its wait state.
    append(buf, suscnt ? "SUSPEND" : "READY");
    return 0;
  }
  append(buf, text_of(kWaitStates, status, "UNDEFINE"));
  if (suscnt) append(buf, "-SUSPEND");
  // Sleeping and timed waits involve no object, and for unknown codes there is nothing to search,
  // so neither costs a read of target memory.
  if (status < kTaskFlagWait || status > kTaskPatternOrClear) return 0;
  uint32_t count = 0;
  switch (status) {
    case kTaskSemaphoreWait: count = rtos_sem_num(); break;
    case kTaskMailboxWait: count = rtos_mbx_num(); break;
    case kTaskBlockWait: count = rtos_mpl_num(); break;
    // Here and in the switch below, the default stands for the six flag waits, codes 10, 11 and 15
    // to 18; the range test above has ruled out the rest.
    default: count = rtos_flg_num(); break;
  }
  // A count of 0 can mean no objects or a failed lookup; an entry on the error stack is taken to
  // mean the latter.
  if (count == 0 && err_count() > 0) return -1;
  int failure = 0, found = 0;
  switch (status) {
    case kTaskSemaphoreWait:
      found = search<rtos_sem_info>(count, task_id, rtos_read_semaphore, SemaphoreHolds{}, &failure);
      break;
    case kTaskMailboxWait:
      found = search<rtos_mbx_info>(count, task_id, rtos_read_mailbox, TaskQueueHolds<rtos_mbx_info>{}, &failure);
      break;
    case kTaskBlockWait:
      found = search<rtos_mpl_info>(count, task_id, rtos_read_mempool, TaskQueueHolds<rtos_mpl_info>{}, &failure);
      break;
    default: found = search<rtos_flg_info>(count, task_id, rtos_read_eventflag, FlagHolds{}, &failure); break;
  }
  // The wait state is already in the buffer at this point, so a failed search returns an error but
  // leaves readable text.
  if (failure != 0) return failure;
  // A task found in no queue keeps the plain state and the result is still 0. If semaphore 2 holds
  // it, the labelled text is "[status]  WAIT(wai_sem) (wobjid:0002)".
  if (found) {
    char part[32];
    std::snprintf(part, sizeof part, " (wobjid:%04x)", static_cast<unsigned>(found));
    append(buf, part);
  }
  return 0;
}
