// The command window as the debugger writes to it: the interface the
// window registers (output records and the end of a command), the log and
// listing file of the window, and, while no window is registered, the
// host's command lines with the log and listing file the core keeps
// itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "debugger/engine/commands/core_operations.h"
#include "platform/output_file.h"

// The kinds of an output record.
inline constexpr int32_t kOutEcho = 16;        // a command line, shown while command echo is on
inline constexpr int32_t kOutPart = 17;        // text without a line end
inline constexpr int32_t kOutLine = 18;        // text and a line end
inline constexpr int32_t kOutNewSession = 19;  // a new session begins: the window clears
inline constexpr int32_t kOutRecord = 31;      // a line for the second record file only

inline constexpr int32_t kCommandWindowKind = 0x1007;

// The command window's log (what it shows, as the data mask selects) and
// its listing file. Both are written with LF line ends under a work name
// and appear under their own names when closed (an appended file is
// copied first).
class CommandLog {
 public:
  CommandLog() = default;
  CommandLog(const CommandLog&) = delete;
  CommandLog& operator=(const CommandLog&) = delete;

  // 0, or -1 with 515 (the path its text, why its reason) pushed; an open
  // log is closed first.
  int open(const std::string& path, int32_t append);
  void set_data(int32_t mask) { data_ = mask; }
  void enable() {
    if (state_ == kLogDisabled) state_ = kLogEnabled;
  }
  void disable() {
    if (state_ == kLogEnabled) state_ = kLogDisabled;
  }
  void close();
  LogQuery query() const;
  // Logs an output record when the log is on and its data mask covers
  // the kind.
  void write(int32_t kind, const std::string& text);

  int list_open(const std::string& path, int32_t append);
  int list_line(const std::string& line);
  int list_close();

 private:
  static bool open_output(plat::OutputFile& out, const std::string& path, int32_t append);
  plat::OutputFile log_, list_;
  std::string log_path_;
  int32_t append_ = 0, data_ = kLogCommands | kLogOutput, state_ = kLogNone;
  bool line_open_ = false;  // a kind-17 piece was logged and its line not ended
};

class DebCmdOutputIf {
 public:
  virtual ~DebCmdOutputIf() = default;
  virtual void output(int32_t kind, const std::string& text) = 0;
  // The line that ran has ended (the window shows its prompt again).
  virtual void command_ended() {}
  // The window's own log, or null when the core keeps it.
  virtual CommandLog* log() { return nullptr; }
};

// The command window registers itself while it is open (null withdraws).
void DebSetCommandOutput(DebCmdOutputIf* output);
DebCmdOutputIf* DebGetCommandOutput();

// Whether the command window is open: registered, or the window list has
// its kind.
bool DebCommandWindowOpen();
// The log and listing file in use: the window's, else the core's.
CommandLog& DebCommandLog();

// One output record: to the window, or without one to the host's command
// lines (a piece of kind 17 held until its line ends; an echo only while
// command echo is on); then to the log. Records of kind 31 go to the
// listing file alone.
void DebCommandOutput(int32_t kind, const std::string& text);
// The end of a line the interpreter ran.
void DebCommandEnded();
// While a command line another program sent runs, its output goes to that
// program as well: each line with its line feed, a part of a line as it comes
// (empty: none). With a command window open the window's own copy to the
// host goes there instead.
void DebSetCommandTap(std::function<void(const std::string&)> tap);
