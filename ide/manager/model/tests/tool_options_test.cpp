// A configuration's tool-option entries and the option objects made from
// them (the compiler's and the assembler's stand for every kind).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/options/tool_option.h"

namespace {

// Each test starts with a new project sample.prj, its current configuration and two members, one
// for the compiler and one for the assembler. The plain pointers belong to the open workspace and
// end with it.
class ToolOptionsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    open_workspace();
    project = ManGetWorkspace()->CreateProject(new_project("sample.prj"));
    ASSERT_NE(project, nullptr);
    config = project->GetCurrentConfig();
    main = add_file(*project, "main.c");
    sum = add_file(*project, "sum.asm");
  }
  // Writes the entry list as short texts: "0" is the configuration's own entry of kind 0,
  // "0:main.c" the entry main.c has for the same kind. The -1 asks for entries of every kind.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (ManPos p = config->GetFirstToolOptionEntryPos(-1); p != nullptr;) {
      const CManToolOptionEntry* e = config->GetNextToolOptionEntry(p);
      out.push_back(std::to_string(e->GetKind()) + (e->GetMember() != nullptr ? ":" + e->GetMember()->GetName() : ""));
    }
    return out;
  }
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
  CManFileMember* main = nullptr;
  CManFileMember* sum = nullptr;
};

