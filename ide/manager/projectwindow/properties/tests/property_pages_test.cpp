// The file property sheet over a workspace in a scratch folder: which
// pages an item gets, the general pages' moves and renames, the
// dependency page after a real include scan, the output name's rename
// with its deletions, the set-up page, and bad files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "common/ui/model/resources.h"
#include "ide/manager/build/engine.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/model/config/tool_entries.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/projectwindow/properties/tests/property_fixture.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/save_as.h"

namespace {

namespace fs = std::filesystem;

// These tests drive the sheet and its pages without a window: they set the items, call the
// handlers a user's action would trigger, and then compare the page's fields, the model, the files
// on disk and the boxes and lines recorded by the host. Most start from the fixture's project and
// add members, which also writes their files. Pages are either used alone, through SetItems or
// SetItem and OnInitDialog, or inside a CManFilePropertySheet when the buttons, the active page or
// the outcome of OK matter.
class PropertyTest : public PropertyFixture {
 protected:
  void SetUp() override {
    PropertyFixture::SetUp();
    // Set after the base has run, since that is what provides the project and its configuration.
    p = project;
    debug = config;
  }
  static CManFileMember* file(CManPrjMember* m) { return dynamic_cast<CManFileMember*>(m); }
  // An empty string stands for both failures: no linker option, or no file name for it. The option
  // is tested before it is passed on, as GetToolFileName is given the bare pointer.
  static std::string linker_option_file(CManConfig* c) {
    std::unique_ptr<CToolOption> o = c->GetToolOption(kManToolLinker, nullptr, 1);
    std::string out;
    return o && c->GetToolFileName(o.get(), nullptr, out, kManFileOption) ? out : std::string();
  }
  // Counts recorded lines, not occurrences: a line that holds the code twice counts once.
  size_t lines_with(const std::string& code) const {
    return static_cast<size_t>(std::count_if(host.lines.begin(), host.lines.end(),
                                             [&](const RecordingHost::Line& l) { return l.text.find(code) != std::string::npos; }));
  }

