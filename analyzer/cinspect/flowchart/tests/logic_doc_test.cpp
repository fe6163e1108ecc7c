// The flow chart's document over hand-made "#log" sections and sources:
// the rows, their texts and levels, the options, the searches and the
// ring, and what bad sections and missing sources give.
#include "analyzer/cinspect/flowchart/logic_doc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;
using ana::LogEntry;

struct Message {
  int id;
  std::string insert;
  bool operator==(const Message&) const = default;
};

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

struct FlowFixture : ::testing::Test {
  FlowFixture() : dir(m513_test::unique_dir("cinspect_flow")) {
    file.fileName = "prog.q";
    definition.assign(32, 0);
    fn.name = "work";
    fn.label = "work";
    fn.flags = kFunctionDefined;
    fn.file = &file;
  }
  ~FlowFixture() override { fs::remove_all(dir); }

  std::string source(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  // The function defined at `line` of `path`, the section over `files`.
  void use(const std::string& path, uint32_t line, const ana::LogSection& log) {
    path_ = path;
    fn.sourcePath = path_;
    for (int i = 0; i < 4; ++i) definition[20 + i] = static_cast<uint8_t>(line >> (8 * i));
    fn.definition = definition;
    bytes = ana::WriteLogSection(log);
    file.logSection = bytes;
  }
  std::unique_ptr<CLogicDoc> open(bool in_project = true) {
    LogicDocHost host;
    host.message = [this](int id, const std::string& s) { messages.push_back({id, s}); };
    host.output_folder = (dir / "out").string();
    auto doc = std::make_unique<CLogicDoc>(host);
    opened = doc->Open(fn, (dir / "out" / "prog.q").string(), in_project);
    return doc;
  }
  std::vector<std::string> texts(const CLogicDoc& d) const {
    std::vector<std::string> t;
    for (const FlowRow& r : d.rows()) t.push_back(r.text);
    return t;
  }

  fs::path dir;
  DbFile file;
  DbFunction fn;
  std::vector<uint8_t> definition, bytes;
  std::string path_;
  std::vector<Message> messages;
  bool opened = false;
};

// An entry over the bytes [first, last] of line `line`.
LogEntry at(uint8_t kind, uint8_t level, uint32_t line, uint32_t first, uint32_t last, uint8_t flags = 0,
            uint32_t file = 1, uint8_t depth = 0) {
  LogEntry e;
  e.kind = kind;
  e.level = level;
  e.line = line;
  e.first = first;
  e.last = last;
  e.flags = flags;
  e.file = file;
  e.includeDepth = depth;
  return e;
}

TEST_F(FlowFixture, EmptyGroupsGiveOnlyHeadingAndTerminals) {
  use(source("a.c", "int x;\n"), 1, {{{1, (dir / "a.c").string()}}, {{}, {}}});
  auto d = open();
  EXPECT_TRUE(opened);
  EXPECT_EQ(d->rowCount(), 2);
  EXPECT_TRUE(d->rows().empty());
  EXPECT_EQ(d->focusRow(), nullptr);
}

TEST_F(FlowFixture, TextsLevelsAndFocus) {
  //                    0         1         2         3
  //                    0123456789012345678901234567890123
  const std::string src = "void work(void) {\nabcde\tX;\nabcdefg\tY\x01;\n}\n";
  const std::string path = source("a.c", src);
  const uint32_t l2 = 18, l3 = 27;
  use(path, 1,
      {{{1, path}},
       {{{at(ana::kLogCondition, 0, 1, 0, 14), at(ana::kLogStatement, 1, 2, l2, l2 + 7),
          at(ana::kLogElse, 1, 3, l3, l3 + 10, ana::kLogFlagContinued), at(ana::kLogBlockEnd, 1, 4, 39, 39),
          at(ana::kLogStatement, 1, 0, 0, 0), at(ana::kLogStatement, 1, 3, 5000, 5005)}}}});
  auto d = open();
  ASSERT_TRUE(opened);
  ASSERT_EQ(d->rows().size(), 6u);
  EXPECT_EQ(texts(*d), (std::vector<std::string>{"void work(void)", "abcde   X;", "abcdefg Y ;", "}", "", ""}));
  const std::vector<int> levels = {1, 2, 1, 1, 2, 2};
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(d->rows()[i].level, levels[i]) << i;
    EXPECT_EQ(d->rows()[i].index, static_cast<int>(i) + 2);
  }
  // The definition row and the row continuing it are bold.
  ASSERT_NE(d->focusRow(), nullptr);
  EXPECT_EQ(d->focusRow()->index, 2);
  EXPECT_TRUE(d->rows()[0].bold);
  EXPECT_FALSE(d->rows()[1].bold);
  EXPECT_GE(d->widest(), 15);
  EXPECT_TRUE(messages.empty());
}

