// The compiler's debug directives. The assembler checks their syntax
// strictly (the compiler wrote them, so anything unusual is a fault of
// the source) and keeps their values for the back end; ._LINE also makes
// the diagnostics name the C source line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/debug_info.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/expr_parser.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"

namespace qasm::fe {
namespace {

constexpr size_t kTextLimit = 255;
constexpr uint32_t kMaxLineRecords = 0xFFFF;

enum Row : uint32_t {
  kRowLanguage, kRowFile, kRowLine, kRowConfig, kRowSymbol, kRowBtype,
  kRowFparam, kRowTyped, kRowArray, kRowPointer, kRowFunction, kRowMember,
};

// A keyword is one letter; its code.
struct Letter {
  char letter;
  uint8_t code;
};

constexpr Letter kLevel[] = {{'N', 0}, {'W', 1}, {'E', 2}, {'F', 3}};
constexpr Letter kModel[] = {{'S', 0}, {'L', 1}, {'M', 2}, {'C', 3}, {'U', 0x7F}};
constexpr Letter kFlag[] = {{'N', 0}, {'F', 0x80}};
constexpr Letter kConfigFirst[] = {{'S', 0}, {'E', 1}, {'R', 2}};
constexpr Letter kConfigKind[] = {{'F', kConfigF}, {'B', kConfigB}};
constexpr Letter kSymbolKind[] = {{'F', kDbgSymF}, {'V', kDbgSymV}, {'L', kDbgSymL}, {'G', kDbgSymG},
                                  {'M', kDbgSymM}, {'E', kDbgSymE}, {'P', kDbgSymP}, {'Y', kDbgSymY}};
constexpr Letter kStorage[] = {{'R', kStorageR}, {'E', kStorageE}, {'I', kStorageI},
                               {'S', kStorageS}, {'A', kStorageA}};
constexpr Letter kFunctionLast[] = {{'F', 0}, {'I', 1}};
constexpr Letter kTagCode[] = {{'S', 0}, {'U', 1}, {'E', 2}};
constexpr Letter kMemberCode[] = {{'S', 0}, {'U', 1}, {'B', kDbgMemberB}};
constexpr Letter kOpenClose[] = {{'S', 0}, {'E', 1}};
constexpr Letter kParamLast[] = {{'F', 0}, {'V', 1}};
constexpr Letter kMemberLast[] = {{'S', 1}, {'U', 2}, {'E', 3}};
constexpr Letter kTyped[] = {{'C', 1}, {'V', 2}, {'F', 3}, {'N', 4}, {'I', 5}};

constexpr uint8_t kCodeS = 0;   // ._CONFIG, ._FPARAM and ._MEMBER: S opens
constexpr uint8_t kConfigR = 2;

DebugInfoState& state(FeRun& run) { return run.fe.debug_info; }

bool in_structure_body(FeRun& run) {
  const SectionRecord* s = run.fe.sections.current;
  return s && s->structure;
}

// Keyword and value faults inside a structure body leave a comment (the
// statement would have been one anyway); every other fault drops it.
enum class Fault { Syntax, Keyword, Value };

void fail(FeRun& run, Fault fault, std::string_view text) {
  report_here(run, Msg::kInvalidOperand, msg::kError, std::string(text));
  if (fault != Fault::Syntax && in_structure_body(run)) {
    make_comment(run);
    skip_statement(run);
  } else {
    drop_directive(run);
  }
}

std::string cut(std::string text) {
  if (text.size() > kTextLimit) text.resize(kTextLimit);
  return text;
}

// Strict reading of the operands. Every reader reports its fault and
// ends the statement, so a handler returns as soon as one is false.
class Operands {
 public:
  explicit Operands(FeRun& run) : run_(run) {}

  // The next token, or the one that ended an expression.
  const Token& token() {
    if (held_) {
      held_ = false;
      return run_.fe.scanner.token;
    }
    return next_token(run_);
  }

