// What the absolute assembly list knows of one module while it rewrites
// the module's listing: its sections with their final places and the
// listing-line ranges each covers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/layout/link_model.h"
#include "toolchain/link/lists/absolute_list_image.h"
#include "toolchain/link/lists/absolute_list_state.h"
#include "toolchain/link/lists/listing_lines.h"

namespace lnk {

// Listing lines {first, last} of one stretch of a section; last is
// kOpenRange until the stretch ends.
inline constexpr uint32_t kOpenRange = 0x7FFF;
struct LineRange {
  uint32_t first = 0;
  uint32_t last = kOpenRange;
};

struct ListedSection {
  const SectionPiece* piece = nullptr;
  std::vector<LineRange> ranges;
  bool listed = false;
};

struct ListedModule {
  const Module* module = nullptr;
  std::string base;          // the input file's name without its suffix; "" for none
  std::string listing_name;  // base, or the name given with -alsf / -alrf
  std::string alternative;   // a given name with a directory part
  bool make = false;         // a list is made
  bool symbol = false;       // with the symbol listings
  std::vector<ListedSection> sections;
  std::unordered_map<std::string_view, size_t> by_name;
};

// What one module's rewrite reads besides its listing.
class ListTables;

struct RewriteInput {
  ListedModule& module;
  ModuleBytes& bytes;
  ListTables& tables;  // the section directory
  bool extended_sections = false;  // -.sec: START and END in the section list
  bool test_mode = false;
};

// The header: the first page of the listing up to the title of its first
// part. 0, 2 (the listing is not usable: state.unusable) or 3.
int rewrite_header(LinkContext& run, ListingReader& in, AbsoluteListState& state, RewriteInput& input);

// The rest: the source listing, the section and cross-reference lists.
// 0, 2 or 3.
int rewrite_body(LinkContext& run, ListingReader& in, AbsoluteListState& state, RewriteInput& input);

}  // namespace lnk
