// Pass 2 of the preprocessor: the structured-control statements become
// compares, pseudo-branches and generated labels, framed by markers and
// kept in the structured-code file for the listing; every other line is
// copied as it stands, with only its line count followed.
#include "toolchain/asm/pp/structured.h"

#include <array>
#include <cstring>
#include <span>

#include "platform/ascii.h"
#include "platform/signals.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/pp/pp_internal.h"
#include "toolchain/asm/work_files.h"

namespace qasm::pp {
namespace sc {
namespace {

const char* const kMove[3] = {"MOV", "MOVW", "MOVL"};
const char* const kAdd[3] = {"ADD", "ADDW", "ADDL"};
const char* const kSub[3] = {"SUB", "SUBW", "SUBL"};
const char* const kCompare[3] = {"CMP", "CMPW", "CMPL"};

struct KeywordRow {
  std::string_view text;
  Keyword keyword;
};

// Compared in this order, each over its own length: the first match wins.
constexpr KeywordRow kKeywords[] = {
    {".if", kIf},         {".else", kElse},     {".endif", kEndif}, {".switch", kSwitch},
    {".case", kCase},     {".default", kDefault}, {".endsw", kEndsw}, {".for", kFor},
    {".endf", kEndf},     {".repeat", kRepeat}, {".until", kUntil}, {".while", kWhile},
    {".endw", kEndw},     {".break", kBreak},   {".continue", kContinue},
};

// The rows' first letters after the '.', upper-cased: most lines that
// start with a '.' are directives, and their first letter rejects nearly
// every row before the row's text is compared.
constexpr std::array<unsigned char, std::size(kKeywords)> kInitials = [] {
  std::array<unsigned char, std::size(kKeywords)> initials{};
  for (size_t r = 0; r < std::size(kKeywords); ++r) initials[r] = plat::ascii_upper(static_cast<unsigned char>(kKeywords[r].text[1]));
  return initials;
}();
static_assert(kInitials[0] == 'I' && kInitials[std::size(kKeywords) - 1] == 'C');

size_t first_non_blank(std::string_view line) { return blanks_end(line); }

// The pass asks this for every line that starts with a '.': the byte after
// it (a keyword's first letter) rejects nearly every row at once.
bool starts_nocase(std::string_view s, size_t at, std::string_view word) {
  if (s.size() - at < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (plat::ascii_upper(static_cast<unsigned char>(s[at + k])) != plat::ascii_upper(static_cast<unsigned char>(word[k])))
      return false;
  return true;
}

int counter_index(char kind) {
  switch (kind) {
    case 'I': return 0;
    case 'S': return 1;
    case 'F': return 2;
    case 'R': return 3;
    default: return 4;
  }
}

}  // namespace

Keyword match_keyword(std::string_view line, size_t* text_at) {
  const size_t i = first_non_blank(line);
  // Every keyword has a letter after its '.'.
  if (line.size() - i < 2 || line[i] != '.') return kNoKeyword;
  const unsigned char initial = plat::ascii_upper(static_cast<unsigned char>(line[i + 1]));
  for (size_t r = 0; r < std::size(kKeywords); ++r) {
    const KeywordRow& row = kKeywords[r];
    if (kInitials[r] != initial || !starts_nocase(line, i, row.text)) continue;
    // ".form" and ".format" are listing directives, not loops.
    if (row.keyword == kFor && starts_nocase(line, i, ".form")) continue;
    *text_at = i + row.text.size();
    return row.keyword;
  }
  return kNoKeyword;
}

bool is_end_line(std::string_view line) {
  const size_t i = first_non_blank(line);
  if (!starts_nocase(line, i, ".end")) return false;
  if (i + 4 == line.size()) return true;
  switch (line[i + 4]) {
    case '\t': case ' ': case '\n': case '\r': case '/': case ';': case '\\': return true;
    default: return false;
  }
}

// ---- Blocks

struct Statements::Block {
  char kind = 'I';
  std::string text;          // the operand texts below point into it
  int size = 0;
  uint16_t label[4] = {};
  std::string_view expression;                 // .switch
  std::string_view variable, start, limit, step;  // .for
  uint8_t for_code = 0;
  Condition condition;
  bool case_seen = false;
  bool default_seen = false;
  bool else_seen = false;
  Block* next = nullptr;
};

Statements::Statements(Sink& sink) : sink_(sink) { line_.reserve(512); }
Statements::~Statements() = default;

Statements::Block* Statements::push(char kind, std::string_view text) {
  Block* b = free_;
  if (b) {
    free_ = b->next;
  } else {
    owned_.push_back(std::make_unique<Block>());
    b = owned_.back().get();
  }
  std::string keep = std::move(b->text);
  *b = Block{};
  b->text = std::move(keep);
  b->text.assign(text);
  b->kind = kind;
  b->next = top_;
  top_ = b;
  return b;
}

void Statements::pop() {
  Block* b = top_;
  if (!b) return;
  top_ = b->next;
  b->next = free_;
  free_ = b;
}

// The innermost block when it is of `kind`; otherwise the statement's
// diagnostic and nullptr.
Statements::Block* Statements::innermost(char kind, Msg number, bool is_warning) {
  if (top_ && top_->kind == kind) return top_;
  sink_.diagnose(number, is_warning);
  return nullptr;
}

void Statements::release_all() {
  while (top_) pop();
}

uint16_t Statements::next_label(char kind) { return ++counters_[counter_index(kind)]; }

bool Statements::size_suffix(std::string_view& text, int& size) {
  size = 0;
  if (text.empty() || text.front() != '.') return true;
  const char c = text.size() > 1 ? text[1] : '\0';
  switch (c) {
    case 'B': case 'b': size = 0; break;
    case 'W': case 'w': size = 1; break;
    case 'L': case 'l': size = 2; break;
    default:
      sink_.diagnose(Msg::kPpSyntax, false);
      return false;
  }
  text.remove_prefix(2);
  return true;
}

// ---- Made lines

void Statements::emit_label(char kind, uint16_t n) {
  line_ = label_text(kind, n);
  line_ += ":\n";
  sink_.made_line(line_);
}

void Statements::emit_branch(const char* mnemonic, char kind, uint16_t n) {
  line_ = ' ';
  line_ += mnemonic;
  line_ += '\t';
  line_ += label_text(kind, n);
  line_ += '\n';
  sink_.made_line(line_);
}

void Statements::emit_two(const char* mnemonic, std::string_view a, std::string_view b) {
  line_ = ' ';
  line_ += mnemonic;
  line_ += '\t';
  line_ += a;
  line_ += ", ";
  line_ += b;
  line_ += '\n';
  sink_.made_line(line_);
}

void Statements::emit_condition(const Condition& c, int size, bool on_true, char kind, uint16_t n) {
  for (int i = 0; i < c.count; ++i) {
    const Term& t = c.terms[i];
    const char* branch = on_true ? true_branch(t.code) : false_branch(t.code);
    if (t.form == TermForm::Bit) {
      line_ = ' ';
      line_ += branch;
      line_ += '\t';
      line_ += t.left;
      line_ += ", ";
      line_ += label_text(kind, n);
      line_ += '\n';
      sink_.made_line(line_);
      continue;
    }
    if (t.form == TermForm::Compare) emit_two(kCompare[size], t.left, t.right);
    emit_branch(branch, kind, n);
  }
}

// Text after a statement that takes none is reported; the statement
// still does its work.
void Statements::extra_text(std::string_view text) {
  if (!only_blanks(text)) sink_.diagnose(Msg::kPpSyntax, false);
}

namespace {

void report_parse(Sink& sink, const ParseReport& r) {
  for (int i = 0; i < r.count; ++i) sink.diagnose(r.numbers[i], false);
}

}  // namespace

// ---- The statements

void Statements::run(Keyword keyword, std::string_view text, bool after_break) {
  switch (keyword) {
    case kIf: on_if(text); break;
    case kElse: on_else(text); break;
    case kEndif: on_endif(text); break;
    case kSwitch: on_switch(text); break;
    case kCase: on_case(text, after_break); break;
    case kDefault: on_default(text); break;
    case kEndsw: on_endsw(text); break;
    case kFor: on_for(text); break;
    case kEndf: on_endf(text); break;
    case kRepeat: on_repeat(text); break;
    case kUntil: on_until(text); break;
    case kWhile: on_while(text); break;
    case kEndw: on_endw(text); break;
    case kBreak: on_break(text); break;
    case kContinue: on_continue(text); break;
    case kNoKeyword: break;
  }
}

// The block of a statement with a size suffix and a condition, or
// nullptr when either fails (reported; the block is released).
Statements::Block* Statements::open_conditional(char kind, std::string_view text) {
  int size;
  if (!size_suffix(text, size)) return nullptr;
  Block* b = push(kind, text);
  b->size = size;
  const ParseReport r = parse_condition(b->text, b->condition);
  report_parse(sink_, r);
  if (r.dropped) {
    pop();
    return nullptr;
  }
  return b;
}

void Statements::on_if(std::string_view text) {
  Block* b = open_conditional('I', text);
  if (!b) return;
  const int size = b->size;
  b->label[0] = next_label('I');
  if (b->condition.logic != kOr) {
    emit_condition(b->condition, size, false, 'I', b->label[0]);
    return;
  }
  // Any true term enters the body; all false skip it.
  b->label[1] = next_label('I');
  emit_condition(b->condition, size, true, 'I', b->label[1]);
  emit_branch("BRA16", 'I', b->label[0]);
  emit_label('I', b->label[1]);
}

void Statements::on_else(std::string_view text) {
  Block* b = innermost('I', Msg::kStructuredNotMatched, false);
  if (!b) return;
  if (b->else_seen) {
    sink_.diagnose(Msg::kStructuredNotMatched, false);
    return;
  }
  extra_text(text);
  const uint16_t skipped = b->label[0];
  b->label[0] = next_label('I');
  emit_branch("BRA16", 'I', b->label[0]);
  emit_label('I', skipped);
  b->else_seen = true;
}

void Statements::on_endif(std::string_view text) {
  Block* b = innermost('I', Msg::kStructuredNotMatched, false);
  if (!b) return;
  extra_text(text);
  emit_label('I', b->label[0]);
  pop();
}

void Statements::on_switch(std::string_view text) {
  int size;
  if (!size_suffix(text, size)) return;
  Block* b = push('S', text);
  b->size = size;
  if (!parenthesised(b->text, b->expression)) {
    sink_.diagnose(Msg::kPpSyntax, false);
    pop();
    return;
  }
  emit_label('S', next_label('S'));
  b->label[0] = next_label('S');
  b->condition.terms[0].code = kNe;
}

void Statements::on_case(std::string_view text, bool after_break) {
  Block* b = innermost('S', Msg::kCaseOutsideSwitch, true);
  if (!b) return;
  if (b->default_seen) {
    sink_.diagnose(Msg::kCaseAfterDefault, true);
    return;
  }
  uint16_t body = 0;   // where the previous case falls through to
  if (b->label[3] == 0) {
    b->label[1] = next_label('S');
  } else {
    b->label[1] = b->label[3];
    if (!after_break) {
      body = next_label('S');
      b->label[2] = body;
      emit_branch("BRA16", 'S', body);
    }
  }
  b->label[3] = next_label('S');
  emit_label('S', b->label[1]);
  b->case_seen = true;
  std::string_view value;
  if (!parenthesised(text, value)) {
    sink_.diagnose(Msg::kPpSyntax, false);
    return;
  }
  emit_two(kCompare[b->size], b->expression, value);
  emit_branch("BNZ16", 'S', b->label[3]);
  if (body) emit_label('S', body);
}

void Statements::on_default(std::string_view text) {
  Block* b = innermost('S', Msg::kDefaultOutsideSwitch, true);
  if (!b) return;
  extra_text(text);
  if (b->label[3] != 0) {
    b->label[1] = b->label[3];
    b->label[3] = 0;
  } else {
    b->label[1] = next_label('S');
  }
  emit_label('S', b->label[1]);
  b->default_seen = true;
}

void Statements::on_endsw(std::string_view text) {
  Block* b = innermost('S', Msg::kStructuredNotMatched, false);
  if (!b) return;
  if (!only_blanks(text)) sink_.diagnose(Msg::kPpSyntax, false);
  else if (!b->case_seen) sink_.diagnose(Msg::kEndswWithoutCase, true);
  if (b->label[3] != 0) emit_label('S', b->label[3]);
  emit_label('S', b->label[0]);
  pop();
}

namespace {

// "(" variable "=" start "," operator limit "," step ")".
bool parse_for(std::string_view text, std::string_view& variable, std::string_view& start, uint8_t& code,
               std::string_view& limit, std::string_view& step) {
  std::string_view inside;
  if (!parenthesised(text, inside)) return false;
  const size_t equal = inside.find('=');
  if (equal == std::string_view::npos) return false;
  const size_t comma1 = inside.find(',', equal + 1);
  if (comma1 == std::string_view::npos) return false;
  const size_t comma2 = inside.find(',', comma1 + 1);
  if (comma2 == std::string_view::npos) return false;
  variable = trim(inside.substr(0, equal));
  start = trim(inside.substr(equal + 1, comma1 - equal - 1));
  std::string_view test = trim(inside.substr(comma1 + 1, comma2 - comma1 - 1));
  size_t length = 0;
  const int op = for_operator(test, &length);
  if (op < 0) return false;
  code = static_cast<uint8_t>(op);
  limit = trim(test.substr(length));
  step = trim(inside.substr(comma2 + 1));
  if (!step.empty() && step.front() == '+') step = trim(step.substr(1));
  return true;
}

}  // namespace

void Statements::on_for(std::string_view text) {
  int size;
  if (!size_suffix(text, size)) return;
  Block* b = push('F', text);
  b->size = size;
  if (!parse_for(b->text, b->variable, b->start, b->for_code, b->limit, b->step)) {
    sink_.diagnose(Msg::kPpSyntax, false);
    pop();
    return;
  }
  for (uint16_t& l : b->label) l = next_label('F');
  emit_two(kMove[size], b->variable, b->start);
  emit_branch("BRA16", 'F', b->label[2]);
  emit_label('F', b->label[0]);
}

void Statements::on_endf(std::string_view text) {
  Block* b = innermost('F', Msg::kStructuredNotMatched, false);
  if (!b) return;
  extra_text(text);
  emit_label('F', b->label[1]);
  if (!b->step.empty() && b->step.front() == '-') emit_two(kSub[b->size], b->variable, b->step.substr(1));
  else emit_two(kAdd[b->size], b->variable, b->step);
  emit_label('F', b->label[2]);
  emit_two(kCompare[b->size], b->variable, b->limit);
  emit_branch(true_branch(b->for_code), 'F', b->label[0]);
  emit_label('F', b->label[3]);
  pop();
}

void Statements::on_repeat(std::string_view text) {
  extra_text(text);
  Block* b = push('R', std::string_view());
  for (int i = 0; i < 3; ++i) b->label[i] = next_label('R');
  emit_label('R', b->label[0]);
}

void Statements::on_until(std::string_view text) {
  Block* b = innermost('R', Msg::kStructuredNotMatched, false);
  if (!b) return;
  int size;
  if (!size_suffix(text, size)) {
    pop();
    return;
  }
  Condition c;
  const ParseReport r = parse_condition(text, c);
  report_parse(sink_, r);
  if (r.dropped) {
    pop();
    return;
  }
  emit_label('R', b->label[1]);
  if (c.logic == kOr) {
    emit_condition(c, size, true, 'R', b->label[2]);
    emit_branch("BRA16", 'R', b->label[0]);
  } else {
    emit_condition(c, size, false, 'R', b->label[0]);
  }
  emit_label('R', b->label[2]);
  pop();
}

void Statements::on_while(std::string_view text) {
  Block* b = open_conditional('W', text);
  if (!b) return;
  for (int i = 0; i < 3; ++i) b->label[i] = next_label('W');
  emit_branch("BRA16", 'W', b->label[1]);
  emit_label('W', b->label[0]);
}

void Statements::on_endw(std::string_view text) {
  Block* b = innermost('W', Msg::kStructuredNotMatched, false);
  if (!b) return;
  extra_text(text);
  emit_label('W', b->label[1]);
  if (b->condition.logic == kAnd) {
    emit_condition(b->condition, b->size, false, 'W', b->label[2]);
    emit_branch("BRA16", 'W', b->label[0]);
  } else {
    emit_condition(b->condition, b->size, true, 'W', b->label[0]);
  }
  emit_label('W', b->label[2]);
  pop();
}

void Statements::on_break(std::string_view text) {
  extra_text(text);
  for (Block* b = top_; b; b = b->next) {
    switch (b->kind) {
      case 'S': emit_branch("BRA16", 'S', b->label[0]); return;
      case 'F': emit_branch("BRA16", 'F', b->label[3]); return;
      case 'R':
      case 'W': emit_branch("BRA16", b->kind, b->label[2]); return;
      default: break;
    }
  }
  sink_.diagnose(Msg::kBreakOutsideLoop, false);
}

void Statements::on_continue(std::string_view text) {
  extra_text(text);
  for (Block* b = top_; b; b = b->next) {
    if (b->kind == 'F' || b->kind == 'R' || b->kind == 'W') {
      emit_branch("BRA16", b->kind, b->label[1]);
      return;
    }
  }
  sink_.diagnose(Msg::kContinueOutsideLoop, false);
}

}  // namespace sc

// ---- The pass

namespace {

constexpr size_t kReadBuffer = 1 << 16;
// A line is read as at most this many bytes, like a fixed line buffer: a
// longer one is read as several lines.
constexpr size_t kMaxRead = 4095;
constexpr int kLevels = 9;

void put(std::FILE* f, std::string_view text) { std::fwrite(text.data(), 1, text.size(), f); }

bool continued(std::string_view line) {
  return line.size() >= 2 && line[line.size() - 2] == '\\' && line.back() == '\n';
}

// Lines straight out of a large buffer, or out of the text in memory: an
// ordinary line is written from there without being copied.
class LineReader {
 public:
  explicit LineReader(std::FILE* f) : file_(f), buffer_(kReadBuffer), data_(buffer_.data()) {}
  explicit LineReader(std::string_view text) : data_(text.data()), end_(text.size()), eof_(true) {}

