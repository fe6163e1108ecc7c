// The real-time kernel of the loaded program: its constants, its objects
// read from target memory in the texts the debugger shows, and its two
// debugging breaks (task dispatch and system call).
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/rtos/kernel_objects.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/kernel_texts.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

// Size of the buffer each formatter writes into. The formatter is not told this size, so its text
// with the terminator has to fit.
inline constexpr size_t kItemRoom = 2048;
inline constexpr uint32_t kErrParameter = 6;

// One output line of labelled items, two blanks apart.
class Items {
 public:
  explicit Items(std::string head) : line_(std::move(head)) {}
  // Calls a formatter with its own arguments followed by the text buffer and 0. The item joins the
  // line only when the formatter returns 0, so a failed item leaves the line as it was; most
  // callers ignore the result and simply go without that item.
  template <typename F, typename... A>
  bool add(F format, A... args) {
    char text[kItemRoom] = {};
    if (format(args..., text, 0) != 0) return false;
    line_ += "  ";
    line_ += text;
    return true;
  }
  void say_it() const { say(line_); }

 private:
  std::string line_;
};

// A reader's list, freed whatever happens.
template <typename T>
struct Owned {
  T* p = nullptr;
  ~Owned() { std::free(p); }
};

// Accepts exactly three words, directive, kind and number, and bounds the number to 16 bits so the
// cast loses nothing. Whether the kernel has such an object is left to in_range.
bool id_word(const Words& w, uint16_t& id) {
  uint32_t n = 0;
  if (w.size() != 3 || !count_word(w[2], n, 0xFFFF)) return false;
  id = static_cast<uint16_t>(n);
  return true;
}

// The readers take any number; the commands take those the kernel has.
bool in_range(uint16_t id, uint32_t count) {
  if (id >= 1 && id <= count) return true;
  err_push(kErrParameter);
  return false;
}

Outcome constants(const Words&) {
  uint32_t version = 0;
  // The top two bytes are shown and the lower sixteen bits dropped: 0x03200000 is printed from
  // 0x03 and 0x20.
  std::string v = rtos_kernel_version(&version) ? hex2(version >> 24) + hex2((version >> 16) & 0xFF) : "none";
  say("rtos tasks=" + std::to_string(rtos_tsk_num()) + " sem=" + std::to_string(rtos_sem_num()) +
      " flg=" + std::to_string(rtos_flg_num()) + " mbx=" + std::to_string(rtos_mbx_num()) +
      " mpl=" + std::to_string(rtos_mpl_num()) + " cyc=" + std::to_string(rtos_cyc_num()) +
      " alm=" + std::to_string(rtos_alm_num()) + " tpri=" + std::to_string(rtos_tpri_num()) +
      " bitmode=" + std::to_string(rtos_flg_bit_mode()) + " timeout=" + std::to_string(rtos_timeout_on()) +
      " tcb=" + std::to_string(rtos_tcb_size()) + " version=" + v);
  return done();
}

Outcome task(const Words& w) {
  uint16_t id = 0;
  if (!id_word(w, id)) return usage_of(w);
  rtos_task_info t{};
  // The order is the same in each numbered object: words first, then the range, then the target
  // read, so a number the kernel does not have never reaches the reader.
  if (!in_range(id, rtos_tsk_num())) return done();
  if (rtos_read_task(id, &t) != 0) return done();
  Items line("task");
  line.add(rtos_fmt_tskid, uint32_t{id});
  // The status is essential: if it cannot be formatted the whole line is abandoned, whereas a
  // failure of another item merely leaves that item out.
  if (!line.add(rtos_fmt_task_status, id, t.status, t.suscnt)) return done();
  line.add(rtos_fmt_tskpri, uint32_t{t.tskpri});
  line.add(rtos_fmt_itskpri, uint32_t{t.itskpri});
  line.add(rtos_fmt_wupcnt, uint32_t{t.wupcnt});
  line.add(rtos_fmt_suscnt, uint32_t{t.suscnt});
  // The wait value is shown only when the record says timeouts are on.
  if (t.timeouts_on) line.add(rtos_fmt_wait_value, static_cast<uint32_t>(t.wait_value), t.status);
  line.add(rtos_fmt_stack, t.stack_pointer);
  // The area is left out only when both ends are 0; one non-zero end is enough to show it.
  if (t.stack_start || t.stack_end) line.add(rtos_fmt_stkarea, static_cast<const rtos_task_info*>(&t));
  line.add(rtos_fmt_tcbadr, t.tcb_address);
  line.say_it();
  return done();
}

