#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "platform/textfile.h"
#include "test_dir.h"
#include "tests/unprivileged.h"

namespace {

std::string raw(const std::string& path) {
  std::string s;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return s;
  char b[4096];
  size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
  std::fclose(f);
  return s;
}

TEST(ProfileFile, ReadsAsWindowsDoes) {
  plat_test::TestDir dir;
  // LF alone, blanks around names and values, quotes, a repeated section
  // and key, a Shift-JIS value whose second byte is a backslash.
  dir.write("a.ini",
            "; note\n[Main_Pos]\n  left = 12 \nLEFT=99\nname=\"  quoted  \"\nsjis=\x95\x5c\xff\n"
            "[main_pos]\nTOP=5\n[Empty]\nkey=\n");
  plat::ProfileFile f(dir.file("a.ini"));
  ASSERT_TRUE(f.load());
  EXPECT_EQ(f.get_int("MAIN_POS", "Left", 0), 12) << "names without case, the first match wins";
  EXPECT_EQ(f.get_int("MAIN_POS", "TOP", 7), 7) << "a second section of the same name is never read";
  EXPECT_EQ(f.get_string("main_pos", "name"), "  quoted  ");
  EXPECT_EQ(f.get_string("main_pos", "sjis"), "\x95\x5c\xff");
  EXPECT_EQ(f.get_int("Empty", "key", 42), 42) << "an empty value gives the default";
  EXPECT_EQ(f.get_string("Empty", "missing", "dflt  "), "dflt");
  EXPECT_FALSE(f.has("note", "x"));
}

// Files edited elsewhere end their lines in any form: LF, CR LF, runs of
// CRs before the LF (a CR LF file converted more than once), CR alone, or
// all of them in turn. A profile and the registry's store read each as
// the CR LF form; a profile written again keeps its other lines, as read.
TEST(ProfileFile, LinesEndInEveryForm) {
  const struct {
    const char* what;
    std::vector<const char*> turns;
  } forms[] = {{"LF", {"\n"}},           {"CR LF", {"\r\n"}},
               {"CR CR CR LF", {"\r\r\r\n"}}, {"CR", {"\r"}},
               {"CR LF, LF, CR and CR CR LF in turn", {"\r\n", "\n", "\r", "\r\r\n"}}};
  const auto ended = [](const std::vector<std::string>& lines, const std::vector<const char*>& turns) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + turns[i % turns.size()];
    return out;
  };
  // No empty line comes after a CR end that an LF end follows: the two
  // would be one end.
  const std::vector<std::string> ini = {"; kept", "[Main]", "name=value", "[Other]", "", "n=7", "x = 1 "};
  const std::vector<std::string> reg = {"REGEDIT4", "", "[HKEY_CURRENT_USER\\Software\\Kelvora\\Test\\Main]",
                                        "\"name\"=\"value\"", "\"n\"=dword:00000007", "",
                                        "[HKEY_CURRENT_USER\\Software\\Kelvora\\Test\\Other]", "@=\"x\""};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    plat_test::TestDir dir;
    dir.write("a.ini", ended(ini, form.turns));
    plat::ProfileFile f(dir.file("a.ini"));
    ASSERT_TRUE(f.load());
    EXPECT_EQ(f.get_string("Main", "name"), "value");
    EXPECT_EQ(f.get_int("Other", "n", 0), 7);
    EXPECT_EQ(f.get_int("Other", "x", 0), 1);
    EXPECT_EQ(f.text().sections(), (std::vector<std::string>{"Main", "Other"}));
    f.set_string("Other", "n", "8");
    ASSERT_TRUE(f.save());
    EXPECT_EQ(raw(dir.file("a.ini")), "; kept\r\n[Main]\r\nname=value\r\n[Other]\r\n\r\nn=8\r\nx = 1 \r\n");

