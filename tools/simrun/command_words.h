// What the command families of the test host share: numbers read from
// command words, hexadecimal and byte texts, calls of an export with
// their arguments in order, and the tail of every result line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tools/simrun/host.h"

namespace simrun {

std::string hex_text(uint32_t v, int digits);
// "[01 02 ...]".
std::string bytes_text(const uint8_t* b, size_t n);

inline wvdi::CallArg word(uint64_t v) { return {v, {}}; }
template <class T>
wvdi::CallArg ptr(T* p) {
  return {reinterpret_cast<uintptr_t>(p), {}};
}
int64_t call(const TargetModule& module, const char* name, std::initializer_list<wvdi::CallArg> args = {});
// The same by catalogue position (wvdi::export_index("Name"), found when
// the program is built): a run loop calls its exports so, without looking
// a name up on every instruction.
int64_t call(const TargetModule& module, size_t index, std::initializer_list<wvdi::CallArg> args = {});
// An export's answer as the 32-bit value it is.
inline std::string result_of(int64_t r) { return std::to_string(static_cast<int32_t>(r)); }

// The error stack and the logged calls, cleared for the next command.
// Each call before the tail: the operands of one expression are not
// evaluated in order.
std::string tail();

// A decimal count without sign; false for anything else.
bool decimal(const std::string& s, uint64_t& v);
// Hexadecimal up to 32 bits, without sign.
bool hexadecimal(const std::string& s, uint32_t& v);
// A public symbol of the module last loaded, else a hexadecimal address.
bool address_of(const std::string& word, uint32_t& address);

}  // namespace simrun
