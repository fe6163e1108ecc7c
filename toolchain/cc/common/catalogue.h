// The compiler's message catalogue: every internal message number with its
// built-in English text. A loaded message file replaces texts by number;
// the catalogue's text form is what the build turns into qcc513_a.msg.
// Each phase of the compiler adds the rows of the messages it raises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "toolchain/cc/parser/messages/conversion_ids.h"
#include "toolchain/cc/parser/messages/declaration_ids.h"
#include "toolchain/cc/parser/messages/declarator_ids.h"
#include "toolchain/cc/parser/messages/directive_ids.h"
#include "toolchain/cc/parser/messages/grammar_ids.h"
#include "toolchain/cc/parser/messages/lexer_ids.h"
#include "toolchain/cc/parser/messages/type_size_ids.h"
#include "toolchain/cc/parser/messages/operator_ids.h"
#include "toolchain/cc/parser/messages/folding_ids.h"
#include "toolchain/cc/parser/messages/call_ids.h"
#include "toolchain/cc/parser/messages/builtin_ids.h"
#include "toolchain/cc/parser/messages/statement_ids.h"
#include "toolchain/cc/parser/messages/label_ids.h"
#include "toolchain/cc/parser/messages/function_definition_ids.h"
#include "toolchain/cc/parser/messages/member_ids.h"
#include "toolchain/cc/parser/messages/layout_ids.h"
#include "toolchain/cc/parser/messages/initializer_ids.h"
#include "toolchain/cc/parser/messages/ir_record_ids.h"
#include "toolchain/cc/parser/messages/asm_ids.h"
#include "toolchain/cc/parser/messages/format_ids.h"
#include "toolchain/cc/parser/messages/data_file_ids.h"

namespace cc {

struct MessageRow {
  uint16_t number;
  const char* text;
};

// Messages of the shell: message files, options, diagnostics and their
// words.
namespace m {
inline constexpr uint16_t kCannotOpenMessageFile = 7001;
inline constexpr uint16_t kCannotOpenMessageFileNoName = 7002;
inline constexpr uint16_t kSyntaxError = 1010;
inline constexpr uint16_t kParserStackOverflow = 1011;
inline constexpr uint16_t kNearWideString = 2091;
inline constexpr uint16_t kNearWideChar = 2092;
inline constexpr uint16_t kNearToken = 2093;
inline constexpr uint16_t kDetected = 2094;
inline constexpr uint16_t kNearChar = 2096;
inline constexpr uint16_t kNearString = 2097;
inline constexpr uint16_t kAnonymous = 1947;
inline constexpr uint16_t kOperatorWord = 1951;
inline constexpr uint16_t kPlainCharSignConflict = 4223;
inline constexpr uint16_t kUnused = 2031;
inline constexpr uint16_t kParameterUnused = 2029;
inline constexpr uint16_t kUnusedButSet = 2030;
inline constexpr uint16_t kIdentifierTooLong = 2429;
inline constexpr uint16_t kDifferentSymbolTypes = 3089;
inline constexpr uint16_t kLinkageConflict = 2550;
inline constexpr uint16_t kBuiltinSymbol = 2449;
inline constexpr uint16_t kPreviousDeclaration = 2451;
// Raised by several parts of the declaration checks.
inline constexpr uint16_t kRedeclaration = 2542;
inline constexpr uint16_t kIncompatibleTypes = 2791;
inline constexpr uint16_t kRedefinition = 2792;
// Raised by the operator checks and the statement checks.
inline constexpr uint16_t kConditionNotScalar = 2751;
// A warning from the operator checks, an error from the folder.
inline constexpr uint16_t kDivisionByZero = 2100;
}  // namespace m

// The numbers the code raises and the reporter each goes through ('E',
// 'W', 'I', 'F'): each needs a text and a pair in its reporter's table,
// unless it is one of the few that knowingly have none there and print
// the table's first number (2550 as a warning prints W1000).
struct RaisedMessage {
  uint16_t number;
  char severity;
  bool first_pair = false;
};
inline constexpr RaisedMessage kRaisedMessages[] = {
    {m::kCannotOpenMessageFile, 'W'}, {m::kCannotOpenMessageFileNoName, 'W'},
    {m::kNearWideString, 'E'},        {m::kNearWideChar, 'E'},
    {m::kNearToken, 'E'},             {m::kDetected, 'E'},
    {m::kNearChar, 'E'},              {m::kNearString, 'E'},
    {m::kPlainCharSignConflict, 'E'},
    {m::kUnused, 'W'},                {m::kParameterUnused, 'W'},
    {m::kUnusedButSet, 'W'},          {m::kIdentifierTooLong, 'W'},
    {m::kDifferentSymbolTypes, 'W'},  {m::kBuiltinSymbol, 'I'},
    {m::kPreviousDeclaration, 'I'},   {m::kLinkageConflict, 'W', true},
    {m::kRedeclaration, 'E'},         {m::kRedeclaration, 'W'},
    {m::kIncompatibleTypes, 'E'},     {m::kIncompatibleTypes, 'W'},
    {m::kRedefinition, 'E'},          {m::kRedefinition, 'W'},
    {m::kConditionNotScalar, 'E'},    {m::kDivisionByZero, 'W'},
    {m::kDivisionByZero, 'E'},
#include "toolchain/cc/parser/messages/lexer_raised.inc"
#include "toolchain/cc/parser/messages/directive_raised.inc"
#include "toolchain/cc/parser/messages/grammar_raised.inc"
#include "toolchain/cc/parser/messages/declarator_raised.inc"

#include "toolchain/cc/parser/messages/declaration_raised.inc"

#include "toolchain/cc/parser/messages/conversion_raised.inc"

#include "toolchain/cc/parser/messages/type_size_raised.inc"

#include "toolchain/cc/parser/messages/operator_raised.inc"

#include "toolchain/cc/parser/messages/folding_raised.inc"

#include "toolchain/cc/parser/messages/call_raised.inc"

#include "toolchain/cc/parser/messages/builtin_raised.inc"

#include "toolchain/cc/parser/messages/statement_raised.inc"

#include "toolchain/cc/parser/messages/label_raised.inc"

#include "toolchain/cc/parser/messages/function_definition_raised.inc"

#include "toolchain/cc/parser/messages/member_raised.inc"

#include "toolchain/cc/parser/messages/layout_raised.inc"

#include "toolchain/cc/parser/messages/initializer_raised.inc"

#include "toolchain/cc/parser/messages/ir_record_raised.inc"

#include "toolchain/cc/parser/messages/asm_raised.inc"

#include "toolchain/cc/parser/messages/format_raised.inc"

#include "toolchain/cc/parser/messages/data_file_raised.inc"
};

// Every row, sorted by number.
std::span<const MessageRow> catalogue();

// The built-in text of a number, nullptr when the catalogue has none.
const char* catalogue_text(uint16_t number);

}  // namespace cc
