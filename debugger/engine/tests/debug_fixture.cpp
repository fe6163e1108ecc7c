#include "debugger/engine/tests/debug_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "tests/scratch.h"

namespace dbgfix {

namespace {

inline constexpr int kAddr1 = 2;  // the 2-byte-length format's address width here
inline constexpr uint8_t kTypedNear = 4;

// The type word of a symbol record: 0-15 basic codes.
uint32_t type_word(uint32_t t) { return t & 0xFFFF; }

}  // namespace

Abs1& Abs1::rec(int kind, const Body& body) {
  starts_.push_back(m_.bytes.size());
  m_.rec1(kind, body);
  return *this;
}

Abs1& Abs1::raw_record(int kind, const Body& body) { return rec(kind, body); }

Abs1& Abs1::start() {
  starts_.push_back(m_.bytes.size());
  m_.start1();
  return *this;
}

Abs1& Abs1::header(uint32_t modules, int entry_module, uint32_t entry_section, uint32_t entry_offset, const char* cpu,
                   const char* version, uint8_t kind) {
  Body b;
  b.u8(kind).u8(0).text("20240101000000").u16(modules).text(version);
  b.str("L_V3QN-16").u8(0);                       // the producer text and the error level
  b.raw({8, 1, kAddr1, 16, 8, 16, 0, 0, 1});     // storage unit, banks, address width, ...
  b.u8(entry_module >= 0 ? 1 : 0);
  if (entry_module >= 0) b.u16(static_cast<uint32_t>(entry_module)).u16(entry_section).num(entry_offset, kAddr1);
  b.u8(0).str("prog").str(cpu);
  return rec(0x04, b);
}

Abs1& Abs1::module(const std::string& name, uint32_t sections, const std::vector<std::string>& sources,
                   const char* language, uint8_t model, uint32_t externals, uint32_t publics) {
  Body b;
  b.u8(0).u16(sections).u16(externals).u16(publics).str(name).str(language).text("20240101000000");
  b.u8(0).u8(model).u8(0xFF).u16(static_cast<uint32_t>(sources.size()));
  for (const std::string& s : sources) b.str(s);
  return rec(0x10, b);
}

Abs1& Abs1::section(uint32_t address, uint32_t size, uint8_t cls, uint8_t access, uint8_t to_end) {
  Body b;
  b.u8(0).num(address >> 16, kAddr1).num(address & 0xFFFF, kAddr1).u8(to_end);
  if (to_end != 1) b.num(size, kAddr1);
  else b.num(0, kAddr1);
  b.num(1, kAddr1).u8(cls).u8(access).str("S");
  return rec(0x12, b);
}

Abs1& Abs1::publics(const std::vector<std::string>& names) {
  Body b;
  for (const std::string& n : names) b.u8(2).u16(0).num(0, kAddr1).str(n);
  return rec(0x16, b);
}

Abs1& Abs1::select(uint32_t module, uint32_t section) { return rec(0x20, Body().u16(module).u16(section).u16(0)); }

Abs1& Abs1::data(uint32_t offset, const Bytes& bytes) {
  return rec(0x22, Body().num(offset, kAddr1).u8(static_cast<uint32_t>(bytes.size())).bytes(bytes));
}

Abs1& Abs1::debug_start() { return rec(0x30); }
Abs1& Abs1::module_start(uint32_t n) { return rec(0x32, Body().u16(n)); }
Abs1& Abs1::basic(uint32_t code, uint8_t size) { return rec(0x42, Body().u8(code).u8(size)); }

Abs1& Abs1::basic_sizes() {
  static constexpr std::pair<uint8_t, uint8_t> kSizes[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 4},
                                                           {8, 4}, {11, 4}, {12, 8}, {13, 8}, {14, 1}, {15, 0}};
  for (const auto& [code, size] : kSizes) basic(code, size);
  return *this;
}

Abs1& Abs1::symbol(uint8_t kind, uint32_t type, const std::string& name, const Body& sub) {
  Body b;
  b.u8(kind).u16(type_word(type)).str(name).bytes(sub.b);
  return rec(0x34, b);
}

Abs1& Abs1::function(const std::string& name, uint32_t type, uint8_t storage, uint32_t section, uint32_t offset,
                     uint8_t body_flag) {
  Body s;
  s.u8(storage);
  if (storage == 2 || storage == 4) s.u16(section).num(offset, kAddr1);
  if (storage >= 1 && storage <= 3) s.str("_" + name);
  s.u8(body_flag);
  return symbol(0, type, name, s);
}

Abs1& Abs1::variable(const std::string& name, uint32_t type, uint8_t storage, uint32_t section, uint32_t offset) {
  Body s;
  s.u8(storage);
  if (storage == 2 || storage == 4) s.u16(section).num(offset, kAddr1);
  if (storage == 2 || storage == 3) s.str("_" + name);
  return symbol(1, type, name, s);
}

