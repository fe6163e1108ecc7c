// The function list, the global table and the candidate reports over
// databases the suite's analyser driver makes from small programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

#include "analyzer/format/db_format.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/reports/column_dialog.h"
#include "analyzer/cinspect/reports/const_static_candidates.h"
#include "analyzer/cinspect/app/ids.h"
#include "common/srcgui/model/file_errors.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "analyzer/cinspect/reports/function_list_commands.h"
#include "analyzer/cinspect/reports/global_table.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "analyzer/cinspect/reports/inline_commands.h"
#include "analyzer/cinspect/reports/list_report_texts.h"
#include "analyzer/cinspect/reports/report_file.h"
#include "analyzer/cinspect/reports/selection_dialogs.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"

namespace cinspect {
namespace {

constexpr const char* kMainSource = R"(int shared = 1;
static int same;
const int limit = 5;
int table[4];
int counter;
int readonly_value = 3;
int readonly_value_long_22 = 4;
int readonly_value_long21 = 5;
int only_once(int x) { return x + readonly_value + same + readonly_value_long_22 + readonly_value_long21; }
static int helper(void) { return limit; }
int twice(void) { return 1; }
int big(int a) { int b = a; b = b + 1; b = b * 2; b = b - 3; return b; }
int twice_b(void);
int rec(int n);
int main(void) {
  counter = only_once(2) + helper() + twice() + twice() + twice_b() + big(1) + rec(3);
  return shared;
}
)";
constexpr const char* kOtherSource = R"(extern int shared;
static int same;
int twice_b(void) { same = shared; return shared + shared; }
int rec(int n) { return n ? rec(n - 1) : same; }
int lonely(void) { return 0; }
)";

class ListReports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_list_report_texts(); }
  void SetUp() override {
    dir.source("main.c", kMainSource);
    dir.source("other.c", kOtherSource);
    ASSERT_TRUE(dir.analyse({"main.c", "other.c"}));
    load();
  }
  void load() {
    db.FreeAnalysisDatabase();
    LoadReport report;
    ASSERT_EQ(BuildCallGraph(db, dir.request(), report), 1) << testing::describe(report);
  }
  DbFunction* fn(std::string_view name) { return db.FindFunction(name); }
  const GlobalVarRecord* record(const GlobalVarTable& t, std::string_view name, size_t nth = 0) {
    for (const GlobalVarRecord& r : t.records())
      if (r.name == name && nth-- == 0) return &r;
    return nullptr;
  }
  // The .q file of a source and the offset in it of an entry's field.
  std::string qfile(const std::string& stem) { return dir.out + "/" + stem + ".q"; }
  size_t entry_in_file(const DbFile& f, std::string_view name) {
    for (uint32_t off : f.entityBlocks.front())
      if (f.entities.at(off).name == name) return static_cast<size_t>(f.xreSection.data() - f.buffer.get()) + off;
    return 0;
  }
  const DbFile* file_of(std::string_view stem) {
    for (const DbFile* f : db.files())
      if (f->fileName.starts_with(stem)) return f;
    return nullptr;
  }
  static void patch_u32(const std::string& path, size_t at, uint32_t v) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    f.write(bytes, 4);
  }

  testing::DbFolder dir;
  AnalysisDatabase db;
};

TEST_F(ListReports, GlobalTableMergesDeclarationsAndKeepsStaticsApart) {
  GlobalVarTable t;
  t.Build(db);
  EXPECT_TRUE(t.hasDefinitions());
  EXPECT_FALSE(t.conflict());
  // The extern declaration of other.c merges into main.c's definition.
  const GlobalVarRecord* shared = record(t, "shared");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(record(t, "shared", 1), nullptr);
  EXPECT_TRUE(shared->defined);
  EXPECT_TRUE(shared->sourcePath.ends_with("main.c"));
  EXPECT_EQ(shared->line, 1u);
  EXPECT_EQ(shared->staticKind, 0);
  EXPECT_EQ(shared->initialised, 1);
  EXPECT_EQ(shared->size, 2u);
  ASSERT_EQ(shared->references.size(), 4u);  // main, then twice_b three times
  EXPECT_EQ(shared->references[0].function, "main");
  EXPECT_EQ(shared->references[1].function, "twice_b");
  EXPECT_TRUE(shared->references[1].sourcePath.ends_with("other.c"));
  EXPECT_EQ(shared->uses(), 4u);
  // Two file-scope statics of one name: two records, marked as defined
  // again with a static involved.
  const GlobalVarRecord* a = record(t, "same");
  const GlobalVarRecord* b = record(t, "same", 1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->staticKind, 1);
  EXPECT_EQ(b->staticKind, 1);
  EXPECT_EQ(a->duplicateKind, 1);
  EXPECT_EQ(b->duplicateKind, 1);
  EXPECT_NE(a->sourcePath, b->sourcePath);
  EXPECT_TRUE(record(t, "table")->array);
  EXPECT_TRUE(record(t, "limit")->constant);
  // Built once: a second build changes nothing.
  const size_t n = t.records().size();
  t.Build(db);
  EXPECT_EQ(t.records().size(), n);
  t.Free();
  EXPECT_TRUE(t.empty());
}