  CManProject* p = nullptr;
  CManConfig* debug = nullptr;
};

// The debugger shares the IDE's process and numbers its real-time OS texts
// as this sheet numbers its words.
TEST_F(PropertyTest, TheSheetsWordsAreItsOwnWhateverTheProcessHoldsUnderTheirIds) {
  // 8608 is also the sheet's own number for "Workspace file". Once these strings are registered, a
  // lookup through the shared resources could return "Memory pool"; the sheet has to go on reading
  // its own table.
  static constexpr ui::StringEntry kDebuggers[] = {
      {8608, "Memory pool", "ﾒﾓﾘﾌﾟｰﾙ"}, {8600, "Task", "ﾀｽｸ"}, {8654, "Active (ON: time left)", nullptr}};
  ui::register_strings(kDebuggers);
  for (const int lang : {kManLanguageEnglish, kManLanguageJapanese}) {
    const bool ja = lang == kManLanguageJapanese;
    host.language = lang;
    EXPECT_EQ(ManFileTypeText(kManKindWorkspace), ja ? "ﾜｰｸｽﾍﾟｰｽﾌｧｲﾙ" : "Workspace file");
    EXPECT_EQ(ManPropertyText(kManStrAfterBatch), ja ? "ﾛｰﾄﾞ後のﾊﾞｯﾁﾌｧｲﾙ" : "Batch file after loading");
    EXPECT_EQ(ManPropertyText(kManStrLinkerTool), ja ? "ﾘﾝｶ" : "Linker");
  }
}

// The expected masks are sums of page bits: 11 is general, dependencies and output; 16 is the
// folder page; 33 is general (1) and input (32). The last column differs from the item in one case
// alone, the project, whose load module is shown in its place.
TEST_F(PropertyTest, PagesAndFormFollowTheItemKind) {
  CManPrjMember* c = add("main.c");
  CManPrjMember* s = add("start.asm");
  CManPrjMember* o = add("lib.obj");
  CManPrjMember* l = add("x.lib");
  CManPrjMember* h = add("defs.h");
  CManPrjMember* f = ManAddMember(*p, "Sources", kManKindFolder, nullptr);
  ASSERT_TRUE(c && s && o && l && h && f);
  const struct {
    const char* what;
    CManItem* item;
    int bits, editable;
    CManItem* shown;
  } cases[] = {
      {"C source", c, 11, 1, c},
      {"assembler source", s, 11, 1, s},
      {"object", o, 1, 1, o},
      {"library", l, 1, 1, l},
      {"include file member", h, 1, 1, h},
      {"user folder", f, 16, 1, f},
      {"the project's own folder", p->GetDependenciesFolder(), 16, 0, p->GetDependenciesFolder()},
      {"project: its target", p, 33, 0, debug->GetLoadModule()},
      {"workspace file", w, 1, 0, w},
  };
  // A braced list of one item takes the single-item branch, where the kind decides.
  for (const auto& k : cases) {
    const ManFilePropertyChoice choice = ManChooseFileProperties({k.item});
    EXPECT_EQ(choice.bits, k.bits) << k.what;
    EXPECT_EQ(choice.editable, k.editable) << k.what;
    EXPECT_EQ(choice.items, ManItemList{k.shown}) << k.what;
  }
  // Several items: the general page alone, editable, null objects left out.
  const ManFilePropertyChoice several = ManChooseFileProperties({c, nullptr, s});
  // Three entries are passed and two survive. The list counts as a multiple selection, so the two
  // source files lose their dependency and output pages.
  EXPECT_EQ(several.bits, kManPropInfo);
  EXPECT_EQ(several.editable, 1);
  EXPECT_EQ(several.items, (ManItemList{c, s}));
  EXPECT_TRUE(ManChooseFileProperties({nullptr}).items.empty());
  // While a build runs every sheet is read only.
  ASSERT_EQ(ManGetSettings()->builder().BeginOperation(kManOpBuild), 1);
  // The same C file was editable in the table above, so the 0 can come only from the running
  // operation.
  EXPECT_EQ(ManChooseFileProperties({c}).editable, 0);
  ManGetSettings()->builder().EndOperation();
}

TEST_F(PropertyTest, PagesComeInBitOrderAndTheReadOnlySheetHasOneCloseButton) {
  CManPrjMember* c = add("main.c");
  const ManItemList items{c};
  CManFilePropertySheet editable(1);
  // 63 sets all six page bits at once, a mask that ManChooseFileProperties never gives. AddPages
  // follows the mask and does not check it against the item's kind.
  editable.AddPages(&items, 63);
  ASSERT_EQ(editable.GetPageCount(), 6);
  const ui::PropertyPage* order[] = {&editable.info_page,   &editable.include_page, &editable.setup_page,
                                     &editable.output_page, &editable.folder_page,  &editable.input_page};
  // Addresses are compared because the sheet refers to its own member pages and does not copy
  // them.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(&editable.GetPage(i), order[i]) << i;
  ASSERT_TRUE(editable.Open());
  std::vector<int> ids;
  for (const auto& b : editable.buttons()) ids.push_back(b.id);
  EXPECT_EQ(ids, (std::vector<int>{ui::kSheetOkId, ui::kSheetCancelId}));  // no Help, no Apply

  CManFilePropertySheet closing(0);
  closing.AddPages(&items, kManPropInfo);
  // Read from the editable sheet after it was opened, when its buttons are laid out. The read-only
  // sheet no longer has a Cancel button to compare with.
  const ui::Rect cancel_place = editable.button(ui::kSheetCancelId)->rect;
  ASSERT_TRUE(closing.Open());
  ASSERT_EQ(closing.buttons().size(), 1u);
  EXPECT_EQ(closing.buttons()[0].id, ui::kSheetOkId);
  EXPECT_EQ(closing.buttons()[0].caption, "Close");
  EXPECT_EQ(closing.buttons()[0].rect.left, cancel_place.left);

  // A null list and a list whose first item is null are both turned away before the mask is looked
  // at.
  CManFilePropertySheet none(1);
  none.AddPages(nullptr, 63);
  const ManItemList empty{nullptr};
  none.AddPages(&empty, 63);
  EXPECT_EQ(none.GetPageCount(), 0);
}

// The size is that of the bytes written: "int x;" and its line feed make 7. A file directly in the
// project's folder shows ".\" as its directory, not an empty field.
TEST_F(PropertyTest, FilePageShowsOneFileAndItsTypeSizeAndTime) {
  CManPrjMember* c = add("main.c", "int x;\n");
  CManFilePropertyInfoPage page;
  page.SetItems({c}, 0);
  ASSERT_TRUE(page.OnInitDialog());
  EXPECT_EQ(page.name, app + "main.c");
  EXPECT_EQ(page.directory, ".\\");
  EXPECT_EQ(page.type_text, "C source file");
  EXPECT_EQ(page.size_text, "7 bytes");
  EXPECT_FALSE(page.time_text.empty());
  EXPECT_FALSE(page.directory_readonly);
  // A member whose file cannot be read: no size, no time.
  CManPrjMember* gone = add("gone.c");
  // Removed after the member was added, so the member stays in the project while its file is gone.
  // The type still shows, since it comes from the kind and not from the file.
  fs::remove(app + "gone.c");
  CManFilePropertyInfoPage missing;
  // OnInitDialog is not called here: SetItems alone already fills the type, size and time texts.
  missing.SetItems({gone}, 0);
  EXPECT_EQ(missing.type_text, "C source file");
  EXPECT_EQ(missing.size_text, "");
  EXPECT_EQ(missing.time_text, "");
  // The target's directory is not the user's to change.
  CManFilePropertyInfoPage target;
  target.SetItems({debug->GetLoadModule()}, 0);
  ASSERT_TRUE(target.OnInitDialog());
  EXPECT_TRUE(target.directory_readonly);
  EXPECT_FALSE(target.browse_enabled);
}

// Two files in the project's folder share ".\", two in sub share "sub/", and one of each have
// nothing in common, which leaves the field empty. Name and size belong to a single file and stay
// blank for several.
TEST_F(PropertyTest, SeveralFilesShowTheirCommonDirectoryOrNone) {
  CManPrjMember* a = add("a.c");
  CManPrjMember* b = add("b.c");
  CManPrjMember* c = add("sub/c.c");
  CManPrjMember* d = add("sub/d.c");
  const struct {
    ManItemList items;
    const char* directory;
  } cases[] = {{{a, b}, ".\\"}, {{c, d}, "sub/"}, {{a, c}, ""}};
  for (const auto& k : cases) {
    CManFilePropertyInfoPage page;
    page.SetItems(k.items, 0);
    ASSERT_TRUE(page.OnInitDialog());
    EXPECT_EQ(page.directory, k.directory);
    EXPECT_EQ(page.name, "");
    EXPECT_EQ(page.size_text, "");
  }
}

TEST_F(PropertyTest, MovingASourceDeletesItsObjectsAndAnObjectRenewsTheLinker) {
  // AddConfig returns a list position, which GetAt turns into the configuration. A second one is
  // needed to show that a move acts on all configurations and not just on the current one.
  CManConfig* release = ManList<CManConfig>::GetAt(p->AddConfig("Release", debug));
  ASSERT_NE(release, nullptr);
  CManPrjMember* c = add("main.c");
  CManPrjMember* o = add("lib.obj");
  // The page changes where the project looks for a file; it does not carry the file there. The
  // targets must therefore exist before OnApply.
  write("app/moved/main.c", "x\n");
  write("app/moved/lib.obj", "o\n");
  std::vector<std::string> objects;
  for (CManConfig* config : {debug, release}) {
    objects.push_back(c->GetBuildFileName(config, kManBuildObject));
    // write() takes a path relative to the scratch folder, while GetBuildFileName gives a full
    // one, so the leading dir is cut off.
    write(objects.back().substr(dir.size()), "old object");
  }
  CManFilePropertyInfoPage page;
  page.SetItems({c}, 0);
  ASSERT_TRUE(page.OnInitDialog());
  page.directory = ".\\moved";  // the leading ".\" only says "here"
  ASSERT_TRUE(page.OnApply());
  EXPECT_EQ(c->GetFolder(), "moved/");
  // The field is rewritten in the stored form after the move: the typed ".\moved" comes back as
  // "moved/".
  EXPECT_EQ(page.directory, "moved/");
  EXPECT_EQ(page.name, app + "moved/main.c");
  for (const std::string& obj : objects) EXPECT_FALSE(fs::exists(obj)) << obj;

  CManFilePropertyInfoPage objpage;
  objpage.SetItems({o}, 0);
  ASSERT_TRUE(objpage.OnInitDialog());
  // An object file has no build output of its own to delete. What has to follow its move is the
  // linker's option file, which names it by path, in both configurations.
  objpage.directory = "moved";
  ASSERT_TRUE(objpage.OnApply());
  for (CManConfig* config : {debug, release})
    EXPECT_NE(read(linker_option_file(config)).find("moved/lib.obj"), std::string::npos) << config->GetName();
  // The text after << is evaluated only when the check fails, so index 0 is not read while there
  // are no boxes.
  EXPECT_TRUE(host.boxes.empty()) << host.box_texts()[0];
}

// "Src" and "src" differ only in case, so a comparison that ignored case would take the move for
// no change and leave the member in "Src/".
TEST_F(PropertyTest, AMoveThatDiffersOnlyInCaseIsCarriedOut) {
  CManPrjMember* c = add("Src/main.c");
  write("app/src/main.c", "x\n");
  CManFilePropertyInfoPage page;
  page.SetItems({c}, 0);
  ASSERT_TRUE(page.OnInitDialog());
  ASSERT_EQ(page.directory, "Src/");
  page.directory = "src";
  ASSERT_TRUE(page.OnApply());
  EXPECT_EQ(c->GetFolder(), "src/");
  EXPECT_EQ(c->GetFullPath(), app + "src/main.c");
}

// A refused move leaves the member's folder alone, puts up one warning box, returns false from
// OnApply to keep the sheet open, and asks for the focus on the directory field so that the user
// can correct it.
TEST_F(PropertyTest, AMoveToWhereTheFileIsNotKeepsThePageOpen) {
  CManPrjMember* c = add("main.c");
  CManFilePropertyInfoPage page;
  page.SetItems({c}, 0);
  ASSERT_TRUE(page.OnInitDialog());
  page.directory = "nowhere";
  EXPECT_FALSE(page.OnApply());
  EXPECT_EQ(c->GetFolder(), "");
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4138W"});
  EXPECT_EQ(page.TakeFocus(), man_prop_ids::kDirectory);
}

// The members start in different folders, so the field opens empty; the one directory typed then
// applies to both. The linker's option file has to name both at their new place.
TEST_F(PropertyTest, SeveralMembersMoveTogether) {
  CManPrjMember* a = add("one/a.obj");
  CManPrjMember* b = add("two/b.obj");
  write("app/all/a.obj", "a");
  write("app/all/b.obj", "b");
  CManFilePropertyInfoPage page;
  page.SetItems({a, b}, 0);
  ASSERT_TRUE(page.OnInitDialog());
  EXPECT_EQ(page.directory, "");
  page.directory = "all";
  ASSERT_TRUE(page.OnApply());
  EXPECT_EQ(a->GetFolder(), "all/");
  EXPECT_EQ(b->GetFolder(), "all/");
  const std::string linker = read(linker_option_file(debug));
  EXPECT_NE(linker.find("all/a.obj"), std::string::npos);
  EXPECT_NE(linker.find("all/b.obj"), std::string::npos);
}

TEST_F(PropertyTest, FolderRename) {
  CManPrjMember* f = ManAddMember(*p, "Sources", kManKindFolder, nullptr);
  ASSERT_NE(ManAddMember(*p, "Headers", kManKindFolder, nullptr), nullptr);
  ASSERT_NE(f, nullptr);
  CManFilePropertySheet sheet(1);
  const ManItemList items{f};
  sheet.AddPages(&items, kManPropFolder);
  ASSERT_TRUE(sheet.Open());
  CManFilePropertyInfoFolderPage& fp = sheet.folder_page;
  EXPECT_EQ(fp.name, "Sources");
  EXPECT_EQ(fp.place, "\"app\"");
  EXPECT_FALSE(fp.name_readonly);
  // Clearing the name disables OK until a name is typed again.
  fp.OnNameChanged(" ");
  EXPECT_FALSE(sheet.button(ui::kSheetOkId)->enabled);
  fp.OnNameChanged("S");
  EXPECT_TRUE(sheet.button(ui::kSheetOkId)->enabled);

  // The order matters, as one open sheet serves all four rows: a refusal keeps it open for the
  // next, so the accepted name comes last. "headers" clashes with the existing "Headers" because
  // case is ignored, while "sources" passes, since a folder does not clash with its own old name.
  const struct {
    const char* name;
    const char* code;  // none: accepted
  } cases[] = {{"a*b", "E4213W"}, {"a,b", "E4213W"}, {"headers", "E4240W"}, {"sources", nullptr}};
  for (const auto& k : cases) {
    host.clear();
    fp.OnNameChanged(k.name);
    const bool applied = sheet.PressOk() == ui::PropertySheet::Result::kOk;
    EXPECT_EQ(applied, k.code == nullptr) << k.name;
    if (k.code != nullptr) {
      EXPECT_EQ(host.box_codes(), std::vector<std::string>{k.code}) << k.name;
      // After a refusal the two sides differ on purpose: the model still has "Sources", and the
      // page holds the typed text for the user to correct.
      EXPECT_EQ(f->GetName(), "Sources");  // the page keeps its name
      EXPECT_EQ(fp.name, k.name);
      EXPECT_EQ(fp.TakeFocus(), man_prop_ids::kFolderName);
    }
  }
  EXPECT_EQ(f->GetName(), "sources");
  EXPECT_EQ(fp.start_name(), "sources");
  // The rename has to reach the project window's row too, not just the member.
  EXPECT_EQ(page.at(f->GetTreeItem())->text, "sources");
}

// The files are copied into the project's folder and scanned by the real builder, so the page's
// list is what the scan stored and not something set by the test. The list holds the full path of
// filter.h, the one header expected for main.c.
TEST_F(PropertyTest, DependencyPageListsWhatTheIncludeScanFound) {
  const std::string example = std::string(M513_SOURCE_DIR) + "/examples/c/";
  for (const char* f : {"main.c", "filter.c", "filter.h"}) fs::copy_file(example + f, app + f);
  CManPrjMember* main = ManAddMember(*p, app + "main.c", 0, nullptr);
  CManPrjMember* filter = ManAddMember(*p, app + "filter.c", 0, nullptr);
  ASSERT_TRUE(main && filter);
  // The tool folder and its parent go into the environment settings before the scan below, so that
  // it works with the tools built for these tests.
  ManGetSettings()->SetEnvVar({"PATH", M513_BIN_DIR});
  ManGetSettings()->SetEnvVar({"LUMTRA", fs::path(M513_BIN_DIR).parent_path().string()});
  ASSERT_GE(ManGetSettings()->builder().UpdateDependencies(debug), 0) << host.lines.size();
  CManFilePropertyIncludePage deps;
  deps.SetItem(main);
  deps.OnInitDialog();
  EXPECT_EQ(deps.tool, "C compiler");
  EXPECT_EQ(deps.files, std::vector<std::string>{app + "filter.h"});
  deps.OnFileSelected(0);
  EXPECT_FALSE(deps.time_text.empty());
  // Another configuration has no scan yet: the current one decides.
  CManConfig* release = ManList<CManConfig>::GetAt(p->AddConfig("Release", debug));
  ASSERT_NE(release, nullptr);
  p->SetCurrentConfig(release);
  // Given an empty list, so the new configuration holds no dependencies for main.c. Debug still
  // has filter.h, and an empty page shows that the lists of other configurations are not mixed in.
  release->UpdateMemberDependencies(file(main), {}, kManNameFull);
  deps.OnInitDialog();
  EXPECT_TRUE(deps.files.empty());
}

TEST_F(PropertyTest, OutputNameRenameDeletesTheOldFilesAndReportsARefusedOneOnce) {
  CManConfig* release = ManList<CManConfig>::GetAt(p->AddConfig("Release", debug));
  ASSERT_NE(release, nullptr);
  CManFileMember* c = file(add("main.c"));
  ASSERT_NE(c, nullptr);
  // Filled in the order debug option, debug object, release option, release object. The indexes 0
  // to 3 below rely on it, 3 being the object whose deletion is refused.
  std::vector<std::string> old_files;
  for (CManConfig* config : {debug, release}) {
    // The member gets an option entry of its own so that WriteOptionFiles has a file to write; the
    // rename must delete that file as well as the object.
    config->SetToolOptionEntry(c, "-O 2\r\n", kManToolCompiler, "", kManStampNow);
    ASSERT_EQ(config->WriteOptionFiles(kManEntriesMember, kManToolCompiler, c), 0);
    old_files.push_back(c->GetBuildFileName(config, kManBuildOption));
    old_files.push_back(c->GetBuildFileName(config, kManBuildObject));
    write(old_files.back().substr(dir.size()), "old object");
  }
  for (const std::string& f : old_files) ASSERT_TRUE(fs::exists(f)) << f;
  // The release object cannot be deleted.
  ::chmod(old_files[3].c_str(), 0444);

  CManFilePropertySheet sheet(1);
  const ManItemList items{c};
  sheet.AddPages(&items, kManPropInfo | kManPropInclude | kManPropOutput);
  ASSERT_TRUE(sheet.Open());
  // Pages are numbered as added: general 0, dependencies 1, output 2.
  ASSERT_TRUE(sheet.SetActivePage(2));
  CManFilePropertyInfoOutPage& out = sheet.output_page;
  EXPECT_EQ(out.tool, "C compiler");
  EXPECT_EQ(out.output_name, "main");
  ASSERT_GE(out.files.size(), 2u);
  // Builds the object's path from the option file's: cutting three characters before the last
  // slash removes the three-letter folder name, and "OBJ/main.obj" takes its place. The object is
  // thus the first row and the option file the second.
  EXPECT_EQ(out.files[0], old_files[0].substr(0, old_files[0].rfind('/') - 3) + "OBJ/main.obj");
  EXPECT_EQ(out.files[1], old_files[0]);
  // Typing renames every row; a blank name gives the first one back.
  out.output_name = "entry";
  // The rows change when the field loses the focus, while the files on disk and the member's name
  // wait for OK.
  out.OnNameKillFocus();
  for (const std::string& row : out.files) EXPECT_NE(row.find("/entry."), std::string::npos) << row;
  out.output_name = "  ";
  out.OnNameKillFocus();
  EXPECT_EQ(out.output_name, "main");
  EXPECT_NE(out.files[0].find("/main.obj"), std::string::npos);

  out.output_name = "entry";
  // OK succeeds although one deletion is refused: the rename stands, the old release object stays
  // on disk, and a single E4135W line reports it.
  ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(c->GetOutputBaseName(), "entry");
  EXPECT_FALSE(fs::exists(old_files[0]));
  EXPECT_FALSE(fs::exists(old_files[1]));
  EXPECT_FALSE(fs::exists(old_files[2]));
  EXPECT_TRUE(fs::exists(old_files[3]));
  EXPECT_EQ(lines_with("E4135W"), 1u);
  // "main.obj" has 8 characters, so the part before it has the same length in the old and the new
  // path; cutting there leaves the whole new file name.
  EXPECT_EQ(c->GetBuildFileName(debug, kManBuildObject).substr(old_files[1].size() - 8), "entry.obj");
  EXPECT_TRUE(p->IsModified());
}

TEST_F(PropertyTest, OutputNamesThePageRefuses) {
  CManFileMember* c = file(add("main.c"));
  CManFileMember* other = file(add("other.c"));
  ASSERT_TRUE(c && other);
  // The tab and the question mark are refused as characters. "other" is well formed but is already
  // the output name of other.c, which gives a different code.
  const struct {
    const char* name;
    const char* code;
  } cases[] = {{"a\tb", "E4213W"}, {"why?", "E4213W"}, {"other", "E4241W"}};
  for (const auto& k : cases) {
    host.clear();
    CManFilePropertySheet sheet(1);
    const ManItemList items{c};
    sheet.AddPages(&items, kManPropInfo | kManPropInclude | kManPropOutput);
    ASSERT_TRUE(sheet.Open());
    // The output page is visited first and then left, so that OK is pressed with the general page
    // in front. The refusal must bring the output page back, or the user would not see the field
    // at fault.
    ASSERT_TRUE(sheet.SetActivePage(2));
    ASSERT_TRUE(sheet.SetActivePage(0));
    sheet.output_page.output_name = k.name;
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kStay) << k.name;
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{k.code}) << k.name;
    EXPECT_EQ(sheet.GetActivePage(), &sheet.output_page) << k.name;
    EXPECT_EQ(c->GetOutputBaseName(), "main");
  }
}