  bool comma() {
    if (token().kind == ',') return true;
    fail(run_, Fault::Syntax, "-- missing comma --");
    return false;
  }
  // A comma, then the reader.
  template <typename F>
  bool then(F&& read) {
    return comma() && read();
  }

  bool integer(uint32_t& value) {
    const Token& t = token();
    if (t.kind != kTokInteger) {
      fail(run_, Fault::Syntax, "-- missing integer --");
      return false;
    }
    value = t.value;
    return true;
  }
  bool integer_in(uint32_t& value, uint32_t low, uint32_t high, std::string_view text = "-- invalid value --") {
    if (!integer(value)) return false;
    if (value >= low && value <= high) return true;
    fail(run_, Fault::Value, text);
    return false;
  }

  bool string(std::string& out) {
    const Token& t = token();
    if (t.kind != kTokString) {
      fail(run_, Fault::Syntax, "-- missing string --");
      return false;
    }
    string_content(t, out, kTextLimit + 1, kanji_code(run_));
    return true;
  }

  // A one-letter name of the table (the storage keyword may be the
  // register A too).
  template <size_t N>
  bool keyword(const Letter (&table)[N], uint8_t& code, bool register_too = false) {
    const Token& t = token();
    if (t.kind != kTokName && !(register_too && t.kind == kTokRegister)) {
      fail(run_, Fault::Syntax, "-- missing name --");
      return false;
    }
    if (t.text.size() == 1) {
      const char letter = static_cast<char>(plat::ascii_upper(static_cast<unsigned char>(t.text[0])));
      for (const Letter& l : table) {
        if (l.letter == letter) {
          code = l.code;
          return true;
        }
      }
    }
    fail(run_, Fault::Keyword, "-- invalid keyword --");
    return false;
  }

  // The expression starts at the next token; the token that ended it is
  // held for the next reader.
  bool expression(Expression*& out) {
    if (!expr_parsed(parse_expression(run_, 0, &out))) {
      fail(run_, Fault::Syntax, "-- in expression --");
      return false;
    }
    held_ = true;
    return true;
  }

  // After the last operand: extra text is told and passed over.
  void end() {
    if (token().kind != kTokEnd) skip_statement_with_warning(run_);
  }

