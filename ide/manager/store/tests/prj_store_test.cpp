// The INI store of the project and workspace files: what a file loads
// as, how values and numbers are looked up, and what a save writes.
#include <gtest/gtest.h>

#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/project_check.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

using namespace std::string_literals;

// Each test here writes bytes under dir, opens them and compares look-ups or the saved bytes. The
// ManProfile calls take no store argument: they all work on one current store, so a test opens or
// makes one before it reads, and the next open changes what the reads see.
class StoreTest : public ManagerTest {
 protected:
  void TearDown() override {
    // The current store outlives a test body, so it is closed here, before the base fixture is
    // torn down.
    ManProfileClose();
    ManagerTest::TearDown();
  }
  // The file's bytes loaded and saved again.
  std::string resaved(const std::string& bytes) {
    // Input and output have different names, so what is read back can only come from the save. The
    // checks are EXPECT because gtest's ASSERT macros do not compile in a function that returns a
    // value.
    const std::string path = write("in.ini", bytes);
    EXPECT_EQ(ManProfileOpen(path), 1);
    EXPECT_EQ(ManProfileSave(dir + "out.ini"), 1);
    return read(dir + "out.ini");
  }
  // "DEF" stands for "not returned": a missing section, a missing key and a value too long for
  // size all look the same to the caller.
  static std::string get(std::string_view section, const char* key, int64_t size = 10001) {
    std::string out;
    ManProfileGetString(section, key, "DEF", out, size);
    return out;
  }
};

