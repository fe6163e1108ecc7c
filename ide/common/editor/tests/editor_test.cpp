// The editor documents and their settings: the settings file, the store
// with its bookmarks, the push into a control, and documents over the
// control's model opening, saving and reloading real files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/ui/model/answers.h"
#include "common/ui/testing/text_audit.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/docking/file_dialogs.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/editor/editor_settings.h"
#include "ide/common/editor/file_checks.h"
#include "ide/common/editor/settings_push.h"
#include "ide/common/editor/uxoed.h"
#include "ide/common/editor/setup_file.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/file_dialog.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/profile.h"
#include "ide/common/shell/texts.h"
#include "ide/editor/control/registration.h"
#include "platform/registry_store.h"
#include "ide/common/shell/window_fonts.h"
#include "ide/common/tests/cmn_fixture.h"
#include "ide/editor/control/tests/control_fixture.h"
#include "ide/shared/host_link.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder that lives as long as the object, so files of one test do not reach the next.
class TempDir {
 public:
  TempDir() {
    path_ = m513_test::short_dir("cmn_editor_");
  }
  ~TempDir() {
    std::error_code ec;
    // Some tests take the write bit from the folder; without it back, the files inside could not
    // be removed. The error code keeps the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Binary mode keeps "\r\n" as written. The temporary stream closes at the end of the statement, so
// the text is in the file before the next line reads it.
void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Load's result is ignored on purpose: a missing file makes every read give its default, which is
// how tests get the settings of a first start.
cmn::CUxoEdDataBase loaded(const std::string& path, const cmn::SettingsContext& ctx = {}) {
  cmn::CSetupFile f(path);
  f.Load();
  cmn::CUxoEdDataBase s;
  s.LoadSettings(f, ctx);
  return s;
}

// The file is loaded before it is saved, so keys that SaveSettings does not touch are written back
// as they were. The extra entries are the bookmarks of files still open.
bool save(cmn::CUxoEdDataBase& s, const std::string& path, const cmn::SettingsContext& ctx = {},
          const std::vector<cmn::TagEntry>& extra = {}) {
  cmn::CSetupFile f(path);
  f.Load();
  return s.SaveSettings(f, ctx, extra);
}

// Turns a list into pairs that gtest can compare and print; a path without a list gives an empty
// vector.
std::vector<std::pair<std::string, uint32_t>> entries(const cmn::CUxoEdDataBase& s, const std::string& path) {
  std::vector<std::pair<std::string, uint32_t>> out;
  if (const cmn::TagList* l = s.tags.FindTagList(path))
    for (const auto& e : *l) out.emplace_back(e.path, e.line);
  return out;
}

}  // namespace

// --- the settings file -----------------------------------------------------------

TEST(SetupFile, IntegersAreEightDigitsAndReadBack) {
  TempDir d;
  const std::string p = d.file("a.csf");
  {
    // This object ends with the block and a new one reads the file, so the values checked below
    // have passed through the disk.
    cmn::CSetupFile f(p);
    f.WriteInt("S", "Twelve", 12);
    f.WriteInt("S", "Minus", -5);
    ASSERT_TRUE(f.Save());
  }
  const std::string text = read(p);
  EXPECT_NE(text.find("Twelve=00000012"), std::string::npos);
  EXPECT_NE(text.find("Minus=-0000005"), std::string::npos);
  cmn::CSetupFile f(p);
  ASSERT_TRUE(f.Load());
  EXPECT_EQ(f.GetInt("S", "Twelve", 0), 12);
  EXPECT_EQ(f.GetInt("S", "Minus", 0), -5);
  // A key that is absent gives the caller's default, here 77.
  EXPECT_EQ(f.GetInt("S", "Missing", 77), 77);
  // One value is no number, the other has 600 characters where GetString keeps 519.
  write(p, "[S]\nColour=red\nWide=" + std::string(600, 'x') + "\n");
  ASSERT_TRUE(f.Load());
  EXPECT_EQ(f.GetInt("S", "Colour", 255), 255) << "a value that is no number keeps the default";
  EXPECT_EQ(f.GetString("S", "Wide").size(), cmn::kSetupStringMax);
}

TEST(SetupFile, DefaultPathIsTheModuleNameInTheUsersFolder) {
  // The ".so" is dropped, ".csf" is added, and the slash already at the end of the folder is not
  // doubled.
  EXPECT_EQ(cmn::settings_file_path("", "/opt/m513/bin/UxCmn.so", "/home/u/.config/meridax513/"),
            "/home/u/.config/meridax513/UxCmn.csf");
  // A named settings file wins; the module and the folder then play no part.
  EXPECT_EQ(cmn::settings_file_path("/w/mine.csf", "/opt/m513/bin/UxCmn.so", "/home/u/.config/meridax513/"),
            "/w/mine.csf");
}

TEST(SetupFile, UnwritableFolderLeavesTheOldFile) {
  // Root's rights pass over permission bits, so the refusal this test relies on would not happen
  // there.
  if (m513_test::ran_unprivileged()) return;
  TempDir d;
  const std::string p = d.file("UxCmn.csf");
  write(p, "[Common\\UxoEdCustomize]\nTabNum=00000008\n");
  // The folder may now be read and searched but takes no new file. The old file itself stays
  // writable, so the refusal expected below comes from the folder.
  fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
  cmn::CUxoEdDataBase s = loaded(p);
  s.values().TabNum = 2;
  EXPECT_FALSE(save(s, p));
  fs::permissions(d.path(), fs::perms::owner_all);
  EXPECT_EQ(read(p), "[Common\\UxoEdCustomize]\nTabNum=00000008\n");
  EXPECT_EQ(fs::directory_iterator(d.path())->path().filename(), "UxCmn.csf") << "no work file left behind";
}

// The interface's language is the process's: a test that chooses one gives
// the one before back, whichever way it ends.
struct LanguageKept {
  // Read when the object is made, so declare it before the line that changes the language.
  const bool japanese = cmn::japanese();
  ~LanguageKept() { cmn::set_japanese(japanese); }
};

// A settings file that is no file of settings (here a folder) is told at
// the start in the interface's language, without the system's English.
TEST(SetupFile, ASettingsFileThatIsNoFileIsToldInTheInterfacesLanguage) {
  LanguageKept language;
  TempDir d;
  const std::string p = d.file("UxCmn.csf");
  // A folder at the file's path exists but cannot be read as a file, whoever runs the test, so no
  // permission bits are needed here.
  fs::create_directories(p);
  ui::TestAnswers answers;
  cmn::InitDLL("513", cmn::kJapaneseLanguage);
  cmn::profile().write_int(cmn::kSectionCommon, "UxoEdCheckVer", 0);
  // Written after InitDLL and before InitInstance, the call during which the message is expected.
  cmn::profile().write_string(cmn::kSectionCommon, "SettingFile", p);
  // The answer is queued first because the message is shown from inside InitInstance.
  answers.message(ui::kOk);
  cmn::InitInstance();
  // The entry is emptied again so that a later start does not meet this folder.
  cmn::profile().write_string(cmn::kSectionCommon, "SettingFile", "");
  cmn::ExitDLL();
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0], p + "\nｴﾃﾞｨﾀの設定を読み込めません。");
  EXPECT_EQ(ui::testing::system_reason_in(answers.messages()[0]), "") << answers.messages()[0];
}

