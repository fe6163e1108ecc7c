// The layer's state for a program that is not a target module.
#include "targets/iface/layer_state.h"

namespace wvdi {
namespace {

constinit LayerState g_layer{};

}  // namespace

LayerState& layer_state() { return g_layer; }

}  // namespace wvdi