// Definitions of one name in three files, the last one static: the two
// external ones conflict; marks follow the later pairs.
TEST(GlobalTable, ExternalDefinitionsConflictAndStaticsMarkAsMixed) {
  testing::DbFolder dir;
  dir.source("a.c", "int twice_defined = 1;\nint only_declared_use(void);\n");
  dir.source("b.c", "int twice_defined = 2;\n");
  dir.source("c.c", "static int twice_defined = 3;\nextern int nowhere;\nint use(void) { return nowhere + twice_defined; }\n");
  ASSERT_TRUE(dir.analyse({"a.c", "b.c", "c.c"}));
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(BuildCallGraph(db, dir.request(), report), 1) << testing::describe(report);
  GlobalVarTable t;
  t.Build(db);
  EXPECT_TRUE(t.conflict());
  std::vector<const GlobalVarRecord*> defs;
  const GlobalVarRecord* nowhere = nullptr;
  for (const GlobalVarRecord& r : t.records()) {
    if (r.name == "twice_defined") defs.push_back(&r);
    if (r.name == "nowhere") nowhere = &r;
  }
  ASSERT_EQ(defs.size(), 3u);
  // In load order the databases are named a, b, c.
  EXPECT_EQ(defs[0]->duplicateKind, 1);
  EXPECT_EQ(defs[1]->duplicateKind, 2);
  EXPECT_EQ(defs[2]->duplicateKind, 1);
  EXPECT_EQ(defs[2]->staticKind, 1);
  // Only declared: a record without a definition or a type.
  ASSERT_NE(nowhere, nullptr);
  EXPECT_FALSE(nowhere->defined);
  EXPECT_FALSE(nowhere->hasType);
  EXPECT_EQ(nowhere->references.size(), 1u);
  EXPECT_EQ(nowhere->references[0].function, "use");
}

