// The global-variable list, the reference list, the direct placement with
// its header and option file, the include add mode and the duplicate
// reports over databases the suite's analyser driver makes at test time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/reports/globals/direct_candidates.h"
#include "analyzer/cinspect/reports/globals/direct_files.h"
#include "analyzer/cinspect/reports/globals/duplicate_report.h"
#include "analyzer/cinspect/reports/globals/function_info.h"
#include "analyzer/cinspect/reports/globals/global_list.h"
#include "analyzer/cinspect/reports/globals/global_report_texts.h"
#include "analyzer/cinspect/reports/globals/include_dependency.h"
#include "analyzer/cinspect/reports/list_report_texts.h"
#include "analyzer/cinspect/reports/globals/reference_list.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

constexpr const char* kA = R"(__direct int d1;
__near int n1 = 3;
__far char f1[10];
__io unsigned char p1;
static int s1;
int x;
int big[200];
int pair1, pair2;
int *ptr;
int use(void) {
  static int cnt;
  cnt++;
  x = d1 + n1 + f1[1] + p1 + s1 + big[0];
  pair1 = pair2 = x;
  return *ptr + pair1;
}
int dupf(void) { return 1; }
int unused_v;
)";
constexpr const char* kB = R"(extern int x;
static int s1;
int x;
int dupf(void) { return 2; }
int g(void) { s1 = x; x = 3; return x + s1; }
)";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GlobalReports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    register_list_report_texts();
    register_global_report_texts();
  }
  void SetUp() override {
    dir.source("a.c", kA);
    dir.source("b.c", kB);
    ASSERT_TRUE(dir.analyse({"a.c", "b.c"}, "513"));
    LoadReport report;
    ASSERT_EQ(BuildCallGraph(db, dir.request(), report), 1) << testing::describe(report);
    table.Build(db);
  }
  const GlobalVarRecord* record(std::string_view name, size_t nth = 0) {
    for (const GlobalVarRecord& r : table.records())
      if (r.name == name && nth-- == 0) return &r;
    return nullptr;
  }
  static std::vector<std::string> names(const GlobalList& l) {
    std::vector<std::string> v;
    for (const GlobalVarRecord* r : l.rows()) v.emplace_back(r->name);
    return v;
  }
  static std::array<std::string, kGlobalColumns> titles() {
    std::array<std::string, kGlobalColumns> t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = std::string(ui::text(kGlobalColumnTitles[i]));
    return t;
  }
  testing::DbFolder dir;
  AnalysisDatabase db;
  GlobalVarTable table;
};

TEST_F(GlobalReports, ListShowsDefinedVariablesAndFiltersByQualifier) {
  GlobalList l(table);
  l.Fill(true);
  // The extern declaration of x is no row; its two definitions are.
  const auto all = names(l);
  EXPECT_EQ(std::count(all.begin(), all.end(), "x"), 2);
  EXPECT_EQ(std::count(all.begin(), all.end(), "s1"), 2);
  EXPECT_EQ(std::count(all.begin(), all.end(), "cnt"), 1);
  for (int c = 0; c < kCategoryCount; ++c) EXPECT_TRUE(l.present(c)) << c;
  struct Case {
    int off;
    const char* gone;
  };
  for (const Case& c : {Case{kCatIo, "p1"}, Case{kCatNear, "n1"}, Case{kCatFar, "f1"}, Case{kCatDirect, "d1"},
                        Case{kCatNone, "big"}}) {
    l.AllFilters();
    l.ToggleFilter(c.off);
    const auto shown = names(l);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), c.gone), 0) << c.gone;
    // The others stay: a qualified one, and the plain ones unless their
    // own filter went.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), c.off == kCatIo ? "d1" : "p1"), 1) << c.gone;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "x"), c.off == kCatNone ? 0 : 2) << c.gone;
  }
  // Totals by area, every name once.
  l.AllFilters();
  EXPECT_EQ(l.totals().io, 1u);
  EXPECT_EQ(l.totals().nearArea, 2u);
  EXPECT_EQ(l.totals().farArea, 10u);
  EXPECT_EQ(l.totals().direct, 2u);
  EXPECT_EQ(l.totalAll(), l.totals().io + l.totals().nearArea + l.totals().farArea + l.totals().direct +
                              l.totals().other1);
}