Abs1& Abs1::label(const std::string& name, uint8_t storage, uint32_t section, uint32_t offset) {
  Body s;
  s.u8(storage).u16(section).num(offset, kAddr1);
  if (storage == 2) s.str(name);
  return symbol(2, 0, name, s);
}

Abs1& Abs1::frame_variable(uint8_t kind, const std::string& name, uint32_t type, int32_t offset) {
  return symbol(kind, type, name, Body().u8(6).u16(static_cast<uint32_t>(offset) & 0xFFFF));
}

Abs1& Abs1::register_variable(uint8_t kind, const std::string& name, uint32_t type, const std::string& reg) {
  return symbol(kind, type, name, Body().u8(1).str(reg));
}

Abs1& Abs1::member(const std::string& name, uint32_t type, uint32_t offset, uint32_t size, uint8_t klass, int bit) {
  Body s;
  s.u8(klass).num(offset, kAddr1).num(size, kAddr1);
  if (klass == 2) s.u8(static_cast<uint32_t>(bit < 0 ? 0 : bit));
  return symbol(5, type, name, s);
}

Abs1& Abs1::enumerator(const std::string& name, uint32_t type, int32_t value) {
  Body s;
  if (value >= -128 && value <= 127) s.u8(1).u8(static_cast<uint32_t>(value));
  else s.u8(4).u32(static_cast<uint32_t>(value));
  return symbol(6, type, name, s);
}

Abs1& Abs1::type_name(const std::string& name, uint32_t type, uint8_t tag_kind) {
  return symbol(4, type, name, Body().u8(tag_kind));
}

Abs1& Abs1::constant(const std::string& name, uint8_t form, uint32_t value, uint8_t bit) {
  Body s;
  s.u8(4).u8(form).u8(2).u16(value);
  if (form == 4) s.u8(bit);
  return symbol(3, 0, name, s);
}

Abs1& Abs1::array(uint32_t element_size, std::initializer_list<uint32_t> dims) {
  Body b;
  b.u8(0).num(element_size, kAddr1).u8(static_cast<uint32_t>(dims.size()));
  for (uint32_t d : dims) b.num(d - 1, kAddr1).num(0, kAddr1);
  return rec(0x46, b);
}

Abs1& Abs1::pointer() { return rec(0x48); }
Abs1& Abs1::attribute(uint8_t code) { return rec(0x4A, Body().u8(code)); }
Abs1& Abs1::mark() { return rec(0x49); }

Abs1& Abs1::block(uint8_t field0, uint8_t count, uint8_t byte) {
  Body b;
  b.u8(field0);
  if (field0 == 0) b.u8(count).u8(byte);
  return rec(0x50, b);
}

Abs1& Abs1::type_begin(uint32_t index, uint32_t size, uint8_t kind) {
  return rec(0x43, Body().u8(0).u16(index).num(size, kAddr1).u8(kind));
}
Abs1& Abs1::type_end() { return rec(0x43, Body().u8(1)); }

Abs1& Abs1::scope_begin(uint32_t section, uint32_t offset, uint32_t length, std::initializer_list<uint32_t> boundaries,
                        uint8_t flag) {
  Body b;
  b.u8(0).u8(1).u16(section).num(offset, kAddr1).u8(static_cast<uint32_t>(boundaries.size()));
  for (uint32_t e : boundaries) b.num(e, kAddr1);
  b.u8(flag);
  if (flag == 0) b.num(length, kAddr1);
  return rec(0x52, b);
}

Abs1& Abs1::block_scope(uint32_t section, uint32_t offset, uint32_t length) {
  return rec(0x52, Body().u8(0).u8(2).u16(section).num(offset, kAddr1).u8(0).num(length, kAddr1));
}

Abs1& Abs1::scope_end() { return rec(0x52, Body().u8(1)); }

Abs1& Abs1::frame(const std::string& frame_register, const std::string& stack_register, uint32_t word) {
  return rec(0x54, Body().str(frame_register).str(stack_register).num(word, kAddr1));
}

Abs1& Abs1::lines(const std::vector<Line>& lines) {
  Body b;
  b.u16(static_cast<uint32_t>(lines.size()));
  for (size_t i = 0; i < lines.size();) {
    size_t j = i;
    while (j < lines.size() && lines[j].file == lines[i].file) ++j;
    b.u16(lines[i].file).u16(static_cast<uint32_t>(j - i));
    for (; i < j; ++i) b.u16(lines[i].line).u16(lines[i].section).num(lines[i].offset, kAddr1);
  }
  return rec(0x58, b);
}

Abs1& Abs1::end() { return rec(0x7F); }

