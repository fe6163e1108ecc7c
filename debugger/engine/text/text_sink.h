// A bounded text sink for the printers: a write position and the room
// left, one character a unit; a terminator always stands at the position.
#pragma once

#include <cstddef>

struct TextSinkState {
  char* position = nullptr;
  size_t remaining = 0;
};
TextSinkState& text_sink_state();

// The buffer holds capacity characters and the terminator.
void tx_set_sink(char* buffer, size_t capacity);
// Appends s while room remains; the write position.
char* tx_put(const char* s);
// Moves the position back n characters, giving them back to the room.
void tx_back(size_t n);
size_t tx_remaining();