TEST_F(ListReports, GlobalTableUnknownSizeNeverMergeAndDamagedEntries) {
  const DbFile* main = file_of("main");
  ASSERT_NE(main, nullptr);
  // Make "counter"'s size word unknown: its place is after the use records.
  const size_t at = entry_in_file(*main, "counter");
  ASSERT_NE(at, 0u);
  const ana::Bytes all = main->bytes();
  const uint32_t l1 = ana::get_u32(all, at + 8), l2 = ana::get_u32(all, at + 12);
  const uint32_t n = ana::get_u32(all, at + 16 + l1 + l2);
  const size_t sizeWord = at + 20 + l1 + l2 + 12 * n;
  const size_t entrySize = ana::get_u32(all, at);
  patch_u32(qfile("main"), sizeWord, 0xFFFFFFFF);
  // And the extern "shared" of other.c never merging.
  const DbFile* other = file_of("other");
  const size_t sharedAt = entry_in_file(*other, "shared");
  patch_u32(qfile("other"), sharedAt + ana::get_u32(other->bytes(), sharedAt) - 4, 0xFFFFFFFF);
  load();
  {
    GlobalVarTable t;
    t.Build(db);
    const GlobalVarRecord* counter = record(t, "counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->size, 0u);
    EXPECT_EQ(counter->type, " ");
    ASSERT_NE(record(t, "shared", 1), nullptr);
    EXPECT_FALSE(record(t, "shared", 1)->defined);
    EXPECT_TRUE(t.damaged().empty());
  }
  // A use count past the entry: left out, the file named once as damaged.
  patch_u32(qfile("main"), at + 16 + l1 + l2, 0x7FFFFFFF);
  (void)entrySize;
  load();
  GlobalVarTable t;
  t.Build(db);
  EXPECT_EQ(record(t, "counter"), nullptr);
  ASSERT_EQ(t.damaged().size(), 1u);
  EXPECT_NE(record(t, "shared"), nullptr);
}

// Every builder over databases cut at each section's start and inside it,
// and with an entry's size word or name length past its bounds: the load
// refuses the file with a numbered message or the reports are built, the
// table naming a file whose entries it had to leave out.
TEST_F(ListReports, DamagedDatabasesOpenOrRefuseWithAMessage) {
  std::ifstream in(qfile("main"), std::ios::binary);
  const std::string original{std::istreambuf_iterator<char>(in), {}};
  const ana::Bytes bytes(reinterpret_cast<const uint8_t*>(original.data()), original.size());
  std::vector<ana::Section> sections;
  ASSERT_TRUE(ana::walk_sections(bytes, sections).ok);
  std::vector<std::pair<std::string, std::string>> cases;
  for (const ana::Section& s : sections) {
    const std::string tag(s.tag, 4);
    cases.emplace_back("cut at " + tag, original.substr(0, s.at));
    cases.emplace_back("cut inside " + tag, original.substr(0, s.at + s.size / 2));
  }
  auto patched = [&](size_t at, uint32_t v) {
    std::string b = original;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
    return b;
  };
  const DbFile* main = file_of("main");
  for (const char* name : {"counter", "shared", "only_once"}) {
    const size_t at = entry_in_file(*main, name);
    ASSERT_NE(at, 0u) << name;
    const std::string n(name);
    cases.emplace_back(n + " size 0", patched(at, 0));
    cases.emplace_back(n + " size 2^32-1", patched(at, 0xFFFFFFFF));
    cases.emplace_back(n + " size past the file", patched(at, static_cast<uint32_t>(original.size())));
    cases.emplace_back(n + " name past the entry", patched(at + 8, 0x10000));
    cases.emplace_back(n + " type past the entry", patched(at + 12, 0xFFFFFFF0));
    const uint32_t l1 = ana::get_u32(bytes, at + 8), l2 = ana::get_u32(bytes, at + 12);
    cases.emplace_back(n + " uses past the entry", patched(at + 16 + l1 + l2, 0x7FFFFFFF));
    cases.emplace_back(n + " uses to the end", patched(at + 16 + l1 + l2, (ana::get_u32(bytes, at) - 20 - l1 - l2) / 12));
  }
  std::ifstream otherIn(qfile("other"), std::ios::binary);
  const std::string other{std::istreambuf_iterator<char>(otherIn), {}};
  for (const auto& [what, content] : cases) {
    testing::DbFolder d;
    d.write("main.q", content);
    d.write("other.q", other);
    AnalysisDatabase x;
    LoadReport report;
    const int loaded = BuildCallGraph(x, d.request(), report);
    for (const LoadMessage& m : report.messages) EXPECT_GT(m.textId, 3000) << what;
    if (!loaded) {
      EXPECT_FALSE(report.messages.empty()) << what;
      continue;
    }
    const bool mainLoaded = std::any_of(x.files().begin(), x.files().end(),
                                        [](const DbFile* f) { return f->fileName.starts_with("main"); });
    // The loader passes over a file too short for a head without a word.
    EXPECT_TRUE(mainLoaded || !report.messages.empty() || content.size() < 32) << what;
    FunctionList list;
    if (list.BuildItems(x)) {
      list.Fill();
      list.BuildPrintLines({});
    }
    GlobalVarTable t;
    t.Build(x);
    BuildConstReport(t);
    BuildStaticReport(CollectStaticCandidates(x));
    InlineCandidates c;
    c.Build(x, {}, nullptr);
    // A variable's use count past its entry: the table leaves it out and says so.
    if (what.find("uses past") != std::string::npos && what.find("only_once") == std::string::npos && mainLoaded) {
      EXPECT_EQ(t.damaged().size(), 1u) << what;
    }
  }
}

TEST_F(ListReports, FunctionListFiguresSortAndFilter) {
  FunctionList list;
  ASSERT_TRUE(list.BuildItems(db));
  std::map<std::string, FunctionListItem> by;
  for (const FunctionListItem& i : list.items()) by[i.function->name] = i;
  EXPECT_EQ(by.count("twice_b"), 1u);
  const FunctionListItem& m = by["main"];
  EXPECT_EQ(m.noCallers, 1);
  EXPECT_EQ(m.calleeCount, 6);
  EXPECT_EQ(m.callDepth, 1);  // rec calling itself adds no level
  EXPECT_EQ(by["rec"].callerCount, 2);  // main and itself
  EXPECT_EQ(by["twice"].callDepth, 0);

  list.Fill();
  auto names = [&] {
    std::vector<std::string> v;
    for (const FunctionListItem* r : list.rows()) v.push_back(r->function->name);
    return v;
  };
  EXPECT_EQ(names().front(), "big");
  // The first click on the name column sorts it ascending again.
  list.ColumnClick(0);
  EXPECT_EQ(names().front(), "big");
  list.ColumnClick(0);
  EXPECT_EQ(names().front(), "twice_b");
  // Callees ascending, equal counts by name; descending names descending.
  list.ColumnClick(2);
  EXPECT_EQ(names().back(), "main");
  std::vector<std::string> asc = names();
  list.ColumnClick(2);
  std::vector<std::string> desc = names();
  std::reverse(desc.begin(), desc.end());
  EXPECT_EQ(asc, desc);
  for (int c = 1; c < kFunctionListColumns; ++c) {
    list.ColumnClick(c);
    for (size_t i = 1; i < list.rows().size(); ++i)
      EXPECT_LE(FunctionList::CompareItems(list.rows()[i - 1], list.rows()[i], c * 16), 0) << c;
    list.ColumnClick(c);
    for (size_t i = 1; i < list.rows().size(); ++i)
      EXPECT_LE(FunctionList::CompareItems(list.rows()[i - 1], list.rows()[i], c * 16 + 1), 0) << c;
  }
  list.ShowUncalledOnly();
  EXPECT_EQ(names(), (std::vector<std::string>{"main", "lonely"}));
  list.ShowAll();
  EXPECT_EQ(list.rows().size(), list.items().size());

  const std::string csv = list.CsvText("Function List", "Uncalled", {"N", "S", "a", "b", "c", "d", "e"});
  EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1)), "Function List\nUncalled,N,S,a,b,c,d,e");
  EXPECT_NE(csv.find("*,main," + std::string(m.function->sourcePath) + ",6,1,0,6,1\n"), std::string::npos) << csv;
}

