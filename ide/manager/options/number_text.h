// The numbers every option field and dialog of the manager takes as text:
// an unsigned 32-bit value, with an optional radix prefix ("0X", "H'",
// "0N", "D'", "O'", "B'" in either case) or in the field's own radix, and
// its re-formatting in binary, octal, decimal or hexadecimal, at 32 bits
// or at the address width of the CPU series.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Radix codes of the output forms; kManRadixHexC is hexadecimal with the
// C prefix "0x" (the others are "B'", "O'", "D'" and "H'").
inline constexpr int kManRadixBin = 2, kManRadixOct = 8, kManRadixDec = 10, kManRadixHex = 16, kManRadixHexC = -1;

// 1 and value when text, blanks at its ends dropped, is a number: at most
// 255 characters, no sign, the prefix or default_radix, digits of the
// radix to the end (a number too large wraps round); else 0.
int ManCheckOptionValue(uint32_t& value, std::string_view text, int default_radix);
// The same, refusing a number beyond 32 bits instead of wrapping it.
int ManCheckOptionValueWhole(uint32_t& value, std::string_view text, int default_radix);

// The number of text re-formatted at 32 bits in the radix of the code,
// with its prefix or without (the code -1 then gives the digits of 16).
// 1, or 0 with out untouched for a text that is no number or an unknown
// code.
int ManRadixTextToPrefixedText(std::string_view text, std::string& out, int radix_code, int default_radix);
int ManRadixTextToText(std::string_view text, std::string& out, int radix_code, int default_radix);

// value at 32 bits with the prefix of the code; an unknown code leaves out
// untouched (0).
int ManNumberToRadixText(uint32_t value, std::string& out, int radix_code);
// value at 32 bits without a prefix in radix 2, 8, 10 or 16 (a negative
// radix is 16); another radix leaves out untouched (0).
int ManNumberToPlainRadixText(uint32_t value, std::string& out, int radix);
// value with the prefix of the code at the address width of the series.
int ManNumberToCpuRadixText(uint32_t value, std::string& out, int radix_code);
// An address typed as text in hexadecimal (code 16 or -1) with the digits
// the series' address width needs: 1, or 0 with out empty.
int ManFormatAddress(std::string_view text, std::string& out, int radix_code, int default_radix);

// The folder picker of the dialogs, titled 8295: 1 and the chosen folder,
// or 0 and folder unchanged when cancelled.
int ManBrowseForFolder(std::string& folder);

// A list box as the dialogs show one: its items, and the width its lines
// may scroll over.
class ManListBoxView {
 public:
  virtual ~ManListBoxView() = default;
  virtual std::vector<std::string> items() const = 0;
  virtual void set_horizontal_extent(int pixels) = 0;
};
// Lets the list box scroll over its longest item: 8 pixels a character.
// The extent set.
int ManListBoxFitExtent(ManListBoxView& list_box);
