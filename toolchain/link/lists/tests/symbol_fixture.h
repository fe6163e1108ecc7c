// Hand-made load modules with the compiler's debug records and the list
// tables they are read against, for the symbol table and its listings.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolchain/link/lists/debug_symbols.h"
#include "toolchain/link/lists/load_module.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace symbol_test {

using Bytes = std::vector<uint8_t>;

inline Bytes be2(uint32_t v) { return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}; }
inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts)
    for (uint8_t b : p) all.push_back(b);
  return all;
}
inline Bytes counted(const std::string& s) {
  Bytes b;
  b.reserve(s.size() + 1);
  b.push_back(static_cast<uint8_t>(s.size()));
  for (char c : s) b.push_back(static_cast<uint8_t>(c));
  return b;
}

// One part: kind (bit 7 set unless `continued`), length, body, check byte.
inline Bytes part(uint8_t kind, const Bytes& body, bool continued = false) {
  const size_t length = body.size() + 4;
  Bytes p;
  p.reserve(length);
  p.push_back(static_cast<uint8_t>(continued ? kind : kind | 0x80));
  p.push_back(static_cast<uint8_t>(length >> 8));
  p.push_back(static_cast<uint8_t>(length));
  for (uint8_t b : body) p.push_back(b);
  uint8_t sum = 0;
  for (uint8_t b : p) sum = static_cast<uint8_t>(sum + b);
  p.push_back(static_cast<uint8_t>(~sum));
  return p;
}

inline const Bytes kFormat = part(0x00, {0x03, 0x02, 0x03, 0x03, 0x00, 0xFF});
inline const Bytes kEnd = {0xFF, 0x00, 0x04, 0xFC};
inline Bytes block(uint16_t unit, uint16_t section, uint16_t offset, const Bytes& data) {
  Bytes text = cat({be2(offset), {static_cast<uint8_t>(data.size())}, data});
  return cat({part(0x20, cat({be2(unit), be2(section), be2(0)})), part(0x22, text)});
}
inline Bytes debug_start() { return part(0x30, {}); }
inline Bytes debug_module(uint16_t n) { return part(0x32, be2(n)); }
// ._BTYPE index, size.
inline Bytes basic(uint8_t index, uint8_t size) { return part(0x42, {index, size}); }
// ._SYMBOL "name", class, type, storage, the label's section and offset
// (for storage 6 the offset is the symbol's absolute value), as the
// assembler writes it.
inline Bytes symbol(uint8_t cls, uint16_t type, const std::string& name, uint8_t storage = 2, uint16_t section = 0,
                    uint16_t offset = 0) {
  Bytes body = cat({{cls}, be2(type), counted(name), {storage}});
  if (storage == 2 || storage == 4) body = cat({body, be2(section), be2(offset)});
  if (storage == 1 || storage == 2 || storage == 3) body = cat({body, counted("_" + name)});
  if (storage == 6) body = cat({body, be2(offset)});
  if (cls == 0) body.push_back(0);
  return part(0x34, body);
}
// ._SYMBOL "name", M, type, form, offset, size[, bit].
inline Bytes member(const std::string& name, uint16_t type, uint8_t form, uint16_t offset, uint16_t size,
                    uint8_t bit = 0) {
  Bytes body = cat({{5}, be2(type), counted(name), {form}, be2(offset), be2(size)});
  if (form == 2) body.push_back(bit);
  return part(0x34, body);
}
// ._MEMBER S, type, size, kind (S 1, U 2, E 3) and ._MEMBER E.
inline Bytes open_type(uint16_t type, uint16_t size, uint8_t kind = 1) {
  return part(0x43, cat({{0}, be2(type), be2(size), {kind}}));
}
inline Bytes close_type() { return part(0x43, {1}); }
// ._ARRAY operand, n, then (last index, 0) pairs.
inline Bytes array(uint16_t operand, std::initializer_list<uint16_t> bounds) {
  Bytes body = cat({{0}, be2(operand), {static_cast<uint8_t>(bounds.size())}});
  for (uint16_t b : bounds) body = cat({body, be2(b), be2(0)});
  return part(0x46, body);
}
inline Bytes pointer() { return part(0x48, {}); }
inline Bytes typed(uint8_t code) { return part(0x4A, {code}); }
inline Bytes fparam_open() { return part(0x50, {0, 1, 0}); }
inline Bytes fparam_close() { return part(0x50, {1}); }
inline Bytes lines() { return part(0x58, cat({be2(0)})); }