 private:
  FeRun& run_;
  bool held_ = false;
};

// Inside a structure body the directive is checked and then only listed.
bool listed_only(FeRun& run) {
  if (!in_structure_body(run)) return false;
  make_comment(run);
  return true;
}

DebugRecord& make_record(FeRun& run, uint32_t kind, DebugData* data = nullptr) {
  DebugRecord& record = new_debug_record(run, kind);
  record.data = data;
  return record;
}

DebugData& new_data(FeRun& run, const char* routine) {
  return guarded(run, routine, [&]() -> DebugData& { return state(run).data.emplace_back(); });
}

// The language name goes on over a "-" written directly after it with
// the identifier characters that follow ("C_V3QN-16").
std::string language_text(FeRun& run, const Token& name) {
  std::string text(name.text);
  const Scanner& s = run.fe.scanner;
  if (s.pos + 1 < s.line.size() && s.line[s.pos] == '-' &&
      plat::is_identifier_char(static_cast<unsigned char>(s.line[s.pos + 1]))) {
    next_token(run);   // the "-"
    text += '-';
    text += next_token(run).text;
  }
  for (char& c : text) c = static_cast<char>(plat::ascii_upper(static_cast<unsigned char>(c)));
  return cut(std::move(text));
}

void dir_language(FeRun& run) {
  DebugInfoState& st = state(run);
  Operands op(run);
  const Token& name = op.token();
  if (name.kind != kTokName) {
    fail(run, Fault::Syntax, "-- missing name --");
    return;
  }
  std::string text = language_text(run, name);
  uint8_t level = 0, model = 0, flag = 0;
  if (!op.then([&] { return op.keyword(kLevel, level); }) || !op.then([&] { return op.keyword(kModel, model); }) ||
      !op.then([&] { return op.keyword(kFlag, flag); }))
    return;
  op.end();
  if (listed_only(run)) return;
  st.language_given = true;
  st.language = std::move(text);
  st.level = level;
  st.model = static_cast<uint8_t>(model | flag);
  run.fe.compiler_source = true;
  make_record(run, kDbgLanguage);
}

void dir_file(FeRun& run) {
  Operands op(run);
  std::string name;
  uint32_t number = 0;
  if (!op.string(name) || !op.then([&] { return op.integer(number); })) return;
  op.end();
  if (listed_only(run)) return;
  guarded(run, "FDD(file)", [&] { state(run).files.push_back({static_cast<uint16_t>(number), std::move(name)}); });
  make_record(run, kDbgFile);
}

// The C file a ._LINE names: the ._FILE of that number, else the file
// table's entry of that number; a number neither knows names no file
// (the diagnostics keep the assembly source's name).
const std::string* c_file_name(FeRun& run, uint16_t number) {
  for (const DebugFileEntry& f : state(run).files)
    if (f.number == number) return &f.name;
  if (number >= run.files.records.size()) return nullptr;
  return &record_name(file_record(run, number));
}

void dir_line(FeRun& run) {
  DebugInfoState& st = state(run);
  need_section(run);
  Operands op(run);
  uint32_t file = 0, line = 0;
  if (!op.integer(file) || !op.comma() || !op.integer(line)) return;
  if (line > 0xFFFF) {
    report_here(run, Msg::kOutOfRange, msg::kError, std::string("in operand 2"));
    drop_directive(run);
    return;
  }
  const uint16_t number = static_cast<uint16_t>(file);
  const bool c_lines = !run.is_set(kOpt_Xcline) && !in_structure_body(run);
  // Before the end of the line is read: the file table's line stands for
  // the C line from the next line on, so the statements that follow are
  // told at it (this one's extra text still at its own file and line).
  if (c_lines) {
    run.files.c_line = static_cast<uint16_t>(line);
    ++run.files.changes;
  }
  op.end();
  if (listed_only(run)) return;
  if (c_lines) {
    StatementList& sl = run.fe.statements;
    sl.c_file_name = c_file_name(run, number);
    sl.c_line = line;
  }
  // The line record counts its entries in a word: the ones past that are
  // only listed, and do not count in a run either.
  if (st.line_total >= kMaxLineRecords) {
    make_comment(run);
    return;
  }
  guarded(run, "FDD(line)", [&] {
    if (!st.runs.empty() && st.last_line_file == number) ++st.runs.back().count;
    else st.runs.push_back({number, 1});
  });
  st.last_line_file = number;
  ++st.line_total;
  DebugRecord& record = make_record(run, kDbgLine);
  record.word[0] = number;
  record.word[1] = line;
}

void dir_config(FeRun& run) {
  DebugInfoState& st = state(run);
  need_section(run);
  Operands op(run);
  uint8_t first = 0;
  if (!op.keyword(kConfigFirst, first)) return;
  if (first == kCodeS) {
    uint8_t kind = 0;
    uint32_t count = 0;
    if (!op.then([&] { return op.keyword(kConfigKind, kind); })) return;
    if (kind == kConfigF && !op.then([&] { return op.integer(count); })) return;
    op.end();
    if (listed_only(run)) return;
    DebugData& block = new_data(run, "MMset_config_s");
    block.values.push_back(kind == kConfigF ? count : 0);
    DebugRecord& record = make_record(run, kDbgConfig, &block);
    record.state = kConfigOpen;
    record.second = kind;
    guarded(run, "MMset_config_s", [&] { st.open_configs.push_back(&record); });
    return;
  }
  if (st.open_configs.empty()) {
    report_here(run, Msg::kCounterpartMissing, msg::kError, std::string("._CONFIG S"));
    drop_directive(run);
    return;
  }
  op.end();
  if (listed_only(run)) return;
  DebugRecord* open = st.open_configs.back();
  if (open->kind != kDbgConfig || open->state != kConfigOpen || !open->data)
    report_fatal(run, Msg::kInternalError, "MMmk_conf_mmlist");
  DebugData& block = *open->data;
  // Both share the block, so the closing marker knows which one it ends.
  DebugRecord& record = make_record(run, kDbgConfig, &block);
  record.state = first == kConfigR ? kConfigMember : kConfigClose;
  guarded(run, "MMmk_conf_mmlist", [&] { block.members.push_back(&record); });
  if (record.state == kConfigClose) {
    record.second = open->second;
    block.closing = &record;
    st.open_configs.pop_back();
  }
}

void dir_symbol(FeRun& run) {
  Operands op(run);
  DebugData d;
  uint8_t& kind = d.codes[0];
  uint32_t type = 0;
  if (!op.string(d.first) || !op.then([&] { return op.keyword(kSymbolKind, kind); }) ||
      !op.then([&] { return op.integer(type); }))
    return;
  switch (kind) {
    case kDbgSymF:
    case kDbgSymV:
    case kDbgSymL:
    case kDbgSymP: {
      uint8_t& storage = d.codes[1];
      if (!op.then([&] { return op.keyword(kStorage, storage, true); })) return;
      if (storage == kStorageA) {
        if (!op.then([&] { return op.expression(d.expr); })) return;
      } else if (!op.then([&] { return op.string(d.second); })) {
        return;
      }
      if (kind == kDbgSymF && !op.then([&] { return op.keyword(kFunctionLast, d.codes[2]); })) return;
      break;
    }
    case kDbgSymG:
      if (!op.then([&] { return op.keyword(kTagCode, d.codes[1]); })) return;
      break;
    case kDbgSymM: {
      uint32_t a = 0, b = 0, c = 0;
      if (!op.then([&] { return op.keyword(kMemberCode, d.codes[1]); }) || !op.then([&] { return op.integer(a); }) ||
          !op.then([&] { return op.integer(b); }))
        return;
      d.values = {a, b};
      if (d.codes[1] == kDbgMemberB) {
        if (!op.then([&] { return op.integer(c); })) return;
        d.values.push_back(c & 0xFF);
      }
      break;
    }
    case kDbgSymE:
      if (!op.then([&] { return op.expression(d.expr); })) return;
      break;
    default:   // Y: the type alone
      break;
  }
  op.end();
  if (listed_only(run)) return;
  DebugData& data = new_data(run, "FDD(symbol)");
  data = std::move(d);
  DebugRecord& record = make_record(run, kDbgSymbol, &data);
  record.word[0] = type & 0xFFFF;
}

void dir_btype(FeRun& run) {
  Operands op(run);
  uint32_t first = 0, second = 0;
  if (!op.integer_in(first, 1, 15) || !op.then([&] { return op.integer(second); })) return;
  op.end();
  if (listed_only(run)) return;
  DebugRecord& record = make_record(run, kDbgBtype);
  record.word[0] = first;
  record.word[1] = second & 0xFF;
}

void dir_fparam(FeRun& run) {
  Operands op(run);
  uint8_t first = 0, last = 0;
  uint32_t count = 0;
  if (!op.keyword(kOpenClose, first)) return;
  if (first == kCodeS &&
      (!op.then([&] { return op.integer(count); }) || !op.then([&] { return op.keyword(kParamLast, last); })))
    return;
  op.end();
  if (listed_only(run)) return;
  DebugRecord& record = make_record(run, kDbgFparam);
  record.state = first;
  record.second = last;
  record.word[0] = count & 0xFF;
}

void dir_typed(FeRun& run) {
  Operands op(run);
  uint8_t code = 0;
  if (!op.keyword(kTyped, code)) return;
  op.end();
  if (listed_only(run)) return;
  make_record(run, kDbgTyped).state = code;
}

void dir_member(FeRun& run) {
  Operands op(run);
  uint8_t first = 0, last = 0;
  uint32_t tag = 0, size = 0;
  if (!op.keyword(kOpenClose, first)) return;
  if (first == kCodeS &&
      (!op.then([&] { return op.integer_in(tag, 16, 65535); }) || !op.then([&] { return op.integer(size); }) ||
       !op.then([&] { return op.keyword(kMemberLast, last); })))
    return;
  op.end();
  if (listed_only(run)) return;
  DebugRecord& record = make_record(run, kDbgMember);
  record.state = first;
  record.second = last;
  record.word[0] = tag;
  record.word[1] = size;
}

constexpr uint32_t kMaxArrayPairs = 255;
constexpr uint32_t kMaxPointerLevels = 255;

void dir_array(FeRun& run) {
  Operands op(run);
  uint32_t type = 0, count = 0;
  if (!op.integer(type) ||
      // The record counts its pairs in one byte.
      !op.then([&] { return op.integer_in(count, 1, kMaxArrayPairs, "-- invalid value(in operand 2) --"); }))
    return;
  std::vector<uint32_t> values{type};
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t a = 0, b = 0;
    if (!op.then([&] { return op.integer(a); }) || !op.then([&] { return op.integer(b); })) return;
    guarded(run, "FDD(array)", [&] {
      values.push_back(a);
      values.push_back(b);
    });
  }
  op.end();
  if (listed_only(run)) return;
  DebugData& data = new_data(run, "FDD(array)");
  data.values = std::move(values);
  make_record(run, kDbgArray, &data).word[0] = count;
}

void dir_pointer(FeRun& run) {
  Operands op(run);
  uint32_t count = 0;
  // One record per level of indirection: a count no C type reaches would
  // only fill the disk.
  if (!op.integer_in(count, 0, kMaxPointerLevels)) return;
  op.end();
  if (listed_only(run)) return;
  make_record(run, kDbgPointer).word[0] = count;
}

void dir_function(FeRun& run) {
  Operands op(run);
  DebugData d;
  uint32_t value = 0;
  if (!op.string(d.first) || !op.then([&] { return op.string(d.second); }) ||
      !op.then([&] { return op.integer(value); }))
    return;
  op.end();
  if (listed_only(run)) return;
  DebugData& data = new_data(run, "FDD(function)");
  data = std::move(d);
  data.values = {value};
  make_record(run, kDbgFunction, &data);
}

}  // namespace

