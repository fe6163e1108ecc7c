// A file the checker could not open, make, read or write is told in the
// interface's language, by its cause, with the file's name.
#include "checker/cverify/model/file_error_texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "checker/cverify/model/resources.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/testing/text_audit.h"

namespace cverify {
namespace {

TEST(FileErrorTexts, TheCauseOfTheErrorNamesTheFileInTheLanguage) {
  register_resources();
  struct Case {
    int error;
    const char* en;
    const char* ja;
  } cases[] = {
      {ENOENT, "/w/QCC513CHK.opt\nwas not found.", "/w/QCC513CHK.opt\nが見つかりません。"},
      {EACCES, "/w/QCC513CHK.opt\nAccess was denied.", "/w/QCC513CHK.opt\nアクセスが拒否されました。"},
      {ENOSPC, "/w/QCC513CHK.opt\nThe disk is full.", "/w/QCC513CHK.opt\nディスクがいっぱいです。"},
      {ENOTDIR, "/w/QCC513CHK.opt\nThe path is not valid.", "/w/QCC513CHK.opt\nパスが正しくありません。"},
      // An errno no cause stands for is the generic one.
      {ECONNRESET, "/w/QCC513CHK.opt\nAn error occurred.", "/w/QCC513CHK.opt\nエラーが発生しました。"},
  };
  for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    const ui::testing::LanguageScope scope(lang);
    for (const Case& c : cases) {
      ui::TestAnswers answers;
      answers.message(ui::kOk);
      report_file_error("/w/QCC513CHK.opt", c.error);
      ASSERT_EQ(answers.messages().size(), 1u) << c.error;
      EXPECT_EQ(answers.messages()[0], lang == ui::Language::kJapanese ? c.ja : c.en) << c.error;
    }
  }
}

// A folder in a file's place is told as a folder (it was told as the
// file the class library could not use, or as a hardware error).
TEST(FileErrorTexts, AFolderOrADeviceInTheFilesPlaceIsToldForWhatItIs) {
  register_resources();
  const std::string folder = ::testing::TempDir();
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  report_file_error(folder, EIO);
  report_file_error("/dev/null", EINVAL);
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{folder + "\nThis is a folder, not a file.",
                                                          "/dev/null\nThis is a device, not a file."}));
  EXPECT_EQ(file_error_cause(EIO, folder), "This is a folder, not a file.");
}

TEST(FileErrorTexts, EveryCauseHasItsTextInBothLanguages) {
  register_resources();
  for (size_t cause = 0; cause < kCheckerFileErrorTexts.report.size(); ++cause) {
    const int id = kCheckerFileErrorTexts.report[cause];
    // The causes of the class library's file exceptions, then a name that
    // stands for a folder, a device, a FIFO or a socket.
    EXPECT_TRUE((id >= 65143 && id <= 65159) || (id >= 65600 && id <= 65603)) << cause << ": " << id;
    for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese})
      EXPECT_NE(ui::text(id, lang).find("%s"), std::string_view::npos) << id;
  }
}

}  // namespace
}  // namespace cverify
