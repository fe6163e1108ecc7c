// A labelled bookmark after the program is rebuilt with its place moved:
// the assembler and the linker build both versions of one source file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::HostFixture;

// Builds a small assembler program twice, the second time with comment lines pushed in above its
// code, and checks where two bookmarks stand after each load. The fixture writes the source, runs
// the assembler and the linker on it and loads the result into the core's session. A session must
// be open and the code's address range mapped before the first load.
class BookmarkRebuild : public HostFixture {
 protected:
  // The program with lines of comment above its code; the load's result.
  int build_and_load(int comment_lines) {
    std::ofstream out(source_);
    out << "        .PROGRAM moved\n";
    for (int i = 0; i < comment_lines; ++i) out << "; moved down\n";
    out << "        .SECTION CODE, CODE, LOCATE=0xFF1000\n"
           "start:\n"
           "        NOP\n"
           "target:\n"
           "        NOP\n"
           "        NOP\n"
           "        RET\n"
           "        .END\n";
    // Closing flushes the text to disk before the assembler opens the file.
    out.close();
    // The tools get bare file names, so the shell first changes to the folder where the source was
    // written.
    const std::string in_dir = "cd '" + dir_ + "' && ";
    if (std::system((in_dir + M513_QASM + " -g -cpu KQ51242 moved.asm >/dev/null").c_str()) != 0) return -1;
    if (std::system((in_dir + M513_QLNK + " -g -cpu KQ51242 -o moved.abs moved.obj >/dev/null").c_str()) != 0)
      return -1;
    return DebGetCore()->var_table().LoadProgram((dir_ + "moved.abs").c_str(), 0);
  }
  std::string source_;
};

TEST_F(BookmarkRebuild, ALabelledBookmarkMovesWithItsLabel) {
  const std::string path = write_setup("rebuild.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n");
  ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
  // The range 0xFF0000 to 0xFFFFFF takes in the section located at 0xFF1000.
  const WvdiMapRecord rom{{0xFF0000, 0, 0}, 0xFFFFFF, 7, {}};
  ASSERT_EQ(CallWvdiMapSet(&rom), 0);
  source_ = dir_ + "moved.asm";
  ASSERT_EQ(build_and_load(0), 0) << err_number_at(0);
  CDebBookmarks& b = DebGetCore()->setup().bookmarks();
  b.ClearSourceBookmarks();
  b.ToggleSourceBookmark(source_, 6, false);
  const SourceBookmarkList* list = b.SourceList(source_);
  ASSERT_TRUE(list && list->size() == 1);
  // The toggle was given no label, so the one found here was derived from the loaded program.
  ASSERT_FALSE(list->front().label.empty()) << list->front().text;
  // A bookmark without a label stays where it was.
  b.AddSourceBookmark(b.SourceListOrAdd(source_), source_, "plain", 7, "", true);
  // Copied before the rebuild, because the front entry is a different bookmark afterwards.
  const std::string label = list->front().label;
  ASSERT_EQ(build_and_load(10), 0) << err_number_at(0);
  list = b.SourceList(source_);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u) << [&] {
    std::string all;
    for (const SourceBookmark& m : b.AllSource()) all += m.file + ":" + std::to_string(m.line) + " " + m.label + "|";
    return all;
  }();
  EXPECT_EQ(list->front().text, "plain");
  EXPECT_EQ(list->front().line, 7u);
  EXPECT_EQ(list->back().label, label);
  EXPECT_EQ(list->back().line, 16u);
  b.ClearSourceBookmarks();
}

}  // namespace