void debug_directive(FeRun& run, uint32_t row) {
  // With .DEBUG OFF the compiler's information is not wanted.
  if (run.dir(kDirDebug).value == 0) {
    make_comment(run);
    skip_statement(run);
    return;
  }
  run.files.compiler_debug_seen = true;
  const bool given = state(run).language_given;
  if (row == kRowLanguage && given) {
    fail(run, Fault::Syntax, "-- duplicate directive --");
    return;
  }
  if (row != kRowLanguage && !given) {
    fail(run, Fault::Syntax, "-- missing ._language directive --");
    return;
  }
  switch (row) {
    case kRowLanguage: dir_language(run); break;
    case kRowFile: dir_file(run); break;
    case kRowLine: dir_line(run); break;
    case kRowConfig: dir_config(run); break;
    case kRowSymbol: dir_symbol(run); break;
    case kRowBtype: dir_btype(run); break;
    case kRowFparam: dir_fparam(run); break;
    case kRowTyped: dir_typed(run); break;
    case kRowArray: dir_array(run); break;
    case kRowPointer: dir_pointer(run); break;
    case kRowFunction: dir_function(run); break;
    case kRowMember: dir_member(run); break;
    default: make_comment(run); skip_statement(run); break;
  }
}

const DebugFileEntry* debug_file(const FeRun& run, size_t index) {
  const auto& files = run.fe.debug_info.files;
  return index < files.size() ? &files[index] : nullptr;
}

const DebugLineRun* debug_line_run(const FeRun& run, size_t index) {
  const auto& runs = run.fe.debug_info.runs;
  return index < runs.size() ? &runs[index] : nullptr;
}

}  // namespace qasm::fe
