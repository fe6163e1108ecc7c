#include "debugger/engine/analysis/event_slots.h"

#include <vector>

#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrTooMany = 295;

// The data fields a kind's record carries, both ways.
struct DataFields {
  deb_addr address;
  uint32_t addr_mask;
  int32_t size, access, data_cond, negate;
  i64_value data, data_mask;
};

evt_record base(int number) {
  evt_record r{};
  r.number = number;
  r.enable = 1;
  r.addr_valid = 1;
  return r;
}

evt_record data_record(int number, const DataFields& f) {
  evt_record r = base(number);
  r.address = f.address;
  r.mask_valid = 1;
  r.addr_mask = f.addr_mask;
  r.data_cond = f.data_cond;
  if (f.data_cond) {
    r.data_valid = 1;
    r.data = f.data;
    r.dmask_valid = 1;
    r.data_mask = f.data_mask;
    r.negate = f.negate;
  }
  r.access_valid = 1;
  r.access = f.access;
  r.size = f.size;
  return r;
}

DataFields fields_of(const evt_record& r) {
  DataFields f{};
  f.address = r.address;
  f.addr_mask = r.mask_valid ? r.addr_mask : 0xFFFFFFFFu;
  f.size = r.access_valid ? r.size : 0;
  f.access = r.access_valid ? r.access : 3;
  f.data_cond = r.data_cond;
  f.negate = r.negate;
  if (r.data_valid) f.data = r.data;
  if (r.dmask_valid) f.data_mask = r.data_mask;
  return f;
}

// One kind's conversions: the records an entry is built from, and the
// record a listed entry gives.
template <class R>
struct Kind;

template <>
struct Kind<evbrk_record> {
  static constexpr int kind = kSlotEventBreak;
  static uint32_t address(const evbrk_record& r) { return r.code_address.address; }
  static void build(const evbrk_record& r, int n, evt_record* code, evt_record* data, bool* has_code,
                    bool* has_data) {
    *code = base(n);
    code->address = r.code_address;
    code->pair_flag = 1;
    *data = data_record(n, {r.data_address, r.addr_mask, r.size, r.access, r.data_cond, r.negate, r.data, r.data_mask});
    *has_code = *has_data = true;
  }
  static bool from(const evt_record& code, const evt_record& data, int, int state, evbrk_record* out) {
    const DataFields f = fields_of(data);
    *out = {state, code.address, f.address, f.addr_mask, f.size, f.access, f.data_cond, f.negate, f.data, f.data_mask};
    return true;
  }
  static void key(const evbrk_record& r, evt_record* code, evt_record* data, bool* has_code, bool* has_data) {
    *code = base(0);
    code->address = r.code_address;
    *data = base(0);
    data->address = r.data_address;
    *has_code = *has_data = true;
  }
};

template <>
struct Kind<trtrg_record> {
  static constexpr int kind = kSlotTraceTrigger;
  static uint32_t address(const trtrg_record& r) { return r.address.address; }
  static void build(const trtrg_record& r, int n, evt_record* code, evt_record* data, bool* has_code,
                    bool* has_data) {
    *has_code = r.part == 1;
    *has_data = !*has_code;
    if (*has_code) {
      *code = base(n);
      code->address = r.address;
    } else {
      *data = data_record(n, {r.address, r.addr_mask, r.size, r.access, r.data_cond, r.negate, r.data, r.data_mask});
    }
    evt_record& x = *has_code ? *code : *data;
    x.trig_valid = r.trig_valid;
    x.trig_action = r.trig_action;
  }
  static bool from(const evt_record& code, const evt_record& data, int parts, int state, trtrg_record* out) {
    if (parts != 1 && parts != 2) return false;
    const evt_record& x = parts == 1 ? code : data;
    *out = trtrg_record{};
    out->state = state;
    out->part = parts;
    out->trig_valid = x.trig_valid;
    out->trig_action = x.trig_action;
    out->address = x.address;
    if (parts == 2) {
      const DataFields f = fields_of(data);
      out->addr_mask = f.addr_mask;
      out->size = f.size;
      out->access = f.access;
      out->data_cond = f.data_cond;
      out->negate = f.negate;
      out->data = f.data;
      out->data_mask = f.data_mask;
    }
    return true;
  }
  static void key(const trtrg_record& r, evt_record* code, evt_record* data, bool* has_code, bool* has_data) {
    *has_code = r.part == 1;
    *has_data = !*has_code;
    *(*has_code ? code : data) = base(0);
    (*has_code ? code : data)->address = r.address;
  }
};

