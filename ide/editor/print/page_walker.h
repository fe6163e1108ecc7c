// The print job's walk over the logical lines: tabs expanded, lines cut
// into rows of at most W bytes on character boundaries, N rows a column,
// columns side by side, pages with their header and footer, a page range,
// collated copies. It emits page commands to a sink: the printer's
// painter, the preview's screen painter and the tests' recorder all take
// the same walk, so the preview shows exactly the pages that print.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ide/editor/print/print_layout.h"
#include "ide/editor/print/print_settings.h"
#include "ide/editor/text/text_store.h"

namespace uxo {

struct PageCommand {
  enum Kind : uint8_t {
    kPageStart,
    kHeader,   // text at (x, y)
    kRule,     // from (x, y) to (x2, y)
    kNumber,   // the line number, 9 characters, at (x, y)
    kRow,      // the row's text at (x, y)
    kEmphasis, // bytes [offset, offset + length) of the row just emitted
    kFooter,
    kPageEnd,
  };
  Kind kind = kPageStart;
  int page = 0;    // 1-based within its pass
  int column = 1;  // 1-based
  int row = 0;     // 1-based row of the column (rows); 0 otherwise
  int x = 0, y = 0, x2 = 0;
  int32_t line = 0;  // 0-based logical line of a number, row or emphasis
  std::string text;
  size_t offset = 0, length = 0;
};

class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void Command(const PageCommand& command) = 0;
  // Asked after every page handed over: true ends the walk there (the
  // user cancelled a running print).
  virtual bool Cancelled() { return false; }
};

// What is walked: logical lines first_line to last_line of a store, the
// first of them beginning at display line first_display.
struct WalkSource {
  const TextStore* store = nullptr;
  int32_t first_display = 0;
  int32_t first_line = 0;
  int32_t last_line = -1;  // -1: to the end of the text
  int tab_width = 4;
  // The emphasised kind's words, none for no emphasis.
  std::span<const std::string> words;
  bool match_case = true;
  // The time a header or footer shows, read each time one is drawn.
  std::function<std::tm()> now;
};

// Tabs to spaces with stops every tab_width columns.
std::string ExpandTabs(std::string_view line, int tab_width);
// The rows of an expanded line: at most W bytes each, a double-byte
// character never split (a row ends before a character that would pass W).
std::vector<std::string_view> CutRows(std::string_view line, int W);
// The 1-based number right-aligned in 9 characters.
std::string NumberText(int32_t line_1based);

// Walks the source; the result is the number of pages laid out by one
// pass (the page range only limits what is emitted).
int WalkPages(const PrintSettings& settings, const PrintLayout& layout, const JobSelection& job,
              const WalkSource& source, PageSink& sink);

// The pages of the whole text, as the printout lays them out.
int CountPages(const PrintSettings& settings, const PrintLayout& layout, const WalkSource& source);

}  // namespace uxo