// The list's commands by their numbers: each has its texts, the graph's
// focus commands go with the graph and name the chosen function, the
// filters are checked as they stand.
TEST_F(ListReports, FunctionListCommandsFollowTheGraphTheRowAndTheFilter) {
  FunctionList list;
  ASSERT_TRUE(list.BuildItems(db));
  list.Fill();
  const FunctionListItem* main = nullptr;
  for (const FunctionListItem& i : list.items())
    if (i.function->name == "main") main = &i;
  ASSERT_NE(main, nullptr);
  // The print commands are the program's own, with their texts.
  for (int id : FunctionListCommands()) {
    if (id == list_ids::kPrint || id == list_ids::kPrintPreview) continue;
    EXPECT_NE(ui::command_info(id), nullptr) << id;
  }
  for (bool graph : {false, true})
    for (int id : FunctionListMenu(graph)) {
      if (id == list_ids::kSeparator) continue;
      EXPECT_NE(std::find(FunctionListCommands().begin(), FunctionListCommands().end(), id), FunctionListCommands().end());
    }
  using namespace list_ids;
  EXPECT_EQ(FunctionListMenu(true).front(), kFocusCallers);
  EXPECT_EQ(FunctionListMenu(true)[1], kFocusCallees);
  EXPECT_EQ(FunctionListMenu(false).front(), kFlowChart);
  EXPECT_EQ(std::count(FunctionListMenu(false).begin(), FunctionListMenu(false).end(), kFocusCallers), 0);
  struct Case {
    int id;
    bool graph, chosen, enabled;
  };
  for (const Case& c : {Case{kFocusCallers, false, true, false}, Case{kFocusCallers, true, false, false},
                        Case{kFocusCallers, true, true, true}, Case{kFocusCallees, true, true, true},
                        Case{kFocusCallees, false, true, false}, Case{kOpenSource, false, false, false},
                        Case{kOpenSource, false, true, true}, Case{kFlowChart, true, false, false},
                        Case{kFlowChart, false, true, true}, Case{kExportCsv, false, false, true},
                        Case{kPrint, false, false, true}, Case{33613, true, true, false}})
    EXPECT_EQ(FunctionListCommandState(c.id, list, c.chosen ? main : nullptr, c.graph).enabled, c.enabled)
        << c.id << " graph " << c.graph << " chosen " << c.chosen;
  const std::string callers(ui::text(kFocusCallers + ids::kMenuTextBase));
  EXPECT_EQ(FunctionListCommandState(kFocusCallers, list, main, true).text, callers + "(main)");
  EXPECT_EQ(FunctionListCommandState(kFocusCallers, list, nullptr, true).text, callers);
  EXPECT_TRUE(FunctionListCommandState(kShowAll, list, nullptr, false).checked);
  EXPECT_FALSE(FunctionListCommandState(kUncalledOnly, list, nullptr, false).checked);
  list.ShowUncalledOnly();
  EXPECT_FALSE(FunctionListCommandState(kShowAll, list, nullptr, false).checked);
  EXPECT_TRUE(FunctionListCommandState(kUncalledOnly, list, nullptr, false).checked);
}

