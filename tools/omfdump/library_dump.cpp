/*
 * Renders an object library as text in one pass over its bytes. The whole library is parsed first,
 * so a bad library yields a single error line and no partial listing. After that come the header,
 * the two indexes where they have entries, and each member. A member is copied out and handed to
 * dump_module through an in-memory stream, and its text is indented below the member's line. A
 * member that fails to decode makes the final result false, yet the following members are still
 * printed.
 */
#include <cstdio>

#include "common/lib513/library.h"
#include "tools/omfdump/dump.h"
#include "tools/omfdump/printer.h"

namespace omfdump {

namespace {

// The date is shown as the quoted text it is stored as; nothing parses or checks it.
std::string date_text(const std::string& d) { return quoted(d); }

}  // namespace

// Looks at the first byte alone, so true means only that the bytes start like a library; empty
// input gives false.
bool is_library(std::span<const uint8_t> bytes) { return !bytes.empty() && bytes[0] == lib513::kHeaderKindByte; }

bool dump_library(std::span<const uint8_t> bytes, std::string& out) {
  lib513::Library lib;
  // Any tag is shown; the librarian is the one to refuse it.
  const lib513::LibraryError e = lib513::read_library(bytes, false, lib);
  if (e.fault != lib513::LibraryFault::kNone) {
    out += format("error: at offset 0x%06lX: %s\n", static_cast<unsigned long>(e.offset), e.what.c_str());
    return false;
  }
  const lib513::LibraryHeader& h = lib.header;
  out += "0x000000 library header\n";
  out += "  creation date: " + date_text(h.created) + "\n";
  out += "  revision date: " + date_text(h.revised) + "\n";
  out += format("  module count: %u\n", h.module_count);
  out += format("  symbol count: %u\n", h.symbol_count);
  out += format("  symbol index offset: 0x%06X\n", h.symbol_offset);
  out += "  library tag: " + quoted(h.tag) + "\n";
  if (!lib.modules.empty()) {
    out += format("0x%06zX module index\n", lib513::kIndexStart);
    for (size_t i = 0; i < lib.modules.size(); ++i) {
      const lib513::ModuleEntry& m = lib.modules[i];
      out += format("  module %zu: %s, entry date %s, offset 0x%06X, size %u, %u symbol%s\n", i, quoted(m.name).c_str(),
                    date_text(m.date).c_str(), m.offset, m.size, m.symbol_count, m.symbol_count == 1 ? "" : "s");
    }
  }
  if (!lib.symbols.empty()) {
    out += format("0x%06X symbol index\n", h.symbol_offset);
    for (const lib513::SymbolEntry& s : lib.symbols)
      out += format("  symbol %s: module %u\n", quoted(s.name).c_str(), s.module);
  }
  bool ok = true;
  for (size_t i = 0; i < lib.modules.size(); ++i) {
    const lib513::ModuleEntry& m = lib.modules[i];
    out += format("0x%06X member %zu %s (offsets from its start)\n", m.offset, i, quoted(m.name).c_str());
    // fmemopen wants a writable buffer even for reading.
    std::string member(bytes.begin() + m.offset, bytes.begin() + m.offset + m.size);
    std::FILE* f = fmemopen(member.data(), member.size(), "rb");
    if (!f) {
      out += "error: cannot read the member\n";
      return false;
    }
    std::string records;
    // The call stands left of && so that it runs even after an earlier member has failed; the
    // other order would skip every member after the first bad one.
    ok = dump_module(f, records) && ok;
    std::fclose(f);
    // Each line is copied with its newline behind two spaces; a last line without a newline is
    // taken up to the end of the text.
    for (size_t at = 0; at < records.size();) {
      const size_t nl = records.find('\n', at);
      const size_t end = nl == std::string::npos ? records.size() : nl + 1;
      out += "  ";
      out.append(records, at, end - at);
      at = end;
    }
  }
  out += format("0x%06zX end of library\n", lib.end_offset);
  return ok;
}

}  // namespace omfdump