TEST_F(PropertyTest, SetupPageShowsWhatTheFileHolds) {
  // Type=1 lists the batch files alone, even though the file also names a LAN host. With Type=0
  // the communication text decides: "RS" fills in COM1 and 9600, and "LAN board7" gives the host
  // name. If the type or the communication is absent, the information is empty. The last text is
  // built with an explicit length because it begins with a zero byte.
  const struct {
    const char* what;
    std::string text;
    const char* info;
  } cases[] = {
      {"simulator: the batch files alone",
       "[Debug Type]\nType=1\n[Device]\nCommunication=LAN host\n[Target]\nBefore Batch File=a.bat\nAfter Batch File=b.bat\n",
       "Batch file before loading : a.bat\r\nBatch file after loading : b.bat"},
      {"serial with defaults", "[Debug Type]\nType=0\n[Device]\nCommunication=RS\n",
       "Device kind : RS232C\r\nPort name : COM1\r\nBaud rate : 9600\r\nBatch file before loading : \r\n"
       "Batch file after loading : "},
      {"network", "[Debug Type]\nType=0\n[Device]\nCommunication=LAN board7\n",
       "Device kind : LAN\r\nHost name : board7\r\nBatch file before loading : \r\nBatch file after loading : "},
      {"no communication", "[Debug Type]\nType=0\n", ""},
      {"no type", "[Device]\nCommunication=USB\n", ""},
      {"binary garbage", std::string("\x00\xff\x13[\x01\x02=\x7f\n\xfe\xfd", 12), ""},
  };
  for (const auto& k : cases) {
    // Each round overwrites the same file, and a new page reads it, so nothing carries over from
    // the row before. The set-up name is the file's name without folder and extension.
    const std::string path = write("app/board.sup", k.text);
    CManFilePropertyInfoSupPage page;
    page.SetPath(path);
    EXPECT_TRUE(page.OnInitDialog());
    EXPECT_EQ(page.setup_name, "board") << k.what;
    EXPECT_EQ(page.info, k.info) << k.what;
    // No information goes with no debugger kind: a file that cannot be understood leaves both
    // fields blank and still lets the page open.
    if (std::string(k.info).empty()) {
      EXPECT_EQ(page.debugger_kind, "") << k.what;
    }
  }
}

