// The helpers every part of a target's interface layer stands on: the
// error numbers it pushes, allocation that reports exhaustion, address
// arithmetic on the debugger's records, and text and file helpers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "targets/iface/records.h"

namespace wvdi {

// Debugger error numbers a target pushes.
inline constexpr uint32_t kErrNotAvailable = 1;
inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kErrAddress = 13;
inline constexpr uint32_t kErrMapArea = 263;
inline constexpr uint32_t kErrNoMemory = 264;
inline constexpr uint32_t kErrOutsideMap = 267;
inline constexpr uint32_t kErrFileRead = 513;
inline constexpr uint32_t kErrFileClose = 514;
inline constexpr uint32_t kErrFileOpen = 515;
inline constexpr uint32_t kErrSetUp = 8706;

inline constexpr uint32_t kAddressMask = 0xFFFFFF;

// The answer of every operation a target does not offer: error 1 pushed,
// the push's answer returned.
int32_t not_available();

// A block of size bytes in *out (null on failure); 0, or the answer of
// pushing error 264 when the heap refuses.
int32_t allocate(size_t size, void** out);
// Frees a block from allocate and nulls the pointer; a null one is left.
void release(void** block);

// Moves the address of a record down by count bytes; an address below
// count pushes error 13, keeps the address and answers the push's answer.
int32_t addr_sub(deb_addr* address, uint32_t count);

// Copies n bytes; answers n.
int32_t copy_bytes(void* to, const void* from, int32_t n);
// Copies a text with its terminator; answers its length.
int32_t copy_text(char* to, const char* from);
// Appends a text; answers the new length.
int32_t append_text(char* to, const char* from);
// Compares at most len - 1 characters: -1 when either text is null, else
// the difference of the first differing characters (0 when none differ).
int32_t compare_text(const char* a, const char* b, int32_t len);

// Size of a file opened for reading; -1 when it cannot be opened or is
// empty.
long long readable_file_size(const char* path);

}  // namespace wvdi