template <>
struct Kind<trtrg4_record> {
  static constexpr int kind = kSlotDataWatch;
  static uint32_t address(const trtrg4_record& r) { return r.code_address.address; }
  static void build(const trtrg4_record& r, int n, evt_record* code, evt_record* data, bool* has_code,
                    bool* has_data) {
    *code = base(n);
    code->address = r.code_address;
    code->pair_flag = r.pair_flag;
    *data = data_record(n, {r.data_address, r.addr_mask, r.size, r.access, r.data_cond, r.negate, r.data, r.data_mask});
    code->trig_valid = data->trig_valid = r.trig_valid;
    code->trig_action = data->trig_action = r.trig_action;
    *has_code = *has_data = true;
  }
  static bool from(const evt_record& code, const evt_record& data, int, int state, trtrg4_record* out) {
    const DataFields f = fields_of(data);
    *out = {state,     code.trig_valid, code.pair_flag, code.trig_action, code.address, f.address, f.addr_mask,
            f.size,    f.access,        f.data_cond,    f.negate,         f.data,       f.data_mask};
    return true;
  }
  static void key(const trtrg4_record& r, evt_record* code, evt_record* data, bool* has_code, bool* has_data) {
    Kind<evbrk_record>::key({0, r.code_address, r.data_address, 0, 0, 0, 0, 0, {}, {}}, code, data, has_code,
                            has_data);
  }
};

template <class R>
int count_of() {
  int t = 0;
  if (evtab_active(&t) != 0 || !event_tables_state().present) return -1;
  int n = 0;
  for (int s = 1; s <= evtab_slots(); ++s) n += evtab_kind(s) == Kind<R>::kind;
  return n;
}

template <class R>
int list_of(int n, R* out) {
  int t = 0;
  if (evtab_active(&t) != 0) return -1;
  int filled = 0;
  for (int s = 1; s <= evtab_slots() && filled < n; ++s) {
    if (evtab_kind(s) != Kind<R>::kind) continue;
    evt_record code{}, data{};
    int parts = 0, kind = 0;
    if (evtab_read(s, &code, &data, &parts, &kind) != 0) return -1;
    const evtab_entry* e = evtab_entry_at(s);
    if (!Kind<R>::from(code, data, parts, e ? e->state : 0, &out[filled])) return -1;
    ++filled;
  }
  return filled ? 0 : -1;
}

template <class R>
int find_of(uint32_t value, R* out) {
  const int n = count_of<R>();
  if (n <= 0) return -1;
  std::vector<R> all(static_cast<size_t>(n));
  if (list_of<R>(n, all.data()) != 0) return -1;
  for (const R& r : all)
    if (Kind<R>::address(r) == value) {
      *out = r;
      return 0;
    }
  return -1;
}

template <class R>
int op_of(const R* r, int op) {
  if (!r) return -1;
  evt_record code{}, data{};
  bool has_code = false, has_data = false;
  Kind<R>::key(*r, &code, &data, &has_code, &has_data);
  const evt_record* c = has_code ? &code : nullptr;
  const evt_record* d = has_data ? &data : nullptr;
  return op == 0 ? evtab_cancel_rec(Kind<R>::kind, c, d)
                 : op == 1 ? evtab_enable_rec(Kind<R>::kind, c, d) : evtab_disable_rec(Kind<R>::kind, c, d);
}

template <class R>
int find_same_of(R* r) {
  R stored{};
  if (find_of<R>(Kind<R>::address(*r), &stored) != 0) return 0;
  *r = stored;
  return 1;
}

