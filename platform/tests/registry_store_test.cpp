/*
 * Checks that registry keys and values kept in a file survive being written and read again, and
 * that a store never destroys what it could not read. Most tests change one RegistryStore, flush
 * it and build a second one on the same file, so the values compared come from the disk and not
 * from memory. AppProfile is tested as a layer that picks the file's place itself. The last test
 * raises the process-wide stop flag, which must not hinder stores and profiles though it ends
 * other reading.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/input_file.h"
#include "platform/profile_file.h"
#include "platform/signals.h"
#include "platform/textfile.h"
#include "platform/user_config.h"
#include "test_dir.h"

namespace {

// The key that the stores in these tests are rooted at. Key names passed to a store are relative
// to it, and "" means this key itself.
constexpr const char* kRoot = "Software\\Kelvora\\Meridax\\Test";

TEST(RegistryStore, ValuesSurviveAFlushAndCompareWithoutCase) {
  plat_test::TestDir dir;
  const std::string file = dir.file("reg/test.reg");
  {
    // The test does not make the folder "reg", so the store has to have made it by the time flush
    // succeeds. The block ends this store before the reader is built.
    plat::RegistryStore s(kRoot, file);
    s.set_dword("", "LostViewMode", 1);
    // Backslashes, quotes, a line feed and bytes above 0x7F all have to come back unchanged from a
    // file that is read line by line.
    s.set_string("FILE_00", "FileName", "C:\\logs\\a \"b\".srl\n\x82\xa0");
    s.set_dword("FILE_00\\ChannelInfo00", "min", 0xFFFFFFFFu);
    ASSERT_TRUE(s.flush());
  }
  plat::RegistryStore r(kRoot, file);
  EXPECT_EQ(r.get_dword("", "lostviewmode"), 1u);
  EXPECT_EQ(r.get_string("file_00", "FILENAME"), "C:\\logs\\a \"b\".srl\n\x82\xa0");
  EXPECT_EQ(r.get_dword("File_00\\channelinfo00", "MIN"), 0xFFFFFFFFu);
  EXPECT_FALSE(r.get_string("FILE_00\\ChannelInfo00", "min")) << "a value of the other type reads as missing";
  // Only direct children are listed, in the case they were written with: ChannelInfo00 shows up
  // below FILE_00 and not here.
  EXPECT_EQ(r.subkeys(""), std::vector<std::string>{"FILE_00"});
  EXPECT_EQ(r.subkeys("FILE_00"), std::vector<std::string>{"ChannelInfo00"});
}

TEST(RegistryStore, TwoWritersKeepEachOthersValues) {
  plat_test::TestDir dir;
  const std::string file = dir.file("shared.reg");
  // Both stores exist before either writes. When b flushes, the file holds "one", which b was
  // never told of, so flush has to merge its own changes into the file's present content instead
  // of replacing it.
  plat::RegistryStore a(kRoot, file), b(kRoot, file);
  a.set_dword("X", "one", 1);
  b.set_dword("X", "two", 2);
  ASSERT_TRUE(a.flush());
  ASSERT_TRUE(b.flush());
  plat::RegistryStore c(kRoot, file);
  EXPECT_EQ(c.get_dword("X", "one"), 1u);
  EXPECT_EQ(c.get_dword("X", "two"), 2u);
}

TEST(RegistryStore, RemovingAKeyRemovesWhatLiesBelowIt) {
  plat_test::TestDir dir;
  plat::RegistryStore s(kRoot, dir.file("r.reg"));
  s.set_dword("FILE_01", "range", 4);
  s.set_dword("FILE_01\\ChannelInfo03", "Show", 1);
  // "FILE_010" starts with the text "FILE_01" without lying below it. Removal has to compare whole
  // key names, or this value would go too.
  s.set_dword("FILE_010", "range", 2);
  s.remove_key("file_01");
  EXPECT_FALSE(s.get_dword("FILE_01", "range"));
  EXPECT_FALSE(s.get_dword("FILE_01\\ChannelInfo03", "Show"));
  EXPECT_EQ(s.get_dword("FILE_010", "range"), 2u) << "a key whose name only begins alike stays";
  s.remove_value("FILE_010", "RANGE");
  EXPECT_FALSE(s.get_dword("FILE_010", "range"));
}

TEST(RegistryStore, AKeyWithoutValuesIsKeptThroughAFlush) {
  plat_test::TestDir dir;
  const std::string file = dir.file("empty.reg");
  {
    plat::RegistryStore s(kRoot, file);
    // No value is ever set below this key, so the file has to record the key itself for the reader
    // to list it.
    s.create_key("Tools\\Empty folder");
    s.set_string("Tools\\Full\\0", "Title", "t");
    s.create_key("Tools\\Full");
    ASSERT_TRUE(s.flush());
  }
  plat::RegistryStore r(kRoot, file);
  EXPECT_EQ(r.subkeys("Tools"), (std::vector<std::string>{"Empty folder", "Full"}));
  EXPECT_TRUE(r.value_names("Tools\\Empty folder").empty());
  EXPECT_EQ(r.get_string("Tools\\Full\\0", "Title"), "t") << "making a key that is there changes nothing";
}

TEST(RegistryStore, AppProfileLivesBelowTheUsersConfigurationFolder) {
  plat_test::TestDir dir;
  // Must be set before the AppProfile is made, so that its file lands in the test's folder and not
  // in the user's own configuration.
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  {
    plat::AppProfile p("Kelvora\\Meridax", "RamView");
    EXPECT_EQ(p.get_int("", "LostViewMode", 0), 0);
    EXPECT_EQ(p.get_string("Recent File List", "File1", "none"), "none");
    p.write_int("FILE_00", "cursor_smplLOW", -2);
    p.write_string("Recent File List", "File1", "/x/a.srl");
    EXPECT_TRUE(p.flush());
  }
  // The key path becomes a folder path in lower case: "Kelvora\Meridax" and "RamView" end up as
  // kelvora/meridax/ramview.reg.
  EXPECT_TRUE(plat_test::exists(dir.file("meridax513/registry/software/kelvora/meridax/ramview.reg")));
  plat::AppProfile q("Kelvora\\Meridax", "RamView");
  EXPECT_EQ(q.get_int("FILE_00", "cursor_smplLOW", 0), -2);
  EXPECT_EQ(q.get_string("Recent File List", "File1"), "/x/a.srl");
  unsetenv("XDG_CONFIG_HOME");
}

// A store that is there but cannot be read is not taken for an empty one:
// a flush would write the new values alone over all the others.
TEST(RegistryStore, AStoreThatCannotBeReadIsNotWrittenOver) {
  plat_test::TestDir dir;
  const std::string file = dir.file("big.reg");
  dir.write("big.reg", "REGEDIT4\r\n");
  // 64 MiB and one byte, 67108865 in all. The header written before is a good one, so it is not a
  // wrong first line that makes the store unreadable.
  const off_t big = (off_t{64} << 20) + 1;  // a hole: no time spent writing it
  ASSERT_EQ(::truncate(file.c_str(), big), 0);
  plat::RegistryStore s(kRoot, file);
  // Gives flush something to write, so that its false is a refusal and the unchanged size below
  // means something.
  s.set_dword("", "Mode", 1);
  EXPECT_FALSE(s.flush());
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, big);
  // A FIFO in the store's place is neither waited for nor replaced.
  const std::string fifo = dir.file("fifo.reg");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  plat::RegistryStore f(kRoot, fifo);
  EXPECT_FALSE(f.get_dword("", "Mode"));
  f.set_dword("", "Mode", 1);
  EXPECT_FALSE(f.flush());
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  // A save that renames a new file into place would leave a regular file here.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A stop request ends a tool's reading of its inputs, not a program's
// reading and writing of its own settings: a program stopped in its work
// still reads its stores and writes them back as it ends.
TEST(RegistryStore, StoresAreReadAndWrittenAfterAStopRequest) {
  plat_test::TestDir dir;
  const std::string file = dir.file("reg/test.reg");
  {
    plat::RegistryStore s(kRoot, file);
    s.set_string("Manager\\CommonDlgDir", "Dir0", "/before");
    ASSERT_TRUE(s.flush());
  }
  dir.write("p.ini", "[Manager]\r\nx=1\r\n");
  // Static because install_signals is handed its address, which must stay valid after this test
  // returns.
  static volatile std::sig_atomic_t flag = 0;
  plat::SignalSetup setup;
  setup.abort_flag = &flag;
  plat::install_signals(setup);
  // Lowers the flag on every way out, a failed ASSERT included; left raised, it would make later
  // reads in this process stop.
  struct Lowered {
    ~Lowered() { flag = 0; }
  } lowered;
  // Raised by hand in place of a real signal. The ASSERT makes sure the request is seen, as the
  // checks below would prove nothing without it.
  flag = 1;
  ASSERT_TRUE(plat::abort_requested());

  plat::RegistryStore s(kRoot, file);
  EXPECT_EQ(s.get_string("Manager\\CommonDlgDir", "Dir0"), "/before");
  s.set_string("Manager\\CommonDlgDir", "Dir0", "/after");
  EXPECT_TRUE(s.flush());
  plat::ProfileFile profile(dir.file("p.ini"));
  EXPECT_TRUE(profile.load());
  EXPECT_EQ(profile.get_string("Manager", "x"), "1");
  // A tool's inputs still stop.
  plat::InputFile input;
  EXPECT_EQ(input.read(dir.file("p.ini")), plat::InputFault::kAborted);
  std::string text;
  EXPECT_FALSE(plat::read_text_file(dir.file("p.ini"), text));

  // Lowered first, so the last check is about what the flush put into the file and not about
  // reading under a stop request.
  flag = 0;
  plat::RegistryStore again(kRoot, file);
  EXPECT_EQ(again.get_string("Manager\\CommonDlgDir", "Dir0"), "/after");
}

}  // namespace
