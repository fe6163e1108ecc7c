// The module's one target, made on first use.
#include "targets/wd513s1/target.h"

#include "targets/wd513s1/core.h"

namespace wd513s1 {

Target::Target() {
  memmap::reset_areas(memory.areas);
  memmap::reset_areas(memory.access_kinds);
}

Target::~Target() {
  free_breaks(*this);
  release_memory(*this);
}

Target& make_target() {
  static Target t;
  made_target = &t;
  return t;
}

}  // namespace wd513s1

wvdi::LayerState& wvdi::layer_state() { return wd513s1::target().layer; }
