#include "debugger/engine/control/control_block.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

// Conditions of integer literals; a name counts down from the number it
// was given, true while it lasts, so loops run a known number of times.
struct Literals {
  std::map<std::string, int> counters;
  int calls = 0;
  CtlCondition step() {
    return [this](const char* text, int32_t* truth) {
      ++calls;
      std::string t = text;
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (auto it = counters.find(t); it != counters.end()) {
        *truth = it->second-- > 0;
        return 0;
      }
      char* end = nullptr;
      const long v = std::strtol(t.c_str(), &end, 10);
      if (t.empty() || *end) return err_push(3);
      *truth = v != 0;
      return 0;
    };
  }
};

struct BlockRun {
  std::vector<std::string> yielded;
  int result = 0;  // of the last add or next
  uint32_t error = 0;
};

// Collects the lines into a block and runs it to its end.
BlockRun run(const std::vector<std::string>& lines, Literals& literals) {
  BlockRun r;
  err_clear();
  ctl_block* b = ctl_block_begin(lines.at(0).c_str());
  if (!b) {
    r.result = -1;
    r.error = err_number_at(0);
    return r;
  }
  for (size_t i = 1; i < lines.size(); ++i) {
    r.result = ctl_block_add(b, lines[i].c_str());
    if (r.result == -1) {
      r.error = err_number_at(0);
      return r;  // the block is freed
    }
  }
  if (r.result != 1) {
    ctl_block_free(b);
    r.result = 0;
    return r;
  }
  char line[kCtlLineRoom];
  while ((r.result = ctl_block_next(b, line, literals.step())) == 0) r.yielded.push_back(line);
  r.error = err_number_at(0);
  ctl_block_free(b);
  return r;
}

using Lines = std::vector<std::string>;

TEST(ControlBlock, KeywordsAndTheirKinds) {
  EXPECT_EQ(ctl_keyword_kind("  if 1"), kCtlIf);
  EXPECT_EQ(ctl_keyword_kind("ElseIf(x)"), kCtlElseIf);
  EXPECT_EQ(ctl_keyword_kind("ENDW;c"), kCtlEndW);
  EXPECT_EQ(ctl_keyword_kind("IFX 1"), kCtlPlain);
  EXPECT_EQ(ctl_keyword_kind("SHOW MEMORY"), kCtlPlain);
  EXPECT_EQ(ctl_keyword_kind((std::string("IF") + std::string(40, 'X')).c_str()), kCtlPlain);
  err_clear();
  EXPECT_EQ(ctl_block_begin("SHOW MEMORY"), nullptr);
  EXPECT_EQ(ctl_block_begin("BREAK"), nullptr);  // a plain line outside a loop
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(ctl_block_begin("ENDIF"), nullptr);
  EXPECT_EQ(err_number_at(0), 3u);
  err_clear();
}

TEST(ControlBlock, ConditionsChooseTheLinesThatRun) {
  Literals l;
  l.counters["loop"] = 3;
  const struct {
    Lines lines;
    Lines yielded;
  } cases[] = {
      {{"IF 1", "a", "ELSE", "b", "ENDIF"}, {"a"}},
      {{"IF 0", "a", "ELSEIF 0", "b", "ELSEIF 1", "c", "ELSE", "d", "ENDIF"}, {"c"}},
      {{"IF 1", "a", "ELSEIF 1", "b", "ENDIF ; done"}, {"a"}},
      {{"IF 0", "a", "ELSE", "b", "ENDIF"}, {"b"}},
      {{"WHILE 0", "body", "ENDW"}, {}},
      {{"WHILE loop", "body", "ENDW"}, {"body", "body", "body"}},
      {{"REPEAT", "once", "UNTIL 1"}, {"once"}},
      {{"IF 1", "BREAK", "ENDIF"}, {"BREAK"}},
      {{"IF 1", "IF 0", "x", "ELSE", "y", "ENDIF", "z", "ENDIF"}, {"y", "z"}},
  };
  for (const auto& c : cases) {
    l.counters["loop"] = 3;
    const BlockRun r = run(c.lines, l);
    EXPECT_EQ(r.result, 1) << c.lines[0];
    EXPECT_EQ(r.yielded, c.yielded) << c.lines[0] << " " << c.lines[1];
  }
}

TEST(ControlBlock, BreakAndQuitLeaveLoops) {
  Literals l;
  l.counters["outer"] = 2;
  l.counters["inner"] = 100;
  // BREAK inside an IF inside the inner loop leaves the IF and the inner
  // loop, not the outer one.
  BlockRun r = run({"WHILE outer", "o", "WHILE inner", "i", "IF 1", "BREAK", "ENDIF", "never", "ENDW", "after", "ENDW"}, l);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.yielded, (Lines{"o", "i", "after", "o", "i", "after"}));
  l.counters["outer"] = 5;
  r = run({"REPEAT", "a", "WHILE outer", "b", "QUIT", "ENDW", "UNTIL 0"}, l);
  EXPECT_EQ(r.yielded, (Lines{"a", "b"}));
}

TEST(ControlBlock, ClausesThatDoNotFitTheirLevelAreRefused) {
  Literals l;
  const struct {
    Lines lines;
    uint32_t error;
  } cases[] = {
      {{"IF 1", "a", "ENDW"}, 3},
      {{"IF 1", "ELSE", "ELSE", "ENDIF"}, 3},
      {{"IF 1", "ELSE", "ELSEIF 1", "ENDIF"}, 3},
      {{"WHILE 1", "ELSE", "ENDW"}, 3},
      {{"REPEAT", "ENDIF"}, 3},
  };
  for (const auto& c : cases) {
    const BlockRun r = run(c.lines, l);
    EXPECT_EQ(r.result, -1) << c.lines.back();
    EXPECT_EQ(r.error, c.error) << c.lines.back();
  }
  // 256 levels nest; the 257th is refused.
  Lines deep(256, "IF 1");
  deep.push_back("x");
  Lines closed = deep;
  for (int i = 0; i < 256; ++i) closed.push_back("ENDIF");
  BlockRun r = run(closed, l);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.yielded, Lines{"x"});
  deep.back() = "IF 1";
  r = run(deep, l);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.error, 264u);
}

TEST(ControlBlock, ErrorsWhenALineIsReached) {
  Literals l;
  // Text after a keyword without a condition, unless it is a comment.
  BlockRun r = run({"IF 1", "a", "ENDIF b"}, l);
  EXPECT_EQ(r.yielded, Lines{"a"});
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.error, 6u);
  r = run({"IF 1", "a", "ENDIF # fine"}, l);
  EXPECT_EQ(r.result, 1);
  // A condition with a "," at its top level, refused before it is evaluated.
  l.calls = 0;
  r = run({"IF 1, 2", "a", "ENDIF"}, l);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.error, 3u);
  EXPECT_EQ(l.calls, 0);
  // The condition's own error.
  r = run({"WHILE x", "a", "ENDW"}, l);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.error, 3u);
}

int32_t always_abort() { return 1; }

TEST(ControlBlock, ALoopThatYieldsNothingCanBeAborted) {
  Literals l;
  HostServices aborting{};
  aborting.progress_check_abort = always_abort;
  install_host_services(&aborting);
  const BlockRun r = run({"WHILE 1", "ENDW"}, l);
  install_host_services(nullptr);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(l.calls, 1);
}

}  // namespace
