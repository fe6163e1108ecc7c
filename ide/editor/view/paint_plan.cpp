/*
 * Turns a range of display lines into data for painting: coloured runs, marks and backgrounds,
 * without drawing anything itself. PlanLines walks the logical lines, finds keywords and comments
 * in each, and lets LinePlanner cut the runs at the selection. LineColourPieces reduces such runs
 * over one line to pieces; there a later run overrides an earlier one, so the order in which
 * PlanLines adds them matters. Run and mark positions are byte offsets in the whole text, while
 * comment ranges are relative to their line.
 */
#include "ide/editor/view/paint_plan.h"

#include <algorithm>

#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/keywords.h"
#include "ide/editor/view/geometry.h"

namespace uxo {
namespace {

// One kind's data copied out of the keyword table, so that PlanLines can use it after read() has
// returned. With match_case false the words are already lowered.
struct KindWords {
  uint32_t colour;
  bool match_case;
  std::vector<std::string> words;
};

// The kinds that are on and have words, in bit order.
std::vector<KindWords> active_kinds(uint8_t switches) {
  std::vector<KindWords> out;
  if (!switches) return out;
  keyword_table().read([&](const auto& kinds) {
    for (int i = 0; i < 8; ++i) {
      const KeywordKind& k = kinds[static_cast<size_t>(i)];
      if (!(switches & (1 << i)) || k.words.empty()) continue;
      KindWords w{k.colour, k.matchCase, k.words};
      if (!w.match_case)
        for (std::string& word : w.words) lower_multibyte(word);
      out.push_back(std::move(w));
    }
    return 0;
  });
  return out;
}

class LinePlanner {
 public:
  LinePlanner(int32_t sel_start, int32_t sel_end) : s_(sel_start), e_(sel_end) {}

  // A run partly in the selection is cut: keyword 10-16 with selection 13-20 gives 10-13 in its
  // colour and 13-16 in the inverse. Empty segments, which SplitBySelection can return for an
  // empty range, are dropped.
  void add_run(std::vector<ColourRun>& runs, int32_t from, int32_t to, uint32_t colour, bool keyword) const {
    for (const SelSegment& seg : SplitBySelection(from, to, s_, e_)) {
      if (seg.start == seg.end) continue;
      if (!keyword && seg.selected) continue;  // the selection's own colours stay
      runs.push_back({seg.start, seg.end, seg.selected ? Inverse(colour) : colour, seg.selected, keyword});
    }
  }
  bool selected(int32_t pos) const { return pos >= s_ && pos < e_; }

