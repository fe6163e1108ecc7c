#include "ide/manager/util/messages.h"

#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <vector>

#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/util/paths.h"

namespace {

class ManMessages : public ManagerTest {};

TEST_F(ManMessages, IconsAndHelpContexts) {
  struct Case {
    uint32_t id;
    const char* head;
    int style;
    int icon;
    uint32_t help;
  } cases[] = {
      // The code the text begins with decides, a head's first.
      {0, "I0205W: converted", kManBoxOk, kManIconInformation, 0},
      {0, "W1001W: a notice", kManBoxOk, kManIconInformation, 0},
      {0, "F9001W: fatal", kManBoxOk, kManIconStop, 0},
      {0, "E0999W: other", kManBoxOk, kManIconExclamation, 0},
      {0, "plain text", kManBoxOk, kManIconExclamation, 0},
      {0, "i0205W: any case", kManBoxOk, kManIconInformation, 0},
      {8013, "", kManBoxOk, kManIconExclamation, 8013},
      {8254, "", kManBoxOk, kManIconStop, 8254},
      {8315, "", kManBoxYesNo, kManIconInformation, 0},
      // A style of the stop or exclamation icon alone, or with the
      // information bit, overrides the code.
      {0, "I0205W: converted", kManIconStop, kManIconStop, 0},
      {0, "E4002W: no memory", kManIconInformation, kManIconInformation, 0},
      {8057, "", kManIconInformation | kManBoxOkCancel, kManIconInformation, 8057},
      {0, "I0205W: converted", kManIconExclamation, kManIconExclamation, 0},
      // With buttons the style is no icon alone: the code decides.
      {0, "I0205W: converted", kManIconStop | kManBoxYesNo, kManIconInformation, 0},
      // Help contexts exist for 8007 to 8282 alone.
      {8007, "", kManBoxOk, kManIconExclamation, 8007},
      {8282, "", kManBoxOk, kManIconExclamation, 8282},
      {8300, "", kManBoxOk, kManIconInformation, 0},
  };
  for (const Case& c : cases) {
    host.clear();
    host.answer(kManAnswerOk);
    EXPECT_EQ(ManMessageBox(c.id, c.head, "", 0, c.style), kManAnswerOk) << c.id << c.head;
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, c.icon) << c.id << " " << c.head << " " << c.style;
    EXPECT_EQ(host.boxes[0].style & kManIconMask, c.icon);
    EXPECT_EQ(host.boxes[0].style & kManButtonMask, c.style & kManButtonMask);
    EXPECT_EQ(host.boxes[0].help_id, c.help) << c.id;
  }
}

TEST_F(ManMessages, HeadTextAndTailAndTheOutputForm) {
  host.answer(kManAnswerYes);
  EXPECT_EQ(ManMessageBox(8189, "", "/missing/folder", 0, kManBoxYesNo), kManAnswerYes);
  EXPECT_EQ(host.boxes.at(0).text, "E4701W: The given directory does not exist. Set it anyway?\n/missing/folder");
  host.clear();
  // To the output window: no box, whatever the style asks, and 0.
  EXPECT_EQ(ManMessageBox(8054, "", ": /w/b.tmp", 1, kManBoxYesNoCancel), 0);
  EXPECT_TRUE(host.boxes.empty());
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0].text, "E4135W: The file cannot be deleted.: /w/b.tmp");
  EXPECT_FALSE(host.lines[0].colored);

  host.clear();
  ManOutputMessage(8115, "> ", " <", 1, 0x0000FF);
  ManOutputMessage(0, "plain", "", 0, 0x0000FF);
  ASSERT_EQ(host.lines.size(), 2u);
  EXPECT_EQ(host.lines[0].text, "> E4305W: A compile or assemble is running. <");
  EXPECT_TRUE(host.lines[0].colored);
  EXPECT_EQ(host.lines[0].color, 0x0000FFu);
  EXPECT_EQ(host.lines[1].text, "plain");
  EXPECT_FALSE(host.lines[1].colored);
}

