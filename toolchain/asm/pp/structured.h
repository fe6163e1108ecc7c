// Pass 2 of the preprocessor: the structured-control statements (.if,
// .switch, .for, .repeat, .while and their partners) become compares,
// pseudo-branches and generated labels; every other line is copied.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "common/msg/diag_line.h"
#include "toolchain/asm/messages/asm513_ids.h"

namespace qasm::pp {

struct PpRun;

namespace sc {

constexpr int kMaxTerms = 8;

// Condition codes; 16 and 17 test a bit operand.
enum Code : uint8_t {
  kEq = 0, kNe = 1, kLoU = 2, kHsU = 3, kNeg = 4, kPos = 5, kOvf = 6, kNoOvf = 7,
  kLt = 8, kGe = 9, kLe = 10, kGt = 11, kLsU = 12, kHiU = 13, kT = 14, kNt = 15,
  kBitSet = 16, kBitClear = 17,
};

enum class TermForm : uint8_t { Compare, Bit, Flag };

struct Term {
  uint8_t code = 0;
  TermForm form = TermForm::Compare;
  std::string_view left;    // the compare's left operand, or the bit operand
  std::string_view right;
};

enum Logic : uint8_t { kOneTerm = 0, kAnd = 1, kOr = 2 };

struct Condition {
  Logic logic = kOneTerm;
  int count = 0;
  Term terms[kMaxTerms];
};

// The diagnostics a parse found, in the order they arose.
struct ParseReport {
  bool dropped = false;
  int count = 0;
  Msg numbers[kMaxTerms + 2] = {};
  void add(Msg n) {
    if (count < static_cast<int>(sizeof numbers / sizeof numbers[0])) numbers[count++] = n;
  }
};

// The branch taken when the condition of the code holds / does not hold.
const char* true_branch(uint8_t code);
const char* false_branch(uint8_t code);

bool is_blank(char c);
std::string_view trim(std::string_view s);
// Nothing but blanks and the line end.
bool only_blanks(std::string_view s);

// The text between the first "(" (after blanks) and the last ")", the
// blanks before that ")" removed; false when either is missing.
bool parenthesised(std::string_view text, std::string_view& inside);

// Parses "(" condition ")" into terms whose operands point into text.
ParseReport parse_condition(std::string_view text, Condition& out);

// The operators a .for limit may start with; the code, or -1, and the
// operator's length.
int for_operator(std::string_view text, size_t* length);

// "__I00001" and the like: prefix and at least five digits.
std::string label_text(char kind, uint16_t number);

// ---- The statements

enum Keyword : int {
  kIf, kElse, kEndif, kSwitch, kCase, kDefault, kEndsw, kFor, kEndf, kRepeat, kUntil, kWhile, kEndw,
  kBreak, kContinue, kNoKeyword,
};

// The keyword the line begins with (after blanks); *text_at is where the
// statement's text starts.
Keyword match_keyword(std::string_view line, size_t* text_at);
// A line beginning with ".end" as a word of its own.
bool is_end_line(std::string_view line);

// Where made lines and diagnostics go.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void made_line(std::string_view line) = 0;
  virtual void diagnose(Msg number, bool is_warning) = 0;
};

// The open blocks and the label counters of one pass 2.
class Statements {
 public:
  explicit Statements(Sink& sink);
  ~Statements();
  Statements(const Statements&) = delete;
  Statements& operator=(const Statements&) = delete;

  // text: the statement's text after its keyword (line end included).
  void run(Keyword keyword, std::string_view text, bool after_break);
  bool any_open() const { return top_ != nullptr; }
  void release_all();

 private:
  struct Block;
  Block* push(char kind, std::string_view text);
  void pop();
  Block* innermost(char kind, Msg number, bool is_warning);
  Block* open_conditional(char kind, std::string_view text);
  uint16_t next_label(char kind);
  bool size_suffix(std::string_view& text, int& size);

  void emit_label(char kind, uint16_t n);
  void emit_branch(const char* mnemonic, char kind, uint16_t n);
  void emit_two(const char* mnemonic, std::string_view a, std::string_view b);
  void emit_condition(const Condition& c, int size, bool on_true, char kind, uint16_t n);
  void extra_text(std::string_view text);

  void on_if(std::string_view text);
  void on_else(std::string_view text);
  void on_endif(std::string_view text);
  void on_switch(std::string_view text);
  void on_case(std::string_view text, bool after_break);
  void on_default(std::string_view text);
  void on_endsw(std::string_view text);
  void on_for(std::string_view text);
  void on_endf(std::string_view text);
  void on_repeat(std::string_view text);
  void on_until(std::string_view text);
  void on_while(std::string_view text);
  void on_endw(std::string_view text);
  void on_break(std::string_view text);
  void on_continue(std::string_view text);

  Sink& sink_;
  Block* top_ = nullptr;    // the innermost open block
  Block* free_ = nullptr;   // released blocks, kept for reuse
  std::vector<std::unique_ptr<Block>> owned_;
  uint16_t counters_[5] = {};
  std::string line_;        // the made line being composed
};

}  // namespace sc

// Reads the first-pass file (`in`, or when that is null the first pass's
// text in memory) and writes the preprocessed source; both are open. The
// structured-code file is made and, when it is not kept, removed here; the
// caller closes the two streams.
void structured_pass(PpRun& pp, std::FILE* in, std::string_view text, std::FILE* out);

}  // namespace qasm::pp
