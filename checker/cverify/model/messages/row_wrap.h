// How a printed row wider than the page goes on in pieces: a piece ends
// where its next character would pass the width, and a piece that would
// end in a character that is no letter or digit gives that character to
// the next piece, which keeps it with its own first character whatever
// their width. Every piece holds at least one character.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace cverify::messages {

// The end of each piece of a row of length characters, the last one
// length. fits(at, n) tells whether the n characters from at fit the
// width (a head that fits has every shorter head fit too); word(i) whether
// character i is a letter or a digit. Each piece costs a few measures of
// heads at most twice its length.
std::vector<size_t> WrapRow(size_t length, const std::function<bool(size_t at, size_t n)>& fits,
                            const std::function<bool(size_t i)>& word);

}  // namespace cverify::messages