TEST_F(PropertyTest, InputPageListsLibrariesThenObjectsWithSubProjectTargets) {
  CManProject* lib = w->CreateProject(new_project("dsp.prj", kManProjectLibrary));
  CManProject* rel = w->CreateProject(new_project("mod.prj", kManProjectRelocatable));
  ASSERT_TRUE(lib && rel);
  // The link is made from both ends, parent to child and child to parent, as neither call here is
  // relied on to do the other's part.
  p->AddSubProject(lib);
  lib->AddParentProject(p);
  p->AddSubProject(rel);
  rel->AddParentProject(p);
  CManPrjMember* c = add("main.c");
  CManPrjMember* o = add("extra.obj");
  CManPrjMember* l = add("math.lib");
  ASSERT_TRUE(c && o && l);
  CManFilePropertyInfoInPage in;
  in.SetItem(debug->GetLoadModule());
  ASSERT_TRUE(in.OnInitDialog());
  EXPECT_EQ(in.tool, "Linker");
  // Libraries come first and objects after them, and in each group the project's own files stand
  // before the sub-project's target. main.c appears as the object it builds to, not as a source.
  EXPECT_EQ(in.files, (std::vector<std::string>{app + "math.lib", dir + "dsp/Debug/ABS/dsp.lib",
                                                c->GetBuildFileName(debug, kManBuildObject), app + "extra.obj",
                                                dir + "mod/Debug/ABS/mod.abs"}));  // the fixture names every target .abs
  // Opening the page linked the sub-projects for this configuration.
  EXPECT_NE(debug->GetSubProjectConfig(lib), nullptr);
  // A library project's target: the librarian, no libraries.
  CManFilePropertyInfoInPage lib_in;
  lib_in.SetItem(lib->GetCurrentConfig()->GetLoadModule());
  ASSERT_TRUE(lib_in.OnInitDialog());
  EXPECT_EQ(lib_in.tool, "Librarian");
  EXPECT_TRUE(lib_in.files.empty());
}

