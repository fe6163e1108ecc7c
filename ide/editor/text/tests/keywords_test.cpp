/*
 * Checks how keyword lists are read from files, and how a missing file is created from the
 * built-in words. KWReset reads a kind's plain file under its standard name, KWResetEx an extended
 * file under a given name; both store the words and the path in the shared keyword table, which
 * the tests look at through kind_record. Their result is true only when a file was created, so a
 * successful read and a failure both give false and must be told apart by the table and the host's
 * messages.
 */
#include "ide/editor/text/keywords.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "ide/editor/text/tests/engine_fixture.h"
#include "platform/tests/test_dir.h"

namespace uxo {
namespace {

using uxo_test::read_file;

// Takes the position in the table, not the kind number: kinds 1, 2, 4 and 16 are records 0, 1, 2
// and 4. The record is returned by value, so it stays as it was when a later reset changes the
// table.
KeywordKind kind_record(int index) {
  return keyword_table().read([&](const auto& kinds) { return kinds[static_cast<size_t>(index)]; });
}

// The keyword table outlives a single engine, so it is reset before and after each test; otherwise
// words and paths loaded by one test would show up in the next.
class KeywordFiles : public uxo_test::EngineTest {
 protected:
  KeywordFiles() { keyword_table().reset(); }
  ~KeywordFiles() override { keyword_table().reset(); }
  plat_test::TestDir dir;
};

TEST_F(KeywordFiles, MissingStandardFilesAreCreatedWithTheBuiltInWords) {
  EXPECT_TRUE(engine.KWReset(dir.path(), 1));
  const std::string plain = read_file(dir.file("CKWFile.txt"));
  EXPECT_EQ(plain.size(), 1920u) << "43 words in 645 bytes of cells, padded to 1920";
  // A plain file is made of 15-byte cells filled up with NULs: "auto" takes 4 bytes and 11 NULs.
  EXPECT_EQ(plain.substr(0, 15), std::string("auto") + std::string(11, '\0'));
  EXPECT_EQ(kind_record(0).words.size(), 43u);
  EXPECT_EQ(kind_record(0).path, dir.file("CKWFile.txt"));

  // The last argument is the match-case setting, which is kept in the kind's record, as the check
  // below shows.
  EXPECT_TRUE(engine.KWResetEx(dir.path(), "asm.kw", 2, false));
  EXPECT_EQ(read_file(dir.file("asm.kw")), "[UxoEd EXTENDED KEYWORD_FILE]\r\nasm\r\n");
  EXPECT_FALSE(kind_record(1).matchCase);

  // Reading an existing file is no creation: the result stays FALSE.
  EXPECT_FALSE(engine.KWReset(dir.path(), 1));
  // The false above could also mean a failed read; the full word list and the absence of messages
  // show that it was not.
  EXPECT_EQ(kind_record(0).words.size(), 43u);
  EXPECT_TRUE(host.messages.empty());
}

// The tool root carries each standard kind's file in both formats, so a
// read-only installation still has every list and nothing is made.
TEST_F(KeywordFiles, TheToolRootHoldsEveryStandardKindInBothFormats) {
  const struct {
    int kind;
    const char *plain, *extended;
  } files[] = {{1, "CKWFile.txt", "CKWFileEx.txt"},
               {2, "AsmKWFile.txt", "AsmKWFileEx.txt"},
               {4, "ExtKWFile.txt", "ExtKWFileEx.txt"},
               {8, "CppKWFile.txt", "CppKWFileEx.txt"}};
  for (const auto& f : files) {
    const int index = KindIndex(f.kind);
    struct stat st {};
    // Both files are looked for before any reset, since KWReset and KWResetEx would create a
    // missing one, here in the tool root.
    ASSERT_EQ(stat(KeywordPath(M513_LIB_DIR, f.plain).c_str(), &st), 0) << f.plain;
    ASSERT_EQ(stat(KeywordPath(M513_LIB_DIR, f.extended).c_str(), &st), 0) << f.extended;
    EXPECT_FALSE(engine.KWReset(M513_LIB_DIR, static_cast<int16_t>(f.kind))) << f.plain;
    // Copied now, because the KWResetEx call that follows replaces the words of the same kind.
    std::vector<std::string> plain = kind_record(index).words;
    EXPECT_FALSE(engine.KWResetEx(M513_LIB_DIR, f.extended, static_cast<int16_t>(f.kind), true)) << f.extended;
    std::vector<std::string> extended = kind_record(index).words;
    EXPECT_EQ(kind_record(index).format, KeywordFormat::kExtended) << f.extended;
    std::vector<std::string> built_in(kKeywordKinds[index].built_in.begin(), kKeywordKinds[index].built_in.end());
    // Only the set of words has to agree; the order in the files is free.
    std::ranges::sort(plain);
    std::ranges::sort(extended);
    std::ranges::sort(built_in);
    EXPECT_EQ(plain, extended) << f.extended;
    // A kind without built-in words has nothing to be held against, so its two files are compared
    // only with each other.
    if (!built_in.empty()) {
      EXPECT_EQ(plain, built_in) << f.plain;
    }
  }
  EXPECT_TRUE(host.messages.empty());
}

// A word of 15 letters fills its cell and leaves no room for a NUL, so an empty cell follows it:
// bytes 0 to 14 hold the word, 15 to 29 are NUL, and the 14-letter word with its NUL takes 30 to
// 44. The parser must therefore step over an empty cell instead of stopping there.
TEST_F(KeywordFiles, CellsAndLinesAsTheFormatsHaveThem) {
  std::string full;
  const std::string w15(15, 'a'), w14(14, 'b');
  ASSERT_TRUE(WriteKeywordFile(dir.file("cells"), std::vector<std::string>{w15, w14}, KeywordFormat::kPlain, full));
  const std::string cells = read_file(full);
  EXPECT_EQ(cells.substr(0, 45), w15 + std::string(15, '\0') + w14 + std::string(1, '\0'));
  EXPECT_EQ(ParseKeywordFile(cells, KeywordFormat::kPlain), (std::vector<std::string>{w15, w14}));
  EXPECT_FALSE(WriteKeywordFile(full, std::vector<std::string>{"x"}, KeywordFormat::kPlain, full))
      << "a keyword file is only ever created new";

  // LF line ends, blank lines and trailing blanks.
  const std::string ext = std::string(kExtendedHeader) + "\nalpha \n\n\r\nbeta\r\n\tgamma";
  // Empty lines are dropped, but blanks and tabs belong to the word, and the last line needs no
  // break.
  EXPECT_EQ(ParseKeywordFile(ext, KeywordFormat::kExtended), (std::vector<std::string>{"alpha ", "beta", "\tgamma"}));
}

// A refused file leaves the kind's former record in place, and these refusals bring up no message.
TEST_F(KeywordFiles, FilesOfTheOtherFormatOrOfNoKindChangeNothing) {
  dir.write("words.txt", std::string("int") + std::string(12, '\0'));
  EXPECT_TRUE(engine.KWResetEx(dir.path(), "e.kw", 4, true));  // the extended kind, empty list
  EXPECT_FALSE(engine.KWResetEx(dir.path(), "words.txt", 4, true)) << "a plain file is no extended file";
  EXPECT_EQ(kind_record(2).path, dir.file("e.kw"));
  EXPECT_FALSE(engine.KWResetEx(dir.path(), "none.kw", 16, true)) << "a general kind has no list to write";
  EXPECT_FALSE(plat_test::exists(dir.file("none.kw")));
  EXPECT_TRUE(kind_record(4).path.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(KeywordFiles, FilesThatCannotBeReadOrMadeAreReported) {
  engine.set_highlighting(0xFF, false);
  // A folder under the file's name is found but cannot be read as a file, even by root, whom mode
  // bits would not stop.
  ASSERT_EQ(::mkdir(dir.file("CppKWFile.txt").c_str(), 0755), 0);
  EXPECT_FALSE(engine.KWReset(dir.path(), 8));
  ASSERT_EQ(host.numbers(), std::vector<int>{1428});
  EXPECT_EQ(host.messages[0].text, "The C++ keyword file cannot be read. (Path: " + dir.file("CppKWFile.txt") + ")");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::kError);
  // Only the bit of the failed kind is cleared: 0xFF without 8 leaves 0xF7.
  EXPECT_EQ(engine.keyword_switches(), 0xFF & ~8) << "the kind's highlighting goes off";

  // A name past the system's limit can be neither found nor made.
  EXPECT_FALSE(engine.KWResetEx(dir.path(), std::string(300, 'n'), 2, true));
  ASSERT_EQ(host.numbers(), (std::vector<int>{1428, 1427}));
  EXPECT_EQ(host.messages[1].text.find("The ASM keyword file cannot be created."), 0u);

  // Japanese display names come from the string table in Shift JIS.
  engine.set_language(ui::Language::kJapanese);
  EXPECT_FALSE(engine.KWReset(dir.path() + "no/such/dir", 4));
  EXPECT_EQ(host.messages.back().text.find("\x8a\x67\x92\xa3"), 0u) << "拡張 opens message 1427";
}

}  // namespace
}  // namespace uxo
