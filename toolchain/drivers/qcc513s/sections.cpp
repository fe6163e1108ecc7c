/*
 * Checks one -s value and rewrites it as the record for the compiler. parse_section finds the
 * section by exact name, splits the rest at commas and tests each part before it builds anything,
 * so a wrong form gives nullopt and no partial record.
 */
#include "toolchain/drivers/qcc513s/sections.h"

#include "platform/ascii.h"

namespace qcc {

namespace {

bool is_address(std::string_view s) {
  // A bare "0x" is too short for this branch and then fails the digit test on its 'x'.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    for (char c : s.substr(2))
      if (plat::ascii_hex_value(static_cast<unsigned char>(c)) < 0) return false;
    return true;
  }
  if (s.empty()) return false;
  for (char c : s)
    if (!plat::ascii_is_digit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool is_attribute(std::string_view s) {
  for (std::string_view a : kSectionAttributes)
    if (s == a) return true;
  return false;
}

}  // namespace

std::optional<SectionRenaming> parse_section(std::string_view value) {
  const size_t eq = value.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view section = value.substr(0, eq);
  int index = -1;
  for (int i = 0; i < kSectionCount; ++i)
    if (section == kSections[i].name) index = i;
  if (index < 0) return std::nullopt;

  // newname[,attribute[,address]]
  std::string_view rest = value.substr(eq + 1);
  std::string_view parts[3];
  int count = 0;
  for (;;) {
    // A fourth part is refused before it could be stored past the array.
    if (count == 3) return std::nullopt;
    const size_t comma = rest.find(',');
    parts[count++] = rest.substr(0, comma);
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  if (!plat::is_identifier(parts[0])) return std::nullopt;
  if (count >= 2 && !is_attribute(parts[1])) return std::nullopt;
  if (count == 3 && !is_address(parts[2])) return std::nullopt;

  SectionRenaming r;
  r.section = index;
  // "CODE=abc" becomes "CODE(abc,CODE)" with the default attribute added; "DATA=abc,CONST,0x100"
  // becomes "DATA(abc,CONST,0x100)".
  r.record = std::string(section) + "(" + std::string(value.substr(eq + 1));
  if (count == 1) r.record += std::string(",") + kSections[index].default_attribute;
  r.record += ')';
  return r;
}

}  // namespace qcc
