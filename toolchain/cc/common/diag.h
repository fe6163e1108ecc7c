// The compiler's five reporters (error, warning, information, fatal and
// syntax error), their counts and the expansion of its own placeholders
// (%T, %D, %Z, ...). Lines go through the run's diagnostics sink in the
// compiler's layout: "*** f.c(3) E4062C: text".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/msg/sink.h"
#include "toolchain/cc/common/message_files.h"
#include "toolchain/cc/common/number_tables.h"

namespace cc {

struct DiagState {
  bool reporting = true;
  int32_t errors = 0;
  int32_t warnings = 0;
  int32_t syntax_errors = 0;
  int32_t syntax_limit = 32;  // 0 switches the limit off
  bool warnings_suppressed = false;
  bool warnings_as_errors = false;
  bool quote_file = false;
  std::optional<std::string> file;  // the source being read, once there is one
  int32_t line = 0;
};

// Reports about a declaration stand at the declaration's own position;
// the position before comes back when the report is done. A symbol the
// compiler made without a position keeps the current one.
class AtPosition {
 public:
  AtPosition(DiagState& d, const char* file, int32_t line) : d_(d), file_(d.file), line_(d.line) {
    if (!file) return;
    d.file = file;
    d.line = line;
  }
  ~AtPosition() {
    d_.file = std::move(file_);
    d_.line = line_;
  }
  AtPosition(const AtPosition&) = delete;
  AtPosition& operator=(const AtPosition&) = delete;

 private:
  DiagState& d_;
  std::optional<std::string> file_;
  int32_t line_;
};

// One argument of a format: a 32-bit word or a text. The placeholders
// whose records are still to come (%D, %I, %N, %T, %X and the spelling of
// %O) take their text already written out.
struct DiagArg {
  int64_t number = 0;
  std::optional<std::string> text;
  DiagArg(int64_t n) : number(n) {}
  DiagArg(int n) : number(n) {}
  DiagArg(char c) : number(static_cast<unsigned char>(c)) {}  // NOLINT: a format's arguments read as a list
  DiagArg(const char* s) : text(s ? std::optional<std::string>(s) : std::nullopt) {}
  DiagArg(std::string s) : text(std::move(s)) {}
};
using DiagArgs = std::vector<DiagArg>;

uint16_t printed_warning_number(uint16_t n);
uint16_t printed_error_number(uint16_t n);
uint16_t printed_fatal_number(uint16_t n);
uint16_t printed_info_number(uint16_t n);

// What becomes of one diagnostic under a program's numbering: printed
// with its severity's table, never printed (nor counted), or printed as a
// warning or an error under another internal number (a check's own).
struct DiagRoute {
  enum class Action : uint8_t { kPrint, kDrop, kRenumber };
  Action action = Action::kPrint;
  char severity = 0;    // kRenumber: 'W' or 'E'
  uint16_t number = 0;  // kRenumber: the number whose row and text are taken
};

// A program built on the front end (the rule checker) numbers its
// diagnostics with tables of its own and may route them elsewhere. The
// tables are sorted by internal number; without a profile the compiler's
// tables print.
struct DiagProfile {
  const NumberPair* warnings = nullptr;
  size_t warning_count = 0;
  const NumberPair* errors = nullptr;
  size_t error_count = 0;
  const NumberPair* infos = nullptr;
  size_t info_count = 0;
  DiagRoute (*route)(const void* context, char severity, uint16_t internal) = nullptr;
  const void* context = nullptr;
  // The built-in text of a number the compiler's catalogue has not.
  const char* (*builtin_text)(uint16_t number) = nullptr;
};

class Diagnostics {
 public:
  Diagnostics(msg::Sink& sink, const MessageFiles& files) : sink_(sink), files_(files) {}

  DiagState& state() { return state_; }
  const DiagState& state() const { return state_; }
  msg::Sink& sink() { return sink_; }
  // nullptr: the compiler's numbering. The profile outlives the run.
  void set_profile(const DiagProfile* profile) { profile_ = profile; }

  // The text of a number through the message table (the caller's step
  // before a reporter).
  const char* lookup(uint16_t number, const char* builtin) const { return msg_lookup(files_, number, builtin); }
  // The catalogue's text through the message table (the profile's own
  // text for a number the catalogue has not).
  std::string text(uint16_t number) const;

  void error(uint16_t number, const char* format, const DiagArgs& args = {});
  void warning(uint16_t number, const char* format, const DiagArgs& args = {});
  void info(uint16_t number, const char* format, const DiagArgs& args = {});
  // The same, each in the number's own text (`text`).
  void error_of(uint16_t number, const DiagArgs& args = {}) { error(number, text(number).c_str(), args); }
  void warning_of(uint16_t number, const DiagArgs& args = {}) { warning(number, text(number).c_str(), args); }
  void info_of(uint16_t number, const DiagArgs& args = {}) { info(number, text(number).c_str(), args); }
  [[noreturn]] void fatal(uint16_t number, const char* format, const DiagArgs& args = {});
  // The grammar's entry, with its own text and the text of the token the
  // error was found at.
  void syntax_error(const char* yacc_text, const std::string& token);
  // A fixed line printed as it stands, then the end of the run with 3.
  [[noreturn]] void fixed_fatal(const char* line);

  // The format with its placeholders expanded.
  std::string format(const char* format, const DiagArgs& args) const;

  // The front end's result: 2 after errors, 1 after warnings, else 0.
  int result() const { return state_.errors ? 2 : state_.warnings ? 1 : 0; }

 private:
  void put(char letter, uint16_t printed, const char* format, const DiagArgs& args, bool with_file);
  // The route a profile gives; kPrint without one.
  DiagRoute route(char severity, uint16_t number) const;
  uint16_t printed_number(char severity, uint16_t number) const;
  void count_and_put(char severity, uint16_t number, const char* format, const DiagArgs& args);

  msg::Sink& sink_;
  const MessageFiles& files_;
  DiagState state_;
  const DiagProfile* profile_ = nullptr;
};

}  // namespace cc
