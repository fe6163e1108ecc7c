/*
 * Turns a Layout into the bytes of an absolute module, and a small text into a Layout. build
 * appends framed parts to one omf_builder::Module, so the order of its statements is the order of
 * the records. parse only fills in the Layout: the module and section numbers of blocks are stored
 * as written, not compared with the modules listed. Nothing is kept between calls, so equal input
 * gives equal bytes.
 */
#include "tests/omf_builder/abs_module.h"

#include <sstream>

#include "tests/omf_builder/module_builder.h"

namespace abs_fixture {

namespace {

using omf_builder::Body;

constexpr std::string_view kDate = "00000000000000";
constexpr uint8_t kTarget[9] = {8, 1, 2, 16, 8, 16, 0, 0, 1};

}  // namespace

std::vector<uint8_t> build(const Layout& layout) {
  omf_builder::Module out;
  out.part(0x80, Body().u8(3).u8(2).u8(3).u8(3).u8(0).u8(0xFF));

  Body h;
  h.u8(layout.module_class).u8(0).text(kDate).u16(static_cast<uint32_t>(layout.modules.size())).text("0103");
  h.str("L_V3QN-16").u8(layout.error_level);
  for (uint8_t t : kTarget) h.u8(t);
  h.u8(layout.has_entry ? 1 : 0);
  // The three entry fields exist only when the flag before them is 1, so what follows then moves
  // by six bytes.
  if (layout.has_entry) h.u16(layout.entry_module).u16(layout.entry_section).u16(layout.entry_offset);
  h.u8(0).str(layout.output_name).str(layout.family);
  out.part(0x84, h);

  for (const Module& m : layout.modules) {
    Body s;
    s.u8(0).u16(static_cast<uint32_t>(m.sections.size())).u16(0).u16(0).str(m.name).str("A_V3QN-16");
    s.text(kDate).u8(0).u8(0x7F).u8(0xFF).u16(1).str(m.name + ".asm");
    out.part(0x90, s);
    for (const Section& sec : m.sections) {
      Body r;
      // A size of 0x10000 does not fit in 16 bits, so it goes out as flag 1 with size 0; 0xFFFF
      // goes out as flag 0 with size 0xFFFF.
      const bool full = sec.size >= 0x10000;
      r.u8(0).u16(sec.bank).u16(sec.offset).u8(full ? 1 : 0).u16(full ? 0 : sec.size).u16(1);
      r.u8(0x00).u8(0x40 | 0x04).str(sec.name);
      out.part(0x92, r);
    }
  }

  for (const Block& b : layout.blocks) {
    // A text's count is one byte, hence the steps of 255. A block of 600 bytes at offset 0x100
    // becomes texts of 255, 255 and 90 bytes at 0x100, 0x1FF and 0x2FE, each after a block header
    // of its own. An empty block writes neither.
    for (size_t at = 0; at < b.bytes.size(); at += 255) {
      const size_t n = std::min<size_t>(255, b.bytes.size() - at);
      out.part(0xA0, Body().u16(b.module).u16(b.section).u16(0));
      Body t;
      t.u16(static_cast<uint32_t>(b.offset + at)).u8(static_cast<uint32_t>(n));
      t.bytes(std::vector<uint8_t>(b.bytes.begin() + static_cast<long>(at), b.bytes.begin() + static_cast<long>(at + n)));
      out.part(0xA2, t);
    }
  }
  if (layout.debug_part) {
    out.part(0xB0, Body().u8(0).u8(0).u8(0).u8(0));
    out.part(0xB2, Body().u16(0).u16(0).u16(0));
  }
  out.part(0xFF, Body());
  return out.bytes;
}

std::vector<uint8_t> random_bytes(size_t n, uint32_t seed) {
  std::vector<uint8_t> v(n);
  // The + 1 lets seed 0 start from 1: a xorshift state of 0 would give only zeros.
  uint32_t x = seed * 2654435761u + 1;
  for (uint8_t& b : v) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<uint8_t>(x >> 11);
  }
  return v;
}

std::optional<Layout> parse(std::string_view text, int& error_line) {
  Layout layout;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  auto num = [](std::istringstream& s, uint32_t& v) {
    std::string w;
    if (!(s >> w)) return false;
    try {
      size_t used = 0;
      // Base 0 lets the prefix choose: 0x10 is 16, and 010 is octal 8. A word with characters left
      // over, such as 12x, is refused.
      v = static_cast<uint32_t>(std::stoul(w, &used, 0));
      return used == w.size();
    } catch (...) {
      return false;
    }
  };
  while (std::getline(in, line)) {
    ++number;
    // Set before the line is examined, so an early return leaves the failing line's number; blank
    // and comment lines count too.
    error_line = number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream s(line);
    std::string word;
    if (!(s >> word)) continue;
    uint32_t a = 0, b = 0, c = 0, d = 0, e = 0;
    if (word == "name") {
      if (!(s >> layout.output_name)) return std::nullopt;
    } else if (word == "family") {
      if (!(s >> layout.family)) return std::nullopt;
    } else if (word == "class") {
      if (!num(s, a)) return std::nullopt;
      layout.module_class = static_cast<uint8_t>(a);
    } else if (word == "level") {
      if (!num(s, a)) return std::nullopt;
      layout.error_level = static_cast<uint8_t>(a);
    } else if (word == "entry") {
      if (!num(s, a) || !num(s, b) || !num(s, c)) return std::nullopt;
      layout.has_entry = true;
      layout.entry_module = a, layout.entry_section = b, layout.entry_offset = c;
    } else if (word == "debug") {
      layout.debug_part = true;
    } else if (word == "module") {
      Module& m = layout.modules.emplace_back();
      if (!(s >> m.name)) return std::nullopt;
    } else if (word == "section") {
      if (layout.modules.empty() || !num(s, a) || !num(s, b) || !num(s, c)) return std::nullopt;
      Section sec{a, b, c};
      // Without a fourth word this read fails and leaves the default name CODE in place.
      s >> sec.name;
      layout.modules.back().sections.push_back(sec);
    } else if (word == "data") {
      if (!num(s, a) || !num(s, b) || !num(s, c)) return std::nullopt;
      Block& blk = layout.blocks.emplace_back(Block{a, b, c, {}});
      uint32_t v;
      std::string w;
      while (s >> w) {
        try {
          // Bytes are hexadecimal even without 0x, unlike the numbers before them: 10 here is 16.
          v = static_cast<uint32_t>(std::stoul(w, nullptr, 16));
        } catch (...) {
          return std::nullopt;
        }
        blk.bytes.push_back(static_cast<uint8_t>(v));
      }
    } else if (word == "fill" || word == "random") {
      if (!num(s, a) || !num(s, b) || !num(s, c) || !num(s, d) || !num(s, e)) return std::nullopt;
      std::vector<uint8_t> bytes = word == "fill" ? std::vector<uint8_t>(d, static_cast<uint8_t>(e)) : random_bytes(d, e);
      layout.blocks.push_back(Block{a, b, c, std::move(bytes)});
    } else {
      return std::nullopt;
    }
  }
  error_line = 0;
  return layout;
}

}  // namespace abs_fixture
