// The environment settings of one value each: a qualifier sets it, SHOW
// prints its title, " : " and its word.
#include <string>

#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/target_env/environment_handlers.h"
#include "debugger/engine/commands/target_env/target_env_common.h"
#include "debugger/engine/commands/target_env/target_env_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/timer/timer_texts.h"

using namespace tenv;

namespace {

// The radix qualifiers of slot 0, with the radix each sets and the word
// SHOW RADIX writes for it.
struct RadixRow {
  uint16_t qualifier;
  int radix;
  const char* word;
};
inline constexpr RadixRow kRadixRows[] = {{qual("BINARY"), 2, "binary"},
                                          {qual("OCTAL"), 8, "octal"},
                                          {qual("DECIMAL"), 10, "decimal"},
                                          {qual("HEXADECIMAL"), 16, "hexadecimal"}};

void print_setting(const char* title, const char* word) { DebPrintText((std::string(title) + " : " + word).c_str()); }

// A switch the target reads back: its line only when the read succeeded.
int show_switch(const char* title, int (*get)(int32_t*), const char* on, const char* off, bool any_nonzero) {
  int32_t value = 0;
  if (int r = get(&value); r != 0) return r;
  print_setting(title, (any_nonzero ? value != 0 : value == 1) ? on : off);
  return kCmdDone;
}

}  // namespace

int cmd_set_radix(const cmd_args* args) {
  const uint16_t q = cmd_qual_at(args, 0);
  if (q == 0) return kCmdDone;
  for (const RadixRow& row : kRadixRows)
    if (row.qualifier == q) {
      radix_set_cmd(row.radix);
      return kCmdDone;
    }
  return err_push(kErrQualifier);
}

int cmd_show_radix(const cmd_args*) {
  std::string line = "default radix : ";
  const int radix = radix_get_cmd();
  for (const RadixRow& row : kRadixRows)
    if (row.radix == radix) line += row.word;
  DebPrintText(line.c_str());
  return kCmdDone;
}

int cmd_set_source(const cmd_args* args) { return src_mode_set(cmd_qual_at(args, 0) == qual("NODISPLAY") ? 0 : 1); }

int cmd_show_source(const cmd_args*) {
  print_setting("source mode", src_mode_get() != 0 ? "display" : "no display");
  return kCmdDone;
}

int cmd_set_timerscale(const cmd_args* args) {
  if (is_newer_model()) return err_push(kErrCommand);
  return timer_scale_set(cmd_qual_at(args, 0) == qual("100NS") ? 1 : 0);
}

int cmd_show_timerscale(const cmd_args*) {
  if (is_newer_model()) return err_push(kErrCommand);
  int32_t scale = 0;
  if (int r = timer_scale_get(&scale); r != 0) return r;
  char text[32];
  if (timer_scale_text(scale, text, sizeof text) <= 0) return kCmdDone;
  print_setting("timer scale", text);
  return kCmdDone;
}

int cmd_enable_watchdog(const cmd_args*) { return wdt_enable(1); }
int cmd_disable_watchdog(const cmd_args*) { return wdt_enable(0); }
int cmd_show_watchdog(const cmd_args*) { return show_switch("watchdog", wdt_get, "enable", "disable", false); }

int cmd_enable_verifymode(const cmd_args*) { return verify_set(1); }
int cmd_disable_verifymode(const cmd_args*) { return verify_set(0); }
int cmd_show_verifymode(const cmd_args*) { return show_switch("verify mode", verify_get, "enable", "disable", false); }

int cmd_set_peripheralmode(const cmd_args* args) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  return res_set(cmd_qual_at(args, 0) == qual("STOP") ? 1 : 0);
}

int cmd_show_peripheralmode(const cmd_args*) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  return show_switch("peripheral mode when break", res_get, "stop", "no stop", true);
}

int cmd_set_output(const cmd_args* args) {
  SourceOptions o = DebGetSourceOptions();
  const uint16_t shown = cmd_qual_at(args, 0), windows = cmd_qual_at(args, 1), search = cmd_qual_at(args, 2);
  if (shown == qual("INSTRUCTION")) o.empty_window = 0;
  if (shown == qual("SOURCE")) o.empty_window = 1;
  if (windows == qual("SINGLE")) o.multi = 0;
  if (windows == qual("MULTI")) o.multi = 1;
  if (search == qual("ASK")) o.ask = 1;
  if (search == qual("NOASK")) o.ask = 0;
  DebSetSourceOptions(o);
  return kCmdDone;
}

int cmd_show_output(const cmd_args*) {
  print_setting("source mode", DebGetSourceOptions().empty_window ? "source" : "instruction");
  return kCmdDone;
}

int cmd_show_system(const cmd_args*) {
  const int32_t count = DebSystemInfoCount();
  for (int32_t i = 0; i < count; ++i) {
    const std::string line = DebSystemInfoLine(i);
    if (!line.empty()) DebPrintText(line.c_str());
  }
  return kCmdDone;
}