TEST_F(GlobalReports, ListSortsEveryColumnAndColumnOneStartsSorted) {
  GlobalList l(table);
  l.Fill(true);
  EXPECT_EQ(l.sortKey(), 16);
  l.ColumnClick(1);  // already ascending: the first click turns it round
  EXPECT_EQ(l.sortKey(), 17);
  l.ColumnClick(5);
  EXPECT_EQ(l.sortKey(), 80);
  EXPECT_EQ(l.rows().back()->name, "big");
  l.ColumnClick(5);
  EXPECT_EQ(l.rows().front()->name, "big");
  // Uses per byte: a variable of size 0 has none and comes first.
  l.ColumnClick(7);
  const GlobalVarRecord* first = l.rows().front();
  for (const GlobalVarRecord* r : l.rows())
    EXPECT_LE(GlobalList::CompareRows(first, r, 7 * 16), 0) << r->name;
  EXPECT_EQ(GlobalList::CellText(*record("big"), 7), "0.00250");
  l.ColumnClick(2);
  for (size_t i = 1; i < l.rows().size(); ++i)
    EXPECT_LE(GlobalList::CompareRows(l.rows()[i - 1], l.rows()[i], 32), 0);
  EXPECT_EQ(GlobalList::CellText(*record("cnt"), 0), ui::text(kTextStaticFunction));
  EXPECT_EQ(GlobalList::CellText(*record("s1"), 0), ui::text(kTextStaticFile));
  EXPECT_EQ(GlobalList::CellText(*record("n1"), 8), ui::text(kTextInitialised));
}

TEST_F(GlobalReports, ThreeCsvFormsFollowTheShownRows) {
  GlobalList l(table);
  l.Fill(true);
  l.ColumnClick(2);  // by name
  l.AllFilters();
  l.ToggleFilter(kCatNone);
  l.ToggleFilter(kCatIo);
  l.ToggleFilter(kCatNear);
  l.ToggleFilter(kCatFar);  // only d1 is left
  ASSERT_EQ(names(l), std::vector<std::string>{"d1"});
  const std::string path = "\"" + std::string(record("d1")->sourcePath) + "\"";
  EXPECT_EQ(l.CsvText("T", titles()),
            "T\nStatic,Type,Name,File,Line,Size,Uses,Uses per byte,Initialised\n,__direct int,d1," + path + ",1,2,1,0.50000,no\n");
  const std::string row = ",__direct int,d1," + path + ",1,2,1,0.50000,no";
  EXPECT_EQ(l.CsvUsesText("T", titles()),
            "T,,,,,,,,,References\nStatic,Type,Name,File,Line,Size,Uses,Uses per byte,Initialised,File,Line,Function\n" +
                row + "," + path + ",13,use\n");
  // pair1 is used three times by use: one line of places in the form
  // with the functions, three in the one with the places.
  l.AllFilters();
  l.ToggleFilter(kCatIo);
  const GlobalVarRecord* p = record("pair1");
  ASSERT_EQ(p->references.size(), 2u);
  const std::string functions = l.CsvFunctionsText("T", titles());
  const std::string uses = l.CsvUsesText("T", titles());
  const std::string pairRow = std::string(",int,pair1,\"") + std::string(p->sourcePath) + "\",8,2,2,1.00000,no";
  EXPECT_NE(functions.find(pairRow + ",\"" + std::string(p->sourcePath) + "\",use\n"), std::string::npos) << functions;
  EXPECT_NE(uses.find(pairRow + ",\"" + std::string(p->sourcePath) + "\",14,use\n,,,,,,,,,\"" +
                      std::string(p->sourcePath) + "\",15,use\n"),
            std::string::npos)
      << uses;
  // A variable without any use ends its row at once.
  EXPECT_NE(uses.find(std::string(",int,unused_v,\"") + std::string(record("unused_v")->sourcePath) + "\",18,2,0,0.00000,no\n"),
            std::string::npos)
      << uses;
}

