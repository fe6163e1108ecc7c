/*
 * Shows one kernel object of the target (a task, semaphore, queue and so on) in a dialog laid out
 * at run time. DebShowObjectDetail has Read fetch the object by kind and number; Read turns it at
 * once into field texts and list rows, then build_template makes a layout from as many fields and
 * lists as were added. OnInitDialog later fills in the field values by id. Since all text is made
 * during Read, the dialog shows a snapshot and needs nothing more from the kernel while it is
 * open. Read must therefore succeed before the dialog is shown.
 */
#include "debugger/windows/sheets/rtos/object_detail_dialog.h"

#include <cstdlib>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/rtos/kernel_objects.h"
#include "debugger/engine/rtos/kernel_texts.h"

namespace {

// The formatters are passed the buffer but not its length, so a text with its terminator must fit
// in this size.
inline constexpr int kRoom = 2048;
inline constexpr int kCloseId = 2;  // ends the dialog as Cancel
inline constexpr char kNone[] = "NONE", kDashes8[] = "--------", kDashes12[] = "------------";

void print_errors() {
  if (CDebCore* core = DebGetCore()) core->messages().Output();
}

// A formatter's text; its failure shows its messages and leaves the
// field empty.
template <class F>
std::string text(F&& f) {
  // Zeroed, so a formatter that succeeds without writing yields an empty string.
  char b[kRoom] = {};
  if (f(b) != 0) {
    print_errors();
    return {};
  }
  return b;
}

// The list's items, or "NONE"; stop_on_error: the first failing item ends
// the list, else an empty item takes its place.
template <class F>
void items(CDebListBox& box, int count, bool stop_on_error, F&& f) {
  box.ResetContent();
  // A negative count is treated like zero.
  if (count <= 0) {
    box.AddString(kNone);
    return;
  }
  for (int i = 0; i < count; ++i) {
    char b[kRoom] = {};
    if (f(i, b) != 0) {
      print_errors();
      if (stop_on_error) return;
      // Clears whatever the failed call had written; the empty row keeps row i matched to entry i.
      b[0] = '\0';
    }
    box.AddString(b);
  }
}

}  // namespace

// The description and its box are appended in the same call, as Box pairs them by position. The
// mailbox case holds the first returned reference while it adds a second list, so boxes must not
// move its elements when it grows.
CDebListBox& CRtosObjectDlg::list(int id, const char* label) {
  lists.push_back({id, label});
  boxes.emplace_back();
  BindListBox(id, boxes.back());
  return boxes.back();
}

// An unknown id gives an empty string, just as a field whose formatter failed does.
std::string CRtosObjectDlg::FieldText(int id) const {
  for (const Field& f : fields)
    if (f.id == id) return f.value;
  return {};
}

// Null when the object has no list with this id.
const CDebListBox* CRtosObjectDlg::Box(int id) const {
  for (size_t i = 0; i < lists.size(); ++i)
    if (lists[i].id == id) return &boxes[i];
  return nullptr;
}