TEST_F(ToolOptionsTest, EntriesRunByKindWithMembersAfterTheirKind) {
  // A new configuration has one entry of its own for each of the kinds 0 to 5, and the members
  // have none.
  EXPECT_EQ(entries(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  // The assembler entry is set first on purpose: the list is ordered by kind, not by the time of
  // setting, so 0:main.c still comes before 1:sum.asm.
  config->SetToolOptionEntry(sum, "-g\r\n", kManToolAssembler, "", kManStampNow);
  config->SetToolOptionEntry(main, "-O 1\r\n", kManToolCompiler, "", kManStampNow);
  EXPECT_EQ(entries(), (std::vector<std::string>{"0", "0:main.c", "1", "1:sum.asm", "2", "3", "4", "5"}));

  // The configuration's own entries stay; a member's goes with its member.
  EXPECT_EQ(config->RemoveToolOptionEntry(config->GetFirstToolOptionEntryPos(kManToolCompiler)), 0);
  EXPECT_EQ(config->RemoveToolOptionEntry(nullptr), 0);
  // Removing the member takes its entry out of the configuration too; an entry left behind would
  // point at a member that is gone.
  project->RemoveMember(sum);
  EXPECT_EQ(entries(), (std::vector<std::string>{"0", "0:main.c", "1", "2", "3", "4", "5"}));
  // This removes the entry alone. main.c remains in the project and its link to the entry must be
  // cleared with it.
  EXPECT_EQ(config->RemoveToolOptionEntry(main->GetOptionEntry(0)), 1);
  EXPECT_EQ(main->GetOptionEntry(0), nullptr);
  EXPECT_EQ(entries(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(ToolOptionsTest, OptionObjectsFromTheMemberOrTheConfiguration) {
  // main.c has no entry yet, so asking for its options gives those of the configuration. The texts
  // are compared with a request that names no member.
  std::unique_ptr<CToolOption> project_level = config->GetToolOption(kManToolCompiler, main, 1);
  ASSERT_NE(project_level, nullptr);
  const std::string config_text = project_level->RenderOptions(1, 0, 0);
  EXPECT_EQ(config_text, config->GetToolOption(kManToolCompiler, nullptr, 1)->RenderOptions(1, 0, 0));
  EXPECT_NE(config_text.find("-model SMALL"), std::string::npos);

  // From here on the member's own entry is used in place of the configuration's. The free text
  // "-lsnx ON" is held apart from the rendered options and read with GetOtherOptions.
  config->SetToolOptionEntry(main, "-O 2\r\n", kManToolCompiler, "-lsnx ON", kManStampNow);
  std::unique_ptr<CToolOption> own = config->GetToolOption(kManToolCompiler, main, 1);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own->RenderOptions(1, 0, 0), config_text);
  EXPECT_NE(own->RenderOptions(1, 0, 0).find("-O 2"), std::string::npos);
  EXPECT_EQ(own->GetOtherOptions(), "-lsnx ON");

  // A member that does not fit the tool, and kinds outside the list.
  EXPECT_EQ(config->GetToolOption(kManToolAssembler, main, 1), nullptr);
  // Kind numbers out of range give null, and so does an assembler request for a C file. None of
  // these brings up a box.
  EXPECT_EQ(config->GetToolOption(-1, nullptr, 1), nullptr);
  EXPECT_EQ(config->GetToolOption(99, nullptr, 1), nullptr);
  EXPECT_TRUE(host.boxes.empty());
}

// The linker's listings as the tree offers them: the absolute list the
// linker writes as NAME.ALS is found for the NAME.als the option names.
TEST_F(ToolOptionsTest, AListingWrittenInOtherLetterCaseIsTheOneOffered) {
  const std::vector<std::string> named = config->GetOutputFileNames(nullptr, true);
  ASSERT_FALSE(named.empty());
  const std::string als = named.front();
  ASSERT_EQ(als.substr(als.size() - 4), ".als") << als;
  // Only the extension's case changes, so the name differs from the one in the option by letter
  // case alone.
  const std::string written = als.substr(0, als.size() - 4) + ".ALS";
  // write() takes a path relative to the scratch folder, so the leading dir is cut off.
  write(written.substr(dir.size()), "list\n");
  EXPECT_EQ(config->GetOutputFileNames(nullptr, true).front(), written);
  // Where file names are case-sensitive both files now exist, and the exact name has to win over
  // the one that differs in case.
  write(als.substr(dir.size()), "list\n");
  EXPECT_EQ(config->GetOutputFileNames(nullptr, true).front(), als) << "the name itself first";
}

TEST_F(ToolOptionsTest, StoringWritesTheOptionFileAndStamps) {
  const std::string opt = dir + "sample/Debug/OPT/";
  // The configuration's option files exist as soon as the project is made, before any option is
  // stored.
  EXPECT_TRUE(std::filesystem::exists(opt + "sample.opc"));
  EXPECT_TRUE(std::filesystem::exists(opt + "sample.opa"));

  // A stamp of 100 lies far in the past, so the current time set by StoreToolOption is sure to be
  // greater.
  config->SetToolOptionEntry(main, "-O 1\r\n", kManToolCompiler, "", 100);
  EXPECT_EQ(config->GetToolOptionStamp(main, kManToolCompiler), 100);
  std::unique_ptr<CToolOption> option = config->GetToolOption(kManToolCompiler, main, 1);
  ASSERT_NE(option, nullptr);
  std::string file;
  ASSERT_EQ(config->GetToolFileName(option.get(), main, file, kManFileOption), 1);
  EXPECT_EQ(file, opt + "main.opp");
  config->StoreToolOption(option.get(), main, kManToolCompiler);
  EXPECT_GT(config->GetToolOptionStamp(main, kManToolCompiler), 100);
  const std::string written = read(opt + "main.opp");
  EXPECT_NE(written.find("-cpu KQ51242"), std::string::npos) << written;
  // Macros such as %(CONFIGPATH) are for the stored entry. The tool reads the file as it is, so
  // none may be left unexpanded in it.
  EXPECT_EQ(written.find("%("), std::string::npos) << written;

  // A store whose file cannot be written leaves no old file behind it.
  write("sample/Debug/OPT/sum.ops", "old options");
  config->SetToolOptionEntry(sum, "-g\r\n", kManToolAssembler, "", kManStampNow);
  std::unique_ptr<CToolOption> asm_option = config->GetToolOption(kManToolAssembler, sum, 1);
  ASSERT_NE(asm_option, nullptr);
  host.clear();
  std::filesystem::remove(opt + "sum.ops");
  // A folder in the file's place makes the write fail for every user; permission bits would not
  // stop a privileged one.
  std::filesystem::create_directory(opt + "sum.ops");
  config->StoreToolOption(asm_option.get(), sum, kManToolAssembler);
  EXPECT_TRUE(std::filesystem::is_directory(opt + "sum.ops"));
  ASSERT_FALSE(host.boxes.empty());
  EXPECT_NE(host.boxes[0].text.find(opt + "sum.ops"), std::string::npos);
  std::string text, other;
  // The failed write does not undo the store: the entry is updated even though its file is not,
  // and the box that names the path is the user's only sign.
  config->GetToolOptionTexts(sum, kManToolAssembler, text, other);
  EXPECT_EQ(text, asm_option->RenderOptions(1, 0, 0));  // the entry keeps the new texts
}

// Every open of the project writes its option files again: the bytes a
// file already holds are not written, so that its time stays.
TEST_F(ToolOptionsTest, OptionFilesAreWrittenWhenTheirBytesChange) {
  const std::string opc = dir + "sample/Debug/OPT/sample.opc", opl = dir + "sample/Debug/OPT/sample.opl";
  // Sets a file's times back to second 1000000000. Any later write moves the modification time on,
  // so dated() tells whether the file was left alone, which a comparison of its contents could
  // not.
  const auto date = [](const std::string& path) {
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), old, 0) == 0;
  };
  const auto dated = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_mtim.tv_sec == 1000000000;
  };
  // The members added since the project was made are in the lists now.
  config->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  // The files were brought up to date just before; otherwise the second call would have real
  // changes to write and the check would fail.
  ASSERT_TRUE(date(opc) && date(opl));
  const std::string compiler = read(opc), linker = read(opl);
  config->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  EXPECT_TRUE(dated(opc) && dated(opl));
  EXPECT_EQ(read(opl), linker);

  std::unique_ptr<CToolOption> option = config->GetToolOption(kManToolCompiler, nullptr, 1);
  ASSERT_NE(option, nullptr);
  // The change concerns the compiler alone: sample.opc gets new bytes and a new time, while the
  // linker's sample.opl keeps its old time.
  option->SetOtherOptions("-w 2");
  config->StoreToolOption(option.get(), nullptr, kManToolCompiler);
  EXPECT_FALSE(dated(opc));
  EXPECT_NE(read(opc), compiler);
  EXPECT_TRUE(dated(opl));

  // A new member is a new line of the linker's list.
  add_file(*project, "extra.c");
  config->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  // The linker's file lists the objects to link, so extra.c shows up in it as extra.obj and the
  // file has to be written again.
  EXPECT_FALSE(dated(opl));
  EXPECT_NE(read(opl), linker);
  EXPECT_NE(read(opl).find("extra.obj"), std::string::npos);
}

TEST_F(ToolOptionsTest, TimestampModesAndTheModifiedFlag) {
  // All three entries start at stamp 10. After each call, a stamp above 10 marks an entry that was
  // reached and a stamp of 10 one that was left out.
  config->SetToolOptionEntry(main, "-O 1\r\n", kManToolCompiler, "", 10);
  config->SetToolOptionEntry(nullptr, "-O 0\r\n", kManToolCompiler, "", 10);
  config->SetToolOptionEntry(nullptr, "-g\r\n", kManToolAssembler, "", 10);

  project->ClearModified();
  // kManEntriesMember renews the entry of the given member and not the configuration's entry of
  // the same tool. It also leaves the project unmodified, while the configuration mode below sets
  // the flag.
  config->UpdateOptionTimestamps(kManEntriesMember, kManToolCompiler, main);
  EXPECT_GT(config->GetToolOptionStamp(main, kManToolCompiler), 10);
  EXPECT_EQ(config->GetToolOptionStamp(nullptr, kManToolCompiler), 10);
  EXPECT_EQ(project->IsModified(), 0);  // what a source compiles with

  config->UpdateOptionTimestamps(kManEntriesConfig, kManToolCompiler, nullptr);
  EXPECT_GT(config->GetToolOptionStamp(nullptr, kManToolCompiler), 10);
  EXPECT_EQ(config->GetToolOptionStamp(nullptr, kManToolAssembler), 10);
  EXPECT_EQ(project->IsModified(), 1);

  config->SetToolOptionEntry(main, "-O 1\r\n", kManToolCompiler, "", 10);
  // This mode goes through the members' entries for all tools, yet the configuration's own
  // assembler entry keeps its 10.
  config->UpdateOptionTimestamps(kManEntriesMembers, kManToolAll, nullptr);
  EXPECT_GT(config->GetToolOptionStamp(main, kManToolCompiler), 10);
  EXPECT_EQ(config->GetToolOptionStamp(nullptr, kManToolAssembler), 10);

  config->UpdateOptionTimestamps(kManEntriesAll, kManToolAll, nullptr);
  EXPECT_GT(config->GetToolOptionStamp(nullptr, kManToolAssembler), 10);
  // Stamps are seconds of 64 bits: past 2038 they still order.
  config->SetToolOptionEntry(nullptr, "-g\r\n", kManToolAssembler, "", int64_t{1} << 33);
  // 1 << 33 is 8589934592; a stamp kept in 32 bits would come back as 0.
  EXPECT_EQ(config->GetToolOptionStamp(nullptr, kManToolAssembler), int64_t{1} << 33);
  config->UpdateOptionTimestamps(42, kManToolAll, nullptr);  // no such mode
}

TEST_F(ToolOptionsTest, DefaultsAndIncludeFolders) {
  config->SetToolOptionEntry(nullptr, "-I \"/old/inc\"\r\n-I \"/keep\"\r\n", kManToolCompiler, "", kManStampNow);
  std::unique_ptr<CToolOption> c = config->GetToolOption(kManToolCompiler, nullptr, 1);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->GetIncludeCount(), 2);
  // The first argument is a list of folders separated by tabs. /old/inc/ matches the entry
  // /old/inc although only one of them ends in a slash, and 1 reports that something was replaced.
  EXPECT_EQ(config->MoveIncludePath("/elsewhere\t/old/inc/", "%(CONFIGPATH)"), 1);
  // The object is requested again, because the one in c was made from the texts before the move.
  c = config->GetToolOption(kManToolCompiler, nullptr, 1);
  ASSERT_EQ(c->GetIncludeCount(), 2);
  // The new folder takes the place of the old one. The order of include folders decides which
  // header is found first, so /keep must stay second.
  EXPECT_EQ(c->GetInclude(0), "%(CONFIGPATH)");
  EXPECT_EQ(c->GetInclude(1), "/keep");
  EXPECT_EQ(config->MoveIncludePath("/nothing", "%(CONFIGPATH)"), 0);

  // The reset drops the include folders set above along with the other texts.
  EXPECT_EQ(config->ResetToolOptionDefaults(), 1);
  c = config->GetToolOption(kManToolCompiler, nullptr, 1);
  EXPECT_EQ(c->GetIncludeCount(), 0);
  // The title starts with a line break and is made of the tool's name, the project's file name and
  // the configuration's name.
  EXPECT_EQ(config->GetToolOptionTitle(kManToolCompiler), "\nCompiler - \"sample.prj\"[Debug]");
}

}  // namespace
