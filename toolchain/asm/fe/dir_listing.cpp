// The directives that steer the listing: .TITLE, .HEADING, .SUBHEADING,
// .FORM, .LIST, .PAGE and .SPACE. The listing applies their records in
// statement order; only .TITLE and the .LIST switches take effect here.
#include <array>
#include <string>
#include <utility>

#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {

constexpr size_t kHeadingLimit = 60;

constexpr std::array<Keyword, 2> kFormKeywords = {{
    {"LIN", 0x01, kDirFormLines, 0, true},
    {"COL", 0x02, kDirFormColumns, 0, true},
}};

// The low byte of a bit word is its group; bits 16-23 say the switch is on.
constexpr std::array<Keyword, 15> kListKeywords = {{
    {"ON", 0x10001, kDirList, 1, false},
    {"OFF", 0x1000001, kDirList, 0, false},
    {"COND", 0x20002, kDirListCond, 1, false},
    {"NOCOND", 0x2000002, kDirListCond, 0, false},
    {"STR", 0x40004, kDirListStr, 1, false},
    {"NOSTR", 0x4000004, kDirListStr, 0, false},
    {"DEF", 0x80008, kDirListDef, 1, false},
    {"NODEF", 0x8000008, kDirListDef, 0, false},
    {"EXP", 0x100010, kDirListExp, 1, false},
    {"NOEXP", 0x10000010, kDirListExp, 0, false},
    {"EXPOBJ", 0x10100010, kDirListExp, 1, false},
    {"CALL", 0x200020, kDirListCall, 1, false},
    {"NOCALL", 0x20000020, kDirListCall, 0, false},
    {"INC", 0x800080, kDirListInc, 1, false},
    {"NOINC", 0x80000080, kDirListInc, 0, false},
}};

// The heading text: string tokens give their content with escapes applied,
// other tokens their text as written; blanks between tokens do not count.
std::string heading_text(FeRun& run) {
  std::string text;
  guarded(run, "FDIheading", [&] { text.reserve(kScanBuffer); });
  for (const Token* t = &next_token(run); t->kind != kTokEnd; t = &next_token(run)) {
    if (t->kind == kTokBlank) continue;
    if (t->kind == kTokString) {
      std::string content, escaped;
      string_content(*t, content, kScanBuffer, kanji_code(run));
      escape_copy(run, content, escaped);
      text += escaped;
    } else {
      text += t->text;
    }
    // Cut past the limit, not at it: whether its last byte begins a
    // double-byte character, which the listing could not print alone,
    // depends on the byte after it.
    if (text.size() > kHeadingLimit) {
      text.resize(whole_characters(text, kHeadingLimit, kanji_code(run)));
      skip_statement(run);
      break;
    }
  }
  return text;
}

}  // namespace

void dir_heading(FeRun& run, uint32_t code, uint32_t) {
  if (code == kDcTitle && already_given(run, kDirTitle)) return;
  std::string text = heading_text(run);
  switch (code) {
    case kDcTitle: {
      cap::Value& entry = run.dir(kDirTitle);
      entry.set = true;
      entry.str = std::move(text);
      new_directive(run, kDirKTitle, kLocNone);
      break;
    }
    case kDcHeading:
      guarded(run, "MMset_heading", [&] { new_directive(run, kDirKHeading, kLocNone).strings.push_back(text); });
      break;
    default:
      guarded(run, "MMset_subheading", [&] {
        new_directive(run, kDirKSubheading, kLocNone).strings.push_back(text);
      });
      break;
  }
}

void dir_form(FeRun& run, uint32_t, uint32_t) {
  uint32_t used = 0;
  std::array<Expression*, 2> given{};
  bool accepted = false;
  for (int operand = 1;; ++operand) {
    const int k = check_keyword(run, kFormKeywords, used, operand);
    if (k < 0) {
      skip_to_comma(run);
    } else {
      Expression* e = nullptr;
      const int rc = expression_operand(run, operand, 0, &e);
      if (e != nullptr && expr_parsed(rc)) {
        given[static_cast<size_t>(k)] = e;
        accepted = true;
      }
    }
    if (run.fe.scanner.token.kind != ',') break;
  }
  skip_statement(run);
  if (!accepted) {
    drop_statement(run, false);
    return;
  }
  DirectiveRecord& d = new_directive(run, kDirKForm, kLocNone);
  d.expr[0] = given[0];
  d.expr[1] = given[1];
}

void dir_list(FeRun& run, uint32_t, uint32_t) {
  uint32_t used = 0;
  uint32_t bits = 0;
  bool accepted = false;
  for (int operand = 1;; ++operand) {
    const int k = check_keyword(run, kListKeywords, used, operand);
    if (k >= 0) {
      const Keyword& word = kListKeywords[static_cast<size_t>(k)];
      cap::Value& entry = run.dir(static_cast<DirId>(word.entry));
      entry.set = true;
      entry.value = word.value;
      bits |= word.bits;
      accepted = true;
      next_token(run);
      skip_to_comma_with_warning(run);
    } else {
      skip_to_comma(run);
    }
    if (run.fe.scanner.token.kind != ',') break;
  }
  skip_statement(run);
  if (!accepted) {
    drop_statement(run, false);
    return;
  }
  new_directive(run, kDirKList, kLocNone).number[0] = bits;
}

void dir_page(FeRun& run, uint32_t, uint32_t) {
  new_directive(run, kDirKPage, kLocNone);
  next_token(run);
  skip_statement_with_warning(run);
}

void dir_space(FeRun& run, uint32_t, uint32_t) {
  Expression* e = nullptr;
  const int rc = expression_operand(run, 1, kExprSkipToEndOnError | kExprEndAfter, &e);
  if (e == nullptr || !expr_parsed(rc)) {
    drop_directive(run);
    return;
  }
  new_directive(run, kDirKSpace, kLocNone).expr[0] = e;
}

}  // namespace qasm::fe