  // The next line (line end included) or false at the end of the file; the
  // view lasts until the next call.
  bool next(std::string_view& line) {
    for (;;) {
      const size_t available = end_ - pos_;
      if (available == 0 && eof_) return false;
      const char* p = data_ + pos_;
      const size_t limit = available < kMaxRead ? available : kMaxRead;
      if (const void* nl = std::memchr(p, '\n', limit)) {
        const size_t n = static_cast<const char*>(nl) - p + 1;
        line = std::string_view(p, n);
        pos_ += n;
        return true;
      }
      if (available >= kMaxRead || (eof_ && available > 0)) {
        line = std::string_view(p, limit);
        pos_ += limit;
        return true;
      }
      if (eof_) return false;
      std::memmove(buffer_.data(), p, available);
      pos_ = 0;
      end_ = available;
      const size_t n = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
      end_ += n;
      if (n == 0) eof_ = true;
    }
  }

  // In memory: where the next line starts, and a step over lines taken
  // without reading them.
  size_t offset() const { return pos_; }
  void pass_to(size_t offset) { pos_ = offset; }

  bool failed() const { return file_ && std::ferror(file_) != 0; }
  // The lines of a text in memory stay where they are; a file's buffer is
  // refilled under them.
  bool lines_stay() const { return file_ == nullptr; }

