// The target-environment commands' view of the core: the I/O-port
// object's port and interrupt simulations, the MCU's interrupt-source
// names and the system-information lines.
#include "debugger/core/object/target_env_services.h"

#include "debugger/core/object/about_lines.h"
#include "debugger/core/object/boot_rom.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/commands/target_env/target_env_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/target/target_settings.h"

namespace {

// Pushed by the set and cancel calls when there is no core; the port and interrupt getters just
// return 0 or -1.
inline constexpr uint32_t kErrKindOfTarget = 287;

// Looked up afresh on each call, so no pointer into a core is kept between calls. Null when there
// is no core.
CDebIOPort* io() {
  CDebCore* core = DebGetCore();
  return core ? &core->io_port() : nullptr;
}

// The two sides name the same values differently: numeric is text, unit is size_code, pattern is
// mask and cycles is period. from_core must mirror this list, or a value set here is lost when it
// is read back.
PortSimulation to_core(const PortSimRecord& r) {
  PortSimulation s;
  s.in_use = r.in_use;
  s.address = r.address;
  s.file = r.file;
  s.text = r.numeric;
  s.size_code = r.unit;
  s.mask = r.pattern;
  s.period = r.cycles;
  s.name = r.name;
  return s;
}

PortSimRecord from_core(const PortSimulation& s) {
  PortSimRecord r;
  r.in_use = s.in_use;
  r.address = s.address;
  r.file = s.file;
  r.numeric = s.text;
  r.unit = s.size_code;
  r.pattern = s.mask;
  r.cycles = s.period;
  r.name = s.name;
  return r;
}

// Any direction other than kSimInput is taken as output, here and in the other port calls.
int port_set(int32_t direction, const PortSimRecord* r) {
  CDebIOPort* p = io();
  if (!p) return err_push(kErrKindOfTarget);
  return direction == kSimInput ? p->SetInput(to_core(*r)) : p->SetOutput(to_core(*r));
}

// Zero without a core, so a loop over the count simply does nothing.
int port_count(int32_t direction) {
  CDebIOPort* p = io();
  if (!p) return 0;
  return direction == kSimInput ? p->GetInputCount() : p->GetOutputCount();
}

int port_get(int32_t direction, int32_t n, PortSimRecord* out) {
  CDebIOPort* p = io();
  PortSimulation s;
  // The null test comes first and short-circuits, so p is not used without a core. On failure *out
  // keeps what it held.
  if (!p || (direction == kSimInput ? p->GetInput(n, s) : p->GetOutput(n, s)) != 0) return -1;
  *out = from_core(s);
  return 0;
}

int port_cancel(int32_t direction, uint32_t address) {
  CDebIOPort* p = io();
  if (!p) return err_push(kErrKindOfTarget);
  return direction == kSimInput ? p->CancelInput(address) : p->CancelOutput(address);
}

int int_set(int32_t index, uint32_t kind, uint32_t cycles) {
  CDebIOPort* p = io();
  return p ? p->SetExtInt(index, kind, cycles, 0) : err_push(kErrKindOfTarget);
}

// Both pointers are bound to references, so neither may be null when a core exists.
int int_get(int32_t index, uint32_t* kind, uint32_t* cycles) {
  CDebIOPort* p = io();
  return p ? p->GetExtInt(index, *kind, *cycles) : -1;
}

int int_cancel(int32_t index) {
  CDebIOPort* p = io();
  return p ? p->ClearExtInt(index) : err_push(kErrKindOfTarget);
}

// Null without a core; the "System reserved" fallback of DebGetItemName is not applied here.
const char* vector_factor_text(int32_t vector) {
  CDebCore* core = DebGetCore();
  return core ? core->mcu_info().VectorFactorName(vector) : nullptr;
}

void get_source_options(SourceOptions* out) {
  if (CDebCore* core = DebGetCore()) {
    // The values are listed by position, so they must follow the member order of SourceOptions:
    // empty_window, multi, ask. Without a core *out is left untouched.
    const WindowDisplay& d = core->setup().display();
    *out = {d.source_display, d.source_multi, d.source_ask};
  }
}

void set_source_options(const SourceOptions* o) {
  if (CDebCore* core = DebGetCore()) {
    WindowDisplay& d = core->setup().display();
    d.source_display = o->empty_window;
    d.source_multi = o->multi;
    d.source_ask = o->ask;
  }
}

// The target information keeps the frequency the MCU selection chose.
int get_max_frequency(int32_t* mhz) {
  // The core is tested only for its presence; the value itself comes from the engine's target
  // settings.
  if (!DebGetCore()) return err_push(kErrKindOfTarget);
  *mhz = target_settings_state().setup_clock;
  return 0;
}

int32_t get_default_frequency() {
  CDebCore* core = DebGetCore();
  return core ? core->mcu_info().default_frequency() : 0;
}

// Filled by position, so the entries must keep the member order of TargetEnvOperations. The table
// has static storage, so the address handed over at install stays valid.
constexpr TargetEnvOperations kOperations{
    port_set,           port_count,         port_get,          port_cancel,          int_set,
    int_get,            int_cancel,         vector_factor_text, DebAboutLineCount,   DebAboutLine,
    get_source_options, set_source_options, get_max_frequency, get_default_frequency,
    DebGetBootRomChipName, DebSetBootRomChipName,
};

}  // namespace

void install_target_env_services() {
  install_target_env_operations(&kOperations);
  map_install_boot_rom_step(DebReloadBootRom);
}
// Clears both hooks in the reverse order of their installation.
void remove_target_env_services() {
  map_install_boot_rom_step(nullptr);
  install_target_env_operations(nullptr);
}
