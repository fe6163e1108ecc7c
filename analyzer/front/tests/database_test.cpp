#include "analyzer/front/database/database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace ana {
namespace {

TEST(AbsoluteSourcePath, StepsAndSeparators) {
  struct Case {
    const char* cwd;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"/work/src", "a.c", "/work/src/a.c"},
      {"/work/src", "../inc/a.h", "/work/inc/a.h"},
      {"/work/src", "..\\inc\\a.h", "/work/inc/a.h"},
      {"/work/src", "./../../x.c", "/x.c"},
      {"/work/src/", "../a.c", "/work/a.c"},
      {"/work/src", "/lib/b.h", "/lib/b.h"},
      {"/work/src", "\\lib\\b.h", "/lib/b.h"},
      {"/work/src", "d:\\x.c", "/work/src/d:/x.c"},  // a drive form is a relative name here
      {"/work/src", "..hidden.c", "/work/src/..hidden.c"},
      {"/", "../a.c", "/a.c"},
      {"", "a.c", "/a.c"},
  };
  for (const Case& c : cases) EXPECT_EQ(absolute_source_path(c.cwd, c.name), c.path) << c.cwd << " + " << c.name;
}

TEST(DbBuffer, PadsWithFfAndGrowsPastItsFirstSize) {
  DbBuffer b;
  b.string("ab");  // 2 bytes, NUL, one pad
  ASSERT_EQ(b.pos(), 4u);
  EXPECT_EQ(b.data()[3], 0xFF);
  b.string("abcd");  // NUL and three pads
  ASSERT_EQ(b.pos(), 12u);
  EXPECT_EQ(b.data()[8], 0);
  EXPECT_EQ(b.data()[9], 0xFF);
  EXPECT_EQ(b.data()[11], 0xFF);
  std::string big(5000, 'x');
  b.string(big);
  EXPECT_EQ(b.pos(), 12u + 5004u);
  EXPECT_EQ(b.data()[12 + 4999], 'x');
  b.rewind();
  EXPECT_EQ(b.pos(), 0u);
  EXPECT_EQ(b.size(), 12u + 5004u);
}

std::vector<uint8_t> read_all(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

class DatabaseFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/anadbXXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    for (const char* f : {"xref.q", "grf.q", "xcall.q"}) std::remove((dir_ + "/" + f).c_str());
    ::rmdir(dir_.c_str());
  }
  void name_files(Database& db, const std::string& dir) {
    db.set_file_name("xr=" + dir + "/xref.q");
    db.set_file_name("dt=" + dir + "/grf.q");
    db.set_file_name("cl=" + dir + "/xcall.q");
  }
  std::string dir_;
};

// The file table of one six-character path: a 36-byte block whose entry
// has one 0xFF pad after the NUL; grf.q carries the same block.
TEST_F(DatabaseFiles, FileTableOfOneShortPath) {
  Database db6;
  db6.begin("/w");
  EXPECT_EQ(db6.file_id("a.c"), 0u);  // "/w/a.c"
  EXPECT_EQ(db6.file_id("a.c"), 0u);
  EXPECT_EQ(db6.file_id("./a.c"), 1u);  // another spelling, another id
  Database one;
  one.begin("/w");
  one.file_id("a.c");
  name_files(one, dir_);
  ASSERT_EQ(one.write(stdout), 0);
  const std::vector<uint8_t> x = read_all(dir_ + "/xref.q");
  ASSERT_EQ(x.size(), 8u + 36 + 16 + 16 + 8);
  EXPECT_EQ(u32(x, 0), x.size());
  EXPECT_EQ(std::string(x.begin() + 4, x.begin() + 8), "#xre");
  const std::vector<uint8_t> expected_block = {
      36, 0, 0, 0, 1, 0, 0, 0,                          // block size, kind
      20, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0,             // entry length, kind 16, id 0
      '/', 'w', '/', 'a', '.', 'c', 0, 0xFF,            // the path, NUL, one pad
      0, 0, 0, 0, 0x10, 0x02, 0, 0,                     // end item
  };
  EXPECT_EQ(std::vector<uint8_t>(x.begin() + 8, x.begin() + 44), expected_block);
  EXPECT_EQ(std::vector<uint8_t>(x.end() - 8, x.end()), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0x10}));
  const std::vector<uint8_t> g = read_all(dir_ + "/grf.q");
  ASSERT_EQ(g.size(), 8u + 36 + 8);
  EXPECT_EQ(std::vector<uint8_t>(g.begin() + 8, g.begin() + 44), expected_block);
}

// An entity's offsets are patched to its place in xref.q; an entity
// without a head is left out, so the table can still be walked.
TEST_F(DatabaseFiles, EntityOffsetsAndHeadlessEntities) {
  Database db;
  db.begin("/w");
  Entity& headless = db.new_entity();
  Entity& e = db.new_entity();
  e.header.u32(0);
  e.header.u16(kItemObject);
  e.header.u16(0);
  e.header.u32(4);
  e.header.u32(4);
  e.header.string("x");
  e.header.string("int");
  db.reference(e, kRefDeclared, "a.c", 70000, 1);
  e.graph.u32(0);
  db.entity_offset_patch(e.graph, 0, e);
  (void)headless;
  name_files(db, dir_);
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(db.write(stdout), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "wrong refdef info\n");
  const std::vector<uint8_t> x = read_all(dir_ + "/xref.q");
  // header, the file table (one entry), the type table, then the records
  const size_t files = u32(x, 8), types = u32(x, 8 + files);
  const size_t table = 8 + files + types;
  const size_t record = table + 8;
  EXPECT_EQ(u32(x, record), 16u + 4 + 4 + 4 + 12 + 4);  // head, count, one reference, value
  EXPECT_EQ(u32(x, record + 24), 1u);                   // one reference
  EXPECT_EQ(u32(x, record + 32), 70000u);               // its whole line
  EXPECT_EQ(u32(x, record + 40), 0u);                   // the value word
  // The end item follows: the headless one is left out.
  EXPECT_EQ(u32(x, record + 44), 0u);
  EXPECT_EQ(u32(x, record + 48), 528u);
  const std::vector<uint8_t> g = read_all(dir_ + "/grf.q");
  const size_t graph = 8 + files;
  EXPECT_EQ(u32(g, graph + 4), 64u);
  EXPECT_EQ(u32(g, graph + 8), record);
}

// A file that cannot be made is reported with the system's text, and no
// file of the database takes its name: the older ones stay as they were.
TEST_F(DatabaseFiles, UnwritableFileEndsWithTwo) {
  Database db;
  db.begin("/w");
  db.set_file_name("xr=" + dir_ + "/xref.q");
  db.set_file_name("dt=" + dir_ + "/missing/grf.q");
  db.set_file_name("cl=" + dir_ + "/xcall.q");
  std::ofstream(dir_ + "/xcall.q") << "old";
  char* text = nullptr;
  size_t len = 0;
  std::FILE* out = ::open_memstream(&text, &len);
  EXPECT_EQ(db.write(out), 2);
  std::fclose(out);
  EXPECT_EQ(std::string(text), dir_ + "/missing/grf.q: No such file or directory\n");
  std::free(text);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/xref.q"));
  EXPECT_EQ(read_all(dir_ + "/xcall.q").size(), 3u);
  for (const auto& e : std::filesystem::directory_iterator(dir_))
    EXPECT_TRUE(e.path().filename() == "xcall.q") << e.path() << " left";
}

}  // namespace
}  // namespace ana
