// The module's frame: what it tells the debugger about itself, the
// debugger's callback tables, and the calls that open and close a debug
// session.
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/target.h"

namespace wv513f3 {
namespace {

inline constexpr int32_t kSimulatorKind = 1;
inline constexpr int kFirstExtIntWord = 8;
inline constexpr int32_t kDebLimits[4] = {0, 0xFFFF, 0xFFFF, 10};

// Prepares the simulated CPU for a session; -1 when the internal
// registers cannot be hooked.
int32_t prepare_engine() {
  plugin::set_loaded(plugin::event_entries_present());
  breaks::disarm_code_breaks();
  breaks::free_access_breaks();
  memory::clear_hooks();
  memory::set_fill_word(0);
  if (interrupts::install_internal_hooks() != 0) return -1;
  registers::reset_cpu();
  return 0;
}

void open_engine() {
  memory::reset_engine();
  interrupts::reset_events();
  plugin::register_memory_hooks();
  interrupts::install_reset_callback();
}

int32_t close_engine() {
  run::remove_run_callbacks();
  plugin::end_plugin();
  memory::free_engine();
  interrupts::free_events();
  return 0;
}

}  // namespace
}  // namespace wv513f3

using namespace wv513f3;

extern "C" WvdiArchInformation* WvdiDllGetArchInformation(WvdiArchInformation* info) {
  if (!info) return info;
  for (int i = 0; i < 12; ++i) info->word[i] = module_profile().arch_words[i];
  // The first core's external interrupts start at the chip's first
  // level-controlled number, and the debugger makes their entry indices
  // from this word: a fixed 12 raised the vector below the one named on
  // every chip but code 80.
  if (module_profile().kind == CoreKind::kFirst)
    info->word[kFirstExtIntWord] = static_cast<int32_t>(machine().config.first_level_number());
  info->block = target().arch_block;
  return info;
}

extern "C" WvdiDebInformation* WvdiDllGetDebInformation(WvdiDebInformation* info) {
  if (!info) return info;
  info->target_kind = kSimulatorKind;
  info->list_count = 0;
  for (int i = 0; i < 4; ++i) info->limit[i] = kDebLimits[i];
  return info;
}

extern "C" int32_t WvdiInitialize() {
  int32_t result = disasm::prepare_tables();
  interrupts::reset_session_configuration();
  if (int32_t r = memory::prepare_session(); r != 0) return r;
  if (prepare_engine() != 0) return -1;
  registers::reset_cpu();
  plugin::clear_port_watches();
  return result;
}

extern "C" int32_t WvdiInitInfoMCU() { return 0; }

extern "C" int32_t WvdiInitOpen() {
  open_engine();
  target().session.debug_session = true;
  return 0;
}

extern "C" int32_t WvdiInitIsDebugSession() { return target().session.debug_session ? 1 : 0; }

extern "C" int32_t WvdiInitClose() {
  int32_t result = target().session.debug_session ? close_engine() : 0;
  plugin::unload_host();
  target().session.common_handle = nullptr;
  target().session.debug_session = false;
  return result;
}

extern "C" int32_t WvdiExit() {
  if (!target().session.debug_session) return 0;
  int32_t result = memory::end_session() != 0 ? 1 : 0;
  plugin::clear_ready();
  return result;
}