TEST_F(GlobalReports, TextFormListsTypesAndUsingFunctions) {
  const std::string t = GlobalVariableText(table);
  EXPECT_EQ(t.substr(0, 22), "Name                  ");
  EXPECT_NE(t.find("x                     int                 use\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find(std::string(42, ' ') + "g\r\n"), std::string::npos);
}

TEST_F(GlobalReports, ReferenceListSortsAndExports) {
  // Places of lines 9 and 10, a text with a comma and one with a quote.
  const std::vector<GlobalVarRef> refs = {{"f,g", "/s/a.c", 10}, {"h\"", "/s/b.c", 9}, {"k", "/s/a.c", 2}};
  ReferenceList l;
  l.SetReferenceList("v", &refs, ui::text(kTextReferenceTitle));
  EXPECT_EQ(l.title(), "References[v]");
  ASSERT_EQ(l.rows().size(), 3u);
  l.ColumnClick(1);
  EXPECT_EQ(l.rows()[0]->line, 2u);
  EXPECT_EQ(l.rows()[1]->line, 9u);
  EXPECT_EQ(l.rows()[2]->line, 10u);
  l.ColumnClick(0);  // the first click on the path sorts descending
  EXPECT_EQ(l.rows()[0]->sourcePath, "/s/b.c");
  l.ColumnClick(0);
  EXPECT_EQ(l.rows()[2]->sourcePath, "/s/b.c");
  EXPECT_EQ(l.CsvText({"File", "Line", "Function"}),
            "References[v]\nFile,Line,Function\n\"/s/a.c\",2,k\n\"/s/a.c\",10,\"f,g\"\n\"/s/b.c\",9,h\"\n");
  ReferenceList empty;
  empty.SetReferenceList("w", nullptr, "R");
  EXPECT_EQ(empty.CsvText({"A", "B", "C"}), "R[w]\nA,B,C\n");
}

TEST_F(GlobalReports, DuplicateFunctionAndVariableReports) {
  const std::string f = BuildDuplicateReport(db, DupKind::kFunction);
  EXPECT_NE(f.find("dupf            function defintion prototype \r\n"), std::string::npos) << f;
  EXPECT_EQ(f.find("use "), std::string::npos);  // defined once
  // Both definitions with their places, the kind at column 53.
  size_t defLines = 0, index = 0, first = 0;
  for (size_t at = 0, line = 0; at < f.size(); ++line) {
    const size_t nl = f.find('\n', at);
    const std::string l = f.substr(at, nl - at);
    if (l.find("(Dec) ") == 53) {
      if (!defLines++) first = line;
    }
    at = nl + 1;
    index = line;
  }
  EXPECT_EQ(defLines, 2u) << f;
  auto place = DuplicateLinePlace(f, first, DupKind::kFunction);
  ASSERT_TRUE(place);
  EXPECT_TRUE(place->file.ends_with("a.c") || place->file.ends_with("b.c"));
  EXPECT_EQ(place->line, 17);
  EXPECT_FALSE(DuplicateLinePlace(f, 0, DupKind::kFunction));
  EXPECT_FALSE(DuplicateLinePlace(f, 3, DupKind::kFunction));  // the "function ..." line
  EXPECT_TRUE(DuplicateLinePlace(f, index, DupKind::kFunction));
  EXPECT_FALSE(DuplicateLinePlace(f, index + 1, DupKind::kFunction));  // after the last line break

  const std::string v = BuildDuplicateReport(db, DupKind::kVariable);
  EXPECT_NE(v.find("x               variable \r\n"), std::string::npos) << v;
  EXPECT_NE(v.find("s1              variable static \r\n"), std::string::npos) << v;
  EXPECT_EQ(v.find("(Ref) "), std::string::npos);
  EXPECT_EQ(v.find("cnt"), std::string::npos);  // declared in a function
  EXPECT_EQ(v.find("pair1"), std::string::npos);
}

TEST(DuplicateReport, LongNamesAndTheEmptyReport) {
  testing::DbFolder dir;
  dir.source("a.c", "int twenty_characters_x(void) { return 1; }\n");
  dir.source("b.c", "int twenty_characters_x(void) { return 2; }\n");
  ASSERT_TRUE(dir.analyse({"a.c", "b.c"}, "513"));
  register_list_report_texts();
  register_global_report_texts();
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(BuildCallGraph(db, dir.request(), report), 1);
  const std::string f = BuildDuplicateReport(db, DupKind::kFunction);
  EXPECT_NE(f.find("\ntwenty_characte function"), std::string::npos) << f;
  EXPECT_EQ(BuildDuplicateReport(db, DupKind::kVariable), ui::text(kTextNoDupVariables));
  // A line naming a file of any length opens it.
  const std::string name(300, 'n');
  const std::string text = "h\r\nh\r\nh\r\n" + std::string(53, ' ') + "(Def) " + name + "(12)\r\nlast\r\n";
  auto p = DuplicateLinePlace(text, 3, DupKind::kVariable);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->file, name);
  EXPECT_EQ(p->line, 12);
}

class DirectPlacement : public GlobalReports {
 protected:
  DirectCandidates make(bool fit = false) {
    DirectCandidates c;
    c.settings.maxSize = 256;
    c.SetFitMarking(fit);
    c.Build(table);
    c.Fill();
    return c;
  }
  static const DirectCandidate* find(const DirectCandidates& c, std::string_view name, size_t nth = 0) {
    for (const DirectCandidate& d : c.candidates())
      if (d.name == name && nth-- == 0) return &d;
    return nullptr;
  }
};

TEST_F(DirectPlacement, ConditionsDecideTheCandidates) {
  DirectCandidates c = make();
  EXPECT_EQ(find(c, "d1")->state, 2);
  EXPECT_EQ(find(c, "p1")->state, 0);  // __io
  EXPECT_EQ(find(c, "x")->state, 1);
  EXPECT_EQ(find(c, "x")->setup, 1);
  EXPECT_EQ(find(c, "n1")->state, 1);
  struct Case {
    int field;
    const char* out;
  };
  for (const Case& k : {Case{1, "n1"}, Case{1, "f1"}, Case{3, "ptr"}, Case{4, "big"}, Case{5, "n1"}}) {
    DirectCandidates d;
    d.settings.conditions.fields[static_cast<size_t>(k.field)] = 1;
    d.Build(table);
    EXPECT_EQ(find(d, k.out)->state, 0) << k.out;
    EXPECT_EQ(find(d, "x")->state, 1) << k.out;
  }
  // Ignoring existing qualifiers makes a __direct variable a candidate.
  DirectCandidates i;
  i.settings.invalidity = true;
  i.Build(table);
  EXPECT_EQ(find(i, "d1")->state, 1);
}

TEST_F(DirectPlacement, RankingAndWhatFitsTheArea) {
  DirectCandidates c = make(true);
  // Setup first, then by references per byte, highest first.
  for (size_t i = 1; i < c.rows().size(); ++i) {
    const DirectCandidate &a = c.row(i - 1), &b = c.row(i);
    EXPECT_GE(a.setup, b.setup);
    if (a.setup == b.setup) {
      EXPECT_GE(a.refsPerByte, b.refsPerByte) << a.name << " " << b.name;
    }
  }
  // The leading rows up to the area size fit; none after the first that
  // passes it.
  uint64_t total = 0;
  bool over = false;
  for (size_t i = 0; i < c.rows().size(); ++i) {
    total += c.row(i).size;
    over = over || total > 256;
    EXPECT_EQ(c.row(i).fits, over ? 0 : 1) << i;
  }
  // The area equal to the leading sizes, then one byte less.
  uint64_t lead = 0;
  size_t n = 0;
  while (n < c.rows().size() && lead + c.row(n).size <= 256) lead += c.row(n++).size;
  c.settings.maxSize = lead;
  c.MarkFitting();
  EXPECT_EQ(c.row(n - 1).fits, 1);
  c.settings.maxSize = lead - 1;
  c.MarkFitting();
  EXPECT_EQ(c.row(n - 1).fits, 0);
  // Marks: an __io row never takes one.
  std::vector<size_t> all(c.rows().size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  c.SetSetup(all, true);
  EXPECT_EQ(find(c, "p1")->setup, 0);
  EXPECT_EQ(find(c, "d1")->setup, 1);
  EXPECT_TRUE(c.CanClear(all, false));
  c.SetSetup(all, false);
  EXPECT_FALSE(c.CanClear(all, false));
  EXPECT_EQ(c.MarkedSize(), 0u);
}

TEST_F(DirectPlacement, ColumnClicksAlternateAndTheSixthStartsAscending) {
  DirectCandidates c = make();
  EXPECT_EQ(c.sortParameter(), 0x11);
  c.ColumnClick(4);  // the name column: descending first
  EXPECT_EQ(c.sortParameter(), 5 * 16 + 1);
  c.ColumnClick(5);  // the sixth displayed: ascending first
  EXPECT_EQ(c.sortParameter(), 6 * 16);
  c.ColumnClick(5);
  EXPECT_EQ(c.sortParameter(), 6 * 16 + 1);
  c.ColumnClick(99);
  EXPECT_EQ(c.sortParameter(), 6 * 16 + 1);
  EXPECT_EQ(DirectCandidates::CellText(*find(c, "p1"), 11), "1.00000");
  EXPECT_EQ(DirectCandidates::CellText(*find(c, "unused_v"), 11), "0");
}

TEST_F(DirectPlacement, HeaderAndOptionFileGoldens) {
  DirectCandidates c = make();
  // Only x (twice, external duplicates), s1 (two statics), cnt and big.
  for (DirectCandidate& d : c.candidates())
    d.setup = d.name == "x" || d.name == "s1" || d.name == "cnt" || d.name == "big";
  std::string h;
  ASSERT_TRUE(BuildDirectHeader(c, "proj", &h));
  const std::string a = std::string(find(c, "x")->path), b = std::string(find(c, "x", 1)->path);
  // "__direct " goes one past the part the declaration shares with the
  // type; a repeated line of a duplicate name is written once.
  // A file's static is no extern: it is shown in the #if 0 block with its
  // file, as a function's static is.
  EXPECT_EQ(h, "#ifndef PROJ_DIRECT_ANA\n#define PROJ_DIRECT_ANA\n \nextern int  __direct big[200];\n"
               "extern int __direct x;\n \n#if 0\n"
               "/* Static definition variable in a function */\nextern int __direct cnt; /* " +
                   find(c, "cnt")->path + " */\n/* Static definition variable in a file */\nextern int __direct s1; /* " +
                   find(c, "s1")->path + " */\nextern int __direct s1; /* " + find(c, "s1", 1)->path +
                   " */\n#endif\n \n/*\n" + a + "\n" + b + "\n*/\n \n#endif\n");
  const std::string opt = BuildDirectOptionFile(c, false, {});
  EXPECT_EQ(opt, "001 cmp_fullpath\n<F>\n-dp=cnt\n-de=big\n-de=x\n</F>\n<F> " + a + "\n-df=s1\n</F>\n<F> " + b +
                     "\n-df=s1\n</F>\n");
  EXPECT_EQ(BuildDirectOptionFile(c, true, {}), "001 cmp_fullpath\n<F>\n-dp=cnt\n-de=big\n-de=x\n-df=s1\n</F>\n");
  // A static in one of the project's headers stays in the common block.
  EXPECT_EQ(BuildDirectOptionFile(c, false, {a}), "001 cmp_fullpath\n<F>\n-dp=cnt\n-de=big\n-de=x\n-df=s1\n</F>\n<F> " +
                                                      b + "\n-df=s1\n</F>\n");
  // Read back: the same entries, the statics in their own blocks.
  const auto e = ParseDirectOptionText(opt);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].name, "cnt");
  EXPECT_EQ(e[0].staticKind, 2);
  EXPECT_EQ(e[2].blockFile, "");
  EXPECT_EQ(e[3].blockFile, a);
  EXPECT_EQ(e[4].blockFile, b);
  EXPECT_EQ(e[4].staticKind, 1);
  EXPECT_EQ(e[4].setup, 1);
  // A chosen variable without a declaration text stops the header.
  DirectCandidates bare = c;
  bare.candidates()[0].setup = 1;
  bare.candidates()[0].declaration = {};
  EXPECT_FALSE(BuildDirectHeader(bare, "proj", &h));
  // Nothing chosen: the guard and the closing lines only.
  for (DirectCandidate& d : c.candidates()) d.setup = 0;
  ASSERT_TRUE(BuildDirectHeader(c, "p", &h));
  EXPECT_EQ(h, "#ifndef P_DIRECT_ANA\n#define P_DIRECT_ANA\n \n#endif\n");
  EXPECT_EQ(BuildDirectOptionFile(c, true, {}), "001 cmp_fullpath\n<F>\n</F>\n");
}

