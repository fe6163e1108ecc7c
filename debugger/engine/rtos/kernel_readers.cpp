// The readers of the kernel's objects and queues. A waiting-task queue is
// circular through the TCBs' next links and ends at the element whose link
// names the queue's header again; the timer and alarm queues end at a
// link of 0; the message and free-block lists at a pointer of 0 or at an
// element that points to itself. Links are 16-bit offsets in the bank of
// the queue's head. Every walk is bounded by the most elements its queue
// can hold, so a damaged queue ends with 264 and not when memory runs out.
#include <cstdio>
#include <cstring>

#include "debugger/engine/errors.h"
#include "debugger/engine/rtos/kernel_memory.h"
#include "debugger/engine/rtos/kernel_objects.h"
#include "debugger/engine/rtos/kernel_symbols.h"

namespace {

using namespace kernel_memory;

// Addresses are 24 bits wide, and a link holds only the low 16, so the bank comes from the queue's
// head: head 0x01FE20 with link 0x2340 gives 0x012340.
inline constexpr uint32_t kBankMask = 0xFF0000, kLinkMask = 0xFFFF, kAddressMask = 0xFFFFFF;
inline constexpr uint32_t kErrNoMemory = 264;
// The kernel has no constant for the number of messages, so the bound is the largest value the
// 16-bit msgcnt can hold.
inline constexpr uint32_t kMostMessages = 65535;
// Signed 64-bit sizes keep the products with index_of signed, so the offset for id 0 goes negative
// and does not wrap to a large one.
inline constexpr int64_t kQueueHeaderBytes = 4, kMailboxBytes = 6, kPoolParameterBytes = 8, kCyclicBytes = 12,
                         kAlarmBytes = 14, kParameterBytes = 4;

struct TcbTable {
  uint32_t base = 0;
  uint32_t count = 0;
  uint32_t size = 12;
  bool present = false;
};

// Taken anew on each call, so no copy of the table's place outlives a change of program. Whoever
// uses base must first know that present is true; size and count do not depend on it.
TcbTable tcb_table() {
  TcbTable t;
  t.present = symbol(kernel::kTcbTable, &t.base);
  t.count = rtos_tsk_num();
  t.size = rtos_tcb_size();
  return t;
}

// Where a TCB's status byte stands: after the wait value of the 14-byte form.
uint32_t status_offset(uint32_t tcb_size) { return tcb_size == 14 ? 6 : 4; }

// Ids start at 1. The widening to a signed type makes id 0 come out as -1.
int64_t index_of(int64_t id) { return id - 1; }

// The deltas of the timer-queue elements ahead of the element at
// `target` into sum: 0 or a reader's result. An element that is not in
// the queue has nothing ahead of it.
int deltas_ahead(uint32_t target, uint32_t* sum) {
  *sum = 0;
  uint32_t head = 0, link = 0;
  if (!symbol(kernel::kTimerQueue, &head) || !read16(head, &link)) return -1;
  const uint32_t most = rtos_tsk_num() + rtos_cyc_num();
  uint32_t ahead = 0;
  // Each element holds its time relative to the one before it. With deltas 5, 3 and 4 and the
  // third as target, the sum is 8; the caller adds the element's own 4 and gets 12.
  for (uint32_t seen = 0; link != 0; ++seen) {
    const uint32_t at = (head & kBankMask) + link;
    if (at == target) {
      *sum = ahead;
      return 0;
    }
    // Tested after the comparison with the target and before the read, so `most` elements may be
    // passed and one more that is not the target ends the walk.
    if (seen >= most) return err_push(kErrNoMemory);
    uint8_t b[6];
    if (!read(at, b, sizeof b)) return -1;
    // The delta lies at offset 4 in both kinds of element: the wait value of a 14-byte TCB and the
    // lfttim of a cyclic handler. No test of the kind is needed here.
    ahead += get16(b + 4);
    link = get16(b);
  }
  return 0;
}

// Walks the waiting-task queue whose header is at `header`, reading
// `bytes` of each TCB and handing them to `record`.
template <class Record>
int walk_tasks(uint32_t header, uint16_t bytes, Record record) {
  uint8_t h[kQueueHeaderBytes];
  if (!read(header, h, sizeof h)) return -1;
  uint32_t link = get16(h);
  // A first link of 0 means that no task waits; `record` is never called and the caller's count
  // stays 0.
  if (link == 0) return 0;
  for (;;) {
    const uint32_t at = (header & kBankMask) + link;
    uint8_t e[8];
    // `bytes` must be from 2, for the link, up to the 8 that e holds; the callers ask for 4 and 7.
    if (!read(at, e, bytes)) return -1;
    // This loop counts nothing itself. What stops a queue that never closes is the error from the
    // Walk that `record` adds to, so `record` must pass that result back.
    if (int r = record(at, e); r != 0) return r;
    link = get16(e);
    // The comparison uses the low 16 bits because a link carries no bank.
    if (link == (header & kLinkMask)) return 0;
  }
}

int task_list(uint32_t header, uint16_t* count, uint16_t** tasks) {
  Walk w(sizeof(uint16_t), rtos_tsk_num());
  const int r = walk_tasks(header, 4, [&w](uint32_t at, const uint8_t*) {
    // An element outside the TCB table, or not at the start of a TCB, is still listed, with id 0.
    const uint16_t id = rtos_task_id_at(at);
    return w.add(&id);
  });
  // On failure neither output is written, so the caller's record keeps its count of 0 and null
  // list and there is nothing to free.
  if (r != 0) return r;
  *count = w.count();
  *tasks = static_cast<uint16_t*>(w.take());
  return 0;
}

// The first element of a mailbox's or pool's queue from its 6-byte header.
uint32_t first_of(const uint8_t* header) { return (uint32_t{header[4]} << 16) + get16(header); }

// A mailbox's or pool's list: tasks when it starts in the TCB table,
// else items chained through a 32-bit pointer at their start. The task
// walk ends at a self-link or at `ends_at` (the header's link for
// mailboxes, its full address for pools).
int queue_list(uint32_t header, uint32_t first, bool full_header, uint32_t most_items, int32_t* kind,
               uint16_t* count, uint32_t** entries) {
  *kind = rtos_is_tcb_address(first) ? kQueueTasks : kQueueItems;
  // The first element alone decides the kind for the whole list, and with it the bound: a task can
  // wait in a queue once, so the task count is enough there.
  Walk w(sizeof(uint32_t), *kind == kQueueTasks ? rtos_tsk_num() : most_items);
  for (uint32_t at = first;;) {
    const uint32_t entry = *kind == kQueueTasks ? rtos_task_id_at(at) : at;
    // Added before its pointer is read, so the last element counts too: a chain of three items
    // ending in 0 gives a count of 3.
    if (int r = w.add(&entry); r != 0) return r;
    uint8_t b[4];
    uint32_t next = 0;
    if (*kind == kQueueItems) {
      if (!read(at, b, 4)) return -1;
      next = get32(b) & kAddressMask;
      if (next == 0 || next == at) break;
    } else {
      if (!read(at, b, 2)) return -1;
      const uint32_t link = get16(b);
      next = (first & kBankMask) + link;
      // Without the self-link test a single task pointing to itself would be added until the bound
      // gave error 264.
      if (next == at || (full_header ? next == header : link == (header & kLinkMask))) break;
    }
    at = next;
  }
  *count = w.count();
  *entries = static_cast<uint32_t*>(w.take());
  return 0;
}

// A queue chained through 16-bit links from the head word at `head`,
// ending at a link of 0; each element handed to `record`.
template <class Record>
int walk_links(uint32_t head, Record record) {
  uint32_t link = 0;
  if (!read16(head, &link)) return -1;
  // The head word has the same form as each element's first word, so an empty queue is just a head
  // of 0. As in walk_tasks, the bound comes from `record`.
  while (link != 0) {
    const uint32_t at = (head & kBankMask) + link;
    if (int r = record(at); r != 0) return r;
    if (!read16(at, &link)) return -1;
  }
  return 0;
}

}  // namespace