TEST(ListReportText, PathShorteningAndFoldedOrder) {
  EXPECT_EQ(ShortenListPath(std::string(99, 'a')), std::string(99, 'a'));
  const std::string p100 = std::string(50, 'h') + std::string(50, 't');
  EXPECT_EQ(ShortenListPath(p100), std::string(45, 'h') + "..." + std::string(45, 't'));
  // A double-byte character across byte 45 stays whole in the head, one
  // across the tail's start in the tail.
  std::string sj = std::string(44, 'h') + "\x82\xa0" + std::string(54, 'x');
  EXPECT_EQ(ShortenListPath(sj).substr(0, 49), std::string(44, 'h') + "\x82\xa0...");
  std::string tail = std::string(54, 'x') + "\x82\xa0" + std::string(44, 't');
  EXPECT_EQ(ShortenListPath(tail).substr(48), "\x82\xa0" + std::string(44, 't'));
  EXPECT_LT(CompareFolded("apple", "Banana"), 0);
  EXPECT_NE(CompareFolded("Count", "count"), 0);
  EXPECT_EQ(CompareFolded("Count", "count"), -CompareFolded("count", "Count"));
}

TEST_F(ListReports, FunctionListPrintLinesWrapLongNames) {
  FunctionList list;
  ASSERT_TRUE(list.BuildItems(db));
  list.Fill();
  const auto lines = list.BuildPrintLines({"Function", "Source", "Callees", "Depth", "Callers", "Reached", "Count"});
  ASSERT_GT(lines.size(), list.rows().size());
  EXPECT_EQ(lines[0][0].lineCount, 1);
  // The source column is cut into lines of at most 30 bytes.
  size_t rowLines = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_LE(lines[i][1].text.size(), 30u);
    if (lines[i][0].lineCount) rowLines += static_cast<size_t>(lines[i][0].lineCount);
  }
  EXPECT_EQ(rowLines, lines.size() - 1);
}

TEST_F(ListReports, InlineJudgementGivesEachReason) {
  DbFunction* rec = fn("rec");
  // Refuse the call from main to twice_b only.
  const InlineChecker check = [](const DbFunction& caller, const DbFunction& callee) {
    return caller.name == "main" && callee.name == "twice_b" ? 0 : 1;
  };
  InlineCandidates c;
  c.Build(db, {}, check);
  std::map<std::string, const InlineCandidate*> by;
  for (const InlineCandidate& r : c.rows()) by[std::string(r.name)] = &r;
  ASSERT_TRUE(by.count("only_once") && by.count("rec"));
  EXPECT_EQ(by["only_once"]->info, "");
  EXPECT_EQ(by["only_once"]->candidate, 1);
  EXPECT_EQ(by["only_once"]->autoCandidate, 1);
  EXPECT_EQ(by["twice"]->info, "C");      // called from two places
  EXPECT_EQ(by["big"]->info, "S");        // more than three statements
  EXPECT_EQ(by["main"]->info, "C");       // called from nowhere
  EXPECT_EQ(by["twice_b"]->info, "F:G");  // called from another file, and refused
  EXPECT_EQ(by["rec"]->info.find('R') != std::string::npos, true);
  EXPECT_EQ(by["rec"]->locked, 1);
  EXPECT_EQ(by["helper"]->isStatic, 1);
  (void)rec;
  // The assembly mark of a database, the argument-check mark and a
  // checker that cannot be run.
  for (DbFile* f : db.files())
    if (f->fileName.starts_with("other")) f->hasKind65 = true;
  fn("twice")->flags |= kFunctionArgumentChecked;
  c.Build(db, {}, nullptr);
  for (const InlineCandidate& r : c.rows()) by[std::string(r.name)] = &r;
  EXPECT_EQ(by["lonely"]->info, "A:C");
  EXPECT_EQ(by["twice"]->info, "C:F:G");
  EXPECT_EQ(by["only_once"]->info, "G");
  // Looser limits clear C and S.
  c.Build(db, {100, 5}, check);
  for (const InlineCandidate& r : c.rows()) by[std::string(r.name)] = &r;
  EXPECT_EQ(by["big"]->info, "");
}

TEST(InlineReasons, LettersInTheirOrder) {
  EXPECT_EQ(ReasonLetters(0), "");
  EXPECT_EQ(ReasonLetters(kReasonSize | kReasonAssembly | kReasonSetjmp), "A:J:S");
  EXPECT_EQ(ReasonLetters(0x7F), "A:C:F:G:J:R:S");
}