 private:
  int32_t s_, e_;
};

}  // namespace

// Writes the runs into one colour per byte, groups neighbouring characters of equal colour into
// stretches, then returns the coloured ones. Positions in the result are character indices in
// line, not bytes: a double-byte character followed by a coloured "int" gives piece 1-4.
std::vector<ColourPiece> LineColourPieces(std::string_view line, int32_t start, const std::vector<ColourRun>& runs,
                                          uint32_t text_colour) {
  constexpr uint32_t kNone = 0xFFFFFFFF;  // above every colour
  const int32_t end = start + static_cast<int32_t>(line.size());
  std::vector<uint32_t> colours(line.size(), kNone);  // by byte
  for (const ColourRun& r : runs) {
    const int32_t from = std::max(r.from, start), to = std::min(r.to, end);
    if (from >= to || r.selected) continue;
    // A run in the text colour erases what an earlier run set, since kNone yields no piece.
    std::fill(colours.begin() + (from - start), colours.begin() + (to - start), r.colour == text_colour ? kNone : r.colour);
  }
  struct Stretch {
    int32_t from, to;
    uint32_t colour;
    bool blank;
  };
  std::vector<Stretch> stretches;
  int32_t ch = 0;
  for (size_t i = 0; i < line.size(); ++ch) {
    const size_t len = std::min(char_length(line, i), line.size() - i);
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const bool blank = c == ' ' || c == '\t' || (len == 2 && c == 0x81 && static_cast<unsigned char>(line[i + 1]) == 0x40);
    if (!stretches.empty() && stretches.back().colour == colours[i]) {
      stretches.back().to = ch + 1;
      stretches.back().blank = stretches.back().blank && blank;
    } else {
      stretches.push_back({ch, ch + 1, colours[i], blank});
    }
    i += len;
  }
  std::vector<ColourPiece> out;
  for (size_t k = 0; k < stretches.size(); ++k) {
    const Stretch& s = stretches[k];
    if (s.colour == kNone) continue;
    // Joins two stretches of one colour across an uncoloured blank one: 0-3, blank 3-4 and 4-7
    // become 0-7. A middle stretch with a colour of its own would already have moved out.back().to
    // past its start, so the test fails.
    if (k >= 2 && !out.empty() && out.back().colour == s.colour && out.back().to == stretches[k - 1].from &&
        stretches[k - 1].blank)
      out.back().to = s.to;
    else
      out.push_back({s.from, s.to, s.colour});
  }
  return out;
}

// Each byte is one column, so a double-byte character takes two. With tab_width 4, the bytes a,
// tab, b reach columns 1, 4, 5; a width below 2 makes a tab one column.
int32_t DisplayWidth(std::string_view bytes, int tab_width) {
  int32_t col = 0;
  for (char c : bytes) col = c == '\t' && tab_width >= 2 ? (col / tab_width + 1) * tab_width : col + 1;
  return col;
}

PaintPlan PlanLines(const TextEngine& engine, const PaintSwitches& sw, int32_t first_display_line,
                    int32_t last_display_line) {
  PaintPlan plan;
  const TextStore& st = engine.store();
  const LineTable& table = engine.lines();
  last_display_line = std::min(last_display_line, st.LineCount() - 1);
  // Whole logical lines are planned, so a range that starts inside a wrapped line also covers its
  // earlier display lines.
  const int32_t first_id = table.find_by_display_line(std::max(0, first_display_line));
  const int32_t last_id = table.find_by_display_line(last_display_line);
  if (first_id < 0 || last_id < first_id) return plan;
  int32_t s, e;
  engine.GetSel(s, e);
  const LinePlanner planner(s, e);
  const std::vector<KindWords> kinds = active_kinds(sw.keywords);
  std::string text, lower;
  std::vector<uint8_t> starts;  // 1 at the first byte of a character
  for (int32_t id = first_id; id <= last_id; ++id) {
    LinePlan lp;
    lp.id = id;
    lp.first_display_line = table.first_display_line(id);
    lp.display_lines = table.extra_display_lines(id) + 1;
    int32_t ls, le;
    LogicalLineRange(st, table, id, ls, le);
    LogicalLineText(st, table, id, text);
    const int32_t n = static_cast<int32_t>(text.size());
    starts.assign(text.size() + 1, 0);
    for (size_t i = 0; i < text.size(); i += char_length(text, i)) starts[i] = 1;
    const CommentList& comments = table.comments(id);
    auto in_comment = [&](int32_t p) {
      for (const CommentRange* c = comments.head(); c; c = c->next())
        if (p >= c->start && p < c->end) return true;
      return false;
    };
    if (!kinds.empty()) {
      // Offsets found in lower are used on text, so lower_multibyte must keep the byte count.
      lower = text;
      lower_multibyte(lower);
      for (const KindWords& kind : kinds) {
        const std::string& hay = kind.match_case ? text : lower;
        for (const std::string& word : kind.words) {
          if (word.empty()) continue;
          const int32_t k = static_cast<int32_t>(word.size());
          for (size_t at = hay.find(word); at != std::string::npos; at = hay.find(word, at)) {
            const int32_t p = static_cast<int32_t>(at);
            // A hit that starts on a trail byte is no real match, and one inside a shown comment
            // is left to the comment's run. Both retry one byte on.
            if (!starts[at] || (sw.comments && in_comment(p))) {
              ++at;
              continue;
            }
            // A trail byte that looks like a letter does not count as a word byte before the hit,
            // because starts is 0 there.
            const bool word_start = p == 0 || !(starts[at - 1] && char_length(text, at - 1) == 1 &&
                                                is_word_byte(static_cast<unsigned char>(text[at - 1])));
            const bool word_end = p + k >= n || !is_word_byte(static_cast<unsigned char>(text[at + word.size()]));
            // In "integer", the word "int" starts a word but does not end it, and gets a
            // text-colour run that clears colours set by earlier words. In "print" it gets no run.
            if (word_start && word_end)
              planner.add_run(lp.runs, ls + p, ls + p + k, kind.colour, true);
            else if (word_start)
              planner.add_run(lp.runs, ls + p, ls + p + k, sw.text_colour, false);
            at += word.size();
          }
        }
      }
    }
    // Added after the keywords, so the comment colour wins in LineColourPieces.
    if (sw.comments)
      for (const CommentRange* c = comments.head(); c; c = c->next())
        planner.add_run(lp.runs, ls + c->start, ls + c->end, sw.comment_colour, true);
    const bool tabs = sw.display & kDispTabs, spaces = sw.display & kDispSpaces;
    for (size_t i = 0; i < text.size(); i += char_length(text, i)) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const int32_t pos = ls + static_cast<int32_t>(i);
      const bool sel = planner.selected(pos);
      if (c == '\t') {
        if (tabs) lp.marks.push_back({MarkShape::kTab, pos, sel, sel ? Inverse(sw.tab_colour) : sw.tab_colour});
      } else if (c == 0x81 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x40) {
        if (spaces)
          lp.marks.push_back({MarkShape::kSpaceBox, pos, sel, sel ? Inverse(sw.space_colour) : sw.space_colour});
      } else if ((c >= 0x01 && c <= 0x08) || (c >= 0x0B && c <= 0x1F)) {
        lp.marks.push_back({MarkShape::kControlChar, pos, sel, 0});
      }
    }
    const bool last = id == table.last_id();
    if (last) {
      // The end column is measured on the last display line alone, not over the whole wrapped
      // line.
      const int32_t last_line = lp.first_display_line + lp.display_lines - 1;
      lp.eof_column = DisplayWidth(st.GetLine(last_line), sw.tab_width);
      if (sw.display & kDispEof) lp.marks.push_back({MarkShape::kEof, st.TextLength(), false, sw.eof_colour});
    } else if (sw.display & kDispLineBreaks) {
      lp.marks.push_back({MarkShape::kLineBreak, le, false, sw.break_colour});
    }
    if (sw.display & kDispNumbers) lp.number = id + 1;
    plan.lines.push_back(std::move(lp));
  }
  // The break relies on the records being in ascending line order, numbered from 0 like the ids.
  for (const MarkRecord& r : engine.marks().records()) {
    if (static_cast<int32_t>(r.line) < first_id) continue;
    if (static_cast<int32_t>(r.line) > last_id) break;
    plan.backgrounds.push_back(engine.PaintMarkBackground(r));
  }
  return plan;
}

}  // namespace uxo
