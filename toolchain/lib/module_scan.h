// The records of one object module, as the librarian checks them: the
// format record, the module header, the summary with its sections,
// external references and definitions, then the rest up to the end
// record. The same walk serves the objects to add, the modules of the old
// library and the list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qlib {

struct SectionInfo {
  std::string name;
  uint8_t type = 0;   // the high four bits of the class byte
  uint32_t size = 0;
};

struct ModuleInfo {
  uint8_t header_format = 0;
  bool versions_ok = false;
  std::string name;
  std::string date;         // the module header's
  std::string family_text;  // "V3QN-16LX" and the like
  uint8_t summary_kind = 0;
  std::string language_tag;
  uint8_t model = 0;        // bits 0-6 of the model byte
  uint8_t attribute2 = 0;   // the byte after the model byte
  std::vector<SectionInfo> sections;
  std::vector<std::string> references;
  std::vector<std::string> defined;
  size_t debug_at = 0;  // the first debug record, or end_at without one
  size_t end_at = 0;    // the end record
};

enum class ScanFault : uint8_t { kNone, kFormat, kUnsupported };

// Walks bytes (a whole object file, or a module of a library with its
// end-of-module record). kUnsupported for a header or summary of another
// format; kFormat for any other fault, also bytes after the end record.
ScanFault scan_module(std::span<const uint8_t> bytes, ModuleInfo& out);

}  // namespace qlib
