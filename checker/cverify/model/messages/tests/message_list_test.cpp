// The message list: its file lines read back as written, the filters by
// the picked code, and files that are no message files.
#include "checker/cverify/model/messages/message_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "checker/cverify/model/messages/message_files.h"
#include "checker/cverify/model/messages/message_ids.h"
#include "checker/cverify/model/run/run_resources.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cverify::messages {
namespace {

namespace fs = std::filesystem;

// Binary mode and the view's own size let line ends and NUL bytes reach the file unchanged.
void spill(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a
// difference in the comparisons.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each line is compared as a whole record, so a field that slips into its neighbour's place fails
// the case. The lines cover both folder forms, separators inside the text, empty fields, an empty
// line and a "\r" left at the end.
TEST(MessageLine, FieldsReadAsTheRunWritesThem) {
  struct Case {
    const char* line;
    MsgRecord want;
  };
  const Case cases[] = {
      {"a.c;12;W1234;x: y;/p", {"a.c", "12", "W1234", "x: y", "/p"}},
      {"a.c;12;W1234;x: y;C:\\p", {"a.c", "12", "W1234", "x: y", "C:\\p"}},
      {"a.c;12;W1234;a;b: c;d;/w/s", {"a.c", "12", "W1234", "a;b: c;d", "/w/s"}},
      // No folder of either form: the rest is all text.
      {"a.c;12;W1234;text without folder", {"a.c", "12", "W1234", "text without folder", ""}},
      // An empty field keeps its place.
      {"a.c;;W1234;t;/p", {"a.c", "", "W1234", "t", "/p"}},
      {";;;t;/p", {"", "", "", "t", "/p"}},
      {"a.c;3;E8012;;/p", {"a.c", "3", "E8012", "", "/p"}},
      {"", {}},
      {"a.c;5;W1\r", {"a.c", "5", "W1", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_message_line(c.line), c.want) << c.line;
}

// Runs both ways: record to line to record, then line to record to line. The second text has ";;"
// and a colon at its end, yet the last ";/" still finds the folder.
TEST(MessageLine, WrittenRowsReadBackTheSame) {
  const MsgRecord rows[] = {
      {"a.c", "1", "W8202", std::string(2000, 'x'), "/w/src"},
      {"b.c", "2", "W8001", "a;b: c ;; d:", "/w/(odd) folder"},
      {"c.c", "3", "F0001", "fatal: cut short", "/"},
  };
  for (const MsgRecord& r : rows) EXPECT_EQ(parse_message_line(format_message_line(r)), r) << r.text;
  // Rows with empty fields, each written again as the very line it was.
  for (const char* line : {"c.c;;W8001;t;/r", "c.c;4;;t;/r", ";4;W8001;t;/r", "c.c;4;W8001;;/r", "c.c;;;;/r",
                           "c.c;4;W8001;t;"})
    EXPECT_EQ(format_message_line(parse_message_line(line)), line);
  EXPECT_EQ(row_path(rows[0]), "/w/src/a.c");
  // The root folder must not give a doubled slash.
  EXPECT_EQ(row_path(rows[2]), "/c.c");
  EXPECT_EQ(row_path({"m.c", "1", "W1", "t", "C:\\p"}), "C:\\p\\m.c");
}

TEST(MessageLine, CodeNumberIsItsLastFourDigits) {
  EXPECT_EQ(code_number("W1234"), 1234);
  // Blanks are trimmed first, then the last four characters of "W81234" are taken.
  EXPECT_EQ(code_number(" W81234 "), 1234);
  EXPECT_EQ(code_number("W12"), 0);
  EXPECT_EQ(code_number(""), 0);
}

// Gives each test a folder of its own with a file of four findings under three codes, 1234 twice,
// and an empty list. Dialogs and boxes are answered from answers, where a test puts its replies
// before the call that asks.
class MessageListTest : public ::testing::Test {
 protected:
  MessageListTest() : dir(m513_test::unique_dir("cverify_msgs")) {
    // The texts and the language are set up before a test compares a message with its resource.
    run::register_run_resources();
    ui::set_language(ui::Language::kEnglish);
    file = (dir / "m.cmg").string();
    spill(file,
          "a.c;1;W1234;one;/s\n"
          "a.c;2;W8202;two;/s\n"
          "b.c;3;W1234;three;/s\n"
          "b.c;4;E8012;four;/s\n");
    // Adds up the rows announced through AppendRecords; LoadMessageFile calls reset instead and
    // does not count here.
    list.rows_appended = [this](size_t, size_t n) { appended += n; };
  }
  ~MessageListTest() override { fs::remove_all(dir); }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& r : list.rows()) t.push_back(r.text);
    return t;
  }
  // The display commands: the list rebuilt from the file with a filter.
  void rebuild(bool only) {
    // Carried over by hand, since ClearMessages empties the hidden codes; the picked code survives
    // by itself. The mode flags are not set here, as the filter does not look at them.
    const auto hidden = list.m_hiddenCodes;
    list.ClearMessages();
    list.m_hiddenCodes = hidden;
    ASSERT_TRUE(list.LoadFilteredMessages(file, only));
  }

  fs::path dir;
  std::string file;
  ui::TestAnswers answers;
  MessageList list;
  size_t appended = 0;
};

// The line field "12" must come back as the number 12. A source that is there shows no box; one
// that is gone shows exactly one, with the full path in it.
TEST_F(MessageListTest, ARowOpensItsSourceAtItsLineOnlyWhenTheSourceIsThere) {
  spill(dir / "a.c", "int a;\n");
  const std::optional<RowSource> there = source_to_open({"a.c", "12", "W1234", "t", dir.string()});
  ASSERT_TRUE(there);
  EXPECT_EQ(there->path, (dir / "a.c").string());
  EXPECT_EQ(there->line, 12);
  EXPECT_TRUE(answers.messages().empty());
  answers.message(ui::kOk);
  EXPECT_FALSE(source_to_open({"gone.c", "3", "W1234", "t", dir.string()}));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0], ui::format_text(ids::kSourceMissing, (dir / "gone.c").string()));
}

