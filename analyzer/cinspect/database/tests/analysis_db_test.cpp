/*
 * Tests the analysis database from the bytes of its files up to the linked call graph. Most tests
 * fill a folder with databases, built by hand or by the suite's own driver, load it into a
 * database of their own, and look at the return value, the report and the records. Where links are
 * checked, LinkCallees runs after the load and LinkCallers after that. The hash, the bucket counts
 * and the item decoding are tested directly, without a folder.
 */
#include "analyzer/cinspect/database/analysis_db.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "analyzer/cinspect/database/tests/db_builder.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "common/srcgui/model/file_errors.h"

namespace cinspect {
namespace {

using testing::build_db;
using testing::DbSpec;
using testing::FnSpec;
using testing::fn;

// The name alone is not enough, because two sources can each define a static function of the same
// name. The result points into the database's own list, so it must not be used once the database
// is freed.
const DbFunction* find_defined(const AnalysisDatabase& db, std::string_view name, std::string_view source) {
  for (const DbFunction& f : db.functions())
    if (f.name == name && f.sourcePath == source) return &f;
  return nullptr;
}

// Compares record addresses, not names, so a link to the other source's twice would not pass for
// the right one.
bool names_callee(const DbFunction* f, const DbFunction* g) {
  return std::find(f->callees.begin(), f->callees.end(), g) != f->callees.end();
}

// What the suite's own driver writes for two sources.
TEST(AnalysisDatabase, LinksWhatTheDriverWrites) {
  testing::DbFolder dir;
  dir.source("a.c",
             "int helper(int);\n"
             "static int twice(int x) { return helper(x) + helper(x); }\n"
             "int main(void) { return twice(2) + undefined_fn(); }\n");
  dir.source("b.c",
             "int helper(int v) { return v ? helper(v - 1) : 0; }\n"
             "static int twice(int x) { return x; }\n"
             "int user(void) { return undefined_fn() + twice(1); }\n");
  ASSERT_TRUE(dir.analyse({"a.c", "b.c"}));
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0) << testing::describe(report);
  EXPECT_TRUE(report.messages.empty()) << testing::describe(report);
  ASSERT_EQ(db.files().size(), 2u);
  EXPECT_EQ(db.files()[0]->mainSourcePath, dir.src + "/a.c");
  EXPECT_EQ(db.bucketCount(), 101);
  // Callees first, then callers: the caller counts and the recursion check further down need both
  // passes.
  db.LinkCallees();
  db.LinkCallers();

  const std::string a = dir.src + "/a.c", b = dir.src + "/b.c";
  const DbFunction* main = find_defined(db, "main", a);
  const DbFunction* twiceA = find_defined(db, "twice", a);
  const DbFunction* twiceB = find_defined(db, "twice", b);
  const DbFunction* helper = find_defined(db, "helper", b);
  const DbFunction* user = find_defined(db, "user", b);
  // The pointers are dereferenced from here on, so a function that was not found has to end the
  // test now.
  ASSERT_TRUE(main && twiceA && twiceB && helper && user);
  EXPECT_TRUE(twiceA->isStatic());
  // The line is counted in the text of a.c above, where twice stands on the second line.
  EXPECT_EQ(twiceA->definitionLine(), 2u);
  EXPECT_EQ(twiceA->parameterText, "(int)");
  // The static twice of each source is its own; helper binds across.
  EXPECT_TRUE(names_callee(main, twiceA));
  EXPECT_TRUE(names_callee(user, twiceB));
  ASSERT_EQ(twiceA->callees.size(), 1u) << "two calls of helper make one link";
  EXPECT_EQ(twiceA->callees[0], helper);
  // One external record for both callers, at the end of the list.
  const DbFunction* ext = db.FindFunction("undefined_fn");
  ASSERT_TRUE(ext);
  EXPECT_TRUE(ext->external());
  EXPECT_TRUE(names_callee(main, ext));
  EXPECT_TRUE(names_callee(user, ext));
  // One caller is main in a.c, the other user in b.c; both calls meet in the same record although
  // no source defines the function.
  EXPECT_EQ(ext->callers.size(), 2u);
  EXPECT_EQ(&db.functions().back(), ext);
  // helper only calls itself: not recursive by the caller search.
  EXPECT_FALSE(db.IsRecursiveFunction(helper));
  EXPECT_EQ(db.GetDbSourceFileName(0, *helper->file), b);
  // An index with no source behind it gives an empty name.
  EXPECT_EQ(db.GetDbSourceFileName(7, *helper->file), "");
}

TEST(AnalysisDatabase, StaticElsewhereNotBoundAndFirstNonStaticTaken) {
  testing::DbFolder dir;
  dir.write("a.q", build_db("/src/a.c", {fn("main", {"f", "g"}), fn("g", {"main"})}));
  // The third argument makes this f static. It comes before the two usable ones, so a search that
  // took the first f by name alone would bind main to it.
  dir.write("b.q", build_db("/src/b.c", {fn("f", {}, true)}));
  dir.write("c.q", build_db("/src/c.c", {fn("f", {}), fn("h", {})}));
  dir.write("d.q", build_db("/src/d.c", {fn("f", {})}));
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0) << testing::describe(report);
  db.LinkCallees();
  db.LinkCallers();
  const DbFunction* main = find_defined(db, "main", "/src/a.c");
  const DbFunction* g = find_defined(db, "g", "/src/a.c");
  ASSERT_EQ(main->callees.size(), 2u);
  // Of the three functions called f, the one in b.c is static and out of reach from a.c, and the
  // one in d.c comes after the one in c.c, which therefore wins.
  EXPECT_EQ(main->callees[0], find_defined(db, "f", "/src/c.c"));
  // main and g call each other: both recursive.
  EXPECT_TRUE(db.IsRecursiveFunction(main));
  EXPECT_TRUE(db.IsRecursiveFunction(g));
  // The search climbs from the first function towards the second: g calls main, so g is found
  // among the callers of main.
  EXPECT_TRUE(db.CanReachThroughCallers(main, g));
  // Nothing calls h, so the climb from it has nowhere to go.
  EXPECT_FALSE(db.CanReachThroughCallers(find_defined(db, "h", "/src/c.c"), main));
}