TEST_F(ListReports, InlineMarksSortFilesAndCsv) {
  InlineCandidates c;
  c.Build(db, {}, [](const DbFunction&, const DbFunction&) { return 1; });
  // Candidates come first.
  EXPECT_EQ(c.rows()[c.order().front()].candidate, 1);
  std::vector<size_t> recRow, twiceRow, all;
  for (size_t i = 0; i < c.rows().size(); ++i) {
    all.push_back(i);
    if (c.rows()[i].name == "rec") recRow.push_back(i);
    if (c.rows()[i].name == "twice") twiceRow.push_back(i);
  }
  EXPECT_FALSE(c.CanMark(recRow));
  c.Mark(recRow);
  EXPECT_EQ(c.rows()[recRow[0]].candidate, 0);
  EXPECT_TRUE(c.CanMark(twiceRow));
  c.Mark(twiceRow);
  // The option file and header list candidates in build order, whatever the sort.
  c.HeaderClick(4);
  c.HeaderClick(4);
  std::string option, header;
  for (const InlineCandidate& r : c.rows())
    if (r.name == "twice" || r.name == "helper" || r.name == "only_once") {
      option += "-x " + std::string(r.name) + "\n";
      header += "#pragma inline " + std::string(r.name) + "\n";
    }
  EXPECT_EQ(c.OptionFileText(), option);
  EXPECT_EQ(c.HeaderText(), header);
  // A name sort: first click ascending on the fifth position.
  c.HeaderClick(4);
  EXPECT_EQ(c.rows()[c.order().front()].name, "big");
  c.Unmark(all);
  EXPECT_FALSE(c.CanUnmark(all));
  EXPECT_EQ(c.OptionFileText(), "");

  // Hidden columns leave the CSV with as many fields as are shown.
  c.shown[6] = c.shown[10] = false;
  const std::vector<int> keys = c.ShownKeys();
  ASSERT_EQ(keys.size(), 9u);
  std::vector<std::string> titles(keys.size(), "t");
  const std::string csv = c.CsvText("Inline", titles);
  size_t lineStart = csv.find('\n') + 1;
  while (lineStart < csv.size()) {
    const size_t end = csv.find('\n', lineStart);
    const std::string line = csv.substr(lineStart, end - lineStart);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 8) << line;
    lineStart = end + 1;
  }
}

// The inline view's commands: a locked row or a candidate is never
// marked, only candidates are unmarked, one row opens its source, the
// files last written are opened only once there are any.
TEST_F(ListReports, InlineCommandsFollowTheChosenRowsAndTheWrittenFiles) {
  InlineCandidates c;
  c.Build(db, {}, [](const DbFunction&, const DbFunction&) { return 1; });
  std::map<std::string, size_t> row;
  for (size_t i = 0; i < c.rows().size(); ++i) row[std::string(c.rows()[i].name)] = i;
  for (int id : InlineCommands()) EXPECT_NE(ui::command_info(id), nullptr) << id;
  for (int id : InlineMenu()) {
    if (id == inline_ids::kSeparator) continue;
    EXPECT_NE(std::find(InlineCommands().begin(), InlineCommands().end(), id), InlineCommands().end());
  }
  using namespace inline_ids;
  const size_t rec = row.at("rec"), twice = row.at("twice"), once = row.at("only_once");
  ASSERT_EQ(c.rows()[once].candidate, 1);
  struct Case {
    int id;
    std::vector<size_t> chosen;
    bool enabled;
  };
  for (const Case& k : {Case{kMark, {rec}, false}, Case{kMark, {once}, false}, Case{kMark, {twice}, true},
                        Case{kMark, {rec, twice}, true}, Case{kUnmark, {twice}, false}, Case{kUnmark, {rec, once}, true},
                        Case{kOpenSource, {}, false}, Case{kOpenSource, {rec}, true}, Case{kOpenSource, {rec, twice}, false},
                        Case{kWriteOption, {}, true}, Case{kWriteHeader, {}, true}, Case{kExportCsv, {}, true},
                        Case{kColumns, {}, true}, Case{kEditOption, {}, false}, Case{kEditHeader, {}, false},
                        Case{33611, {twice}, false}})
    EXPECT_EQ(InlineCommandState(k.id, c, k.chosen, "", "").enabled, k.enabled) << k.id;
  EXPECT_TRUE(InlineCommandState(kEditOption, c, {}, "/p/demo_inl.opt", "").enabled);
  EXPECT_FALSE(InlineCommandState(kEditHeader, c, {}, "/p/demo_inl.opt", "").enabled);
  EXPECT_TRUE(InlineCommandState(kEditHeader, c, {}, "", "/p/demo_inl.h").enabled);
}

TEST(InlineColumns, ProfileFlagsReadAndWrittenBack) {
  InlineCandidates c;
  std::map<std::string, int> profile{{"PathName", 0}, {"Size", 7}, {"Info", 0}};
  c.ReadColumns([&](std::string_view name, int def) {
    auto it = profile.find(std::string(name));
    return it == profile.end() ? def : it->second;
  });
  // Anything but 1 hides; the fixed columns are never read.
  EXPECT_EQ(c.ShownKeys(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 10}));
  std::map<std::string, int> written;
  c.WriteColumns([&](std::string_view name, int v) { written[std::string(name)] = v; });
  EXPECT_EQ(written.size(), 11u);
  EXPECT_EQ(written["Info"], 1);
  EXPECT_EQ(written["Size"], 0);
  EXPECT_EQ(written["CSize"], 1);
}