int rtos_is_tcb_address(uint32_t address) {
  const TcbTable t = tcb_table();
  // Computed in 64 bits so that the end cannot wrap. With base 0x010000 and 4 tasks of 14 bytes
  // the end is 0x010038, the first address refused. An address in the middle of a TCB passes;
  // rtos_task_id_at is stricter.
  const int64_t end = int64_t{t.base} + int64_t{t.count} * t.size;
  return t.present && address >= t.base && address < end ? 1 : 0;
}

uint16_t rtos_task_id_at(uint32_t address) {
  const TcbTable t = tcb_table();
  // Only the start of a TCB has an id. With base 0x010000 and 14 bytes, 0x01001C is 28 bytes in
  // and gives 3, while 0x01001E gives 0.
  if (!rtos_is_tcb_address(address) || (address - t.base) % t.size != 0) return 0;
  return static_cast<uint16_t>((address - t.base) / t.size + 1);
}

uint16_t rtos_task_id_at16(uint16_t link) {
  const TcbTable t = tcb_table();
  // The link has no bank, so it is compared with the low half of the base: base 0x01F000, 12-byte
  // TCBs and link 0xF018 give offset 24 and id 3.
  const uint32_t base = t.base & kLinkMask;
  if (!t.present || link < base) return 0;
  const uint32_t offset = link - base;
  if (offset >= t.count * t.size || offset % t.size != 0) return 0;
  return static_cast<uint16_t>(offset / t.size + 1);
}