 private:
  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  const char* data_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
};

uint32_t marker_number(std::string_view line) {
  uint32_t n = 0;
  for (size_t i = 3; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) n = n * 10 + (line[i] - '0');
  return n;
}

class Pass2 final : public sc::Sink {
 public:
  Pass2(PpRun& pp, std::FILE* in, std::string_view text, std::FILE* out)
      : pp_(pp), run_(pp.run), out_(out), reader_(in ? LineReader(in) : LineReader(text)), statements_(*this),
        text_(text) {
    // The runs are offsets in the text in memory; a file is read line by line.
    if (!in) runs_ = std::span<const FirstPassText::CopiedRun>(pp.first_pass.copied_runs());
    names_[0] = run_.sources.front();
    statement_.reserve(kMaxRead + 1);
  }

  void run() {
    open_structured_file();
    run_.pending.clear();
    bool end_seen = false;
    bool after_break = false;
    std::string_view line;
    for (;;) {
      if (frame::aborted()) flush_copies();
      abort_check(run_);
      if (!run_.pending.entries().empty()) run_.pending.clear();
      if (const FirstPassText::CopiedRun* r = copied_run_here()) {
        // The lines copy_line would copy one by one, each counted.
        copy(std::string_view(text_.data() + r->begin, r->end - r->begin));
        reader_.pass_to(r->end);
        if (!end_seen) {
          if (!in_expansion_) lines_[depth_] = static_cast<uint32_t>(lines_[depth_] + r->lines);
          after_break = false;
        }
        continue;
      }
      if (!next_line(line)) break;
      if (end_seen) {
        copy(line);
        continue;
      }
      // The .END line and every keyword begin with a '.': any other line
      // is text, found so with one walk over its blanks.
      if (const size_t at = blanks_end(line); at == line.size() || line[at] != '.') {
        copy_line(line);
        after_break = false;
        continue;
      }
      if (sc::is_end_line(line)) {
        flush_copies();
        if (statements_.any_open()) {
          // The blocks left open are the .END line's fault: report it there.
          if (!in_expansion_) ++lines_[depth_];
          diagnose(Msg::kStructuredNotMatched, false);
          statements_.release_all();
        }
        copy(line);
        end_seen = true;
        continue;
      }
      size_t text_at = 0;
      const sc::Keyword keyword = sc::match_keyword(line, &text_at);
      if (keyword != sc::kNoKeyword) {
        flush_copies();
        statement(keyword, line, text_at, after_break);
        after_break = keyword == sc::kBreak;
        continue;
      }
      copy_line(line);
      after_break = false;
    }
    flush_copies();
    if (reader_.failed()) fatal(pp_, Msg::kReadError, pp_.set.first_pass_name);
    run_.pending.clear();
    close_structured_file();
  }