    dir.write("r.reg", ended(reg, form.turns));
    plat::RegistryStore r("Software\\Kelvora\\Test", dir.file("r.reg"));
    EXPECT_EQ(r.unreadable_lines(), 0u);
    EXPECT_EQ(r.get_string("Main", "name"), "value");
    EXPECT_EQ(r.get_dword("Main", "n"), 7u);
    EXPECT_EQ(r.get_string("Other", ""), "x");
    r.set_string("Main", "more", "y");
    ASSERT_TRUE(r.flush());
    plat::RegistryStore again("Software\\Kelvora\\Test", dir.file("r.reg"));
    EXPECT_EQ(again.get_string("Main", "name"), "value");
    EXPECT_EQ(again.get_string("Main", "more"), "y");
    EXPECT_EQ(again.get_string("Other", ""), "x");
  }
}

TEST(ProfileFile, IntegerValues) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"17", 17}, {"-5", -5}, {"+8", 8}, {"12abc", 12}, {"abc", 0},
               {"4294967295", -1}, {"8421504", 8421504}, {" 3 ", 3}};
  for (const Case& c : cases) EXPECT_EQ(plat::profile_int_value(c.text), c.value) << c.text;
}

TEST(ProfileFile, WritesCrLfKeepingOtherLines) {
  plat_test::TestDir dir;
  dir.write("b.ini", "; kept\n[A]\nx=1\n\n[B]\ny=2\n");
  const std::string path = dir.file("b.ini");
  ASSERT_TRUE(plat::write_private_profile_string("a", "Z", "3", path));
  ASSERT_TRUE(plat::write_private_profile_string("A", "X", "10", path));
  ASSERT_TRUE(plat::write_private_profile_string("C", "w", "\x82\xa0", path));
  EXPECT_EQ(raw(path), "; kept\r\n[A]\r\nx=10\r\nZ=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=\x82\xa0\r\n");
  ASSERT_TRUE(plat::write_private_profile_string("B", nullptr, nullptr, path));
  ASSERT_TRUE(plat::write_private_profile_string("A", "x", nullptr, path));
  EXPECT_EQ(raw(path), "; kept\r\n[A]\r\nZ=3\r\n\r\n[C]\r\nw=\x82\xa0\r\n");
}

TEST(ProfileFile, ResultsAreCutToTheCallersBuffer) {
  plat_test::TestDir dir;
  dir.write("c.ini", "[S1]\nk=abcdef\nj=1\n[S2]\n");
  const std::string path = dir.file("c.ini");
  char out[16];
  EXPECT_EQ(plat::get_private_profile_string("S1", "k", "", out, 4, path), 3u);
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(plat::get_private_profile_string("S1", "none", "default", out, sizeof out, path), 7u);
  EXPECT_STREQ(out, "default");
  EXPECT_EQ(plat::get_private_profile_string(nullptr, nullptr, "", out, sizeof out, path), 6u);
  EXPECT_EQ(std::string(out, 7), std::string("S1\0S2\0\0", 7));
  EXPECT_EQ(plat::get_private_profile_string(nullptr, nullptr, "", out, 6, path), 4u) << "a list cut ends in two NULs";
  EXPECT_EQ(std::string(out, 6), std::string("S1\0S\0\0", 6));
  EXPECT_EQ(plat::get_private_profile_string("S1", nullptr, "", out, sizeof out, path), 4u);
  EXPECT_EQ(std::string(out, 5), std::string("k\0j\0\0", 5));
  EXPECT_EQ(plat::get_private_profile_int("S1", "j", 5, path), 1);
  EXPECT_EQ(plat::get_private_profile_int("S1", "j", 5, dir.file("missing.ini")), 5);
}

TEST(ProfileFile, AFailedSaveLeavesTheOldFile) {
  plat_test::TestDir dir;
  dir.write("d.ini", "[A]\nx=1\n");
  plat::ProfileFile f(dir.file("d.ini"));
  f.load();
  f.set_int("A", "x", 2);
  ASSERT_TRUE(f.save());
  EXPECT_EQ(raw(dir.file("d.ini")), "[A]\r\nx=2\r\n");
  EXPECT_EQ(f.save_error(), 0);
  plat::ProfileFile nowhere(dir.file("no/such/dir/e.ini"));
  nowhere.set_int("A", "x", 1);
  EXPECT_FALSE(nowhere.save());
  EXPECT_EQ(nowhere.save_error(), ENOENT);
  // A folder in the file's place is not replaced, and the error says it
  // is one.
  ASSERT_EQ(::mkdir(dir.file("folder.ini").c_str(), 0755), 0);
  plat::ProfileFile folder(dir.file("folder.ini"));
  folder.set_int("A", "x", 1);
  EXPECT_FALSE(folder.save());
  EXPECT_EQ(folder.save_error(), EISDIR);
}

