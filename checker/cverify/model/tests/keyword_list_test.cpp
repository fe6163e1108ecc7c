/*
 * Checks the keyword files and the dialog that edits them. A file is either a run of 15-byte
 * records or a text with a header line, and read_keyword_list and write_keyword_list convert both
 * to and from a list of words. The dialog loads its file in OnInitDialog, edits the list in memory
 * and writes it whole in OnOK. The fixture gives each dialog test a scratch folder, prepared
 * answers to messages and a list of the file errors reported.
 */
#include "checker/cverify/model/customize/keyword_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "checker/cverify/model/tests/fixture.h"
#include "checker/cverify/model/resources.h"
#include "common/srcgui/editor/keyword_files.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace cverify {
namespace {

namespace fs = std::filesystem;


// Builds the 15 bytes a word takes in a record file: "int" becomes its 3 letters and 12 pad bytes.
// A word longer than 15 bytes would be cut, and one of exactly 15 has no pad at all.
std::string record(std::string_view w, char pad = '\0') {
  std::string r(w);
  r.resize(15, pad);
  return r;
}

TEST(KeywordFiles, BuiltInListsAreBlankPaddedAndReadBackWithoutBlanks) {
  const std::string c = builtin_c_keyword_file();
  // 43 words of 15 bytes each make 645 bytes, with no header and no separators.
  ASSERT_EQ(c.size(), 43u * 15u);
  EXPECT_EQ(c.substr(0, 15), record("define", ' '));
  const auto words = read_keyword_list(c, KeywordForm::kRecords);
  ASSERT_EQ(words.size(), 43u);
  EXPECT_EQ(words.front(), "define");
  EXPECT_EQ(words.back(), "typedef");
  EXPECT_EQ(builtin_asm_keyword_file(), record("asm", ' '));
  EXPECT_EQ(builtin_user_function_file(), "[UxoEd EXTENDED KEYWORD_FILE]\n");
}

TEST(KeywordFiles, RecordsAndTextRead) {
  struct Case {
    const char* what;
    std::string bytes;
    KeywordForm form;
    std::vector<std::string> words;
  };
  const std::string full = "abcdefghijklmno";  // 15 bytes, no terminator
  // In a record file a zero byte ends the word, and a record that begins with one ends the list,
  // so whatever follows it is lost. In a text file the first line is dropped whatever it says, so
  // a file without a line break holds no words.
  const Case cases[] = {
      {"incomplete last record", record("int") + "lon", KeywordForm::kRecords, {"int"}},
      {"a word of 15 bytes", full + record("x"), KeywordForm::kRecords, {full, "x"}},
      {"a zero record ends the list", record("a") + record("") + record("b"), KeywordForm::kRecords, {"a"}},
      {"duplicates and order kept", record("z") + record("a") + record("z"), KeywordForm::kRecords, {"z", "a", "z"}},
      {"empty file", "", KeywordForm::kRecords, {}},
      {"first line dropped unread", "anything at all\nfoo\n\nbar", KeywordForm::kText, {"foo", "", "bar"}},
      {"CR LF lines", "[UxoEd EXTENDED KEYWORD_FILE]\r\nfoo\r\n", KeywordForm::kText, {"foo"}},
      {"header alone", "[UxoEd EXTENDED KEYWORD_FILE]\n", KeywordForm::kText, {}},
      {"no line break at all", "[UxoEd EXTENDED KEYWORD_FILE]", KeywordForm::kText, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_keyword_list(c.bytes, c.form), c.words) << c.what;
  // Written back: records zero-padded, text with its empty lines.
  EXPECT_EQ(write_keyword_list({full, "x"}, KeywordForm::kRecords), full + record("x"));
  EXPECT_EQ(write_keyword_list({}, KeywordForm::kRecords), "");
  EXPECT_EQ(write_keyword_list({}, KeywordForm::kText), "[UxoEd EXTENDED KEYWORD_FILE]\n");
  EXPECT_EQ(write_keyword_list({"foo", "", "bar"}, KeywordForm::kText), "[UxoEd EXTENDED KEYWORD_FILE]\nfoo\n\nbar\n");
}

class KeywordDialog : public ::testing::Test {
 protected:
  // The file name and the error callback are set here, but the file is not touched until a test
  // calls OnInitDialog, so a test can first put its own content or a folder in that place.
  KeywordDialog() : dir(m513_test::unique_dir("cverify_kw")) {
    register_resources();
    ui::set_language(ui::Language::kEnglish);
    dlg.m_strFile = (dir / "CKWFile.txt").string();
    dlg.on_file_error = [this](const std::string& path, int error) { errors.push_back(path + ":" + std::to_string(error)); };
  }
  // A test may leave the folder without write permission, and then its entries could not be
  // removed, so the permission is given back first.
  ~KeywordDialog() override {
    ::chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  fs::path dir;
  CKeywordListDlg dlg;
  std::vector<std::string> errors;
  ui::TestAnswers answers;
};

TEST_F(KeywordDialog, EditsAsTheButtonsAllowAndOkWritesTheWholeList) {
  // The first record is padded with blanks and the second with zeros; both must read back as bare
  // words.
  spill(dlg.m_strFile, builtin_asm_keyword_file() + record("asmfunc"));
  dlg.OnInitDialog();
  ASSERT_EQ(dlg.words(), (std::vector<std::string>{"asm", "asmfunc"}));
  EXPECT_EQ(dlg.word(), "asm");
  EXPECT_EQ(dlg.selected(), 0);
  // Same as the current item ignoring case: nothing to add or change.
  dlg.OnEditChange("ASM");
  EXPECT_FALSE(dlg.add_enabled());
  EXPECT_FALSE(dlg.change_enabled());
  EXPECT_TRUE(dlg.delete_enabled());
  // The first word beginning with the typed text is picked.
  dlg.OnEditChange("asmf");
  EXPECT_EQ(dlg.selected(), 1);
  EXPECT_TRUE(dlg.add_enabled());
  EXPECT_TRUE(dlg.change_enabled());
  dlg.OnEditChange("interrupt");
  dlg.OnAdd();
  EXPECT_EQ(dlg.words().back(), "interrupt");
  EXPECT_EQ(dlg.selected(), 2);
  dlg.OnSelchangeList(0);
  dlg.OnEditChange("_asm");
  dlg.OnChange();
  // A change takes the selected word out and puts the new one at the end: item 0, "asm", goes and
  // "_asm" becomes item 2, which stays selected for the delete below.
  EXPECT_EQ(dlg.words(), (std::vector<std::string>{"asmfunc", "interrupt", "_asm"}));
  // Deleting the last item: the word is empty and item 0 is selected.
  dlg.OnDelete();
  EXPECT_EQ(dlg.word(), "");
  EXPECT_EQ(dlg.selected(), 0);
  EXPECT_FALSE(dlg.add_enabled());
  // A word past the record's 15 bytes is refused with a message.
  dlg.OnEditChange("a_keyword_too_long");
  // The answer has to be waiting before OnAdd puts up its message.
  answers.message(ui::kOk);
  dlg.OnAdd();
  EXPECT_EQ(dlg.words().size(), 2u);
  EXPECT_EQ(answers.asked().size(), 1u);
  ASSERT_TRUE(dlg.OnOK());
  // The file is written anew from the list, with zero padding, so neither the deleted "_asm" nor
  // the refused word is in it.
  EXPECT_EQ(slurp(dlg.m_strFile), record("asmfunc") + record("interrupt"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(KeywordDialog, AMissingFileIsMadeAndAnEmptyListAddsOnlyAWord) {
  // The form must be set before OnInitDialog, which makes the missing file in that form.
  dlg.m_form = KeywordForm::kText;
  dlg.OnInitDialog();
  EXPECT_TRUE(fs::exists(dlg.m_strFile));
  EXPECT_TRUE(dlg.words().empty());
  EXPECT_FALSE(dlg.add_enabled());
  EXPECT_FALSE(dlg.delete_enabled());
  dlg.OnEditChange("isr_main");
  EXPECT_TRUE(dlg.add_enabled());
  EXPECT_FALSE(dlg.change_enabled());
  ASSERT_TRUE(dlg.OnOK());
  // The typed "isr_main" was never added with OnAdd, so OK writes the header alone.
  EXPECT_EQ(slurp(dlg.m_strFile), "[UxoEd EXTENDED KEYWORD_FILE]\n");
}

TEST_F(KeywordDialog, AFolderInPlaceOfTheFileIsToldAndNeverReplaced) {
  fs::create_directory(dlg.m_strFile);
  answers.message(ui::kOk);
  dlg.OnInitDialog();
  ASSERT_EQ(answers.asked().size(), 1u);
  EXPECT_NE(answers.asked()[0].text.find(dlg.m_strFile), std::string::npos);
  EXPECT_TRUE(dlg.words().empty());
  dlg.OnEditChange("x");
  dlg.OnAdd();
  // The failed save goes to on_file_error, unlike the failed read above, which put up a message.
  EXPECT_FALSE(dlg.OnOK());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(fs::is_directory(dlg.m_strFile));
}

TEST_F(KeywordDialog, AWriteThatFailsLeavesTheFileAsItWas) {
  // Mode bits do not hold back root, so the failures below can be had only as an ordinary user.
  if (m513_test::ran_unprivileged()) return;
  spill(dlg.m_strFile, record("int"));
  dlg.OnInitDialog();
  dlg.OnEditChange("long");
  dlg.OnAdd();
  ::chmod(dir.c_str(), 0555);
  // The file itself is still writable and only its folder is closed, so the refusal shows that
  // saving needs to make an entry in the folder. That is what keeps the old content whole when a
  // write fails.
  EXPECT_FALSE(dlg.OnOK());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(slurp(dlg.m_strFile), record("int"));
  // An unreadable file is told, not taken for an empty one.
  ::chmod(dir.c_str(), 0755);
  ::chmod(dlg.m_strFile.c_str(), 0);
  answers.message(ui::kOk);
  CKeywordListDlg again;
  again.m_strFile = dlg.m_strFile;
  again.OnInitDialog();
  ASSERT_EQ(answers.asked().size(), 1u);
  // In the interface's own words of the cause.
  EXPECT_EQ(answers.messages()[0], ui::format_text(keyword_ids::kUnreadable, dlg.m_strFile) + "\nAccess was denied.");
  EXPECT_TRUE(again.words().empty());
}

}  // namespace
}  // namespace cverify
