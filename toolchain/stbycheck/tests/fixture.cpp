/*
 * Builds complete modules as byte strings, either from a small description or by rewriting an
 * object file record by record. From a description, the header comes first, then the tables of all
 * modules, then their section bytes, an optional debug part and the end record. Modules, sections
 * and files are named by their position in the vectors, so tables, bodies and debug records must
 * agree on those indexes.
 */
#include "toolchain/stbycheck/tests/fixture.h"

#include <cstdio>
#include <string>

namespace stby_test {

namespace {

using omf_builder::Module;

// A data record holds its byte count in one byte, so 255 is the largest chunk.
constexpr size_t kDataChunk = 255;

Body& addr(Body& b, uint32_t v, int size) { return b.num(v, size); }

void header(Module& out, const FxImage& image) {
  Body b;
  b.u8(image.module_kind).u8(0).text("00000000000000").u16(static_cast<uint32_t>(image.modules.size()));
  b.text("01").text(image.minor).str("L_V3QN-16").u8(0);
  b.raw({8, 1}).u8(static_cast<uint32_t>(image.address_size)).raw({16, 8, 16, 0, 0, 1});
  b.u8(0).u8(0).str("out").str(image.family);
  out.rec1(0x04, b);
}

void module_tables(Module& out, const FxModule& m, int a) {
  Body s;
  s.u8(0).u16(static_cast<uint32_t>(m.sections.size())).u16(0).u16(1).str(m.name).str(m.language);
  s.text("00000000000000").u8(0).u8(0x7F).u8(0xFF).u16(static_cast<uint32_t>(m.files.size()));
  for (const std::string& f : m.files) s.str(f);
  out.rec1(0x10, s);
  for (size_t i = 0; i < m.sections.size(); ++i) {
    const FxSection& sec = m.sections[i];
    Body b;
    // 0x10000 does not fit a two-byte size field, so it goes out as flag 1 with size 0; an empty
    // section has flag 0 with size 0.
    const bool full = sec.size >= 0x10000 && a == 2;
    b.u8(0);
    addr(b, sec.bank, a);
    addr(b, sec.offset, a);
    b.u8(full ? 1 : 0);
    addr(b, full ? 0 : sec.size, a);
    addr(b, 1, a);
    char name[32];
    std::snprintf(name, sizeof name, "S%zu", i);
    // The type fills the upper four bits: type 1 with sub kind 0 gives 0x10. With two-byte
    // addresses this is body byte 10, where as_linked looks for it.
    b.u8(static_cast<uint32_t>(sec.type << 4 | sec.sub_kind)).u8(0x54).str(name);
    out.rec1(0x12, b);
  }
  // One public symbol, as an assembled module has.
  Body d;
  d.u8(0).u16(0);
  addr(d, 0, a);
  // The length counts the underscore: module "a" gives 2, then "_a".
  d.u8(static_cast<uint32_t>(m.name.size() + 1)).text("_").text(m.name);
  out.rec1(0x16, d);
}

void bodies(Module& out, const FxModule& m, uint32_t index, int a) {
  for (size_t i = 0; i < m.sections.size(); ++i) {
    const FxSection& sec = m.sections[i];
    // Empty data writes no records. 0x10000 bytes make 257 chunks of 255 and one of 1, each behind
    // its own position record.
    for (size_t at = 0; at < sec.data.size(); at += kDataChunk) {
      const size_t n = std::min(kDataChunk, sec.data.size() - at);
      out.rec1(0x20, Body().u16(index).u16(static_cast<uint32_t>(i)).u16(0));
      Body b;
      addr(b, sec.data_offset + static_cast<uint32_t>(at), a);
      b.u8(static_cast<uint32_t>(n));
      for (size_t k = 0; k < n; ++k) b.u8(sec.data[at + k]);
      out.rec1(0x22, b);
    }
  }
}

void debug_block(Module& out, const FxModule& m, uint32_t index, int a) {
  out.rec1(0x32, Body().u16(index));
  if (m.items) {
    Body label;   // class 2, local, section 0 offset 0
    label.u8(2).u16(0).str("L1").u8(4).u16(0);
    addr(label, 0, a);
    out.rec1(0x34, label);
    out.rec1(0x34, Body().u8(2).u16(0).str("EXT").u8(3).str("EXT"));
    out.rec1(0x34, Body().u8(3).u16(0).str("K").u8(4).u8(2).u8(2).raw({0x12, 0x34}));
  }
  for (const FxFunction& f : m.functions) {
    Body item;   // class 0 with storage 4, then its parameter block
    item.u8(0).u16(0).str("f").u8(4).u16(f.section);
    addr(item, f.offset, a);
    item.u8(0);
    out.rec1(0x34, item);
    out.rec1(0x50, Body().u8(0).u8(0).u8(0));
    out.rec1(0x50, Body().u8(1));
    Body range;
    range.u8(0).u8(1).u16(f.section);
    addr(range, f.offset, a);
    range.u8(0).u8(0);
    addr(range, f.size, a);
    out.rec1(0x52, range);
    out.rec1(0x54, Body().str("f").str("a.c").num(0, a));
    out.rec1(0x52, Body().u8(1));
  }
  if (m.lines.empty()) return;
  Body t;
  t.u16(static_cast<uint32_t>(m.lines.size()));
  // Neighbouring lines of one file form a run, and the inner loop moves i on to the next run.
  // Files 0, 0, 1, 0 give runs of 2, 1 and 1 under a total of 4, so a file can come back in a
  // later run.
  for (size_t i = 0; i < m.lines.size();) {
    size_t end = i;
    while (end < m.lines.size() && m.lines[end].file == m.lines[i].file) ++end;
    t.u16(m.lines[i].file).u16(static_cast<uint32_t>(end - i));
    for (; i < end; ++i) {
      t.u16(m.lines[i].line).u16(m.lines[i].section);
      addr(t, m.lines[i].offset, a);
    }
  }
  out.rec1(0x58, t);
}

}  // namespace

Bytes absolute_module(const FxImage& image) {
  Module out;
  out.start1();
  header(out, image);
  const int a = image.address_size;
  for (const FxModule& m : image.modules) module_tables(out, m, a);
  for (uint32_t i = 0; i < image.modules.size(); ++i) bodies(out, image.modules[i], i, a);
  // Copied as they stand, so these must already be whole records with their length and check
  // bytes.
  out.bytes.insert(out.bytes.end(), image.before_debug.begin(), image.before_debug.end());
  bool any_debug = false;
  for (const FxModule& m : image.modules) any_debug = any_debug || m.debug;
  if (any_debug) {
    out.rec1(0x30);
    // The index stays the module's place in the image even when earlier modules have no debug
    // block.
    for (uint32_t i = 0; i < image.modules.size(); ++i)
      if (image.modules[i].debug) debug_block(out, image.modules[i], i, a);
  }
  out.rec1(0x7F);
  return out.bytes;
}

Bytes as_linked(const std::string& path, const std::function<void(int, Bytes&)>& patch) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  Bytes b;
  if (!f) return b;
  for (int c; (c = std::fgetc(f)) != EOF;) b.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  omf_builder::Module out;
  // The big-endian length counts the whole record: kind, two length bytes, body and check byte. A
  // length of 8 therefore leaves a 4-byte body, and one below 4 or past the end of the file gives
  // an empty result.
  for (size_t at = 0; at + 4 <= b.size();) {
    const size_t length = static_cast<size_t>(b[at + 1]) << 8 | b[at + 2];
    if (length < 4 || at + length > b.size()) return {};
    Bytes body(b.begin() + static_cast<long>(at + 3), b.begin() + static_cast<long>(at + length - 1));
    const int kind = b[at] & 0x7F;
    if (kind == 0x04) {
      // The 20 bytes kept from offset 2 are the 14-digit text, the module count and four version
      // digits. The tool name and a zero go in after them, at offset 22, as in header().
      Body h;
      h.u8(0).u8(0);
      h.b.insert(h.b.end(), body.begin() + 2, body.begin() + 22);
      h.str("L_V3QN-16").u8(0);
      h.b.insert(h.b.end(), body.begin() + 22, body.end());
      body = h.b;
    }
    if (kind == 0x10) body[0] = 0;
    // The linker places the code section.
    if (kind == 0x12 && body.size() > 10 && (body[10] >> 4) == 0) body[3] = 0x10;
    // Runs after the edits above, so a patch sees the linked form and can override it; kind comes
    // without its top bit.
    if (patch) patch(kind, body);
    out.part(b[at], Body{body});
    at += length;
  }
  return out.bytes;
}