TEST(AnalysisDatabase, ReadsTheFieldsTheSuiteDoesNotWrite) {
  testing::DbFolder dir;
  DbSpec spec;
  spec.source = "/src/inc.h";
  FnSpec kSpec = fn("k");
  kSpec.line = 9;
  kSpec.entryKind = 70;
  spec.functions = {kSpec};
  // A second path that differs from spec.source. The file record takes its main source from here,
  // while the function keeps the header as its own source, and sourceDiffers records that the two
  // are not the same.
  spec.macPath = "/src/main.c";
  spec.itemWithoutHeader = true;
  dir.write("m.q", build_db(spec));
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0) << testing::describe(report);
  ASSERT_EQ(db.functions().size(), 1u) << "the item without a definition record makes no function";
  const DbFunction& k = db.functions().front();
  EXPECT_EQ(db.files()[0]->mainSourcePath, "/src/main.c");
  EXPECT_EQ(k.sourcePath, "/src/inc.h");
  EXPECT_EQ(k.macSourcePath, "/src/main.c");
  EXPECT_EQ(k.sourceDiffers, 1);
  EXPECT_EQ(k.mainSourcePath, "/src/inc.h");
  EXPECT_EQ(k.trailerValue, 7);
  EXPECT_EQ(k.trailerFlag, 1);
  EXPECT_EQ(k.definitionLine(), 9u);
}

// A file outside the project's list is never opened; one of the list cut
// shorter than a database's head is named and offered for deletion, the
// others load.
TEST(AnalysisDatabase, FilesOutsideTheListAreNeverOpenedAndACutOneIsNamed) {
  testing::DbFolder dir;
  dir.write("a.q", build_db("/src/a.c", {fn("main", {})}));
  // One byte less than 32, the length at which the cuts in BrokenFilesAreNamedAndSkipped begin.
  dir.write("short.q", std::string(31, 'x'));
  dir.write("stray.q", "garbage that would be refused if it were read at all");
  LoadRequest request = dir.request();
  request.databaseFiles.push_back(dir.out + "/short.q");
  // Erasing the end iterator is undefined, so this relies on the request having listed stray.q.
  // The file itself stays in the folder, which shows that the list decides what is opened and not
  // the folder's contents.
  request.databaseFiles.erase(std::find(request.databaseFiles.begin(), request.databaseFiles.end(),
                                        dir.out + "/stray.q"));
  AnalysisDatabase db;
  LoadReport report;
  // One usable database is enough for a return of 0; the bad one shows only in the report.
  EXPECT_EQ(db.LoadAnalysisDatabase(request, report, nullptr), 0);
  ASSERT_EQ(report.messages.size(), 1u) << testing::describe(report);
  EXPECT_EQ(report.messages[0].textId, kTextBadDatabase);
  EXPECT_EQ(report.messages[0].insert, dir.out + "/short.q");
  EXPECT_EQ(report.unusable, std::vector<std::string>{dir.out + "/short.q"});
  EXPECT_EQ(db.files().size(), 1u);
}

