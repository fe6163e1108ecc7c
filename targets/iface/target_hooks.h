// What the export layer every target module shares asks of the module
// it is linked into. Each module defines these once, as it defines
// layer_state().
#pragma once

#include <cstdint>

namespace wvdi::hooks {

// A command of WvdiEnvSendCommand that the target answers itself: true,
// with its answer in *answer. The layer keeps every other command.
bool command(int32_t command, intptr_t value, int32_t* answer);

// A status kind of WvdiEnvGetStatus that the target answers itself:
// true once *out and *out2 (either may be null) are written.
bool status(int32_t kind, int32_t* out, int32_t* out2);

// Reads count bytes of target memory for the instruction-group query;
// false when they cannot be read.
bool read_memory(uint32_t address, uint8_t* out, int count);

// The largest transfer lengths the target takes, send and receive, in
// bytes: the limits of WvdiEnvSetSendLength and WvdiEnvSetReceiveLength
// and the answer of WvdiEnvReadComNumber.
void com_maxima(int32_t* send, int32_t* receive);

}  // namespace wvdi::hooks
