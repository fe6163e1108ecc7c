// The front end's scanner: reads the preprocessed source one logical line
// at a time and cuts it into tokens, marker lines included.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/msg/diag_line.h"
#include "platform/textfile.h"
#include "toolchain/asm/fe/token.h"
#include "toolchain/asm/messages/asm513_ids.h"

namespace qasm {
namespace fe {
struct FeRun;
}
struct FileRecord;
}

namespace qasm::fe {

constexpr size_t kScanBuffer = 4096;
constexpr int kMarkSlots = 11;
// Mark slots the parsers use.
constexpr int kMarkDirective = 10;
constexpr int kMarkLookAhead = 9;   // the expression parser's own look-ahead

struct Scanner {
  plat::TextReader source;            // the preprocessed source
  std::string line;                   // the logical line; joints are '\n'
  size_t pos = 0;                     // scan position
  size_t start = 0;                   // start of the current token
  size_t high_water = 0;              // furthest position scanned in this line
  std::array<size_t, kMarkSlots> marks{};
  bool eof = false;
  bool exhausted = true;
  bool in_comment = false;
  bool overlong = false;
  bool skip_blanks = false;           // next token never returns a blank
  bool floating = false;              // numbers are floating constants
  bool text_operand = false;          // numbers and characters are text (TextOperand)
  bool qualifier_lookahead = false;
  Token token;
  // The end of the buffer has counted its source line (a rewind must not
  // count it again).
  bool end_counted = false;
  uint32_t end_line = 0;              // where that end stands
  uint32_t end_position = 0;
  // Joints of this logical line already counted, in order: a token scanned
  // again after a rewind stands that many lines before the count for each
  // one that lies after it.
  std::vector<size_t> counted_joints;
  // The file record the last token stood in, kept while the file table's
  // current number stays `origin_file`: finding a record in the deque costs
  // more than the rest of a token's origin, and records are only ever
  // appended, so the pointer stays good.
  int origin_file = -1;
  const FileRecord* origin_record = nullptr;
  // The line and running line read from the file table when its change
  // count was `origin_changes`; `origin_kept` while they may stand for the
  // tokens that follow until the count moves.
  uint32_t origin_changes = 0;
  bool origin_kept = false;
  const std::string* origin_name = nullptr;   // the record's name then
  uint32_t origin_line = 0;
  uint32_t origin_position = 0;
  // Where the open block comment starts in this line (0 when it goes on
  // from an earlier line): a rewind before it scans ordinary text.
  size_t comment_from = 0;
  // A ';' under mmultiop ended a statement: the next read line goes on with
  // the rest of this line.
  bool statement_pending = false;
};

// The double-byte code of option kanji.
int kanji_code(const FeRun& run);

// Opens work-file slot 4 for reading and marks the line exhausted.
void scanner_open(FeRun& run);
void scanner_close(FeRun& run);

// The next logical line; its length, or -1 at the end of the file. After a
// statement that a ';' ended (mmultiop), the rest of the same line instead.
int read_line(FeRun& run);
const Token& next_token(FeRun& run);
// As next_token with blanks shown, but a blank run's token takes no file,
// line or position: those stay the last token's. Only for a reader that
// goes on to the next token before anything reports or records where the
// statement stands (a blank is the run a line or an operand field begins
// with, found on nearly every line, and its place is never read there).
const Token& next_token_blank_unplaced(FeRun& run);
// The token next_token_blank_unplaced gives, or, when that would be a
// blank run it makes itself, the token after that run (`passed` tells
// which): for a reader that only tells a blank from what follows it.
const Token& next_token_past_blank(FeRun& run, bool& passed);

// While one lives, the operand is read as text (the module name of
// .PROGRAM): a number or a character constant stands for its characters,
// which the directive joins, so its value is not judged (no 504 or 510);
// the name 3ABC is no malformed number but a name to mend.
class TextOperand {
 public:
  explicit TextOperand(FeRun& run);
  ~TextOperand();
  TextOperand(const TextOperand&) = delete;
  TextOperand& operator=(const TextOperand&) = delete;

 private:
  Scanner& scanner_;
};

void mark(FeRun& run, int slot);
// -1 at the end of the file.
int rewind(FeRun& run, int slot);
void set_high_water(FeRun& run, size_t position);
void copy_token(const Token& from, Token& to);

void skip_statement(FeRun& run);
void skip_statement_with_warning(FeRun& run);
void skip_to_comma(FeRun& run);
void skip_to_comma_with_warning(FeRun& run);

// Reports at the current token's file and line, only beyond the
// high-water mark, so a stretch scanned again does not report twice.
void report_at_token(FeRun& run, Msg number, msg::Severity severity, const std::optional<std::string>& text = {});

// The characters between a string token's quotes, each doubled quote one
// (kanji: the code whose double-byte characters the scan kept whole); -1
// when they were cut to fit `limit - 1` characters, else 0.
int string_content(const Token& token, std::string& out, size_t limit, int kanji);
// The packed bytes of a character constant, escapes applied, first byte
// highest; -1 when it holds more than four bytes.
int64_t character_value(FeRun& run, const Token& token);
// Escapes applied; the byte count.
size_t escape_copy(FeRun& run, const std::string& text, std::string& out);

}  // namespace qasm::fe
