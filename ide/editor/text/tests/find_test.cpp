/*
 * Drives the engine's find and replace commands over short texts and checks the offsets they give
 * back. A search is state held by the engine: StartFind or StartRep opens it and returns the first
 * hit, NextFind or NextRep moves it on, and -1 says there is nothing more. Offsets count the CR
 * and the LF of a line break as one place each, so the expected numbers skip two at a line end.
 * The last test holds FindAll against a slow search, line_by_line, that goes through the matchers
 * directly.
 */
#include <gtest/gtest.h>

#include "ide/editor/text/tests/engine_fixture.h"

namespace uxo {
namespace {

constexpr int kBack = 0;
// No other starting point is taken: TheSelectedMatchIsFoundAgainBothWays passes 3 and expects -1.
constexpr int kFromCaret = 0, kFromTop = 1, kFromEnd = 2;

class FindSteps : public uxo_test::EngineTest {
 protected:
  // Opens a regular-expression search; of the flags, whole word and match case are off and the
  // third, regular expression, is on.
  int32_t Regex(const char* pattern, int direction, int from) {
    return engine.StartFind(pattern, direction, from, false, false, true, false);
  }
  // Drains the search opened before it, leaving out the first hit, which the opening call already
  // returned. It ends only if each step moves on, so an empty match found again at the same place
  // would loop here for good.
  std::vector<int32_t> Rest() {
    std::vector<int32_t> at;
    for (int32_t p = engine.NextFind(); p >= 0; p = engine.NextFind()) at.push_back(p);
    return at;
  }
};

// The line starts of the first text are 0, 4, 6 and 10: "ab" and its break fill 0 to 3, the empty
// line's break 4 and 5, "cd" and its break 6 to 9, and 10 is the empty line after the last break.
// Once Rest has run out, the engine holds no search state any more.
TEST_F(FindSteps, EmptyMatchesAtLineEdgesAreSteppedOver) {
  SetText("ab\r\n\r\ncd\r\n");
  EXPECT_EQ(Regex("^", kForward, kFromTop), 0);
  EXPECT_EQ(engine.find_state()->boundary, 1);
  EXPECT_EQ(Rest(), (std::vector<int32_t>{4, 6, 10})) << "each line start once, the empty ones too";
  EXPECT_FALSE(engine.find_state());

  SetText("ab\r\ncd");
  EXPECT_EQ(Regex("$", kBack, kFromEnd), 6);
  EXPECT_EQ(engine.find_state()->boundary, 2);
  EXPECT_EQ(Rest(), (std::vector<int32_t>{2}));
}

// What stands before "^" or after "$" can never match within a line, so it is dropped from the
// pattern. "a^b" searches for "^b" and finds the "b" at 4, not the one at 1; "a$b" searches for
// "a$" and passes the "a" at 0, which "b" follows, for the one at 5.
TEST_F(FindSteps, AnchorsCutThePattern) {
  EXPECT_EQ(TextEngine::TrimAnchors("a^b"), "^b");
  EXPECT_EQ(TextEngine::TrimAnchors("a$b"), "a$");
  EXPECT_EQ(TextEngine::TrimAnchors("x^y$z"), "^y$");
  SetText("xb\r\nbz");
  EXPECT_EQ(Regex("a^b", kForward, kFromTop), 4);
  SetText("ab\r\nca");
  EXPECT_EQ(Regex("a$b", kForward, kFromTop), 5);
  int32_t s, e;
  engine.GetSel(s, e);
  EXPECT_EQ(e, 6);
}

// A search from the caret takes in the selection itself in both directions, so the selected "one"
// at 8 is the first hit each time. Only the next step backward goes on to 0.
TEST_F(FindSteps, TheSelectedMatchIsFoundAgainBothWays) {
  SetText("one two one");
  Sel(8, 11);
  EXPECT_EQ(engine.StartFind("one", kForward, kFromCaret, false, false, false, false), 8);
  Sel(8, 11);
  EXPECT_EQ(engine.StartFind("one", kBack, kFromCaret, false, false, false, false), 8);
  EXPECT_EQ(engine.NextFind(), 0);
  EXPECT_EQ(engine.NextFind(), -1);
  EXPECT_EQ(engine.StartFind("", kForward, kFromTop, false, false, false, false), -1);
  EXPECT_EQ(engine.StartFind("one", kForward, 3, false, false, false, false), -1);
}

// The characters around a match are judged in the whole text, not in the part being searched.
// Forward from 1, the "int" at 1 still has "x" before it, so the hit is the one at 5; "xi" is
// followed by "n" and is refused.
TEST_F(FindSteps, WholeWordsLookPastTheSearchedPart) {
  // From a caret inside "xint" the rest of it is no whole word.
  SetText("xint int");
  Sel(1, 1);
  EXPECT_EQ(engine.StartFind("int", kForward, kFromCaret, true, false, false, false), 5);
  Sel(3, 3);
  EXPECT_EQ(engine.StartFind("xi", kBack, kFromCaret, true, false, false, false), -1);
}

TEST_F(FindSteps, ReplacingSteps) {
  SetText("a b a b a");
  EXPECT_EQ(engine.StartFind("a", kForward, kFromTop, false, false, false, false), 0);
  EXPECT_EQ(engine.NextRep(), -1) << "a search begun by StartFind replaces nothing";
  EXPECT_FALSE(engine.find_state());
  EXPECT_EQ(Text(), "a b a b a");

  EXPECT_EQ(engine.StartRep("a", "xyz", kForward, kFromTop, false, false, false, false), 0);
  Sel(2, 3);  // the user moved the selection: that is what is replaced
  // The "b" at 2 becomes "xyz", which fills 2 to 4, and the search goes on behind the replacement:
  // the next "a" is at 6.
  EXPECT_EQ(engine.NextRep(), 6);
  EXPECT_EQ(Text(), "a xyz a b a");

  // With this switch on, RepAll reports its count even when it is 0.
  engine.set_show_find_all_result(true);
  EXPECT_EQ(engine.RepAll("q", "z", kForward, kFromTop, false, false, false, false), 0u);
  ASSERT_EQ(host.numbers(), std::vector<int>{1414});
  EXPECT_EQ(host.messages[0].text, "0 strings were replaced.");

  std::string many;
  for (int i = 0; i < 300; ++i) many += "ab\r\n";
  SetText(many);
  // The replacement contains the pattern, so the count stays at 300 only if the search resumes
  // after the inserted text.
  EXPECT_EQ(engine.RepAll("a", "aa", kForward, kFromTop, false, false, false, false), 300u);
  // One more than the 300 lines typed in: the empty line after the last break has a start too.
  EXPECT_EQ(engine.RepAll("^", "// ", kForward, kFromTop, false, false, true, false), 301u)
      << "an empty match never holds a replacement in place";
  EXPECT_EQ(engine.RepAll("b$", "", kBack, kFromEnd, false, false, true, false), 300u);
  EXPECT_EQ(engine.store().GetRange(0, 10), "// aa\r\n// ");
  ExpectConsistent();
}

// Three matches lie on two lines, so there are two mark records. The listing reads 2 for the
// marked lines, then the line numbers 1 and 3, each padded to ten characters.
TEST_F(FindSteps, FindAllMarksEveryLineOnce) {
  SetText("int a; int b;\r\nx\r\nint");
  EXPECT_EQ(engine.FindAll("int", kForward, kFromTop, true, false, false, false), 3u);
  EXPECT_EQ(engine.DispTagAll(), "2         1         3         ");
  ASSERT_EQ(engine.marks().records().size(), 2u);
  EXPECT_EQ(engine.marks().records()[0].kinds, kMarkFindHit);
}

// Every match of pattern, line by line through the matchers, as the find
// commands once went: the reference the whole-text search must give.
std::vector<std::pair<int32_t, int32_t>> line_by_line(const TextEngine& e, const std::string& pattern, uint8_t flags) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t id = 0; id < e.lines().count(); ++id) {
    int32_t ls, le;
    LogicalLineRange(e.store(), e.lines(), id, ls, le);
    // The sentinels stand for the line's edges, so text position ls has index 1 in this window.
    const std::string line = std::string(1, kLineStartSentinel) + e.store().GetRange(ls, le) + kLineEndSentinel;
    // The matchers get the full line and a starting index rather than a cut string, which keeps
    // the character before the start in reach for whole-word checks.
    for (size_t from = 0;;) {
      size_t a, b;
      const bool found = (flags & kRegularExpression)
                             ? SeikiFindInWindow(line, from, line.size(), pattern, flags, kForward, a, b)
                             : FindInWindow(line, from, line.size(), pattern, flags, kForward, a, b);
      if (!found) break;
      // Turns window indexes into text offsets by taking off the leading sentinel. A match that
      // starts on that sentinel (a is 0) begins at ls, and one that takes in the closing sentinel
      // would end at le + 1, so the clamp brings it back to le.
      const int32_t s = std::clamp(ls + static_cast<int32_t>(a) - (a == 0 ? 0 : 1), ls, le);
      out.emplace_back(s, std::clamp(ls + static_cast<int32_t>(b) - 1, s, le));
      // An empty match does not advance b, so the index is pushed one on to keep the loop going.
      from = b > a ? b : a + 1;
    }
  }
  return out;
}