Outcome semaphore(const Words& w) {
  uint16_t id = 0;
  if (!id_word(w, id)) return usage_of(w);
  rtos_sem_info s{};
  if (!in_range(id, rtos_sem_num())) return done();
  if (rtos_read_semaphore(id, &s) != 0) return done();
  // Ownership is taken right after a successful read, before any item is formatted, so the list
  // lives through the loop below and is freed on return.
  Owned<uint16_t> waiting{s.waiting};
  Items line("sem");
  line.add(rtos_fmt_semid, uint32_t{id});
  line.add(rtos_fmt_semadr, s.count_address);
  line.add(rtos_fmt_semcnt, uint32_t{s.semcnt});
  line.add(rtos_fmt_queue_addr, s.queue_address);
  line.add(rtos_fmt_tskcnt, uint32_t{s.wait_count});
  for (uint16_t i = 0; i < s.wait_count; ++i) line.add(rtos_fmt_wtskid, uint32_t{s.waiting[i]});
  line.say_it();
  return done();
}

Outcome eventflag(const Words& w) {
  uint16_t id = 0;
  if (!id_word(w, id)) return usage_of(w);
  rtos_flg_info f{};
  if (!in_range(id, rtos_flg_num())) return done();
  if (rtos_read_eventflag(id, &f) != 0) return done();
  Owned<rtos_flg_waiter> waiting{f.waiting};
  Items line("flg");
  line.add(rtos_fmt_flgid, uint32_t{id});
  // The flag's address goes with its bit number and the bit mode; the pattern and each waiter are
  // also formatted according to that mode.
  line.add(rtos_fmt_flgadr, f.flag_address, uint32_t{f.bit}, f.bit_mode);
  line.add(rtos_fmt_flgptn, f.bit_mode, f.flgptn);
  line.add(rtos_fmt_tskcnt, uint32_t{f.wait_count});
  for (uint16_t i = 0; i < f.wait_count; ++i)
    line.add(rtos_fmt_flg_waiter, f.bit_mode, static_cast<const rtos_flg_waiter*>(&f.waiting[i]));
  line.say_it();
  return done();
}

Outcome mailbox(const Words& w) {
  uint16_t id = 0;
  if (!id_word(w, id)) return usage_of(w);
  rtos_mbx_info m{};
  if (!in_range(id, rtos_mbx_num())) return done();
  if (rtos_read_mailbox(id, &m) != 0) return done();
  Owned<uint32_t> entries{m.entries};
  Items line("mbx");
  line.add(rtos_fmt_mbxid, uint32_t{id});
  line.add(rtos_fmt_queue_addr, m.mailbox_address);
  line.add(rtos_fmt_mbx_tskcnt, uint32_t{m.tskcnt});
  line.add(rtos_fmt_msgcnt, uint32_t{m.msgcnt});
  // One entries array serves two purposes, and queue_kind decides which count measures it. With
  // kQueueTasks and tskcnt 2, two waiting task ids are shown; with kQueueItems the msgcnt entries
  // are message addresses; with any other kind n is 0 and entries is not touched.
  const uint16_t n = m.queue_kind == kQueueTasks ? m.tskcnt : m.queue_kind == kQueueItems ? m.msgcnt : 0;
  for (uint16_t i = 0; i < n; ++i)
    line.add(m.queue_kind == kQueueTasks ? rtos_fmt_wtskid : rtos_fmt_msgadr, m.entries[i]);
  line.say_it();
  return done();
}

