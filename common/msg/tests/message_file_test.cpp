/*
 * Checks the loading of binary message files into a table sorted by key, the choice of file name
 * and directory, and the raw file read under it. Most tests write an image byte by byte, load it
 * and compare the keys and texts that came through. Loading is lenient: a short or lying file
 * still returns 0 with the records that were whole, and only a file that cannot be read returns -1
 * and leaves the table empty.
 */
#include "common/msg/message_file.h"
#include "tests/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct Rec {
  uint8_t kind;
  uint8_t cls;
  uint16_t key;
  uint16_t shown;
  std::string text;  // stored as it stands, zeros included
};

// A file image written by hand, so headers and records can lie.
std::string image(uint16_t count16, uint16_t count20, const std::vector<Rec>& recs) {
  // The header is 48 bytes with big-endian counts at 16 and 20. The filler makes a loader that
  // reads some other byte as a count go wrong visibly.
  std::string d(48, '\x55');  // uninterpreted bytes are not zero
  d[16] = static_cast<char>(count16 >> 8);
  d[17] = static_cast<char>(count16);
  d[20] = static_cast<char>(count20 >> 8);
  d[21] = static_cast<char>(count20);
  for (const Rec& r : recs) {
    d += static_cast<char>(r.kind);
    d += static_cast<char>(r.cls);
    d += static_cast<char>(r.key >> 8);
    d += static_cast<char>(r.key);
    d += static_cast<char>(r.shown >> 8);
    d += static_cast<char>(r.shown);
    // The length is a single byte, so a text here must not exceed 255 bytes or the records behind
    // it shift.
    d += static_cast<char>(r.text.size());
    d += r.text;
  }
  return d;
}

class MessageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (m513_test::scratch_root() / "msgfile.XXXXXX").string();
    // mkdtemp replaces the X's in place, so dir_ may take the string only afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& bytes) {
    std::string path = (fs::path(dir_) / name).string();
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // caller loads the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::vector<uint16_t> keys(const msg::MessageTable& t) {
    std::vector<uint16_t> k;
    for (const auto& e : t.entries()) k.push_back(e.key);
    return k;
  }

  std::string dir_;
};

TEST_F(MessageFileTest, BuiltImageReadsBackSortedWithLongTextsCut) {
  std::vector<msg::Entry> in = {
      {2, 905, 905, "Cannot open message file"},
      {0, 10, 1, ""},
      {1, 300, 77, std::string(300, 'x')},
  };
  msg::MessageTable t;
  ASSERT_EQ(t.load(write("a.msg", msg::build_message_file(in))), 0);
  // The entries went in as 905, 10, 300; lookup relies on the ascending order.
  EXPECT_EQ(keys(t), (std::vector<uint16_t>{10, 300, 905}));
  const msg::Entry* e = t.find(905);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->cls, 2);
  EXPECT_EQ(e->shown, 905);
  EXPECT_EQ(e->text, "Cannot open message file");
  // 300 letters are cut to 255, the most that the one-byte length can state.
  EXPECT_EQ(t.find(300)->text, std::string(255, 'x'));
  EXPECT_EQ(t.find(10)->text, "");
  EXPECT_EQ(t.find(11), nullptr);
  // 0 and 65535 lie below the first and above the last key, the two ends where a search could run
  // out of the table.
  EXPECT_EQ(t.find(0), nullptr);
  EXPECT_EQ(t.find(65535), nullptr);
}

TEST_F(MessageFileTest, CountsAreSummedAndOtherRecordsSkippedUncounted) {
  // 1 + 2 entries; the 0x41 record and the entry after the third are not read.
  auto path = write("a.msg", image(1, 2,
                                   {{0x20, 0, 1, 1, "one"},
                                    {0x41, 0, 2, 2, "not an entry"},
                                    {0x20, 0, 3, 3, "three"},
                                    {0x20, 0, 4, 4, "four"},
                                    {0x20, 0, 5, 5, "beyond the count"}}));
  msg::MessageTable t;
  ASSERT_EQ(t.load(path), 0);
  EXPECT_EQ(keys(t), (std::vector<uint16_t>{1, 3, 4}));
  EXPECT_EQ(t.find(2), nullptr);
  EXPECT_EQ(t.find(5), nullptr);
}

