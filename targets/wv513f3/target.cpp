/*
 * Defines the module's single state object, and stores the machine in it before applying the
 * module's profile.
 */
#include "targets/wv513f3/target.h"

namespace wv513f3 {

constinit Target g_target{};

Machine& make_machine() {
  g_target.machine = std::make_unique<Machine>();
  use_profile(*g_target.machine, module_profile());
  return *g_target.machine;
}

}  // namespace wv513f3

wvdi::LayerState& wvdi::layer_state() { return wv513f3::g_target.layer; }