TEST(InlineCells, RatioPrintedWithFiveDecimalsOrZero) {
  InlineCandidate r;
  EXPECT_EQ(InlineCandidates::CellText(r, 10), "0");
  r.refsPerSize = 0.5f;
  EXPECT_EQ(InlineCandidates::CellText(r, 10), "0.50000");
  r.candidate = 1;
  EXPECT_EQ(InlineCandidates::CellText(r, 0), "*");
}

TEST_F(ListReports, ConstAndStaticCandidates) {
  GlobalVarTable t;
  t.Build(db);
  const std::string constReport = BuildConstReport(t);
  // Only read inside functions, defined with a size, no ruling qualifier.
  EXPECT_NE(constReport.find("readonly_value        int\n"), std::string::npos) << constReport;
  EXPECT_NE(constReport.find("shared "), std::string::npos);
  for (const char* name : {"counter", "limit", "table"}) EXPECT_EQ(constReport.find(name), std::string::npos) << name;
  // A name of 22 characters stands on its own line, the type after 22
  // blanks; one of 21 shares its line with the type.
  EXPECT_NE(constReport.find("\nreadonly_value_long_22\n" + std::string(22, ' ') + "int\n"), std::string::npos)
      << constReport;
  EXPECT_NE(constReport.find("\nreadonly_value_long21 int\n"), std::string::npos) << constReport;

  const std::vector<StaticCandidate> s = CollectStaticCandidates(db);
  std::vector<std::string> names;
  for (const StaticCandidate& c : s) names.push_back(c.function->name);
  // helper is static already, twice_b is called from another file, rec only
  // from its own file but by main too, lonely from nowhere.
  EXPECT_EQ(names, (std::vector<std::string>{"big", "only_once", "twice"}));
  const std::string text = BuildStaticReport(s);
  size_t lineNo = 0, from = 0;
  std::vector<std::string> lines;
  while (from < text.size()) {
    const size_t e = text.find('\n', from);
    lines.push_back(text.substr(from, e - from));
    from = e + 1;
  }
  ASSERT_EQ(lines.size(), 5u);
  std::string file;
  long line = 0;
  EXPECT_FALSE(StaticReportPlace(lines[0], 0, file, line));
  EXPECT_FALSE(StaticReportPlace(lines[1], 1, file, line));
  ASSERT_TRUE(StaticReportPlace(lines[3], 3, file, line)) << lines[3];
  EXPECT_TRUE(file.ends_with("main.c"));
  EXPECT_EQ(line, 9);  // only_once's definition
  (void)lineNo;
  EXPECT_FALSE(StaticReportPlace("name\tint", 4, file, line));
}

TEST(ConstReport, NoCandidateGivesItsText) {
  register_list_report_texts();
  GlobalVarTable empty;
  EXPECT_EQ(BuildConstReport(empty), std::string(ui::text(kTextNoConstCandidate)));
}