// Why a save failed is told as the errno of the step that failed, so the
// caller can name the cause.
TEST(ProfileFile, ASaveInAFolderThatCannotBeWrittenSaysAccessDenied) {
  if (m513_test::ran_unprivileged()) return;
  plat_test::TestDir dir;
  dir.write("d.ini", "[A]\nx=1\n");
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  plat::ProfileFile f(dir.file("d.ini"));
  ASSERT_TRUE(f.load());
  f.set_int("A", "x", 2);
  EXPECT_FALSE(f.save());
  EXPECT_EQ(f.save_error(), EACCES);
  ::chmod(dir.path().c_str(), 0755);
}

// A save that would write the bytes the file holds writes nothing (the
// file keeps its inode and time); a change, a file gone meanwhile or a
// mode asked for that it lacks is written.
TEST(ProfileFile, ASaveWritesOnlyAChange) {
  plat_test::TestDir dir;
  dir.write("s.ini", "[A]\r\nx=1\r\n");
  const std::string path = dir.file("s.ini");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  const auto same_inode = [&] {
    struct stat now {};
    return ::stat(path.c_str(), &now) == 0 && now.st_ino == before.st_ino;
  };
  plat::ProfileFile f(path);
  ASSERT_TRUE(f.load());
  f.set_int("A", "x", 1);
  f.remove_key("A", "none");
  ASSERT_TRUE(f.save());
  EXPECT_TRUE(same_inode()) << "the same bytes were written again";
  ASSERT_TRUE(plat::write_private_profile_string("A", "x", "1", path));
  ASSERT_TRUE(plat::write_private_profile_string("B", "gone", nullptr, path));
  EXPECT_TRUE(same_inode());

  f.set_int("A", "x", 2);
  ASSERT_TRUE(f.save());
  EXPECT_EQ(raw(path), "[A]\r\nx=2\r\n");
  EXPECT_FALSE(same_inode());
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  ASSERT_TRUE(f.save()) << "saved twice";
  EXPECT_TRUE(same_inode());
  ASSERT_TRUE(f.save(0600));
  struct stat now {};
  ASSERT_EQ(::stat(path.c_str(), &now), 0);
  EXPECT_EQ(now.st_mode & 0777, 0600u);
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_TRUE(f.save());
  EXPECT_EQ(raw(path), "[A]\r\nx=2\r\n");
}

}  // namespace

namespace {

// The lookups go through indexes: changes keep them true, a Shift-JIS
// name's trail byte is never folded, and the text keeps its order.
TEST(ProfileText, ChangesKeepTheLookupsTrue) {
  plat::ProfileText t = plat::ProfileText::parse("[S]\na=1\nA=2\n\n[T]\nk=v\n[s]\na=3\n");
  t.remove_key("S", "a");
  ASSERT_NE(t.find("S", "a"), nullptr);
  EXPECT_EQ(*t.find("S", "a"), "2") << "the next key of the name is the first now";
  t.set("S", "b", "4");
  t.set("s", "B", "5");
  EXPECT_EQ(*t.find("S", "b"), "5");
  t.remove_section("s");
  ASSERT_NE(t.find("S", "a"), nullptr);
  EXPECT_EQ(*t.find("S", "a"), "3") << "the second section of the name is the first now";
  t.set("T", "\x83\x61", "kana");
  EXPECT_EQ(t.find("T", "\x83\x41"), nullptr);
  EXPECT_NE(t.find("t", "\x83\x61"), nullptr);
  t.set("New", "x", "1");
  EXPECT_EQ(t.serialize(), "[T]\r\nk=v\r\n\x83\x61=kana\r\n[s]\r\na=3\r\n[New]\r\nx=1\r\n");
}

}  // namespace
