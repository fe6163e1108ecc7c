// The section list at the end of the listing: one line per section in the
// order the source defined them. The linker reads the name from column 6,
// the size from column 40 and the type word from column 47 back, and with
// its own start and end columns rewrites the line in place.
#include <cstdio>
#include <string>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

constexpr int kNameColumn = 6;
constexpr int kNameWidth = 32;
constexpr int kSizeColumn = 40;
constexpr int kMaxColumn = 43;
constexpr int kTypeColumn = 47;
constexpr int kPlacementColumn = 55;
constexpr int kPlacementValueColumn = 59;
constexpr int kLocateAddressColumn = 66;

constexpr const char* kTypeNames[] = {"DUMMY", "CODE",   "DATA", "CONST",   "STACK",  "COMMON",
                                      "IO",    "IO CMN", "DIR",  "DIR CNS", "DIR CMN"};

void section_line(Listing& L, const fe::SectionRecord& s) {
  const bool dummy = s.type == fe::kSecDummy;
  if (!dummy) put_text(L, number_text("%5lu", s.number), 0);
  put_text(L, s.type < std::size(kTypeNames) ? kTypeNames[s.type] : "", kTypeColumn);
  if (!dummy) {
    if (s.relocatable) {
      put_text(L, "REL", kPlacementColumn);
      put_text(L, number_text("ALIGN=%lu", s.base), kPlacementValueColumn);
    } else {
      put_text(L, "ABS", kPlacementColumn);
      put_text(L, "LOCATE=", kPlacementValueColumn);
      put_text(L, loc_text(L, s.base), kLocateAddressColumn);
    }
  }

  put_leadered_name(L, s.name ? std::string_view(s.name->name) : std::string_view(), kNameColumn, kNameWidth);

  if (s.full) put_text(L, "MAX", kMaxColumn);
  else put_text(L, number_text("%.06lX", s.size), kSizeColumn);
}

}  // namespace

void section_list(Listing& L) {
  be::BeRun& run = L.run;
  L.part = kPartSections;
  reset_template(L, 0);
  page_heading(L);
  for (const fe::SectionRecord* s = run.fe.sections.first; s; s = s->next) {
    abort_check(run);
    // A structure body is a template, not a section of the module.
    if (s->structure) continue;
    section_line(L, *s);
    put_lines(L);
  }
}

}  // namespace qasm::lst
