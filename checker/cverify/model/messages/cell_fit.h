// How a cell of the message list is shortened to its column: the longest
// head of its characters that fits with "..." after it, whatever the font.
#pragma once

#include <cstddef>
#include <functional>

namespace cverify::messages {

inline constexpr const char* kCellEllipsis = "...";
// The room a cell keeps besides its text: the first column's, the others'.
inline constexpr int kFirstCellOffset = 4, kOtherCellOffset = 12;

// The number of characters of a text of length characters to show before
// kCellEllipsis in a column width wide; length itself when the whole text
// fits (offset added). head_width(n) is the width of the first n
// characters; at least one character is kept.
size_t FitCellLength(size_t length, int width, int offset, int ellipsis_width,
                     const std::function<int(size_t)>& head_width);

}  // namespace cverify::messages