TEST_F(MessageFileTest, LinkerLayoutCountsAt22AndTakesItsOwnKind) {
  std::string d = image(1, 0, {{0x20, 0, 1, 1, "asm"}, {0x30, 3, 2, 9998, "lnk"},
                               {0x30, 0, 3, 3, "lnk2"}});
  d[23] = 1;  // second count of the linker's header
  msg::MessageTable t;
  // The layout names the offset of the tool's own count and the record kind to take, so the 0x20
  // record is passed over.
  ASSERT_EQ(t.load(write("l.msg", d), msg::FileLayout{22, 0x30}), 0);
  EXPECT_EQ(keys(t), (std::vector<uint16_t>{2, 3}));
}

// The stored length still decides where the next record begins: "ab" ends at its zero, yet all 5
// bytes are skipped, or key 3 would not be found.
TEST_F(MessageFileTest, StoredZeroEndsTheText) {
  auto path = write("a.msg", image(3, 0,
                                   {{0x20, 0, 1, 1, std::string("abc\0", 4)},
                                    {0x20, 0, 2, 2, std::string("ab\0cd", 5)},
                                    {0x20, 0, 3, 3, "abc"}}));
  msg::MessageTable t;
  ASSERT_EQ(t.load(path), 0);
  EXPECT_EQ(t.find(1)->text, "abc");
  EXPECT_EQ(t.find(2)->text, "ab");
  EXPECT_EQ(t.find(3)->text, "abc");
}

TEST_F(MessageFileTest, TruncatedFileKeepsWhatWasRead) {
  std::string whole = image(3, 0, {{0x20, 0, 1, 1, "one"}, {0x20, 0, 2, 2, "two"},
                                   {0x20, 0, 3, 3, "three"}});
  struct Cut {
    size_t drop;
    std::vector<uint16_t> keys;
  } cuts[] = {
      {0, {1, 2, 3}},
      {2, {1, 2}},          // in the last text
      {5 + 4, {1, 2}},      // in the last head
      {5 + 7, {1, 2}},      // the last record gone
      {5 + 7 + 2, {1}},     // in the second text
  };
  for (const Cut& c : cuts) {
    msg::MessageTable t;
    ASSERT_EQ(t.load(write("a.msg", whole.substr(0, whole.size() - c.drop))), 0);
    EXPECT_EQ(keys(t), c.keys) << "drop " << c.drop;
  }
  msg::MessageTable t;
  // One byte short of a header: the load succeeds with an empty table and is not a failure.
  ASSERT_EQ(t.load(write("short.msg", std::string(47, '\0'))), 0);
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.find(1), nullptr);
  ASSERT_EQ(t.load(write("empty.msg", "")), 0);
  EXPECT_TRUE(t.empty());
}

TEST_F(MessageFileTest, HeaderClaimingMoreThanTheFileHoldsIsHarmless) {
  msg::MessageTable t;
  // The counts add up to 131070, more than 16 bits hold; the end of the file stops the reading.
  ASSERT_EQ(t.load(write("a.msg", image(0xFFFF, 0xFFFF, {{0x20, 0, 7, 7, "only"}}))), 0);
  EXPECT_EQ(keys(t), (std::vector<uint16_t>{7}));
}

TEST_F(MessageFileTest, KeysOutOfOrderAreSortedSoLookupFindsThem) {
  auto path = write("a.msg", image(5, 0,
                                   {{0x20, 0, 9, 9, "nine"},
                                    {0x20, 0, 2, 2, "two, first"},
                                    {0x20, 0, 5, 5, "five"},
                                    {0x20, 0, 2, 2, "two, second"},
                                    {0x20, 0, 1, 1, "one"}}));
  msg::MessageTable t;
  ASSERT_EQ(t.load(path), 0);
  EXPECT_EQ(keys(t), (std::vector<uint16_t>{1, 2, 2, 5, 9}));
  for (uint16_t k : {1, 5, 9}) EXPECT_NE(t.find(k), nullptr) << k;
  // Of two equal keys the one that stands first in the file is found, so sorting has to keep their
  // order.
  EXPECT_EQ(t.find(2)->text, "two, first");
}

