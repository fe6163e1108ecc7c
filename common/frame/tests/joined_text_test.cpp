// The joined form of the command line: option files read as one text by
// the tool's policy, and the arguments joined with their quotes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/frame/command_line.h"
#include "common/frame/tests/recorder.h"

namespace {

using frame::JoinedFile;
using frame::CommandLinePolicy;

// The two forms the tools read: lines that split at 8 bytes and quotes
// closed at a line's end; lines refused past 8 bytes, ';' for comments.
constexpr CommandLinePolicy kSplitting = {.variable = "M513_JOINED_NONE",
                                          .unsearchable_is_missing = true,
                                          .line_max = 8,
                                          .long_lines_split = true,
                                          .comment = '#',
                                          .close_open_quote = true};
constexpr CommandLinePolicy kRefusing = {.variable = "M513_JOINED_NONE",
                                         .fall_back = true,
                                         .directory_is_missing = true,
                                         .line_max = 8,
                                         .comment = ';'};

struct FileCase {
  const char* name;
  const CommandLinePolicy* policy;
  std::string bytes;
  JoinedFile outcome;
  std::string text;
};

TEST(JoinedText, OptionFilesByPolicy) {
  const FileCase cases[] = {
      {"comments", &kSplitting, "-o a # b\n\n-l\n", JoinedFile::kRead, "-o a   -l"},
      {"comment inside quotes", &kSplitting, "\"a#b\" #c\n", JoinedFile::kRead, "\"a#b\" "},
      {"own comment character", &kRefusing, "-o a ; b\n# c\n", JoinedFile::kRead, "-o a  # c"},
      {"open quote closed", &kSplitting, "-o \"a b\nc\n", JoinedFile::kRead, "-o \"a b\" c"},
      {"open quote left", &kRefusing, "-o \"a b\nc\n", JoinedFile::kRead, "-o \"a b c"},
      {"NUL ends a line", &kSplitting, std::string("a.obj\0b\nc", 9), JoinedFile::kRead, "a.obj c"},
      {"long line split", &kSplitting, "0123456789ab\n", JoinedFile::kRead, "01234567 89ab"},
      {"line of the limit", &kRefusing, "01234567\n", JoinedFile::kRead, "01234567"},
      {"long line refused", &kRefusing, "ok\n012345678\n", JoinedFile::kLineTooLong, "ok"},
      {"empty file", &kRefusing, "", JoinedFile::kRead, ""},
  };
  for (const FileCase& c : cases) {
    cap_test::TempDir dir;
    dir.write("o.opt", c.bytes);
    std::string text;
    EXPECT_EQ(frame::read_joined_option_file(dir.file("o.opt"), *c.policy, text), c.outcome) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
}

TEST(JoinedText, FilesThatCannotBeRead) {
  cap_test::TempDir dir;
  std::string text;
  EXPECT_EQ(frame::read_joined_option_file(dir.file("none.opt"), kSplitting, text), JoinedFile::kMissing);
  EXPECT_EQ(frame::read_joined_option_file(dir.path(), kSplitting, text), JoinedFile::kDirectory);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(frame::joined_text_taken(JoinedFile::kLineTooLong));
  EXPECT_FALSE(frame::joined_text_taken(JoinedFile::kTooLarge));
  EXPECT_TRUE(frame::joined_text_taken(JoinedFile::kReadError));
}

TEST(JoinedText, DefaultFileByPolicy) {
  cap_test::TempDir dir;
  ASSERT_EQ(mkdir(dir.file("d.opt").c_str(), 0755), 0);
  dir.write("f.opt", "-l\n");
  EXPECT_EQ(frame::joined_default_file(kSplitting, "f.opt", dir.path()), dir.file("f.opt"));
  EXPECT_EQ(frame::joined_default_file(kSplitting, "none.opt", dir.path()), std::nullopt);
  // A directory is read by one tool, to give its message, and passed over by the other.
  EXPECT_EQ(frame::joined_default_file(kSplitting, "d.opt", dir.path()), dir.file("d.opt"));
  EXPECT_EQ(frame::joined_default_file(kRefusing, "d.opt", dir.path()), std::nullopt);
}

TEST(JoinedText, ArgumentsAreQuotedByTheOneBefore) {
  EXPECT_EQ(frame::join_arguments({"-o", "a b.aix", "", "in.hex"}), "-o \"a b.aix\" \"\" in.hex");
  EXPECT_EQ(frame::join_arguments({}), "");
  const auto lists_after_l = [](const std::string& arg) {
    return arg == "-l" ? cap::Quoting::kListItems : cap::Quoting::kWhole;
  };
  EXPECT_EQ(frame::join_arguments({"-l", "x y,z", "x y,z"}, lists_after_l), "-l \"x y\",z \"x y,z\"");
}

}  // namespace
