// The debug pseudo-device's answers: a small memory image and register
// file of the second emulator model's command set, and dialogs for what
// only a developer can say. Process-wide, as the device is.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trans {

inline constexpr size_t kPseudoReplyBufferSize = 2048;
inline constexpr int kPseudoRegisterCount = 24;
// The chip value the identification reports; the target layer hands it
// in (0 without one).
void set_pseudo_chip_source(int32_t (*chip)());

// Builds the reply frame to a request body (the command byte first,
// doubled DLEs already made single) in out; its length, or 0 when the
// responder refuses the request (an unknown command, a register number
// above 23, a refused unmapped write, a reply that would not fit).
size_t pseudo_respond(uint8_t channel, uint8_t sequence, const uint8_t* request, size_t n, uint8_t* out,
                      size_t capacity);

// Back to the state at load: no memory, strict, counter 0, dialogs'
// values cleared.
void reset_pseudo_responder();

}  // namespace trans
