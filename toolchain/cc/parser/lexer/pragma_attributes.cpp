// The pragmas that set attributes of the functions defined after them:
// register(bank) ... noregister, ilm(level) ... noilm, except ...
// noexcept, ssb ... nossb, and nosave for the next function only.
#include "toolchain/cc/parser/lexer/directive_reader.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The numbers of one parenthesised value's faults.
struct ValueMessages {
  // Also given when the opening or closing parenthesis is missing, not just the number.
  uint16_t missing;
  uint16_t invalid;
  uint16_t range;
  uint16_t sign;  // 0: a sign is just a missing value
};

// `( value )` with 0 <= value <= limit.
std::optional<uint8_t> parenthesised_value(DirectiveReader& r, uint32_t limit, const ValueMessages& msg) {
  FrontRun& run = r.run();
  r.skip_blanks();
  if (r.c() != '(') {
    error(run, msg.missing);
    return std::nullopt;
  }
  r.advance();
  r.skip_blanks();
  // Asked before the digit test, which would report a sign as a missing value; that is what
  // happens for register, whose sign number is 0.
  if (msg.sign && (r.c() == '-' || r.c() == '+')) {
    error(run, msg.sign);
    return std::nullopt;
  }
  if (!r.at_digit()) {
    error(run, msg.missing);
    return std::nullopt;
  }
  const PragmaNumber n = read_number(r);
  // A letter directly after the digits, as in `(3x)`, makes the constant invalid.
  if (!n.valid || r.at_ident_start() || r.at_digit()) {
    error(run, msg.invalid);
    return std::nullopt;
  }
  if (n.value > limit) {
    error(run, msg.range);
    return std::nullopt;
  }
  r.skip_blanks();
  if (r.c() != ')') {
    error(run, msg.missing);
    return std::nullopt;
  }
  r.advance();
  // Fits in eight bits: the limits passed in are 31 and 7.
  return static_cast<uint8_t>(n.value);
}

FunctionAttributes& attributes(DirectiveReader& r) { return r.run().pragmas.attributes; }

}  // namespace

// Opens a register bank from 0 to 31. A bank already open keeps its number, and the new value is
// not even read; a faulty value leaves the attributes untouched, because they are set only after
// the whole value is accepted.
bool pragma_register(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (a.bank_active) {
    warn(r.run(), m::kAttributeAlready, {"register"});
    return false;
  }
  const std::optional<uint8_t> bank =
      parenthesised_value(r, 31, {m::kRegisterValue, m::kRegisterConstant, m::kRegisterRange, 0});
  if (!bank) return false;
  check_site(r.run(), CheckSite::kPragmaAccepted, "register");
  a.bank_active = true;
  a.bank = *bank;
  return true;
}

bool pragma_noregister(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (!a.bank_active) {
    error(r.run(), m::kNoregisterAlone);
    return false;
  }
  // The number stays in a.bank; only the flag says whether it counts.
  a.bank_active = false;
  return true;
}

bool pragma_nosave(DirectiveReader& r) {
  attributes(r).no_save = true;
  return true;
}

bool pragma_ilm(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (a.level_active) {
    warn(r.run(), m::kAttributeAlready, {"ilm"});
    return false;
  }
  const std::optional<uint8_t> level = parenthesised_value(r, 7, {m::kIlmValue, m::kIlmConstant, m::kIlmRange, m::kIlmSign});
  if (!level) return false;
  check_site(r.run(), CheckSite::kPragmaAccepted, "ilm");
  a.level_active = true;
  a.level = *level;
  return true;
}

bool pragma_noilm(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (!a.level_active) {
    error(r.run(), m::kNoilmAlone);
    return false;
  }
  a.level_active = false;
  return true;
}

bool pragma_except(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (a.except) {
    warn(r.run(), m::kAttributeAlready, {"except"});
    return false;
  }
  if (a.ssb) {
    error(r.run(), m::kExceptWithSsb);
    return false;
  }
  check_site(r.run(), CheckSite::kPragmaAccepted, "except");
  a.except = true;
  return true;
}

bool pragma_noexcept(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (!a.except) {
    error(r.run(), m::kNoexceptAlone);
    return false;
  }
  a.except = false;
  return true;
}

bool pragma_ssb(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (a.ssb) {
    warn(r.run(), m::kAttributeAlready, {"ssb"});
    return false;
  }
  if (a.except) {
    error(r.run(), m::kSsbWithExcept);
    return false;
  }
  a.ssb = true;
  return true;
}

bool pragma_nossb(DirectiveReader& r) {
  FunctionAttributes& a = attributes(r);
  if (!a.ssb) {
    error(r.run(), m::kNossbAlone);
    return false;
  }
  a.ssb = false;
  return true;
}

void check_open_attributes(FrontRun& run) {
  const FunctionAttributes& a = run.pragmas.attributes;
  if (a.bank_active) warn(run, m::kPragmaExpected, {"noregister"});
  if (a.level_active) warn(run, m::kPragmaExpected, {"noilm"});
  if (a.except) warn(run, m::kPragmaExpected, {"noexcept"});
  if (a.ssb) warn(run, m::kPragmaExpected, {"nossb"});
}

}  // namespace cc
