// The preprocessor's message catalogue: every key it raises, with its
// built-in English text. A loaded message file replaces texts by key; the
// catalogue's text form is what the build turns into the message files.
#pragma once

#include <cstdint>
#include <span>

namespace cpp {

// Keys, named for the places that raise them. A few keys are an error at
// one place and a warning at another; the kind belongs to the place.
namespace key {
// Errors.
inline constexpr uint16_t kIfEndifMismatch = 1100;
inline constexpr uint16_t kNoTime = 1101;
inline constexpr uint16_t kUnacceptableToken = 1102;
inline constexpr uint16_t kPasteAtStart = 1103;
inline constexpr uint16_t kPasteAtEnd = 1104;
inline constexpr uint16_t kStringizeNoIdentifier = 1105;
inline constexpr uint16_t kStringizeNoParameter = 1106;
inline constexpr uint16_t kAssertionCloseExpected = 1109;
inline constexpr uint16_t kAssertionIdentifier = 1110;
inline constexpr uint16_t kAssertionOpen = 1111;
inline constexpr uint16_t kAssertionEmpty = 1112;
inline constexpr uint16_t kDefinedIdentifier = 1113;
inline constexpr uint16_t kAssertionUnclosed = 1114;
inline constexpr uint16_t kReadError = 1115;
inline constexpr uint16_t kWriteError = 1116;
inline constexpr uint16_t kCannotOpenFile = 1120;
inline constexpr uint16_t kDuplicateParameter = 1202;
inline constexpr uint16_t kParameterSyntax = 1203;
inline constexpr uint16_t kInvalidParameter = 1204;
inline constexpr uint16_t kIdentifierRequired = 1206;  // also a warning
inline constexpr uint16_t kEmptyMacroName = 1208;
inline constexpr uint16_t kUnexpectedElif = 1211;
inline constexpr uint16_t kElifAfterElse = 1212;
inline constexpr uint16_t kUnexpectedElse = 1213;
inline constexpr uint16_t kElseAfterElse = 1214;
inline constexpr uint16_t kUnexpectedEndif = 1215;
inline constexpr uint16_t kIncludeEmpty = 1216;
inline constexpr uint16_t kIncludeDelimiter = 1217;
inline constexpr uint16_t kIncludeUnterminated = 1218;
inline constexpr uint16_t kIncludeEmptyName = 1219;
inline constexpr uint16_t kDigitsExpected = 1220;   // also a warning
inline constexpr uint16_t kLineTooLarge = 1221;     // also a warning
inline constexpr uint16_t kLineQuoteMissing = 1222;
inline constexpr uint16_t kDefinedInvalidToken = 1223;
inline constexpr uint16_t kDefinedClose = 1224;
inline constexpr uint16_t kDefinedOperand = 1225;
inline constexpr uint16_t kUnterminatedCall = 1226;
inline constexpr uint16_t kCannotFindQuoted = 1327;
inline constexpr uint16_t kCannotFindAngled = 1328;
inline constexpr uint16_t kParameterExpected = 1329;
inline constexpr uint16_t kEmptyParentheses = 1331;
inline constexpr uint16_t kAnswerClose = 1341;
inline constexpr uint16_t kTokensExpected = 1342;
inline constexpr uint16_t kIncludeTooDeep = 1404;
inline constexpr uint16_t kInvalidOption = 1406;
inline constexpr uint16_t kEofInString = 2057;
inline constexpr uint16_t kQuotedTooLong = 2058;
inline constexpr uint16_t kEmptyCharacter = 2059;
inline constexpr uint16_t kTooManySuffixes = 2062;
inline constexpr uint16_t kIntegerSuffix = 2065;
inline constexpr uint16_t kRadixSuffix = 2066;
inline constexpr uint16_t kNoExponentDigits = 2068;
inline constexpr uint16_t kHexFloating = 2069;
inline constexpr uint16_t kFloatingSuffix = 2070;
inline constexpr uint16_t kDotDot = 2071;
inline constexpr uint16_t kInvalidCharacter = 2073;
inline constexpr uint16_t kInvalidHex = 2076;
inline constexpr uint16_t kInvalidMultibyte = 2077;
inline constexpr uint16_t kInvalidOctalCharacter = 2084;  // also a warning
inline constexpr uint16_t kNearWideString = 2091;
inline constexpr uint16_t kNearWideCharacter = 2092;
inline constexpr uint16_t kNearToken = 2093;
inline constexpr uint16_t kDetected = 2094;
inline constexpr uint16_t kNearCharacter = 2096;
inline constexpr uint16_t kNearString = 2097;
inline constexpr uint16_t kBackslashInInput = 3070;
inline constexpr uint16_t kErrorDirective = 4077;
inline constexpr uint16_t kDefaultName = 4078;
inline constexpr uint16_t kPredefineName = 4079;
inline constexpr uint16_t kDollarInInput = 4124;
// The parser's texts, set into the syntax-error messages.
inline constexpr uint16_t kSyntaxError = 1010;
inline constexpr uint16_t kParserStackOverflow = 1011;
// Warnings.
inline constexpr uint16_t kArgumentsToPlainMacro = 1227;
inline constexpr uint16_t kUnterminatedCharacter = 1230;
inline constexpr uint16_t kUnterminatedString = 1231;
inline constexpr uint16_t kTokenAfterPragmaWord = 1346;
inline constexpr uint16_t kLongLongSuffix = 2067;
inline constexpr uint16_t kCharacterTooLong = 2078;
inline constexpr uint16_t kNewlineInString = 2080;
inline constexpr uint16_t kHexEscapeTransition = 2584;
inline constexpr uint16_t kLongLong = 3011;
inline constexpr uint16_t kHexEscapeTooLong = 3045;
inline constexpr uint16_t kCommentEndOutside = 3046;
inline constexpr uint16_t kHexEscapeNoDigit = 3047;
inline constexpr uint16_t kUnknownEscape = 3062;
inline constexpr uint16_t kUnknownEscapeOctal = 3410;
inline constexpr uint16_t kIncludeNameTooLong = 4501;
inline constexpr uint16_t kIncludePathTooLong = 4502;
inline constexpr uint16_t kCannotOpenMessageFile = 7001;
// The rule checks: "m" 8009 and 87xx, "e" and the rule sets 9xxx.
inline constexpr uint16_t kUnknownDirective = 8009;
inline constexpr uint16_t kEmptyNameTest = 8702;
inline constexpr uint16_t kTooManyArguments = 8705;
inline constexpr uint16_t kTooFewArguments = 8706;
inline constexpr uint16_t kPreviousDefinition = 8713;
inline constexpr uint16_t kDirectiveWhiteSpace = 8716;
inline constexpr uint16_t kEofInComment = 8719;
inline constexpr uint16_t kCannotDefine = 8722;
inline constexpr uint16_t kRedefined = 8723;
inline constexpr uint16_t kTokenAfterUndef = 8724;
inline constexpr uint16_t kCannotUndefine = 8725;
inline constexpr uint16_t kTokenAfterElse = 8726;
inline constexpr uint16_t kTokenAfterEndif = 8727;
inline constexpr uint16_t kTokenAfterInclude = 8728;
inline constexpr uint16_t kFilenameExpected = 8732;
inline constexpr uint16_t kPragmaAsmUsed = 9101;
inline constexpr uint16_t kPredefinedMacroUsed = 9115;
inline constexpr uint16_t kEndasmMissing = 9125;
inline constexpr uint16_t kPragmaAsmRule = 9505;
inline constexpr uint16_t kPredefinedMacroRule = 9515;
}  // namespace key

struct MessageRow {
  uint16_t key;
  const char* text;
};

// Every key with its built-in text, sorted by key, each key once.
std::span<const MessageRow> catalogue();

// The built-in text of a key ("" for a key the catalogue does not hold).
const char* builtin_text(uint16_t key);

}  // namespace cpp
