// The interrupt settings of go and step and the skip-INTP setting, kept
// for the run commands of the members that send them.
#include "targets/emu/state.h"
#include "targets/iface/exports.h"

using namespace emu;

extern "C" int32_t Wvdi16EnvSetInterrupt(int32_t index, int32_t value) {
  if (index == 0 || index == 1) target().exec.interrupt_setting[index] = value;
  return 0;
}

extern "C" int32_t Wvdi16EnvReadInterrupt(int32_t index, int32_t* value) {
  if ((index == 0 || index == 1) && value) *value = target().exec.interrupt_setting[index];
  return 0;
}

extern "C" int32_t Wvdi16EnvSetSkipINTP(int32_t value) {
  target().exec.skip_intp = value;
  return 0;
}
