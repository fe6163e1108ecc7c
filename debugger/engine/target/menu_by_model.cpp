#include "debugger/engine/target/menu_by_model.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/target/mcu_setup.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/target/target_settings.h"

namespace {

constexpr bool rows_ordered() {
  for (const ModelRow& r : model_rows::kRows)
    if (r.first > r.last) return false;
  return true;
}
static_assert(rows_ordered(), "each row names its commands from the first to the last");

ModelConditions read_conditions(const McuSetup* setup) {
  ModelConditions c;
  c.capability = (CallWvdi16EnvReadFPGAInfo() & 1) != 0;
  c.ram_checker = ramchk_available() != 0;
  c.power_on_debug = setup && setup->power_on_debug != 0;
  c.live_edit = brk_live_edit_get() != 0;
  return c;
}

bool holds(ModelCond cond, const ModelConditions& c) {
  switch (cond) {
    case ModelCond::kAlways: return true;
    case ModelCond::kF: return c.capability;
    case ModelCond::kRNotF: return c.ram_checker && !c.capability;
    case ModelCond::kP: return c.power_on_debug;
    case ModelCond::kL: return c.live_edit;
  }
  return false;
}

const ModelCell& column(const ModelRow& r, int32_t model) {
  switch (model) {
    case kModel336: return r.m336;
    case kModel328: return r.m328;
    case kModel320: return r.m320;
  }
  return r.other;
}

}  // namespace

void model_cell_apply(const ModelCell& cell, const ModelConditions& c, int first, int last) {
  const BitChange& change = holds(cell.cond, c) ? cell.when : cell.otherwise;
  if (!change.set && !change.clear) return;
  for (int id = first; id <= last; ++id) menu_word_change(id, change.set, change.clear);
}

int menu_update_by_model(const McuSetup* setup) {
  if (DebInfoGetDebugType() != kDebugEmulator) return 0;
  const int32_t model = CallWvdiEnvGetMonitorID();
  const ModelConditions c = read_conditions(setup);
  for (const ModelRow& r : model_rows::kRows) model_cell_apply(column(r, model), c, r.first, r.last);
  int result = 0;
  if (model == kModel336) result = autowait_from_setup();
  // The power-on debug exists where the column sets its command.
  const bool has_power_on = (model == kModel328 || model == kModel336) && c.power_on_debug;
  target_settings_state().power_on = has_power_on ? 0 : -1;
  return result;
}

int opt_features_menu_update() {
  if (DebInfoGetDebugType() != kDebugEmulator || CallWvdiEnvGetMonitorID() != kModel328) return 0;
  const ModelConditions c = read_conditions(mcu_setup_applied());
  for (const model_rows::ReselectRow& r : model_rows::kReselect328) model_cell_apply(r.m328, c, r.first, r.last);
  return 0;
}

int menu_update_break_live() {
  if (DebInfoGetDebugType() != kDebugEmulator || CallWvdiEnvGetMonitorID() != kModel328) return 0;
  const bool live = brk_live_edit_get() != 0;
  for (uint16_t id : model_rows::kBreakCommands) menu_word_change(id, live ? 0 : kB5, live ? kB5 : 0);
  return 0;
}