uint32_t rtos_tcb_address(uint16_t id) {
  const TcbTable t = tcb_table();
  // Id 0 has no TCB and gives 0. The id is not compared with the task count, so the caller must
  // keep it in range.
  if (id == 0 || !t.present) return 0;
  return (t.base + (uint32_t{id} - 1) * t.size) & kAddressMask;
}

void rtos_task_stack(uint16_t id, uint32_t* start, uint32_t* end) {
  *start = *end = 0;
  char label[16], size[16];
  // The names carry the id's low byte as two upper-case hex digits: task 10 looks for k53_0Astk
  // and K53_STK0A.
  std::snprintf(label, sizeof label, "k53_%02Xstk", id & 0xFF);
  std::snprintf(size, sizeof size, "K53_STK%02X", id & 0xFF);
  uint32_t top = 0, bytes = 0;
  if (!symbol(label, &top)) return;
  *end = top - 1;
  // The label stands just past the stack, so end is its last byte: label 0x012000 and size 0x200
  // give 0x011E00 to 0x011FFF. Without the size symbol, start stays 0 while end is set.
  if (symbol(size, &bytes)) *start = top - bytes;
}

uint16_t rtos_timer_id_at(uint32_t address) {
  uint32_t base = 0;
  // The remainder is dropped, so an address inside an element gives that element's id. The address
  // is not checked against the table; the timer queue's reader passes whatever is not a TCB.
  return symbol(kernel::kCyclicTable, &base) ? static_cast<uint16_t>((address - base) / kCyclicBytes + 1) : 0;
}

uint16_t rtos_alarm_id_at(uint32_t address) {
  uint32_t base = 0;
  return symbol(kernel::kAlarmTable, &base) ? static_cast<uint16_t>((address - base) / kAlarmBytes + 1) : 0;
}

int rtos_read_task(uint16_t id, rtos_task_info* out) {
  *out = {};
  const TcbTable t = tcb_table();
  out->timeouts_on = rtos_timeout_on();
  rtos_task_stack(id, &out->stack_start, &out->stack_end);
  uint32_t at = 0;
  if (int r = element(kernel::kTcbTable, index_of(id) * t.size, &at); r != 0) return r;
  out->tcb_address = at;
  uint8_t b[14];
  if (!read(at, b, static_cast<uint16_t>(t.size))) return -1;
  // The fields after the wait value move with it: status is byte 6 of the 14-byte form and byte 4
  // of the 12-byte one, and the stack pointer fills the last four bytes of either.
  const uint32_t o = status_offset(t.size);
  if (t.size == 14) out->wait_value = static_cast<int32_t>(get16(b + 4));
  out->status = b[o];
  // The priority is stored from 0 in the low four bits, so a byte of 0x03 means priority 4; the
  // high bits are dropped.
  out->tskpri = static_cast<uint16_t>((b[o + 1] & 0x0F) + 1);
  out->wupcnt = b[o + 2];
  out->suscnt = b[o + 3];
  out->stack_pointer = get32(b + o + 4) & kAddressMask;
  uint32_t parameter_at = 0;
  if (int r = element(kernel::kInitialParameters, index_of(id) * kParameterBytes, &parameter_at); r != 0) return r;
  uint8_t p[4], parameters[8];
  // The table holds pointers to 8-byte parameter blocks. The left read must succeed first because
  // it supplies the address for the right one.
  if (!read(parameter_at, p, sizeof p) || !read(get32(p) & kAddressMask, parameters, sizeof parameters)) return -1;
  out->itskpri = static_cast<uint16_t>((parameters[7] & 0x0F) + 1);
  // Only in a timed wait is the wait value a delta of the timer queue. In states 15-18 the same
  // bytes are a flag pattern, which a sum would spoil.
  if (t.size == 14 && out->status == kTaskTimedWait) {
    uint32_t ahead = 0;
    if (int r = deltas_ahead(at, &ahead); r != 0) return r;
    out->wait_value += static_cast<int32_t>(ahead);
  }
  return 0;
}