TEST_F(MessageFileTest, UnreadableFileFailsAndEmptiesTheTable) {
  msg::MessageTable t;
  // Loaded first so that the failing call has something to drop; old messages must not survive it.
  ASSERT_EQ(t.load(write("a.msg", image(1, 0, {{0x20, 0, 1, 1, "one"}}))), 0);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t.load(dir_ + "/missing.msg"), -1);
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.find(1), nullptr);
  EXPECT_EQ(t.load(dir_), -1);  // a directory is no message file
}

TEST(MessageFileName, ByLanguage) {
  EXPECT_EQ(msg::message_file_name("asm513", 0), "asm513_a.msg");
  EXPECT_EQ(msg::message_file_name("asm513", 1), "asm513_s.msg");
  EXPECT_EQ(msg::message_file_name("asm513", 2), "asm513_e.msg");
  // Numbers outside 0 to 2 fall back to the ASCII name and give no error.
  EXPECT_EQ(msg::message_file_name("asm513", 3), "asm513_a.msg");
  EXPECT_EQ(msg::message_file_name("asm513", -1), "asm513_a.msg");
}

TEST_F(MessageFileTest, DirectoryIsEnvThenLibraryThenProgram) {
  const std::string env = dir_ + "/env", lib = dir_ + "/lib", prog = dir_ + "/bin";
  for (const auto& d : {env, lib, prog}) fs::create_directory(d);
  struct Case {
    bool env_set, env_has, lib_has;
    std::string expected;
  } cases[] = {
      {true, true, true, env + "/"},
      {true, false, true, lib + "/"},
      {true, false, false, prog + "/"},
      {false, true, true, lib + "/"},
      {false, false, false, prog + "/"},
  };
  for (const Case& c : cases) {
    // The directories are shared by all rows, so files of the row before must go first.
    fs::remove(env + "/asm513_a.msg");
    fs::remove(lib + "/asm513_a.msg");
    // Only the ASCII file counts, whatever else is there.
    write("env/asm513_s.msg", "x");
    write("lib/asm513_e.msg", "x");
    if (c.env_has) write("env/asm513_a.msg", "x");
    if (c.lib_has) write("lib/asm513_a.msg", "x");
    if (c.env_set)
      setenv("MSG513", env.c_str(), 1);
    else
      unsetenv("MSG513");
    EXPECT_EQ(msg::message_directory("MSG513", "asm513", lib, prog), c.expected)
        << c.env_set << c.env_has << c.lib_has;
  }
  // Directories given with their separator keep just the one.
  setenv("MSG513", (env + "/").c_str(), 1);
  write("env/asm513_a.msg", "x");
  EXPECT_EQ(msg::message_directory("MSG513", "asm513", lib, prog), env + "/");
  // An empty value names no directory, not the current one.
  write("lib/asm513_a.msg", "x");
  const fs::path cwd = fs::current_path();
  // The current directory now holds the file. If the empty value were taken as a path, the file
  // would be found here and the library's directory passed over.
  fs::current_path(env);
  setenv("MSG513", "", 1);
  EXPECT_EQ(msg::message_directory("MSG513", "asm513", lib + "/", prog), lib + "/");
  // Left again before TearDown removes the directory, so that later tests have a valid one.
  fs::current_path(cwd);
  unsetenv("MSG513");
}

TEST(ReadMessageFile, ALimitStopsTheRead) {
  const m513_test::ScratchDir dir("msg_limit");
  const std::string path = dir.file("msg_limit.bin");
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(std::string(100, 'x').data(), 1, 100, f);
    std::fclose(f);
  }
  std::string data;
  ASSERT_TRUE(msg::read_message_file(path, data, 10));
  // One byte more than the limit is kept, so a caller can tell a file that is too long (11 for
  // limit 10) from one that just fits (100 for limit 100).
  EXPECT_EQ(data.size(), 11u);
  ASSERT_TRUE(msg::read_message_file(path, data, 100));
  EXPECT_EQ(data.size(), 100u);
  // data is replaced by each read, not extended: it still holds 100 bytes after the third.
  ASSERT_TRUE(msg::read_message_file(path, data));
  EXPECT_EQ(data.size(), 100u);
  // A file that never ends.
  ASSERT_TRUE(msg::read_message_file("/dev/zero", data, 70000));
  EXPECT_EQ(data.size(), 70001u);
}

}  // namespace