Outcome pool(const Words& w) {
  uint16_t id = 0;
  if (!id_word(w, id)) return usage_of(w);
  rtos_mpl_info p{};
  if (!in_range(id, rtos_mpl_num())) return done();
  if (rtos_read_mempool(id, &p) != 0) return done();
  Owned<uint32_t> entries{p.entries};
  Items line("mpl");
  line.add(rtos_fmt_mplid, uint32_t{id});
  line.add(rtos_fmt_queue_addr, p.pool_address);
  line.add(rtos_fmt_blksiz, uint32_t{p.blksiz});
  line.add(rtos_fmt_used, uint32_t{p.used});
  line.add(rtos_fmt_avail, uint32_t{p.avail});
  // The same choice as for mailboxes, with blkcnt measuring the list of blocks. The count must
  // match the kind, since it bounds the reads from entries.
  const uint16_t n = p.queue_kind == kQueueTasks ? p.tskcnt : p.queue_kind == kQueueItems ? p.blkcnt : 0;
  // The task count appears only when tasks are queued, while a mailbox shows both of its counts
  // every time.
  if (p.queue_kind == kQueueTasks) line.add(rtos_fmt_tskcnt, uint32_t{p.tskcnt});
  for (uint16_t i = 0; i < n; ++i)
    line.add(p.queue_kind == kQueueTasks ? rtos_fmt_wtskid : rtos_fmt_blkadr, p.entries[i]);
  line.say_it();
  return done();
}

Outcome cyclic(const Words& w) {
  uint16_t id = 0;
  if (!id_word(w, id)) return usage_of(w);
  rtos_cyc_info c{};
  if (!in_range(id, rtos_cyc_num())) return done();
  if (rtos_read_cyclic(id, &c) != 0) return done();
  Items line("cyc");
  line.add(rtos_fmt_cycid, uint32_t{id});
  line.add(rtos_fmt_cycadr, c.cycadr);
  line.add(rtos_fmt_cychdr, c.cychdr);
  // As with a task's status, failure of this item drops the whole line.
  if (!line.add(rtos_fmt_cycact_lfttim, c.cycact, uint32_t{c.lfttim})) return done();
  line.add(rtos_fmt_cyctime, uint32_t{c.cyctim});
  line.say_it();
  return done();
}

Outcome alarm(const Words& w) {
  uint16_t id = 0;
  if (!id_word(w, id)) return usage_of(w);
  rtos_alm_info a{};
  if (!in_range(id, rtos_alm_num())) return done();
  if (rtos_read_alarm(id, &a) != 0) return done();
  Items line("alm");
  line.add(rtos_fmt_almid, uint32_t{id});
  line.add(rtos_fmt_almadr, a.almadr);
  // The alarm time arrives in two halves, which are handed to the formatter together with the
  // handler.
  line.add(rtos_fmt_alarm_time, a.almhdr, a.time_high, a.time_low);
  line.say_it();
  return done();
}

Outcome ready_queue(const Words& w) {
  uint16_t priority = 0;
  if (!id_word(w, priority)) return usage_of(w);
  rtos_rdq_info r{};
  // The number here is a priority, so it is checked against the count of priorities and not of
  // tasks.
  if (!in_range(priority, rtos_tpri_num())) return done();
  if (rtos_read_ready_queue(priority, &r) != 0) return done();
  Owned<uint16_t> tasks{r.tasks};
  Items line("rdq");
  line.add(rtos_fmt_prino, uint32_t{priority});
  line.add(rtos_fmt_rdyqadr, r.queue_address);
  for (uint16_t i = 0; i < r.count; ++i) line.add(rtos_fmt_tskid, uint32_t{r.tasks[i]});
  line.say_it();
  return done();
}