int rtos_read_semaphore(uint16_t id, rtos_sem_info* out) {
  *out = {};
  uint32_t value = 0;
  if (int r = element(kernel::kSemaphoreCounts, index_of(id), &out->count_address); r != 0) return r;
  if (!read8(out->count_address, &value)) return -1;
  out->semcnt = static_cast<uint16_t>(value);
  if (int r = element(kernel::kSemaphoreQueues, index_of(id) * kQueueHeaderBytes, &out->queue_address); r != 0)
    return r;
  return task_list(out->queue_address, &out->wait_count, &out->waiting);
}

int rtos_read_eventflag(uint16_t id, rtos_flg_info* out) {
  *out = {};
  out->bit_mode = rtos_flg_bit_mode();
  const int64_t index = index_of(id);
  uint32_t value = 0;
  if (out->bit_mode) {
    // Division truncates towards 0, so -1 / 8 would be 0 and id 0 would pass for a flag of the
    // first byte; the explicit -1 keeps it out of range. Flag 10 has index 9: byte 1, bit 1.
    if (int r = element(kernel::kFlagTable, index < 0 ? -1 : index / 8, &out->flag_address); r != 0) return r;
    out->bit = static_cast<uint16_t>(index & 7);
    if (!read8(out->flag_address, &value)) return -1;
    out->flgptn = (value >> out->bit) & 1 ? 0xFFFFFFFFu : 0;
  } else {
    if (int r = element(kernel::kFlagTable, index * 2, &out->flag_address); r != 0) return r;
    if (!read16(out->flag_address, &value)) return -1;
    out->flgptn = value;
  }
  if (int r = element(kernel::kFlagQueues, index * kQueueHeaderBytes, &out->queue_address); r != 0) return r;
  const bool bit_mode = out->bit_mode != 0;
  const uint32_t status_at = status_offset(rtos_tcb_size());
  Walk w(sizeof(rtos_flg_waiter), rtos_tsk_num());
  // Seven bytes reach the status in both TCB forms. Pattern mode implies the 14-byte form, which
  // is why the mode can be taken from byte 6 directly.
  const int r = walk_tasks(out->queue_address, 7, [&](uint32_t at, const uint8_t* tcb) {
    rtos_flg_waiter waiter{};
    waiter.task = rtos_task_id_at(at);
    waiter.pattern = bit_mode ? tcb[status_at] : get16(tcb + 4);
    waiter.mode = bit_mode ? 0 : tcb[6];
    return w.add(&waiter);
  });
  if (r != 0) return r;
  out->wait_count = w.count();
  out->waiting = static_cast<rtos_flg_waiter*>(w.take());
  return 0;
}

int rtos_read_mailbox(uint16_t id, rtos_mbx_info* out) {
  *out = {};
  if (int r = element(kernel::kMessageQueues, index_of(id) * kMailboxBytes, &out->mailbox_address); r != 0) return r;
  uint8_t h[kMailboxBytes];
  if (!read(out->mailbox_address, h, sizeof h)) return -1;
  const uint32_t first = first_of(h);
  if (first == 0) return 0;
  uint16_t count = 0;
  if (int r = queue_list(out->mailbox_address, first, false, kMostMessages, &out->queue_kind, &count, &out->entries);
      r != 0) {
    // queue_list sets the kind before it walks, so a failed walk must put it back, or the record
    // would claim a list it does not have.
    out->queue_kind = kQueueEmpty;
    return r;
  }
  (out->queue_kind == kQueueTasks ? out->tskcnt : out->msgcnt) = count;
  return 0;
}

int rtos_read_mempool(uint16_t id, rtos_mpl_info* out) {
  *out = {};
  // The pools' headers follow the mailboxes' in one table: with 3 mailboxes, pool 2 lies at 18 + 6
  // = 24.
  const int64_t offset = int64_t{rtos_mbx_num()} * kMailboxBytes + index_of(id) * kMailboxBytes;
  if (int r = element(kernel::kMessageQueues, offset, &out->pool_address); r != 0) return r;
  uint8_t h[kMailboxBytes], parameters[kPoolParameterBytes];
  if (!read(out->pool_address, h, sizeof h)) return -1;
  uint32_t at = 0, avail = 0;
  if (int r = element(kernel::kFreeBlocks, index_of(id) * 2, &at); r != 0) return r;
  if (!read16(at, &avail)) return -1;
  if (int r = element(kernel::kPoolParameters, index_of(id) * kPoolParameterBytes, &at); r != 0) return r;
  if (!read(at, parameters, sizeof parameters)) return -1;
  // The pool's total is also the bound of the free-block walk below. With 10 blocks and 4
  // available, used is 6.
  const uint32_t blocks = get16(parameters + 6);
  out->avail = static_cast<uint16_t>(avail);
  out->blksiz = static_cast<uint16_t>(get16(parameters + 4));
  out->used = static_cast<uint16_t>(blocks - avail);
  const uint32_t first = first_of(h);
  if (first == 0) return 0;
  uint16_t count = 0;
  if (int r = queue_list(out->pool_address, first, true, blocks, &out->queue_kind, &count, &out->entries); r != 0) {
    out->queue_kind = kQueueEmpty;
    return r;
  }
  (out->queue_kind == kQueueTasks ? out->tskcnt : out->blkcnt) = count;
  return 0;
}