// AppendMessageFile does not set m_strMsgFile, so each list filled by it counts as never saved.
TEST_F(MessageListTest, AListNeverSavedIsOfferedForSavingBeforeItCloses) {
  // Yes: saved as the chosen name, the extension added.
  ASSERT_TRUE(list.AppendMessageFile(file));
  answers.message(ui::kYes);
  answers.file((dir / "kept").string());
  close_message_file(list);
  EXPECT_EQ(list.count(), 0u);
  // The rows are written back byte for byte as they were read.
  EXPECT_EQ(slurp(dir / "kept.cmg"), slurp(file));
  // No: gone unsaved; a list with its own file, or an empty one, asks nothing.
  ASSERT_TRUE(list.AppendMessageFile(file));
  answers.message(ui::kNo);
  close_message_file(list);
  EXPECT_EQ(list.count(), 0u);
  // The list is empty by now, so this close must not ask.
  close_message_file(list);
  ASSERT_TRUE(list.AppendMessageFile(file));
  list.m_strMsgFile = file;
  close_message_file(list);
  // One box for the yes and one for the no; the two other closes added none, and no reply is left
  // over.
  EXPECT_EQ(answers.messages().size(), 2u);
  EXPECT_EQ(answers.pending(), 0u);
}

// The first save has no file and asks; the name chosen there has an extension and is kept as it
// is.
TEST_F(MessageListTest, SaveGoesToTheListsFileOrAsksForOne) {
  ASSERT_TRUE(list.AppendMessageFile(file));
  answers.file((dir / "chosen.txt").string());
  save_message_file(list);
  EXPECT_EQ(list.m_strMsgFile, (dir / "chosen.txt").string());
  // Emptied so that the next comparison can only pass if the second save really wrote the rows.
  spill(dir / "chosen.txt", "");
  save_message_file(list);  // no dialog this time
  EXPECT_EQ(slurp(dir / "chosen.txt"), slurp(file));
  // A cancelled dialog must leave the list's file name alone.
  answers.file(std::nullopt);
  save_message_file_as(list);
  EXPECT_EQ(list.m_strMsgFile, (dir / "chosen.txt").string());
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(MessageListTest, TheLogIsSavedWholeOrTheFileIsNamed) {
  answers.file((dir / "run.log").string());
  save_log_file("line 1\nline 2\n");
  EXPECT_EQ(slurp(dir / "run.log"), "line 1\nline 2\n");
  // The folder "none" does not exist, so the file cannot be opened; the box must name the path and
  // no file may appear.
  const std::string bad = (dir / "none" / "run.log").string();
  answers.file(bad);
  answers.message(ui::kOk);
  save_log_file("x");
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find(bad), std::string::npos);
  EXPECT_FALSE(fs::exists(bad));
}

// Follows one list through the filters, where each step depends on the code picked and the codes
// hidden before it.
TEST_F(MessageListTest, FiltersByThePickedCode) {
  ASSERT_TRUE(list.LoadMessageFile(file));
  list.select_row(0);
  EXPECT_EQ(list.m_nSelMsgCode, 1234);
  rebuild(true);
  EXPECT_EQ(texts(), (std::vector<std::string>{"one", "three"}));
  rebuild(false);
  // 1234 is hidden now, which leaves W8202 as the first row for the next pick.
  EXPECT_EQ(texts(), (std::vector<std::string>{"two", "four"}));
  // A second code hidden joins the first.
  list.select_row(0);
  EXPECT_EQ(list.m_nSelMsgCode, 8202);
  rebuild(false);
  // With 1234 and 8202 both hidden, only E8012 is left.
  EXPECT_EQ(texts(), (std::vector<std::string>{"four"}));
  // Nothing picked: the only filter lists all.
  list.select_row(-1);
  EXPECT_EQ(list.m_nSelMsgCode, 0);
  rebuild(true);
  // The two codes are still in the hidden list, but with nothing picked the filter is skipped and
  // all four rows come back.
  EXPECT_EQ(list.count(), 4u);
}