  void made_line(std::string_view line) override {
    flush_copies();
    put(out_, line);
    put(structured_, line);
    made_ = true;
  }

  void diagnose(Msg number, bool is_warning) override {
    const int32_t line = lines_[depth_];
    if (is_warning) pp_warning(run_, number, 1, names_[depth_], line);
    else pp_error(run_, number, names_[depth_], line);
  }

 private:
  // Lines copied as they are go out a run at a time: a line that follows
  // the run in the reader's memory joins it, and anything else written or
  // any way out of the pass writes the run first. Most lines are copied,
  // and a write for each cost more than the rest of the pass.
  void copy(std::string_view line) {
    if (copies_end_ == line.data() && copies_end_) {
      copies_end_ += line.size();
      return;
    }
    flush_copies();
    copies_ = line.data();
    copies_end_ = line.data() + line.size();
  }
  void flush_copies() {
    if (copies_ != copies_end_) std::fwrite(copies_, 1, static_cast<size_t>(copies_end_ - copies_), out_);
    copies_ = copies_end_ = nullptr;
  }
  // The run of copied lines that starts where the reader stands. A line
  // read along with the one before it (a continued line's next) can take
  // a run's first line: that run is then read line by line.
  const FirstPassText::CopiedRun* copied_run_here() {
    const size_t at = reader_.offset();
    while (next_run_ < runs_.size() && runs_[next_run_].begin < at) ++next_run_;
    if (next_run_ < runs_.size() && runs_[next_run_].begin == at) return &runs_[next_run_++];
    return nullptr;
  }
  bool next_line(std::string_view& line) {
    if (!reader_.lines_stay()) flush_copies();
    return reader_.next(line);
  }

