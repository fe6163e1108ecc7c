// How the flow chart is drawn and scrolled, without a window: the rows
// on a canvas in a fixed-pitch font of character width a and line height
// b, scrolled by first row f and by e characters; the click that picks a
// search word, the steps through the ring and the pages of a printout.
#pragma once

#include <string>

#include "analyzer/cinspect/flowchart/logic_doc.h"
#include "common/ui/model/canvas.h"

namespace cinspect {

inline constexpr ui::Colorref kFlowBlue = 0xFF0000;
inline constexpr ui::Colorref kFlowHead = 0x8000;
inline constexpr ui::Colorref kFlowFound = 0xC0;
inline constexpr ui::Colorref kFlowOpenFailed = 0xC0C0;
inline constexpr ui::Colorref kFlowBlack = 0;

// The display option commands, the searches and the steps.
inline constexpr int kFlowShowSmall = 33472;
inline constexpr int kFlowShowHideB = 33471;
inline constexpr int kFlowShowHideA = 33476;
inline constexpr int kFlowFindMenu = 33443;
inline constexpr int kFlowFind = 33450;
inline constexpr int kFlowNextPlace = 33478;
inline constexpr int kFlowPreviousPlace = 33477;
inline constexpr int kFlowPrint = 57607;
inline constexpr int kFlowPrintPreview = 57609;

// The number columns of a row (17 characters) at horizontal scroll e, or
// empty when e leaves them out of sight.
std::string FlowNumberColumns(const FlowRow& r, int e);

// The rows of indexes first ... last with the heading and the terminals
// where they fall in.
void PaintFlowRows(ui::Canvas& c, const CLogicDoc& doc, int a, int b, int first, int last, int e, int f);

// The view's scroll state and its rules.
class FlowScroller {
 public:
  int a = 8, b = 16;  // character width, line height
  int first = 0;      // f
  int e = 0;          // horizontal scroll in characters
  int width = 0, height = 0;
  int visible = 0, maxFirst = 0, maxE = 0;

  void Resize(const CLogicDoc& doc, int w, int h);
  // A rebuild (hint 1): back to the top, or to the focus row when it lies
  // below the first screen.
  void Reset(const CLogicDoc& doc);
  // Steps of the vertical and horizontal bars; false when nothing moved.
  bool ScrollRows(int step);
  bool ScrollColumns(int step);
  // The vertical bar's range and position as the document's shift makes them.
  int barMax(const CLogicDoc& doc) const { return maxFirst >> doc.scrollShift(); }
  int barPos(const CLogicDoc& doc) const { return first >> doc.scrollShift(); }
  int fromBar(const CLogicDoc& doc, int pos) const { return (pos << doc.scrollShift()) - first; }
  // The ring head's row brought into sight after a step or a search.
  void Reveal(int row_index);
  int lastVisible() const { return height / (b > 0 ? b : 1) + first + 1; }
};

// The search word under a right click at (x, y): the previous text when
// the click is not on a row's text or no word is there.
std::string FlowWordAtPoint(const CLogicDoc& doc, const FlowScroller& s, int x, int y, const std::string& previous);
// The row index under a point.
inline int FlowRowAtPoint(const FlowScroller& s, int y) { return y / (s.b > 0 ? s.b : 1) + s.first; }

// Printing: rows per page for a page of that height at line height 48,
// and the number of pages.
inline constexpr int kFlowPrintLine = 48;
inline int FlowRowsPerPage(int page_height) { return page_height / kFlowPrintLine - 3; }
inline int FlowPageCount(int row_count, int rows_per_page) {
  return rows_per_page > 0 ? row_count / rows_per_page + 1 : 1;
}
// The date and time as the printout's footer shows it (24 characters).
std::string FlowPrintDate(long long seconds_since_epoch);

}  // namespace cinspect
