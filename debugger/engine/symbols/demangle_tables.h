// The tables of the C++ name demangler: the operator codes with their
// texts, the basic type letters and the qualifier letters.
#pragma once

#include <iterator>
#include <string_view>

// operator_at matches a code as a prefix of the input, name_text as the whole rest of a name. The
// sizeof and alignof texts carry an opening bracket that nontype_argument closes.
struct OperatorCode {
  std::string_view code;
  std::string_view text;
  bool type_operand;  // cast, sizeof and alignof take a type
};

// The three-letter codes are tried before the two-letter ones.
inline constexpr OperatorCode kOperatorCodes[] = {
    {"apl", "+=", false}, {"ami", "-=", false}, {"amu", "*=", false}, {"adv", "/=", false},
    {"amd", "%=", false}, {"aer", "^=", false}, {"aad", "&=", false}, {"aor", "|=", false},
    {"ars", ">>=", false}, {"als", "<<=", false}, {"nwa", "new[]", false}, {"dla", "delete[]", false},
    {"nw", "new", false}, {"dl", "delete", false}, {"pl", "+", false}, {"mi", "-", false},
    {"ml", "*", false}, {"dv", "/", false}, {"md", "%", false}, {"er", "^", false},
    {"ad", "&", false}, {"or", "|", false}, {"co", "~", false}, {"nt", "!", false},
    {"as", "=", false}, {"lt", "<", false}, {"gt", ">", false}, {"ls", "<<", false},
    {"rs", ">>", false}, {"eq", "==", false}, {"ne", "!=", false}, {"le", "<=", false},
    {"ge", ">=", false}, {"aa", "&&", false}, {"oo", "||", false}, {"pp", "++", false},
    {"mm", "--", false}, {"cm", ",", false}, {"rm", "->*", false}, {"rf", "->", false},
    {"cl", "()", false}, {"vc", "[]", false}, {"cs", "cast", true}, {"sz", "sizeof(", true},
    {"af", "__ALIGNOF__(", true},
};
static_assert(std::size(kOperatorCodes) == 45);

// Stops the build when a two-letter code comes before a three-letter one. With "nw" ahead of
// "nwa", operator_at would take "nw" and leave the "a" where the operand count is expected.
constexpr bool three_letter_codes_first() {
  bool two_seen = false;
  for (const OperatorCode& o : kOperatorCodes) {
    if (o.code.size() == 2) two_seen = true;
    else if (two_seen) return false;
  }
  return true;
}
static_assert(three_letter_codes_first());

// Case matters: "l" is long and "L" is long long. Signed and unsigned are not listed here, because
// type() reads them as a letter in front.
struct BasicTypeLetter {
  char letter;
  std::string_view text;
};
inline constexpr BasicTypeLetter kBasicTypeLetters[] = {
    {'v', "void"}, {'c', "char"}, {'s', "short"}, {'i', "int"}, {'l', "long"}, {'L', "long long"},
    {'h', "__int32"}, {'f', "float"}, {'d', "double"}, {'r', "long double"}, {'b', "bool"}, {'w', "wchar_t"},
};
static_assert(std::size(kBasicTypeLetters) == 12);

// type() reads qualifiers before anything else, so a letter added here must not also start a type,
// such as "P", "F" or a basic type letter.
struct QualifierLetter {
  char letter;
  std::string_view text;
};
inline constexpr QualifierLetter kQualifierLetters[] = {
    {'C', "const"}, {'V', "volatile"}, {'o', "__io"}, {'I', "__interrupt"},
};
static_assert(std::size(kQualifierLetters) == 4);

// The texts of the names that start with "__" and one of these.
struct SpecialPrefix {
  std::string_view prefix;
  std::string_view text;
};
// The prefixes leave out the leading "__", which top() has already read. The texts end in a blank
// because the decoded entity is appended directly.
inline constexpr SpecialPrefix kFlagPrefixes[] = {
    {"CBI__", "can-be-instantiated flag for "},
    {"DNI__", "do-not-instantiate flag for "},
    {"TIR__", "template-instantiation-request flag for "},
    {"LSG__", "initialization guard variable for "},
};
static_assert(std::size(kFlagPrefixes) == 4);
