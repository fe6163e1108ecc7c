// The texts of the check diagnostics the check layer raises, by number:
// the catalogue's check rows and the built-in texts when no message file
// is loaded.
#pragma once

#include <cstdint>
#include <iterator>

namespace chk {

// One built-in diagnostic. A row carries no item: whether a check is printed is decided by the
// code that raises it, which tests run.items before it calls check_warning. Adding a row therefore
// gives a number its words but does not switch any check on. Rows are plain literals, so the table
// and the searches over it can be evaluated at compile time.
struct CheckText {
  // The key that check_text searches by and that callers pass as a bare literal, for example
  // check_warning(run, 8338, ...). Changing a number here without changing its callers cuts them
  // off from the text. Numbers are unique within the table and fit 16 bits.
  uint16_t number;
  // check_warning and check_error do not consult this letter: the kind of a raised diagnostic
  // follows from which of the two is called. A row's letter and its call sites therefore have to
  // be kept in agreement by hand.
  char severity;  // 'W' or 'E'
  // A format whose % directives take the caller's DiagArgs in order, so a change of wording must
  // keep their number, order and kind. Row 8206 has %d and then %O, and constant_condition passes
  // the constant's value first and the operator's spelling second; row 8207 has the 0 in its words
  // and takes the spelling alone. The pointer refers to a string literal, which lives as long as
  // the program and is never freed.
  const char* text;
};

// Rows stand in strictly rising order of number, and the asserts below stop the build when that or
// the row count is broken. A new row goes between its neighbours, not at the end: 8201 would
// belong between 8200 and 8202. Different numbers may share one wording, as 9503 and 9504 do,
// because the items that switch them on can differ; such rows must not be merged. Being inline,
// the table is one object however many sources include this header.
inline constexpr CheckText kCheckTexts[] = {
    {8005, 'W', "static variable `%D' unused"},
    {8006, 'W', "local variable `%D' unused"},
    {8008, 'W', "enumerator list has optional comma"},
    {8009, 'W', "unknown # directive"},
    {8011, 'W', "semicolon expected at the end of member declaration"},
    {8013, 'W', "numeric octal constant contains `8' or `9'"},
    {8020, 'W', "external declaration has no declaration specifier"},
    {8043, 'W', "pointer variable is specified escape sequence `\\x'"},
    {8046, 'W', "local variable `%D' may be used before it is set"},
    {8047, 'W', "unmodifiable object `%D'"},
    {8058, 'W', "`*/' exists outside of comment"},
    {8060, 'W', "invalid struct/union member declaration: name required"},
    {8087, 'W', "pointer variable `%D' may be used before it is set"},
    {8088, 'W', "external function `%D' is used but not defined"},
    {8098, 'E', "local variable `%D' is used but undeclared"},
    {8200, 'W', "division by 0"},
    {8202, 'W', "suspicious assignment operator in conditional expression: %O"},
    {8203, 'W', "suspicious assignment operator in loops: %O"},
    {8206, 'W', "conditional expression is constant %d: %O"},
    {8207, 'W', "conditional expression is constant 0: %O"},
    {8208, 'W', "floating point division by 0: %O"},
    {8210, 'W', "shift count %X is negative: %O"},
    {8211, 'W', "shift count %X is too large for `%T': %O"},
    {8213, 'W', "cast expression cannot be lvalue"},
    {8302, 'W', "character constant too long"},
    {8305, 'W', "decimal integer constant `%s' is too large"},
    {8306, 'W', "octal integer constant `%s' is too large"},
    {8307, 'W', "hexadecimal integer constant `0x%s' is too large"},
    {8314, 'W', "too large integer constant for radix %d"},
    {8335, 'W', "unsigned integer `%D' cannot calculate of compare"},
    {8338, 'W', "subscript of array `%D' is invalid"},
    {8401, 'W', "promoted to `int' with value preserved rule"},
    {8403, 'W', "incompatible types between pointer to void and pointer to function"},
    {8407, 'W', "type of bit-field member `%D' is not `int', `signed int' or `unsigned int'"},
    {8417, 'W', "%Z incompatible pointer types from `%T' to `%T': %O"},
    {8427, 'W', "type of expression is `%T'"},
    {8431, 'W', "assignment from `%T' to `%T'"},
    {8500, 'W', "both return nothing and return value are used in function `%D'"},
    {8501, 'W', "parameter `%D' unused"},
    {8502, 'W', "non void type function `%D' is expected to return value"},
    {8503, 'W', "type mismatch in function prototype"},
    {8504, 'W', "ellipsis mismatch in function parameter: parameter %d"},
    {8505, 'W', "type mismatch in function prototype: parameter %d"},
    {8506, 'W', "number of function parameters is different: parameter %d"},
    {8521, 'W', "return nothing is used in function `%D'"},
    {8523, 'W', "%Z incompatible pointer types: expected `%T' actual `%T': argument %d of `%D'"},
    {8524, 'W', "fixed parameter required before `...'"},
    {8540, 'W', "call function without prototype declaration: `%s'"},
    {8553, 'E', "too many arguments to function: argument %d expect %d"},
    {8554, 'W', "invalid type of argument to function"},
    {8600, 'W', "inefficient operation: result value may be ignored: %O"},
    {8601, 'W', "statement not reached"},
    {8604, 'W', "loop not entered from the entry of loop"},
    {8605, 'W', "switch clause without `default'"},
    {8608, 'W', "`break' with switchs found inside loops"},
    {8609, 'E', "`break' found outside switchs and loops"},
    {8817, 'W', "result value to be operated to signed integer is interpreted as twos complement"},
    {8822, 'W', "round mode for converted to narrow floating point follow to FLT_ROUNDS"},
    {8824, 'W', "converting integral to pointer or converting pointer to integral keep bit pattern"},
    {8825, 'W', "subtract pointer from pointer"},
    {8829, 'W', "bit-field variable `%D' is declared `int'"},
    {8833, 'W', "access to volatile object"},
    {8910, 'E', "incompatible types between `%T' and `%T'"},
    {8913, 'E', "cannot concatenate character string literal and wide character string literal"},
    {8917, 'E', "%Z: void type specified: `%D'"},
    {8921, 'E', "void type expression is used as argument: argument %d"},
    {8922, 'W', "not match parameter count without prototype and argument count"},
    {8923, 'W', "not match promote type parameter without prototype and argument"},
    {8934, 'W', "different object size"},
    {8940, 'W', "refered volatile object by non volatile object"},
    {8991, 'E', "%Z: void type specified: %O"},
    {9100, 'W', "asm statement is used"},
    {9102, 'W', "interrupt musc set function is used"},
    {9103, 'W', "interrupt musc cansel function is used"},
    {9104, 'W', "interrupt level set function is used"},
    {9105, 'W', "interrupt function qualifier is used"},
    {9106, 'W', "variable of operate I/O area is used"},
    {9108, 'W', "inline function is specified"},
    {9110, 'W', "interrupt vector table is generated"},
    {9113, 'W', "interrupt lebel is set"},
    {9114, 'W', "builtin function __wait_nop() is used"},
    {9120, 'W', "#pragma %s: syntax error: `=' is expected"},
    {9130, 'W', "#pragma %s: invalid type of interrupt function `%s'"},
    {9131, 'W', "#pragma intvect: syntax error: vectornumber is expected"},
    {9132, 'W', "#pragma %s: interrupt function `%s' is not found"},
    {9135, 'W', "#pragma intvect: vector number should be an integer value without sign"},
    {9136, 'W', "#pragma %s: invalid constant for allocated address"},
    {9200, 'W', "direct addressing is used"},
    {9201, 'W', "16bits addressing is used"},
    {9202, 'W', "24bits addressing is used"},
    {9203, 'W', "register bank number is set"},
    {9204, 'W', "without register evacuated interrupt function is used"},
    {9205, 'W', "builtin function __mul() is used"},
    {9206, 'W', "builtin function __div() is used"},
    {9207, 'W', "builtin function __mod() is used"},
    {9208, 'W', "builtin function __mulu() is used"},
    {9209, 'W', "builtin function __divu() is used"},
    {9210, 'W', "builtin function __modu() is used"},
    {9212, 'W', "stack bank is automatically distinguished"},
    {9213, 'W', "#pragma intvect: invalid constant for mode number"},
    {9214, 'W', "#pragma intvect: mode number is out of range"},
    {9215, 'W', "#pragma intvect: difference mode number for existed same vector"},
    {9502, 'W', "without register evacuated interrupt function is used"},
    {9503, 'W', "asm statement is used"},
    {9504, 'W', "asm statement is used"},
    {9506, 'W', "direct addressing is used"},
    {9507, 'W', "direct addressing is used"},
    {9508, 'W', "#pragma noinline is used"},
    {9509, 'W', "builtin function __mul() is used"},
    {9510, 'W', "builtin function __div() is used"},
    {9511, 'W', "builtin function __mod() is used"},
    {9512, 'W', "builtin function __mulu() is used"},
    {9513, 'W', "builtin function __divu() is used"},
    {9514, 'W', "builtin function __modu() is used"},
    {9520, 'W', "bector address set function __set_vect() is used"},
    {9521, 'W', "bector address set function __set_vect() is used"},
    {9522, 'W', "bank operator is used"},
    {9523, 'W', "interrupt describe function #pragma inetrrupt is used"},
    {9525, 'W', "register preserve function #pragma save_reg is used"},
    {9526, 'W', "bit-field set function __set_bit() is used"},
    {9527, 'W', "ISE set function __set_ISE() is used"},
    {9528, 'W', "ISE clear function __clr_ISE() is used"},
    {9952, 'W', "the same name with string handling function of ANSI C standard library is expected"},
    {9957, 'W', "suffix is not specified with floating-point number"},
    {9958, 'W', "variable is specified `__io' do not deterrence with optimization"},
    {9960, 'W', "builtin function __mul usable"},
    {9961, 'W', "builtin function __div usable"},
    {9962, 'W', "builtin function __mod usable"},
    {9963, 'W', "builtin function __mulu usable"},
    {9964, 'W', "builtin function __divu usable"},
    {9965, 'W', "builtin function __modu usable"},
};
// The count is written out so that a row lost or added by accident is noticed. The order check
// alone would not see a dropped row, since the remaining numbers still rise. Whoever adds or
// removes a row changes this figure in the same step.
static_assert(std::size(kCheckTexts) == 131);

// Compares each row with the one before it. The test is >=, so equal neighbours fail as well: 8200
// followed by 8200 is refused just like 8202 followed by 8200. Rising neighbours throughout mean
// that no number occurs twice anywhere in the table.
constexpr bool check_texts_sorted() {
  // Starts at 1 because the body looks back at i - 1; from 0 the index would wrap round and the
  // constant evaluation would fail.
  for (size_t i = 1; i < std::size(kCheckTexts); ++i)
    if (kCheckTexts[i - 1].number >= kCheckTexts[i].number) return false;
  return true;
}
// check_text scans from the front and would work in any order, but it stops at the first hit, so a
// repeated number would leave the later row out of reach. The strict order rules that out.
static_assert(check_texts_sorted());

// The built-in text of a check number; nullptr when it has none.
constexpr const char* check_text(uint16_t number) {
  // A linear scan that ends at the first match: 8005 is found at once, while a number without a
  // row costs a pass over the whole table. check_warning and check_error run it on each call,
  // before diag.lookup has chosen a text.
  for (const CheckText& t : kCheckTexts)
    if (t.number == number) return t.text;
  // A number may be raised without having a row here, 8602 for instance. The null then goes on to
  // diag.lookup as it is, so a new caller of this function must not read through the result
  // untested.
  return nullptr;
}

}  // namespace chk
