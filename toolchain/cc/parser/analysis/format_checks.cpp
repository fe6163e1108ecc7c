// The format check of printf-, fprintf-, sprintf-, scanf-, sscanf- and
// fscanf-calls: the arguments' kind letters and the walk's findings as
// warnings.
#include "toolchain/cc/parser/analysis/format_checks.h"

#include <cstring>
#include <string>

#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/expressions/call_messages.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// One function whose calls are checked. Argument numbers start at 1, and pointers is set for the
// input functions, whose arguments after the format must be addresses.
struct Checked {
  KnownIdent which;
  int format;  // the format's argument number
  bool pointers;
};
inline constexpr Checked kChecked[] = {
    {KnownIdent::kPrintf, 1, false}, {KnownIdent::kFprintf, 2, false}, {KnownIdent::kSprintf, 2, false},
    {KnownIdent::kScanf, 1, true},   {KnownIdent::kSscanf, 2, true},   {KnownIdent::kFscanf, 2, true},
};

struct IssueMessage {
  FormatIssue issue;
  uint16_t number;
};
// In the order of FormatIssue.
inline constexpr IssueMessage kIssueMessages[] = {
    {FormatIssue::kTooManyConversions, m::kFormatTooManyConversions},
    {FormatIssue::kFloatingExpected, m::kFormatFloatingExpected},
    {FormatIssue::kLongDoubleExpected, m::kFormatLongDoubleExpected},
    {FormatIssue::kIntegralForC, m::kFormatIntegralForC},
    {FormatIssue::kIntegralExpected, m::kFormatIntegralExpected},
    {FormatIssue::kPointerToIntegral, m::kFormatPointerToIntegral},
    {FormatIssue::kPointerToVoid, m::kFormatPointerToVoid},
    {FormatIssue::kStringExpected, m::kFormatStringExpected},
    {FormatIssue::kUnknownFlag, m::kFormatUnknownFlag},
    {FormatIssue::kUnknownFlagByte, m::kFormatUnknownFlagByte},
    {FormatIssue::kTooManyArguments, m::kFormatTooManyArguments},
};
static_assert(sizeof kIssueMessages / sizeof kIssueMessages[0] == 11);
// Warnings::issue uses the enumerator as an index into the table, so a row out of place would
// print the wrong message. A new FormatIssue needs a row at its own position and a new count in
// the assertion above.
constexpr bool issues_in_order() {
  for (size_t i = 0; i < sizeof kIssueMessages / sizeof kIssueMessages[0]; ++i)
    if (static_cast<size_t>(kIssueMessages[i].issue) != i) return false;
  return true;
}
static_assert(issues_in_order());

// Receives the findings of format_walk and turns each into a numbered warning that carries the
// function's name.
class Warnings : public FormatReport {
 public:
  Warnings(FrontRun& run, std::string name) : run_(run), name_(std::move(name)) {}
  void issue(FormatIssue what, unsigned char conversion, int argument) override {
    const uint16_t number = kIssueMessages[static_cast<size_t>(what)].number;
    // The values passed differ by message: the two count mismatches take only the name, and
    // kUnknownFlagByte passes the byte as a number instead of a character.
    switch (what) {
      case FormatIssue::kTooManyConversions:
      case FormatIssue::kTooManyArguments: run_.diag.warning_of(number, {name_}); return;
      case FormatIssue::kUnknownFlag: run_.diag.warning_of(number, {static_cast<char>(conversion), name_}); return;
      case FormatIssue::kUnknownFlagByte: run_.diag.warning_of(number, {int{conversion}, name_}); return;
      default: run_.diag.warning_of(number, {static_cast<char>(conversion), name_, argument}); return;
    }
  }

 private:
  FrontRun& run_;
  std::string name_;
};

bool character_kind(const TypeRec* t) { return t && (t->kind == kTyChar || t->kind == kTySChar || t->kind == kTyUChar); }
bool integer_kind(const TypeRec* t) { return t && (t->tclass == 1 || t->kind == kTyBoolean); }

