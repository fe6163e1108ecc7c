// The state the interface layer keeps for its target module: the copies
// of the debugger's callback tables, the open file of the file reader and
// the common settings and the memory settings. It is part of the module's one Target object; the
// layer reaches it through layer_state(), which each module defines over
// that object:
//
//   struct Target { wvdi::LayerState layer; ... };
//   constinit Target g_target{};
//   wvdi::LayerState& wvdi::layer_state() { return g_target.layer; }
//
// A program that uses the layer outside a module (the layer's own tests)
// links m513_layer_state_alone, which defines it over a state of its own.
#pragma once

#include "targets/iface/callbacks.h"
#include "targets/iface/file_reader.h"
#include "targets/iface/memory_settings.h"
#include "targets/iface/settings.h"

namespace wvdi {

// Constant-initialised: a module runs nothing when it is loaded.
struct LayerState {
  CallbackCopies callbacks{};
  FileReader file{};
  Settings settings{};
  MemorySettings memory{};
};

LayerState& layer_state();

}  // namespace wvdi
