// .SECTION, which opens or re-selects a section with its attributes, and
// the location directives .ORG, .ALIGN and .SKIP, whose values the back end
// applies.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {

enum AttributeKind : uint8_t { kAttrType, kAttrPlacement, kAttrDevice };

// Words of one group share the low byte of their bit word. Device words
// take the type group: a section has one type, however it was named.
struct Attribute {
  std::string_view word;
  AttributeKind kind;
  uint32_t bits;
  uint32_t code;   // section type; ALIGN 1 (relocatable), LOCATE 0
};

constexpr uint32_t kTypeGroup = 0x01;

constexpr std::array<Attribute, 13> kAttributes = {{
    {"CODE", kAttrType, 0x10001, kSecCode},
    {"DATA", kAttrType, 0x20001, kSecData},
    {"CONST", kAttrType, 0x30001, kSecConst},
    {"COMMON", kAttrType, 0x40001, kSecCommon},
    {"STACK", kAttrType, 0x50001, kSecStack},
    {"DUMMY", kAttrType, 0x60001, kSecDummy},
    {"ALIGN", kAttrPlacement, 0x100002, 1},
    {"LOCATE", kAttrPlacement, 0x200002, 0},
    {"IO", kAttrDevice, kTypeGroup, kSecIo},
    {"IOCOMMON", kAttrDevice, kTypeGroup, kSecIoCommon},
    {"DIR", kAttrDevice, kTypeGroup, kSecDirect},
    {"DIRCONST", kAttrDevice, kTypeGroup, kSecDirectConst},
    {"DIRCOMMON", kAttrDevice, kTypeGroup, kSecDirectCommon},
}};

const Attribute* find_attribute(std::string_view word) {
  for (const Attribute& a : kAttributes)
    if (plat::ascii_iequal(a.word, word)) return &a;
  return nullptr;
}

// What the attributes of one .SECTION statement gave.
struct Given {
  uint32_t used = 0;                    // groups of the words given
  std::optional<uint32_t> type;         // by a type word
  std::optional<uint32_t> device;       // a device word's type and kind code
  int relocatable = -1;                 // ALIGN 1, LOCATE 0, -1 neither
  Expression* placement = nullptr;      // its expression
};

bool at_end(const Token& t) { return t.kind == kTokEnd; }

uint32_t default_alignment(const FeRun& run) { return static_cast<uint32_t>(run.value(kOpt_mdefalign)); }

// ALIGN=expression or LOCATE=expression, after the word; the value stands
// in for an expression that fails, so the section still gets a placement.
void placement(FeRun& run, const Attribute& a, Given& g, int operand, const std::string& word) {
  if (next_token(run).kind != '=') {
    report_here(run, Msg::kValueRequired, msg::kError, word);
    skip_to_comma(run);
    return;
  }
  Expression* e = nullptr;
  const int rc = expression_operand(run, operand, 0, &e);
  if (e == nullptr || !expr_parsed(rc)) {
    e = nullptr;
    set_constant_expression(run, &e, a.code == 1 ? default_alignment(run) : 0);
  }
  g.relocatable = a.code == 1 ? 1 : 0;
  g.placement = e;
}

// One attribute operand; the scanner is left at the comma or the end
// after it.
void attribute(FeRun& run, Given& g, int operand) {
  const Token& t = next_token(run);
  if (at_end(t) || t.kind == ',') {
    report_in_operand(run, Msg::kKeywordMissing, msg::kError, operand);
    return;
  }
  if (t.kind != kTokName) {
    report_here(run, Msg::kBadOperand, msg::kError, message_text(t.text));
    skip_to_comma(run);
    return;
  }
  const std::string word = message_text(t.text);
  const Attribute* a = find_attribute(t.text);
  const uint32_t group = a ? a->bits & 0xFF : 0;
  if (!a || (a->kind == kAttrDevice && (g.used & kTypeGroup))) {
    report_here(run, Msg::kBadKeyword, msg::kError, word);
    skip_to_comma(run);
    return;
  }
  if (g.used & group) {
    report_here(run, Msg::kSpecifiedTwice, msg::kError, word);
    skip_to_comma(run);
    return;
  }
  g.used |= group;
  switch (a->kind) {
    case kAttrType: g.type = a->code; break;
    case kAttrDevice: g.device = a->code; break;
    case kAttrPlacement: placement(run, *a, g, operand, word); return;
  }
  next_token(run);
  skip_to_comma_with_warning(run);
}