Outcome timer_queue(const Words& w) {
  // There is one timer queue, so no number is accepted after the kind.
  if (w.size() != 2) return usage_of(w);
  rtos_tmrq_info t{};
  if (rtos_read_timer_queue(&t) != 0) return done();
  Owned<rtos_tmrq_entry> entries{t.entries};
  Items line("tmrq");
  line.add(rtos_fmt_tmrqadr, t.head_address);
  for (uint16_t i = 0; i < t.count; ++i) line.add(rtos_fmt_queue_id, static_cast<const rtos_tmrq_entry*>(&t.entries[i]));
  line.say_it();
  return done();
}

Outcome alarm_queue(const Words& w) {
  // Takes no number either, and its entries are plain alarm ids.
  if (w.size() != 2) return usage_of(w);
  rtos_almq_info q{};
  if (rtos_read_alarm_queue(&q) != 0) return done();
  Owned<uint16_t> alarms{q.alarms};
  Items line("almq");
  line.add(rtos_fmt_almqadr, q.head_address);
  for (uint16_t i = 0; i < q.count; ++i) line.add(rtos_fmt_alarm_qid, uint32_t{q.alarms[i]});
  line.say_it();
  return done();
}

// Maps the second word of the directive to the function that shows it. The function receives all
// the words and checks their count itself, because some kinds need a number and others refuse one.
struct KernelObjectRow {
  std::string_view kind;
  DirectiveFn show;
};
constexpr KernelObjectRow kKernelObjects[] = {
    {"task", task},         {"sem", semaphore},    {"flg", eventflag}, {"mbx", mailbox},
    {"mpl", pool},          {"cyc", cyclic},       {"alm", alarm},     {"rdq", ready_queue},
    {"tmrq", timer_queue},  {"almq", alarm_queue},
};
// Adding or removing a kind needs this count changed too, or the build stops.
static_assert(std::size(kKernelObjects) == 10);

// A task number: "-" for any task.
bool task_word(const std::string& w, uint16_t& out) {
  if (w == "-") {
    out = 0;
    return true;
  }
  uint32_t n = 0;
  if (!count_word(w, n, 0xFFFF)) return false;
  out = static_cast<uint16_t>(n);
  return true;
}

}  // namespace

// `.rtos`: the constants; `.rtos KIND [N]`: one object or queue.
Outcome rtos_directive(const Words& w) {
  if (w.size() == 1) return constants(w);
  // An unknown kind runs through the table without a match and ends in the usage text.
  for (const KernelObjectRow& row : kKernelObjects)
    if (row.kind == w[1]) return row.show(w);
  return usage_of(w);
}

// `.xbreak FROM|- TO|-`, `.xbreak off`: the dispatch break.
Outcome xbreak_directive(const Words& w) {
  // "off" must be the only argument; with two arguments both words are read as task numbers, so it
  // is refused there.
  if (w.size() == 2 && w[1] == "off") {
    if (xbrk_cancel() == 0) say("xbreak off");
    return done();
  }
  uint16_t from = 0, to = 0;
  if (w.size() != 3 || !task_word(w[1], from) || !task_word(w[2], to)) return usage_of(w);
  // The support check comes first and stops the chain, so xbrk_set is not called when it fails.
  // The confirmation repeats the typed words, which keeps "-" visible instead of 0.
  if (check_xbreak_support() == 0 && xbrk_set(from, to) == 0) say("xbreak " + w[1] + " " + w[2]);
  return done();
}

// `.sbreak CALL TASK|-`, `.sbreak off`: the system-call break.
Outcome sbreak_directive(const Words& w) {
  if (w.size() == 2 && w[1] == "off") {
    if (sbrk_cancel() == 0) say("sbreak off");
    return done();
  }
  uint16_t task = 0;
  if (w.size() != 3 || !task_word(w[2], task)) return usage_of(w);
  const int16_t code = rtos_syscall_by_name(w[1].c_str());
  // Code 0 means the name was not found. This is settled before the support check, so a misspelt
  // call is refused by name.
  if (code == 0) return refused("no system call " + w[1]);
  if (check_sbreak_support() == 0 && sbrk_set(static_cast<uint16_t>(code), task) == 0)
    say("sbreak " + w[1] + " " + w[2]);
  return done();
}

}  // namespace dbgrun
