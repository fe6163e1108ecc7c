// One library as the search reads it: the header, the directory of the
// names its members define (in the librarian's byte order, looked up by
// halving), and the member table from offset 64, read as far as a member
// asks. Every part is read through the input record reader, so a cut or
// damaged library gives the numbered message that names it, and the
// search leaves it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

struct LibraryFile {
  InputFile file;  // its name is the path; its bytes read whole
  uint16_t module_count = 0;    // header byte 29, kept but not relied on
  uint16_t entry_count = 0;     // header byte 31: names in the directory
  uint32_t directory_at = 0;    // header byte 33
  struct Entry {
    uint16_t member = 0;
    uint32_t name_at = 0;  // in names
    uint8_t name_length = 0;
  };
  std::vector<Entry> directory;  // file order
  std::string names;
  // The member table as far as it was read: each member's first record.
  std::vector<uint64_t> member_at;
  std::vector<uint32_t> member_size;  // through its end-of-module record
  std::vector<bool> member_checked;
  uint64_t table_next = 0;  // the next part of the table
  bool table_ended = false;

  std::string_view name_of(const Entry& e) const { return std::string_view(names).substr(e.name_at, e.name_length); }
};

enum class LibraryOpen : uint8_t {
  kNotOpened,  // no message yet: the caller's 212
  kSearch,   // header and directory read
  kNothing,  // a directory of no names: nothing to search
  kLeft,     // a message said why (117, 115, 138); the library is closed
};

// Opens path read-only, reads its header and directory; with content, the
// bytes an earlier open read, which the file is not read again for.
LibraryOpen open_library(LinkContext& run, std::string_view path, LibraryFile& lib,
                         std::shared_ptr<const plat::InputFile> content = nullptr);
void close_library(LibraryFile& lib);

// The member that defines name, by halving the directory with bytes
// compared unsigned, as the librarian sorts them.
std::optional<uint16_t> find_member(const LibraryFile& lib, std::string_view name);

// The file offset of member k's first record, once the member is where
// its descriptor says and of the size it gives, as the librarian checks
// it; nullopt after 138 or 115.
std::optional<uint64_t> member_offset(LinkContext& run, LibraryFile& lib, uint16_t k);

}  // namespace lnk