TEST(AnalysisDatabase, OnlyCppDatabasesGiveMinusOneWithoutTheMessage) {
  testing::DbFolder dir;
  std::string cpp = build_db("/src/a.cpp", {fn("main", {})});
  // Both tags are overwritten with text of the same length, so the offsets of everything behind
  // them stay valid.
  cpp.replace(12, 4, "#Cpp");
  cpp.replace(4, 4, "#Cpp");
  dir.write("a.q", cpp);
  AnalysisDatabase db;
  LoadReport report;
  // The old entry must be gone afterwards: the load replaces the contents of the list and does not
  // append to them.
  std::vector<std::string> cppList{"left over"};
  EXPECT_EQ(db.LoadAnalysisDatabase(dir.request(), report, &cppList), -1);
  EXPECT_TRUE(report.messages.empty()) << testing::describe(report);
  EXPECT_EQ(cppList, std::vector<std::string>{dir.out + "/a.q"});
  // Without a list to take them the refusal says why, and the file is not
  // called damaged.
  LoadReport told;
  EXPECT_EQ(db.LoadAnalysisDatabase(dir.request(), told, nullptr), -1);
  ASSERT_EQ(told.messages.size(), 1u) << testing::describe(told);
  EXPECT_EQ(told.messages[0].textId, kTextBadDatabase);
  EXPECT_EQ(told.messages[0].insert, dir.out + "/a.q");
  EXPECT_TRUE(told.unusable.empty());
}

TEST(AnalysisDatabase, FolderWithoutDatabases) {
  testing::DbFolder dir;
  for (const std::string& folder : {dir.out, dir.out + "/none", dir.out + "/plain"}) {
    // Written only on the last pass, so that the first pass still finds the output folder without
    // it. The three passes cover a folder with no databases, a path that does not exist and a path
    // that is a file.
    if (folder.ends_with("plain")) dir.write("plain", "a file, not a folder");
    AnalysisDatabase db;
    LoadReport report;
    EXPECT_EQ(db.LoadAnalysisDatabase({folder, {}}, report, nullptr), -1);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].textId, kTextNoDatabase);
    EXPECT_EQ(report.messages[0].insert, folder);
  }
}

TEST(AnalysisDatabase, ReloadKeepsTheBuffers) {
  testing::DbFolder dir;
  dir.write("a.q", build_db("/src/a.c", {fn("main", {"f"}), fn("f", {})}));
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0);
  db.LinkCallees();
  db.LinkCallers();
  // These three are taken before the reload and compared by address after it. Code that holds
  // record pointers or string views across a reload depends on them staying where they are.
  const uint8_t* buffer = db.files()[0]->buffer.get();
  const DbFunction* f = &db.functions()[1];
  const std::string_view name = f->sourcePath;
  // The new file has a third function, so its contents really differ from what the kept buffer was
  // first filled with.
  dir.write("a.q", build_db("/src/a.c", {fn("main", {"f"}), fn("f", {}), fn("z")}));
  ASSERT_EQ(db.ReloadAnalysisDatabase(dir.request(), report, nullptr), 0);
  EXPECT_EQ(db.files()[0]->buffer.get(), buffer);
  EXPECT_EQ(db.FindFunction("f"), f);
  // Compares where the text lies, not what it says; an equal path copied elsewhere would fail.
  EXPECT_EQ(f->sourcePath.data(), name.data());
  EXPECT_EQ(db.FindFunction("z"), nullptr) << "a reload makes no record";
  // From here on f, buffer and name point at released data and must not be followed.
  db.FreeAnalysisDatabase();
  EXPECT_TRUE(db.functions().empty());
  EXPECT_TRUE(db.files().empty());
}

