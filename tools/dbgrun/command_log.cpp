/*
 * Keeps one command log for the whole process and writes command and output lines to it. Opening
 * enables it, and it can then be paused and resumed without closing the file. The data mask
 * chooses which of the two kinds of line are written.
 */
#include "tools/dbgrun/command_log.h"

#include <cstdio>

#include "debugger/engine/errors.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrCannotOpen = 515;

struct LogState {
  std::string path;
  std::FILE* file = nullptr;
  int32_t append = 0;
  int32_t data = kLogCommands | kLogOutput;
  int32_t state = kLogNone;
};
LogState& log_state() {
  static LogState s;
  return s;
}

void write(const std::string& line, int32_t bit) {
  LogState& s = log_state();
  if (s.state != kLogEnabled || !s.file || !(s.data & bit)) return;
  std::fputs(line.c_str(), s.file);
  std::fputc('\n', s.file);
  // Flushed after each line, so the file is up to date even if the session ends abruptly.
  std::fflush(s.file);
}

}  // namespace

int log_open(const char* path, int32_t append) {
  LogState& s = log_state();
  // The log never writes over what the session reads.
  std::FILE* f = DebIsSessionInput(path) ? nullptr : std::fopen(path, append ? "a" : "w");
  // A refused session input and a failed fopen end alike, with the log state still untouched.
  if (!f) {
    err_push_text(kErrCannotOpen, path);
    return -1;
  }
  // The mask is carried over, so a choice made before opening holds for the new log.
  s = LogState{path, f, append, s.data, kLogEnabled};
  return 0;
}

void log_set_data(int32_t mask) { log_state().data = mask; }

void log_enable() {
  // Without an open log the state stays kLogNone.
  if (log_state().state != kLogNone) log_state().state = kLogEnabled;
}

void log_disable() {
  if (log_state().state != kLogNone) log_state().state = kLogDisabled;
}

void log_close() {
  LogState& s = log_state();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path.clear();
  s.state = kLogNone;
}

LogQuery log_query() {
  const LogState& s = log_state();
  return {s.path.c_str(), s.append, s.data, s.state};
}

void log_command_line(const std::string& line) { write(line, kLogCommands); }
void log_output_line(const std::string& line) { write(line, kLogOutput); }

}  // namespace dbgrun