  void open_structured_file() {
    auto name = work_file_name(run_.work_dir, ".st");
    if (!name) fatal(pp_, Msg::kCannotOpen, std::string("temporary file"));
    take_work_file(run_, kSlotPp10, *name);
    structured_name_ = *name;
    structured_ = std::fopen(name->c_str(), "w");
    if (!structured_) fatal(pp_, Msg::kCannotOpen, *name);
    std::setvbuf(structured_, nullptr, _IOFBF, 1 << 14);
    run_.slots[kSlotPp10].stream = structured_;
  }

  void close_structured_file() {
    WorkSlot& slot = run_.slots[kSlotPp10];
    slot.stream = nullptr;
    const bool failed = std::ferror(structured_) != 0;
    const bool close_failed = std::fclose(structured_) != 0;
    structured_ = nullptr;
    if (failed || close_failed) fatal(pp_, Msg::kWriteError, std::string("temporary file"));
    // The listing reads the made code from here; nothing else needs it.
    if (run_.is_set(kOpt_P) || run_.is_set(kOpt_Pf) || !made_) {
      std::remove(structured_name_.c_str());
      plat::unregister_cleanup_file(structured_name_);
      slot.is_work_file = false;
      slot.name.reset();
    }
  }

  void statement(sc::Keyword keyword, std::string_view line, size_t text_at, bool after_break) {
    if (!in_expansion_) ++lines_[depth_];
    statement_.assign(line);
    int physical = 1;
    while (continued(statement_)) {
      std::string_view more;
      if (!reader_.next(more)) {
        if (reader_.failed()) fatal(pp_, Msg::kReadError, pp_.set.first_pass_name);
        break;
      }
      statement_.resize(statement_.size() - 2);
      statement_.append(more);
      ++physical;
    }
    const bool markers = pp_.set.markers;
    if (markers) std::fprintf(out_, ";T>%d\n;G>\"%s\"\n", physical, structured_name_.c_str());
    statements_.run(keyword, std::string_view(statement_).substr(text_at), after_break);
    if (markers) {
      std::fputs(";H>\n", out_);
      // Only the statement's last diagnostic goes with its code.
      if (!run_.pending.entries().empty()) {
        const PendingDiagnostic& d = run_.pending.entries().back();
        std::fprintf(out_, ";E>%c,%d,%d,%s\n", d.severity == msg::kError ? 'E' : 'W', static_cast<int>(d.key),
                     static_cast<int>(d.line), d.detail.value_or("").c_str());
      }
    }
    run_.pending.clear();
    if (!in_expansion_) lines_[depth_] = static_cast<uint32_t>(lines_[depth_] + physical - 1);
  }