// The option file the view writes is the one the suite's compiler reads:
// the variable it names lands in the direct data section.
TEST_F(DirectPlacement, TheCompilerPlacesTheVariablesTheOptionFileNames) {
  DirectCandidates c = make();
  for (DirectCandidate& d : c.candidates()) d.setup = d.name == "big";
  std::ofstream(dir.src + "/a.dtf", std::ios::binary) << BuildDirectOptionFile(c, true, {});
  const std::string command = "cd '" + dir.src + "' && '" M513_BIN_DIR "/qcc513s' -cpu KQ51242 -S -dF a.dtf a.c 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string asm_text = slurp(dir.src + "/a.asm");
  const size_t section = asm_text.find(".SECTION\tDIRDATA");
  ASSERT_NE(section, std::string::npos) << asm_text;
  const size_t big = asm_text.find("_big:");
  ASSERT_NE(big, std::string::npos);
  EXPECT_GT(big, section);
  EXPECT_LT(big, asm_text.find(".SECTION", section + 1)) << "big is in the direct section";
}

TEST_F(DirectPlacement, ReserveModeTakesTheMarksOfAReadBackFile) {
  DirectCandidates c;
  c.SetReserveMode(true);
  c.settings.directRead = true;
  c.Build(table);
  for (const DirectCandidate& d : c.candidates()) EXPECT_EQ(d.setup, 0) << d.name;  // the file decides
  const std::string text = "001 cmp_fullpath\n<F>\n# reserved direct\n-de=x\n# end reserved direct\n-de=big\n-de=p1\n</F>\n";
  c.ApplyReserve(ParseDirectOptionText(text));
  c.Fill();
  EXPECT_EQ(find(c, "x")->reserve, 1);
  EXPECT_EQ(find(c, "x", 1)->reserve, 1);
  EXPECT_EQ(find(c, "big")->setup, 1);
  EXPECT_EQ(find(c, "p1")->setup, 0);  // __io
  EXPECT_EQ(c.row(0).name, "x");       // reserved first
  // The reserved lines written again read back the same.
  const std::string again = BuildDirectOptionFile(c, true, {});
  EXPECT_EQ(again, "001 cmp_fullpath\n<F>\n# reserved direct\n-de=x\n# end reserved direct\n-de=big\n</F>\n");
}

