#include "debugger/engine/commands/kernel_object_views.h"

#include <cstdlib>
#include <utility>

#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/kernel_lines.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/rtos/kernel_objects.h"
#include "debugger/engine/rtos/kernel_texts.h"

namespace kernel_views {
namespace {

using kernel_lines::Line;
using kernel_lines::list_five;
using kernel_lines::list_one;

inline constexpr bool kPadded = true, kPlain = false;

// A reader's list, freed on every way out.
template <typename T>
struct Owned {
  T* p = nullptr;
  ~Owned() { std::free(p); }
};

void print_text(const char* text) { DebPrintText(text); }

// List items over the readers' arrays.
int u16_as(int (*format)(uint32_t, char*, int), const void* list, uint32_t i, char* buf, int unlabelled) {
  return format(static_cast<const uint16_t*>(list)[i], buf, unlabelled);
}
int u32_as(int (*format)(uint32_t, char*, int), const void* list, uint32_t i, char* buf, int unlabelled) {
  return format(static_cast<const uint32_t*>(list)[i], buf, unlabelled);
}
int wtskid16_item(const void* l, uint32_t i, char* b, int u) { return u16_as(rtos_fmt_wtskid, l, i, b, u); }
int tskid16_item(const void* l, uint32_t i, char* b, int u) { return u16_as(rtos_fmt_tskid, l, i, b, u); }
int almqid16_item(const void* l, uint32_t i, char* b, int u) { return u16_as(rtos_fmt_alarm_qid, l, i, b, u); }
int msgadr_item(const void* l, uint32_t i, char* b, int u) { return u32_as(rtos_fmt_msgadr, l, i, b, u); }
int blkadr_item(const void* l, uint32_t i, char* b, int u) { return u32_as(rtos_fmt_blkadr, l, i, b, u); }
// A mailbox's or pool's waiting task: the low 16 bits of its entry.
int wtskid32_item(const void* l, uint32_t i, char* b, int u) {
  return rtos_fmt_wtskid(static_cast<const uint32_t*>(l)[i] & 0xFFFF, b, u);
}
struct FlagWaiters {
  int bit_mode;
  const rtos_flg_waiter* waiting;
};
int flg_waiter_item(const void* l, uint32_t i, char* b, int u) {
  const auto* f = static_cast<const FlagWaiters*>(l);
  return rtos_fmt_flg_waiter(f->bit_mode, &f->waiting[i], b, u);
}
int queue_id_item(const void* l, uint32_t i, char* b, int u) {
  return rtos_fmt_queue_id(&static_cast<const rtos_tmrq_entry*>(l)[i], b, u);
}

// The list, or the line that says it is empty.
int list_or_none(int (*lister)(const void*, uint32_t, kernel_lines::ListItem, int), const void* items,
                 uint32_t count, kernel_lines::ListItem item, int progress_base, const char* none) {
  if (count == 0) {
    print_text(none);
    return kCmdDone;
  }
  return lister(items, count, item, progress_base);
}

constexpr const char* kNoCycact = "[cycact]  --------";
constexpr const char* kNoLfttim = "[lfttim]  ------------";

}  // namespace

int task_summary(uint16_t id) {
  rtos_task_info t{};
  if (int r = rtos_read_task(id, &t); r != 0) return r;
  Line().add(kPadded, rtos_fmt_tskid, uint32_t{id}).add(kPlain, rtos_fmt_task_status, id, t.status, t.suscnt).print();
  return kCmdDone;
}

int task_detail(uint16_t id) {
  rtos_task_info t{};
  if (int r = rtos_read_task(id, &t); r != 0) return r;
  Line()
      .add(kPadded, rtos_fmt_tskid, uint32_t{id})
      .add(kPadded, rtos_fmt_tcbadr, t.tcb_address)
      .add(kPadded, rtos_fmt_tskpri, uint32_t{t.tskpri})
      .add(kPlain, rtos_fmt_itskpri, uint32_t{t.itskpri})
      .print();
  Line().add(kPlain, rtos_fmt_task_status, id, t.status, t.suscnt).print();
  Line()
      .add(kPadded, rtos_fmt_wupcnt, uint32_t{t.wupcnt})
      .add(kPadded, rtos_fmt_suscnt, uint32_t{t.suscnt})
      .add(kPlain, rtos_fmt_wait_value, static_cast<uint32_t>(t.wait_value), t.status)
      .print();
  Line().add(kPadded, rtos_fmt_stack, t.stack_pointer).add(kPlain, rtos_fmt_stkarea, &std::as_const(t)).print();
  return kCmdDone;
}

int semaphore_summary(uint16_t id) {
  rtos_sem_info s{};
  if (int r = rtos_read_semaphore(id, &s); r != 0) return r;
  Owned<uint16_t> waiting{s.waiting};
  Line().add(kPadded, rtos_fmt_semid, uint32_t{id}).add(kPlain, rtos_fmt_semcnt, uint32_t{s.semcnt}).print();
  return kCmdDone;
}

int semaphore_detail(uint16_t id) {
  rtos_sem_info s{};
  if (int r = rtos_read_semaphore(id, &s); r != 0) return r;
  Owned<uint16_t> waiting{s.waiting};
  Line().add(kPadded, rtos_fmt_semid, uint32_t{id}).add(kPlain, rtos_fmt_queue_addr, s.queue_address).print();
  Line().add(kPadded, rtos_fmt_semcnt, uint32_t{s.semcnt}).add(kPadded, rtos_fmt_semadr, s.count_address).print();
  return list_or_none(list_five, s.waiting, s.wait_count, wtskid16_item, 0, "[wtskid]  NONE");
}

int eventflag_summary(uint16_t id) {
  rtos_flg_info f{};
  if (int r = rtos_read_eventflag(id, &f); r != 0) return r;
  Owned<rtos_flg_waiter> waiting{f.waiting};
  Line().add(kPadded, rtos_fmt_flgid, uint32_t{id}).add(kPlain, rtos_fmt_flgptn, f.bit_mode, f.flgptn).print();
  return kCmdDone;
}

int eventflag_detail(uint16_t id) {
  rtos_flg_info f{};
  if (int r = rtos_read_eventflag(id, &f); r != 0) return r;
  Owned<rtos_flg_waiter> waiting{f.waiting};
  Line().add(kPadded, rtos_fmt_flgid, uint32_t{id}).add(kPlain, rtos_fmt_queue_addr, f.queue_address).print();
  Line()
      .add(kPadded, rtos_fmt_flgptn, f.bit_mode, f.flgptn)
      .add(kPadded, rtos_fmt_flgadr, f.flag_address, uint32_t{f.bit}, f.bit_mode)
      .print();
  const FlagWaiters waiters{f.bit_mode, f.waiting};
  return list_or_none(list_one, &waiters, f.wait_count, flg_waiter_item, 0, "[wtskid]  NONE");
}

int mailbox_summary(uint16_t id) {
  rtos_mbx_info m{};
  if (int r = rtos_read_mailbox(id, &m); r != 0) return r;
  Owned<uint32_t> entries{m.entries};
  Line()
      .add(kPadded, rtos_fmt_mbxid, uint32_t{id})
      .add(kPadded, rtos_fmt_msgcnt, uint32_t{m.msgcnt})
      .add(kPlain, rtos_fmt_tskcnt, uint32_t{m.tskcnt})
      .print();
  return kCmdDone;
}

int mailbox_detail(uint16_t id) {
  rtos_mbx_info m{};
  if (int r = rtos_read_mailbox(id, &m); r != 0) return r;
  Owned<uint32_t> entries{m.entries};
  Line().add(kPadded, rtos_fmt_mbxid, uint32_t{id}).add(kPlain, rtos_fmt_queue_addr, m.mailbox_address).print();
  // A mailbox holds messages or waiting tasks, never both.
  const uint32_t messages = m.queue_kind == kQueueItems ? m.msgcnt : 0;
  const uint32_t tasks = m.queue_kind == kQueueTasks ? m.tskcnt : 0;
  if (int r = list_or_none(list_five, m.entries, messages, msgadr_item, 0, "[msgadr]  NONE"); r != 0) return r;
  return list_or_none(list_five, m.entries, tasks, wtskid32_item, 0, "[wtskid]  NONE");
}

int mempool_summary(uint16_t id) {
  rtos_mpl_info p{};
  if (int r = rtos_read_mempool(id, &p); r != 0) return r;
  Owned<uint32_t> entries{p.entries};
  Line()
      .add(kPadded, rtos_fmt_mplid, uint32_t{id})
      .add(kPadded, rtos_fmt_avail, uint32_t{p.avail})
      .add(kPlain, rtos_fmt_tskcnt, uint32_t{p.tskcnt})
      .print();
  return kCmdDone;
}

int mempool_detail(uint16_t id) {
  rtos_mpl_info p{};
  if (int r = rtos_read_mempool(id, &p); r != 0) return r;
  Owned<uint32_t> entries{p.entries};
  Line().add(kPadded, rtos_fmt_mplid, uint32_t{id}).add(kPlain, rtos_fmt_queue_addr, p.pool_address).print();
  Line()
      .add(kPadded, rtos_fmt_blksiz, uint32_t{p.blksiz})
      .add(kPadded, rtos_fmt_avail, uint32_t{p.avail})
      .add(kPlain, rtos_fmt_used, uint32_t{p.used})
      .print();
  const bool tasks = p.queue_kind == kQueueTasks && p.tskcnt != 0;
  const bool blocks = !tasks && p.queue_kind == kQueueItems && p.blkcnt != 0;
  DebProgressSetRange(tasks ? p.tskcnt : blocks ? p.blkcnt : 0);
  if (tasks) return list_one(p.entries, p.tskcnt, wtskid32_item, 1);
  if (blocks) return list_one(p.entries, p.blkcnt, blkadr_item, 1);
  print_text("[wtskid]  NONE");
  return kCmdDone;
}

int cyclic_summary(uint16_t id) {
  rtos_cyc_info c{};
  if (int r = rtos_read_cyclic(id, &c); r != 0) return r;
  Line line;
  line.add(kPadded, rtos_fmt_cycid, uint32_t{id});
  if (c.cychdr != 0)
    line.add(kPadded, rtos_fmt_cycact, c.cycact).add(kPlain, rtos_fmt_lfttim, uint32_t{c.lfttim});
  else
    line.text_item(kNoCycact, kPadded).text_item(kNoLfttim, kPadded);
  line.print();
  return kCmdDone;
}

int cyclic_detail(uint16_t id) {
  rtos_cyc_info c{};
  if (int r = rtos_read_cyclic(id, &c); r != 0) return r;
  Line().add(kPadded, rtos_fmt_cycid, uint32_t{id}).add(kPadded, rtos_fmt_cycadr, c.cycadr).print();
  if (c.cychdr != 0) {
    Line().add(kPadded, rtos_fmt_cycact, c.cycact).add(kPlain, rtos_fmt_cychdr, c.cychdr).print();
    Line().add(kPadded, rtos_fmt_lfttim, uint32_t{c.lfttim}).add(kPlain, rtos_fmt_cyctime, uint32_t{c.cyctim}).print();
  } else {
    Line().text_item(kNoCycact, kPadded).text_item("[cychdr]  --------", kPlain).print();
    Line().text_item(kNoLfttim, kPadded).text_item("[cyctim]  ------------", kPlain).print();
  }
  return kCmdDone;
}

int alarm_summary(uint16_t id) {
  rtos_alm_info a{};
  if (int r = rtos_read_alarm(id, &a); r != 0) return r;
  Line()
      .add(kPadded, rtos_fmt_almid, uint32_t{id})
      .add(kPlain, rtos_fmt_alarm_time, a.almhdr, a.time_high, a.time_low)
      .print();
  return kCmdDone;
}

int alarm_detail(uint16_t id) {
  rtos_alm_info a{};
  if (int r = rtos_read_alarm(id, &a); r != 0) return r;
  Line().add(kPadded, rtos_fmt_almid, uint32_t{id}).add(kPadded, rtos_fmt_almadr, a.almadr).print();
  Line().add(kPlain, rtos_fmt_alarm_time, a.almhdr, a.time_high, a.time_low).print();
  return kCmdDone;
}

int ready_queue_summary(uint16_t priority) {
  rtos_rdq_info q{};
  if (int r = rtos_read_ready_queue(priority, &q); r != 0) return r;
  Owned<uint16_t> tasks{q.tasks};
  Line().add(kPadded, rtos_fmt_prino, uint32_t{priority}).add(kPlain, rtos_fmt_tskcnt, uint32_t{q.count}).print();
  return kCmdDone;
}

int ready_queue_detail(uint16_t priority) {
  rtos_rdq_info q{};
  if (int r = rtos_read_ready_queue(priority, &q); r != 0) return r;
  Owned<uint16_t> tasks{q.tasks};
  Line().add(kPadded, rtos_fmt_prino, uint32_t{priority}).add(kPlain, rtos_fmt_rdyqadr, q.queue_address).print();
  return list_or_none(list_five, q.tasks, q.count, tskid16_item, 0, "[tskid]   NONE");
}

int timer_queue(const char* title) {
  rtos_tmrq_info q{};
  if (int r = rtos_read_timer_queue(&q); r != 0) return r;
  Owned<rtos_tmrq_entry> entries{q.entries};
  print_text(title);
  Line().add(kPlain, rtos_fmt_tmrqadr, q.head_address).print();
  return list_or_none(list_five, q.entries, q.count, queue_id_item, 0, "[id]   NONE");
}

int alarm_queue(const char* title) {
  rtos_almq_info q{};
  if (int r = rtos_read_alarm_queue(&q); r != 0) return r;
  Owned<uint16_t> alarms{q.alarms};
  print_text(title);
  Line().add(kPlain, rtos_fmt_almqadr, q.head_address).print();
  return list_or_none(list_five, q.alarms, q.count, almqid16_item, 0, "[almid]   NONE");
}

}  // namespace kernel_views
