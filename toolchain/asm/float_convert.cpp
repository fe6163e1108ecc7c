/*
 * Both conversions report any input as malformed and leave the output bytes unwritten.
 */
#include "toolchain/asm/float_convert.h"

namespace qasm {

int convert_float(std::string_view, std::string_view, int, uint8_t*) { return kFloatMalformed; }
int convert_constant(std::string_view, uint32_t, const FloatMode&, uint8_t*) { return kConstMalformed; }

}  // namespace qasm