// Units by module number, each with its sections at their addresses.
class FakeTables : public lnk::SymbolTables {
 public:
  struct Section {
    Section(uint32_t a, std::string n, uint8_t m = 1, std::optional<size_t> c = std::nullopt)
        : address(a), name(std::move(n)), memory(m), copy(c) {}
    uint32_t address;
    std::string name;
    uint8_t memory;
    std::optional<size_t> copy;  // index within the unit
  };
  void add_unit(uint32_t number, const std::string& name, std::vector<Section> sections) {
    lnk::SymbolUnit u;
    u.first_section = sections_.size();
    u.section_count = sections.size();
    names_.push_back(std::make_unique<std::string>(name));
    u.module_name = *names_.back();
    for (Section& s : sections) {
      lnk::SymbolSection view;
      view.address = s.address;
      names_.push_back(std::make_unique<std::string>(s.name));
      view.name = *names_.back();
      view.memory = s.memory;
      if (s.copy) view.copy = u.first_section + *s.copy;
      sections_.push_back(view);
    }
    units_[number] = u;
  }
  bool has_unit(uint16_t n) override { return units_.count(n) != 0; }
  void set_body_position(uint16_t n, long position) override { units_[n].body_position = position; }
  std::optional<uint32_t> section_address(uint16_t n, uint16_t index) override {
    const auto it = units_.find(n);
    if (it == units_.end() || index >= it->second.section_count) return std::nullopt;
    return sections_[it->second.first_section + index].address;
  }
  const lnk::SymbolUnit* symbol_unit(uint32_t n) override {
    const auto it = units_.find(n);
    return it == units_.end() ? nullptr : &it->second;
  }
  const lnk::SymbolSection* symbol_section(size_t entry) override {
    return entry < sections_.size() ? &sections_[entry] : nullptr;
  }

 private:
  std::map<uint32_t, lnk::SymbolUnit> units_;
  std::vector<lnk::SymbolSection> sections_;
  std::vector<std::unique_ptr<std::string>> names_;
};

// A linker run whose load module holds the bytes given, with the tables
// above and a symbol table to read it into.
class SymbolRun : public lnk_test::Linker {
 protected:
  void SetUp() override {
    Linker::SetUp();
    run().output_name = "p.abs";
    run().temps.load_module = dir_ + "tmp/__load";
    run().phase = lnk::Phase::kAbsoluteList;
  }
  // Holds the module and indexes its bodies; 0 or the reader's result.
  int hold(const Bytes& bytes) {
    write("tmp/__load", std::string(bytes.begin(), bytes.end()));
    if (const int rc = lnk::open_load_module(run(), reader)) return rc;
    return lnk::index_bodies(run(), reader, tables);
  }
  int read(const Bytes& bytes) {
    if (const int rc = hold(bytes)) return rc;
    return symbols.read_debug_information(run(), reader, tables);
  }
  // The detail of the one message 999 queued, or "" for none.
  std::string internal_detail() {
    const std::string q = queued();
    const size_t at = q.find("Internal error : ");
    if (at == std::string::npos) return q.empty() ? "" : "other: " + q;
    return q.substr(at + 17, q.find('\n', at) - at - 17);
  }

  FakeTables tables;
  lnk::DebugSymbols symbols;
  lnk::LoadModuleReader reader;
};

}  // namespace symbol_test