template <class R>
int set_of(const R* r) {
  if (!r) return -1;
  R copy = *r;
  if (find_same_of<R>(&copy) == 1) op_of<R>(&copy, 0);
  copy = *r;
  const int free = evtab_free_count();
  if (free < 0) return -1;
  if (free == 0) return err_push(kErrTooMany);
  const int n = evtab_first_free();
  if (n == 0) return -1;
  evt_record code{}, data{};
  bool has_code = false, has_data = false;
  Kind<R>::build(copy, n, &code, &data, &has_code, &has_data);
  return evtab_add(Kind<R>::kind, has_code ? &code : nullptr, has_data ? &data : nullptr);
}

template <class R>
int slot_info_of(int n, uint32_t* ident, int* parts) {
  const evtab_entry* e = evtab_entry_at(n);
  if (!e || e->kind != Kind<R>::kind || e->state == 0) return -1;
  *ident = e->ident;
  *parts = e->parts;
  return 0;
}

template <class R>
int get_of(int n, R* out) {
  uint32_t ident = 0;
  int parts = 0;
  if (slot_info_of<R>(n, &ident, &parts) != 0) return -1;
  return find_of<R>(ident, out);
}

}  // namespace

int evt_set_kind1(const evbrk_record* r) { return set_of(r); }
int evt_list_kind1(int n, evbrk_record* out) { return list_of(n, out); }
int evt_cancel_kind1(const evbrk_record* r) { return op_of(r, 0); }
int evt_enable_kind1(const evbrk_record* r) { return op_of(r, 1); }
int evt_disable_kind1(const evbrk_record* r) { return op_of(r, -1); }
int evt_count_kind1() { return count_of<evbrk_record>(); }
int evt_free_count_kind1() { return evtab_free_count(); }
int evt_max_kind1() { return evtab_slots(); }
int evt_slot_info_kind1(int n, uint32_t* ident, int* parts) { return slot_info_of<evbrk_record>(n, ident, parts); }
int evt_find_kind1(uint32_t value, evbrk_record* out) { return find_of(value, out); }
int evt_get_kind1(int n, evbrk_record* out) { return get_of(n, out); }
int evt_find_same_kind1(evbrk_record* r) { return find_same_of(r); }

int trtrg_set(const trtrg_record* r) { return set_of(r); }
int trtrg_list(int n, trtrg_record* out) { return list_of(n, out); }
int trtrg_cancel(const trtrg_record* r) { return op_of(r, 0); }
int trtrg_enable(const trtrg_record* r) { return op_of(r, 1); }
int trtrg_disable(const trtrg_record* r) { return op_of(r, -1); }
int trtrg_count() { return count_of<trtrg_record>(); }
int trtrg_free_count() { return evtab_free_count(); }
int trtrg_max() { return evtab_slots(); }
int trtrg_slot_info(int n, uint32_t* ident, int* parts) { return slot_info_of<trtrg_record>(n, ident, parts); }
int trtrg_find(uint32_t value, trtrg_record* out) { return find_of(value, out); }
int trtrg_get(int n, trtrg_record* out) { return get_of(n, out); }
int trtrg_find_same(trtrg_record* r) { return find_same_of(r); }

int trtrg_set_kind4(const trtrg4_record* r) { return set_of(r); }
int trtrg_list_kind4(int n, trtrg4_record* out) { return list_of(n, out); }
int trtrg_cancel_kind4(const trtrg4_record* r) { return op_of(r, 0); }
int trtrg_enable_kind4(const trtrg4_record* r) { return op_of(r, 1); }
int trtrg_disable_kind4(const trtrg4_record* r) { return op_of(r, -1); }
int trtrg_count_kind4() { return count_of<trtrg4_record>(); }
int trtrg_free_count_kind4() { return evtab_free_count(); }
int trtrg_max_kind4() { return evtab_slots(); }
int trtrg_slot_info_kind4(int n, uint32_t* ident, int* parts) { return slot_info_of<trtrg4_record>(n, ident, parts); }
int trtrg_find_kind4(uint32_t value, trtrg4_record* out) { return find_of(value, out); }
int trtrg_get_kind4(int n, trtrg4_record* out) { return get_of(n, out); }
int trtrg_find_same_kind4(trtrg4_record* r) { return find_same_of(r); }
