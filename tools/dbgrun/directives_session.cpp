// The memory map, the program image, the stop status and the reset.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "common/abs_image/abs_image.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kRegIp = 0x4006;
inline constexpr size_t kStateTextSize = 32;

// The labels of the image loaded last: the program's symbols for the
// engine's lookups (the kernel's tables, the names in stop reports).
struct ImageSymbols {
  // Both maps hold addresses cut to 24 bits and are filled with emplace, so the first entry for a
  // key stays. If labels A and B, in that order, both lie at FF0000, each name finds FF0000 but
  // the address gives back A.
  std::map<std::string, uint32_t> address;
  std::map<uint32_t, std::string> name;  // the first label of an address
};
ImageSymbols& image_symbols() {
  static ImageSymbols s;
  return s;
}

// Returns 1 when the name is known; otherwise 0, with out left untouched.
int image_address_of(const char* name, deb_addr* out) {
  const auto it = image_symbols().address.find(name);
  if (it == image_symbols().address.end()) return 0;
  *out = {it->second, 0, 0};
  return 1;
}

// The address is masked as the map's keys are, so bits above the 24th do not spoil the match. A
// name longer than the buffer is cut to size - 1 characters and still counts as found.
int image_text_of(const deb_addr* a, char* dst, int size) {
  const auto it = image_symbols().name.find(a->address & 0xFFFFFF);
  if (it == image_symbols().name.end()) return 0;
  std::snprintf(dst, static_cast<size_t>(size), "%s", it->second.c_str());
  return 1;
}

constexpr ProgramSymbols kImageSymbols{image_address_of, image_text_of};

void take_labels(const abs_image::Image& image) {
  ImageSymbols& s = image_symbols();
  // Labels do not accumulate: those of the image before are dropped, even when the new one has
  // none.
  s = {};
  for (const abs_image::Label& l : image.labels) {
    s.address.emplace(l.name, l.address & 0xFFFFFF);
    s.name.emplace(l.address & 0xFFFFFF, l.name);
  }
  // The tables are filled before the lookups are installed and the kernel's findings reset, so a
  // search made afterwards sees only the new labels.
  install_program_symbols(&kImageSymbols);
  // What the kernel's lookups found in the program before is forgotten.
  rtos_symbols_reset(1);
}

}  // namespace

Outcome map_directive(const Words& w) {
  uint32_t start = 0, end = 0, kind = 0;
  if (w.size() != 4 || !hex_word(w[1], start, 0xFFFFFF) || !hex_word(w[2], end, 0xFFFFFF) || !hex_word(w[3], kind, 0xFF))
    return usage_of(w);
  const WvdiMapRecord area{{start, 0, 0}, end, static_cast<int32_t>(kind), {}};
  if (CallWvdiMapSet(&area) == 0) say("map " + hex6(start) + "-" + hex6(end) + " " + w[3]);
  return done();
}

// The memory image of an absolute module: read whole before a byte is
// written, so a refused module leaves memory as it was.
Outcome image_directive(const Words& w) {
  if (w.size() != 2) return usage_of(w);
  abs_image::Image image;
  const abs_image::Refusal refusal = abs_image::read(w[1], image);
  if (refusal.kind == abs_image::Refusal::Kind::kCannotOpen) return refused("image " + w[1] + ": cannot open the file");
  if (refusal.kind != abs_image::Refusal::Kind::kNone) return refused("image " + w[1] + ": " + abs_image::reason(refusal));
  size_t written = 0;
  for (const abs_image::Text& t : image.texts) {
    for (size_t done_bytes = 0; done_bytes < t.bytes.size();) {
      // The write count is 16 bits wide, so a longer text goes out in pieces: 70000 bytes are
      // written as 65535 and then 4465.
      const auto n = static_cast<uint16_t>(std::min<size_t>(0xFFFF, t.bytes.size() - done_bytes));
      const deb_addr at{static_cast<uint32_t>(t.address + done_bytes) & 0xFFFFFF, 0, 0};
      // A short write ends the directive at once. Pieces already written stay in memory, while the
      // labels and the instruction pointer keep their former values because both are set only
      // after the last text.
      if (mem_write(&at, 1, n, t.bytes.data() + done_bytes) != n) return done();
      done_bytes += n;
      written += n;
    }
  }
  take_labels(image);
  std::string line = "image " + w[1] + " bytes=" + std::to_string(written);
  // An image without an entry address leaves the instruction pointer alone and its line ends after
  // the byte count.
  if (image.entry) {
    if (reg_write(kRegIp, *image.entry) != 0) return done();
    line += " entry=" + hex6(*image.entry);
  }
  say(line);
  return done();
}

Outcome status_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  const stop_status& s = *brk_cause_record();
  char state[kStateTextSize];
  exec_state_text(state, sizeof state);
  deb_addr stop{};
  stop_status_pc(&s, &stop);
  say(std::string("status ") + state + " cause=" + std::to_string(s.word[kStopCause]) + " at=" +
      hex6(stop.address) + " data=" + hex6(stop_access_address(&s).address));
  return done();
}

Outcome reset_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  // The registers are positioned only once the target reset has succeeded, and the instruction
  // pointer is read after both, so the line shows where the next run starts.
  if (exec_reset_target(0) != 0 || reg_position_after_reset() != 0) return done();
  uint32_t ip = 0;
  if (reg_read(kRegIp, &ip) == 0) say("reset IP=" + hex6(ip));
  return done();
}

}  // namespace dbgrun
