// The section table: the pieces of all modules merged into sections,
// the wildcard names of -sc and -gr expanded, the groups built, and the
// look-ups by name the other steps use.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"

namespace lnk {

// A new section at the end of the table; `name_section` enters it under
// its name once the name is known.
Section& new_section(LayoutState& layout);
void name_section(LayoutState& layout, Section& section);
// The same with the name's hash (name_hash) given.
void enter_section(LayoutState& layout, Section& section, uint64_t hash);

// The first section of that name in table order, or null.
Section* find_section(const LayoutState& layout, std::string_view name);
SectionGroup* find_group(const LayoutState& layout, std::string_view name);
// ROM areas first, then RAM areas; null when none has the name.
const Area* find_area(const LinkContext& run, std::string_view name, LocationKind* kind = nullptr);

// Before allocation: the wildcard names of -sc and -gr expanded to the
// sections they match, the pieces of every module merged into sections by
// name, then the -gr groups built from the merged sections.
void expand_section_patterns(LinkContext& run, const InputState& input);
void merge_sections(LinkContext& run, const InputState& input, LayoutState& layout);
void build_groups(LinkContext& run, LayoutState& layout);

// Whether a wildcard pattern ("*" once; a later "*" is a plain
// character) matches the name.
bool pattern_matches(std::string_view pattern, std::string_view name);

}  // namespace lnk
