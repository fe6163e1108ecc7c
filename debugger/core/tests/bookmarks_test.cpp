// Source and memory bookmarks: the searches, the overlap rule of memory
// ranges, and their "Book Mark" section saved and read back.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/state/bookmarks.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::HostFixture;

// Exercises the bookmark store first by itself and then through a setup file. Source bookmarks are
// kept per file and sorted by line, memory bookmarks as address ranges that don't overlap. The
// helpers here build a range from two addresses and turn either kind of list into one string, so
// that a single comparison covers content and order. The section tests write or save a setup, load
// it in two steps, Load and then LoadAfterTarget, and compare those strings.
deb_addr_range range(uint32_t from, uint32_t to) {
  deb_addr_range r{};
  r.start.address = from;
  r.end.address = to;
  return r;
}

// Gives each range as hexadecimal start and end, decimal mark, text and label, for example
// "108-120 m3 old []|"; the closing bar keeps neighbours apart.
std::string memory_list(const CDebBookmarks& b) {
  std::string out;
  for (int i = 0; i < b.MemoryCount(); ++i) {
    const MemoryBookmark& m = *b.Memory(i);
    char text[64];
    std::snprintf(text, sizeof text, "%X-%X m%d ", m.start.address, m.end, m.mark);
    out.append(text).append(m.text).append(" [").append(m.label).append("]|");
  }
  return out;
}

// Walks the bookmarks in the order of AllSource, so a wrong order of files or lines changes the
// string as well as wrong content does.
std::string source_list(const CDebBookmarks& b) {
  std::string out;
  for (const SourceBookmark& s : b.AllSource())
    out += s.file + ":" + std::to_string(s.line) + " " + s.text + " [" + s.label + "]|";
  return out;
}