// Returns false when the kernel read fails or the kind is unknown; by then kind and number are
// set, the old fields and lists are gone, and no new template has been built. The order of the
// field and list calls in a case is the order on the screen.
bool CRtosObjectDlg::Read(int object_kind, int n) {
  kind = object_kind;
  number = n;
  fields.clear();
  lists.clear();
  // Object ids are cut to 16 bits: 0x10005 would read object 5. The ready queue is read with the
  // uncut number instead.
  const auto id = static_cast<uint16_t>(n);
  const uint32_t u = id;
  switch (kind) {
    case 0: {
      rtos_task_info t{};
      if (rtos_read_task(id, &t) != 0) return false;
      template_id = 2161;
      caption_ = "Task";
      field(2909, "Task ID:", text([&](char* b) { return rtos_fmt_tskid(u, b, 1); }));
      field(2911, "Address:", text([&](char* b) { return rtos_fmt_tcbadr(t.tcb_address, b, 1); }));
      field(2915, "Priority:", text([&](char* b) { return rtos_fmt_tskpri(t.tskpri, b, 1); }));
      field(2917, "Start priority:", text([&](char* b) { return rtos_fmt_itskpri(t.itskpri, b, 1); }));
      field(2919, "Status:", text([&](char* b) { return rtos_fmt_task_status(id, t.status, t.suscnt, b, 1); }));
      field(2921, "Wake-up requests:", text([&](char* b) { return rtos_fmt_wupcnt(t.wupcnt, b, 1); }));
      field(2923, "Suspend requests:", text([&](char* b) { return rtos_fmt_suscnt(t.suscnt, b, 1); }));
      field(2925, "Timeout data:",
            text([&](char* b) { return rtos_fmt_wait_value(static_cast<uint32_t>(t.wait_value), t.status, b, 1); }));
      field(2927, "Stack pointer:", text([&](char* b) { return rtos_fmt_stack(t.stack_pointer, b, 1); }));
      field(2929, "Stack area:", text([&](char* b) { return rtos_fmt_stkarea(&t, b, 1); }));
      break;
    }
    case 1: {
      rtos_sem_info s{};
      if (rtos_read_semaphore(id, &s) != 0) return false;
      template_id = 2162;
      caption_ = "Semaphore";
      field(2932, "Semaphore ID:", text([&](char* b) { return rtos_fmt_semid(u, b, 1); }));
      field(2934, "Queue address:", text([&](char* b) { return rtos_fmt_queue_addr(s.queue_address, b, 1); }));
      field(2938, "Count:", text([&](char* b) { return rtos_fmt_semcnt(s.semcnt, b, 1); }));
      field(2942, "Semaphore address:", text([&](char* b) { return rtos_fmt_semadr(s.count_address, b, 1); }));
      // Here the first waiter that fails to format ends the list, so the rows after it are
      // missing.
      items(list(2944, "Waiting tasks:"), s.wait_count, true,
            [&](int i, char* b) { return rtos_fmt_tskid(s.waiting[i], b, 1); });
      // The reader hands over the array when the count is not zero. It may be freed only now,
      // after the rows have been copied as text.
      if (s.wait_count) std::free(s.waiting);
      break;
    }
    case 2: {
      rtos_flg_info f{};
      if (rtos_read_eventflag(id, &f) != 0) return false;
      template_id = 2163;
      caption_ = "Event Flag";
      field(2947, "Event flag ID:", text([&](char* b) { return rtos_fmt_flgid(u, b, 1); }));
      field(2949, "Queue address:", text([&](char* b) { return rtos_fmt_queue_addr(f.queue_address, b, 1); }));
      field(2955, "Pattern:", text([&](char* b) { return rtos_fmt_flgptn(f.bit_mode, f.flgptn, b, 1); }));
      // Added after the pattern although its id is lower, so it appears below it.
      field(2953, "Flag address:",
            text([&](char* b) { return rtos_fmt_flgadr(f.flag_address, f.bit, f.bit_mode, b, 1); }));
      items(list(2957, "Waiting tasks:"), f.wait_count, true,
            [&](int i, char* b) { return rtos_fmt_flg_waiter(f.bit_mode, &f.waiting[i], b, 1); });
      if (f.wait_count) std::free(f.waiting);
      break;
    }
    case 3: {
      rtos_mbx_info m{};
      if (rtos_read_mailbox(id, &m) != 0) return false;
      template_id = 2164;
      caption_ = "Mailbox";
      field(2960, "Mailbox ID:", text([&](char* b) { return rtos_fmt_mbxid(u, b, 1); }));
      field(2962, "Queue address:", text([&](char* b) { return rtos_fmt_queue_addr(m.mailbox_address, b, 1); }));
      CDebListBox& messages = list(2966, "Messages:");
      CDebListBox& tasks = list(2968, "Waiting tasks:");
      // A mailbox has one entries array, and queue_kind tells whether it holds messages or tasks.
      // With tskcnt 3 and kQueueTasks, the messages list shows NONE and the tasks list three rows.
      const int message_count = m.queue_kind == kQueueItems ? m.msgcnt : 0;
      const int task_count = m.queue_kind == kQueueTasks ? m.tskcnt : 0;
      items(messages, message_count, false, [&](int i, char* b) { return rtos_fmt_msgadr(m.entries[i], b, 1); });
      // The task ID is the low 16 bits of an entry: 0x120005 gives task 5.
      items(tasks, task_count, false, [&](int i, char* b) { return rtos_fmt_tskid(m.entries[i] & 0xFFFF, b, 1); });
      // Ownership of the array follows queue_kind here, not a count.
      if (m.queue_kind != kQueueEmpty && m.entries) std::free(m.entries);
      break;
    }
    case 4: {
      rtos_mpl_info p{};
      if (rtos_read_mempool(id, &p) != 0) return false;
      template_id = 2166;
      caption_ = "Memory Pool";
      field(2971, "Memory pool ID:", text([&](char* b) { return rtos_fmt_mplid(u, b, 1); }));
      field(2973, "Queue address:", text([&](char* b) { return rtos_fmt_queue_addr(p.pool_address, b, 1); }));
      field(2983, "Block size:", text([&](char* b) { return rtos_fmt_blksiz(p.blksiz, b, 1); }));
      field(2985, "Used blocks:", text([&](char* b) { return rtos_fmt_used(p.used, b, 1); }));
      field(2987, "Free blocks:", text([&](char* b) { return rtos_fmt_avail(p.avail, b, 1); }));
      // One box serves both uses: its label, count and row formatter all depend on queue_kind and
      // must agree. An empty queue gets the label for free blocks and the row NONE.
      CDebListBox& box = list(2989, p.queue_kind == kQueueTasks ? "Waiting tasks:" : "Free blocks:");
      const int count = p.queue_kind == kQueueItems ? p.blkcnt : p.queue_kind == kQueueTasks ? p.tskcnt : 0;
      items(box, count, false, [&](int i, char* b) {
        return p.queue_kind == kQueueItems ? rtos_fmt_blkadr(p.entries[i], b, 1)
                                           : rtos_fmt_tskid(p.entries[i] & 0xFFFF, b, 1);
      });
      if (p.queue_kind != kQueueEmpty && p.entries) std::free(p.entries);
      break;
    }
    case 5: {
      rtos_cyc_info c{};
      if (rtos_read_cyclic(id, &c) != 0) return false;
      template_id = 2168;
      caption_ = "Cyclic Handler";
      field(2992, "Handler ID:", text([&](char* b) { return rtos_fmt_cycid(u, b, 1); }));
      field(2994, "Control address:", text([&](char* b) { return rtos_fmt_cycadr(c.cycadr, b, 1); }));
      // A handler address of zero means no handler is defined; the ID and control address are
      // still shown, and the other fields become dashes.
      const bool defined = c.cychdr != 0;
      field(2998, "Activation:", defined ? text([&](char* b) { return rtos_fmt_cycact(c.cycact, b, 1); }) : kDashes8);
      field(3000, "Handler address:",
            defined ? text([&](char* b) { return rtos_fmt_cychdr(c.cychdr, b, 1); }) : kDashes8);
      field(3002, "Time left:", defined ? text([&](char* b) { return rtos_fmt_lfttim(c.lfttim, b, 1); }) : kDashes12);
      field(3004, "Interval:", defined ? text([&](char* b) { return rtos_fmt_cyctime(c.cyctim, b, 1); }) : kDashes12);
      break;
    }
    case 6: {
      rtos_alm_info a{};
      if (rtos_read_alarm(id, &a) != 0) return false;
      template_id = 2169;
      caption_ = "Alarm Handler";
      field(3007, "Handler ID:", text([&](char* b) { return rtos_fmt_almid(u, b, 1); }));
      field(3009, "Control address:", text([&](char* b) { return rtos_fmt_almadr(a.almadr, b, 1); }));
      field(3013, "Handler address:",
            a.almhdr ? text([&](char* b) { return rtos_fmt_almhdr(a.almhdr, b, 1); }) : std::string(kDashes8));
      // Called even without a handler: the formatter receives the handler address and so can tell
      // the two cases apart.
      field(3015, "Time left:",
            text([&](char* b) { return rtos_fmt_alarm_time(a.almhdr, a.time_high, a.time_low, b, 1); }));
      break;
    }
    case 7: {
      rtos_rdq_info r{};
      if (rtos_read_ready_queue(n, &r) != 0) return false;
      template_id = 2170;
      caption_ = "Ready Queue";
      field(3018, "Priority:", text([&](char* b) { return rtos_fmt_prino(u, b, 1); }));
      field(3020, "Queue address:", text([&](char* b) { return rtos_fmt_rdyqadr(r.queue_address, b, 1); }));
      items(list(3022, "Tasks:"), r.count, true, [&](int i, char* b) { return rtos_fmt_tskid(r.tasks[i], b, 1); });
      if (r.count) std::free(r.tasks);
      break;
    }
    // This queue and the alarm queue are read without a number, so the one passed in has no
    // effect.
    case 8: {
      rtos_tmrq_info q{};
      if (rtos_read_timer_queue(&q) != 0) return false;
      template_id = 2175;
      caption_ = "Timer Queue";
      field(3045, "Queue address:", text([&](char* b) { return rtos_fmt_tmrqadr(q.head_address, b, 1); }));
      items(list(3047, "Entries:"), q.count, true,
            [&](int i, char* b) { return rtos_fmt_queue_id(&q.entries[i], b, 1); });
      if (q.count) std::free(q.entries);
      break;
    }
    case 9: {
      rtos_almq_info q{};
      if (rtos_read_alarm_queue(&q) != 0) return false;
      template_id = 2174;
      caption_ = "Alarm Queue";
      field(3040, "Queue address:", text([&](char* b) { return rtos_fmt_almqadr(q.head_address, b, 1); }));
      items(list(3042, "Entries:"), q.count, true,
            [&](int i, char* b) { return rtos_fmt_alarm_qid(q.alarms[i], b, 1); });
      if (q.count) std::free(q.alarms);
      break;
    }
    default: return false;
  }
  // Runs last because it needs the complete fields and lists, the template id and the caption.
  build_template();
  return true;
}

