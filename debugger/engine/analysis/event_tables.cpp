#include "debugger/engine/analysis/event_tables.h"

#include <cstring>
#include <new>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrTooMany = 295, kErrNoNumber = 296;
inline constexpr int32_t kModel336 = 336;
inline constexpr int32_t kModeMulti = 1;

EventTablesState g_tables;

// The target's record: the first 128 bytes, the rest of the interface's
// 160 left zero.
inline constexpr size_t kSentBytes = 128;
EventRecord sent_form(const evt_record& r) {
  EventRecord e{};
  static_assert(kSentBytes <= sizeof(EventRecord) && kSentBytes <= sizeof(evt_record));
  std::memcpy(&e, &r, kSentBytes);
  return e;
}
int send_code(const evt_record& r) {
  const EventRecord e = sent_form(r);
  return evt_set(&e);
}
int send_data(const evt_record& r) {
  const EventRecord e = sent_form(r);
  return evt_set_data(&e);
}

// Each record given sent and copied on its own; the part flags name the
// one copied last. Non-zero when a send failed.
// Of two records the emulator took one: it is cancelled again, so that a
// failed set leaves no half of it in force. Non-zero when a send failed.
int take_back_half(const evt_record* code, const evt_record* data, bool code_failed, bool data_failed) {
  if (code && data && code_failed != data_failed) {
    int32_t n = code_failed ? data->number : code->number;
    if (code_failed) evt_cancel_data(1, &n);
    else evt_cancel(1, &n);
  }
  return code_failed || data_failed ? -1 : 0;
}

int send_each(evtab_entry* e, const evt_record* code, const evt_record* data) {
  bool code_failed = false, data_failed = false;
  if (code) {
    code_failed = send_code(*code) != 0;
    e->code = *code;
    e->parts = kPartCode;
  }
  if (data) {
    data_failed = send_data(*data) != 0;
    e->data = *data;
    e->parts = kPartData;
  }
  return take_back_half(code, data, code_failed, data_failed);
}

std::vector<evtab_entry>* table_of(int t) {
  return g_tables.present ? &g_tables.table[t] : nullptr;
}

evtab_entry* slot(int t, int n) {
  std::vector<evtab_entry>* v = table_of(t);
  return v && n >= 1 && n <= evtab_slots() ? &(*v)[static_cast<size_t>(n)] : nullptr;
}

bool fpga() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

int op_rec(int kind, const evt_record* code, const evt_record* data, int op) {
  int t = 0;
  if (evtab_active(&t) != 0) return -1;
  uint32_t ident = 0;
  if (evtab_check(kind, code, data, &ident) != 0) return -1;
  const int n = evtab_find_in(t, ident, kind);
  if (n == 0) return err_push(kErrNoNumber);
  const int32_t number = n;
  if (code) (op == 0 ? evt_cancel : op == 1 ? evt_enable : evt_disable)(1, &number);
  if (data) (op == 0 ? evt_cancel_data : op == 1 ? evt_enable_data : evt_disable_data)(1, &number);
  evtab_entry* e = slot(t, n);
  if (op == 0) *e = evtab_entry{};
  e->state = op;
  e->kind = op == 0 ? 0 : kind;
  e->ident = op == 0 ? 0 : ident;
  return 0;
}

int apply(int t, bool disabled_too) {
  for (int n = 1; n <= evtab_slots(); ++n) {
    const evtab_entry* e = slot(t, n);
    if (!e || e->state == 0 || (e->state != 1 && !disabled_too)) continue;
    if ((e->parts & kPartCode) && send_code(e->code) != 0) return -1;
    if ((e->parts & kPartData) && send_data(e->data) != 0) return -1;
  }
  return 0;
}

int pfm_op_rec(const evt_record* code, const evt_record* data, int op) {
  const int n = data ? data->number : code ? code->number : 0;
  if (n <= 0) return err_push(kErrNoNumber);
  evtab_entry* e = slot(kTablePerformance, n);
  if (!e) return -1;
  const int32_t number = n;
  if (code) (op == 0 ? evt_cancel : op == 1 ? evt_enable : evt_disable)(1, &number);
  if (data) (op == 0 ? evt_cancel_data : op == 1 ? evt_enable_data : evt_disable_data)(1, &number);
  if (op == 0) *e = evtab_entry{};
  e->state = op;
  return 0;
}

