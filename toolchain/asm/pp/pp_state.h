// The preprocessor's run state: settings, the stack of input levels, the
// line and output buffers, the pending line counts, the scanner, the macro
// table and the conditional state. One lives for each pass 1.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "toolchain/asm/pp/first_pass_text.h"
#include "toolchain/asm/pp/macro_table.h"
#include "toolchain/asm/pp/pp_area.h"
#include "toolchain/asm/run_context.h"

namespace qasm::pp {

constexpr size_t kLineBuffer = 4096;        // the logical line holds at most 4095 characters
constexpr size_t kMaxLine = kLineBuffer - 1;
constexpr size_t kMaxOutput = 4094;
constexpr size_t kBodyLimit = 0xFC00;       // the scratch area a body is collected in
constexpr int kMaxReplacements = 255;
constexpr int kMaxMacroDepth = 255;
constexpr int kMaxIncludeDepth = 8;

// Inside a logical line a continued physical line ends in this pair: the
// backslash became a line feed and the line end the byte 0x01.
constexpr char kJoinFeed = '\n';
constexpr char kJoinMark = '\x01';

struct Settings {
  bool markers = true;
  bool keep_comments = false;
  bool show_includes = false;
  int expansion_mode = 1;          // 2: the expansion file is deleted after pass 1
  int warning_level = 2;
  bool no_command_defines = false;
  std::vector<std::string> undefines;
  std::vector<cap::Define> defines;
  std::vector<std::string> include_dirs;
  std::string library_include;
  std::string environment_include;
  bool bang_is_operator = true;    // else '!' starts a comment
  bool semicolon_separates = true; // else ';' starts a comment
  bool radix_prefixes = true;
  int kanji = 1;
  std::string date_text;           // "Jan 01 1970"
  std::string time_text;           // "09:00:00"
  std::optional<std::string> include_list;
  std::string first_pass_name;
  bool statistics = false;
};

enum class LevelKind : int { File = 0, MacroCall = 1, Repeat = 2 };

// A block-macro or repeat body: its logical lines as read, continuation
// pairs included.
struct Body {
  std::vector<std::string> lines;
  size_t bytes = 0;
  std::vector<std::string> params;
};

struct Argument {
  std::string param;
  std::optional<std::string> text;  // none: the call gave no argument
};

struct Level {
  LevelKind kind = LevelKind::File;
  bool end_reached = false;
  uint8_t include_depth = 0;
  uint32_t physical = 0;     // physical lines of the last logical line
  int open_groups = 0;

  // File level.
  plat::TextReader reader;
  std::string name;          // changed by #LINE
  uint32_t line_base = 1;    // first physical line of the current logical line
  uint32_t line = 1;         // physical line being scanned

  // Macro-call and repeat levels.
  std::shared_ptr<const Body> body;
  size_t offset = 0;
  std::vector<Argument> args;
  std::vector<std::string> locals;
  uint32_t serial = 0;
  uint64_t remaining = 0;    // repetitions still to come

  // A block comment that the line calling an expansion left open goes on
  // in this level once the expansion has ended.
  bool comment_open_after = false;
};

enum TokenKind : int {
  kName = 1, kString = 2, kNumber = 3, kCharConst = 4, kBreak = 9, kEnd = 10,
  kShl = 19, kShr = 20, kLe = 21, kGe = 22, kEq = 23, kNe = 24, kAndAnd = 25, kOrOr = 26,
  kBlank = 32, kDoubleByte = 127,
};

struct Token {
  int kind = kEnd;
  uint32_t value = 0;
  std::string text;
  size_t start = 0;          // offsets of the token in the line buffer
  size_t end = 0;
  bool is(char c) const { return kind == static_cast<unsigned char>(c); }
};

enum class Scan { LineStart, Line, Argument, Directive, Text, IncludeName };

struct PpRun {
  explicit PpRun(AsmRun& r) : run(r) {}
  AsmRun& run;
  Settings set;

  // Input.
  std::vector<Level> levels;          // back() is the current level
  int macro_depth = 0;
  std::string line;                   // the logical line
  std::string piece;                  // a physical line of it, kept from line to line
  bool overflow = false;
  uint32_t statement_lines = 0;       // physical lines taken by the statement being processed

  // Output.
  std::string out;
  uint32_t skipped = 0;               // pending S count
  uint32_t directive_lines = 0;       // pending M count
  bool expanding = false;
  uint32_t serial = 1;
  // Unless -@tmp keeps the work files, nothing but pass 2 reads the first
  // pass's file: its text stays in memory. The file is made all the same,
  // empty, so that names, messages and the clean-up stay as they were.
  FirstPassText first_pass;
  std::FILE* first_pass_file = nullptr;        // when it goes to the file
  std::unique_ptr<char[]> first_pass_buffer;   // outlives first_pass_file
  std::FILE* expansion = nullptr;
  std::unique_ptr<char[]> expansion_buffer;    // outlives expansion
  std::string expansion_name;
  std::FILE* include_list = nullptr;

  // Scanner.
  size_t pos = 0;
  bool at_end = false;
  bool comment_open = false;
  // A line read while a block comment was open starts inside it: up to this
  // offset (after its "*/"), or the whole line when the comment goes on.
  size_t comment_prefix = 0;
  bool comment_whole = false;
  bool comment_by_ordinary = false;   // the open comment began in an ordinary line
  bool in_directive = false;          // enables warnings 126 and 130
  bool replacing_directive = false;   // '!' is an operator in directive lines
  bool quiet = false;                 // the rest of a dropped line warns of nothing
  bool replacing = false;             // a line is being replaced: no further line may be read
  std::string directive_text;         // the directive's own line, for the expansion file
  Token tok;

  // Macros and conditions.
  MacroTable macros;
  // The byte classes of replacement's plain way, for the first bytes of the
  // names defined so far (macro_replace.cpp); made for this many of them.
  std::array<uint8_t, 256> plain_classes{};
  int plain_classes_for = -1;
  bool skipping = false;
  std::vector<std::shared_ptr<Body>> bodies;

  PpArea area;

  Level& current() { return levels.back(); }
  // The innermost file level and macro-call level, or nullptr.
  Level* file_level();
  Level* macro_level();
};

}  // namespace qasm::pp