// The editor control that cannot be made is told in the Japanese
// interface in its words: not registered, or a file that does not load
// (here one its user cannot read), never with the loader's English.
TEST(EditorControl, WhyThereIsNoControlIsToldInTheInterfacesLanguage) {
  if (m513_test::ran_unprivileged()) return;
  LanguageKept language;
  TempDir d;
  const char* const kept = std::getenv("XDG_CONFIG_HOME");
  // The text is copied because a later setenv may make the pointer invalid. From then on the
  // pointer only tells whether the variable was set at all.
  const std::string before = kept ? kept : "";
  ::setenv("XDG_CONFIG_HOME", d.path().c_str(), 1);
  cmn::set_japanese(true);
  std::string error;
  cmn::CUxoEd control;
  // The configuration folder is now the empty scratch folder, so no registration is found.
  EXPECT_FALSE(control.Create(nullptr, nullptr, error));
  EXPECT_EQ(error, std::string("ｴﾃﾞｨﾀｺﾝﾄﾛｰﾙ ") + cmn::kEditorProgId + " は登録されていません。");
  const std::string module = d.file("UxoEd3.so");
  // The content is no shared object, and the mode set next also forbids reading it; registering
  // its path still succeeds.
  write(module, "no shared object");
  ::chmod(module.c_str(), 0);
  {
    plat::RegistryStore store(uxo::kClassRoot);
    ASSERT_EQ(uxo::RegisterControl(store, module), uxo::kSOk);
  }
  EXPECT_FALSE(control.Create(nullptr, nullptr, error));
  EXPECT_EQ(error, module + "\nを読み込めません。");
  EXPECT_EQ(ui::testing::system_reason_in(error), "") << error;
  cmn::set_japanese(false);
  EXPECT_FALSE(control.Create(nullptr, nullptr, error));
  // In English only the module's path is required in the message, not its exact words.
  EXPECT_NE(error.find(module), std::string::npos) << error;
  // A variable that was unset is unset again, which is not the same as set to an empty text.
  if (kept) ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

// --- the store ------------------------------------------------------------------------

TEST(EditorSettings, FirstStartDefaultsAndTheirText) {
  TempDir d;
  const std::string p = d.file("UxCmn.csf");
  cmn::CUxoEdDataBase s = loaded(p);
  const cmn::EditorValues& v = s.values();
  // Six switches that are each on as 1 add up to 6, so this one check covers them all.
  EXPECT_EQ(v.Ret + v.Tab + v.Eof + v.Number + v.Space + v.Ruler, 6);
  EXPECT_EQ(v.TabNum, 4);
  // The same number appears in the file below in decimal: 0x00FF80 is 65280 + 128 = 65408, written
  // as 00065408.
  EXPECT_EQ(v.TagCol, 0x00FF80);
  EXPECT_EQ(s.FontName(), "FixedSys");
  EXPECT_EQ(s.FontSize(), 14);
  EXPECT_EQ(s.StatusBar(), 1);
  EXPECT_EQ(s.GetKanjiCode(), 4);
  // Saving untouched defaults must write them out, so the first save creates a complete file.
  ASSERT_TRUE(save(s, p));
  const std::string text = read(p);
  for (const char* line : {"TabNum=00000004", "CColor=16711680", "TagCol=00065408", "FontName=FixedSys",
                           "EnableNumber=00000000", "StatusBar=00000001"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(EditorSettings, BadValuesGetTheNearestSoundOne) {
  TempDir d;
  const std::string p = d.file("UxCmn.csf");
  // The tab text in the file and the width expected: 99 comes down to 32, -5 goes up to 1, and 8
  // stays.
  struct Row {
    const char* tab;
    int32_t want;
  } rows[] = {{"99", 32}, {"-5", 1}, {"00000008", 8}};
  for (const Row& r : rows) {
    // Broken lines come first and must not stop the reading. The bookmark count claims a million
    // entries though only three follow, and File2 is so long that the cut at 519 characters loses
    // its ":7".
    write(p, std::string("garbage line\n[[[\n=x\n[Common\\UxoEdCustomize]\nTabNum=") + r.tab +
                 "\nCColor=red\n[Common\\UxoEdCustomize\\TagList]\nEnableNumber=1000000\nFile1=/w/a.c:3\nFile2=" +
                 std::string(5000, 'y') + ":7\nFile3=/w/b.c:4\n");
    cmn::CUxoEdDataBase s = loaded(p);
    EXPECT_EQ(s.values().TabNum, r.want) << r.tab;
    // "red" is no number, so the default colour stays.
    EXPECT_EQ(s.values().CColor, 0xFF0000);
    EXPECT_EQ(entries(s, "/w/a.c").size(), 1u);
    EXPECT_EQ(entries(s, "/w/b.c").size(), 1u) << "the cut value has no colon left and is skipped";
    EXPECT_EQ(s.tags.lists().size(), 2u) << "reading stops at the first empty entry";
  }
}

TEST(EditorSettings, BookmarksReadSplitAndRewritten) {
  TempDir d;
  const std::string p = d.file("UxCmn.csf");
  // File2 has no colon and is dropped. File3 has two, and the last one divides path from line.
  // File1, File4 and File5 fold to one name and share a list.
  write(p,
        "[Common\\UxoEdCustomize\\TagList]\nEnableNumber=5\nFile1=/w/Src/Main.c:12\nFile2=nocolon\n"
        "File3=/w/a:b.c:9\nFile4=/w/src/main.c:3\nFile5=/w/Src/Main.c:40\n");
  cmn::CUxoEdDataBase s = loaded(p);
  // Asked for in capitals to show that the search folds the case while the entries keep theirs.
  EXPECT_EQ(entries(s, "/W/SRC/MAIN.C"),
            (std::vector<std::pair<std::string, uint32_t>>{{"/w/src/main.c", 3}, {"/w/Src/Main.c", 12}, {"/w/Src/Main.c", 40}}))
      << "found without case, sorted, each with its own path";
  EXPECT_EQ(entries(s, "/w/a:b.c"), (std::vector<std::pair<std::string, uint32_t>>{{"/w/a:b.c", 9}}));
  // Three of five: 4 and 5 go.
  s.tags.RemoveTagList("/w/a:b.c");
  // The file still holds five entries and the store three. Unless the save removes File4 and
  // File5, they stay behind as bookmarks that no longer exist.
  ASSERT_TRUE(save(s, p));
  const std::string text = read(p);
  EXPECT_NE(text.find("EnableNumber=00000003"), std::string::npos);
  EXPECT_NE(text.find("File1=/w/src/main.c:3"), std::string::npos);
  EXPECT_NE(text.find("File2=/w/Src/Main.c:12"), std::string::npos) << "the path keeps its case";
  EXPECT_EQ(text.find("File4="), std::string::npos);
  EXPECT_EQ(text.find("File5="), std::string::npos);
}

TEST(EditorSettings, KeywordFilesByMode) {
  TempDir d;
  const std::string p = d.file("UxCmn.csf");
  // Only the C entries are given, so the other languages show what happens to missing keys.
  write(p, "[Common\\UxoEdCustomize\\KeywordFile]\nCKeyFileDir=/mine/\nCKeyFileName=Mine.txt\n");
  // The first member is the keyword mode, off here; the second is the folder used for default
  // keyword files.
  cmn::SettingsContext plain{false, "/root/lib/513/", nullptr};
  cmn::CUxoEdDataBase s = loaded(p, plain);
  // With the mode off the section in the file is ignored, and folder and name are the defaults.
  EXPECT_EQ(s.keywords.CKeyFileDir, "/root/lib/513/");
  EXPECT_EQ(s.keywords.CKeyFileName, "CKWFile.txt");
  // Changed in memory to prove that a save in this mode does not carry it into the file.
  s.keywords.CKeyFileDir = "/changed/";
  ASSERT_TRUE(save(s, p, plain));
  EXPECT_NE(read(p).find("CKeyFileDir=/mine/"), std::string::npos) << "plain mode leaves the section alone";

  cmn::SettingsContext extended{true, "/root/lib/513/", nullptr};
  cmn::CUxoEdDataBase x = loaded(p, extended);
  // With the mode on the file's own entries count, and missing ones fall back to the default
  // folder and to names ending in "Ex".
  EXPECT_EQ(x.keywords.CKeyFileDir, "/mine/");
  EXPECT_EQ(x.keywords.CKeyFileName, "Mine.txt");
  EXPECT_EQ(x.keywords.AsmKeyFileDir, "/root/lib/513/");
  EXPECT_EQ(x.keywords.CppKeyFileName, "CppKWFileEx.txt");
}

TEST(EditorSettings, KanjiCodeAndControlVersion) {
  cmn::CUxoEdDataBase s;
  // Pairs of the code set and the code read back: 0 and 7 fall outside and become 1, while 6 and 3
  // are kept.
  for (auto [in, want] : std::vector<std::pair<int, int>>{{0, 1}, {7, 1}, {6, 6}, {3, 3}}) {
    s.SetKanjiCode(in);
    EXPECT_EQ(s.GetKanjiCode(), want) << in;
  }
  // Two numbers carry four parts in their high and low halves: 3, 0, 1, 2. The first getter packs
  // three of them, one byte each, and the second packs all four.
  s.SetControlVersion(3u << 16 | 0, 1u << 16 | 2);
  EXPECT_EQ(s.GetControlVersion(), 0x030001u);
  EXPECT_EQ(s.GetControlVersion4(), 0x03000102u);
  // The parts 0x1203, 0x0105 and 0x0207 lose their upper bytes and give 03, 05, 07.
  s.SetControlVersion(0x1203u << 16 | 0x0105, 0x0207u << 16 | 0x0309);
  EXPECT_EQ(s.GetControlVersion(), 0x030507u) << "each part cut to its low 8 bits";
}

TEST(TagStore, RemovalAndHandBack) {
  cmn::CTagStore t;
  // "/w/A.c" and "/w/a.C" fold to the same key, so the three additions below land in one list, in
  // the order 9, 3, 3.
  cmn::TagList& l = t.GetOrCreateTagList("/w/A.c");
  cmn::CTagStore::AddTag(l, "/w/A.c", 9);
  cmn::CTagStore::AddTag(l, "/w/A.c", 3);
  cmn::CTagStore::AddTag(t.GetOrCreateTagList("/w/a.C"), "/w/a.C", 3);
  // Needed before RemoveTag, which searches by halves; the list becomes 3, 3, 9.
  cmn::CTagStore::SortTags(t.GetOrCreateTagList("/W/A.C"));
  ASSERT_EQ(t.FindTagList("/w/a.c")->size(), 3u) << "a hand-back appends, duplicates kept";
  EXPECT_EQ((*t.FindTagList("/w/a.c"))[2].line, 9u);
  t.RemoveTag("/w/a.c", 3);
  t.RemoveTag("/w/a.c", 3);
  t.RemoveTag("/w/a.c", 5);
  EXPECT_TRUE(t.HasTags());
  // Removing the last entry also drops the list itself, which is what HasTags looks at.
  t.RemoveTag("/w/a.c", 9);
  EXPECT_FALSE(t.HasTags()) << "the last bookmark takes the file with it";
}

// --- the push into a control --------------------------------------------------------------

namespace {

// The control's model, recording the members the push calls.
class RecordingControl : public uxo::EditorControl {
 public:
  // One text per call, in the order received; the tests compare the whole sequence.
  std::vector<std::string> calls;
  // What the control reports as its font. SetFontName and SetFontSize are only recorded and do not
  // change these two, so a test can play a control that settles on another font.
  std::string face = "FixedSys";
  int16_t size = 14;
#define REC0(name, sig, args)        \
  void name sig override {           \
    calls.push_back(#name);          \
    uxo::EditorControl::name args;   \
  }
// The name and the blank join into one literal, so SetDpRet(1) is recorded as "SetDpRet 1".
#define RECV(name)                                          \
  void name(const int v) override {                         \
    calls.push_back(std::string(#name " ") + std::to_string(v)); \
  }
// The three parts are written with commas, as in "SetTagCol 128,255,0".
#define RECC(name)                                                                              \
  void name(const int16_t r, const int16_t g, const int16_t b) override {                       \
    calls.push_back(std::string(#name " ") + std::to_string(r) + "," + std::to_string(g) + "," + \
                    std::to_string(b));                                                         \
  }
  // Only recorded, without calling the base class, so the push tests need no keyword files.
  int KWResetEx(const std::string& dir, const std::string& file, const int16_t kind, const int caps) override {
    calls.push_back("KWResetEx " + dir + file + " " + std::to_string(kind) + " " + std::to_string(caps));
    return 1;
  }
  int KWReset(const std::string& dir, const int16_t kind) override {
    calls.push_back("KWReset " + dir + " " + std::to_string(kind));
    return 1;
  }
  RECC(SetTagCol)
  RECC(SetErrCol)
  RECC(SetHlCCol)
  RECC(SetHlCppCol)
  RECC(SetHlACol)
  RECC(SetHlECol)
  void SetTabNum(const int16_t v) override { calls.push_back("TabNum " + std::to_string(v)); }
  RECV(SetDpRet)
  RECV(SetDpTab)
  RECV(SetDpEof)
  RECV(SetDpNum)
  RECV(SetDpSp)
  RECV(SetDpRuler)
  RECV(SetAutoIndent)
  RECV(HlCKeyWd)
  RECV(HlCppKeyWd)
  RECV(HlAKeyWd)
  RECV(HlEKeyWd)
  RECV(HlComment)
  RECC(SetRetCol)
  RECC(SetTabCol)
  RECC(SetSpCol)
  RECC(SetCommentCol)
  void SetFontName(const std::string& f) override { calls.push_back("SetFontName " + f); }
  void SetFontSize(const int16_t s) override { calls.push_back("SetFontSize " + std::to_string(s)); }
  // The getters are recorded too, which lets the order test see that the font is read back after
  // it was set.
  std::string GetFName() override {
    calls.push_back("FName");
    return face;
  }
  int16_t GetFSize() override {
    calls.push_back("FSize");
    return size;
  }
  void SetUndoRedoStackSize(const int32_t n) override { calls.push_back("SetUndoRedoStackSize " + std::to_string(n)); }
#undef REC0
#undef RECV
#undef RECC
};

// The calls between the keyword files and the undo size, with the values of a first start. For
// example, the bookmark colour 0x00FF80 appears as 128,255,0.
std::vector<std::string> common_middle(bool cpp) {
  std::vector<std::string> v = {"SetTagCol 128,255,0", "SetErrCol 255,0,0", "SetHlCCol 0,0,255"};
  // The numbers equal those of SetHlCCol because the push gives C++ the C colour.
  if (cpp) v.push_back("SetHlCppCol 0,0,255");
  for (const char* s : {"SetHlACol 0,128,128", "SetHlECol 0,128,128", "TabNum 4", "SetDpRet 1", "SetDpTab 1",
                        "SetDpEof 1", "SetDpNum 1", "SetDpSp 1", "SetDpRuler 1", "SetAutoIndent 1", "HlCKeyWd 1"})
    v.push_back(s);
  // It is 0 while HlCKeyWd is 1: the test turns off the C++ switch alone, which shows that the two
  // come from different settings.
  if (cpp) v.push_back("HlCppKeyWd 0");
  for (const char* s : {"HlAKeyWd 1", "HlEKeyWd 1", "HlComment 1", "SetRetCol 0,0,255", "SetTabCol 0,0,255",
                        "SetSpCol 0,0,255", "SetCommentCol 0,128,128", "SetFontName FixedSys", "SetFontSize 14",
                        "FName", "FSize"})
    v.push_back(s);
  return v;
}

}  // namespace

TEST(SettingsPush, OrderByMode) {
  // The two modes and the keyword calls they must produce. In C++ mode the kind 8 comes second,
  // right after C.
  struct Row {
    bool extended, cpp;
    std::vector<std::string> keywords;
  } rows[] = {
      {false, false, {"KWReset /k/ 1", "KWReset /k/ 2", "KWReset /k/ 4"}},
      {false, true, {"KWReset /k/ 1", "KWReset /k/ 8", "KWReset /k/ 2", "KWReset /k/ 4"}},
      {true, true,
       {"KWResetEx /k/CKWFileEx.txt 1 1", "KWResetEx /k/CppKWFileEx.txt 8 1", "KWResetEx /k/AsmKWFileEx.txt 2 0",
        "KWResetEx /k/ExtKWFileEx.txt 4 0"}},
  };
  TempDir d;
  for (const Row& r : rows) {
    // The file does not exist, so the store holds defaults and takes its keyword folder and names
    // from the context.
    cmn::CUxoEdDataBase s = loaded(d.file("none.csf"), cmn::SettingsContext{r.extended, "/k/", nullptr});
    s.values().CPPHilite = 0;  // loaded and saved, pushed only in C++ mode
    // A new recorder for each row, so calls of one mode do not mix with the next.
    RecordingControl c;
    int repaints = 0;
    cmn::ApplyEditorSettings(c, s, cmn::PushModes{r.extended, r.cpp, 300}, [&] { ++repaints; });
    std::vector<std::string> want = r.keywords;
    for (const std::string& m : common_middle(r.cpp)) want.push_back(m);
    // A size other than 0 is passed on, and as the very last call.
    want.push_back("SetUndoRedoStackSize 300");
    EXPECT_EQ(c.calls, want) << r.extended << r.cpp;
    // The callback runs exactly once for a push, whatever the mode.
    EXPECT_EQ(repaints, 1);
  }
}

TEST(SettingsPush, TheControlsFontIsKeptAndSaved) {
  TempDir d;
  const std::string p = d.file("UxCmn.csf");
  cmn::CUxoEdDataBase s = loaded(p);
  RecordingControl c;
  // The store asks for FixedSys 14 while this control reports another face and size, so both must
  // go back into the store.
  c.face = "DejaVu Sans Mono";
  c.size = 12;
  // Default modes, and no repaint function: the empty one is skipped rather than called.
  cmn::ApplyEditorSettings(c, s, cmn::PushModes{});
  EXPECT_EQ(s.FontName(), "DejaVu Sans Mono");
  EXPECT_EQ(s.FontSize(), 12);
  EXPECT_EQ(std::count(c.calls.begin(), c.calls.end(), "SetUndoRedoStackSize 0"), 0) << "0 keeps the control's";
  // The font taken from the control must also reach the file, where the next start reads it.
  ASSERT_TRUE(save(s, p));
  EXPECT_NE(read(p).find("FontName=DejaVu Sans Mono"), std::string::npos);
  EXPECT_NE(read(p).find("FontSize=00000012"), std::string::npos);
}

// --- documents over the control's model ----------------------------------------------------

namespace {

// Documents whose controls are the model over a fake window, so the caret
// has a line and column.
class EditorDocsTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the control goes before the window it points to.
  struct Made {
    std::unique_ptr<uxo_test::FakeWindow> window;
    std::unique_ptr<uxo::EditorControl> control;
  };
  EditorDocsTest() : docs(store, cmn::PushModes{}) {
    // An empty handler, so a question for which the test queued no answer does not itself count as
    // a failure.
    answers.on_unanswered = [](const std::string&) {};
    // High half 3, the newer kind of control; one test below sets 2 to get the old one.
    store.SetControlVersion(3u << 16, 1u << 16);
    // The control makes missing keyword files: in the scratch folder.
    for (std::string* k : {&store.keywords.CKeyFileDir, &store.keywords.AsmKeyFileDir, &store.keywords.ExtKeyFileDir,
                           &store.keywords.CppKeyFileDir})
      *k = dir.path() + "/";
    cmn::EditorFrames f;
    f.make_control = [this](cmn::CUxoEdDoc& doc, QWidget*, std::string&) {
      Made m;
      m.window = std::make_unique<uxo_test::FakeWindow>();
      m.control = std::make_unique<uxo::EditorControl>(doc.sink(), m.window.get());
      // The two refer to each other: the control got the window when it was made, and the window
      // learns of the control here.
      m.window->control = m.control.get();
      m.control->Paint();
      // The document gets a plain pointer; the fixture keeps the ownership in made.
      doc.ctrl().Attach(m.control.get());
      // Moving the pair moves the two owning pointers, not the objects, so the addresses handed
      // out above stay valid.
      made.push_back(std::move(m));
      return true;
    };
    docs.set_frames(f);
  }
  // The cast holds because make_control above attaches nothing but uxo::EditorControl objects.
  uxo::EditorControl& control(cmn::CUxoEdDoc* d) { return static_cast<uxo::EditorControl&>(d->ctrl().d()); }
  // Replaces the selection, so with nothing selected the text goes in at the caret.
  void type(cmn::CUxoEdDoc* d, const std::string& text) { control(d).SetSelText(text); }
  std::string lines(int n) {
    std::string t;
    for (int i = 1; i <= n; ++i) t += "line " + std::to_string(i) + "\r\n";
    return t;
  }
  // A later modification time, whatever the clock's grain.
  void touch_later(const std::string& path, const std::string& text) {
    // Taken before the write, which would set the present time. The file ends exactly one
    // millisecond after its old time, so repeated calls give a different time each.
    const auto before = fs::last_write_time(path);
    write(path, text);
    fs::last_write_time(path, before + std::chrono::milliseconds(1));
  }

  // The order of these members matters at the end: docs is destroyed first, while the controls,
  // the store and the folder that its documents use still exist.
  ui::TestAnswers answers;
  TempDir dir;
  cmn::CUxoEdDataBase store;
  std::vector<Made> made;
  cmn::CEditorDocs docs;
};

}  // namespace

TEST_F(EditorDocsTest, TitleMarkFollowsChangesSavesAndPaths) {
  const std::string p = dir.file("main.c");
  write(p, "int x;\r\n");
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  // The title is the file name without its folder.
  EXPECT_EQ(d->title(), "main.c");
  type(d, "a");
  type(d, "b");
  EXPECT_EQ(d->title(), "main.c *") << "one mark however many changes";
  // Setting the path builds the title anew, which must neither lose the mark nor add a second one.
  d->SetPathName(p);
  EXPECT_EQ(d->title(), "main.c *") << "a modified document's new title gets its mark once";
  // With false the document goes to its own path and no name is asked for.
  ASSERT_TRUE(docs.Save(d, false));
  EXPECT_EQ(d->title(), "main.c");
  EXPECT_FALSE(d->is_modified());
  // The caret stood at the start of the text, so the two letters come before "int x;".
  EXPECT_EQ(read(p).substr(0, 2), "ab");

  // Unchanged, its own path: nothing written.
  const auto time = fs::last_write_time(p);
  // A short wait, so that a write, if one happened, would show as a later time.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // An unmodified document saved to its own path counts as saved without touching the file.
  EXPECT_TRUE(d->OnSaveDocument(p));
  EXPECT_EQ(fs::last_write_time(p), time);

  // A new path is written; the can-save "not found" does not stop it.
  type(d, "c");
  const std::string other = dir.file("new.c");
  // Queued beforehand, because Save with true asks for a file name.
  answers.file(other);
  ASSERT_TRUE(docs.Save(d, true));
  // After saving under another name the document belongs to the new path, title included.
  EXPECT_EQ(d->path_name(), other);
  EXPECT_EQ(d->title(), "new.c");
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(EditorDocsTest, FailedSaveKeepsTheMark) {
  if (m513_test::ran_unprivileged()) return;
  const std::string p = dir.file("ro.c");
  write(p, "x\r\n");
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  // Typed before the write bits are removed: the file was opened writable, so the text is accepted
  // and the failure comes only at the save.
  type(d, "y");
  ::chmod(p.c_str(), 0444);
  EXPECT_FALSE(docs.Save(d, false));
  // The change must still count as unsaved, or closing would lose it without a question.
  EXPECT_TRUE(d->is_modified());
  EXPECT_EQ(d->title(), "ro.c *");
  ASSERT_FALSE(answers.messages().empty());
  EXPECT_NE(answers.messages().back().find("could not be saved"), std::string::npos);
}

TEST_F(EditorDocsTest, ReloadCheck) {
  const std::string p = dir.file("r.c");
  write(p, lines(200));
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  // The line that the reload at the end has to come back to.
  control(d).JumpLine(120);
  // One letter makes the document modified, so the mark shows later whether the text was replaced.
  type(d, "z");

  // AutoLoad off: never asked.
  store.values().AutoLoad = 0;
  touch_later(p, lines(150));
  d->UpdateFile(p);
  EXPECT_TRUE(answers.asked().empty());
  // On, Cancel: the new time is kept, so the same change is not asked again.
  store.values().AutoLoad = 1;
  // Another new time, so this is a change the document has not seen.
  touch_later(p, lines(150));
  answers.message(ui::kCancel);
  d->UpdateFile(p);
  // Nothing has changed on disk since the first call, so this one must not ask.
  d->UpdateFile(p);
  EXPECT_EQ(answers.asked().size(), 1u);
  // After Cancel the text typed here stays, and with it the mark.
  EXPECT_EQ(d->title(), "r.c *");
  // OK: reloaded, mark gone, caret on its line.
  touch_later(p, lines(150));
  answers.message(ui::kOk);
  d->UpdateFile(p);
  EXPECT_EQ(d->title(), "r.c");
  EXPECT_FALSE(d->is_modified());
  cmn::EditorInfo info;
  ASSERT_TRUE(d->GetInfo(info));
  EXPECT_EQ(info.line, 120);
  // The text is exactly that of the file; the typed "z" is gone.
  EXPECT_EQ(control(d).engine().store().GetText(), lines(150));
}

TEST_F(EditorDocsTest, ReloadThatFailsKeepsTheText) {
  if (m513_test::ran_unprivileged()) return;
  const std::string p = dir.file("gone.c");
  write(p, "keep\r\n");
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  type(d, "mine ");
  // The new time is what starts the question. With the mode set next it can still be read, since
  // that needs rights on the folder only, but the content cannot.
  touch_later(p, "theirs\r\n");
  ::chmod(p.c_str(), 0);
  answers.message(ui::kOk);
  answers.message(ui::kOk);  // the control's own load message, if it shows one
  answers.message(ui::kOk);
  d->UpdateFile(p);
  // A failed reload must not close the document either.
  EXPECT_TRUE(docs.owns(d));
  EXPECT_TRUE(d->is_modified());
  EXPECT_EQ(d->title(), "gone.c *");
  // The user agreed to reload, yet the typed text is kept because there was nothing to put in its
  // place.
  EXPECT_EQ(control(d).engine().store().GetText().substr(0, 5), "mine ");
}

TEST_F(EditorDocsTest, ReadOnlyFileAndOldControl) {
  if (m513_test::ran_unprivileged()) return;
  const std::string p = dir.file("ro.c");
  write(p, "x\r\n");
  ::chmod(p.c_str(), 0444);
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  // Read-only is told in two ways, by the document and in the record that GetInfo fills.
  EXPECT_TRUE(d->read_only());
  cmn::EditorInfo info;
  ASSERT_TRUE(d->GetInfo(info));
  EXPECT_EQ(info.read_only, 1);
  // Closed so that the next Open really loads the file and does not just return this document.
  docs.Close(d);

  // The old control takes the code with 0x100 added: the control refuses a
  // code above its range, which shows it was passed.
  store.SetControlVersion(2u << 16, 0);
  store.SetKanjiCode(4);
  EXPECT_NE(docs.Open(p), nullptr) << "4 + 0x100 is the old control's detect";
}

// Whoever runs the IDE, root included, a file without write bits opens
// read-only: the control would refuse to save it over the file.
TEST_F(EditorDocsTest, AFileWithoutWriteBitsOpensReadOnlyForEveryUser) {
  const std::string p = dir.file("ro.c");
  write(p, "x\r\n");
  ::chmod(p.c_str(), 0444);
  ASSERT_TRUE(cmn::file_status(p).has_value());
  EXPECT_TRUE(cmn::file_status(p)->read_only);
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->read_only());
  // The document refuses the letter, so the text below is that of the file.
  type(d, "y");
  EXPECT_EQ(control(d).GetText(), "x\r\n");
  docs.Close(d);
  ::chmod(p.c_str(), 0644);
}

TEST_F(EditorDocsTest, BookmarksGoBackAndComeBackOnce) {
  const std::string p = dir.file("Tagged.c");
  write(p, lines(20));
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  // Set in falling order to show that the store receives them sorted.
  control(d).SetTag(9);
  control(d).SetTag(3);
  docs.Close(d);
  // On closing, the marks move from the control to the store, under the path as it was opened.
  EXPECT_EQ(entries(store, p), (std::vector<std::pair<std::string, uint32_t>>{{p, 3}, {p, 9}}));
  // Reopened (by another case of the name) and closed again: not doubled.
  std::string upper = p;
  // Both words have six letters, so only the case of the name changes and not the folder.
  upper.replace(upper.find("Tagged"), 6, "TAGGED");
  d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(store.tags.FindTagList(upper), nullptr) << "the open file holds its bookmarks";
  // Opening moved the marks out of the store and into the document, so closing again cannot double
  // them.
  EXPECT_EQ(d->Tags(), (std::vector<uint32_t>{3, 9}));
  // Exit with the file open: the file gets its bookmarks, the store does not change.
  const std::string settings = dir.file("UxCmn.csf");
  // The marks of open files are not in the store, so they are handed over separately; without them
  // an exit with this file open would lose them.
  ASSERT_TRUE(save(store, settings, {}, docs.OpenTags()));
  EXPECT_FALSE(store.tags.HasTags());
  docs.Close(d);
  // Stands for the next start, which has nothing but the file to go by.
  cmn::CUxoEdDataBase next = loaded(settings);
  EXPECT_EQ(entries(next, p), (std::vector<std::pair<std::string, uint32_t>>{{p, 3}, {p, 9}}));
}

// Two files whose names differ only in case are two files here: the
// stored list that one name folds to holds the marks of both, and each
// file gets back its own. A stored name of another case that names no
// other file is still this file's.
TEST_F(EditorDocsTest, FilesDifferingInCaseGetBackTheirOwnBookmarks) {
  // Three names with one folded key, and files are written for two of them only. The test needs a
  // file system that tells upper from lower case.
  const std::string upper = dir.file("Case.c"), lower = dir.file("case.c"), gone = dir.file("CASE.c");
  write(upper, lines(10));
  write(lower, lines(10));
  for (const auto& [path, line] : std::vector<std::pair<std::string, int>>{{upper, 2}, {lower, 5}}) {
    cmn::CUxoEdDoc* d = docs.Open(path);
    ASSERT_NE(d, nullptr);
    control(d).SetTag(line);
    docs.Close(d);
  }
  cmn::CTagStore::AddTag(store.tags.GetOrCreateTagList(gone), gone, 7);
  cmn::CUxoEdDoc* d = docs.Open(upper);
  ASSERT_NE(d, nullptr);
  // Case.c gets its own 2 and also 7, whose name has no file; 5 stays because case.c exists.
  EXPECT_EQ(d->Tags(), (std::vector<uint32_t>{2, 7}));
  EXPECT_EQ(entries(store, lower), (std::vector<std::pair<std::string, uint32_t>>{{lower, 5}}))
      << "the other file's mark stays in the store";
  docs.Close(d);
  d = docs.Open(lower);
  ASSERT_NE(d, nullptr);
  // Only its own mark: 7 already went to the file opened first.
  EXPECT_EQ(d->Tags(), std::vector<uint32_t>{5});
}

TEST_F(EditorDocsTest, FindByNameExactFirst) {
  const std::string a = dir.file("a.c"), b = dir.file("A.c");
  write(a, "a\r\n");
  write(b, "b\r\n");
  cmn::CUxoEdDoc* da = docs.Open(a);
  cmn::CUxoEdDoc* db = docs.Open(b);
  // Two paths that differ only in case must give two documents.
  ASSERT_NE(da, db);
  EXPECT_EQ(docs.Find(a), da);
  EXPECT_EQ(docs.Find(b), db);
  // "A.C" equals neither open path, since its extension differs as well, and no file has that
  // name; so the search without case may answer.
  EXPECT_EQ(docs.Find(dir.file("A.C")), da) << "without case only when none is exact";
  // Another file of a name differing only in case is not the open one's,
  // so an error mark or a save for it does not reach that window.
  docs.Close(db);
  // Here the file A.c still exists on disk, unlike A.C above, so the open a.c must not answer for
  // it.
  EXPECT_EQ(docs.Find(b), nullptr);
}

TEST_F(EditorDocsTest, OpenFileLine) {
  const std::string p = dir.file("open.c");
  write(p, lines(30));
  // The result 1 means the file is open, with the caret on the line asked for.
  ASSERT_EQ(docs.open_file_line(p, 12), 1);
  cmn::EditorInfo info;
  ASSERT_TRUE(docs.active()->GetInfo(info));
  EXPECT_EQ(info.line, 12);
  ASSERT_EQ(docs.open_file_line(p, 20), 1);
  EXPECT_EQ(docs.docs().size(), 1u) << "an open file is activated, not opened again";

  const std::string missing = dir.file("missing.c");
  // A missing file leads to a question; Cancel gives 0 and must not leave an empty file behind.
  answers.message(ui::kCancel);
  EXPECT_EQ(docs.open_file_line(missing, 1), 0);
  EXPECT_FALSE(fs::exists(missing));
  // On OK the file is created on disk and then opened.
  answers.message(ui::kOk);
  EXPECT_EQ(docs.open_file_line(missing, 1), 1);
  EXPECT_TRUE(fs::exists(missing));

  // Bad names: a message, no document, no crash.
  answers.clear();
  answers.message(ui::kOk);
  // The path is a folder, which cannot be opened as a document.
  EXPECT_EQ(docs.open_file_line(dir.path(), 1), 0);
  const size_t before = docs.docs().size();
  answers.message(ui::kCancel);
  // A name of 5000 letters is longer than Linux allows for a file name.
  EXPECT_EQ(docs.open_file_line("/" + std::string(5000, 'n'), 1), 0);
  // The count is unchanged, so a failed opening leaves no half-made document in the list.
  EXPECT_EQ(docs.docs().size(), before);
}

TEST_F(EditorDocsTest, SaveAllWithoutAsking) {
  for (const char* n : {"s1.c", "s2.c"}) write(dir.file(n), "x\r\n");
  cmn::CUxoEdDoc* a = docs.Open(dir.file("s1.c"));
  cmn::CUxoEdDoc* b = docs.Open(dir.file("s2.c"));
  type(a, "1");
  type(b, "2");
  // Saving neither adds nor removes documents, so the list can be walked while doing it.
  for (const auto& d : docs.docs()) {
    if (d->is_modified()) docs.Save(d.get(), false);
  }
  EXPECT_EQ(read(dir.file("s1.c")).substr(0, 1), "1");
  EXPECT_EQ(read(dir.file("s2.c")).substr(0, 1), "2");
  EXPECT_TRUE(answers.asked().empty());
}

TEST(CanSaveFile, Causes) {
  if (m513_test::ran_unprivileged()) return;
  TempDir d;
  write(d.file("w.c"), "x");
  write(d.file("r.c"), "x");
  ::chmod(d.file("r.c").c_str(), 0444);
  // A path and the code expected for it. A missing file and an empty path give 2. A read-only file
  // and a folder give 5. A path below a plain file and a name that is too long give 3.
  struct Row {
    std::string path;
    int want;
  } rows[] = {
      {d.file("w.c"), 0},
      {d.file("r.c"), 5},
      {d.file("none.c"), 2},
      {"", 2},
      {d.path(), 5},
      {d.file("w.c") + "/below", 3},
      {"/" + std::string(5000, 'n'), 3},
  };
  for (const Row& r : rows) EXPECT_EQ(cmn::can_save_file(r.path.c_str()), r.want) << r.path.substr(0, 60);
  // A null pointer is answered like an empty path and not followed.
  EXPECT_EQ(cmn::can_save_file(nullptr), 2);
  // System error numbers become the same kind of code: no space left gives 13, too many open files
  // gives 4, and an input/output error gives 1.
  EXPECT_EQ(cmn::save_cause_of(ENOSPC), 13);
  EXPECT_EQ(cmn::save_cause_of(EMFILE), 4);
  EXPECT_EQ(cmn::save_cause_of(EIO), 1);
}

// --- the calls of the other modules --------------------------------------------------------

namespace {

// The module's own documents (InitDLL made them), with controls of the
// model over fake windows.
class ModuleDocsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    answers.on_unanswered = [](const std::string&) {};
    // Must come first: the documents, the store and the settings used below exist only after it.
    cmn::InitDLL("513", 9);
    docs = cmn::editor_docs();
    // When this fails, gtest skips the test body but still calls TearDown, which therefore checks
    // docs for null.
    ASSERT_NE(docs, nullptr);
    for (std::string* k : {&docs->store().keywords.CKeyFileDir, &docs->store().keywords.AsmKeyFileDir,
                           &docs->store().keywords.ExtKeyFileDir, &docs->store().keywords.CppKeyFileDir})
      *k = dir.path() + "/";
    docs->store().SetControlVersion(3u << 16, 1u << 16);
    cmn::EditorFrames f;
    f.make_control = [this](cmn::CUxoEdDoc& doc, QWidget*, std::string&) {
      windows.push_back(std::make_unique<uxo_test::FakeWindow>());
      controls.push_back(std::make_unique<uxo::EditorControl>(doc.sink(), windows.back().get()));
      // The last elements of the two vectors belong together, since each call adds one to both.
      windows.back()->control = controls.back().get();
      controls.back()->Paint();
      doc.ctrl().Attach(controls.back().get());
      return true;
    };
    docs->set_frames(f);
  }
  void TearDown() override {
    while (docs && !docs->docs().empty()) docs->Close(docs->docs().front().get());
    // Comes after the loop that closes the documents: they use controls of this fixture, and docs
    // belongs to the module that ends here.
    cmn::ExitDLL();
  }
  // Needs an open document, because the active one is followed without a check.
  uxo::EditorControl& active() { return static_cast<uxo::EditorControl&>(docs->active()->ctrl().d()); }

  ui::TestAnswers answers;
  TempDir dir;
  cmn::CEditorDocs* docs = nullptr;
  std::vector<std::unique_ptr<uxo_test::FakeWindow>> windows;
  std::vector<std::unique_ptr<uxo::EditorControl>> controls;
};

}  // namespace

TEST_F(ModuleDocsTest, SelectionUndoAndInfo) {
  char buffer[2049];
  // Filled with a letter so that the NUL written by the call can be told from memory that was zero
  // by chance.
  std::memset(buffer, 'z', sizeof buffer);
  // Without an active editor the length is 0 and the buffer becomes an empty text, so a caller
  // does not read old content.
  EXPECT_EQ(UviCmnUxoEdGetSelection(buffer), 0);
  EXPECT_EQ(buffer[0], 0) << "no editor: the buffer emptied";
  const std::string p = dir.file("sel.c");
  // 3000 letters and the two characters of the line end make the 3002 expected below.
  write(p, std::string(3000, 'a') + "\r\n");
  ASSERT_EQ(UviCmnOpenFileLine(p.c_str(), 1), 1);
  EXPECT_EQ(UviCmnEditUndo(), 0) << "nothing to undo";
  active().SelectAll();
  // With a null buffer only the length is given, so a caller can ask for it first.
  EXPECT_EQ(UviCmnUxoEdGetSelection(nullptr), 3002);
  // The result is the full length even though the buffer receives less; a caller can tell from it
  // that the text was cut.
  EXPECT_EQ(UviCmnUxoEdGetSelection(buffer), 3002);
  EXPECT_EQ(std::strlen(buffer), 2047u) << "the callers' buffers hold 2047 and a NUL";
  cmn::EditorInfo info;
  EXPECT_EQ(UviCmnGetCurrentUxoEdInfo(&info), 1);
  EXPECT_STREQ(info.path, p.c_str());
  // The address of a local record is passed as the document: it must be looked up among the open
  // ones, not followed.
  EXPECT_EQ(UviCmnGetUxoEdInfo(&info, &info), 0) << "a pointer that is no document of ours";
  // Searching by name and asking for the active document give the same pointer.
  EXPECT_EQ(UviCmnFindFilenameToDocTemplate(p.c_str()), UviCmnGetActiveUxoEdDocument());
  EXPECT_EQ(UviCmnDispErr(p.c_str(), 1), 1);
  // This file is not open, so there is no window to mark and the answer is 0.
  EXPECT_EQ(UviCmnDispErr(dir.file("other.c").c_str(), 1), 0);
}

TEST_F(ModuleDocsTest, EucCodeAndSaveAll) {
  // Flag 1 selects code 3 and flag 0 selects code 4.
  struct Row {
    int flag;
    int want;
  } rows[] = {{1, 3}, {0, 4}};
  for (const Row& r : rows) {
    UviCmnSetEucCode(r.flag);
    EXPECT_EQ(docs->store().GetKanjiCode(), r.want) << r.flag;
  }
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    paths.push_back(dir.file("f" + std::to_string(i) + ".c"));
    write(paths.back(), "x\r\n");
    ASSERT_EQ(UviCmnOpenFile(paths.back().c_str()), 1);
    // Typing goes to the active document, the one opened on the line before, so each file gets its
    // own digit.
    CmnTypeText(std::to_string(i).c_str());
  }
  EXPECT_EQ(UviCmnFileSaveAllAskMode(0), 1);
  EXPECT_TRUE(answers.asked().empty()) << "mode 0 asks nothing";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read(paths[i]).substr(0, 1), std::to_string(i));
  // A position of 0 ends the walk. The next call moves the position itself, so the loop must not
  // change it.
  intptr_t pos = UviCmnGetFirstEditState();
  int states = 0;
  while (pos != 0)
    if (UviCmnGetNextEditState(&pos)) ++states;
  // One state for each of the three open files.
  EXPECT_EQ(states, 3);
}

namespace {

// A chooser of the window layer, answering with the files the test names.
struct ChooserAnswer {
  // Static, because the runner is set as a plain function and has no object to carry its answers.
  static inline std::vector<std::string> files;
  static inline ui::FileChooserModel seen;
  static int run(ui::FileChooserModel& m) {
    // The request is kept as it came in, before the answer is added, so the test can check its
    // mode, folder and filter.
    seen = m;
    m.set_chosen(files);
    // An empty list plays a user who cancels.
    return files.empty() ? ui::kCancel : ui::kOk;
  }
};

}  // namespace

TEST_F(ModuleDocsTest, OpenDialogOpensEveryChosenFile) {
  std::vector<std::string> paths;
  for (const char* n : {"one.c", "two.c", "three.asm"}) {
    paths.push_back(dir.file(n));
    write(paths.back(), std::string(n) + "\r\n");
  }
  cmn::manage()->source_dir = dir.path();
  cmn::set_chooser_runner(&ChooserAnswer::run);
  ChooserAnswer::files = {};
  // The file list is empty, so the runner cancels and the call reports 0.
  EXPECT_EQ(UviCmnOpenFileDialog(), 0);
  EXPECT_TRUE(docs->docs().empty()) << "Cancel opens nothing";
  EXPECT_EQ(ChooserAnswer::seen.mode, ui::FileChooserModel::Mode::kOpenMany);
  EXPECT_EQ(ChooserAnswer::seen.directory, dir.path());
  EXPECT_NE(ChooserAnswer::seen.filter.find("*.c"), std::string::npos);

  // Each file in its own window, the last active; one already open is
  // not opened twice, and the folder is remembered. Every file goes into
  // the main window's recent files, in the order chosen.
  ASSERT_EQ(UviCmnOpenFile(paths[1].c_str()), 1);
  // A wrong folder on purpose: the check further down then shows that the dialog's result replaced
  // it.
  cmn::manage()->source_dir = "/nowhere";
  ChooserAnswer::files = paths;
  std::vector<std::string> recent;
  ide::MainWindowSink sink([&recent](const ide::HostNotice& n) -> intptr_t {
    // Other notices pass through this sink as well; the recent files are the status notices with 9
    // and a text.
    if (n.message == ide::kNoticeStatus && n.wparam == 9 && n.text) recent.push_back(*n.text);
    return 0;
  });
  ide::register_main_window(&sink);
  EXPECT_EQ(UviCmnOpenFileDialog(), 1);
  // The sink is a local object, so it is taken out before it goes out of scope.
  ide::register_main_window(nullptr);
  EXPECT_EQ(recent, paths);
  cmn::set_chooser_runner(nullptr);
  // Three and not four, since two.c was open before and was chosen again.
  ASSERT_EQ(docs->docs().size(), 3u);
  for (const std::string& p : paths) EXPECT_NE(docs->Find(p), nullptr) << p;
  EXPECT_EQ(docs->active(), docs->Find(paths[2]));
  // The folder of the chosen files is kept, with a slash at the end.
  EXPECT_EQ(cmn::manage()->source_dir, dir.path() + "/");

  // Without a window layer the runner's file question gives one file.
  while (!docs->docs().empty()) docs->Close(docs->docs().front().get());
  answers.file(paths[0]);
  EXPECT_EQ(UviCmnOpenFileDialog(), 1);
  EXPECT_EQ(docs->docs().size(), 1u);
}

TEST_F(ModuleDocsTest, AnExternalEditorTakesTheFileAndLine) {
  const std::string p = dir.file("ext.c");
  write(p, std::string(30 * 3, 'x') + "\r\n");
  // The manager must exist during the calls below and keeps a note of what it was asked to open.
  cmn_test::StandInManager manager;
  ::setenv("M513_STAND_IN_EXTERNAL", "1", 1);
  // The call succeeds although no document is made here: the file and line went to the manager.
  EXPECT_EQ(UviCmnOpenFileLine(p.c_str(), 17), 1);
  EXPECT_EQ(manager.external_opened(), p + ":17");
  EXPECT_EQ(UviCmnFileNew(), 1);
  EXPECT_EQ(manager.external_opened(), "(new):1");
  ::unsetenv("M513_STAND_IN_EXTERNAL");
  EXPECT_TRUE(docs->docs().empty()) << "no editor window of our own";
  // The manager still exists, so it is the variable removed above, and not its absence, that sends
  // the file to an editor window here.
  EXPECT_EQ(UviCmnOpenFileLine(p.c_str(), 17), 1);
  EXPECT_EQ(docs->docs().size(), 1u) << "with the switch off the file opens here";
}

TEST_F(ModuleDocsTest, SelectAllFollowsTheFocusAndBuildShowsTheOutputFirst) {
  auto owned = std::make_unique<cmn_test::FakeViews>();
  // The plain pointer is taken first, because the dock becomes the owner two lines down and the
  // test still has to set the focus.
  cmn_test::FakeViews* views = owned.get();
  cmn::CDockPrj& dock = *cmn::dock();
  dock.set_views(std::move(owned));
  dock.LoadStateDocking();
  const std::string shown = "first line\nsecond line";
  dock.output().DisplayString(shown.c_str(), true);
  // The end of the selection after the text was shown is kept as the measure of "all" for the
  // check below.
  const size_t all = dock.output().selection_end();
  // Both selections are emptied before each half of the test, so what is selected afterwards comes
  // from the command.
  dock.output().Select(0, 0);
  const std::string p = dir.file("all.c");
  write(p, "int a;\r\nint b;\r\n");
  ASSERT_EQ(UviCmnOpenFile(p.c_str()), 1);

  views->output_focused = true;
  UviCmnEditSelectAll();
  EXPECT_EQ(dock.output().selection_start(), 0u);
  EXPECT_GE(dock.output().selection_end(), all);
  EXPECT_EQ(active().GetSelText(), "") << "the editor behind the output keeps its selection";
  // The same command with the focus elsewhere must reach the editor and leave the output alone.
  views->output_focused = false;
  dock.output().Select(0, 0);
  UviCmnEditSelectAll();
  EXPECT_EQ(dock.output().selection_end(), 0u);
  EXPECT_EQ(active().GetSelText(), "int a;\r\nint b;\r\n");

  // The bar is shown before the manager is asked, with or without one.
  dock.ToggleView(cmn::kOutputBarId);
  // The bar has to be hidden first, or its being visible later would prove nothing.
  ASSERT_EQ(dock.CheckView(cmn::kOutputBarId), 0);
  // No manager exists yet, so the build answers -1, but the bar is shown all the same.
  EXPECT_EQ(UviCmnBuild(), -1);
  EXPECT_NE(dock.CheckView(cmn::kOutputBarId), 0);
  cmn_test::StandInManager manager;
  dock.ToggleView(cmn::kOutputBarId);
  // With a manager the build is accepted; the bar was hidden again just before, so this call
  // showed it.
  EXPECT_GE(UviCmnBuild(), 1);
  EXPECT_NE(dock.CheckView(cmn::kOutputBarId), 0);
  dock.ToggleView(cmn::kOutputBarId);
  UviCmnMake();  // the stand-in has no make: the not-found answer
  EXPECT_NE(dock.CheckView(cmn::kOutputBarId), 0);
}

TEST(WindowFonts, EntriesChoicesAndApply) {
  struct Module {
    // Plays a module that lists its windows: each call fills one entry, moves the index on and
    // returns 1. The call at index 2 returns 0, which ends the list.
    static int get(int* index, char* name, char* face, int* size, int* flags, int* id, char* def_face, int* def_size) {
      if (*index >= 2) return 0;
      std::snprintf(name, 512, "Window %d", *index);
      // Window 0 has its default face, window 1 has another, so a reset has something to do for
      // the second only.
      std::snprintf(face, 512, "%s", *index == 0 ? "Courier" : "Helvetica");
      std::snprintf(def_face, 512, "Courier");
      *size = 10;
      *def_size = 10;
      *flags = 0x4000;
      *id = 100 + *index;
      ++*index;
      return 1;
    }
  };
  cmn::CWindowFonts fonts;
  // The same function is added under two slots, giving entries 0 and 1 for slot 6 and 2 and 3 for
  // slot 7.
  fonts.Add(&Module::get, 6);
  fonts.Add(&Module::get, 7);
  ASSERT_EQ(fonts.entries().size(), 4u);
  EXPECT_EQ(fonts.entries()[1].face, "Helvetica");
  // The id is 100 plus the index the module was asked with, here 1.
  EXPECT_EQ(fonts.entries()[1].id, 101);
  EXPECT_EQ(fonts.entries()[2].slot, 7);
  fonts.Choose(0, ui::FontChoice{"COURIER", 10});
  EXPECT_FALSE(fonts.entries()[0].changed) << "another case is the same face";
  // The face is the same and the size goes from 10 to 12, which is enough to count as a change.
  fonts.Choose(0, ui::FontChoice{"Courier", 12});
  EXPECT_TRUE(fonts.entries()[0].changed);
  cmn::CWindowFonts reset;
  reset.Add(&Module::get, 6);
  // Helvetica returns to Courier in entry 1, while entry 0 is left alone and must not be marked as
  // changed.
  reset.ResetAll();
  EXPECT_FALSE(reset.entries()[0].changed) << "already at its defaults";
  EXPECT_TRUE(reset.entries()[1].changed);
  EXPECT_EQ(reset.entries()[1].face, "Courier");
}

TEST(WindowFonts, TheCommonModulesOwn) {
  // Index 2 lies past the two windows of this module.
  int index = 2, size = -7;
  char name[512] = "untouched";
  // The same variables can serve for several outputs because a call that returns 0 writes none of
  // them.
  EXPECT_EQ(GetWindowFont(&index, name, name, &size, &size, &size, name, &size), 0);
  EXPECT_STREQ(name, "untouched");
  EXPECT_EQ(size, -7);
  index = 0;
  char face[512], def_face[512];
  int flags = 0, id = 0, def_size = 0;
  ASSERT_EQ(GetWindowFont(&index, name, face, &size, &flags, &id, def_face, &def_size), 1);
  // The call moved the index on, so the next call gives the second window without any change here.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(id, 8080);
  EXPECT_EQ(flags, 0x1004101);
  EXPECT_STREQ(def_face, "FixedSys");
  ASSERT_EQ(GetWindowFont(&index, name, face, &size, &flags, &id, def_face, &def_size), 1);
  EXPECT_EQ(id, 8081);
  EXPECT_STREQ(def_face, "system");
}

TEST(FileInfo, TextsOfAFile) {
  TempDir d;
  const std::string p = d.file("info.c");
  write(p, std::string(1234, 'x'));
  const std::optional<cmn::FileInfoTexts> t = cmn::file_info_texts(p, 4);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, p);
  EXPECT_EQ(t->size, "1234 bytes");
  EXPECT_EQ(t->tab, "4");
  // A file that does not exist gives no texts at all, not a record of empty ones.
  EXPECT_FALSE(cmn::file_info_texts(d.file("none.c"), 4));
  // 2026-12-31 was a Thursday; English names whatever the locale.
  std::tm tm{};
  // The year counts from 1900, so 126 is 2026, and the month counts from 0, so 11 is December.
  tm.tm_year = 126;
  tm.tm_mon = 11;
  tm.tm_mday = 31;
  tm.tm_hour = 9;
  tm.tm_min = 5;
  tm.tm_sec = 7;
  // A negative value lets mktime decide about daylight saving time for that date.
  tm.tm_isdst = -1;
  // mktime reads the fields as local time, so the text matches in any time zone as long as
  // info_time converts back to local time.
  EXPECT_EQ(cmn::info_time(std::mktime(&tm)), "09:05:07 Thursday,December 31,2026");
}
