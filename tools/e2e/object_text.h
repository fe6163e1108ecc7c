// The bytes an object module holds, read from the dump program's text
// (its output is fixed, so the runner decodes no record itself): each
// section's text bytes, the bytes a fixup item covers, and the items
// themselves as a fixup note writes them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace e2e {

// A fixup item as the dump shows it.
struct FixupText {
  uint32_t offset = 0;   // of its field in the section
  std::vector<std::pair<unsigned, unsigned>> ranges;   // bit position, width
  bool same_bank = false;
  unsigned mode = 0;     // the signed mark
  bool bit2 = false;     // a flag bit that has no meaning
  std::vector<std::string> expression;   // the dump's postfix words
};

struct SectionText {
  std::string name;
  uint32_t base = 0;   // the address of offset 0 for an absolute section
  uint32_t size = 0;
  std::map<uint32_t, uint8_t> bytes;   // by offset in the section
  // The bits of a byte that fixup items fill, by offset (bit 7 the most
  // significant).
  std::map<uint32_t, uint8_t> fixed;
  std::vector<FixupText> fixups;       // in the order of the records
};

struct ObjectText {
  std::vector<SectionText> sections;   // by section number
  std::vector<std::string> externals;  // by external number
  std::vector<std::string> faults;
};

ObjectText read_object_dump(const std::string& dump);

// The layout of an item's field and its marks, as a fixup note writes
// them: "byte", "word", "3 bytes", "low 3 bits", else the bit ranges
// "(p,w) (p,w)"; then "signed" (or "mode N") and "same-bank".
std::string fixup_layout(const FixupText& item);

// The item's expression in infix: externals by name, sections as
// SEC(name), numbers below 10 in decimal and others as 0x..; a chain of
// one operator level reads from the left without parentheses and every
// other binary operand has its own, so that the text gives the postfix
// expression back and reads without knowing the levels.
std::string fixup_expression(const ObjectText& object, const FixupText& item);

}  // namespace e2e