TEST_F(FindSteps, FindAllGivesWhatALineByLineSearchGives) {
  // Capitals, full-width letters (0x82 0x60 is a capital A), pairs whose
  // trail is an ASCII letter (0x83 0x41, 0x83 0x69), words joined by "_",
  // a long line over display lines, and the gap of the text mid-way.
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += "int Int_x PRINT(int) \x83\x41" "A \x83" "int \x82\x60\x82\x81 a_int;int\r\n\tuint8 INT\r\n";
  // "iint" occurs only here, at the end of the long run, so that row tests a match far inside one
  // logical line.
  text += std::string(1500, 'i') + "nt int\r\nlast int";
  SetText(text);
  Sel(200, 200);
  engine.TypeChar("Q");  // the store's gap now lies inside the text
  const struct {
    const char* pattern;
    bool word, match_case, regular;
  } rows[] = {
      {"int", false, false, false}, {"int", true, false, false},  {"INT", true, true, false},
      {"Int", false, true, false},  {"A", false, false, false},   {"A", true, true, false},
      {"\x82\x81", false, false, false}, {"\x82\x60", false, true, false}, {"\x83", false, false, false},
      {"t_", false, false, false},  {"int\\:b", false, false, true}, {"int\\:b", true, false, true},
      {"T[()]", false, false, true}, {"\\:cnt", false, false, true}, {"INT$", false, true, true},
      {"iint", false, false, false},
  };
  for (const auto& r : rows) {
    const uint8_t flags = static_cast<uint8_t>((r.word ? kWholeWord : 0) | (r.match_case ? kMatchCase : 0) |
                                               (r.regular ? kRegularExpression : 0));
    std::vector<std::pair<int32_t, int32_t>> found;
    engine.FindAll(r.pattern, kForward, kFromTop, r.word, r.match_case, r.regular, false,
                   [&](int32_t s, int32_t e) { found.emplace_back(s, e); });
    // The find commands cut a regular pattern at its anchors themselves; the matchers are called
    // directly, so the reference has to be given the cut pattern.
    const std::string pattern = r.regular ? TextEngine::TrimAnchors(r.pattern) : r.pattern;
    EXPECT_EQ(found, line_by_line(engine, pattern, flags)) << r.pattern << " word " << r.word << " case " << r.match_case;
    // Two empty lists would also compare equal, so each pattern must hit something.
    EXPECT_FALSE(found.empty()) << r.pattern;
  }
}

}  // namespace
}  // namespace uxo
