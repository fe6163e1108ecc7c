// The compilers --cc can name: which series' data a check run reads and
// which language mode the tools get.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chkdrv {

enum class CompilerKind {
  kQcc742 = 0,
  kQcc513 = 1,
  kQcc318 = 2,
  kAnsi32 = 3,
  kAnsi16 = 4,
  kAnsi8 = 5,
  kAnsi = 6,
  kCc513 = 7,
};

struct CompilerChoice {
  CompilerKind kind = CompilerKind::kQcc742;
  std::string series = "742";
  std::string name = "qcc742";   // names the front end's message file
  char mode_letter = 0;          // 0: the language-mode letter stays
};

// The compiler a run without --cc checks for: qcc742 when the tool root
// holds its data (the preprocessor's message file in the language letter
// and the system include folder), else qcc513 when it holds that one's,
// else qcc742 (whose files are then missing, which the run reports). The
// message files alone are no family's data: the suite gives every family
// a copy of its texts, and the headers of 513 alone.
CompilerChoice default_compiler(const std::string& tool_root, char language_letter);

// Empty for a value that names no compiler (the driver's warning 3).
std::optional<CompilerChoice> choose_compiler(std::string_view value);

// The series whose include folder's warnings are dropped; empty for the
// ansi kinds, which drop none.
std::string_view include_drop_series(CompilerKind kind);

}  // namespace chkdrv
