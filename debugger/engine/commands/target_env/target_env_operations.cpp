#include "debugger/engine/commands/target_env/target_env_operations.h"

#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrKindOfTarget = 287;

const TargetEnvOperations* g_ops = nullptr;

int refuse() { return err_push(kErrKindOfTarget); }

}  // namespace

void install_target_env_operations(const TargetEnvOperations* operations) { g_ops = operations; }

int DebOutPortSet(const PortSimRecord* r) { return g_ops && g_ops->port_set ? g_ops->port_set(kSimOutput, r) : refuse(); }
int DebInPortSet(const PortSimRecord* r) { return g_ops && g_ops->port_set ? g_ops->port_set(kSimInput, r) : refuse(); }
int DebOutPortCount() { return g_ops && g_ops->port_count ? g_ops->port_count(kSimOutput) : 0; }
int DebInPortCount() { return g_ops && g_ops->port_count ? g_ops->port_count(kSimInput) : 0; }
int DebOutPortGet(int32_t n, PortSimRecord* out) {
  return g_ops && g_ops->port_get ? g_ops->port_get(kSimOutput, n, out) : -1;
}
int DebInPortGet(int32_t n, PortSimRecord* out) {
  return g_ops && g_ops->port_get ? g_ops->port_get(kSimInput, n, out) : -1;
}
int DebOutPortCancel(uint32_t a) { return g_ops && g_ops->port_cancel ? g_ops->port_cancel(kSimOutput, a) : refuse(); }
int DebInPortCancel(uint32_t a) { return g_ops && g_ops->port_cancel ? g_ops->port_cancel(kSimInput, a) : refuse(); }
int DebIntSet(int32_t index, uint32_t kind, uint32_t cycles) {
  return g_ops && g_ops->int_set ? g_ops->int_set(index, kind, cycles) : refuse();
}
int DebIntGet(int32_t index, uint32_t* kind, uint32_t* cycles) {
  return g_ops && g_ops->int_get ? g_ops->int_get(index, kind, cycles) : -1;
}
int DebIntCancel(int32_t index) { return g_ops && g_ops->int_cancel ? g_ops->int_cancel(index) : refuse(); }
const char* DebVectorFactorText(int32_t vector) {
  return g_ops && g_ops->vector_factor_text ? g_ops->vector_factor_text(vector) : nullptr;
}
int32_t DebSystemInfoCount() { return g_ops && g_ops->system_info_count ? g_ops->system_info_count() : 1; }
std::string DebSystemInfoLine(int32_t index) {
  return g_ops && g_ops->system_info_line ? g_ops->system_info_line(index) : std::string();
}
SourceOptions DebGetSourceOptions() {
  SourceOptions o;
  if (g_ops && g_ops->get_source_options) g_ops->get_source_options(&o);
  return o;
}
void DebSetSourceOptions(const SourceOptions& options) {
  if (g_ops && g_ops->set_source_options) g_ops->set_source_options(&options);
}
int DebGetMaxFrequency(int32_t* mhz) {
  return g_ops && g_ops->get_max_frequency ? g_ops->get_max_frequency(mhz) : refuse();
}
int32_t DebGetDefaultFrequency() { return g_ops && g_ops->get_default_frequency ? g_ops->get_default_frequency() : 0; }
std::string& own_boot_rom_chip_name() {
  static std::string name = "KQ58300";
  return name;
}
std::string cmd_boot_rom_chip_name() {
  return g_ops && g_ops->get_boot_rom_chip_name ? g_ops->get_boot_rom_chip_name() : own_boot_rom_chip_name();
}
void cmd_set_boot_rom_chip_name(const std::string& name) {
  if (g_ops && g_ops->set_boot_rom_chip_name) g_ops->set_boot_rom_chip_name(name);
  else own_boot_rom_chip_name() = name;
}
