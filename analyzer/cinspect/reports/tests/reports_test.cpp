/*
 * Runs fixtures through the suite's driver, loads the resulting databases and checks the text the
 * report builders make and the source places their lines lead to, all without windows. The
 * cross-reference and argument suites each share one loaded database between their tests, so
 * changes to a function's flags must be reset; other tests load their own. Text is compared with
 * goldens after the scratch folder's name is replaced, but the paths a line leads to are checked
 * on the raw text, because they are read from it. The last test damages files and loaded buffers
 * on purpose and expects each report to open or refuse.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "analyzer/format/db_walk.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/app/inline_check.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/reports/argument_check.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "analyzer/cinspect/reports/report_texts.h"
#include "analyzer/cinspect/reports/summary_report.h"
#include "analyzer/cinspect/reports/xref_report.h"

namespace cinspect {
namespace {

std::string read_file(const std::string& path) {
  // A file that can't be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
std::string fixture(const std::string& name) {
  return read_file(std::string(M513_SOURCE_DIR "/tests/fixtures/analyzer/") + name);
}

// The fixtures analysed by the suite's driver and loaded.
struct Analysed {
  testing::DbFolder dir;
  AnalysisDatabase db;
  // Headers are put beside the sources but not passed to the driver. The checks are EXPECT because
  // ASSERT returns from the function, which gtest doesn't allow in a constructor.
  explicit Analysed(const std::vector<std::string>& sources, const std::vector<std::string>& headers = {}) {
    register_report_texts();
    for (const std::string& s : sources) dir.source(s, fixture(s));
    for (const std::string& h : headers) dir.source(h, fixture(h));
    EXPECT_TRUE(dir.analyse(sources));
    load();
  }
  // Linking belongs to each load: without it the reports would have no callees or callers to list.
  // Tests that load again themselves repeat these two calls.
  void load() {
    LoadReport report;
    EXPECT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0) << testing::describe(report);
    db.LinkCallees();
    db.LinkCallers();
  }
  // Skips entries that are only called, and gives null when no definition has the name.
  DbFunction* defined(std::string_view name) {
    for (DbFunction& f : db.functions())
      if (f.name == name && f.defined()) return &f;
    return nullptr;
  }
  // The text with the scratch folder's name replaced.
  std::string portable(std::string text) const {
    // Searches from the start after each replacement. It ends because "<src>" doesn't contain the
    // folder's path.
    for (size_t at; (at = text.find(dir.src)) != std::string::npos;) text.replace(at, dir.src.size(), "<src>");
    return text;
  }
};

// A final line feed adds no empty line: "a\nb\n" gives two lines. A view counts one more, so
// out.size() is the number of its empty last line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Gives lines.size() when nothing matches, so the result must be checked before it is used as an
// index. The search includes line "from" itself; to find the next match, pass the last one plus 1.
size_t line_index(const std::vector<std::string>& lines, std::string_view prefix, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].starts_with(prefix)) return i;
  return lines.size();
}

struct XrefFixture : ::testing::Test {
  // The driver runs once for the suite and its result is shared, so these tests must leave the
  // database as they found it.
  static void SetUpTestSuite() { a = new Analysed({"xref_main.c"}, {"xref_defs.h", "xref_tail.h"}); }
  static void TearDownTestSuite() {
    delete a;
    a = nullptr;
  }
  static Analysed* a;
};
Analysed* XrefFixture::a = nullptr;

TEST_F(XrefFixture, MatchesTheGolden) {
  DbFunction* f = a->defined("report");
  ASSERT_TRUE(f);
  XrefReport r;
  ASSERT_EQ(BuildXrefReport(*f, r), XrefBuild::kBuilt);
  EXPECT_FALSE(r.damaged);
  EXPECT_FALSE(r.cut);
  // The scratch folder differs from run to run, so its name has to go before the text can match
  // the golden.
  const std::string text = a->portable(r.Text().text);
  EXPECT_EQ(text, fixture("xref_report.golden"));
  const std::vector<std::string> l = lines_of(text);
  // A name of 19 shares its line with the value; 20 takes a line of its own.
  EXPECT_EQ(l[line_index(l, " NAME_OF_NINETEEN_CH")].substr(0, 23), " NAME_OF_NINETEEN_CH 19");
  // A name starts in column 1 and the value in column 21. Nineteen characters end in column 19 and
  // leave a blank; twenty would touch the value, so the value moves down but keeps column 21.
  const size_t twenty = line_index(l, " NAME_OF_TWENTY_CHARS");
  EXPECT_EQ(l[twenty], " NAME_OF_TWENTY_CHARS");
  EXPECT_EQ(l[twenty + 1].find("20"), 21u);
  // A value of 36 keeps its place on the line; 37 moves it to column 58.
  EXPECT_EQ(l[line_index(l, " VALUE_36 ")].find("     4[#1]"), 58u);
  // A value starting in column 21 with 36 characters ends in column 56, leaving a blank before the
  // locations at 58. With 37 it ends in 57 and the locations go to the next line.
  const size_t v37 = line_index(l, " VALUE_37 ");
  EXPECT_EQ(l[v37 + 1].find_first_not_of(' '), 63u) << "the location's line number stands right in 58-63";
  // Seven one-slot places: six and one; a two-slot one after five opens a line.
  const size_t seen = line_index(l, " seen");
  // The kind of use stands at column 50 and the slots begin at 55, six characters each. The
  // seventh place goes to a new line, which doesn't repeat "Used".
  EXPECT_EQ(l[seen + 4], std::string(50, ' ') + "Used     19    19    19    19    19    19");
  EXPECT_EQ(l[seen + 5], std::string(55, ' ') + "    19");
  const size_t total = line_index(l, " total");
  // Five places fill five slots. The place in file 2 is 12 characters wide, two slots, and only
  // one is left on the line.
  EXPECT_EQ(l[total + 3].substr(50), "Set      13    14    15    16    17");
  EXPECT_EQ(l[total + 4], std::string(55, ' ') + "     1[#2]  ");
  // Two identifiers named x: the later item comes first.
  const size_t x1 = line_index(l, " x"), x2 = line_index(l, " x", x1 + 1);
  // This covers x1 as well: if the first search finds nothing, both indexes equal l.size().
  ASSERT_LT(x2, l.size());
  EXPECT_NE(l[x1 + 3].find("Set      20"), std::string::npos);
  EXPECT_NE(l[x2 + 3].find("Decl     22"), std::string::npos);
}

TEST_F(XrefFixture, DoubleClicksOpenOnlyListedFiles) {
  XrefReport r;
  ASSERT_EQ(BuildXrefReport(*a->defined("report"), r), XrefBuild::kBuilt);
  const std::string text = r.Text().text;
  const std::vector<std::string> l = lines_of(text);
  const size_t files = line_index(l, "Source Files");
  ASSERT_LT(files + 3, l.size() + 1);
  // Line numbers count from 0 in the whole text, so the heading's own line is "files" and opens
  // nothing, while the entries below it do.
  EXPECT_EQ(XrefDoubleClickFile(r, text, files + 1), a->dir.src + "/xref_main.c");
  EXPECT_EQ(XrefDoubleClickFile(r, text, files + 3), a->dir.src + "/xref_tail.h");
  EXPECT_EQ(XrefDoubleClickFile(r, text, files), "");
  // One past the last index of l, because lines_of() drops the empty line after the final line
  // feed.
  EXPECT_EQ(XrefDoubleClickFile(r, text, l.size()), "") << "the empty last line";
  EXPECT_EQ(XrefDoubleClickFile(r, text, line_index(l, "                 Function")), "");
  // Without the files section shown nothing opens.
  r.shown[kXrefFiles] = false;
  // With the section hidden the text has no list of files, so even the first line leads nowhere.
  EXPECT_EQ(XrefDoubleClickFile(r, r.Text().text, 0), "");
}

TEST_F(XrefFixture, SectionsFollowTheShownFlags) {
  XrefReport r;
  ASSERT_EQ(BuildXrefReport(*a->defined("report"), r), XrefBuild::kBuilt);
  // The first flag is the identifiers and the last the source files; the two between are the
  // macros and the tags with typedefs.
  r.shown = {true, false, false, true};
  const ReportText t = r.Text();
  EXPECT_EQ(t.text.find("Macros"), std::string::npos);
  EXPECT_EQ(t.text.find("Tags and Typedefs"), std::string::npos);
  // Hidden sections leave no heading range behind. Each range is a pair of offsets into the text,
  // the second just past the heading's line feed.
  ASSERT_EQ(t.headings.size(), 2u);
  EXPECT_EQ(t.text.substr(t.headings[0].first, t.headings[0].second - t.headings[0].first), "Identifiers\n");
  EXPECT_EQ(t.text.substr(t.headings[1].first, t.headings[1].second - t.headings[1].first), "Source Files\n");
}

TEST(XrefReport, RefusesFunctionsWithoutADefinition) {
  Analysed a({"argchk_use.c"});
  const DbFunction* scale = a.db.FindFunction("scale");
  // The file calls scale without defining it, so the database has an entry for it but no body to
  // report on.
  ASSERT_TRUE(scale && !scale->defined());
  XrefReport r;
  EXPECT_EQ(BuildXrefReport(*scale, r), XrefBuild::kNotDefined);
  // A database without the macro section's file table gives no report.
  DbFunction* bad = a.defined("bad");
  ASSERT_TRUE(bad);
  // The section is a view of the loaded bytes. Shortening it to 12 bytes leaves the bytes alone,
  // and putting the view back restores the section.
  const ana::Bytes keep = bad->file->macSection;
  bad->file->macSection = keep.subspan(0, 12);
  EXPECT_EQ(BuildXrefReport(*bad, r), XrefBuild::kNoReport);
  bad->file->macSection = keep;
  // Building again with the whole section shows that the refused attempt left nothing behind.
  EXPECT_EQ(BuildXrefReport(*bad, r), XrefBuild::kBuilt);
}

TEST_F(XrefFixture, SummaryListsTheDefinition) {
  const std::string text = a->portable(BuildSummaryText(*a->defined("report")));
  const std::vector<std::string> l = lines_of(text);
  // Labels are filled with dots up to column 30, where the values start.
  EXPECT_EQ(l[0], "Name..........................report");
  EXPECT_EQ(l[1], "Source file...................<src>/xref_main.c");
  EXPECT_EQ(l[2], "Complexity....................1");
  EXPECT_EQ(l[4], "Calls.........................helper");
  EXPECT_EQ(l[5], "Called by.....................(none)");
  EXPECT_EQ(l[13], "return statements.............1");
  EXPECT_EQ(l.size(), 19u);
  // The raw text is used here because the path is read from the clicked line; the portable text
  // would give back "<src>/xref_main.c".
  EXPECT_EQ(SummaryDoubleClickFile(BuildSummaryText(*a->defined("report")), 1), a->dir.src + "/xref_main.c");
  EXPECT_EQ(SummaryDoubleClickFile(text, 0), "");
}

TEST(SummaryReport, MarksStaticsExternalsAndStatistics) {
  Analysed a({"argchk_use.c", "argchk_lib.c"});
  // The constructor loaded both databases. They are freed so that the next load, with an explicit
  // list, sees only the caller's.
  a.db.FreeAnalysisDatabase();
  // Only the user's database: scale is called but defined nowhere.
  LoadRequest only{a.dir.out, {a.dir.out + "/argchk_use.q"}};
  LoadReport report;
  ASSERT_EQ(a.db.LoadAnalysisDatabase(only, report, nullptr), 0);
  a.db.LinkCallees();
  a.db.LinkCallers();
  const std::vector<std::string> l = lines_of(BuildSummaryText(*a.defined("good")));
  // The first callee stands beside the label and later ones go below it, indented to the same
  // column 30.
  EXPECT_EQ(l[4], "Calls.........................scale (external)");
  EXPECT_EQ(l[5], std::string(30, ' ') + "twice (external)");
}

TEST(SummaryReport, TotalSizes) {
  register_report_texts();
  const std::string head = "Area           \tSize\n----------------------------\n";
  // An area with a total of zero gets no line, so empty totals give just the heading.
  EXPECT_EQ(TotalSizeText({}, 256), head);
  TotalSizes t;
  t.nearArea = 12;
  t.direct = 40;
  EXPECT_EQ(TotalSizeText(t, 0), head + "__near         \t12\n\n__direct       \t40\n\n");
  // The limit is shown only for the direct area; 0, as in the case before, leaves it out.
  EXPECT_EQ(TotalSizeText(t, 256), head + "__near         \t12\n\n__direct       \t40/256\n\n");
  t = {};
  // 0x100000000 is 2^32, or 4294967296, one more than a 32-bit total can hold.
  t.other2 = 0x100000000ull;
  EXPECT_EQ(TotalSizeText(t, 0), head + "unknown        \t4294967296\n\n") << "totals past 32 bits";
}

struct ArgFixture : ::testing::Test {
  static void SetUpTestSuite() { a = new Analysed({"argchk_lib.c", "argchk_use.c"}); }
  static void TearDownTestSuite() {
    delete a;
    a = nullptr;
  }
  // The database is shared by the suite and marks are only ever set by the reader, so they are
  // cleared before each test.
  void SetUp() override {
    for (DbFunction& f : a->db.functions()) f.flags &= ~kFunctionArgumentChecked;
  }
  static Analysed* a;
  std::string lib() const { return a->dir.src + "/argchk_lib.c"; }
  std::string use() const { return a->dir.src + "/argchk_use.c"; }
};
Analysed* ArgFixture::a = nullptr;

TEST_F(ArgFixture, CommandLines) {
  // The folder given ends in a separator and the checker's name is appended directly. The value of
  // "-o" is joined to it in one argument.
  const std::vector<std::string> args = ArgumentCheckArguments("/t/lib/742/", "/tmp/sana1", {"a.q", "b.q", "c.q"});
  EXPECT_EQ(args, (std::vector<std::string>{"/t/lib/742/anack", "-w", "-p", "-o/tmp/sana1", "a.q", "b.q", "c.q"}));
  DbFunction* bad = a->defined("bad");
  DbFunction* scale = a->defined("scale");
  DbFunction* good = a->defined("good");
  const std::vector<std::string> two = CallCheckArguments("/c/", "/r", *bad, *scale, "/out");
  EXPECT_EQ(two, CallCheckArguments("/c/", "/r", *bad, *scale, "/out/")) << "a trailing separator or none";
  // The caller's file and name follow "-Fc" and the callee's follow "-F". Their databases come
  // last, in the same order.
  EXPECT_EQ(two, (std::vector<std::string>{"/c/anack", "-a", "-w", "-g", "-o/r", "-Fc", use(), "bad", "-F", lib(),
                                           "scale", "/out/argchk_use.q", "/out/argchk_lib.q"}));
  // Both functions live in argchk_use.c, so the last argument is that file's database, named once.
  EXPECT_EQ(CallCheckArguments("/c/", "/r", *bad, *good, "/out").back(), "/out/argchk_use.q")
      << "one database for a pair of one file";
}

TEST_F(ArgFixture, OrdersACallPair) {
  DbFunction* x = a->defined("scale");
  DbFunction* y = a->defined("bad");
  // The pair is given the wrong way round: bad calls scale. Both pointers are taken by reference
  // and swapped, so x ends up as the caller.
  EXPECT_EQ(OrderCallPair(x, y), 0);
  EXPECT_EQ(x->name, "bad");
  EXPECT_EQ(y->name, "scale");
  DbFunction* g = a->defined("good");
  // Neither of these two calls the other, which gives -1. The assignment yields y itself, so it
  // can still be passed by reference.
  EXPECT_EQ(OrderCallPair(g, y = a->defined("bad")), -1);
}

TEST_F(ArgFixture, ReaderMarksTheNamedFunctions) {
  struct Case {
    const char* what;
    std::string report;
    std::vector<std::string> marked;
  };
  // The reader looks for the function's name after the second colon; this prefix has the two
  // colons and stops just before the name.
  const std::string u = "\"" + use() + "\", line 8: warning: ";
  // Two outcomes must be kept apart: some lines are skipped and reading goes on, others end the
  // marking, so that a good line after them has no effect. The last case also lacks its final line
  // feed and is still read.
  const std::vector<Case> cases = {
      {"a name directly before '-'", u + "bad- call\n", {"bad"}},
      {"continuation lines are skipped", u + "bad- x\n  good- x\n" + u + "good- y\n", {"bad", "good"}},
      {"a blank before '-' stops the marking", u + "bad - x\n" + u + "good- y\n", {}},
      {"a file that is not the function's stops it", "\"/elsewhere.c\", line 1: w: bad- x\n" + u + "good- y\n", {}},
      {"a header of the function's file list also names it", "\"" + lib() + "\", line 3: w: scale- x\n", {"scale"}},
      {"lines without two colons are passed over", "\"x\" nothing\n" + u + "good- y", {"good"}},
  };
  for (const Case& c : cases) {
    // gtest calls SetUp once per test, not per case, so the marks of the case before are cleared
    // by hand.
    SetUp();
    MarkReportedFunctions(a->db, c.report);
    std::vector<std::string> marked;
    for (const DbFunction& f : a->db.functions())
      if (f.flags & kFunctionArgumentChecked) marked.push_back(f.name);
    // The functions come in database order, while the expected names are sorted.
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, c.marked) << c.what;
  }
}

TEST_F(ArgFixture, RunsTheChecker) {
  CheckerRun run{M513_BUILD_DIR, 3, a->dir.out, nullptr, nullptr};
  std::string echoed;
  // The echo gets the command line and the progress messages; the checker's own output is returned
  // in the outcome's text.
  run.echo = [&](std::string_view s) { echoed += s; };
  const CheckOutcome out = RunArgumentCheck(run, a->db);
  ASSERT_TRUE(out.started);
  EXPECT_NE(echoed.find("/lib/742/anack -w -p"), std::string::npos) << echoed;
  EXPECT_NE(echoed.find("The checker has ended."), std::string::npos);
  // The checker's real output goes through the same reader as the made-up reports above, and only
  // bad is marked.
  EXPECT_EQ(MarkReportedFunctions(a->db, out.text), 1) << out.text << echoed;
  EXPECT_TRUE(a->defined("bad")->flags & kFunctionArgumentChecked);
  EXPECT_FALSE(a->defined("good")->flags & kFunctionArgumentChecked);

  const CheckOutcome pair = RunCallCheck(run, *a->defined("bad"), *a->defined("scale"));
  EXPECT_NE(pair.text.find("scale: 1 arguments, 2 parameters (mismatch)"), std::string::npos) << pair.text;

  // With no checker under this root the start fails and the echo says so. With an empty database,
  // below, the run stops earlier and echoes nothing.
  run.toolRoot = a->dir.root;  // no checker there
  echoed.clear();
  const CheckOutcome none = RunArgumentCheck(run, a->db);
  EXPECT_FALSE(none.started);
  EXPECT_TRUE(none.text.empty());
  EXPECT_NE(echoed.find("could not be started"), std::string::npos);
  AnalysisDatabase empty;
  echoed.clear();
  EXPECT_FALSE(RunArgumentCheck(run, empty).started);
  EXPECT_TRUE(echoed.empty()) << "nothing is run without a database";
}

// The candidate list asks the build tree's checker about each call pair
// through the command line the program uses.
TEST(InlineCheck, TheCheckersAnswerJudgesEachCall) {
  Analysed a({"inline_calls.c"});
  // The candidates count the calls of the whole graph.
  a.db.FreeAnalysisDatabase();
  LoadReport report;
  // Success is 1 here, unlike LoadAnalysisDatabase, where it is 0.
  ASSERT_EQ(BuildCallGraph(a.db, a.dir.request(), report), 1) << testing::describe(report);
  std::vector<std::string> asked;
  // Build asks this callback about a caller and callee. The echo keeps the command lines, so the
  // test can count the questions as well as read them.
  const InlineChecker check = [&](const DbFunction& caller, const DbFunction& callee) {
    InlineCheckRequest r;
    r.tool_root = M513_BUILD_DIR;
    r.family = 1;
    r.output_folder = a.dir.out;
    r.caller = caller.name;
    r.callee = callee.name;
    r.caller_database = caller.file->fileName;
    r.echo = [&](std::string_view line) { asked.emplace_back(line); };
    return RunInlineCheck(r);
  };
  InlineCandidates c;
  c.Build(a.db, {}, check);
  std::map<std::string, std::string> info;
  // Keyed by name, so the checks don't depend on the order of the rows.
  for (const InlineCandidate& row : c.rows()) info[std::string(row.name)] = row.info;
  EXPECT_EQ(info["fits"], "") << "the call matches the definition";
  EXPECT_EQ(info["overfull"], "G") << "one argument too many";
  ASSERT_EQ(asked.size(), 2u);
  // The database is given by name in the request and joined to the output folder on the command
  // line.
  const std::string expected = " -fc right -f fits " + a.dir.out + "/inline_calls.q\n";
  // The order in which the two calls are asked about isn't fixed, so either may hold the line.
  EXPECT_TRUE(asked[0].ends_with(expected) || asked[1].ends_with(expected)) << asked[0] << asked[1];

  // Each answer, straight from the checker.
  InlineCheckRequest r;
  r.tool_root = M513_BUILD_DIR;
  r.output_folder = a.dir.out;
  r.caller_database = "inline_calls.q";
  struct Case {
    const char* caller;
    const char* callee;
    int result;
  };
  // 1 lets the call pass and 0 rejects it. The unknown names aren't treated alike: a caller that
  // isn't found gives 0, a callee that isn't found gives 1.
  for (const Case k : {Case{"right", "fits", 1}, Case{"wrong", "overfull", 0}, Case{"absent", "fits", 0},
                       Case{"right", "absent", 1}}) {
    r.caller = k.caller;
    r.callee = k.callee;
    EXPECT_EQ(RunInlineCheck(r), k.result) << k.caller << " -> " << k.callee;
  }
  r.caller = "right";
  r.callee = "fits";
  r.caller_database = "missing.q";
  EXPECT_EQ(RunInlineCheck(r), 0) << "no database to judge from";
}

TEST_F(ArgFixture, ArgumentViewOfACall) {
  const DbFunction& bad = *a->defined("bad");
  const DbFunction& scale = *a->defined("scale");
  // The string stands in for the checker's answer, so the view's text doesn't depend on a run of
  // the tool.
  const ArgumentView v = BuildArgumentView(bad, scale, std::string("r1\nr2\n"));
  const std::string text = a->portable(v.text);
  EXPECT_EQ(text, fixture("argument_view.golden"));
  // The line numbers found in this portable text also hold for v: replacing the folder's name
  // changes no line feeds.
  const std::vector<std::string> l = lines_of(text);
  // The uses of value pass 48 characters and go on under the first list.
  const size_t value = line_index(l, "  1  value");
  ASSERT_LT(value + 2, l.size());
  // "Decl" and its blank take five characters, so the continued list starts five columns after the
  // label.
  const size_t indent = l[value].find("Decl");
  EXPECT_EQ(l[value + 2].find_first_not_of(' '), indent + 5);
  // A result ending in a line feed gives a line of one blank.
  EXPECT_NE(text.find("r1\n r2\n \n"), std::string::npos);
  // The range is a pair of offsets into the raw text and takes in the line's final line feed.
  EXPECT_EQ(v.text.substr(v.calledStart, v.calledEnd - v.calledStart),
            "Called function: scale [" + lib() + "]\n");
  // Double clicks by the part of the view.
  const size_t legend = line_index(l, "        <src>/argchk_lib.c");
  ASSERT_LT(legend, l.size());
  EXPECT_EQ(ArgumentViewJump(v, legend).file, lib());
  // The first line leads to the called function's file and the "Calling function" line to the
  // caller's. A line of an argument's uses leads nowhere.
  EXPECT_EQ(ArgumentViewJump(v, 0).file, lib());
  EXPECT_EQ(ArgumentViewJump(v, line_index(l, "Calling function")).file, use());
  EXPECT_EQ(ArgumentViewJump(v, value).file, "");
  // The file is the part in quotes and the line is the number after "line"; a line without a
  // quoted file gives an empty name.
  const SourcePlace r = ArgumentCheckJump("\"" + use() + "\", line 8: warning: bad- x");
  EXPECT_EQ(r.file, use());
  EXPECT_EQ(r.line, 8);
  EXPECT_EQ(ArgumentCheckJump("  no file here 12").file, "");
}

// Every report over damaged copies of a real database: files cut at each
// section go through the loader; a word of 0, 2^32-1 or past the file at
// each place of the sections the reports walk is written into the loaded
// buffer itself, so the reports meet what the loader would have refused
// too. Each opens or refuses; none reads outside.
void build_every_report(AnalysisDatabase& db, size_t& opened, size_t& damaged) {
  for (DbFunction& f : db.functions()) {
    XrefReport r;
    if (BuildXrefReport(f, r) == XrefBuild::kBuilt) {
      ++opened;
      EXPECT_FALSE(r.Text().text.empty());
    }
    // Damage is counted even when the report was refused; the flag adds 0 or 1.
    damaged += r.damaged;
    // The text is dropped: here it matters only that building it ends without reading outside the
    // data. The argument views below are built for the same reason, without a checker's result.
    BuildSummaryText(f);
    for (DbFunction* g : f.callees) BuildArgumentView(f, *g, std::nullopt);
  }
}

TEST(DamagedDatabase, ReportsNeverReadOutside) {
  Analysed a({"xref_main.c"}, {"xref_defs.h", "xref_tail.h"});
  const std::string q = a.dir.out + "/xref_main.q";
  const std::string good = read_file(q);
  // A view of good, which must therefore stay alive and unchanged while the sections' positions
  // are used.
  const ana::Bytes b(reinterpret_cast<const uint8_t*>(good.data()), good.size());
  std::vector<ana::Section> sections;
  ASSERT_TRUE(ana::walk_sections(b, sections).ok);
  size_t opened = 0, damaged = 0;
  for (const ana::Section& s : sections)
    for (size_t cut : {s.at, s.at + s.size / 2}) {
      // Each cut starts from the whole contents, not from the last cut, either just before a
      // section or halfway through it. The temporary stream is closed before the load reads the
      // file.
      std::ofstream(q, std::ios::binary | std::ios::trunc) << good.substr(0, cut);
      AnalysisDatabase db;
      LoadReport report;
      // The loader may refuse a cut file, but it must say why. Whatever it accepts goes on to the
      // reports.
      if (db.LoadAnalysisDatabase(a.dir.request(), report, nullptr) != 0) {
        EXPECT_FALSE(report.messages.empty());
        continue;
      }
      db.LinkCallees();
      db.LinkCallers();
      build_every_report(db, opened, damaged);
    }
  ASSERT_EQ(a.db.files().size(), 1u);
  // This database was loaded before the file on disk was cut, so its buffer still holds the whole
  // contents.
  DbFile& file = *a.db.files()[0];
  for (const ana::Bytes section : {file.macSection, file.xreSection}) {
    const size_t from = static_cast<size_t>(section.data() - file.buffer.get());
    // Steps through the section word by word, leaving its first 8 bytes alone. The bound keeps the
    // last word wholly inside the section.
    for (size_t at = from + 8; at + 4 <= from + section.size(); at += 4) {
      uint8_t* word = file.buffer.get() + at;
      uint8_t kept[4];
      std::copy(word, word + 4, kept);
      // The three values take turns, so each kind of word meets each.
      const uint32_t values[3] = {0u, 0xFFFFFFFFu, static_cast<uint32_t>(file.size - at + 4)};
      // The word's position picks the value: at 12 it is 12 / 4 = 3, 3 % 3 = 0, so zero; at 16 it
      // is all ones. The third value, counted from the word's own place, ends 4 bytes past the
      // file.
      const uint32_t w = values[(at / 4) % 3];
      // Written byte by byte, lowest first, so the result doesn't depend on the host's byte order.
      for (int i = 0; i < 4; ++i) word[i] = static_cast<uint8_t>(w >> (8 * i));
      XrefReport r;
      opened += BuildXrefReport(*a.defined("report"), r) == XrefBuild::kBuilt;
      damaged += r.damaged;
      // The word is put back before the next one is changed, so each report meets a single damaged
      // word.
      std::copy(kept, kept + 4, word);
    }
  }
  // Without these two the test would also pass if every damaged copy were refused, or if no damage
  // were ever noticed.
  EXPECT_GT(opened, 0u);
  EXPECT_GT(damaged, 0u) << "a damaged item is said";
  XrefReport whole;
  // The undamaged report at the end shows that every word was restored and that the earlier builds
  // changed nothing in the buffer.
  EXPECT_EQ(BuildXrefReport(*a.defined("report"), whole), XrefBuild::kBuilt);
  EXPECT_FALSE(whole.damaged);
}

}  // namespace
}  // namespace cinspect