TEST(DirectOptionReader, DamagedFilesKeepWhatCameBefore) {
  std::string many = "001 cmp_fullpath\n<F>\n";
  for (int i = 0; i < 100000; ++i) many += "-de=v" + std::to_string(i) + "\n";
  struct Case {
    std::string text;
    size_t entries;
  };
  const Case cases[] = {
      {std::string("\x00\xff\x01-d\x00<F>\n\x89PNG", 11), 0},
      {"001 x\n<F>\n-de=a\n-de=b", 2},              // cut short
      {"<F>\n-de=a\n<F> /x.c\n-df=b\n</F>\n", 1},   // a block left open
      {"-de=a\n<F>\n-de=b\n</F>\n", 0},             // an option outside any block
      {"<F>\n-dx=a\n-de\n-de=b\n</F>\n</F>\n-de=c\n", 1},
      {"<F>/x.c\n-df=s\n</F>\n", 1},                // no blank: the common block
      {many, 100000},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDirectOptionText(c.text).size(), c.entries) << c.text.substr(0, 40);
  EXPECT_EQ(ParseDirectOptionText("<F>/x.c\n-df=s\n</F>\n")[0].blockFile, "");
  std::vector<DirectOptionEntry> e;
  EXPECT_FALSE(ReadDirectOptionFile("/nonexistent/x.dtf", &e));
}