// Gives the letter format_walk compares with a conversion. A missing type counts as an integer,
// and what fits no other case as an aggregate.
char value_letter(const TypeRec* t) {
  if (!t) return kArgInteger;
  switch (t->kind) {
    case kTyVoid:
    case kTyVoid2: return kArgVoid;
    case kTyFloat: return kArgFloat;
    case kTyDouble: return kArgDouble;
    case kTyLongDouble: return kArgLongDouble;
    case kTyPointer: {
      const TypeRec* to = t->base;
      if (to && (to->kind == kTyVoid || to->kind == kTyVoid2)) return kArgVoidPointer;
      // Tested before integer_kind so that a pointer to a character gets its own letter even if
      // characters also count as integers.
      if (character_kind(to)) return kArgCharPointer;
      if (integer_kind(to)) return kArgIntegerPointer;
      return kArgOtherPointer;
    }
    default: return integer_kind(t) ? kArgInteger : kArgAggregate;
  }
}

// Compares identifier records, not spellings. A match also guarantees that callee->ident is set,
// which callee_name relies on.
const Checked* checked_call(const FrontRun& run, const SymbolRec* callee) {
  if (!callee || !callee->ident) return nullptr;
  for (const Checked& c : kChecked)
    if (callee->ident == known_ident(run, c.which)) return &c;
  return nullptr;
}

std::string callee_name(const SymbolRec* callee) {
  const IdentName* n = callee->ident->name;
  return n ? std::string(n->text(), n->length) : std::string();
}

}  // namespace

// In pointer mode the letter describes the object pointed to: an int pointer gives kArgInteger, a
// char pointer kArgCharacterObject, a pointer to a char pointer kArgCharPointer. Zero means a
// pointer was required and not given.
char argument_letter(const TypeRec* type, bool pointer_mode) {
  if (!pointer_mode) return value_letter(type);
  if (!type || type->kind != kTyPointer) return 0;
  // A character object takes a character or a string.
  if (character_kind(type->base)) return kArgCharacterObject;
  return value_letter(type->base);
}

// False for a missing argument as well as for a format that is not a literal; the caller then
// leaves the call unchecked without a warning.
bool literal_format(FrontRun& run, TreeNode* argument, FormatText* format) {
  const TreeNode* literal = argument ? address_of_literal(argument) : nullptr;
  if (!literal) return false;
  const auto* c = static_cast<const CntRec*>(literal->first);
  format->text = std::string_view(reinterpret_cast<const char*>(c->chars()), c->w[0]);
  format->shift_jis = run.sw[Named::kKanjiSjis] != 0;
  return true;
}

void check_format_call(FrontRun& run, TreeNode* call) {
  const auto* function = static_cast<const TreeNode*>(call->first);
  if (!function || function->node_kind != kNodeFunction) return;
  const SymbolRec* callee = node_symbol(function);
  const Checked* c = checked_call(run, callee);
  if (!c) return;
  auto* argument = static_cast<TreeNode*>(call->second);
  // Arguments are chained through second. For fprintf the format is number 2, so one step is
  // taken; a call with too few arguments ends with null here.
  for (int n = 1; argument && n < c->format; ++n) argument = argument->second;
  FormatText format;
  if (!literal_format(run, argument, &format)) return;
  const std::string name = callee_name(callee);
  std::string letters;
  // One letter for each argument behind the format, in order: an int and a double after a printf
  // format give kArgInteger, then kArgDouble.
  for (const TreeNode* a = argument->second; a; a = a->second) {
    const char letter = argument_letter(a->type, c->pointers);
    // Only pointer mode returns zero. The call gets this one warning and its format is not walked,
    // since the letters would be incomplete.
    if (!letter) {
      run.diag.warning_of(m::kFormatPointerRequired, {name});
      return;
    }
    letters += letter;
  }
  Warnings warnings(run, name);
  format_walk(format, letters, &warnings);
}

}  // namespace cc