int pfm_list(int count, const int* numbers, int op) {
  const int total = count == 0 ? evtab_slots() : count;
  int answers = 0;
  for (int i = 0; i < total; ++i) {
    const int32_t n = count == 0 ? i + 1 : numbers[i];
    evtab_entry* e = slot(kTablePerformance, n);
    if (!e) return err_push(kErrNoNumber);
    if (e->state == 0) continue;
    const bool has_code = e->parts & kPartCode, has_data = e->parts & kPartData;
    if (op == 0) {
      if (has_code) answers |= evt_cancel(1, &n);
      if (has_data) answers |= evt_cancel_data(1, &n);
      *e = evtab_entry{};
      continue;
    }
    e->code.enable = e->data.enable = op == 1 ? 1 : 0;
    if (has_code) answers |= (op == 1 ? evt_enable : evt_disable)(1, &n);
    if (has_data) answers |= (op == 1 ? evt_enable_data : evt_disable_data)(1, &n);
    e->state = op;
  }
  return answers ? -1 : 0;
}

}  // namespace

EventTablesState& event_tables_state() { return g_tables; }

int evtab_slots() { return CallWvdiEnvGetMonitorID() == kModel336 ? 4 : 8; }

int evtab_alloc(int create) {
  for (auto& t : g_tables.table) std::vector<evtab_entry>().swap(t);
  for (evtab_seq& q : g_tables.seq) q = evtab_seq{};
  g_tables.present = false;
  if (!create) return 0;
  try {
    for (auto& t : g_tables.table) t.assign(static_cast<size_t>(evtab_slots()) + 1, evtab_entry{});
  } catch (const std::bad_alloc&) {
    return -1;
  }
  g_tables.present = true;
  evt_cancel(-1, nullptr);
  evt_cancel_data(-1, nullptr);
  return 0;
}

int evtab_active(int* table) {
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return -1;
  *table = mode == kModeMulti ? kTableMulti : kTableNormal;
  return 0;
}

int evtab_check(int kind, const evt_record* code, const evt_record* data, uint32_t* ident) {
  *ident = 0;
  if (kind == kSlotEventBreak || kind == kSlotDataWatch) {
    if (!code || !data || !code->addr_valid) return -1;
    *ident = code->address.address;
    return 0;
  }
  if (kind == kSlotSequencer || kind == kSlotTraceTrigger) {
    if ((code != nullptr) == (data != nullptr)) return -1;
    const evt_record* r = code ? code : data;
    if (!r->addr_valid) return -1;
    *ident = r->address.address;
    return 0;
  }
  return -1;
}

int evtab_add(int kind, const evt_record* code, const evt_record* data) {
  int t = 0;
  if (evtab_active(&t) != 0) return -1;
  uint32_t ident = 0;
  if (evtab_check(kind, code, data, &ident) != 0) return -1;
  evtab_entry* e = slot(t, code ? code->number : data->number);
  if (!e) return -1;
  e->parts = 0;
  int failed = 0;
  if (code && data && (kind == kSlotEventBreak || (kind == kSlotDataWatch && fpga()))) {
    const bool code_failed = send_code(*code) != 0, data_failed = send_data(*data) != 0;
    failed = take_back_half(code, data, code_failed, data_failed);
    e->code = *code;
    e->data = *data;
    e->parts = kPartCode | kPartData;
  } else {
    failed = send_each(e, code, data);
  }
  if (failed) return -1;
  e->state = 1;
  e->kind = kind;
  e->ident = ident;
  return 0;
}

int evtab_cancel_rec(int kind, const evt_record* code, const evt_record* data) { return op_rec(kind, code, data, 0); }
int evtab_enable_rec(int kind, const evt_record* code, const evt_record* data) { return op_rec(kind, code, data, 1); }
int evtab_disable_rec(int kind, const evt_record* code, const evt_record* data) {
  return op_rec(kind, code, data, -1);
}

