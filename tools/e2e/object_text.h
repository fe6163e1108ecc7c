// The bytes an object module holds, read from the dump program's text
// (its output is fixed, so the runner decodes no record itself): each
// section's text bytes, and the bytes a fixup item covers.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace e2e {

struct SectionText {
  std::string name;
  uint32_t base = 0;   // the address of offset 0 for an absolute section
  uint32_t size = 0;
  std::map<uint32_t, uint8_t> bytes;   // by offset in the section
  std::set<uint32_t> fixed;            // offsets a fixup item covers
};

struct ObjectText {
  std::vector<SectionText> sections;   // by section number
  std::vector<std::string> faults;
};

ObjectText read_object_dump(const std::string& dump);

}  // namespace e2e
