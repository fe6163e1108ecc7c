// The instruction disassembler and length decoder: the layer's, on the
// chip code the debugger reported.
#include "targets/iface/dasm.h"
#include "targets/iface/exports.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/target.h"

namespace wv513f3::disasm {

// The disassembler's tables are constant; there is never anything to
// prepare.
int32_t prepare_tables() { return 0; }

}  // namespace wv513f3::disasm

using namespace wv513f3;

extern "C" int32_t WvdiDecodeDisasm(const uint32_t* address, uint16_t available, const uint8_t* bytes,
                                    int32_t* length, int32_t size, char* text, int32_t /*options*/) {
  return wvdi::decode_disasm(machine().config.reported_chip, address, available, bytes, length, size, text);
}
extern "C" int32_t WvdiDecodeInsLen(const uint8_t* bytes) {
  return wvdi::DasmInstructionLength(machine().config.reported_chip, bytes);
}
extern "C" int32_t WvdiDecodeTable_fix() { return disasm::prepare_tables(); }