TEST_F(FlowFixture, OptionsHideAndRenumber) {
  const std::string path = source("a.c", "int a; lab: b(); c;\n");
  use(path, 1,
      {{{1, path}},
       {{{at(ana::kLogDeclaration, 0, 1, 0, 5), at(ana::kLogLabel, 0, 1, 7, 10), at(ana::kLogStatement, 0, 1, 12, 15),
          at(ana::kLogStatement, 0, 1, 17, 18, ana::kLogFlagHideA)}}}});
  auto d = open(/*in_project=*/false);  // a source outside the project hides both classes
  EXPECT_EQ(d->hideMask, 3);
  EXPECT_EQ(texts(*d), (std::vector<std::string>{"int a;", "lab:", "b();"}));
  d->ToggleSmall();
  ASSERT_EQ(texts(*d), (std::vector<std::string>{"b();"}));
  EXPECT_EQ(d->rows()[0].index, 2);
  d->ToggleHide(ana::kLogFlagHideA);
  EXPECT_EQ(texts(*d), (std::vector<std::string>{"b();", "c;"}));
  EXPECT_EQ(d->rowCount(), 4);
}

TEST_F(FlowFixture, TextSearchCountsRowsAndRingWraps) {
  const std::string path = source("a.c", "count++; x = count; count--;\n");
  use(path, 1,
      {{{1, path}},
       {{{at(ana::kLogStatement, 0, 1, 0, 7), at(ana::kLogStatement, 0, 1, 9, 18, ana::kLogFlagContinued),
          at(ana::kLogStatement, 0, 2, 20, 27)}}}});
  auto d = open();
  d->searchText = "COUNT";
  EXPECT_EQ(d->Find(0), 3);  // without case, each marked row counts in a text search
  EXPECT_EQ(messages.back(), (Message{kTextFlowFound, "3"}));
  EXPECT_EQ(d->ringHead(), 2);
  d->NextPlace();
  d->NextPlace();
  EXPECT_EQ(d->ringHead(), 4);
  d->NextPlace();
  EXPECT_EQ(d->ringHead(), 2);  // from the last back to the first
  d->PreviousPlace();
  EXPECT_EQ(d->ringHead(), 4);
  // From a row past every hit the head is the last one.
  EXPECT_EQ(d->Find(9), 3);
  EXPECT_EQ(d->ringHead(), 4);

  d->matchCase = true;
  EXPECT_EQ(d->Find(0), 0);
  EXPECT_EQ(messages.back(), (Message{kTextFlowNotFound, "COUNT"}));
  EXPECT_FALSE(d->hasRing());
  d->searchText.clear();
  d->Find(0);
  EXPECT_EQ(messages.back().id, kTextFlowNoSearchText);
}

