// The manager's reading of CPU-information files, against small files and
// against the series' own file.
#include "ide/manager/series/cpu_info_access.h"

#include <gtest/gtest.h>

#include "common/cpuinfo/cpuinfo.h"
#include "ide/manager/tests/manager_fixture.h"

// Declared by hand with C linkage, so it must be kept in step with the definition: a C name
// carries no parameter types for the linker to compare.
extern "C" int UviManDLLCheckCPUInfoVersion(int);

namespace {

class CpuInfoAccessTest : public ManagerTest {
 protected:
  ManCpuInfoAccess access;
};

TEST_F(CpuInfoAccessTest, VersionOfTheHeaderAgainstTheSeries) {
  struct Case {
    const char* bytes;
    int expected;
  };
  // The version is the number after the first line's comma. 3 is the lowest accepted, and 14 must
  // pass as a number, since compared as text it would sort below 3. An empty file is told apart
  // from one that cannot be opened.
  const Case cases[] = {
      {"513,2\r\nKQ1,RQN16L\r\n", kManCpuInfoTooOld},
      {"513,3\r\n", kManCpuInfoUsable},
      {"513,14\n", kManCpuInfoUsable},
      {"513\n", kManCpuInfoTooOld},  // no comma: version 0
      {"513,x\n", kManCpuInfoTooOld},
      {"", kManCpuInfoNoHeader},
  };
  for (const Case& c : cases) {
    const std::string path = write("v.csv", c.bytes);
    EXPECT_EQ(access.CheckCpuInfoFileVersion(path), c.expected) << c.bytes;
  }
  EXPECT_EQ(access.CheckCpuInfoFileVersion(dir + "missing.csv"), kManCpuInfoUnreadable);
  EXPECT_EQ(access.CheckCpuInfoFileVersion(""), kManCpuInfoUnreadable);
}

TEST_F(CpuInfoAccessTest, FieldsKeepTheirBlanksAndEndAtTheLastSeparator) {
  struct Case {
    const char* line;
    int n;
    const char* expected;
  };
  // Fields count from 0, and one past the last reads as empty. White space is trimmed only at the
  // end of the line, so the blanks around a middle field survive.
  const Case cases[] = {
      {"KQ1,RQN16L \r\n", 1, "RQN16L"},  // trailing white space of the line goes
      {"KQ1, RQN16L ,x", 1, " RQN16L "},
      {"KQ1,RQN16L", 3, ""},
      {"KQ1,RQN16L\r\n", 1, "RQN16L"},
      {"KQ1,", 1, ""},
      {"KQ1,,", 2, ""},
      {"KQ1", 0, "KQ1"},
      {"", 0, ""},
      {"a,b", -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ManCpuInfoAccess::SplitCsvLine(c.line, c.n), c.expected) << c.line << c.n;
  EXPECT_EQ(ManCpuInfoAccess::SplitColonField("1:0xFF8000:0xFFFFFF:CR", 3), "CR");
  EXPECT_EQ(ManCpuInfoAccess::SplitColonField("1:0xFF8000", 2), "");
}

TEST_F(CpuInfoAccessTest, RowsOfForeignFamiliesAreInvisible) {
  // The first row with the chip's name decides the lookup. KQA's first row is of a foreign family,
  // so its second row is not found, and KQB fails because the blank after its family is part of
  // the field. The chip listing judges each row by itself, so KQA does appear there.
  const std::string path = write("c.csv",
                                 "513,14\r\n"
                                 "KQA,XYZ16,foreign first\r\n"
                                 "KQA,RQN16L,series second\r\n"
                                 "KQB,RQN16L ,blank after the family\r\n"
                                 "KQC\r\n"
                                 "KQD,RQN16F,d   \r\n"
                                 "KQE,RQN16L,e\r\n"
                                 "KQE,RQN16L,e again\r\n");
  EXPECT_EQ(access.GetCpuInfoRow(path, "KQA"), "");
  EXPECT_EQ(access.GetCpuInfoRow(path, "KQB"), "");
  EXPECT_EQ(access.GetCpuInfoRow(path, "KQC"), "");
  EXPECT_EQ(access.GetCpuInfoRow(path, "KQD"), "KQD,RQN16F,d");
  EXPECT_EQ(access.GetCpuInfoRow(path, "kqd"), "");
  EXPECT_EQ(access.GetCpuInfoRow(path, "KQE"), "KQE,RQN16L,e");
  EXPECT_EQ(access.GetCpuInfoRow("", "KQE"), "");

  // The list is added to, not replaced: RQN16F is already in it and is not repeated.
  std::vector<std::string> families = {"RQN16F"};
  access.ListCpuInfoFamilies(path, families);
  EXPECT_EQ(families, (std::vector<std::string>{"RQN16F", "RQN16L"}));

  std::vector<std::string> chips;
  access.ListCpuInfoChips(path, "RQN16L", chips);
  // Unlike families, chips are listed once per row, so KQE comes twice.
  EXPECT_EQ(chips, (std::vector<std::string>{"KQA", "KQE", "KQE"}));
  chips.clear();
  access.ListCpuInfoChips(path, "XYZ16", chips);
  access.ListCpuInfoChips(path, "", chips);
  access.ListCpuInfoChips(dir + "missing.csv", "RQN16L", chips);
  EXPECT_TRUE(chips.empty());
}

TEST_F(CpuInfoAccessTest, LongLinesAreReadWhole) {
  // The second lookup shows that the line after the long one is still found at its proper start.
  const std::string tail(30000, 'x');
  const std::string path = write("long.csv", "513,14\n" + std::string("KQL,RQN16L,") + tail + "\nKQM,RQN16L,m\n");
  EXPECT_EQ(access.GetCpuInfoRow(path, "KQL"), "KQL,RQN16L," + tail);
  EXPECT_EQ(access.GetCpuInfoRow(path, "KQM"), "KQM,RQN16L,m");
}

TEST_F(CpuInfoAccessTest, SeriesFileGivesTheRowTheAssemblerReads) {
  const std::string path = std::string(M513_SOURCE_DIR) + "/lib/513/513.csv";
  EXPECT_EQ(access.CheckCpuInfoFileVersion(path), kManCpuInfoUsable);
  const std::string row = access.GetCpuInfoRow(path, "KQ51242");
  ASSERT_FALSE(row.empty());

  // The assembler's own reader serves as the reference, so both ways of splitting the row must
  // agree on these columns.
  cpui::Reader reader;
  ASSERT_EQ(reader.look_up(cpui::Series::k513, "KQ51242", "", path), cpui::kFound);
  for (int n : {0, 1, 2, 4, 15, 38, 39, 47}) {
    std::string expected;
    reader.column_text(n, expected);
    EXPECT_EQ(ManCpuInfoAccess::SplitCsvLine(row, n), expected) << n;
  }
  std::vector<std::string> chips;
  access.ListCpuInfoChips(path, "RQN16L", chips);
  EXPECT_NE(std::find(chips.begin(), chips.end(), "KQ51242"), chips.end());
}

TEST_F(CpuInfoAccessTest, SeriesFilesAreTheMainOneThenTheFolderByName) {
  write("root/lib/513/513.csv", "513,14\n");
  // b is written before a, so the order of creation cannot pass for the order by name. The
  // upper-case extension counts, while the text file and the directory named like a list file must
  // be left out.
  write("root/lib/513/cpu_info/b.CSV", "513,14\n");
  write("root/lib/513/cpu_info/a.csv", "513,14\n");
  write("root/lib/513/cpu_info/notes.txt", "");
  mkdir("root/lib/513/cpu_info/folder.csv");
  ASSERT_TRUE(plat::set_child_variable("LUMTRA", dir + "root"));
  const std::string lib = dir + "root/lib/513/";
  EXPECT_EQ(ManCpuInfoAccess::ListSeriesFiles(),
            (std::vector<std::string>{lib + "513.csv", lib + "cpu_info/a.csv", lib + "cpu_info/b.CSV"}));
}

// The debugger asks whether the CPU information is of the version it needs:
// the version in the series' own file answers, not the oldest one the
// series' tools accept.
TEST_F(CpuInfoAccessTest, TheDebuggersVersionCheckReadsTheSeriesFile) {
  ASSERT_TRUE(plat::set_child_variable("LUMTRA", dir + "root"));
  EXPECT_EQ(UviManDLLCheckCPUInfoVersion(4), 0) << "no file: no CPU information to trust";
  write("root/lib/513/513.csv", "513,14\r\nKQ1,RQN16L\r\n");
  // The file's version 14 satisfies a request for 4 or 14 but not for 15.
  EXPECT_EQ(UviManDLLCheckCPUInfoVersion(4), 1);
  EXPECT_EQ(UviManDLLCheckCPUInfoVersion(14), 1);
  EXPECT_EQ(UviManDLLCheckCPUInfoVersion(15), 0);
  // Version 3 passes the tools' own check, yet it is below the 4 asked for. The same path is
  // rewritten, so an answer remembered from the earlier file would fail here.
  write("root/lib/513/513.csv", "513,3\r\n");
  EXPECT_EQ(UviManDLLCheckCPUInfoVersion(4), 0);
}

}  // namespace