TEST(AnalysisDatabase, HashNameAndBuckets) {
  struct Case {
    std::string name;
    int buckets, hash;
  };
  // The hash takes one byte at a time: the value so far times 256 plus the byte, reduced by the
  // bucket count at each step, with the sign dropped at the end. "ab" gives 24930 % 101 = 84. The
  // signed bytes matter: 0x82 read as 130 would give 29 instead of 25. For the two-byte case, -25
  // * 256 - 96 = -6496 leaves -32, so the hash is 32.
  const Case cases[] = {
      {"", 101, 0},
      {"a", 101, 97 % 101},
      {"ab", 101, (97 * 256 + 98) % 101},
      // Bytes above 0x7F count as negative: -0x7E = -126; (-126 % 101) = -25.
      {"\x82", 101, 25},
      {"\x82\xA0", 101, std::abs((-25 * 256 - 96) % 101)},
      {"main", 131, ((((109 % 131) * 256 + 97) % 131 * 256 + 105) % 131 * 256 + 110) % 131},
  };
  for (const Case& c : cases) EXPECT_EQ(HashName(c.name, c.buckets), c.hash) << c.name;
  // The bucket count stays above the number of files: 100 files still get 101 buckets, while 101
  // files move on to 131.
  const std::pair<size_t, int> counts[] = {{0, 101}, {100, 101}, {101, 131}, {202, 203},
                                           {1000, 1001}, {1001, 1009}, {2000, 2003}};
  for (auto [files, buckets] : counts) EXPECT_EQ(BucketCountFor(files), buckets) << files;
}

TEST(AnalysisDatabase, ItemData) {
  // Builds an item of 24 bytes: the size at 0, the type at 4, then a at 8, b at 12, c at 16 and a
  // last word at 20.
  auto item = [](uint16_t type, uint32_t a, uint32_t b, uint32_t c) {
    testing::Bytes x;
    x.u32(24);
    x.u16(type);
    x.u16(0);
    x.u32(a);
    x.u32(b);
    x.u32(c);
    x.u32(0x55);
    return x.s;
  };
  auto bytes = [](const std::string& s) { return ana::Bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size()); };
  DbItemValue v;
  const std::string none = item(0x22, 0, 0, 0);
  EXPECT_EQ(GetDbItemData(bytes(none), v), 0);
  const std::string value = item(0x21, 0, 0x12345, 0xABCDEF);
  EXPECT_EQ(GetDbItemData(bytes(value), v), 1);
  // Only the low 16 bits of b are kept, so 0x12345 comes back as 0x2345, while c is returned in
  // full as value32.
  EXPECT_EQ(v.value16, 0x2345);
  EXPECT_EQ(v.value32, 0xABCDEFu);
  EXPECT_TRUE(v.endMark);
  for (uint16_t t = 0x40; t <= 0x44; ++t) {
    const std::string words = item(t, 0, 0, 3);
    EXPECT_EQ(GetDbItemData(bytes(words), v), 3);
    // Offset 20 is the item's last word, the one holding 0x55.
    EXPECT_EQ(v.dataOffset, 20u);
  }
  const std::string past = item(0x40, 4, 8, 0);
  EXPECT_EQ(GetDbItemData(bytes(past), v), 0) << "the word lies past the item";
  // No test here loads anything into TheAnalysisDatabase(), so an id has nothing to match and the
  // lookup must give null.
  EXPECT_EQ(FindDbNameById(TheAnalysisDatabase(), 1), nullptr);
  EXPECT_EQ(FindDbNodeById(1), nullptr);
}

