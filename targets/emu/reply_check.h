// The emulator command path's reply check: a transport result or an
// emulator error list turned into debugger error numbers on the error
// stack. The list's entry layout and code table belong to the target.
#pragma once

#include <cstdint>

namespace emu {

// Debugger error numbers of the reply check.
inline constexpr uint32_t kErrCommunication = 1537;
inline constexpr uint32_t kErrHardware = 9219;
// An emulator code that ends the decoding.
inline constexpr uint32_t kEndsDecoding = 6;

struct ErrorEntry {
  uint8_t code;
  bool has_address;
  uint32_t address;
};

// One target's error list: the entry size, how an entry reads, and the
// debugger error of each emulator code (kEndsDecoding for the codes that
// end it and for codes the target does not know).
struct ErrorListFormat {
  int entry_size;
  ErrorEntry (*read)(const uint8_t* entry);
  uint32_t (*error_of)(uint8_t code);
};

// The first emulator model's: 7-byte entries (code, has-address flag as
// 16 bits, address as 32 bits, big-endian).
extern const ErrorListFormat kSevenByteEntries;

// The format CheckReply decodes; the seven-byte one until a target sets
// another.
void set_error_list_format(const ErrorListFormat* format);

}  // namespace emu

// (transport result, reply bytes, bytes received) → 0, or -1 with the
// errors pushed. Entries are decoded only as far as they arrived whole; a
// count that promises more pushes 1537 once for the rest.
int CheckReply(int result, const uint8_t* reply, int length);
// Pushes the transport error of a result code with the text "(%d)".
int PushTransError(int result);
// The answer of an operation a target does not offer: error 1, -1.
int PushUnsupported();