  void count(std::string_view line) {
    const bool marker = line.size() >= 3 && line[0] == ';' && line[2] == '>';
    if (!marker) {
      if (!in_expansion_) ++lines_[depth_];
      return;
    }
    switch (line[1]) {
      case 'A': in_expansion_ = true; return;
      case 'B': in_expansion_ = false; return;
      case 'C': case 'M': case 'S': case 'X':
        if (!in_expansion_) lines_[depth_] = static_cast<uint32_t>(lines_[depth_] + marker_number(line));
        return;
      case 'I': {
        if (depth_ + 1 >= kLevels) {
          ++lost_levels_;
          return;
        }
        // The name runs from the first double quote to the line's end,
        // without the closing quote and the line end.
        std::string_view name = line.substr(3);
        const size_t quote = name.find('"');
        name = quote == std::string_view::npos ? std::string_view() : name.substr(quote + 1);
        if (!name.empty() && name.back() == '\n') name.remove_suffix(1);
        if (!name.empty() && name.back() == '"') name.remove_suffix(1);
        ++depth_;
        names_[depth_].assign(name);
        lines_[depth_] = 0;
        return;
      }
      case 'J':
        if (lost_levels_ > 0) --lost_levels_;
        else if (depth_ > 0) --depth_;
        return;
      case 'E': case 'N': return;
      default:
        if (!in_expansion_) ++lines_[depth_];
        return;
    }
  }

  void copy_line(std::string_view line) {
    copy(line);
    count(line);
    // The physical lines a continued line pulls along are text, whatever
    // they begin with.
    while (continued(line)) {
      if (!next_line(line)) return;
      copy(line);
      if (!in_expansion_) ++lines_[depth_];
    }
  }

  PpRun& pp_;
  AsmRun& run_;
  std::FILE* out_;
  const char* copies_ = nullptr;       // the run of copied lines not yet written
  const char* copies_end_ = nullptr;
  std::FILE* structured_ = nullptr;
  std::string structured_name_;
  bool made_ = false;
  LineReader reader_;
  sc::Statements statements_;
  std::string statement_;
  std::string names_[kLevels];
  uint32_t lines_[kLevels] = {};
  int depth_ = 0;
  int lost_levels_ = 0;     // include levels beyond the counter's depth
  bool in_expansion_ = false;
  std::string_view text_;
  std::span<const FirstPassText::CopiedRun> runs_;
  size_t next_run_ = 0;
};

}  // namespace

void structured_pass(PpRun& pp, std::FILE* in, std::string_view text, std::FILE* out) {
  Pass2 pass(pp, in, text, out);
  pass.run();
}

}  // namespace qasm::pp