TEST_F(ManMessages, TheLanguageChoosesTheText) {
  host.language = kManLanguageJapanese;
  // "E4002W: ﾒﾓﾘ不足です。" in Shift-JIS.
  EXPECT_EQ(ManLoadString(8013), "E4002W: \xD2\xD3\xD8\x95\x73\x91\xAB\x82\xC5\x82\xB7\x81\x42");
  // "E4011W: ﾚｼﾞｽﾄﾘに..." in Shift-JIS.
  EXPECT_EQ(ManLoadString(8018).rfind("E4011W: \xDA\xBC\xDE\xBD\xC4\xD8", 0), 0u);
  host.language = kManLanguageEnglish;
  EXPECT_EQ(ManLoadString(8013), "E4002W: Out of memory.");
  EXPECT_EQ(ManLoadString(8437), "Ended.");
  EXPECT_EQ(ManLoadString(1), "");
  EXPECT_EQ(ManLoadString(8011), "") << "an id between the messages is none";
}

// The lines the build and the debugger's load write to the output window
// read in Japanese in a Japanese IDE.
TEST_F(ManMessages, TheOutputWindowsBuildAndLoadLinesHaveTheirJapanese) {
  for (uint32_t id : {kManStrUpdatingDependencies, kManStrDependenciesUpdated, kManStrNotInPath, kManStrTargetLoaded,
                      kManStrTargetLoadFailed, kManStrDebuggerBusy}) {
    const std::string ja = ManLoadString(id, true), en = ManLoadString(id, false);
    ASSERT_FALSE(ja.empty()) << id;
    EXPECT_NE(ja, en) << id;
    EXPECT_GE(static_cast<unsigned char>(ja[0]), 0x80u) << id << " begins with a Japanese character";
  }
  host.language = kManLanguageJapanese;
  host.lines.clear();
  ManOutputMessage(kManStrTargetLoaded);
  ASSERT_EQ(host.lines.size(), 1u);
  // "ﾀｰｹﾞｯﾄﾌｧｲﾙをﾛｰﾄﾞしました。" in Shift-JIS.
  EXPECT_EQ(host.lines[0].text, "\xC0\xB0\xB9\xDE\xAF\xC4\xCC\xA7\xB2\xD9\x82\xF0\xDB\xB0\xC4\xDE\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42");
  host.language = kManLanguageEnglish;
}

// Every message, and every line a build, a source-control error or the
// environment page shows, reads in Japanese in a Japanese IDE: none falls
// back to its English.
TEST_F(ManMessages, EveryMessageAndEveryShownLineHasItsJapanese) {
  for (size_t i = 0; i < ManMessageCount(); ++i) {
    const ManMessageRow& m = ManMessageAt(i);
    ASSERT_NE(m.japanese, nullptr) << m.id;
    EXPECT_STRNE(m.japanese, m.english) << m.id;
  }
  std::vector<uint32_t> ids = {kManStrListNotMoved, kManStrErrors,       kManStrNoCurrentDir, kManStrConverting,
                               kManStrMakingLibrary, kManStrLinking,     kManStrFatal,        kManStrNoErrors,
                               kManStrNoBuildFiles, kManStrStartFailed,  kManStrWarnings,     kManStrNotForRunDirectory,
                               kManStrHelpLumlang,  kManStrHelpLumtra,   kManStrHelpInclude,  kManStrHelpLibrary,
                               kManStrHelpOpt,      kManStrHelpPath,     kManStrHelpTmp};
  for (uint32_t code = 0; code <= 30; ++code) ids.push_back(kManStrSccFirstCode + code);
  for (uint32_t id : ids) {
    const std::string ja = ManLoadString(id, true), en = ManLoadString(id, false);
    ASSERT_FALSE(en.empty()) << id;
    EXPECT_NE(ja, en) << id;
  }
}

// The compile's tool that is not on the PATH and the end of the
// dependency update say what the build's other steps say of them.
TEST_F(ManMessages, TheCompileAndDependencyLinesReadAsTheBuildWritesThem) {
  struct Case {
    uint32_t id;
    const char* ja;
    const char* en;
  } cases[] = {
      {kManStrNotInPath, "環境変数のPATHで指定されたﾃﾞｨﾚｸﾄﾘに実行ﾌｧｲﾙが存在しません。",
       "There is no executable file in the directories the environment variable PATH gives."},
      {kManStrDependenciesUpdated, "依存関係は更新されました", "The dependencies have been updated"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ManLoadString(c.id, true), c.ja) << c.id;
    EXPECT_EQ(ManLoadString(c.id, false), c.en) << c.id;
  }
}

