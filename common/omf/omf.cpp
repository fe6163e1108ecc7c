#include "common/omf/omf.h"

namespace omf {

uint8_t check_byte(const uint8_t* bytes, size_t count) {
  uint8_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
  return static_cast<uint8_t>(~sum);
}

const char* kind_name(uint8_t) { return nullptr; }

}  // namespace omf
