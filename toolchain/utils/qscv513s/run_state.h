// The settings of one qscv513s run and the state of the source being
// converted: its line records, the tokenising state carried from line to
// line and the section state carried from statement to statement.
#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_file.h"
#include "platform/kanji.h"

namespace qscv {

inline constexpr const char* kVersion = "V30L03";

// The warnings -Xw can switch off: W1001 to W1012.
inline constexpr int kFirstWarning = 1001;
inline constexpr int kLastWarning = 1012;

struct Settings {
  bool banner = true;
  bool warnings = true;
  std::array<bool, kLastWarning - kFirstWarning + 1> warning_on = make_all_on();
  bool all_assembler = true;
  bool completion = false;
  bool warning_status = false;
  bool upper_case = false;
  bool quote = false;  // kept; nothing reads it
  bool embedded_assembler = false;
  bool sjis = false;
  bool brief_help = false;
  bool full_help = false;
  std::optional<std::string> output;
  std::vector<std::string> sources;
  plat::TextCode language = plat::kAscii;

  static constexpr std::array<bool, kLastWarning - kFirstWarning + 1> make_all_on() {
    std::array<bool, kLastWarning - kFirstWarning + 1> a{};
    for (bool& b : a) b = true;
    return a;
  }
};

// One output line group: the line as read and its four fields, written one
// after another with nothing between them.
struct SourceLine {
  std::string raw;
  std::string label;
  std::string operation;
  std::string operand;
  std::string comment;
};

using LineList = std::list<SourceLine>;

// A place in a record's operand.
struct OperandPlace {
  SourceLine* line = nullptr;
  size_t offset = 0;
};

struct SourceState {
  std::string input;
  std::string output;
  bool assembler = false;
  int status = 0;
  int line_number = 0;
  bool converted_flag = true;  // cleared when the source is an output of this program
  LineList lines;

  // Tokenising, across lines.
  bool continuing = false;
  SourceLine* continued = nullptr;
  int depth = 0;
  bool structure = false;

  // Reading of C sources.
  bool assembler_block = false;

  // Sections, across statements.
  std::optional<std::string> absolute_base;
  std::optional<OperandPlace> pending_patch;

  // The status of the statement being converted.
  int statement_status = 0;

  // The second reading of the source, which feeds the conversion, says
  // nothing: the first said what the reading finds.
  bool muted = false;

  // The state of the reading and the conversion back where the source
  // began, for the second reading (the status stays).
  void restart_reading() {
    lines.clear();
    line_number = 0;
    converted_flag = true;
    continuing = false;
    continued = nullptr;
    depth = 0;
    structure = false;
    assembler_block = false;
    absolute_base.reset();
    pending_patch.reset();
    statement_status = 0;
  }
};

struct Run {
  Settings settings;
  SourceState source;
  plat::InputFile input;  // the source being converted, read twice
  int exit_code = 0;
};

}  // namespace qscv
