// Absolute modules with debug records for the loader's tests, written
// record by record with the tests' module builder in the layout the
// linker writes: the 2-byte-length format as the tools write it, and the
// 4-byte-length format (versions 2.x and 3.1) that no tool writes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/omf_builder/module_builder.h"

namespace dbgfix {

using omf_builder::Body;
using omf_builder::Bytes;

struct Line {
  uint32_t file, line, section, offset;
};

// The 2-byte-length format, address size 2, banks of 64 KB.
class Abs1 {
 public:
  Abs1& start();
  Abs1& header(uint32_t modules, int entry_module = -1, uint32_t entry_section = 0, uint32_t entry_offset = 0,
               const char* cpu = "V3QN-16L", const char* version = "0103", uint8_t kind = 0);
  Abs1& module(const std::string& name, uint32_t sections, const std::vector<std::string>& sources,
               const char* language = "C_V3QN-16", uint8_t model = 0, uint32_t externals = 0, uint32_t publics = 0);
  // A section at a 24-bit address; kind in the high nibble of cls.
  Abs1& section(uint32_t address, uint32_t size, uint8_t cls = 0x0F, uint8_t access = 0x45, uint8_t to_end = 0);
  Abs1& publics(const std::vector<std::string>& names);
  Abs1& select(uint32_t module, uint32_t section);
  Abs1& data(uint32_t offset, const Bytes& bytes);
  Abs1& debug_start();
  Abs1& module_start(uint32_t n);
  Abs1& basic(uint32_t code, uint8_t size);
  Abs1& basic_sizes();  // the compiler's table
  // Symbols: a storage with a section and offset (2 global, 4 static),
  // a frame offset (6), a register (1).
  Abs1& function(const std::string& name, uint32_t type, uint8_t storage, uint32_t section, uint32_t offset,
                 uint8_t body_flag = 0);
  Abs1& variable(const std::string& name, uint32_t type, uint8_t storage, uint32_t section, uint32_t offset);
  Abs1& label(const std::string& name, uint8_t storage, uint32_t section, uint32_t offset);
  Abs1& frame_variable(uint8_t kind, const std::string& name, uint32_t type, int32_t offset);
  Abs1& register_variable(uint8_t kind, const std::string& name, uint32_t type, const std::string& reg);
  Abs1& member(const std::string& name, uint32_t type, uint32_t offset, uint32_t size, uint8_t klass = 0,
               int bit = -1);
  Abs1& enumerator(const std::string& name, uint32_t type, int32_t value);
  Abs1& type_name(const std::string& name, uint32_t type, uint8_t tag_kind);
  Abs1& constant(const std::string& name, uint8_t form, uint32_t value, uint8_t bit = 0);
  Abs1& symbol(uint8_t kind, uint32_t type, const std::string& name, const Body& sub);
  // Derivations.
  Abs1& array(uint32_t element_size, std::initializer_list<uint32_t> dims);
  Abs1& pointer();
  Abs1& attribute(uint8_t code);
  Abs1& mark();
  Abs1& block(uint8_t field0, uint8_t count = 0, uint8_t byte = 0);
  // Type groups and scopes.
  Abs1& type_begin(uint32_t index, uint32_t size, uint8_t kind);
  Abs1& type_end();
  Abs1& scope_begin(uint32_t section, uint32_t offset, uint32_t length, std::initializer_list<uint32_t> boundaries = {},
                    uint8_t flag = 0);
  Abs1& block_scope(uint32_t section, uint32_t offset, uint32_t length);
  Abs1& scope_end();
  Abs1& frame(const std::string& frame_register = "RW3", const std::string& stack_register = "RW3", uint32_t word = 0);
  Abs1& lines(const std::vector<Line>& lines);
  Abs1& end();
  Abs1& raw_record(int kind, const Body& body);

  // A function of the usual shape: the symbol, its parameter block (the
  // parameters as frame aliases), its function step, then its scope.
  Abs1& simple_function(const std::string& name, uint32_t section, uint32_t offset, uint32_t length,
                        const std::vector<std::pair<std::string, int32_t>>& params = {});

  // Where each record begins, for damaging one.
  const std::vector<size_t>& record_starts() const { return starts_; }
  Bytes bytes() const { return m_.bytes; }

 private:
  omf_builder::Module m_;
  std::vector<size_t> starts_;
  Abs1& rec(int kind, const Body& body = {});
};

// The 4-byte-length format: names by offset into a string table.
class Abs2 {
 public:
  explicit Abs2(const char* version) : version_(version) {}
  uint32_t name(const std::string& s);
  uint32_t debug_name(const std::string& s);
  Abs2& start();
  Abs2& header(uint32_t modules, const char* cpu = "V3QN-16L");
  Abs2& module(const std::string& name, uint32_t sections, const std::vector<std::string>& sources,
               uint32_t externals = 0, uint32_t publics = 0);
  Abs2& section(uint32_t address, uint32_t size);
  Abs2& externals(const std::vector<std::string>& names);
  Abs2& publics(const std::vector<std::string>& names);
  // Name-directory entries {name, kind (1 global, 2 static, 3 type)}.
  Abs2& directory(const std::vector<std::pair<std::string, uint8_t>>& entries);
  Abs2& debug_start();
  Abs2& module_offsets(const std::vector<int32_t>& offsets);
  Abs2& module_start(uint32_t n);
  Abs2& debug_strings();
  Abs2& basic(uint32_t code, uint8_t size);
  Abs2& variable(const std::string& name, uint32_t type, uint8_t storage, uint32_t section, uint32_t offset);
  Abs2& end();
  Abs2& raw_record(int kind, const Body& body);
  size_t size() const { return m_.bytes.size(); }
  // The string table first, then the records written.
  Bytes bytes() const;

 private:
  std::string version_;
  omf_builder::Module m_;
  omf::StringTableBuilder strings_;
  omf::StringTableBuilder debug_strings_;
  size_t debug_strings_at_ = 0;
  Abs2& rec(int kind, const Body& body = {});
};

// The bytes as a file of the scratch folder; its path.
std::string write_file(const Bytes& bytes, const std::string& name);

}  // namespace dbgfix