// A cross-reference section with one file, a kind-0x31 block holding
// `where` (defined at line 1) and a block of another kind holding `count`
// with references at lines 1 and 2.
std::vector<uint8_t> cross_refs(const std::string& path) {
  std::vector<uint8_t> b(16, 0);
  const uint32_t name = static_cast<uint32_t>((path.size() + 4) / 4 * 4);
  put32(b, 12 + name);
  put32(b, 0);
  put32(b, 7);  // the cross-reference number of the file
  b.insert(b.end(), path.begin(), path.end());
  b.insert(b.end(), name - path.size(), 0);
  put32(b, 0);
  put32(b, 0);
  // Block 0x31: [size][.][len][file][line][name].
  const size_t block = b.size();
  put32(b, 0);
  put32(b, 0x31);
  put32(b, 28);
  put32(b, 0);
  put32(b, 5);
  put32(b, 7);
  put32(b, 1);
  for (char c : std::string("where\0\0\0", 8)) b.push_back(static_cast<uint8_t>(c));
  put32(b, 0);
  b[block] = static_cast<uint8_t>(b.size() - block);
  // Another kind: [size][.][len][x][name][x bytes][n][n * 12].
  const size_t other = b.size();
  put32(b, 0);
  put32(b, 0x32);
  put32(b, 16 + 8 + 4 + 4 + 24);
  put32(b, 0);
  put32(b, 5);
  put32(b, 3);
  for (char c : std::string("count\0\0\0", 8)) b.push_back(static_cast<uint8_t>(c));
  // the name's length plus x = 8 bytes; the list follows.
  put32(b, 2);
  for (uint32_t line : {1u, 2u}) {
    b.insert(b.end(), {0, 0, 7, 0});
    put32(b, line);
    put32(b, 0);
  }
  put32(b, 0);
  b[other] = static_cast<uint8_t>(b.size() - other);
  put32(b, 0);
  return b;
}

TEST_F(FlowFixture, SymbolSearchCountsSourceLinesOnce) {
  const std::string path = source("a.c", "count++; x = count; count--;\n");
  use(path, 1,
      {{{1, path}},
       {{{at(ana::kLogStatement, 0, 1, 0, 7), at(ana::kLogStatement, 0, 1, 9, 18),
          at(ana::kLogStatement, 0, 2, 20, 27), at(ana::kLogStatement, 0, 5, 0, 1, ana::kLogFlagContinued),
          at(ana::kLogStatement, 0, 6, 0, 1)}}}});
  const std::vector<uint8_t> xre = cross_refs(path);
  file.xreSection = xre;
  auto d = open();
  d->symbolSearch = true;
  d->searchText = "count";
  // Line 1 marks its two rows, line 2 its own and the row continuing it:
  // two places.
  EXPECT_EQ(d->Find(0), 2);
  EXPECT_TRUE(d->rows()[0].found && d->rows()[1].found && d->rows()[2].found && d->rows()[3].found);
  EXPECT_FALSE(d->rows()[4].found);
  d->NextPlace();
  EXPECT_EQ(d->ringHead(), 4);
  d->NextPlace();
  EXPECT_EQ(d->ringHead(), 2);
  d->searchText = "where";
  EXPECT_EQ(d->Find(0), 1);
  d->searchText = "wher";  // names match whole
  EXPECT_EQ(d->Find(0), 0);
}

TEST_F(FlowFixture, BadSectionsAndMissingSources) {
  const std::string path = source("a.c", "a; b;\n");
  const std::string gone = (dir / "gone.h").string();
  use(path, 1,
      {{{1, path}, {2, gone}},
       {{{at(ana::kLogStatement, 0, 1, 0, 1), at(ana::kLogStatement, 0, 5, 0, 1, 0, 2, 1),
          at(ana::kLogStatement, 0, 6, 0, 1, 0, 2, 2), at(ana::kLogStatement, 0, 1, 3, 4),
          at(ana::kLogStatement, 0, 7, 0, 1, 0, 9), at(ana::kLogStatement, 0, 1, 3, 900),
          at(ana::kLogStatement, 0, 1, 900, 901), at(ana::kLogStatement, 0, 1, 4, 3),
          at(ana::kLogStatement, 0, 6, 0, 1, 0, 2, 1)}}}});
  auto d = open();
  // The header's rows are left out, told once; the row before them is
  // marked; a file without a table entry gives a row without text; offsets
  // past the end are bounded by the file.
  EXPECT_EQ(texts(*d), (std::vector<std::string>{"a;", "b;", "", "b; ", "", ""}));
  EXPECT_TRUE(d->rows()[0].openFailed);
  EXPECT_EQ(messages, (std::vector<Message>{{kTextFlowSourceMissing, gone}}));

  // A group count past the section's end: 3083, the rows before it kept.
  messages.clear();
  std::vector<uint8_t> cut = ana::WriteLogSection({{{1, path}}, {{{at(ana::kLogStatement, 0, 1, 0, 1)}}, {{}}}});
  // The second group's count (at its offset 12) made huge.
  const size_t second = cut.size() - 4 - 16;
  cut[second + 12] = 0xFF;
  cut[second + 13] = 0xFF;
  file.logSection = cut;
  auto c = open();
  EXPECT_EQ(texts(*c), (std::vector<std::string>{"a;"}));
  EXPECT_EQ(messages, (std::vector<Message>{{kTextFlowNoLog, "prog.q"}}));

  // No section at all.
  messages.clear();
  file.logSection = {};
  open();
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages, (std::vector<Message>{{kTextFlowNoLog, "prog.q"}}));
}

