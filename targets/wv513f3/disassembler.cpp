// The instruction disassembler and length decoder.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"

namespace wv513f3::disasm {

// The disassembler's tables are constant; there is never anything to
// prepare.
int32_t prepare_tables() { return 0; }

}  // namespace wv513f3::disasm

// Not offered until instructions disassemble.
extern "C" int32_t WvdiDecodeDisasm(const uint32_t*, uint16_t, const uint8_t*, int32_t*, int32_t, char*, int32_t) {
  return wvdi::not_available();
}
extern "C" int32_t WvdiDecodeInsLen(const uint8_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiDecodeTable_fix() { return wvdi::not_available(); }
extern "C" void WvdiDecodeTable_free() { wvdi::not_available(); }