TEST(SourceBookmarks, SearchesByLine) {
  CDebBookmarks b;
  SourceBookmarkList& list = b.SourceListOrAdd("/p/a.c");
  for (uint32_t line : {20u, 10u, 5u, 10u}) {
    const std::string text = std::to_string(line).insert(0, 1, 't');
    b.AddSourceBookmark(list, "/p/a.c", text, line, {}, true);
  }
  // Indexes refer to 5, 10, 10, 20. A search for 10 finds the first twin at index 1, the one after
  // it skips both twins to index 3, and the one before gives 0. A search with no match gives -1.
  struct Case {
    uint32_t line;
    int how, index;
  } cases[] = {{10, kBookmarkHere, 1},   {10, kBookmarkAfter, 3},  {10, kBookmarkBefore, 0}, {11, kBookmarkHere, -1},
               {20, kBookmarkAfter, -1}, {5, kBookmarkBefore, -1}, {21, kBookmarkBefore, 3}, {1, kBookmarkAfter, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CDebBookmarks::FindSourceLine(list, c.line, c.how), c.index) << c.line << " " << c.how;
  // A file's name is its name without case.
  EXPECT_EQ(b.SourceBookmarkCount("/P/A.C"), 4);
  const std::string text = "t10", label;
  EXPECT_EQ(b.RemoveSourceBookmarkOfFile("/p/a.c", 10, &text, &label), 1);
  EXPECT_EQ(b.RemoveSourceBookmarkOfFile("/p/a.c", 10, nullptr, nullptr), 1);
  EXPECT_EQ(b.SourceBookmarkCount("/p/a.c"), 2);
  b.RemoveSourceBookmarkOfFile("/p/a.c", 5, nullptr, nullptr);
  b.RemoveSourceBookmarkOfFile("/p/a.c", 20, nullptr, nullptr);
  EXPECT_FALSE(b.HasSourceBookmarks()) << "an emptied file leaves the store";
}

TEST(SourceBookmarks, FilesInOrderAndLabelsFollowTheirBookmarks) {
  CDebBookmarks b;
  // Added as b, A, c. The fourth character of each path becomes the end of its label, giving
  // lab_b, lab_A and lab_c.
  for (const char* f : {"/p/b.c", "/p/A.c", "/p/c.c"})
    b.AddSourceBookmark(b.SourceListOrAdd(f), f, "x", 3, std::string("lab_").append(1, f[3]), true);
  EXPECT_EQ(b.FirstSourceFile(), "/p/A.c");
  // The file asked about is matched without case, while the answer keeps the spelling it was added
  // with.
  EXPECT_EQ(b.NextSourceFile("/P/a.C"), "/p/b.c");
  EXPECT_EQ(b.PreviousSourceFile("/p/b.c"), "/p/A.c");
  // An empty name marks the end of the walk in this direction.
  EXPECT_EQ(b.PreviousSourceFile("/p/A.c"), "");
  EXPECT_EQ(b.LastSourceFile(), "/p/c.c");
  ASSERT_NE(b.SourceByLabel("lab_b"), nullptr);
  // Removing a file must also take its labels out of the lookup, or lab_b would still lead to a
  // bookmark that is gone.
  b.RemoveFile("/p/B.C");
  EXPECT_EQ(b.SourceByLabel("lab_b"), nullptr);
  EXPECT_EQ(b.NextSourceFile("/p/A.c"), "/p/c.c");
  EXPECT_EQ(b.SetSourceBookmarkText("/p/c.c", 3, "x", nullptr, "y"), 0) << "its label is not empty";
  const std::string label = "lab_c";
  // With the right label the change goes through, and the lookup by label sees the new text at
  // once.
  EXPECT_EQ(b.SetSourceBookmarkText("/p/c.c", 3, "x", &label, "y"), 1);
  EXPECT_EQ(b.SourceByLabel("lab_c")->text, "y");
}

TEST(MemoryBookmarks, AnOverlappingRangeReplacesOrOnlyRemoves) {
  CDebBookmarks b;
  b.AddMemoryBookmark(range(0x108, 0x120), "old", "", 3, true);
  b.AddMemoryBookmark(range(0x200, 0x200), "far", "", -1, true);
  EXPECT_EQ(memory_list(b), "108-120 m3 old []|200-200 m3 far []|") << "-1 takes the last mark";
  // 0x100-0x10F shares 0x108 to 0x10F with "old". Without force the overlapped range is removed
  // and the new one isn't added.
  b.AddMemoryBookmark(range(0x100, 0x10F), "new", "", 2, false);
  EXPECT_EQ(memory_list(b), "200-200 m3 far []|") << "without force the call only toggles off";
  b.AddMemoryBookmark(range(0x100, 0x10F), "new", "", 2, true);
  // 0x1F0-0x210 encloses "far" at 0x200, so it takes its place.
  b.AddMemoryBookmark(range(0x1F0, 0x210), "wide", "", 1, true);
  EXPECT_EQ(memory_list(b), "100-10F m2 new []|1F0-210 m1 wide []|");
  b.AddMemoryBookmark(range(0x150, 0x15F), "mid", "", 4, true);
  // The indexes are 0 for 100-10F, 1 for 150-15F and 2 for 1F0-210. Ends belong to their range, so
  // 0x160 is already outside "mid": here gives -1, here-or-after gives 2 and here-or-before gives
  // 1. From inside "mid", after and before skip the range itself and give 2 and 0.
  struct Case {
    uint32_t address;
    int how, index;
  } cases[] = {{0x155, kBookmarkHere, 1},        {0x160, kBookmarkHere, -1},       {0x155, kBookmarkAfter, 2},
               {0x160, kBookmarkHereOrAfter, 2}, {0x155, kBookmarkHereOrAfter, 1}, {0x155, kBookmarkBefore, 0},
               {0x160, kBookmarkBefore, 1},      {0x160, kBookmarkHereOrBefore, 1}, {0x100, kBookmarkBefore, -1},
               {0x50, kBookmarkHereOrBefore, -1}, {0x300, kBookmarkAfter, -1}};
  for (const Case& c : cases) EXPECT_EQ(b.FindMemory(c.address, c.how), c.index) << std::hex << c.address << " " << c.how;
  EXPECT_EQ(b.MarkAt(0x20F), 1);
  // 0 is the answer for an address that no range covers.
  EXPECT_EQ(b.MarkAt(0x300), 0);
  // One shared address, 0x150, is enough for an overlap, while 0x160 to 0x1EF fits exactly between
  // "mid" and "wide".
  ASSERT_NE(b.OverlappingMemory(0x140, 0x150), nullptr);
  EXPECT_EQ(b.OverlappingMemory(0x140, 0x150)->text, "mid");
  EXPECT_EQ(b.OverlappingMemory(0x160, 0x1EF), nullptr);
  // Any address inside will do: 0x105 removes the whole of 100-10F, so the same call then finds
  // nothing.
  EXPECT_TRUE(b.RemoveMemoryBookmark(0x105));
  EXPECT_FALSE(b.RemoveMemoryBookmark(0x105));
}

class BookmarkSection : public HostFixture {
 protected:
  // The file is read only after EndWrite has succeeded too, so the returned text is the finished
  // setup.
  std::string save(CDebSetup& s, const std::string& path) {
    EXPECT_EQ(s.Save(path.c_str()), 0);
    EXPECT_EQ(s.EndWrite(), 0);
    return read_file(path);
  }
};

constexpr const char* kDebugType = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n";

TEST_F(BookmarkSection, BookmarksSaveAndReadBackWholeWithTheirCommas) {
  // Set before anything is saved: a source below the project folder is written relative to it, as
  // src/a.c, while /other/b.c keeps its full path.
  ide_->project_dir = dir_ + "proj";
  const std::string project = dir_ + "proj/";
  const std::string path = write_setup("marks.sup", std::string(kDebugType) + "[Window]\n");
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  CDebBookmarks& b = s.bookmarks();
  const std::string a = project + "src/a.c";
  b.AddSourceBookmark(b.SourceListOrAdd(a), a, "pair(int, int)", 12, "pair(int, int)", true);
  b.AddSourceBookmark(b.SourceListOrAdd(a), a, "say \"hi\"", 4, "", true);
  b.AddSourceBookmark(b.SourceListOrAdd("/other/b.c"), "/other/b.c", "b.c$7", 7, "", true);
  b.AddMemoryBookmark(range(0x100, 0x10F), "buf, head", "buf", 2, true);
  // A range of a single address with neither text nor label must survive the round trip as well.
  b.AddMemoryBookmark(range(0xFF0000, 0xFF0000), "", "", 6, true);
  const std::string before_source = source_list(b), before_memory = memory_list(b);
  const std::string saved = save(s, path);
  // The fields are text, label, line and file. A text with quotation marks is enclosed in quotes
  // and its own are doubled; the empty label leaves two commas together.
  EXPECT_NE(saved.find("=\"say \"\"hi\"\"\",,4,src/a.c\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("BookMarkSrc0=b.c$7,,7,/other/b.c\r\n"), std::string::npos) << saved;
  // A second setup object reads the file, so nothing can be left over from the one that saved it.
  CDebSetup t;
  ASSERT_EQ(t.Load(path.c_str()), 0);
  t.LoadAfterTarget();
  EXPECT_EQ(source_list(t.bookmarks()), before_source);
  EXPECT_EQ(memory_list(t.bookmarks()), before_memory);
  ASSERT_NE(t.bookmarks().SourceByLabel("pair(int, int)"), nullptr);
  EXPECT_EQ(t.bookmarks().SourceByLabel("pair(int, int)")->line, 12u);
}

TEST_F(BookmarkSection, MalformedValuesAreSkippedAndTheRestRead) {
  const std::string path = write_setup(
      "bad.sup", std::string(kDebugType) +
                     "[Book Mark]\nBookMarkSrc0=t,l,5\nBookMarkSrc1=t,l,0,/a.c\nBookMarkSrc2=t,l,x,/a.c\n"
                     "BookMarkSrc3=\"open,l,5,/a.c\nBookMarkSrc4=t,l,5,\nBookMarkSrc5=late,,9,/a.c\n"
                     "BookMarkSrc6=early,,2,/a.c\n"
                     "BookMarkMem0=t,l,1,H'200,H'100\nBookMarkMem1=t,l,1,nowhere,H'100\nBookMarkMem2=t,l,9,H'1,H'2\n"
                     "BookMarkMem3=m,,1,H'300 extra,H'30F\n");
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  s.LoadAfterTarget();
  EXPECT_EQ(source_list(s.bookmarks()), "/a.c:2 early []|/a.c:9 late []|");
  EXPECT_EQ(memory_list(s.bookmarks()), "300-30F m1 m []|");
  // Skipping is silent: no error is left behind and no box is shown.
  EXPECT_EQ(err_count(), 0);
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(BookmarkSection, WithTheLayoutOffBookmarksAreNeitherReadNorKept) {
  const std::string path = write_setup("off.sup", std::string(kDebugType) +
                                                      "[Window]\nFlag=Disable\n[Book Mark]\nBookMarkSrc0=t,,5,/a.c\n"
                                                      "BookMarkSrc1=u,,6,/a.c\nBookMarkMem0=t,,1,H'1,H'2\n");
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  s.LoadAfterTarget();
  EXPECT_FALSE(s.bookmarks().HasSourceBookmarks());
  const std::string saved = save(s, path);
  // The input held three such keys, so their absence shows that saving drops them and doesn't copy
  // them over. The section's own name has a space and wouldn't match.
  EXPECT_EQ(saved.find("BookMark"), std::string::npos) << saved;
}

}  // namespace
