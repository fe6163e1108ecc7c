/*
 * Turns a target float into decimal text: the bytes are put in host order, copied into a float or
 * double, and printed.
 */
#include "debugger/engine/services/float_text.h"

#include <cstdio>
#include <cstring>

#include "debugger/engine/target/target_queries.h"

namespace {

// The bytes least significant first, as the host holds its floats.
void host_order(const uint8_t* bytes, size_t n, uint8_t* out) {
  const bool big = tgt_big_endian() != 0;
  // With four big-endian bytes, out[0] takes bytes[3] and out[3] takes bytes[0].
  for (size_t i = 0; i < n; ++i) out[i] = bytes[big ? n - 1 - i : i];
}

}  // namespace

int fp_to_text(const uint8_t* bytes, size_t value_size, char* buffer, size_t size) {
  uint8_t raw[8];
  int n = 0;
  if (value_size == 4) {
    host_order(bytes, 4, raw);
    float f;
    std::memcpy(&f, raw, 4);
    n = std::snprintf(buffer, size, "%.9g", static_cast<double>(f));
  } else if (value_size == 8) {
    host_order(bytes, 8, raw);
    double d;
    std::memcpy(&d, raw, 8);
    n = std::snprintf(buffer, size, "%.17g", d);
  } else {
    return 1;
  }
  // snprintf returns the length the whole text needs, so a result equal to size already means it
  // was cut.
  return n > 0 && static_cast<size_t>(n) < size ? 0 : 1;
}