int evtab_read(int n, evt_record* code, evt_record* data, int* parts, int* kind) {
  int t = 0;
  if (evtab_active(&t) != 0) return -1;
  const evtab_entry* e = slot(t, n);
  if (!e || !code || !data) return -1;
  *code = evt_record{};
  *data = evt_record{};
  *parts = e->parts;
  *kind = e->kind;
  switch (e->kind) {
    case kSlotEventBreak:
    case kSlotDataWatch:
      if (e->parts & kPartCode) *code = e->code;
      if (e->parts & kPartData) *data = e->data;
      return 0;
    case kSlotSequencer:
    case kSlotTraceTrigger:
      if (e->parts == kPartCode) *code = e->code;
      else if (e->parts == kPartData) *data = e->data;
      else return -1;
      return 0;
    default: return -1;
  }
}

int evtab_kind(int n) {
  int t = 0;
  if (evtab_active(&t) != 0) return 0;
  const evtab_entry* e = slot(t, n);
  return e ? e->kind : 0;
}

const evtab_entry* evtab_entry_at(int n) {
  int t = 0;
  if (evtab_active(&t) != 0) return nullptr;
  return slot(t, n);
}

int evtab_free_count() {
  int t = 0;
  if (evtab_active(&t) != 0 || !table_of(t)) return -1;
  int free = 0;
  for (int n = 1; n <= evtab_slots(); ++n) free += slot(t, n)->state == 0;
  return free;
}

int evtab_first_free() {
  int t = 0;
  if (evtab_active(&t) != 0 || !table_of(t)) return 0;
  for (int n = 1; n <= evtab_slots(); ++n)
    if (slot(t, n)->state == 0) return n;
  err_push(kErrTooMany);
  return 0;
}

int evtab_find_in(int t, uint32_t ident, int kind) {
  if (!table_of(t)) return 0;
  for (int n = 1; n <= evtab_slots(); ++n)
    if (slot(t, n)->kind == kind && slot(t, n)->ident == ident) return n;
  return 0;
}

int evtab_find_active(uint32_t ident, int kind) {
  int t = 0;
  return evtab_active(&t) == 0 ? evtab_find_in(t, ident, kind) : 0;
}

int evtab_apply_a() { return apply(kTableNormal, false); }
int evtab_apply_b() { return apply(kTablePerformance, true); }
int evtab_apply_c() { return apply(kTableMulti, false); }

int pfmevt_set(const evt_record* code, const evt_record* data) {
  const evt_record* r = code ? code : data;
  evtab_entry* e = r ? slot(kTablePerformance, r->number) : nullptr;
  if (!e) return -1;
  e->state = 1;
  return send_each(e, code, data) ? -1 : 0;
}

int pfmevt_cancel_rec(const evt_record* code, const evt_record* data) { return pfm_op_rec(code, data, 0); }
int pfmevt_enable_rec(const evt_record* code, const evt_record* data) { return pfm_op_rec(code, data, 1); }
int pfmevt_disable_rec(const evt_record* code, const evt_record* data) { return pfm_op_rec(code, data, -1); }

int pfmevt_get(int n, evt_record* code, evt_record* data, int* parts) {
  if (!table_of(kTablePerformance) || n < 1 || n > evtab_slots() || !code || !data) return 3;
  const evtab_entry* e = slot(kTablePerformance, n);
  *code = evt_record{};
  *data = evt_record{};
  *parts = e->parts;
  if (e->parts == kPartCode) *code = e->code;
  else if (e->parts == kPartData) *data = e->data;
  else return 3;
  return 0;
}

int pfmevt_cancel_list(int count, const int* numbers) { return pfm_list(count, numbers, 0); }
int pfmevt_enable_list(int count, const int* numbers) { return pfm_list(count, numbers, 1); }
int pfmevt_disable_list(int count, const int* numbers) { return pfm_list(count, numbers, -1); }