// The reserve file is the user's choice: what stands there and is no file
// is refused at once, never waited for, and reads as no option file.
TEST(DirectOptionReader, AFifoOrAFolderIsNoOptionFile) {
  m513_test::ScratchDir dir("cinspect_dtf");
  const std::string fifo = dir.file("reserve.dtf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string good = dir.file("good.dtf");
  std::ofstream(good, std::ios::binary) << "001 cmp_fullpath\r\n<F>\r\n-de=a\r\n</F>\r\n";
  std::vector<DirectOptionEntry> e{{}};
  EXPECT_FALSE(ReadDirectOptionFile(fifo, &e));
  EXPECT_TRUE(e.empty());
  EXPECT_FALSE(ReadDirectOptionFile(dir.path().string(), &e));
  ASSERT_TRUE(ReadDirectOptionFile(good, &e));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].name, "a");
}

class IncludeAdd : public ::testing::Test {
 protected:
  void SetUp() override {
    root = m513_test::short_dir("cinspect_inc_");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::string put(const std::string& name, const std::string& text) {
    const std::string p = root + "/" + name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  std::string root;
};

TEST_F(IncludeAdd, BacksUpEachSourceAndKeepsItsLineEnds) {
  const std::string c = put("a.c", "int a;\n"), h = put("a.h", "int b;\r\nint c;\r\n"), n = put("n.c", "int n;");
  ::chmod(c.c_str(), 0640);
  DependencyList l;
  l.SetFileList({c, h, n});
  EXPECT_EQ(l.row(0).fileName, "a.c");
  EXPECT_EQ(l.row(0).folder, root);
  const IncludeOutcome out = l.AddInclude({0, 1, 2}, "p_direct.h");
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(slurp(c), "int a;\n#include \"p_direct.h\"\n");
  EXPECT_EQ(slurp(h), "int b;\r\nint c;\r\n#include \"p_direct.h\"\r\n");
  EXPECT_EQ(slurp(n), "int n;\n#include \"p_direct.h\"\n");
  // a.c and a.h both keep their originals.
  EXPECT_EQ(slurp(root + "/a.org"), "int a;\n");
  EXPECT_EQ(slurp(root + "/a.h.org"), "int b;\r\nint c;\r\n");
  EXPECT_EQ(slurp(root + "/n.org"), "int n;");
  struct stat st {};
  ::stat(c.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(out.changed, (std::vector<std::string>{c, h, n}));
  EXPECT_FALSE(l.CanAdd({0, 1, 2}));
  // A second command leaves the changed sources alone.
  EXPECT_TRUE(l.AddInclude({0}, "p_direct.h").changed.empty());
  std::tm when{};
  when.tm_year = 127;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 9;
  when.tm_min = 5;
  EXPECT_EQ(DirectLogText(when, "p_direct.h", out), "[2027.01.02 09:05 p_direct.h]\n\n" + c + "\n" + h + "\n" + n +
                                                         "\n\n" + root + "/a.org\n" + root + "/a.h.org\n" + root +
                                                         "/n.org\n");
}

TEST_F(IncludeAdd, AFailureStopsWithTheEarlierChangesKept) {
  const std::string a = put("a.c", "int a;\n"), c = put("c.c", "int c;\n");
  const std::string b = root + "/b.c";
  std::filesystem::create_directory(b);  // no source to change
  DependencyList l;
  l.SetFileList({a, b, c});
  EXPECT_EQ(l.OpenInEditor({0, 2}, [&](const std::string& p) { return p == c; }), c);
  const IncludeOutcome out = l.AddInclude({0, 1, 2}, "h.h");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.failedPath, b);
  EXPECT_EQ(out.changed, std::vector<std::string>{a});
  EXPECT_EQ(l.row(0).added, 1);
  EXPECT_EQ(slurp(c), "int c;\n");
  EXPECT_FALSE(std::filesystem::exists(root + "/c.org"));
  EXPECT_FALSE(std::filesystem::exists(root + "/b.org"));
}

TEST_F(IncludeAdd, ABackupThatCannotBeMadeLeavesTheSourceAlone) {
  const std::string a = put("a.c", "int a;\n");
  std::filesystem::create_directory(root + "/a.org");  // the backup's place is taken
  DependencyList l;
  l.SetFileList({a});
  const IncludeOutcome out = l.AddInclude({0}, "h.h");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.failedPath, root + "/a.org");
  EXPECT_EQ(slurp(a), "int a;\n");
  EXPECT_EQ(l.row(0).added, 0);
}

TEST_F(IncludeAdd, ListSortsAndExports) {
  DependencyList l;
  l.SetFileList({"/z/b.c", "/a,b/a.c", "x.c"});
  EXPECT_EQ(l.row(2).folder, "");
  l.ColumnClick(0);
  EXPECT_EQ(l.row(0).fileName, "a.c");
  l.ColumnClick(0);
  EXPECT_EQ(l.row(0).fileName, "x.c");
  l.ColumnClick(1);  // ascending on the other column's first click
  EXPECT_EQ(l.row(0).fileName, "x.c");
  EXPECT_EQ(l.CsvText("T", {"File", "Folder"}), "T\nFile,Folder\nx.c,\na.c,\"/a,b\"\nb.c,/z\n");
}

// A name length past its entry in one database: the load keeps what came
// before it, and every report is made of what was kept, without a crash.
TEST_F(GlobalReports, DamagedEntryIsLeftOutOfEveryReport) {
  const DbFile* file = nullptr;
  for (const DbFile* f : db.files())
    if (f->fileName.starts_with("b")) file = f;
  ASSERT_NE(file, nullptr);
  size_t at = 0;
  for (uint32_t off : file->entityBlocks.front())
    if (file->entities.at(off).name == "s1") at = static_cast<size_t>(file->xreSection.data() - file->buffer.get()) + off;
  ASSERT_NE(at, 0u);
  const std::string q = dir.out + "/b.q";
  {
    std::fstream f(q, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at + 8));
    const char huge[4] = {'\xf0', '\xff', '\xff', '\x7f'};
    f.write(huge, 4);
  }
  AnalysisDatabase damaged;
  LoadReport report;
  if (BuildCallGraph(damaged, dir.request(), report) != 1) {
    ASSERT_FALSE(report.messages.empty());  // refused whole, with its number
    EXPECT_NE(report.messages.front().textId, 0);
    return;
  }
  GlobalVarTable t;
  t.Build(damaged);
  GlobalList l(t);
  l.Fill(true);
  size_t fromA = 0;
  for (const GlobalVarRecord* r : l.rows()) fromA += r->sourcePath.ends_with("a.c") ? 1 : 0;
  EXPECT_EQ(fromA, 12u);  // every variable of a.c
  DirectCandidates c;
  c.Build(t);
  c.Fill();
  std::string h;
  EXPECT_TRUE(BuildDirectHeader(c, "p", &h));
  const std::string v = BuildDuplicateReport(damaged, DupKind::kVariable);
  EXPECT_EQ(v.find("s1              variable static"), std::string::npos) << v;  // one s1 is left
  const std::string f = BuildDuplicateReport(damaged, DupKind::kFunction);
  EXPECT_TRUE(f == ui::text(kTextNoDupFunctions) || f.find("dupf") != std::string::npos) << f;
}

TEST_F(GlobalReports, FunctionInformation) {
  DbFunction* f = db.FindFunction("use");
  ASSERT_NE(f, nullptr);
  FunctionInfo i = GetFunctionInfo(*f);
  EXPECT_EQ(i.name, "use");
  EXPECT_EQ(i.language, "C");
  EXPECT_TRUE(i.sourcePath.ends_with("a.c"));
  EXPECT_NE(i.fileTime, ui::text(kTextNoFileTime));
  std::filesystem::remove(dir.src + "/a.c");
  EXPECT_EQ(GetFunctionInfo(*f).fileTime, ui::text(kTextNoFileTime));
}

}  // namespace
}  // namespace cinspect
