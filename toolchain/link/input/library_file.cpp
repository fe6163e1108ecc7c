/*
 * Opens a library, loads its directory of symbol names, and turns a symbol into the file offset of
 * the member that defines it. open_library reads the header and the whole directory, and
 * find_member then searches that directory in memory. member_offset takes the index found, reads
 * the member table only as far as that index, and checks the member's bytes before giving its
 * offset. Failures on the way mark the file unusable, which member_offset tests before it reads
 * more of the table.
 */
#include "toolchain/link/input/library_file.h"

#include <vector>

#include "common/lib513/library.h"
#include "common/omf/record_reader.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/input/input_records.h"
#include "toolchain/link/input/names.h"

namespace lnk {

namespace {

// Returns false so that a caller can report and leave in one statement.
bool refuse(LinkContext& run, LibraryFile& lib, Msg msg) {
  lib.file.unusable = true;
  message(run, msg, lib.file.name);
  return false;
}

bool read_header(LinkContext& run, LibraryFile& lib) {
  RecordPart part;
  if (read_record(run, &lib.file, part) != 0) return false;
  lib513::HeaderFields h;
  if (!lib513::decode_header(part.body(), h) || h.tag != lib513::kLibraryTag) return refuse(run, lib, Msg::kOtherTarget);
  lib.module_count = h.module_count;
  lib.entry_count = h.symbol_count;
  lib.directory_at = h.symbol_offset;
  return true;
}

// Entries never span two parts, as the librarian cuts them.
bool read_directory(LinkContext& run, LibraryFile& lib) {
  if (!seek_input(run, lib.file, lib.directory_at)) return false;
  // The count has 16 bits, so even a damaged header reserves at most 65535 entries.
  lib.directory.reserve(lib.entry_count);
  RecordPart part;
  while (lib.directory.size() < lib.entry_count) {
    if (read_record(run, &lib.file, part) != 0) return false;
    if (part.kind() != omf::kSymbolIndex) return refuse(run, lib, Msg::kBadRecord);
    const auto body = part.body();
    // Entries are counted across parts, and bytes left in a part once the count is reached are
    // ignored. next_symbol_entry moves `at` forward.
    for (size_t at = 0; at < body.size() && lib.directory.size() < lib.entry_count;) {
      lib513::SymbolIndexEntry entry;
      if (!lib513::next_symbol_entry(body, at, entry)) return refuse(run, lib, Msg::kBadRecord);
      LibraryFile::Entry e;
      e.member = entry.module;
      // An offset is stored, not a view, because names may move in memory as it grows. After "ab",
      // the next name starts at 2.
      e.name_at = static_cast<uint32_t>(lib.names.size());
      e.name_length = static_cast<uint8_t>(entry.name.size());
      lib.names.append(entry.name);
      lib.directory.push_back(e);
    }
  }
  return true;
}

// One more part of the member table; false after its message.
bool read_table_part(LinkContext& run, LibraryFile& lib) {
  // Past the table's last part lies what follows it, never a part of it.
  if (lib.table_ended) return refuse(run, lib, Msg::kBadRecord);
  // Other reads may have moved the framer since the last table part, so each call positions it
  // anew.
  if (!seek_input(run, lib.file, lib.table_next)) return false;
  RecordPart part;
  if (read_record(run, &lib.file, part) != 0) return false;
  if (part.kind() != omf::kModuleIndex) return refuse(run, lib, Msg::kBadRecord);
  const auto body = part.body();
  for (size_t at = 0; at < body.size();) {
    lib513::ModuleIndexEntry entry;
    if (!lib513::next_module_entry(body, at, entry)) return refuse(run, lib, Msg::kBadRecord);
    // The three vectors grow together, so an index below member_at.size() is valid in all of them.
    lib.member_at.push_back(entry.offset);
    lib.member_size.push_back(entry.size);
    lib.member_checked.push_back(false);
  }
  // The length covers the whole framed part, so a part at 64 of length 100 puts the next one at
  // 164.
  lib.table_next = part.position + part.length;
  lib.table_ended = part.last();
  return true;
}

// The member's bytes read (never more than the file holds) and checked as
// the librarian checks them before it takes a library.
bool check_member(LinkContext& run, LibraryFile& lib, uint16_t k) {
  if (!lib.file.content) return refuse(run, lib, Msg::kReadFailed);
  const auto bytes = lib.file.content->bytes();
  const uint64_t at = lib.member_at[k];
  const uint64_t size = lib.member_size[k];
  // Testing the offset first keeps the subtraction from wrapping, and subtracting avoids a sum
  // that could overflow. In a file of 1000 bytes, a member at 900 of size 200 is refused, as 100
  // bytes remain.
  if (at > bytes.size() || bytes.size() - at < size) return refuse(run, lib, Msg::kBadRecord);
  if (lib513::check_member(bytes.subspan(static_cast<size_t>(at), static_cast<size_t>(size)), 0,
                           static_cast<size_t>(size), {})
          .fault != lib513::LibraryFault::kNone)
    return refuse(run, lib, Msg::kBadRecord);
  lib.member_checked[k] = true;
  return true;
}

}  // namespace

LibraryOpen open_library(LinkContext& run, std::string_view path, LibraryFile& lib,
                         std::shared_ptr<const plat::InputFile> content) {
  // Everything from an earlier use of lib is dropped here, so one object can serve for several
  // libraries in turn.
  close_library(lib);
  lib = LibraryFile{};
  lib.file.name = path;
  lib.file.content = std::move(content);
  lib.file.from_library = true;
  // A library that is not there, or that cannot be opened, is the caller's
  // to report; one whose name holds a directory or a FIFO gets the message
  // that says so.
  const plat::InputFault fault = read_input(run, lib.file);
  if (fault == plat::InputFault::kMissing || fault == plat::InputFault::kUnreadable) return LibraryOpen::kNotOpened;
  if (fault != plat::InputFault::kNone) {
    report_input_fault(run, lib.file, fault);
    return LibraryOpen::kLeft;
  }
  // The bytes are already held, so this reads nothing again; it sets the framer to the start for
  // read_header.
  if (!open_input(run, lib.file)) return LibraryOpen::kLeft;
  // Only the starting point is noted; the table itself is read when member_offset first needs it.
  lib.table_next = lib513::kIndexStart;
  if (!read_header(run, lib)) {
    close_library(lib);
    return LibraryOpen::kLeft;
  }
  // Leaves before the directory is sought, so its offset is not used when there are no names.
  if (lib.entry_count == 0) {
    close_library(lib);
    return LibraryOpen::kNothing;
  }
  if (!read_directory(run, lib)) {
    close_library(lib);
    return LibraryOpen::kLeft;
  }
  return LibraryOpen::kSearch;
}

// Releases the framer's view, but the bytes stay in lib.file.content.
void close_library(LibraryFile& lib) { close_input(lib.file); }

std::optional<uint16_t> find_member(const LibraryFile& lib, std::string_view name) {
  // Relies on the directory being sorted in the order of compare_names. The range excludes high:
  // with 5 entries mid is 2, and a name that sorts after that entry leaves 3 to 4, with mid 4
  // next.
  size_t low = 0, high = lib.directory.size();
  while (low < high) {
    const size_t mid = low + (high - low) / 2;
    const int c = compare_names(lib.name_of(lib.directory[mid]), name);
    if (c == 0) return lib.directory[mid].member;
    if (c < 0)
      low = mid + 1;
    else
      high = mid;
  }
  return std::nullopt;
}

std::optional<uint64_t> member_offset(LinkContext& run, LibraryFile& lib, uint16_t k) {
  // Member 5 needs six entries, so parts are read until they are there. A table that ends sooner
  // is refused by read_table_part, and a library already unusable gives no second message here.
  while (lib.member_at.size() <= k)
    if (lib.file.unusable || !read_table_part(run, lib)) return std::nullopt;
  // The check runs over the member's bytes, so its success is remembered and later requests skip
  // it.
  if (!lib.member_checked[k] && !check_member(run, lib, k)) return std::nullopt;
  return lib.member_at[k];
}

}  // namespace lnk