Abs1& Abs1::simple_function(const std::string& name, uint32_t section, uint32_t offset, uint32_t length,
                            const std::vector<std::pair<std::string, int32_t>>& params) {
  function(name, 5, 2, section, offset);
  block(0, static_cast<uint8_t>(params.size()));
  for (const auto& [p, at] : params) {
    frame_variable(7, p, 5, at);
    attribute(kTypedNear);
  }
  block(1);
  block(0, 0);
  block(1);
  scope_begin(section, offset, length);
  frame();
  return *this;
}

// ---- The 4-byte-length format -------------------------------------------------

Abs2& Abs2::rec(int kind, const Body& body) {
  m_.rec2(kind, body);
  return *this;
}

Abs2& Abs2::raw_record(int kind, const Body& body) { return rec(kind, body); }

uint32_t Abs2::name(const std::string& s) { return strings_.intern(s); }
uint32_t Abs2::debug_name(const std::string& s) { return debug_strings_.intern(s); }

Abs2& Abs2::start() { return *this; }

Abs2& Abs2::header(uint32_t modules, const char* cpu) {
  Body b;
  b.u8(0).u8(0).text("20240101000000").u32(modules).raw({0, 0, 0, 0});
  b.raw({0, 0, 0, 0}).u8(0);
  b.raw({8, 1, 2, 16, 8, 16, 0, 0, 1});
  b.u8(0).u8(0).u32(name("prog")).u32(name(cpu));
  return rec(0x84, b);
}

Abs2& Abs2::module(const std::string& n, uint32_t sections, const std::vector<std::string>& sources, uint32_t externals,
                   uint32_t publics) {
  Body b;
  b.u8(0).u32(sections).u32(externals).u32(publics).u32(name(n)).u32(name("C_V3QN-16")).text("20240101000000");
  b.u8(0).u8(0).u8(0xFF).raw({0, 0, 0, 0}).u32(static_cast<uint32_t>(sources.size()));
  for (const std::string& s : sources) b.u32(name(s));
  return rec(0x90, b);
}

Abs2& Abs2::section(uint32_t address, uint32_t size) {
  Body b;
  b.u8(0).u16(address >> 16).u16(address & 0xFFFF).u8(0).u16(size).u16(1).u8(0x0F).u8(0x45).u32(name("S"));
  return rec(0x92, b);
}

Abs2& Abs2::externals(const std::vector<std::string>& names) {
  Body b;
  for (const std::string& n : names) b.u8(0).u32(name(n));
  return rec(0x94, b);
}

Abs2& Abs2::publics(const std::vector<std::string>& names) {
  Body b;
  for (const std::string& n : names) b.u8(2).u32(0).u16(0).u32(name(n));
  return rec(0x96, b);
}

Abs2& Abs2::directory(const std::vector<std::pair<std::string, uint8_t>>& entries) {
  Body b;
  b.u32(static_cast<uint32_t>(entries.size()));
  for (const auto& [n, kind] : entries) b.u32(name(n)).u8(kind).u8(0);
  return rec(0x97, b);
}

Abs2& Abs2::debug_start() { return rec(0xB0); }

Abs2& Abs2::module_offsets(const std::vector<int32_t>& offsets) {
  Body b;
  b.u32(static_cast<uint32_t>(offsets.size()));
  for (int32_t o : offsets) b.u32(static_cast<uint32_t>(o));
  return rec(0xB1, b);
}

Abs2& Abs2::module_start(uint32_t n) {
  debug_strings_ = omf::StringTableBuilder();
  return rec(0xB2, Body().u32(n).u32(0));
}

Abs2& Abs2::debug_strings() { return rec(0xB3, Body{debug_strings_.body()}); }

Abs2& Abs2::basic(uint32_t code, uint8_t size) { return rec(0xC2, Body().u32(code).u8(size)); }

Abs2& Abs2::variable(const std::string& n, uint32_t type, uint8_t storage, uint32_t section, uint32_t offset) {
  Body b;
  b.u8(1).u32(type).u32(debug_name(n)).u8(storage);
  if (storage == 2 || storage == 4) b.u32(section).u16(offset);
  if (storage == 2) b.u32(debug_name("_" + n));
  return rec(0xB4, b);
}

Abs2& Abs2::end() { return rec(0xFF); }

Bytes Abs2::bytes() const {
  omf_builder::Module head;
  head.rec2(0x81, Body().text(version_).raw({3, 2, 3, 7, 0, 0xFF}));
  head.rec2(0x82, Body{strings_.body()});
  Bytes all = head.bytes;
  all.insert(all.end(), m_.bytes.begin(), m_.bytes.end());
  return all;
}

std::string write_file(const Bytes& bytes, const std::string& name) {
  // A folder of the program's own, which goes when the program ends.
  static const m513_test::ScratchDir dir("dbgfix_");
  const std::string path = dir.file(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace dbgfix
