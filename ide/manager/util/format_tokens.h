// The tokenizer of the manager's placeholder texts: tool commands, the
// syntax checks of the settings fields and the error-jump patterns all
// take their elements with it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Takes one character off the front of text: a whole run of white space
// (blank, tab, carriage return, new line) gives " ", any other character
// (a Shift-JIS pair is one) itself; an empty text gives "". The length
// that remains.
size_t ManNextCharToken(std::string_view& text, std::string& out);

// Takes one element off the front of text: a conversion "%f" (f F l h * [
// x X d D e E a A), "%%" as "%", with escapes "\%", "\\", "\]" as that
// character and "\t" as a blank, else a character token. A "%" or, with
// escapes, a "\" followed by anything else shows 8214 or 8217, leaves text
// as it was and gives "".
void ManNextFormatElement(std::string& out, std::string_view& text, bool escapes);

// What the last element was, for the error-line scan: a conversion, and
// whether a "]" was read as a character (the end of a "%[" set).
struct ManFormatFlags {
  bool conversion = false;
  bool closing_bracket = false;
};
const ManFormatFlags& ManLastFormatFlags();