void new_section(FeRun& run, SectionRecord& s, const Given& g) {
  const uint32_t type = g.device ? *g.device : g.type.value_or(kSecCode);
  const bool relocatable = g.relocatable < 0 ? type != kSecDummy : g.relocatable == 1;
  set_attributes(run, s, type, relocatable);
  if (g.device) {
    s.kind_code = static_cast<uint16_t>(*g.device);
    s.limit = 0xFFFF;
  }
  if (relocatable && !g.placement) s.base = default_alignment(run);
}

void reopened_section(FeRun& run, const SectionRecord& s, const Given& g) {
  if (g.type && *g.type != s.type) report_here(run, Msg::kAttributeDiffers, msg::kError, "section attribute");
  if (g.relocatable >= 0 && g.relocatable != (s.relocatable ? 1 : 0))
    report_here(run, Msg::kAttributeDiffers, msg::kError, "locate/align attribute");
  if (g.device && *g.device != s.kind_code) report_here(run, Msg::kAttributeDiffers, msg::kError, "ID attribute");
}

// The parser's own message and text, not the operand number.
void parser_message(FeRun& run) {
  const ExprParser& p = run.fe.expr;
  report_here(run, p.message, msg::kError, p.error_text.empty() ? std::nullopt : std::optional<std::string>(p.error_text));
}

DirectiveKind location_kind(uint32_t code) {
  switch (code) {
    case kDcOrg: return kDirKOrg;
    case kDcAlign: return kDirKAlign;
    default: return kDirKSkip;
  }
}

}  // namespace

void dir_section(FeRun& run, uint32_t, uint32_t) {
  const Token& first = next_token(run);
  switch (first.kind) {
    case kTokName: break;
    case kTokRegister:
    case kTokOpWord:
    case kTokLocation:
    case kTokDollar:
      report_here(run, Msg::kReservedSectionName, msg::kError, message_text(first.text));
      drop_directive(run);
      return;
    case kTokEnd:
    case ',':
      report_here(run, Msg::kNoOperands, msg::kError);
      drop_directive(run);
      return;
    default:
      report_here(run, Msg::kBadOperand, msg::kError, message_text(first.text));
      drop_directive(run);
      return;
  }
  Token name;
  copy_token(first, name);
  SectionRecord* s = nullptr;
  const int opened = open_section(run, name, kSecCode, &s);
  if (opened < 0) {
    report_here(run, Msg::kAlreadyDefined, msg::kError, message_text(name.text));
    drop_directive(run);
    return;
  }
  next_token(run);
  skip_to_comma_with_warning(run);

  Given g;
  for (int operand = 2; run.fe.scanner.token.kind == ','; ++operand) attribute(run, g, operand);
  skip_statement(run);

  // Only a DUMMY written in this statement cancels its ALIGN: an ALIGN on
  // a dummy section opened again is a placement that differs.
  if (g.type == kSecDummy && g.relocatable == 1) {
    g.relocatable = -1;
    g.placement = nullptr;
  }
  if (opened == 0) new_section(run, *s, g);
  else reopened_section(run, *s, g);
  DirectiveRecord& d = new_directive(run, kDirKSection, kLocSelects);
  d.section = s;
  d.expr[1] = g.placement;
}

void dir_location(FeRun& run, uint32_t code, uint32_t) {
  Expression* e = nullptr;
  const int rc = parse_expression(run, 0, &e);
  if (e == nullptr) {
    parser_message(run);
    drop_directive(run);
    return;
  }
  if (rc == kExprDivZero) parser_message(run);
  DirectiveRecord& d = new_directive(run, location_kind(code), kLocMoves);
  d.expr[0] = e;
  skip_statement_with_warning(run);
}

}  // namespace qasm::fe
