// The state of one preprocessor run: the switches the options set, the
// counters behind the exit code, the position messages name, the name
// table, the input levels, the conditional stack and the output. One
// struct, made anew for each run, so that a process may run many.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/msg/hash_message_file.h"
#include "platform/input_file.h"

namespace cpp {

// What tells the two programs apart: how a `#pragma asm` region comes out
// and the title line.
enum class AsmForm : uint8_t {
  kAsmStatements,  // each line as `asm("...");`, for the checker's front end
  kRaw,            // each line as it stands, for ccores, which reads the region raw
};
struct Profile {
  const char* title_line;
  AsmForm asm_form;
};

// The switches of the options, each named for what it does.
struct Switches {
  char mode = 'a';  // '\0' for a letter no mode has
  bool traditional = false;           // -Xs, -XS, -senescent
  bool transition = false;            // -Xs, -XS, -Xt
  bool trigraphs_off = false;         // -Xs, -XS, -notrigraph
  bool signed_constants = false;      // -Xs, -XS, -Xt
  bool dollar = false;                // -Xs, -XS, -Xt: "$" may start an identifier
  bool params_in_literals = false;    // -Xs, -XS, -Xt
  bool newline_ends_literals = false; // -Xs, -XS
  bool argument_separators = false;   // -Xa, -Xc, -Xt, -Xp; -notokenize clears it
  bool literal_tokens = false;        // every known -X letter
  bool assertion_tests = false;       // every known -X letter but S
  bool line_comments = false;         // -B, -Xp
  bool keep_comments = false;         // -C
  bool line_markers = true;           // -P clears it
  bool no_fix_phase = false;          // -nofixphase
  bool language_read_only = true;     // -noconstlang clears it
  bool include_once = false;          // -once
  bool list_includes = false;         // -H, -Hf
  bool quote_names = false;           // -quote
  bool suppress_warnings = false;     // -w
  bool verbose = false;               // -verbose
  bool debug = false;                 // -debug
  bool verify = false;                // -verify
  bool euc = false;                   // -kanji=euc (else Shift-JIS)
  bool to_stdout = false;             // -E
  bool no_tokenize = false;           // -notokenize
  bool pic = false;                   // -pic
  bool pid = false;                   // -pid
};

// The check letters of -h, by the checks they switch on.
struct Checks {
  bool m = false;          // "m": 8009, 8700-8752
  bool e = false;          // "e": 9101, 9115, 9125
  bool rules_1345 = false; // s1, s3, s4, s5: 9505, 9515
  bool rule_6 = false;     // s6: 9101, 9115
  bool rule_7 = false;     // s7: 9101
};

// The bytes the phases place in the text; no source byte 1 to 5 survives
// the reading of a file.
inline constexpr char kCommentMark = 1;  // a removed comment (with -C, three index bytes follow)
inline constexpr char kNoExpand = 2;     // before an identifier that is never expanded again
inline constexpr char kFiller = 3;       // skipped by every reader
inline constexpr char kSeparator = 4;    // around replacement texts
inline constexpr char kPaste = 5;        // the ## operator in a stored replacement
// With -C a comment mark carries the comment's index in three bytes of
// 0x10 to 0xFF, base 240: no index byte is a NUL, a newline or a blank, so
// that no line or blank scan can take part of a mark for one.
inline constexpr size_t kKeptCommentMarkLength = 4;
inline constexpr uint32_t kIndexBase = 240;
inline constexpr unsigned kIndexDigit0 = 0x10;
inline constexpr size_t kMaxKeptComments = size_t{kIndexBase} * kIndexBase * kIndexBase - 1;

// Macro kinds: ordinary, the built-ins, and one being expanded.
enum class MacroKind : uint8_t {
  kOrdinary = 0,
  kDate = 1,
  kTime = 2,
  kStdc = 3,
  kCplusplus = 4,
  kFile = 5,
  kLine = 6,
  kExpanding = 7,
  kTimestamp = 8,
};

enum class RefKind : uint8_t {
  kParameter = 0,     // the expanded argument
  kPasteOperand = 1,  // next to ##: the raw argument
  kPasteOperator = 2, // the ## itself
  kInLiteral = 3,     // a parameter name inside a literal
};

// A place in a replacement where a parameter, # or ## stands.
struct Ref {
  int param = 0;
  size_t before = 0;  // text before it since the previous entry
  size_t length = 0;  // its length in the replacement
  size_t offset = 0;
  bool stringize = false;
  RefKind kind = RefKind::kParameter;
  bool paste_follows = false;
  bool paste_precedes = false;
};

enum class DefinitionSource : uint8_t { kFile = 0, kCommandLine = 1, kBuiltIn = 2 };

struct Definition {
  MacroKind kind = MacroKind::kOrdinary;
  std::string replacement;  // prepared
  std::vector<std::string> params;
  bool function_like = false;
  std::vector<Ref> refs;
  DefinitionSource source = DefinitionSource::kFile;
  std::string file;
  int32_t line = 0;
};

struct NameNode {
  NameNode* prev = nullptr;
  NameNode* next = nullptr;
  uint32_t bucket = 0;
  std::string name;
  Definition* definition = nullptr;
  bool reserved = false;  // `defined`
  std::vector<NameNode*> answers;  // of an assertion predicate; removed ones are null
  std::vector<Definition*> pushed;  // #pragma push_macro, the newest last
};

inline constexpr uint32_t kNameBuckets = 3037;

// An input level: a file, a macro's replacement being read, or a text
// being expanded.
struct Level {
  enum class Kind : uint8_t { kFile, kMacro, kText };
  Kind kind = Kind::kText;
  const char* text = nullptr;  // the bytes, a NUL after them
  size_t length = 0;
  size_t pos = 0;
  std::string own;             // the bytes of a macro or text level
  plat::InputFile file;        // the bytes of a file level
  Definition* macro = nullptr; // the definition whose replacement a macro level holds
};
inline constexpr size_t kMaxLevels = 512;

enum class Directive : uint8_t {
  kDefine = 0,
  kUndef = 1,
  kIf = 2,
  kIfdef = 3,
  kIfndef = 4,
  kElif = 5,
  kElse = 6,
  kEndif = 7,
  kPragma = 8,
  kLine = 9,
  kError = 10,
  kIdent = 12,
  kInclude = 13,
  kAssert = 14,
  kUnassert = 15,
  kNumericLine = 16,  // `#` followed by a digit
};

struct Conditional {
  bool value = false;
  Directive directive = Directive::kIf;
  bool taken = false;
  bool enclosing = true;
};
// Entries 1 to 511: at most 511 sections open at once over all files.
inline constexpr size_t kMaxConditionals = 511;

struct Position {
  std::string file;            // as messages and __FILE__ name it (#line changes it)
  std::string timestamp_file;  // the file being read, for __TIMESTAMP__
  int32_t line = 0;
};

struct CppRun {
  explicit CppRun(const Profile& p) : profile(p) {}

