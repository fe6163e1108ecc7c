#include <array>
#include <cstdint>
#include <cstdio>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/stack_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr uint32_t kErrDebuggerKind = 287;

struct SamplingClock {
  uint16_t qualifier;
  int32_t setting;
  const char* text;
};
inline constexpr std::array<SamplingClock, 3> kClocks{{
    {.qualifier = 49, .setting = 0, .text = "internal clock"},               // INTERNAL
    {.qualifier = 86, .setting = 1, .text = "external clock(rising edge)"},  // RISING
    {.qualifier = 38, .setting = 2, .text = "external clock(falling edge)"}, // FALLING
}};

// Only the base family's emulators sample an external probe.
int check_model() {
  const int32_t model = CallWvdiEnvGetMonitorID();
  if (model == kModel320 || model == kModel328 || model == kModel336) return err_push(kErrDebuggerKind);
  return 0;
}

}  // namespace

int cmd_set_sampling(const cmd_args* args) {
  if (int r = check_model(); r != 0) return r;
  if (!args->quals) return kCmdDone;
  for (const SamplingClock& c : kClocks)
    if (args->quals[0] == c.qualifier) return clk_set_external_probe(c.setting);
  return kCmdDone;
}

int cmd_show_sampling(const cmd_args*) {
  if (int r = check_model(); r != 0) return r;
  int32_t setting = -1;
  if (int r = clk_get_external_probe(&setting); r != 0) return r;
  uint8_t data = 0;
  if (int r = probe_read_data(&data); r != 0) return r;
  DebPrintPart("sampling timing : ");
  for (const SamplingClock& c : kClocks)
    if (c.setting == setting) DebPrintPart(c.text);
  DebPrintLineEnd();
  DebPrintText("channel 7 6 5 4 3 2 1 0");
  // Each bit under its channel number.
  char bits[8 + 16 + 1];
  int at = std::snprintf(bits, sizeof bits, "%8s", "");
  for (int bit = 7; bit >= 0; --bit) {
    bits[at++] = (data >> bit) & 1 ? '1' : '0';
    bits[at++] = ' ';
  }
  bits[at] = 0;
  DebPrintText(bits);
  return kCmdDone;
}