TEST(ColumnDialog, MovesKeepKeyOrderAndFixedColumnsStay) {
  CSetColumnDisplay d(6);
  for (int k = 0; k < 6; ++k) d.SetColumn(k, k < 2 ? kColumnFixed : kColumnShown, "c" + std::to_string(k));
  d.Start();
  EXPECT_EQ(d.shownList(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_FALSE(d.canShow());
  d.shownCurrent = 2;
  d.Hide();  // 4
  d.shownCurrent = 0;
  d.Hide();  // 2
  EXPECT_EQ(d.hiddenList(), (std::vector<int>{2, 4}));
  EXPECT_EQ(d.hiddenCurrent, 0);
  d.hiddenCurrent = 1;
  d.Show();  // 4 back between 3 and 5
  EXPECT_EQ(d.shownList(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(d.shownCurrent, 1);
  d.Hide();
  d.Hide();
  d.Hide();
  EXPECT_FALSE(d.canHide());
  d.Ok();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(d.entries()[k].state, k < 2 ? kColumnFixed : kColumnHidden) << k;
  d.Reset();
  d.Ok();
  EXPECT_EQ(d.entries()[3].state, kColumnShown);
}

TEST(ReportFile, WrittenWholeWithCrLfAndNamesGetTheirExtension) {
  testing::DbFolder dir;
  const std::string path = dir.root + "/x_inl.opt";
  srcgui::FileException e;
  ASSERT_TRUE(WriteReportFile("-x a\n-x b\n", path, &e));
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "-x a\r\n-x b\r\n");
  EXPECT_FALSE(WriteReportFile("x", dir.root + "/no/such/folder/f", &e));
  EXPECT_EQ(WithDefaultExtension("/a.b/name", "opt"), "/a.b/name.opt");
  EXPECT_EQ(WithDefaultExtension("/a/name.", "opt"), "/a/name.");
  EXPECT_EQ(TrimBlanks("  /a/b c  "), "/a/b c");
}

// A report saved under a name that stands for a folder, a FIFO or a
// device is refused, and the text says what stands there (it said a
// hardware error occurred).
TEST(ReportFile, ANameThatIsNoFileIsToldForWhatItIs) {
  testing::DbFolder dir;
  const std::string folder = dir.root + "/out.csv", fifo = dir.root + "/pipe.csv";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    int cause;
    int text;  // the analyser's text of the cause
  };
  for (const Case& c : {Case{folder, srcgui::kCauseIsFolder, 3384}, Case{fifo, srcgui::kCauseIsFifo, 3386},
                        Case{"/dev/null", srcgui::kCauseIsDevice, 3385}}) {
    srcgui::FileException e;
    EXPECT_FALSE(WriteReportFile("a,b\n", c.path, &e)) << c.path;
    EXPECT_EQ(e.cause, c.cause) << c.path;
    EXPECT_EQ(srcgui::kAnalyserFileErrorTexts.archive[static_cast<size_t>(e.cause)], c.text) << c.path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

TEST(OptionFileChoice, ChecksOfOkByMode) {
  register_list_report_texts();
  testing::DbFolder dir;
  const std::string existing = dir.root + "/have.dtf";
  std::ofstream(existing) << "x";
  struct Case {
    int mode;
    std::string file;
    CSelectOptionDlg::Outcome outcome;
    int answer;  // the answer to the one message, 0 for none
    std::string taken;
  };
  using O = CSelectOptionDlg::Outcome;
  const Case cases[] = {
      {kOptionWrite, dir.root + "/new/sub/name", O::kOk, 0, dir.root + "/new/sub/name.dtf"},
      {kOptionWrite, dir.root + "/a:b.dtf", O::kStayOpen, ui::kOk, ""},
      {kOptionWrite, dir.root + "//x/a.dtf", O::kStayOpen, ui::kOk, ""},
      {kOptionWrite, dir.root + "/q?/a.dtf", O::kStayOpen, ui::kOk, ""},
      {kOptionWrite, existing, O::kStayOpen, ui::kCancel, ""},
      {kOptionWrite, existing, O::kOk, ui::kOk, existing},
      {kOptionChoose, dir.root + "/missing", O::kStayOpen, ui::kOk, ""},
      {kOptionReserve, "  " + existing + " ", O::kOk, 0, existing},
  };
  for (const Case& c : cases) {
    ui::TestAnswers answers;
    if (c.answer) answers.message(c.answer);
    CSelectOptionDlg d;
    d.mode = c.mode;
    d.file = c.file;
    EXPECT_EQ(d.Ok(nullptr), c.outcome) << c.file;
    EXPECT_EQ(answers.pending(), 0u) << c.file;
    if (c.outcome == O::kOk) {
      EXPECT_EQ(d.file, c.taken);
    }
  }
  // A file open in the editor ends the dialog as cancelled.
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  CSelectOptionDlg d;
  d.file = existing;
  EXPECT_EQ(d.Ok([&](const std::string& p) { return p == existing; }), CSelectOptionDlg::Outcome::kCancelled);
}

TEST(OptionFileChoice, StartModesAndRecentList) {
  register_list_report_texts();
  CSelectOptionDlg d;
  d.SetTitle(kTextReserveTitle);
  EXPECT_EQ(d.mode, kOptionReserve);
  d.Start({"", "/a.dtf"}, "/reserve.dtf", "/p/demo.anp");
  EXPECT_EQ(d.file, "/reserve.dtf");
  EXPECT_TRUE(d.readBoxShown);
  EXPECT_EQ(d.choices, std::vector<std::string>{"/a.dtf"});
  d.SetTitle(kTextWriteOptionTitle);
  d.Start({}, "", "/p/demo.anp");
  EXPECT_EQ(d.file, "/p/demo_direct.dtf");
  d.KeyDown(true, true, true);
  EXPECT_TRUE(d.commonBoxShown);
  d.SetTitle(3010);  // any other text keeps the mode
  EXPECT_EQ(d.mode, kOptionWrite);

  std::vector<std::string> recent;
  for (int i = 0; i < 10; ++i) recent.push_back("/f" + std::to_string(i));
  CSelectOptionDlg::PutFirst(recent, "/f2");
  EXPECT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent[0], "/f2");
  EXPECT_EQ(recent[2], "/f1");
  CSelectOptionDlg::PutFirst(recent, "/new");
  EXPECT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.front(), "/new");
  EXPECT_EQ(recent.back(), "/f8");
}

}  // namespace
}  // namespace cinspect