TEST_F(PropertyTest, ThePropertiesCommandShowsTheSheetForThePageSelection) {
  CManPrjMember* c = add("main.c");
  CManPrjMember* s = add("start.asm");
  struct Seen {
    int id = 0;
    int pages = 0;
    int editable = -1;
  };
  std::vector<Seen> seen;
  // Stands in for the user: it notes the template id, the number of pages and the flag while the
  // sheet still exists, then answers Cancel so that no page applies anything. The sheet lives on
  // the stack of ManShowFileProperties, so its values are copied, not its pointer.
  auto record = [&](const ManModalRequest& r) {
    auto* sheet = static_cast<CManFilePropertySheet*>(r.data);
    seen.push_back({r.template_id, sheet->GetPageCount(), sheet->editable});
    return ui::kSheetCancelId;
  };
  page.selected = {c->GetTreeItem()};
  host.answer_modal(record);
  ManRunFileProperties();
  page.selected = {c->GetTreeItem(), s->GetTreeItem()};
  host.answer_modal(record);
  ManRunFileProperties();
  page.selected = {p->GetTreeItem()};
  host.answer_modal(record);
  ManRunFileProperties();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].id, man_prop_ids::kInfoPage);
  EXPECT_EQ(seen[0].pages, 3);
  EXPECT_EQ(seen[1].pages, 1);
  EXPECT_EQ(seen[1].editable, 1);
  EXPECT_EQ(seen[2].pages, 2);  // the target's general and input pages
  EXPECT_EQ(seen[2].editable, 0);
  // With nothing selected the command returns 0 before a sheet is made.
  page.selected.clear();
  EXPECT_EQ(ManRunFileProperties(), 0);
}

