// The page frame: the rule line, the heading line with the page number and
// the part's title. The linker finds pages by the rule line and the
// heading line and rewrites the heading in place, so their form is fixed.
#include <cstdio>
#include <string>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

constexpr const char* kInformationTitle = "- ASSEMBLE INFORMATION - ( %s )\n";
constexpr const char* kSectionTitle = "- SECTION LISTING - ( %s )\n";
constexpr const char* kCrossTitle = "- CROSSREFERENCE LISTING - ( %s )\n";

void write_text(Listing& L, std::string_view text) { std::fwrite(text.data(), 1, text.size(), L.out); }

// A standard title with the module text in the place of its "%s"; the
// module name is never read as a format.
void write_standard_title(Listing& L, std::string_view title) {
  const size_t at = title.find("%s");
  if (at == std::string_view::npos) {
    write_text(L, title);
    return;
  }
  write_text(L, title.substr(0, at));
  write_text(L, L.headings.module);
  write_text(L, title.substr(at + 2));
}

// A .HEADING met in the source listing titles the page it begins.
void take_heading_title(Listing& L) {
  const fe::StatementRecord* r = L.run.fe.walk.current;
  if (!r || r->kind != fe::kStmtDirective || !r->directive) return;
  const fe::DirectiveRecord& d = *r->directive;
  if (d.kind != fe::kDirKHeading) return;
  const std::string text = d.strings.empty() ? std::string() : d.strings[0];
  L.headings.source_title = given_title(text);
  L.headings.source_title_given = true;
}

}  // namespace

void page_heading(Listing& L) {
  SourceState& src = L.src;
  if (L.part == kPartSource) {
    // One statement does not begin two pages in a row; but once lines
    // stand on the page it began, a full page gets its heading, or the
    // lines of a long statement would run past the page length.
    if (src.heading_written && L.page_lines <= 2) return;
    take_heading_title(L);
  }

  if (L.pl != 0 && L.page > 0) std::fputc('\f', L.out);
  write_text(L, L.headings.rule);
  std::fputc('\n', L.out);
  ++L.page;
  std::fprintf(L.out, L.headings.page_heading.c_str(), static_cast<int>(L.page));

  const std::string* columns = nullptr;
  switch (L.part) {
    case kPartInformation:
      write_standard_title(L, kInformationTitle);
      break;
    case kPartSource:
      if (L.headings.source_title_given) write_text(L, L.headings.source_title);
      else write_standard_title(L, L.headings.source_title);
      columns = &L.headings.source_columns;
      break;
    case kPartSections:
      write_standard_title(L, kSectionTitle);
      columns = &L.headings.section_columns;
      break;
    case kPartCrossReference:
      write_standard_title(L, kCrossTitle);
      columns = &L.headings.cross_columns;
      break;
    default:
      break;
  }
  std::fputc('\n', L.out);

  L.page_lines = 0;
  if (columns) {
    write_text(L, *columns);
    L.page_lines = 2;
  }
  src.heading_written = true;
}

void write_raw_line(Listing& L, std::string_view text) {
  write_text(L, text);
  std::fputc('\n', L.out);
  ++L.page_lines;
}

}  // namespace qasm::lst
