// The group file's store.
#include "ide/addins/zipc/model/ini_key.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tests/scratch.h"

namespace zipc_test {
namespace {

using zipc::CIniKey;

class IniKeyTest : public ::testing::Test {
 protected:
  IniKeyTest() {
    dir_ = m513_test::short_dir("zipc_ini_");
  }
  ~IniKeyTest() override {
    // Gives the owner write access again, without which the files inside could not be removed.
    chmod(dir_.c_str(), 0755);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string get(const CIniKey& ini, const char* section, const char* key, int size = 260) {
    // Filled with 'x' so that a value copied without its terminator would show up in the
    // comparison.
    std::string buffer(static_cast<size_t>(size), 'x');
    ini.GetValue(section, key, "-", buffer.data(), size);
    return buffer.c_str();
  }
  std::string dir_;
};

TEST_F(IniKeyTest, LoadKeepsSectionsInFirstOrderAndEntriesAsWritten) {
  CIniKey ini;
  // The entry before the first header is dropped, as is the line without an equals sign. [a]
  // continues section A, "[C" counts as a header without its bracket, and "c=3=4" splits at the
  // first equals sign.
  ini.Load(write("g.zgf", "lost=1\n[A]\r\nz=1\r\n[B]\nb=2\n\n   \n[a]\n  key = value\nno equals sign\n[C\nc=3=4\n"));
  ASSERT_EQ(ini.sections().size(), 3u);
  EXPECT_EQ(ini.sections()[0].name, "A");
  EXPECT_EQ(ini.sections()[2].name, "C");
  ASSERT_EQ(ini.sections()[0].entries.size(), 2u);
  // Sorted without case: "key " before "z".
  EXPECT_EQ(ini.sections()[0].entries[0].key, "key ");
  EXPECT_EQ(ini.sections()[0].entries[0].value, " value");
  EXPECT_EQ(get(ini, "a", "Z"), "1");
  EXPECT_EQ(get(ini, "c", "c"), "3=4");
  EXPECT_EQ(get(ini, "A", "lost"), "-");
  EXPECT_EQ(ini.save_path(), ini.path());
  // A second load discards the earlier sections even though the file is missing, and the second
  // argument sets where Save will write.
  ini.Load(dir_ + "/missing.zgf", "/elsewhere.zgf");
  EXPECT_TRUE(ini.sections().empty());
  EXPECT_EQ(ini.save_path(), "/elsewhere.zgf");
}

TEST_F(IniKeyTest, SaveWritesHeadersEntriesAndABlankLineBetweenSections) {
  CIniKey ini;
  const std::string path = write("g.zgf", "[A]\nb=2\na=1\n[B]\nc=3\n");
  ini.Load(path);
  ASSERT_TRUE(ini.Save());
  // Loading sorted the entries, so a comes before b; line ends become CRLF, and no blank line
  // follows the last section.
  EXPECT_EQ(read(path), "[A]\r\na=1\r\nb=2\r\n\r\n[B]\r\nc=3\r\n");
  CIniKey empty;
  empty.Load(dir_ + "/none.zgf", path.c_str());
  // Saving a store without sections reports success but leaves the existing file as it was.
  EXPECT_TRUE(empty.Save());
  EXPECT_EQ(read(path), "[A]\r\na=1\r\nb=2\r\n\r\n[B]\r\nc=3\r\n");
}

TEST_F(IniKeyTest, ValuesAreCopiedWithinTheBuffer) {
  CIniKey ini;
  ini.SetValue("S", "k", "\x82\xa0\x82\xa2xyz", false);
  ini.SetValue("Empty", nullptr, nullptr, true);
  char buffer[8];
  // The value is seven bytes long, yet the result is 5: each pair starting with \x82 counts once.
  EXPECT_EQ(ini.GetValue("s", "K", "", buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "\x82\xa0\x82\xa2xyz");
  // Three bytes fit beside the terminator, but the third would split the second pair, so only the
  // first pair is copied and the result is 1.
  EXPECT_EQ(ini.GetValue("S", "k", "", buffer, 4), 1);
  EXPECT_STREQ(buffer, "\x82\xa0");
  EXPECT_EQ(ini.GetValue("S", "missing", "", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(ini.GetValue("Empty", "k", "dflt", buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "dflt");
  ASSERT_EQ(ini.sections().size(), 2u);
}

TEST_F(IniKeyTest, ReplaceKeepsOneEntryAppendAddsAnother) {
  CIniKey ini;
  EXPECT_EQ(ini.SetValue("G", "SrcFile0", "a.c", true), 1);
  ini.SetValue("G", "Folder0", "src", true);
  ini.SetValue("g", "srcfile0", "b.c", true);
  ASSERT_EQ(ini.sections().size(), 1u);
  ASSERT_EQ(ini.sections()[0].entries.size(), 2u);
  EXPECT_EQ(get(ini, "G", "SrcFile0"), "b.c");
  // Without replacing, a second SrcFile0 is added beside the first, so the section grows from two
  // entries to four with Count.
  ini.SetValue("G", "SrcFile0", "c.c", false);
  ini.SetValue("G", "Count", "1", false);
  ASSERT_EQ(ini.sections()[0].entries.size(), 4u);
  EXPECT_EQ(ini.sections()[0].entries.back().key, "Count");  // appended, not sorted
  // A null key empties the section but keeps the section itself.
  ini.SetValue("G", nullptr, nullptr, true);
  EXPECT_TRUE(ini.sections()[0].entries.empty());
  EXPECT_EQ(ini.sections().size(), 1u);
}

TEST_F(IniKeyTest, AFailedSaveKeepsTheOldFile) {
  const std::string path = write("g.zgf", "[Old]\nk=v\n");
  CIniKey ini;
  ini.Load(path);
  // Longer than the 1024-byte limit set below, so the new text cannot be written in full.
  ini.SetValue("New", "k", std::string(8192, 'v').c_str(), true);
  // A file-size limit stops the write half-way, also for root.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // The signal's default action would end the test program; when it is ignored, the write fails
  // with an error that Save can report.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges.
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved_ok = ini.Save();
  // The limit applies to the whole process, so it is lifted before the checks and later tests
  // write anything.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(read(path), "[Old]\nk=v\n");
}

TEST_F(IniKeyTest, LargeAndBinaryFiles) {
  std::string text;
  for (int i = 0; i < 10000; ++i)
    text += "[Section" + std::to_string(i) + "]\nSrcFile0=" + std::string(70, 'a') + "\nFolder0=src\\drv\n";
  // 106 fixed bytes per section plus 38,890 digits in all give 1,098,890 bytes.
  ASSERT_GT(text.size(), 1000000u);
  const std::string path = write("big.zgf", text);
  CIniKey ini;
  ini.Load(path);
  ASSERT_EQ(ini.sections().size(), 10000u);
  EXPECT_EQ(get(ini, "section9999", "folder0"), "src\\drv");
  ASSERT_TRUE(ini.Save());
  CIniKey again;
  again.Load(path);
  EXPECT_EQ(again.sections().size(), 10000u);

  // The fixed seed gives the same bytes on each run, so a failure can be repeated. Only completing
  // the load and the save is checked, not the contents.
  std::mt19937 random(155);
  std::string bytes(65536, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  CIniKey binary;
  binary.Load(write("binary.zgf", bytes));
  EXPECT_TRUE(binary.Save());
}

}  // namespace
}  // namespace zipc_test