// Every way a file can be broken: refused with 3067 naming it, the other
// files still loaded, nothing read outside the buffer.
TEST(AnalysisDatabase, BrokenFilesAreNamedAndSkipped) {
  const std::string good = build_db("/src/a.c", {fn("main", {"f", "g"}), fn("f", {})});
  std::vector<std::pair<std::string, std::string>> broken;
  // Cut at every section boundary and in the middle of each item.
  for (size_t cut = 32; cut < good.size(); cut += 4) broken.emplace_back("cut " + std::to_string(cut), good.substr(0, cut));
  // Works on a copy, so good stays whole and each file made this way differs from it in one word
  // only.
  auto with_u32 = [&](size_t at, uint32_t v) {
    std::string s = good;
    testing::Bytes b;
    b.s = s;
    b.patch(at, v);
    return b.s;
  };
  // The first section starts at offset 8 and opens with its own size, so adding that size leads to
  // the next section. The first block lies 8 bytes into that one, and the first entry 8 bytes into
  // the block.
  const size_t mac = 8, xre = mac + ana::get_u32({reinterpret_cast<const uint8_t*>(good.data()), good.size()}, mac);
  const size_t block = xre + 8, entry = block + 8;
  // Zero would keep a reader that advances by the size on the same spot, 7 is less than the 8
  // bytes between a section's start and its first block, and the largest value would wrap a 32-bit
  // sum of offset and size.
  for (uint32_t size : {0u, 7u, 0xFFFFFFFFu}) {
    broken.emplace_back("section size " + std::to_string(size), with_u32(xre, size));
    broken.emplace_back("block size " + std::to_string(size), with_u32(block, size));
    // An entry is not given size zero; 7 takes its place on that pass.
    broken.emplace_back("entry size " + std::to_string(size), with_u32(entry, size ? size : 7));
  }
  broken.emplace_back("name length past the entry", with_u32(entry + 8, 4000));
  {
    std::string s = good;
    const size_t name = entry + 16;
    for (size_t i = name; i < name + 8; ++i) s[i] = 'n';  // "main\0" and its padding
    broken.emplace_back("name without its zero byte", s);
  }
  {
    // The definition record of main pointing at no entry.
    const size_t def = good.find(std::string("\x3C\0\0\0\x51\0", 6));
    // With npos the addition below would wrap round to a small offset and patch some unrelated
    // word.
    ASSERT_NE(def, std::string::npos);
    broken.emplace_back("entry offset of no entry", with_u32(def + 12, 6));
    const size_t call = good.find(std::string("\x18\0\0\0\x56\0", 6));
    ASSERT_NE(call, std::string::npos);
    broken.emplace_back("call of an offset past the section", with_u32(call + 8, 0x7FFFFFF0));
  }
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(513);
  std::string noise(600, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  // Puts a tag in place at offset 4, so that the random bytes behind it are put to the test and
  // not just the tag.
  noise.replace(4, 4, "#C  ");
  broken.emplace_back("random bytes", noise);
  std::string other = good;
  other.replace(4, 4, "#EXE");
  broken.emplace_back("another program's file", other);

  for (const auto& [what, bytes] : broken) {
    // A new folder for each case, with the good file beside the broken one: the load must still
    // return 0 and keep a.q alone.
    testing::DbFolder dir;
    dir.write("a.q", good);
    dir.write("x.q", bytes);
    AnalysisDatabase db;
    LoadReport report;
    EXPECT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0) << what;
    ASSERT_EQ(db.files().size(), 1u) << what;
    EXPECT_EQ(db.files()[0]->fileName, "a.q");
    ASSERT_EQ(report.messages.size(), 1u) << what << testing::describe(report);
    EXPECT_EQ(report.messages[0].textId, kTextBadDatabase) << what;
    EXPECT_EQ(report.messages[0].insert, dir.out + "/x.q") << what;
    EXPECT_EQ(report.unusable, std::vector<std::string>{dir.out + "/x.q"}) << what;
    // Nothing is checked afterwards; the call shows that linking copes with what is left once a
    // file has been refused.
    db.LinkCallees();
  }
}

// Named by the file-error text of its cause.
TEST(AnalysisDatabase, UnreadableFileNamedByTheFileError) {
  testing::DbFolder dir;
  // A FIFO has a name like any file but is not a regular one. With no writer, an ordinary blocking
  // open for reading would wait for ever, so the load has to refuse it without hanging.
  ASSERT_EQ(::mkfifo((dir.out + "/a.q").c_str(), 0600), 0);
  AnalysisDatabase db;
  LoadReport report;
  EXPECT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), -1);
  // Further messages may follow; only the first one is fixed by this test.
  ASSERT_GE(report.messages.size(), 1u);
  EXPECT_EQ(report.messages[0].textId, srcgui::kAnalyserFileErrorTexts.report[srcgui::kCauseInvalidFile]);
  EXPECT_EQ(report.messages[0].insert, dir.out + "/a.q");
}

TEST(AnalysisDatabase, TwoThousandDatabasesInOneFolder) {
  testing::DbFolder dir;
  for (int i = 0; i < 2000; ++i) {
    const std::string n = "f" + std::to_string(i);
    // The functions form a ring: f0 calls f1 and so on, until f1999 calls f0. All of them call ext
    // as well, which no file defines.
    dir.write(n + ".q", build_db("/src/" + n + ".c", {fn(n, {"f" + std::to_string((i + 1) % 2000), "ext"})}));
  }
  AnalysisDatabase db;
  LoadReport report;
  ASSERT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0);
  EXPECT_EQ(db.bucketCount(), 2003);
  db.LinkCallees();
  db.LinkCallers();
  // The 2000 defined functions and a single record for ext, shared by all its callers.
  EXPECT_EQ(db.functions().size(), 2001u);
  EXPECT_EQ(db.FindFunction("ext")->callers.size(), 2000u);
  EXPECT_EQ(db.FindFunction("f0")->callers[0], db.FindFunction("f1999"));
}

}  // namespace
}  // namespace cinspect
