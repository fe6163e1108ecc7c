// The front end's token record and its kinds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qasm::fe {

enum TokenKind : int32_t {
  kTokNone = 0,
  kTokName = 1,
  kTokString = 2,      // text keeps the quotes; value: characters between them
  kTokInteger = 3,
  kTokFloat = 4,       // value: exponent letter, 0 none or E, 1 S, 2 D, 4 X
  kTokChar = 5,        // text keeps the quotes; value: the packed bytes
  kTokRegister = 6,    // value: group * 65536 + index
  kTokOpWord = 7,      // value: an OperatorWord
  kTokLocation = 8,    // "$" once the operand parser has changed it
  kTokEnd = 10,        // end of statement
  kTokShl = 19,        // <<
  kTokShr = 20,        // >>
  kTokLe = 21,         // <=
  kTokGe = 22,         // >=
  kTokEq = 23,         // ==
  kTokNe = 24,         // !=
  kTokAndAnd = 25,     // &&
  kTokOrOr = 26,       // ||
  kTokMarker = 31,     // value: a MarkerCode
  kTokBlank = 32,
  kTokDollar = '$',    // the location word as scanned
  kTokBad = 127,       // value: the message reported, or 0
};
// Any other single character is a token of its own code.

enum OperatorWord : uint32_t {
  kOpSizeof = 0, kOpBitadr = 1, kOpBitpos = 2, kOpPage = 3, kOpBnksec = 4, kOpBnksym = 5,
};

enum MarkerCode : uint32_t {
  kMarkM = 0, kMarkS = 1, kMarkC = 2, kMarkT = 3, kMarkX = 4, kMarkA = 5, kMarkB = 6,
  kMarkG = 7, kMarkH = 8, kMarkI = 9, kMarkJ = 10, kMarkN = 11, kMarkE = 12,
};

// The scanner's token is a view into the line it scans, valid until the
// next line is read; a copy keeps its text in a string of its own.
struct Token {
  int32_t kind = kTokNone;
  uint32_t value = 0;
  const std::string* file_name = nullptr;   // the source file of the token
  uint32_t line = 0;
  uint32_t position = 0;                    // statement position
  std::string_view text;                    // as written, at most 4095 characters

  Token() = default;
  Token(const Token& other) { *this = other; }
  Token& operator=(const Token& other) {
    kind = other.kind;
    value = other.value;
    file_name = other.file_name;
    line = other.line;
    position = other.position;
    set_text(other.text);
    return *this;
  }
  // The text becomes the token's own.
  void set_text(std::string_view t) {
    own_.assign(t);
    text = own_;
  }
  // The other's fields, its text kept as the view it is: for a holder that
  // is done with the token before what the text views changes.
  void view_of(const Token& other) {
    kind = other.kind;
    value = other.value;
    file_name = other.file_name;
    line = other.line;
    position = other.position;
    text = other.text;
  }
  // Room for texts of the token's own without a later allocation.
  void reserve(size_t n) { own_.reserve(n); }

 private:
  std::string own_;
};

}  // namespace qasm::fe