  const Profile& profile;
  Switches sw;
  Checks checks;

  // Counters and messages.
  uint32_t errors = 0;
  uint32_t warnings = 0;
  bool no_position = false;    // while the options are analysed
  msg::HashMessageTable message_file;
  bool message_file_loaded = false;
  std::string directive_name;  // %R

  Position pos;
  DefinitionSource definition_source = DefinitionSource::kBuiltIn;

  // The name table and what lives for the whole run.
  std::vector<NameNode*> buckets = std::vector<NameNode*>(kNameBuckets, nullptr);
  std::deque<NameNode> names;
  std::deque<Definition> definitions;
  NameNode* defined_name = nullptr;
  std::string date_text;  // "Mmm dd yyyy"
  std::string time_text;  // "hh:mm:ss"

  // Input.
  std::vector<Level> levels;
  std::vector<std::string> spare_buffers;  // the texts of popped levels, kept for reuse
  std::vector<std::string> comments;       // kept with -C
  uint32_t literal_newlines = 0;           // newlines turned into filler on this line
  bool scanning_operand = false;           // an #if or #elif operand is expanded
  bool operand_assertions = false;         // assertion tests replace # in the operand
  bool operand_abort = false;              // an error in `defined` ends the operand

  // Conditionals.
  Conditional conditionals[kMaxConditionals + 1];
  size_t open_conditionals = 0;
  bool active = true;

  // Includes.
  std::vector<std::string> include_dirs;  // -I
  std::vector<std::string> default_dirs;  // -Y
  int include_depth = 0;
  std::unordered_set<std::string> included_once;
  std::string include_list;      // the -H / -Hf lines
  bool include_list_ready = false;

  // Files of the run.
  std::vector<std::string> predefine_files;
  std::vector<std::string> default_files;
  std::string list_file;  // -Hf
  bool list_file_given = false;
  std::string input_name;   // "" for standard input
  std::string output_name;  // "" for standard output
  bool input_given = false;
  bool output_given = false;

  std::string out;  // the output, written in one piece at the end
  // Where file scans and the directives write: the output, or the scratch
  // text of a -predefine file, whose text is dropped.
  std::string* sink = &out;
};

// A fatal stop: its line has been printed; the run ends with 3.
struct FatalStop {};

}  // namespace cpp