// A host whose file and folder choosers answer as a user would.
class ChoosingHost : public RecordingHost {
 public:
  // Records the filter and the starting folder of each request. An empty file plays the user who
  // cancels: it returns 0 and leaves the paths untouched.
  int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) override {
    asked.push_back(request.request.filter + " in " + request.request.initial);
    if (file.empty()) return 0;
    paths = {file};
    return 1;
  }
  int browse_for_folder(const std::string&, std::string& chosen) override {
    chosen = folder;
    return folder.empty() ? 0 : 1;
  }
  std::string file, folder;
  std::vector<std::string> asked;
};

TEST_F(PropertyTest, BrowseTakesTheChosenFilesFolderOrAFolderForSeveral) {
  CManPrjMember* c = add("main.c");
  CManPrjMember* d = add("sub/d.c");
  ChoosingHost chooser;
  // The chosen file supplies its folder: "moved/main.c" gives "moved/", and a file in the
  // project's folder gives ".\". The empty row is a cancelled chooser, after which the directory
  // must be as it was.
  const struct {
    const char* chosen;
    const char* directory;
  } cases[] = {{"moved/main.c", "moved/"}, {"main.c", ".\\"}, {"", ".\\"}};
  for (const auto& k : cases) {
    CManFilePropertySheet sheet(1);
    const ManItemList items{c};
    sheet.AddPages(&items, kManPropInfo);
    ASSERT_TRUE(sheet.Open());
    // Browse is made the default button as if it had just been pressed; without this the check
    // that OK becomes the default again would prove nothing.
    sheet.SetDefaultButton(man_prop_ids::kBrowse);
    chooser.file = *k.chosen ? app + k.chosen : std::string();
    sheet.info_page.OnBrowse();
    EXPECT_EQ(sheet.info_page.directory, k.directory) << k.chosen;
    if (*k.chosen) {
      EXPECT_EQ(sheet.default_button(), ui::kSheetOkId);
      EXPECT_EQ(sheet.info_page.TakeFocus(), man_prop_ids::kDirectory);
    }
  }
  // The filter offers only files with the member's own name, so what the user picks is the place
  // and not another file. The search starts in the member's present folder.
  EXPECT_EQ(chooser.asked.front(), "main.c|main.c| in " + app);
  // Several members: a folder for all of them.
  chooser.folder = "/elsewhere/src";
  CManFilePropertyInfoPage several;
  several.SetItems({c, d}, 0);
  ASSERT_TRUE(several.OnInitDialog());
  several.OnBrowse();
  // A folder outside the project is shown in full. It has no closing slash yet, as the directory
  // has only been put in the field and not applied.
  EXPECT_EQ(several.directory, "/elsewhere/src");
}

}  // namespace
