#include "debugger/engine/text/text_sink.h"

namespace {
TextSinkState g_sink;
}  // namespace

TextSinkState& text_sink_state() { return g_sink; }

void tx_set_sink(char* buffer, size_t capacity) {
  g_sink.position = buffer;
  g_sink.remaining = capacity;
  if (buffer) *buffer = 0;
}

char* tx_put(const char* s) {
  TextSinkState& t = g_sink;
  if (!t.position) return nullptr;
  while (s && *s && t.remaining > 0) {
    *t.position++ = *s++;
    --t.remaining;
  }
  *t.position = 0;
  return t.position;
}

void tx_back(size_t n) {
  TextSinkState& t = g_sink;
  if (!t.position) return;
  t.position -= n;
  t.remaining += n;
  *t.position = 0;
}

size_t tx_remaining() { return g_sink.remaining; }
