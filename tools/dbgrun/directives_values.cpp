// Floating-point values and the decoder: a literal's bytes, text and
// change of size, and the instructions in target memory.
#include <algorithm>
#include <string>

#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/helpers/float_values.h"
#include "debugger/engine/memory/memory_access.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrBadFloat = 33, kErrUnderflow = 4097, kErrOverflow = 4098;
inline constexpr int kLongestInstruction = 7;
inline constexpr int kDecodeTextSize = 256;
inline constexpr uint32_t kMostInstructions = 4096;

bool size_word(const std::string& w, int& out) {
  uint32_t n = 0;
  if (!count_word(w, n, 12) || (n != 4 && n != 8 && n != 12)) return false;
  out = static_cast<int>(n);
  return true;
}

std::string bytes_text(const uint8_t* b, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i) s += ' ';
    s += hex2(b[i]);
  }
  return s;
}

// " 1.5S+0", or "(no text)" for infinity and not-a-number.
std::string value_text(const uint8_t* value, int size) {
  char text[kFpTextRoom];
  return fp_to_text(value, text, size) == 0 ? std::string(text) : std::string("(no text)");
}

// As the evaluator reports a converter's code.
void push_code(int code) {
  if (code & kFpOverflow) err_push(kErrOverflow);
  else if (code & kFpUnderflow) err_push(kErrUnderflow);
}

}  // namespace

// `.float TEXT [SIZE [TO]]`: the literal's bytes in the target's order,
// its size and code and its text; with TO the value changed to that size.
Outcome float_directive(const Words& w) {
  int default_size = 4, to = 0;
  if (w.size() < 2 || w.size() > 4 || (w.size() > 2 && !size_word(w[2], default_size)) ||
      (w.size() > 3 && !size_word(w[3], to)))
    return usage_of(w);
  uint8_t value[12] = {};
  int size = 0;
  const int code = fp_from_text(w[1].c_str(), value, &size, default_size);
  if (code == kFpMalformed) {
    err_push(kErrBadFloat);
    return done();
  }
  say("float " + w[1] + " = " + bytes_text(value, size) + " size=" + std::to_string(size) + " code=" +
      std::to_string(code) + " text=" + value_text(value, size));
  push_code(code);
  if (to) {
    uint8_t converted[12] = {};
    const int c = fp_convert(value, converted, size, to);
    say("to " + std::to_string(to) + " = " + bytes_text(converted, to) + " code=" + std::to_string(c) + " text=" +
        value_text(converted, to));
  }
  return done();
}

// `.dis ADDR [COUNT]`: COUNT instructions (1 when not given) from ADDR.
Outcome dis_directive(const Words& w) {
  deb_addr at{};
  uint32_t count = 1;
  if (w.size() < 2 || w.size() > 3 || !address_word(w[1], at) ||
      (w.size() == 3 && !count_word(w[2], count, kMostInstructions)))
    return usage_of(w);
  for (uint32_t i = 0; i < count; ++i) {
    // Near the end of memory fewer than seven bytes can be read.
    uint8_t bytes[kLongestInstruction] = {};
    const auto room = static_cast<uint16_t>(std::min<uint32_t>(kLongestInstruction, 0x1000000 - at.address));
    const int have = mem_read(&at, 1, room, bytes);
    if (have == 0) return done();
    const int length = dasm_insn_length(bytes, have);
    if (length <= 0) return refused("no instruction at " + hex6(at.address));
    char text[kDecodeTextSize] = {};
    int32_t decoded = 0;
    if (dasm_decode(&at, bytes, length, text, sizeof text, &decoded) != 0 || decoded <= 0)
      return refused("no instruction at " + hex6(at.address));
    say(hex6(at.address) + "  " + bytes_text(bytes, decoded) + "  " + text);
    if (addr_advance(&at, static_cast<uint32_t>(decoded)) != 0) break;
  }
  return done();
}

// `.disradix R`: the radix the decoder is given.
Outcome disradix_directive(const Words& w) {
  uint32_t radix = 0;
  if (w.size() != 2 || !count_word(w[1], radix, 16)) return usage_of(w);
  if (dasm_set_radix(static_cast<int>(radix)) != 0) return refused("no radix " + w[1] + ": 2, 8, 10 or 16");
  say("disradix " + std::to_string(dasm_get_radix()));
  return done();
}

}  // namespace dbgrun
