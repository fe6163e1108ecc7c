// Absolute modules for the converters' tests and benchmark, made with the
// tests' module builder (module_builder.h) and laid out as the linker
// writes them: the format record, the module header, per module
// its summary and section records, block header and text record pairs
// (at most 255 bytes each), the end record. A small text form describes
// one, so that end-to-end cases can make theirs before the converter runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace abs_fixture {

struct Section {
  uint32_t bank = 0;
  uint32_t offset = 0;
  uint32_t size = 0;  // 0x10000 writes the full-bank flag
  std::string name = "CODE";
};

struct Module {
  std::string name = "m";
  std::vector<Section> sections;
};

struct Block {
  uint32_t module = 0;
  uint32_t section = 0;
  uint32_t offset = 0;  // within the section
  std::vector<uint8_t> bytes;
};

struct Layout {
  std::string output_name = "p";
  std::string family = "V3QN-16LX";
  uint8_t module_class = 0;  // 0 absolute
  uint8_t error_level = 0;
  bool has_entry = false;
  uint32_t entry_module = 0, entry_section = 0, entry_offset = 0;
  std::vector<Module> modules;
  std::vector<Block> blocks;  // in file order; split into 255-byte texts
  bool debug_part = false;    // a debug start and one debug record before the end
};

std::vector<uint8_t> build(const Layout& layout);

// The text form, one item a line ("#" starts a comment):
//   name TEXT | family TEXT | class N | level N | entry M S OFFSET | debug
//   module NAME
//   section BANK OFFSET SIZE [NAME]        (of the last module)
//   data M S OFFSET HH HH ...
//   fill M S OFFSET COUNT BYTE
//   random M S OFFSET COUNT SEED
// Numbers decimal or 0x hexadecimal. nullopt, with the line's number in
// error_line, for a line it does not know.
std::optional<Layout> parse(std::string_view text, int& error_line);

// Bytes of a fixed pseudo-random sequence.
std::vector<uint8_t> random_bytes(size_t n, uint32_t seed);

}  // namespace abs_fixture
