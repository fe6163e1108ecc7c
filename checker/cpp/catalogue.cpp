#include "checker/cpp/catalogue.h"

#include <algorithm>
#include <iterator>

namespace cpp {
namespace {

using namespace key;

// Texts with "%R" name the directive being handled.
inline constexpr MessageRow kCatalogue[] = {
    {kSyntaxError, "syntax error"},
    {kParserStackOverflow, "parser stack overflow"},
    {kIfEndifMismatch, "mismatch #if-#endif"},
    {kNoTime, "cannot get current time (time())"},
    {kUnacceptableToken, "unacceptable token in constant expression"},
    {kPasteAtStart, "pp-token required before ## operator"},
    {kPasteAtEnd, "pp-token required after ## operator"},
    {kStringizeNoIdentifier, "identifier required after # operator"},
    {kStringizeNoParameter, "macro parameter required after # operator"},
    {kAssertionCloseExpected, "assertion: `)' expected"},
    {kAssertionIdentifier, "assertion: identifier required after `#'"},
    {kAssertionOpen, "assertion: `(' required after `#identifier'"},
    {kAssertionEmpty, "assertion: empty within parentheses"},
    {kDefinedIdentifier, "identifier required after `defined' operator"},
    {kAssertionUnclosed, "assertion: `)' required after `#identifier(...'"},
    {kReadError, "read error (fread())"},
    {kWriteError, "write error (fwrite())"},
    {kCannotOpenFile, "cannot open file \"%s\""},
    {kDuplicateParameter, "#%R: duplicate formal parameter"},
    {kParameterSyntax, "#%R: parameter syntax error: `,' or `)' expected"},
    {kInvalidParameter, "#%R: invalid parameter: identifier required"},
    {kIdentifierRequired, "#%R: invalid token: identifier required"},
    {kEmptyMacroName, "#%R: empty macro name: identifier required"},
    {kUnexpectedElif, "unexpected #elif"},
    {kElifAfterElse, "#elif follows after #else"},
    {kUnexpectedElse, "unexpected #else"},
    {kElseAfterElse, "#else follows #else"},
    {kUnexpectedEndif, "unexpected #endif"},
    {kIncludeEmpty, "#include: empty directive line"},
    {kIncludeDelimiter, "#include: invalid character: `<' or `\"' expected"},
    {kIncludeUnterminated, "#include: unterminated filename: `%c' expected"},
    {kIncludeEmptyName, "#include: empty filename"},
    {kDigitsExpected, "#%R: digit-sequence expected"},
    {kLineTooLarge, "#%R: too large decimal constant"},
    {kLineQuoteMissing, "#%R: `\"' missing"},
    {kDefinedInvalidToken, "defined operator: invalid token: identifier expected"},
    {kDefinedClose, "defined operator: `)' expected"},
    {kDefinedOperand, "defined operator: identifier or `(' expected"},
    {kUnterminatedCall, "unterminated macro `%s': `)' expected"},
    {kArgumentsToPlainMacro, "too many arguments %d for macro `%s': %d expected"},
    {kUnterminatedCharacter, "unterminated character constant: `'' expected"},
    {kUnterminatedString, "unterminated string literal: `\"' expected"},
    {kCannotFindQuoted, "#include: cannot find file \"%s\""},
    {kCannotFindAngled, "#include: cannot find file <%s>"},
    {kParameterExpected, "#%R: syntax error: identifier expected"},
    {kEmptyParentheses, "#%R: empty in parentheses"},
    {kAnswerClose, "#%R: syntax error: `)' expected"},
    {kTokensExpected, "#%R: token sequence expected"},
    {kTokenAfterPragmaWord, "#%R: invalid token after `%s': newline expected"},
    {kIncludeTooDeep, "too nested include file"},
    {kInvalidOption, "invalid option %s"},
    {kEofInString, "EOF in string literal"},
    {kQuotedTooLong, "sorry, internal limitation: quoted character too long"},
    {kEmptyCharacter, "character constant has no character expression"},
    {kTooManySuffixes, "too many postfix characters `%c' for constant"},
    {kIntegerSuffix, "invalid postfix character `%c' after integer constant"},
    {kRadixSuffix, "invalid postfix character `%c' for radix %d"},
    {kLongLongSuffix, "invalid digit postfix expression"},
    {kNoExponentDigits, "no digits of floating exponent part"},
    {kHexFloating, "hexadecimal constant cannot be floating point constant"},
    {kFloatingSuffix, "invalid postfix character `%c' after floating point constant"},
    {kDotDot, "invalid token: `..'"},
    {kInvalidCharacter, "invalid character `%c'"},
    {kInvalidHex, "invalid hexadecimal constant"},
    {kInvalidMultibyte, "invalid multibyte character constant"},
    {kCharacterTooLong, "character constant too long"},
    {kNewlineInString, "newline in string literal"},
    {kInvalidOctalCharacter, "invalid character `\\%o' (octal)"},
    {kNearWideString, "%s near wide character string constant"},
    {kNearWideCharacter, "%s near wide character constant"},
    {kNearToken, "%s near `%s'"},
    {kDetected, "%s detected"},
    {kNearCharacter, "%s near character constant"},
    {kNearString, "%s near string constant"},
    {kHexEscapeTransition, "escape sequence `\\x' is specified"},
    {kLongLong, "`long long' integer constant is used"},
    {kHexEscapeTooLong, "too long hexadecimal escape sequence"},
    {kCommentEndOutside, "`*/' exists outside of comment"},
    {kHexEscapeNoDigit, "hexadecimal escape sequence has no digit value"},
    {kUnknownEscape, "unknown escape sequence `\\%c'"},
    {kBackslashInInput, "illegal `\\' in input"},
    {kUnknownEscapeOctal, "unknown escape sequence `\\%o'"},
    {kDefaultName, "-default filename expected"},
    {kPredefineName, "-predefine filename expected"},
    {kDollarInInput, "invalid `$' in input"},
    {kIncludeNameTooLong, "#include: filename too long: file `%s'"},
    {kIncludePathTooLong, "#include: filename too long: include path `%s', file `%s'"},
    {kCannotOpenMessageFile, "cannot open compiler message file \"%s\""},
    {kUnknownDirective, "unknown # directive"},
    {kEmptyNameTest, "#%R: empty expression: identifier required"},
    {kTooManyArguments, "too many arguments %d for macro `%s': %d expected"},
    {kTooFewArguments, "too few arguments %d for macro `%s': %d expected"},
    {kPreviousDefinition, "previous defined at \"%s\", line %d"},
    {kDirectiveWhiteSpace, "the only white space allowed within pp directive is space and horizontal tab"},
    {kEofInComment, "EOF in comment"},
    {kCannotDefine, "#%R: cannot define macro `%s'"},
    {kRedefined, "#%R: macro `%s' redefined"},
    {kTokenAfterUndef, "#%R: invalid token specified after identifier: newline expected"},
    {kCannotUndefine, "#%R: cannot undefine macro `%s'"},
    {kTokenAfterElse, "invalid token after #else"},
    {kTokenAfterEndif, "invalid token after #endif"},
    {kTokenAfterInclude, "invalid token follows at the end of #include directive line"},
    {kFilenameExpected, "#%R: filename expected"},
    {kPragmaAsmUsed, "#pragma asm is used"},
    {kPredefinedMacroUsed, "predefined macro is used"},
    {kEndasmMissing, "#pragma asm: syntax error: `#pragma endasm' is not specified"},
    {kPragmaAsmRule, "#pragma asm is used"},
    {kPredefinedMacroRule, "predefined macro is used"},
};

constexpr bool sorted_once(std::span<const MessageRow> rows) {
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i - 1].key >= rows[i].key) return false;
  return true;
}
static_assert(sorted_once(kCatalogue), "the catalogue is sorted by key, each key once");

}  // namespace

std::span<const MessageRow> catalogue() { return kCatalogue; }

const char* builtin_text(uint16_t k) {
  const auto* it = std::lower_bound(std::begin(kCatalogue), std::end(kCatalogue), k,
                                    [](const MessageRow& r, uint16_t v) { return r.key < v; });
  return it != std::end(kCatalogue) && it->key == k ? it->text : "";
}

}  // namespace cpp
