// What the check keeps of the module it reads: the header's facts, the
// linked modules with their sections, source files, line tables and
// function ranges, and the table of section address ranges; and the
// lookups that give a warning address its source line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolchain/stbycheck/image.h"

namespace stby {

enum ModuleLanguage : uint8_t { kLangAssembler = 0, kLangC = 1, kLangCpp = 2, kLangUnknown = 255 };

struct SourceFile {
  const char* name = nullptr;   // as recorded
  std::string base_name;        // after the last '/', ':' or '\'
};

struct SectionEntry {
  uint32_t start = 0;
  uint32_t end = 0;             // last address
  bool has_range = false;
  uint8_t type = 0;             // 0: code
  uint8_t sub_kind = 0;
  uint8_t placement = 0;        // kept, not used by the check
  uint8_t access[4] = {};

  bool is_code() const { return type == 0; }
};

struct LineEntry {
  uint32_t file = 0;
  uint32_t line = 0;
  uint32_t address = 0;
  uint8_t flag = 0;
  uint8_t extra = 0;
  uint8_t further[2] = {};
};

struct FunctionRange {
  uint32_t start = 0;
  uint32_t end = 0;
};

struct ModuleInfo {
  const char* name = nullptr;
  uint8_t language = kLangUnknown;
  std::vector<SourceFile> files;
  std::vector<SectionEntry> sections;
  bool debug_read = false;
  std::vector<LineEntry> lines;            // sorted by address, then line
  std::vector<FunctionRange> functions;    // sorted by start once loaded
};

struct AddressEntry {
  uint32_t module = 0;
  uint32_t section = 0;
};

struct LoadInfo {
  int format = 0;
  uint32_t version = 0;          // major * 256 + minor
  uint32_t module_count = 0;
  const char* family = nullptr;
  bool has_entry = false;
  uint32_t entry_module = 0;
  uint32_t entry_section = 0;
  uint32_t entry_offset = 0;
  uint32_t address_mask = 0xFFFF;
  std::vector<ModuleInfo> modules;
  std::vector<AddressEntry> addresses;   // sorted by start address
  // The same without the linker's generated fill and check-sum sections
  // (empty when the module has none): they lie over the code they fill.
  std::vector<size_t> program_positions;   // in `addresses`
  uint8_t base_types[19] = {};

  const SectionEntry& section_at(size_t position) const {
    const AddressEntry& e = addresses[position];
    return modules[e.module].sections[e.section];
  }
};

// The module the linker makes for its fill and check-sum sections: always
// the first, under this name.
inline constexpr const char* kGeneratedModuleName = "__LINKER_GENERATED__";

// The language of a module's language text.
uint8_t language_of(const char* text);
// The part of a file name after its last '/', ':' or '\' (a Shift_JIS
// pair is passed as a whole, so its second byte never counts).
std::string base_name_of(const char* name);

// Sorts what the lookups search; called once the module is read.
void build_address_table(LoadInfo& info);
void sort_lookup_tables(LoadInfo& info);

struct SectionHit {
  uint32_t module = 0;
  size_t position = 0;   // in the address table
};
struct SourceLine {
  const char* file = nullptr;
  uint32_t line = 0;
};

std::optional<SectionHit> stby_find_section(const LoadInfo& info, uint32_t address);
const FunctionRange* stby_find_function(const LoadInfo& info, uint32_t address);
std::optional<SourceLine> stby_line_at(const LoadInfo& info, uint32_t module, uint32_t address);
std::optional<SourceLine> stby_find_line(const LoadInfo& info, const TransitionWarning& warning);

}  // namespace stby