// A source that is a FIFO or a folder is no text to read: its rows are
// left out as a missing one's, never waited for.
TEST_F(FlowFixture, AFifoOrAFolderAsTheSourceIsNotOpened) {
  const std::string path = source("a.c", "a; b;\n");
  const std::string fifo = (dir / "pipe.h").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = (dir / "folder.h").string();
  fs::create_directories(folder);
  use(path, 1,
      {{{1, path}, {2, fifo}, {3, folder}},
       {{{at(ana::kLogStatement, 0, 1, 0, 1), at(ana::kLogStatement, 0, 5, 0, 1, 0, 2, 1),
          at(ana::kLogStatement, 0, 1, 3, 4), at(ana::kLogStatement, 0, 6, 0, 1, 0, 3, 1),
          at(ana::kLogStatement, 0, 1, 3, 4)}}}});
  auto d = open();
  EXPECT_EQ(texts(*d), (std::vector<std::string>{"a;", "b;", "b;"}));
  EXPECT_TRUE(d->rows()[0].openFailed);
  EXPECT_TRUE(d->rows()[1].openFailed);
  EXPECT_EQ(messages, (std::vector<Message>{{kTextFlowSourceMissing, fifo}, {kTextFlowSourceMissing, folder}}));
}

TEST_F(FlowFixture, SourceFoundInTheOutputFolder) {
  fs::create_directories(dir / "out");
  std::ofstream(dir / "out" / "moved.c") << "here;\n";
  const std::string was = (dir / "elsewhere" / "moved.c").string();
  use(was, 1, {{{1, was}}, {{{at(ana::kLogStatement, 0, 1, 0, 4)}}}});
  auto d = open();
  EXPECT_EQ(texts(*d), (std::vector<std::string>{"here;"}));
  ASSERT_NE(d->focusRow(), nullptr);
}

TEST_F(FlowFixture, ManyRowsScrollShifted) {
  const std::string path = source("a.c", "x;\n");
  ana::LogGroup g;
  g.entries.assign(40000, at(ana::kLogStatement, 0, 1, 0, 1));
  use(path, 1, {{{1, path}}, {g}});
  auto d = open();
  EXPECT_EQ(d->rowCount(), 40002);
  EXPECT_EQ(d->scrollShift(), 1);
}

TEST_F(FlowFixture, OpeningRules) {
  use(source("a.c", "x;\n"), 1, {{{1, (dir / "a.c").string()}}, {}});
  fn.flags = kFunctionExternal;
  open();
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages, (std::vector<Message>{{kTextFlowNotDefined, "work"}}));
  EXPECT_TRUE(NeedsFlowData(fn));
}