TEST_F(StoreTest, LoadRules) {
  struct Case {
    const char* name;
    // A std::string and not a char pointer, since some cases hold zero bytes. A plain literal
    // would be cut at the first one, hence the s suffix or an explicit length: 12 counts "[A]",
    // LF, "k=ab", the zero, "cd" and LF.
    std::string in;
    std::string out;
  };
  // The line-end cases hang together: CR CR is two ends, so an empty line that closes the section
  // and drops y=2, while CR CR LF is a single end. In "every end in turn" h=4 therefore still
  // belongs to [A]. Saving ends every line with CR LF and puts an empty line after each section.
  const Case cases[] = {
      {"empty line ends a section", "[Tool]\nx=1\n\ny=2\n[RUNSET]\nz=3\n",
       "[Tool]\r\nx=1\r\n\r\n[RUNSET]\r\nz=3\r\n\r\n"},
      {"blank before the bracket is no section", "[A]\n [B]\nk=v\n", "[A]\r\nk=v\r\n\r\n"},
      {"a lone bracket is no section", "[A]\n[\nk=v\n", "[A]\r\nk=v\r\n\r\n"},
      {"keys before any section dropped", "k=v\n[A]\n", "[A]\r\n\r\n"},
      {"semicolon is no comment", "[A]\n;c=1\nnoequals\n", "[A]\r\n;c=1\r\n\r\n"},
      {"blanks and later equals signs kept", "[A]\nkey = value\na=b=c\n=x\n",
       "[A]\r\nkey = value\r\na=b=c\r\n=x\r\n\r\n"},
      {"duplicates kept in order", "[A]\nk=1\nk=2\n[a]\nk=3\n", "[A]\r\nk=1\r\nk=2\r\n\r\n[a]\r\nk=3\r\n\r\n"},
      {"CR LF and LF alike", "[A]\r\nk=1\r\nj=2\n", "[A]\r\nk=1\r\nj=2\r\n\r\n"},
      {"CR alone ends a line", "[A]\rk=1\rj=2\r", "[A]\r\nk=1\r\nj=2\r\n\r\n"},
      {"CR CR is an empty line", "[Tool]\rx=1\r\ry=2\r[RUNSET]\rz=3\r", "[Tool]\r\nx=1\r\n\r\n[RUNSET]\r\nz=3\r\n\r\n"},
      {"every end in turn", "[A]\r\nk=1\nj=2\ri=3\r\r\nh=4", "[A]\r\nk=1\r\nj=2\r\ni=3\r\nh=4\r\n\r\n"},
      {"a CR before a zero byte ends its line", "[A]\nk=v\r\0\n"s, "[A]\r\nk=v\r\n\r\n"},
      {"end-of-file mark ends the text", "[A]\nk=1\n\x1a[B]\nj=2\n", "[A]\r\nk=1\r\n\r\n"},
      {"empty section name takes no keys", "[]\nk=1\n[A]\n", "[]\r\n\r\n[A]\r\n\r\n"},
      {"a zero byte ends its line", std::string("[A]\nk=ab\0cd\n", 12), "[A]\r\nk=ab\r\n\r\n"},
      {"last line without an end", "[A]\nk=1", "[A]\r\nk=1\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(resaved(c.in), c.out) << c.name;
}

TEST_F(StoreTest, SavedFormComesBackByteForByte) {
  const std::string once = resaved("[V]\r\nDLLVer=02.3007.00.1\r\n\r\n[MEMBER]\r\nF0=1\r\nF1=0 c my file.c\r\n\r\n");
  EXPECT_EQ(resaved(once), once);
  // What a file read gives, saved, reads back as the same: whatever its
  // line ends, and with a CR or a zero byte inside a line.
  for (const std::string& in : {"[A]\nk=v\r\0\n"s, "[A]\nk=v\0\r\nj=w\r\rx\n"s,
                                std::string("[A]\r\r\r[B]\rk=\r=\r\r\n"), std::string("[A]\nk=a\rb=c\n")}) {
    // The first save is compared with the second and not with the input, because loading may drop
    // bytes, such as what follows a zero byte in a line.
    const std::string first = resaved(in);
    EXPECT_EQ(resaved(first), first) << ::testing::PrintToString(in);
  }
}

TEST_F(StoreTest, StringReadsAndBufferSizes) {
  write("s.ini", "[S]\nseven=1234567\neight=12345678\nnine=123456789\nten=1234567890\nnoset=NOSET\n");
  ASSERT_EQ(ManProfileOpen(dir + "s.ini"), 1);
  // With size 10 the 7-byte value is returned and the 8-byte one is not, so the longest value that
  // comes back has size - 3 bytes. A longer one gives the default, never a shortened value.
  EXPECT_EQ(get("S", "seven", 10), "1234567");
  EXPECT_EQ(get("S", "eight", 10), "DEF");  // size - 2 bytes
  EXPECT_EQ(get("S", "nine", 10), "DEF");   // size - 1 bytes
  EXPECT_EQ(get("S", "ten", 10), "DEF");    // does not fit
  EXPECT_EQ(get("S", "ten"), "1234567890");
  EXPECT_EQ(get("s", "SEVEN"), "1234567");  // names without case
  EXPECT_EQ(get("S", "missing"), "DEF");
  EXPECT_EQ(get("T", "seven"), "DEF");
  EXPECT_EQ(get("S", nullptr), "DEF");
}

TEST_F(StoreTest, SharedReadPositionWalksDuplicateKeys) {
  write("k.ini", "[S]\nK=1\nK=2\n");
  ASSERT_EQ(ManProfileOpen(dir + "k.ini"), 1);
  // A read moves the position, so it is set to a known start first. Each read then goes on after
  // the entry found last: "1", then "2", then round to "1" again.
  ManSetSharedReadPosition(0);
  EXPECT_EQ(get("S", "K"), "1");
  EXPECT_EQ(get("S", "K"), "2");
  EXPECT_EQ(get("S", "K"), "1");
}

TEST_F(StoreTest, MemberSectionIndexFindsEveryKey) {
  std::string text = "[Member]\n";
  for (int i = 0; i < 3000; ++i) {
    const std::string n = std::to_string(i);
    text.append("F").append(n).append("=v").append(n).append("\n");
  }
  write("m.ini", text);
  ASSERT_EQ(ManProfileOpen(dir + "m.ini"), 1);
  // Without this check the reads below could pass by a plain scan and prove nothing about the
  // index.
  ASSERT_TRUE(ManProfileCurrent()->FindSection("MEMBER")->HasIndex());
  // The order jumps from the last key back to the first, so a walk that only goes forward would
  // not do. The lower-case "f" shows that the index ignores case too.
  for (int i : {2999, 0, 1500, 7}) {
    std::string key = "f", want = "v";
    key += std::to_string(i);
    want += std::to_string(i);
    EXPECT_EQ(get("MEMBER", key.c_str()), want);
  }
}

TEST_F(StoreTest, Numbers) {
  write("n.ini",
        "[N]\na=12abc\nb=\nc=x\nd=-1\ne=4294967295\nf=99999999999\ng=  +7\nh=-4294967295\n[n]\nlater=5\n");
  ASSERT_EQ(ManProfileOpen(dir + "n.ini"), 1);
  // A key without digits gives 0; only a missing key gives the default 42. Values within 64 bits
  // keep their low 32 bits, so 4294967295 is -1 and -4294967295 is 1. For f the low bits would be
  // 1215752191, yet -1 is expected. "later" stands only in the second [n], which a number read
  // reaches as well.
  const std::pair<const char*, int32_t> cases[] = {{"a", 12},  {"b", 0},  {"c", 0},     {"d", -1},     {"e", -1},
                                                   {"f", -1},  {"g", 7},  {"h", 1},     {"later", 5},  {"none", 42}};
  for (const auto& [key, want] : cases) EXPECT_EQ(ManProfileGetInt("N", key, 42), want) << key;
  // A string read looks only at the first section of the name.
  EXPECT_EQ(get("N", "later"), "DEF");
}

TEST_F(StoreTest, WritesAndDeletes) {
  ManProfileNew(dir + "w.ini");
  ManProfileWriteString("B", "k", "1");
  ManProfileWriteString("b", "k", "2");  // the same section, the same entry
  // Adding never replaces: the write before it turned k=1 into k=2, and this puts a second k
  // behind it.
  ManProfileAddString("B", "k", "3");
  // A null key makes the section if there is none. On a section that exists, as with B further
  // down, it removes the entries and keeps the header.
  ManProfileWriteString("Empty", nullptr, nullptr);
  ManProfileAddString("SubPrj-A", "Count", "0");
  ManProfileAddString("SubPrj-B", "Count", "0");
  ManProfileAddString("subprj-C", "Count", "0");
  // The prefix is compared with case, so [subprj-C] stays, although deleting by full name takes
  // "EMPTY" for [Empty].
  ManProfileDeleteSectionsWithPrefix("SubPrj-");
  ASSERT_EQ(ManProfileSave(dir + "w.ini"), 1);
  EXPECT_EQ(read(dir + "w.ini"), "[B]\r\nk=2\r\nk=3\r\n\r\n[Empty]\r\n\r\n[subprj-C]\r\nCount=0\r\n\r\n");
  ManProfileDeleteSection("EMPTY");
  ManProfileWriteString("B", nullptr, nullptr);
  EXPECT_EQ(ManProfileCurrent()->Text(), "[B]\r\n\r\n[subprj-C]\r\nCount=0\r\n\r\n");
}

TEST_F(StoreTest, LookUpsAfterDeletionsFindTheSectionsLeft) {
  write("d.ini", "[A]\nk=1\n\n[B]\nk=2\n\n[a]\nk=3\n");
  ASSERT_EQ(ManProfileOpen(dir + "d.ini"), 1);
  // Both names are looked up before anything is deleted, so a place remembered from then would
  // show up as a wrong answer later.
  EXPECT_EQ(get("B", "k"), "2");
  EXPECT_EQ(get("A", "k"), "1");
  // Only the first section of the name goes. [a] is then the first match for "A", and the read
  // gives 3.
  ManProfileDeleteSection("A");
  EXPECT_EQ(get("A", "k"), "3");
  EXPECT_EQ(get("B", "k"), "2");
  ManProfileDeleteSectionsWithPrefix("B");
  EXPECT_EQ(get("A", "k"), "3");
  EXPECT_EQ(get("B", "k"), "DEF");
  ManProfileAddString("B", "k", "4");
  EXPECT_EQ(get("B", "k"), "4");
}

TEST_F(StoreTest, ALoadOfOneSectionKeepsOnlyItsCopies) {
  const std::string path = write("one.prj", "[Version]\nv=1\n\n[PRJKIND]\nmode=1\n\n[MEMBER]\nF0=0\n\n[prjkind]\nx=2\n");
  CPrjFile store(path);
  // The section name is matched without case, and both copies keep their own spelling and file
  // order.
  ASSERT_EQ(store.Load(path, "PrjKind"), 1);
  EXPECT_EQ(store.Text(), "[PRJKIND]\r\nmode=1\r\n\r\n[prjkind]\r\nx=2\r\n\r\n");
  CPrjFile none(dir + "absent.prj");
  EXPECT_EQ(none.Load(dir + "absent.prj", "PRJKIND"), 0);
  EXPECT_TRUE(none.Sections().empty());
}

TEST_F(StoreTest, SectionListing) {
  write("l.ini", "[L]\na=1\nb=22\n");
  ASSERT_EQ(ManProfileOpen(dir + "l.ini"), 1);
  std::string out;
  // The count is 4 + 5 = 9: each entry with its closing zero. The extra zero that ends the list is
  // in the text, which has 10 bytes, but not in the count.
  EXPECT_EQ(ManProfileGetSection("L", out, 100), 9);
  EXPECT_EQ(out, std::string("a=1\0b=22\0\0", 10));
  // A list that does not fit returns size - 2, here 7, and leaves the text empty, so a result
  // above zero alone does not mean there are entries.
  EXPECT_EQ(ManProfileGetSection("L", out, 9), 7);
  EXPECT_TRUE(out.empty());
}

TEST_F(StoreTest, HandleStoresAndFailures) {
  // A file that does not exist still gives a store, an empty one, and the save further down
  // creates the file under the path given here.
  CPrjFile* missing = ManPrjFileOpen(dir + "none.wsp", 1);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->Sections().empty());
  EXPECT_EQ(ManPrjFileGetInt(missing, "A", "k", 3), 3);
  ManPrjFileAddString(missing, "A", "k", "v");
  EXPECT_EQ(ManPrjFileSave(missing), 1);
  EXPECT_EQ(read(dir + "none.wsp"), "[A]\r\nk=v\r\n\r\n");
  ManPrjFileClose(missing);
  ManPrjFileClose(nullptr);

  EXPECT_EQ(ManProfileOpen(dir + "absent.prj"), 0);
  // A failed open reports 0 but still leaves a current store, so a non-null pointer is no sign of
  // success.
  EXPECT_NE(ManProfileCurrent(), nullptr);
  // A folder cannot be replaced by a saved store.
  mkdir("folder.prj");
  EXPECT_EQ(ManProfileSave(dir + "folder.prj"), 0);
  EXPECT_EQ(ManProfileOpen(dir + "folder.prj"), 0);
}

TEST_F(StoreTest, SaveKeepsTheModeOfTheFileItReplaces) {
  const std::string path = write("mode.prj", "[A]\n");
  // 0640 differs from the 0644 a new file gets under the common umask 022, so a mode that was not
  // carried over would be noticed.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  ASSERT_EQ(ManProfileOpen(path), 1);
  ASSERT_EQ(ManProfileSave(path), 1);
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

// What a program that takes in IDE projects learns of a file before it
// makes anything of it: refused as the manager's read would refuse it.
TEST_F(StoreTest, AProjectFileIsCheckedAsTheManagerReadsIt) {
  const std::string good =
      "[Version]\nDLLVer=02.3007.00.1\nPRJVer=1\n\n[PRJKIND]\nmode=1\n\n[CPUTYPE]\nCpuSerise=513\n\n"
      "[PrjInfo]\nCount=2\nPrjInfo-0=Debug\nPrjInfo-1=Release\nActive=Debug\n\n";
  // Replaces the first match only. The text must occur in good, or replace throws on the npos
  // position.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // empty: taken
  };
  // The empty and the cut file both name [CPUTYPE], so that key is checked before [PRJKIND]. With
  // the huge count, PrjInfo-0 and PrjInfo-1 are there and the check stops at the first gap,
  // PrjInfo-2, instead of running through the count.
  const Case cases[] = {
      {"a project", good, ""},
      {"empty", "", "E4200W: The format of the project file is not correct.\n%s [CPUTYPE]-[CpuSerise]"},
      {"cut short", good.substr(0, 14), "E4200W: The format of the project file is not correct.\n%s [CPUTYPE]-[CpuSerise]"},
      {"no kind", with("mode=1", "kind=1"), "E4200W: The format of the project file is not correct.\n%s [PRJKIND]-[mode]"},
      {"a count past its names", with("Count=2", "Count=2147483647"),
       "E4200W: The format of the project file is not correct.\n%s [PrjInfo]-[PrjInfo-2]"},
      {"no active", with("Active=Debug", "Act=Debug"),
       "E4200W: The format of the project file is not correct.\n%s [PrjInfo]-[Active]"},
      {"an old load-module tool", good + "[RUNSET]\nTool=1\n",
       "E4200W: The format of the project file is not correct.\n%s [RUNSET]-[Tool]"},
  };
  for (const Case& c : cases) {
    const std::string path = write("p.prj", c.text);
    const std::optional<ManProjectRefusal> r = ManCheckProjectFile(path);
    std::string want = c.message;
    // The path is known only after the write, so it is put in here. A case that is taken has no %s
    // and stays empty, which matches the "" used when there is no refusal.
    if (const size_t at = want.find("%s"); at != std::string::npos) want.replace(at, 2, path);
    EXPECT_EQ(r ? ManProjectRefusalText(*r, false) : "", want) << c.name;
  }
  EXPECT_EQ(ManProjectRefusalText(*ManCheckProjectFile(dir + "none.prj"), false), "E4138W: File not found.\n" + dir + "none.prj");
  // A folder exists but cannot be read as a file, so its code differs from that of a missing path.
  EXPECT_EQ(ManProjectRefusalText(*ManCheckProjectFile(dir), false), "E4132W: The file cannot be read.\n" + dir);
}

}  // namespace
