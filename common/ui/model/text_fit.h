// The longest head of a text that still fits somewhere (a column's width,
// a byte limit): fits(n) tells whether the first n characters do, and a
// head that fits has every shorter head fit too. The search steps from a
// guess (or from one character) by doubling strides until it passes the
// answer, then halves between the last two, so a text of any length costs
// a few dozen tests of heads at most about twice as long as the answer,
// and a good guess (the last piece of a wrapped text) a couple of tests;
// never one test a character.
#pragma once

#include <cstddef>
#include <functional>

namespace ui {

// The largest n in 0..length for which fits(n) holds (fits(0) is taken as
// true and never asked). guess, when not 0, is where the search starts.
size_t longest_fitting_head(size_t length, const std::function<bool(size_t)>& fits, size_t guess = 0);

}  // namespace ui