TEST_F(MessageListTest, TheHiddenListHoldsNoMoreThan256Codes) {
  // Fills the list to its limit with 5000 to 5255, none of them a code in the file, so none of its
  // rows is filtered out.
  for (int i = 0; i < 256; ++i) list.m_hiddenCodes.push_back(static_cast<int16_t>(5000 + i));
  list.m_nSelMsgCode = 1234;
  answers.message(ui::kOk);
  ASSERT_TRUE(list.LoadFilteredMessages(file, false));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0], ui::text(ids::kHiddenListFull));
  EXPECT_EQ(list.m_hiddenCodes.size(), 256u);
  EXPECT_EQ(list.count(), 4u);  // the 256 hidden still filter, 1234 is not among them
}

TEST_F(MessageListTest, SavedAndReloadedGivesTheSameRows) {
  ASSERT_TRUE(list.AppendMessageFile(file));
  // The ";x:" in this text looks like a drive path, but the ";/" before the folder is looked for
  // first and wins.
  list.AppendRecords({{"c.c", "9", "W8001", std::string(2000, 'y') + ";x:y", "/t/(a)"}});
  const auto rows = list.rows();
  const std::string saved = (dir / "saved.cmg").string();
  ASSERT_TRUE(list.SaveMessageList(saved));
  MessageList again;
  ASSERT_TRUE(again.LoadMessageFile(saved));
  EXPECT_EQ(again.rows(), rows);
  // 4 rows from the file and 1 added; again has callbacks of its own and is not counted.
  EXPECT_EQ(appended, 5u);
  // No work file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Covers a gap in each field in turn, and a row that ends in ";" for want of a folder. The bytes
// are compared, not the records, so a separator lost on the way shows up.
TEST_F(MessageListTest, AFileWithEmptyFieldsSavesAsTheSameBytes) {
  const std::string table =
      "c.c;;W8001;t;/r\n"
      "c.c;4;;no code;/r\n"
      ";4;W8001;no file;/r\n"
      "c.c;4;W8001;;/r\n"
      "c.c;;;;/r\n"
      "c.c;4;W8001;no folder;\n";
  spill(file, table);
  ASSERT_TRUE(list.LoadMessageFile(file));
  // The line number is missing in this row; the code must not move into its place.
  EXPECT_EQ(list.rows()[0].code, "W8001");
  const std::string saved = (dir / "saved.cmg").string();
  ASSERT_TRUE(list.SaveMessageList(saved));
  std::ifstream in(saved, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), table);
}

TEST_F(MessageListTest, BadFilesLeaveTheListAsItWas) {
  ASSERT_TRUE(list.LoadMessageFile(file));
  const std::string binary = (dir / "bin.cmg").string();
  // The length 7 is given because the string would otherwise end at its first NUL. The literal is
  // split so that the "E" is not read as a further hex digit. The good first line must not be kept
  // either.
  spill(binary, std::string("a.c;1;W1;t;/s\n") + std::string("\x7f" "ELF\0\0\x01", 7));
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  EXPECT_FALSE(list.LoadMessageFile(binary));
  EXPECT_FALSE(list.LoadMessageFile((dir / "missing.cmg").string()));
  // The order shows which fault is which: NUL bytes first, then the file that is not there.
  EXPECT_EQ(answers.messages(),
            (std::vector<std::string>{std::string(ui::text(ids::kNotMessageFile)),
                                      std::string(ui::text(ids::kMessageFileUnreadable))}));
  EXPECT_EQ(list.count(), 4u);
  // A file cut in the middle of its last line still gives that row.
  spill(binary, "a.c;1;W1234;whole;/s\nb.c;2;W12");
  ASSERT_TRUE(list.LoadMessageFile(binary));
  ASSERT_EQ(list.count(), 2u);
  EXPECT_EQ(list.rows()[1].code, "W12");
  // A save over a folder is refused and writes nothing.
  answers.message(ui::kOk);
  // The target is the test's own folder, which a file cannot replace; this adds the third box.
  EXPECT_FALSE(list.SaveMessageList(dir.string()));
  EXPECT_EQ(answers.messages().size(), 3u);
}

}  // namespace
}  // namespace cverify::messages
