// The run state of chkdrv: what its options and environment set, kept in
// one place for the two option passes, the tool runs and the removal.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/kanji.h"
#include "toolchain/drivers/chkdrv/check_items.h"
#include "toolchain/drivers/chkdrv/compilers.h"
#include "toolchain/drivers/chkdrv/message_lines.h"
#include "toolchain/drivers/chkdrv/personality.h"

namespace chkdrv {

// A -D or -U entry: -D takes its text as a word of its own.
struct MacroEntry {
  bool define = true;
  std::string text;
};

struct ToolSlot {
  std::string program;    // file name, found in the tool root's bin/
  std::string directory;  // --Y: the folder to take it from instead
  std::string extras;     // --T, blanks between the options
};

struct ChkdrvSettings {
  std::string tool_root;              // LUMTRA
  int language = 0;                   // 0 ASCII, 1 EUC, 2 SJIS
  plat::TextCode language_code = plat::kAscii;
  char language_letter = 'a';
  std::string temporary_directory = ".";  // TMP, else TMPDIR, else "."
  bool tmp_put_by_us = false;             // TMP=. was put for the tools
  unsigned process_number = 0;        // low 16 bits of the pid, for temporary names
  std::string program_name = "chkdrv";
  Personality personality = Personality::kChecker;  // only the checker runs tools

  CompilerChoice compiler;
  CompilerChoice default_compiler;  // what the tool root holds (--Xcc goes back to it)
  char mode_letter = 'a';             // -X<letter> to both tools
  CheckItems check_items{};
  std::vector<MacroEntry> macros;
  std::vector<std::string> includes;
  bool pass_b = false;
  int warning_level = 5;

  ToolSlot preprocessor{"chkcpp", {}, {}};
  ToolSlot front_end{"chkcom", {}, {}};
  ToolSlot picker{"chkpick", {}, {}};

  std::string result_file;            // empty: standard output
  MessageSelection selection;
  std::vector<std::string> environment;  // VAR=value, in order
  bool verbose = false;
  bool keep_temporaries = false;
  bool banner = false;
  bool help = false;

  std::vector<std::string> c_sources;
  std::vector<std::string> preprocessed_sources;
  std::vector<std::string> other_sources;  // .sc, .asm, .obj of another personality
  // --cflags: "<compiler>=<flags>", the last for each compiler kept; the
  // check run does not use them.
  std::map<std::string, std::string> compiler_flags;
};

}  // namespace chkdrv
