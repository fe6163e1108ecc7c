// The token codes the lexer hands the grammar, and the one word of value
// each carries. The grammar's tables are generated from the same codes
// (grammar.y declares them with these numbers), so a code is never
// renumbered.
#pragma once

#include <cstdint>

namespace cc {

struct IdentRec;
struct TreeNode;

enum Token : int {
  kTokEnd = 0,
  kTokError = 256,
  kTokIdent = 258,
  kTokIntConst = 259,  // also character constants
  kTokFloatConst = 260,
  kTokString = 261,
  kTokAlignof = 262,  // no keyword produces it
  kTokAsm = 263,
  kTokBreak = 265,
  kTokCase = 266,
  kTokContinue = 270,
  kTokDefault = 271,
  kTokDo = 273,
  kTokElse = 275,
  kTokEnum = 276,
  kTokFor = 280,
  kTokGoto = 281,
  kTokIf = 282,
  kTokReturn = 288,
  kTokSizeof = 291,
  kTokSwitch = 295,
  kTokWhile = 300,
  kTokStorageClass = 301,  // value 1 auto, 2 extern, 3 register, 4 static, 5 typedef
  kTokTypeSpec = 302,      // value: the specifier bit
  kTokTypedefName = 303,   // value: the IdentRec
  kTokStructUnion = 304,   // value 0x100 struct, 0x200 union
  kTokQualifier = 305,     // value: the qualifier bit
  kTokNot = 306,           // !
  kTokAmp = 309,           // &
  kTokAndAnd = 310,        // &&
  kTokLParen = 311,
  kTokRParen = 312,
  kTokStar = 313,
  kTokComma = 316,
  kTokArrow = 320,  // ->
  kTokDot = 321,
  kTokCaret = 322,
  kTokEllipsis = 323,
  kTokColon = 325,
  kTokSemicolon = 326,
  kTokQuestion = 345,
  kTokLBracket = 346,
  kTokRBracket = 347,
  kTokLBrace = 348,
  kTokBar = 349,     // |
  kTokOrOr = 350,    // ||
  kTokRBrace = 351,
  kTokTilde = 352,
  kTokAssignOp = 353,  // value: node kind 9 =, 10 <<=, 11 >>=, 12 ^=, 13 |=, 14 *=, 15 /=, 16 %=, 17 &=, 18 +=, 19 -=
  kTokAddOp = 354,     // value 314 +, 318 -
  kTokMulOp = 355,     // value: node kind 30 /, 31 %
  kTokRelOp = 356,     // value: node kind 24 <, 25 <=, 26 >, 27 >=
  kTokIncOp = 357,     // value 315 ++, 319 --
  kTokEqOp = 358,      // value: node kind 22 ==, 23 !=
  kTokShiftOp = 359,   // value: node kind 28 <<, 29 >>
};

// The values the add and increment tokens carry.
constexpr int kValuePlus = 314;
constexpr int kValueMinus = 318;
constexpr int kValueIncrement = 315;
constexpr int kValueDecrement = 319;

// One pointer-sized word: what the grammar's value stack holds.
union TokenValue {
  intptr_t number;  // keyword, operator and specifier values
  IdentRec* ident;  // identifiers and typedef names
  TreeNode* node;   // constants and string literals
  void* pointer;
};
static_assert(sizeof(TokenValue) == sizeof(void*));

}  // namespace cc
