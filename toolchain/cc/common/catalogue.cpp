/*
 * Builds the message table at compile time and answers lookups in it by number. Rows are gathered
 * in written order, some directly and the rest through row lists that expand inside the array's
 * braces. A constant-evaluated step copies and sorts them, and a check on the sorted copy stops
 * the build on a repeated number. Both lookups read that copy and not the written list, so a row
 * may be added at any place in the list. Nothing changes at run time, so no set-up call is needed.
 */
#include "toolchain/cc/common/catalogue.h"

#include <algorithm>
#include <array>

namespace cc {

// Sorted by number (checked below).
constexpr MessageRow kRows[] = {
    // Context words (%Z).
    {1900, "declaration"},
    {1901, "expression"},
    {1902, "scaling evaluation"},
    {1903, "dereferencing"},
    {1904, "variable declaration"},
    {1905, "parameter declaration"},
    {1906, "member declaration"},
    {1907, "function return"},
    {1908, "operator `sizeof'"},
    {1909, "initializer"},
    {1910, "allocation"},
    {1911, "array declaration"},
    {1912, "string"},
    // Scope words (%S).
    {1917, "file scope"},
    {1918, "parameter scope"},
    {1919, "block scope"},
    {1920, "function scope"},
    {1921, "function prototype scope"},
    {1922, "scope is error"},
    {1924, "field member scope"},
    {1925, "stdarg/varargs"},
    {1926, "I have no scope"},
    {1928, "assignment"},
    {1929, "initialization"},
    {1947, "(anonymous)"},
    {1948, "argument passing"},
    {1949, "alignof"},
    {1950, "return"},
    {1951, "operator `%s'"},
    {1952, "increment/decrement"},
    {1970, "invalid lvalue"},
    // The grammar's errors.
    {1010, "syntax error"},
    {1011, "parser stack overflow"},
    {2091, "%s near wide character string constant"},
    {2092, "%s near wide character constant"},
    {2093, "%s near `%s'"},
    {2094, "%s detected"},
    {2096, "%s near character constant"},
    {2097, "%s near string constant"},
    // Types.
    {4223, "specification of sign of plain `char' conflict"},
    // Scopes and symbols.
    {2029, "parameter `%D' unused"},
    {2030, "`%D' unused but it is set"},
    {2031, "`%D' unused"},
    {2429, "length of identifier `%s' is longer than %d"},
    {2449, "`%D' is builtin symbol: `%T'"},
    {2451, "previous declaration of `%D': \"%s\", line %d"},
    {2542, "redeclaration of `%D'"},
    {2550, "linkage conflict declaration of `%D'"},
    {2791, "incompatible types between `%T' and `%T'"},
    {2792, "redefinition of %s `%D'"},
    // Operators and statements.
    {2100, "division by 0"},
    {2751, "invalid type for conditional expression: `%T' specified: scalar type expected: %O"},
    {3089, "different symbol types between `%s' and `%s'"},
    // Message files.
    {7001, "cannot open compiler message file \"%s\""},
    {7002, "cannot open compiler message file"},
// The parser's lexical, directive and grammar-action messages, each
// subsystem's rows in its own file.
#include "toolchain/cc/parser/messages/lexer_rows.inc"
#include "toolchain/cc/parser/messages/directive_rows.inc"
#include "toolchain/cc/parser/messages/grammar_rows.inc"
#include "toolchain/cc/parser/messages/declarator_rows.inc"

#include "toolchain/cc/parser/messages/declaration_rows.inc"

#include "toolchain/cc/parser/messages/conversion_rows.inc"

#include "toolchain/cc/parser/messages/type_size_rows.inc"

#include "toolchain/cc/parser/messages/operator_rows.inc"

#include "toolchain/cc/parser/messages/folding_rows.inc"

#include "toolchain/cc/parser/messages/call_rows.inc"

#include "toolchain/cc/parser/messages/builtin_rows.inc"

#include "toolchain/cc/parser/messages/statement_rows.inc"

#include "toolchain/cc/parser/messages/label_rows.inc"

#include "toolchain/cc/parser/messages/function_definition_rows.inc"

#include "toolchain/cc/parser/messages/member_rows.inc"

#include "toolchain/cc/parser/messages/layout_rows.inc"

#include "toolchain/cc/parser/messages/initializer_rows.inc"

#include "toolchain/cc/parser/messages/ir_record_rows.inc"

#include "toolchain/cc/parser/messages/asm_rows.inc"

#include "toolchain/cc/parser/messages/format_rows.inc"

#include "toolchain/cc/parser/messages/data_file_rows.inc"
};

namespace {

// The written list need not be in order (1970 stands before 1010), so the binary search must use
// this copy. It is a std::array because a lambda cannot return a built-in array, and its size
// comes from kRows, so a new row needs no count to be updated.
constexpr auto kSorted = [] {
  std::array<MessageRow, sizeof kRows / sizeof kRows[0]> a{};
  for (size_t i = 0; i < a.size(); ++i) a[i] = kRows[i];
  std::sort(a.begin(), a.end(), [](const MessageRow& x, const MessageRow& y) { return x.number < y.number; });
  return a;
}();

// After the sort equal numbers are neighbours, so comparing each row with the one before it finds
// every repeat, even between rows from different row lists. A repeat would leave it open which
// text a lookup returns.
constexpr bool unique_numbers() {
  for (size_t i = 1; i < kSorted.size(); ++i)
    if (kSorted[i - 1].number == kSorted[i].number) return false;
  return true;
}
static_assert(unique_numbers(), "a message number stands twice in the catalogue");

}  // namespace

// The span views static storage, so callers may keep it and the text pointers for the whole run.
std::span<const MessageRow> catalogue() { return kSorted; }

const char* catalogue_text(uint16_t number) {
  // Finds the first row whose number is not below the wanted one. A number that falls between two
  // rows lands on the higher one, so equality is tested too; one above the last row gives end(),
  // which must be ruled out before the row is read. 2100 gives "division by 0".
  const auto it = std::lower_bound(kSorted.begin(), kSorted.end(), number,
                                   [](const MessageRow& r, uint16_t n) { return r.number < n; });
  return it != kSorted.end() && it->number == number ? it->text : nullptr;
}

}  // namespace cc
