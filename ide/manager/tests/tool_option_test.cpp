/*
 * Checks the tool option objects and the helpers around them: parsing, include lists, option files
 * on disk and the version text of a tool. The file tests work in the fixture's own folder and read
 * the outcome back from disk, while the fixture's host collects the message boxes and supplies
 * their answers. The version tests write small shell scripts, run them as tools and watch the
 * temporary folder and the builder's operation slot. Boxes add up within a test, so the expected
 * counts depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ide/manager/options/include_list.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/options/tool_version.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

using ToolOptions = ManagerTest;

TEST_F(ToolOptions, KindsAndTheBase) {
  EXPECT_EQ(CToolOption().GetToolKind(), -1);
  EXPECT_EQ(CToolOptionCpl().GetToolKind(), 0);
  EXPECT_EQ(CToolOptionAsm().GetToolKind(), 1);
  CToolOption base;
  std::string text, other;
  EXPECT_EQ(base.LoadOptions(text, other, 1, 0, nullptr), 1);
  EXPECT_EQ(base.GetIncludeCount(), -1);
  EXPECT_EQ(base.GetSwitchName(0), "");
  EXPECT_EQ(base.SetOption(0, 1, 0), 0);
  // The output starts with text in it, so the test shows that a refused call also clears what the
  // caller passed in.
  std::string out = "x";
  EXPECT_EQ(base.MakeCommandLine("a", "b", "c", out, "", kManCommandBuffer), 0);
  EXPECT_EQ(out, "");
  for (int kind : {1, 2, 14}) EXPECT_EQ(ManIsCSourceKind(kind), kind != 2) << kind;
  EXPECT_EQ(ManIsAsmSourceKind(2), 1);
  EXPECT_EQ(ManIsAsmSourceKind(1), 0);
}

TEST_F(ToolOptions, EmptyTextChangesNothing) {
  CToolOptionAsmSeries a;
  // The switch is set before the parse, so a parser that reset its options before finding nothing
  // to read would be caught.
  a.SetDebugInfo(1);
  EXPECT_EQ(a.ParseOptions(""), 1);
  EXPECT_EQ(a.ParseOptions("\r\n\r\n"), 1);
  EXPECT_EQ(a.GetDebugInfo(), 1);
  CToolOptionCplSeries c;
  c.SetSwitchG(1);
  EXPECT_EQ(c.ParseOptions("  "), 1);
  EXPECT_EQ(c.GetSwitchG(), 1);
}

TEST_F(ToolOptions, IncludeListOfARun) {
  const std::string run = mkdir("project");
  write("project/a.h");
  write("project/A.h");
  write("project/b.h");
  const std::string other = write("lib/std.h");
  write("project/list.tpi", "*first note\na.h\n" + other + "\r\n  b.h  \nmissing.h\nA.h\na.h\n\n*second note\n");
  // The list starts with b.h already in it, so the b.h line adds nothing and the second a.h is
  // dropped too. New files follow in the order of the list, with relative names joined to the run
  // folder, the full path kept as it is, and blanks and carriage returns cut off. Lines with a
  // leading star go to the notes, star included.
  std::vector<std::string> files = {run + "/b.h"}, notes;
  ManReadIncludeList(run, run + "/list.tpi", files, notes);
  // A missing header is passed over; a.h and A.h are two files.
  EXPECT_EQ(files, (std::vector<std::string>{run + "/b.h", run + "/a.h", other, run + "/A.h"}));
  EXPECT_EQ(notes, (std::vector<std::string>{"*first note", "*second note"}));
  std::vector<std::string> none;
  ManReadIncludeList(run, run + "/no.tpi", none, notes);
  EXPECT_TRUE(none.empty());
}

TEST_F(ToolOptions, TextFileIsWrittenWhole) {
  const std::string path = mkdir("opt") + "/p.opc";
  // The old text is the longer one, so writing over it without cutting the file would leave its
  // tail behind.
  write("opt/p.opc", "an old option file that is longer than the new one\r\n");
  EXPECT_EQ(CToolOption::WriteTextFile(path, "-g\r\n-cwno\r\n"), 1);
  EXPECT_EQ(read(path), "-g\r\n-cwno\r\n");
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir + "opt")) ++entries;
  EXPECT_EQ(entries, 1u) << "no work file is left";
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ToolOptions, TextFileHoldingTheTextIsLeftAlone) {
  const std::string path = mkdir("opt") + "/p.opl";
  const std::string text = "-g\r\n\"a.obj\"\r\n";
  // Gives the file a fixed old time, so that any later write shows as a newer one. The assertion
  // inside returns from the lambda alone and does not stop the test.
  const auto dated = [&] {
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
  };
  const auto unchanged = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_mtim.tv_sec == 1000000000;
  };
  write("opt/p.opl", text);
  dated();
  EXPECT_EQ(CToolOption::WriteTextFile(path, text), 1);
  EXPECT_TRUE(unchanged()) << "the same bytes are not written again";
  // Any other bytes are: a longer text, a shorter one, another of the
  // same length.
  for (const std::string& other : {text + "-w\r\n", std::string("-g\r\n"), std::string("-G\r\n\"a.obj\"\r\n")}) {
    // The date is set again in each round because the write before it made the file new. The last
    // text differs from the first in the case of one letter, so comparing lengths would not be
    // enough.
    dated();
    EXPECT_EQ(CToolOption::WriteTextFile(path, other), 1);
    EXPECT_EQ(read(path), other);
    EXPECT_FALSE(unchanged()) << other;
  }
  // A FIFO under the name is neither waited on nor taken for the file.
  const std::string fifo = dir + "opt/q.opl";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Opening a FIFO to read normally blocks until a writer comes, so a plain open for the
  // comparison would hang here. The call fails with a message box instead.
  EXPECT_EQ(CToolOption::WriteTextFile(fifo, ""), kManAnswerCancel);
  EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(ToolOptions, TextFileThatCannotBeWrittenAsksToRetry) {
  const std::string path = dir + "missing/p.opc";
  // On failure the result is the user's answer to the box, and 1 stands for a written file. With
  // no answer set, the fixture's host cancels.
  EXPECT_EQ(CToolOption::WriteTextFile(path, "-g\r\n"), kManAnswerCancel);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].style & kManButtonMask, kManBoxRetryCancel);
  EXPECT_NE(host.boxes[0].text.find(path), std::string::npos);
  host.answer(kManAnswerRetry);
  // Retry is handed back and not acted on: the function makes one attempt for each call, and the
  // caller has to call again.
  EXPECT_EQ(CToolOption::WriteTextFile(path, "-g\r\n"), kManAnswerRetry);
  mkdir("missing");
  EXPECT_EQ(CToolOption::WriteTextFile(path, "-g\r\n"), 1) << "written once the folder is there";
  // A folder in the file's place is never replaced.
  mkdir("folder.opa");
  EXPECT_EQ(CToolOption::WriteTextFile(dir + "folder.opa", "-g\r\n"), kManAnswerCancel);
  EXPECT_TRUE(std::filesystem::is_directory(dir + "folder.opa"));
}

class VersionQuery : public ManagerTest {
 protected:
  // The settings have to exist before TMP can be set in them. TMP points to a folder of this test
  // alone, so tmp_empty sees just what the query leaves behind.
  void SetUp() override {
    ManagerTest::SetUp();
    ManCreateSettings();
    ManGetSettings()->SetEnvVar({"TMP", mkdir("tmp")});
  }
  std::string tool(const std::string& name, const std::string& script) {
    const std::string path = write("bin/" + name, "#!/bin/sh\n" + script);
    ::chmod(path.c_str(), 0755);
    return path;
  }
  bool tmp_empty() { return std::filesystem::is_empty(dir + "tmp"); }
};

TEST_F(VersionQuery, FirstLineOfTheVersionSwitch) {
  // The stand-in prints its arguments, so the line shows the switch too.
  const std::string qasm = tool("qasm", "echo \"  Assembler V1.0 $1  \"\necho second line\n");
  std::string out;
  EXPECT_EQ(ManGetToolVersionText(1, qasm, out), 1);
  // The script prints blanks at both ends and a second line. The result is the first line with the
  // blanks trimmed.
  EXPECT_EQ(out, "Assembler V1.0 -V");
  EXPECT_TRUE(tmp_empty()) << "the output file is removed";
  EXPECT_EQ(ManGetSettings()->builder().GetRunningOperation(), kManOpNone) << "the slot is given back";
}

TEST_F(VersionQuery, NoVersionLine) {
  struct Case {
    int kind;
    const char* script;
  } cases[] = {
      {1, "echo '*** cannot run'\n"}, {1, "exit 0\n"}, {1, "echo\necho V2\n"}, {5, "echo V1\n"}, {-1, "echo V1\n"},
  };
  // The scripts give an error line starting with stars, no output, and an empty first line, after
  // which V2 is not looked for. Kinds 5 and -1 give no text even though their script prints a good
  // line.
  for (const Case& c : cases) {
    const std::string path = tool("stand-in", c.script);
    // Old text in the output shows that a failed query clears it, so a caller never displays the
    // version of an earlier tool.
    std::string out = "old";
    EXPECT_EQ(ManGetToolVersionText(c.kind, path, out), 0) << c.script;
    EXPECT_EQ(out, "");
  }
  std::string out;
  EXPECT_EQ(ManGetToolVersionText(1, dir + "bin/none", out), 0) << "a program that cannot start";
  EXPECT_EQ(ManGetToolVersionText(1, "", out), 0);
}

TEST_F(VersionQuery, WaitsForNoOtherOperation) {
  const std::string qcc = tool("qcc", "echo C Compiler V2\n");
  // The query needs the builder's single operation slot. While a build holds it, the call returns
  // 0 at once, and the same call succeeds after EndOperation.
  ASSERT_EQ(ManGetSettings()->builder().BeginOperation(kManOpBuild), 1);
  std::string out;
  EXPECT_EQ(ManGetToolVersionText(0, qcc, out), 0);
  ManGetSettings()->builder().EndOperation();
  EXPECT_EQ(ManGetToolVersionText(0, qcc, out), 1);
  EXPECT_EQ(out, "C Compiler V2");
}

}  // namespace