FxImage rich_image() {
  FxImage image;
  FxModule a;
  a.name.assign(1, 'a');
  a.files = {"src/a.asm", "inc/b.inc"};
  FxSection code;
  code.offset = 0x1000;
  code.size = 0x20;
  // Transitions start at offsets 0, 6 and 11. The first has a single NOP and then 0x01 after it,
  // which is not enough to make it safe; the second has two NOPs; the third ends the data.
  code.data = {0x54, 0xA0, 0x10, 0x00, 0x01, 0x04, 0x51, 0xA0, 0x00, 0x00, 0x13, 0x6C, 0x43, 0xA0};
  FxSection data;
  data.offset = 0x200;
  data.size = 0x10;
  data.type = 1;
  data.data = {0x54, 0xA0, 0x10};
  a.sections = {code, data};
  // Two lines share offset 0. Offset 5 is the prefix byte ahead of the 0x51 at 6, and 11 is the
  // 0x6C.
  a.lines = {{0, 10, 0, 0}, {0, 12, 0, 0}, {1, 3, 0, 5}, {0, 20, 0, 11}};
  a.functions = {{0, 0, 0x10}};
  FxModule b;
  b.name.assign(1, 'b');
  b.language = "C_V3QN-16";
  FxSection c2;
  c2.bank = 1;
  c2.offset = 0x0;
  c2.size = 0x10000;
  // The transition at 1 sits behind a one-byte instruction; the one at 6 is the six-byte form,
  // whose immediate byte 0x58 passes the mode-bit test.
  c2.data = {0x08, 0x54, 0xA0, 0x10, 0x00, 0x01, 0x73, 0xDF, 0xA0, 0x00, 0x58, 0x00};
  b.sections = {c2};
  b.lines = {{0, 7, 0, 1}};
  image.modules = {a, b};
  return image;
}

}  // namespace stby_test
