// Library files: a header record, a module index and a symbol index, the
// object modules each padded to 16 bytes, and an end record. The
// librarian writes them; the librarian and omfdump read them through
// read_library. The linker reads only what its search needs, part by
// part, through the same entry decoders (toolchain/link/input/library_file.h),
// and takes a member only when check_member accepts it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/lib513/record.h"
#include "common/omf/omf.h"

namespace lib513 {

// The header as its kind byte stands in the file: one part, the last.
inline constexpr uint8_t kHeaderKindByte = omf::twin(omf::kLibraryHeader);
inline constexpr uint8_t kHeaderFormat = 0xFF;
inline constexpr uint8_t kEndOfModule[] = {0xFF, 0x00, 0x04, 0xFC};
inline constexpr uint8_t kEndOfLibrary[] = {0xEF, 0x00, 0x04, 0x0C};
inline constexpr std::string_view kLibraryTag = "U_V3QN-16";
inline constexpr size_t kDateLength = 14;
inline constexpr size_t kIndexStart = 64;
inline constexpr size_t kMaxCount = 65534;  // modules, and symbols
inline constexpr uint16_t kBadCount = 0xFFFF;
inline constexpr size_t kHeaderBody = 1 + 2 * kDateLength + 2 + 2 + 4;  // before the tag
inline constexpr size_t kModuleEntryFixed = kDateLength + 4 + 4 + 2 + 1;
inline constexpr size_t kSymbolEntryFixed = 2 + 1;
static_assert(kHeaderBody + 1 + kLibraryTag.size() + kPartFraming == 51);
static_assert(kModuleEntryFixed == 25);

struct LibraryHeader {
  std::string created;  // 14 digits
  std::string revised;
  uint16_t module_count = 0;
  uint16_t symbol_count = 0;
  uint32_t symbol_offset = 0;
  std::string tag;
};

struct ModuleEntry {
  std::string date;
  uint32_t offset = 0;
  uint32_t size = 0;  // through the end-of-module record
  uint16_t symbol_count = 0;
  std::string name;
  std::vector<std::string> symbols;  // in the symbol index's order
};

struct SymbolEntry {
  uint16_t module = 0;
  std::string name;
};

struct Library {
  LibraryHeader header;
  std::vector<ModuleEntry> modules;
  std::vector<SymbolEntry> symbols;
  size_t end_offset = 0;  // of the end-of-library record
};

// The index entries as they lie in a part's body, decoded in place (the
// names point into the body). These are the one reading of the header
// and of both indexes: read_library takes a whole library through them,
// the linker's search the parts it needs. They check only that a field
// lies inside the body; what a reader requires beyond that (dates of
// digits, names not empty, sorted entries) is its own check.
struct HeaderFields {
  std::span<const uint8_t> created;  // 14 bytes each
  std::span<const uint8_t> revised;
  uint16_t module_count = 0;
  uint16_t symbol_count = 0;
  uint32_t symbol_offset = 0;
  std::string_view tag;
  size_t end = 0;  // the body bytes the fields take
};
struct ModuleIndexEntry {
  std::span<const uint8_t> date;
  uint32_t offset = 0;
  uint32_t size = 0;  // through the end-of-module record
  uint16_t symbol_count = 0;
  std::string_view name;
};
struct SymbolIndexEntry {
  uint16_t module = 0;
  std::string_view name;
};

// The header's fields from its body (its format byte not judged); false
// when the body ends inside them.
bool decode_header(std::span<const uint8_t> body, HeaderFields& out);
// The entry at `at` of an index part's body; `at` moves past it. False
// when the entry runs past the body.
bool next_module_entry(std::span<const uint8_t> body, size_t& at, ModuleIndexEntry& out);
bool next_symbol_entry(std::span<const uint8_t> body, size_t& at, SymbolIndexEntry& out);

// What is wrong with a library; the detail says where, for dumps.
enum class LibraryFault : uint8_t { kNone, kFormat, kTag };
struct LibraryError {
  LibraryFault fault = LibraryFault::kNone;
  size_t offset = 0;
  std::string what;
};

// Reads the header and both indexes of a whole library and checks every
// module's records up to its end-of-module record. check_tag false takes
// a library of any tag.
LibraryError read_library(std::span<const uint8_t> bytes, bool check_tag, Library& out);

// A module's records, its end-of-module record left out (the module
// itself was checked by read_library).
std::span<const uint8_t> module_records(std::span<const uint8_t> bytes, const ModuleEntry& module);

// Checks the records of a module from offset up to its first end record
// (kind 0x7F); the bytes before that record, or a fault.
LibraryError check_module(std::span<const uint8_t> bytes, size_t offset, size_t& records_end);

// A module where an index entry puts it: offset and size inside the
// bytes, its records checked, and its first end record the one that
// closes it. The linker takes a member only when this accepts it, so a
// library is good or bad alike for both tools.
LibraryError check_member(std::span<const uint8_t> bytes, size_t offset, size_t size, std::string_view name);

// What the writer needs of a module and of a symbol, in name order.
struct ModulePlan {
  std::string_view name;
  std::string_view date;
  size_t records = 0;  // bytes copied, without the end-of-module record
  uint16_t symbol_count = 0;
};
struct SymbolPlan {
  std::string_view name;
  uint16_t module = 0;
};

// The bytes before the first module (header, padding, both indexes and
// their padding) and where each module starts.
struct LibraryLayout {
  std::vector<uint8_t> head;
  std::vector<uint32_t> offsets;
  size_t end_offset = 0;
};
LibraryLayout lay_out_library(std::string_view created, std::string_view revised, std::span<const ModulePlan> modules,
                              std::span<const SymbolPlan> symbols);

}  // namespace lib513
