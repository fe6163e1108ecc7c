// The directives that name and end the module: .END, .PROGRAM, .LIBRARY,
// .DEBUG and .REG_PASS, and the module-name rule shared with the end of
// the pass.
#include <array>
#include <string>

#include "platform/ascii.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {

// Names and library names are kept below 256 bytes: the object module
// writes them as counted strings.
constexpr size_t kNameLimit = 256;

constexpr std::array<Keyword, 2> kDebugKeywords = {{
    {"ON", 0x10001, kDirDebug, 1, false},
    {"OFF", 0x1000001, kDirDebug, 0, false},
}};

bool at_end(const Token& t) { return t.kind == kTokEnd; }

// After the operand: anything but the end is extra text.
void finish_statement(FeRun& run) {
  next_token(run);
  skip_statement_with_warning(run);
}

}  // namespace

bool sanitize_module_name(FeRun& run, std::string& name) {
  const int kanji = kanji_code(run);
  bool replaced = false;
  for (size_t i = 0; i < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool pair = i + 1 < name.size() && is_double_byte(c, static_cast<unsigned char>(name[i + 1]), kanji);
    if (pair) {
      // A double-byte character is never an identifier character; its two
      // bytes become two underscores so the length stays.
      name[i] = name[i + 1] = '_';
      replaced = true;
      i += 2;
      continue;
    }
    const bool valid = i == 0 ? plat::is_identifier_start(c) : plat::is_identifier_char(c);
    if (!valid) {
      name[i] = '_';
      replaced = true;
    }
    ++i;
  }
  return replaced;
}

void dir_end(FeRun& run, uint32_t, uint32_t) {
  run.fe.end_seen = true;
  cap::Value& entry = run.dir(kDirEnd);
  entry.set = true;
  entry.value = 0;
  run.fe.dir.start_symbol = nullptr;
  DirectiveRecord& d = new_directive(run, kDirKEnd, kLocNone);

  mark(run, kMarkDirective);
  if (at_end(next_token(run))) return;
  rewind(run, kMarkDirective);
  Expression* e = nullptr;
  const int rc = parse_expression(run, 0, &e);
  if (e == nullptr) {
    // An operand that holds no expression at all (".END ,") leaves the
    // start address open without a message.
    if (rc != kExprMissing) report_in_operand(run, run.fe.expr.message, msg::kError, 1);
    skip_statement(run);
    return;
  }
  if (rc == kExprDivZero) report_in_operand(run, run.fe.expr.message, msg::kError, 1);
  d.expr[0] = e;
  run.fe.dir.start_symbol = e;
  skip_statement_with_warning(run);
}

namespace {

// The module name: string tokens give their content, other tokens their
// text as written; blanks between tokens do not count.
std::string program_name_text(FeRun& run) {
  const TextOperand as_text(run);
  std::string name;
  for (const Token* t = &next_token(run); !at_end(*t); t = &next_token(run)) {
    if (t->kind == kTokBlank) continue;
    if (t->kind == kTokString) {
      std::string content;
      string_content(*t, content, kScanBuffer, kanji_code(run));
      name += content;
    } else {
      name += t->text;
    }
  }
  return name;
}

}  // namespace

void dir_program(FeRun& run, uint32_t, uint32_t) {
  if (already_given(run, kDirProgram)) return;
  std::string name = program_name_text(run);
  if (name.size() >= kNameLimit) {
    report_here(run, Msg::kLongName, msg::kError);
    drop_directive(run);
    return;
  }
  new_directive(run, kDirKProgram, kLocNone);
  if (name.empty()) {
    report_here(run, Msg::kNoOperands, msg::kError);
    return;
  }
  if (sanitize_module_name(run, name)) report_here(run, Msg::kBadModuleName, msg::kWarning);
  cap::Value& entry = run.dir(kDirProgram);
  entry.set = true;
  entry.str = name;
}

void dir_library(FeRun& run, uint32_t, uint32_t) {
  const Token& t = next_token(run);
  if (at_end(t)) {
    report_here(run, Msg::kNoOperands, msg::kError);
    drop_directive(run);
    return;
  }
  if (t.kind != kTokString) {
    report_here(run, Msg::kBadOperand, msg::kError, message_text(t.text));
    drop_directive(run);
    return;
  }
  std::string content;
  if (string_content(t, content, kNameLimit, kanji_code(run)) != 0) {
    report_here(run, Msg::kNameTooLong, msg::kError);
    drop_directive(run);
    return;
  }
  cap::Value& entry = run.dir(kDirLibrary);
  entry.set = true;
  guarded(run, "FDIlibrary", [&] { entry.chain.push_back(content); });
  new_directive(run, kDirKLibrary, kLocNone);
  finish_statement(run);
}

void dir_debug(FeRun& run, uint32_t, uint32_t) {
  uint32_t used = 0;
  const int k = check_keyword(run, kDebugKeywords, used, 1);
  if (k < 0) {
    drop_directive(run);
    return;
  }
  const Keyword& word = kDebugKeywords[static_cast<size_t>(k)];
  cap::Value& entry = run.dir(kDirDebug);
  entry.set = true;
  entry.value = word.value;
  new_directive(run, kDirKDebug, kLocNone).number[0] = static_cast<uint32_t>(word.value);
  finish_statement(run);
}

void dir_reg_pass(FeRun& run, uint32_t, uint32_t) {
  cap::Value& entry = run.dir(kDir15);
  entry.set = true;
  entry.value = 1;
  new_directive(run, kDirKRegPass, kLocNone);
  finish_statement(run);
}

}  // namespace qasm::fe
