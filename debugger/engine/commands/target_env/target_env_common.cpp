#include "debugger/engine/commands/target_env/target_env_common.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/host_services.h"

namespace tenv {

bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }
bool is_simulator() { return DebInfoGetDebugType() == kDebugSimulator; }
int32_t model() { return is_emulator() ? CallWvdiEnvGetMonitorID() : 0; }
bool model_is(int32_t code) { return model() == code; }
bool is_newer_model() {
  const int32_t m = model();
  return m == kModel320 || m == kModel328 || m == kModel336;
}

void print_not_found() { DebPrintText("Not found"); }

bool has_qual(const cmd_args* args, uint16_t code) {
  for (int slot = 0; slot < kQualSlots; ++slot)
    if (cmd_qual_at(args, slot) == code) return true;
  return false;
}

const cmd_arg* arg_of_kind(const cmd_args* args, int index, uint16_t kind) {
  const cmd_arg* a = cmd_item_at(args, index);
  return a && a->cell && a->kind == kind ? a : nullptr;
}

bool int_arg(const cmd_args* args, int index, int64_t* out) {
  const cmd_arg* a = cmd_item_at(args, index);
  if (!a || !a->cell) return false;
  if (a->kind == kind_num && cmd_arg_is_num_range(a)) {
    *out = cmd_arg_num_range(a)->first;
    return true;
  }
  if (a->kind != kind_num && a->kind != kind_data) return false;
  const typed_value* v = cmd_arg_value(a);
  if (v->kind != kValueInteger) return false;
  *out = static_cast<int64_t>((uint64_t(uint32_t(v->value.high)) << 32) | v->value.low);
  return true;
}

bool range_arg(const cmd_args* args, int index, deb_addr* start, uint32_t* end) {
  const cmd_arg* a = arg_of_kind(args, index, kind_addr);
  if (!a) return false;
  const cmd_expr_arg* e = cmd_arg_expr(a);
  *start = e->start;
  *end = e->is_range ? e->end : e->start.address;
  return true;
}

}  // namespace tenv