// The suite's analyser driver over a real source: the statements of a
// function with an if, loops, a switch and calls, each a row at its
// nesting, and the symbol search finding a variable's uses.
TEST(FlowAnalysed, RowsOfARealFunction) {
  cinspect::testing::DbFolder dir;
  dir.source("flow.c",
             "int total;\n"
             "int helper(int v);\n"
             "\n"
             "int work(int n)\n"
             "{\n"
             "    int i, s = 0;\n"
             "    if (n > 3) {\n"
             "        s = helper(n);\n"
             "    } else {\n"
             "        s = 1;\n"
             "    }\n"
             "    for (i = 0; i < n; i++)\n"
             "        s += i;\n"
             "    switch (n) {\n"
             "    case 1:\n"
             "        total++;\n"
             "        break;\n"
             "    default:\n"
             "        total = helper(s);\n"
             "    }\n"
             "    return s;\n"
             "}\n");
  ASSERT_TRUE(dir.analyse({"flow.c"}));
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0) << cinspect::testing::describe(report);
  const DbFunction* work = db.FindFunction("work");
  ASSERT_NE(work, nullptr);
  EXPECT_FALSE(NeedsFlowData(*work));
  std::vector<int> boxes;
  LogicDocHost host;
  host.message = [&](int id, const std::string&) { boxes.push_back(id); };
  CLogicDoc doc(host);
  ASSERT_TRUE(doc.Open(*work, dir.out + "/flow.q", true));
  struct Row {
    int line, level, kind;
    const char* text;
  };
  const Row want[] = {
      {4, 1, ana::kLogHead, "int work(int n)"},
      {6, 2, ana::kLogStatement, "int i, s = 0;"},
      {7, 2, ana::kLogCondition, "if (n > 3) {"},
      {8, 3, ana::kLogStatement, "s = helper(n);"},
      {9, 2, ana::kLogElse, "} else {"},
      {10, 3, ana::kLogStatement, "s = 1;"},
      {0, 2, ana::kLogBlockEnd, ""},
      {12, 2, ana::kLogCondition, "for (i = 0; i < n; i++)"},
      {13, 3, ana::kLogStatement, "s += i;"},
      {0, 2, ana::kLogBlockEnd, ""},
      {14, 2, ana::kLogCondition, "switch (n) {"},
      {15, 3, ana::kLogCase, "case 1:"},
      {16, 3, ana::kLogStatement, "total++;"},
      {17, 3, ana::kLogJump, "break;"},
      {18, 3, ana::kLogCase, "default:"},
      {19, 3, ana::kLogStatement, "total = helper(s);"},
      {0, 2, ana::kLogBlockEnd, ""},
      {21, 2, ana::kLogReturn, "return s;"},
  };
  ASSERT_EQ(doc.rows().size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const FlowRow& r = doc.rows()[i];
    EXPECT_EQ(r.line, static_cast<uint32_t>(want[i].line)) << i;
    EXPECT_EQ(r.level, want[i].level) << i;
    EXPECT_EQ(r.kind, want[i].kind) << i;
    EXPECT_EQ(r.text, want[i].text) << i;
  }
  EXPECT_TRUE(doc.rows()[3].call());
  EXPECT_TRUE(doc.rows()[15].call());
  EXPECT_FALSE(doc.rows()[4].call());
  ASSERT_NE(doc.focusRow(), nullptr);
  EXPECT_EQ(doc.focusRow()->line, 4u);

  doc.symbolSearch = true;
  doc.searchText = "total";
  EXPECT_EQ(doc.Find(0), 2);
  EXPECT_TRUE(doc.rows()[12].found);
  EXPECT_TRUE(doc.rows()[15].found);
  doc.searchText = "s";
  EXPECT_GE(doc.Find(0), 5);
  EXPECT_FALSE(doc.rows()[7].found);  // the for's i only
  EXPECT_TRUE(boxes.empty() || boxes.back() == kTextFlowFound);
}

TEST(FlowWords, WordUnderTheCursor) {
  struct Case {
    const char* text;
    int c;
    const char* word;
  } cases[] = {
      {"a = count + 1;", 4, "count"}, {"a = count + 1;", 9, "count"}, {"a = count + 1;", 10, ""},
      {"#define X", 3, "#define"},    {"x_1(y)", 3, "x_1"},          {"x", 5, ""},
      {"a \x82\xa0\x82\xa2 b", 3, "\x82\xa0\x82\xa2"},
  };
  for (const Case& c : cases) EXPECT_EQ(WordAt(c.text, c.c), c.word) << c.text << " at " << c.c;
}

}  // namespace
}  // namespace cinspect
