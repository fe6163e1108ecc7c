// The command window's log file: the window keeps and writes it, the
// handlers check its state and say what it is.
#include <string>

#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/window_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/paths.h"

namespace {

inline constexpr uint32_t kErrLogOpen = 266, kErrNoLog = 270;
inline constexpr uint16_t kQualAppend = 6, kQualCommand = 18, kQualUnexpansion = 98;
inline constexpr int32_t kDataCommand = 1, kDataUnexpansion = 2, kDataExpansion = 3;
inline constexpr size_t kPathRoom = 521;

// A disabled log still counts as open: SET LOGGING is refused with 266 until CANCEL LOGGING closes
// it, and ENABLE and DISABLE both work on it whichever of the two states it is in.
bool log_open() { return DebLogQuery().state != kLogNone; }

}  // namespace

int cmd_set_logging(const cmd_args* args) {
  if (log_open()) return err_push(kErrLogOpen);
  // A command without qualifiers reads as 0 in both slots, which gives a new log rather than an
  // appended one, and EXPANSION as the data kind.
  const int32_t append = window_args::qualifier(args, 0) == kQualAppend ? 1 : 0;
  const uint16_t data_word = window_args::qualifier(args, 1);
  const int32_t data = data_word == kQualCommand       ? kDataCommand
                       : data_word == kQualUnexpansion ? kDataUnexpansion
                                                       : kDataExpansion;
  const char* name = window_args::text(args, 0);
  // An omitted name and an empty one are treated alike. The default already carries its extension,
  // and the path is made absolute only after the extension step.
  if (!name || !*name) name = "DEBUG.LOG";
  char path[kPathRoom + 8];
  path_add_default_ext(name, path, ".log");
  path_make_absolute(path);
  // The window reports a file it cannot open and stays without a log.
  if (DebLogOpen(path, append) == 0) DebLogSetData(data);
  // The command counts as done even when the open failed; in that case the data kind is not set,
  // since no log exists to hold it.
  return kCmdDone;
}

int cmd_show_logging(const cmd_args*) {
  const LogQuery q = DebLogQuery();
  if (q.state == kLogNone) return err_push(kErrNoLog);
  DebPrintText((std::string("en/dis       : ") + (q.state == kLogEnabled ? "ENABLE" : "DISABLE")).c_str());
  DebPrintText((std::string("logging file : ") + q.file).c_str());
  // Any data value other than the two tested here is listed as COMMAND.
  const char* data = q.data == kDataExpansion ? "EXPANSION" : q.data == kDataUnexpansion ? "UNEXPANSION" : "COMMAND";
  DebPrintText((std::string("logging data : ") + data).c_str());
  return kCmdDone;
}

int cmd_enable_logging(const cmd_args*) {
  if (!log_open()) return err_push(kErrNoLog);
  DebLogEnable();
  return kCmdDone;
}

int cmd_disable_logging(const cmd_args*) {
  if (!log_open()) return err_push(kErrNoLog);
  DebLogDisable();
  return kCmdDone;
}

int cmd_cancel_logging(const cmd_args*) {
  if (!log_open()) return err_push(kErrNoLog);
  DebLogClose();
  return kCmdDone;
}