TEST_F(ManMessages, TheTableHoldsEveryIdOnceWithItsCode) {
  std::set<std::string> codes;
  for (size_t i = 0; i < ManMessageCount(); ++i) {
    const ManMessageRow& r = ManMessageAt(i);
    const std::string code = r.code;
    ASSERT_EQ(code.size(), 6u) << r.id;
    EXPECT_TRUE(code[0] == 'E' || code[0] == 'I' || code[0] == 'F') << r.id;
    EXPECT_EQ(code.back(), 'W') << r.id;
    EXPECT_TRUE(codes.insert(code).second) << "code twice: " << code;
    EXPECT_EQ(ManFindMessage(r.id), &r);
    EXPECT_NE(std::string(r.english), "") << r.id;
  }
  EXPECT_EQ(ManFindMessage(8115)->code, std::string("E4305W"));
  EXPECT_EQ(ManFindMessage(8766)->code, std::string("I0234W"));
  EXPECT_EQ(ManFindMessage(8006), nullptr);
}

TEST_F(ManMessages, EveryFileCause) {
  struct Case {
    int cause;
    const char* code;
  } cases[] = {
      {kManCauseNotFound, "E4138W"},        {kManCauseBadPath, "E4122W"},       {kManCauseTooManyOpen, "E4110W"},
      {kManCauseAccessDenied, "E4100W"},    {kManCauseInvalidFile, "E4001W"},   {kManCauseRemoveCurrentDir, "E4126W"},
      {kManCauseDirectoryFull, "E4123W"},   {kManCauseBadSeek, "E4141W"},       {kManCauseHardIO, "E4121W"},
      {kManCauseSharingViolation, "E4142W"}, {kManCauseLockViolation, "E4143W"}, {kManCauseDiskFull, "E4125W"},
      {kManCauseGeneric, "E4134W"},         {kManCauseEndOfFile, "E4134W"},     {kManCauseNone, "E4134W"},
      {99, "E4134W"},
  };
  for (const Case& c : cases) {
    host.clear();
    host.answer(kManAnswerCancel);
    EXPECT_EQ(ManReportFileException(c.cause, "", "/p/file.opc", 0, kManBoxOkCancel), kManAnswerCancel);
    ASSERT_EQ(host.boxes.size(), 1u) << c.cause;
    EXPECT_EQ(host.box_codes()[0], c.code) << c.cause;
    EXPECT_NE(host.boxes[0].text.find("/p/file.opc"), std::string::npos);
  }
  EXPECT_EQ(ManFileCauseOfErrno(ENOENT), kManCauseNotFound);
  EXPECT_EQ(ManFileCauseOfErrno(EACCES), kManCauseAccessDenied);
  EXPECT_EQ(ManFileCauseOfErrno(ENOSPC), kManCauseDiskFull);
}

// A folder, a FIFO or a device where the manager writes a file of its
// own (a tool's option file, a text appended to a log) keeps the message
// of its cause and number, and the box tells what stands there: a folder
// was only "access denied", and a FIFO's append waited for a reader.
TEST_F(ManMessages, AFileInTheWayIsToldForWhatItIs) {
  const std::string folder = mkdir("opt.opc");
  const std::string fifo = dir + "log.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool append;
    const char* code;
    const char* cause;
  };
  const Case cases[] = {
      {folder, false, "E4100W", "(Is a folder)"},
      {fifo, false, "E4122W", "(Is a FIFO)"},
      {folder, true, "E4100W", "(Is a folder)"},
      {fifo, true, "E4122W", "(Is a FIFO)"},
      {"/dev/null", false, "E4122W", "(Is a device)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + (c.append ? " appended" : " written"));
    host.clear();
    host.answer(kManAnswerCancel);
    if (c.append)
      EXPECT_EQ(ManAppendTextToFile(c.path, "line\n"), 0);
    else
      EXPECT_EQ(CToolOption::WriteTextFile(c.path, "-g\r\n"), kManAnswerCancel);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.box_codes()[0], c.code);
    EXPECT_NE(host.boxes[0].text.find(c.path + " " + c.cause), std::string::npos) << host.boxes[0].text;
  }
}

TEST_F(ManMessages, EchoingATextFileLineByLine) {
  const std::string long_line(2000, 'x');
  const std::string file = write("opt.opc", "-g\r\n-O 2\n\n" + long_line + "\nlast without end\x1a");
  ManEchoTextFile(file);
  std::vector<std::string> lines;
  for (const auto& l : host.lines) lines.push_back(l.text);
  EXPECT_EQ(lines, std::vector<std::string>({"-g", "-O 2", "", long_line, "last without end"}));
  host.clear();
  ManEchoTextFile(dir + "missing.opc");
  EXPECT_TRUE(host.lines.empty());
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
