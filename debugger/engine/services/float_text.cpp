#include "debugger/engine/services/float_text.h"

#include "debugger/engine/values/float_bridge.h"

int fp_to_text(const uint8_t* bytes, size_t value_size, char* buffer, size_t size) {
  if (value_size != 4 && value_size != 8) return 1;
  return fp_value_text(bytes, static_cast<int>(value_size), buffer, size);
}