int rtos_read_cyclic(uint16_t id, rtos_cyc_info* out) {
  *out = {};
  if (int r = element(kernel::kCyclicTable, index_of(id) * kCyclicBytes, &out->cycadr); r != 0) return r;
  uint8_t b[kCyclicBytes];
  if (!read(out->cycadr, b, sizeof b)) return -1;
  out->lfttim = static_cast<uint16_t>(get16(b + 4));
  out->cyctim = static_cast<uint16_t>(get16(b + 6));
  out->cychdr = get32(b + 8) & kAddressMask;
  const int64_t index = index_of(id);
  uint32_t at = 0, bits = 0;
  if (int r = element(kernel::kCyclicActive, index < 0 ? -1 : index / 8, &at); r != 0) return r;
  if (!read8(at, &bits)) return -1;
  out->cycact = static_cast<int32_t>((bits >> (index & 7)) & 1);
  // An inactive handler keeps the stored lfttim; an active one's is relative to the timer queue,
  // so the deltas ahead are added, the result being cut to 16 bits.
  if (out->cycact) {
    uint32_t ahead = 0;
    if (int r = deltas_ahead(out->cycadr, &ahead); r != 0) return r;
    out->lfttim = static_cast<uint16_t>(out->lfttim + ahead);
  }
  return 0;
}

int rtos_read_alarm(uint16_t id, rtos_alm_info* out) {
  *out = {};
  if (int r = element(kernel::kAlarmTable, index_of(id) * kAlarmBytes, &out->almadr); r != 0) return r;
  uint8_t b[kAlarmBytes];
  if (!read(out->almadr, b, sizeof b)) return -1;
  // The 48-bit time is stored low part first, 4 bytes and then 2, so the handler's address starts
  // at offset 10 and ends the 14-byte element.
  out->time_low = get32(b + 4);
  out->time_high = get16(b + 8);
  out->almhdr = get32(b + 10) & kAddressMask;
  return 0;
}

int rtos_read_ready_queue(int priority, rtos_rdq_info* out) {
  *out = {};
  if (int r = element(kernel::kReadyQueues, index_of(priority) * kQueueHeaderBytes, &out->queue_address); r != 0)
    return r;
  return task_list(out->queue_address, &out->count, &out->tasks);
}

int rtos_read_timer_queue(rtos_tmrq_info* out) {
  *out = {};
  if (!symbol(kernel::kTimerQueue, &out->head_address)) return -1;
  // Tasks in a timed wait and cyclic handlers share this queue, hence the sum of both counts, at
  // most 510.
  Walk w(sizeof(rtos_tmrq_entry), rtos_tsk_num() + rtos_cyc_num());
  const int r = walk_links(out->head_address, [&w](uint32_t at) {
    rtos_tmrq_entry e{};
    // Whatever lies outside the TCB table is taken for a cyclic handler, so this test must come
    // before the id is worked out.
    const bool task = rtos_is_tcb_address(at) != 0;
    e.kind = task ? 0 : 1;
    e.id = task ? rtos_task_id_at(at) : rtos_timer_id_at(at);
    return w.add(&e);
  });
  if (r != 0) return r;
  out->count = w.count();
  out->entries = static_cast<rtos_tmrq_entry*>(w.take());
  return 0;
}

int rtos_read_alarm_queue(rtos_almq_info* out) {
  *out = {};
  if (!symbol(kernel::kAlarmQueue, &out->head_address)) return -1;
  Walk w(sizeof(uint16_t), rtos_alm_num());
  const int r = walk_links(out->head_address, [&w](uint32_t at) {
    const uint16_t id = rtos_alarm_id_at(at);
    return w.add(&id);
  });
  if (r != 0) return r;
  out->count = w.count();
  out->alarms = static_cast<uint16_t*>(w.take());
  return 0;
}