// Stacks the rows from y = 7, 12 units for a field and 50 for a list. A semaphore has four fields
// and one list: the list starts at 7 + 48 = 55, y ends at 105, Close sits at 107 and the dialog is
// 127 high.
void CRtosObjectDlg::build_template() {
  using K = ui::ControlKind;
  controls_.clear();
  int y = 7;
  for (const Field& f : fields) {
    controls_.push_back({K::kLabel, -1, f.label, 7, y, 80, 8});
    // Left blank in the template; the id is what OnInitDialog uses to put the value in.
    controls_.push_back({K::kLabel, f.id, "", 90, y, 110, 8});
    y += 12;
  }
  for (const List& l : lists) {
    controls_.push_back({K::kLabel, -1, l.label, 7, y, 80, 8});
    // The id must match the one given to BindListBox, which ties the box's rows to this control.
    controls_.push_back({K::kCustom, l.id, nullptr, 90, y, 110, 44});
    y += 50;
  }
  controls_.push_back({K::kDefaultButton, kCloseId, "Close", 150, y + 2, 50, 14});
  // The spec points into caption_ and refers to controls_, so it is made after the last push,
  // which could still move the array. Neither may change while the spec is in use.
  spec_ = {template_id, 0, caption_.c_str(), nullptr, 9, 207, y + 22, controls_};
}

void CRtosObjectDlg::OnInitDialog() {
  DialogControls& c = Controls();
  for (const Field& f : fields) c.text[f.id] = f.value;
}

// Close is the one command handled; other ids are ignored.
void CRtosObjectDlg::OnCommand(int id) {
  if (id == kCloseId) end_with = kCloseId;
}

// Returns 1 once the dialog has been shown, however it was closed, and 0 when the object could not
// be read. In that case the pending messages are printed and no dialog opens.
int DebShowObjectDetail(int kind, int number) {
  CDebStateGuard guard;
  CRtosObjectDlg d;
  if (!d.Read(kind, number)) {
    print_errors();
    return 0;
  }
  ide::DialogRequest r;
  r.name = CRtosObjectDlg::kName;
  // The request carries the kind and number as its values, while the dialog passed with it already
  // holds the formatted object.
  r.values = {kind, number};
  DebShowDialog(r, d);
  return 1;
}
