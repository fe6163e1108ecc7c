// The section renamings of -s: "SECTION=newname[,attribute[,address]]"
// recorded as the compiler takes it, "SECTION(newname,attribute...)".
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// The sections in the order their renamings are passed, each with the
// attribute a renaming without one gets.
struct SectionRow {
  const char* name;
  const char* default_attribute;
};
inline constexpr SectionRow kSections[] = {
    {"INTVECT", "CONST"},   {"CODE", "CODE"},          {"DATA", "DATA"},       {"INIT", "DATA"},
    {"DCONST", "CONST"},    {"CINIT", "DATA"},         {"CONST", "CONST"},     {"IO", "IO"},
    {"DIRDATA", "DIR"},     {"DIRINIT", "DIR"},        {"DIRCONST", "DIRCONST"}, {"FAR_CODE", "CODE"},
    {"FAR_DATA", "DATA"},   {"FAR_INIT", "DATA"},      {"FAR_DCONST", "CONST"}, {"FAR_CINIT", "DATA"},
    {"FAR_CONST", "CONST"},
};
static_assert(std::size(kSections) == kSectionCount);

inline constexpr const char* kSectionAttributes[] = {"CODE", "DATA", "CONST", "STACK", "DIR", "DIRCONST", "IO"};

struct SectionRenaming {
  int section;         // index into kSections
  std::string record;  // what follows "-s"
};

// The renaming a -s value gives; nullopt for a value of a wrong form.
std::optional<SectionRenaming> parse_section(std::string_view value);

}  // namespace qcc
