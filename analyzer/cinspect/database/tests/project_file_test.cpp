/*
 * Checks how a path yields a file's kind, name and title, and how a byte string splits into
 * characters. The second test sets the process-wide name code before it splits, because the same
 * bytes count differently under each code, and it leaves kAscii set when it ends.
 */
#include "analyzer/cinspect/database/project_file.h"

#include <gtest/gtest.h>

#include "platform/kanji.h"

namespace cinspect {
namespace {

TEST(ProjectFile, KindsNameAndTitleFromThePath) {
  struct Case {
    const char* path;
    int kind;
    const char* name;
    const char* title;
  };
  // Letter case does not matter for the kind but is kept in the name. The last dot of the file
  // name alone starts the extension, so a.b.c has the title a.b, and the dot in the folder /w.d
  // gives file no extension.
  const Case cases[] = {
      {"/work/main.c", kKindSource, "main.c", "main"},  {"/w/pre.I", kKindSource, "pre.I", "pre"},
      {"/w/a.H", kKindHeader, "a.H", "a"},              {"/w/main.stk", kKindStack, "main.stk", "main"},
      {"/w/APP.PRJ", kKindProject, "APP.PRJ", "APP"},   {"/w/x.anp", kKindProject, "x.anp", "x"},
      {"/w/x.Cpj", kKindProject, "x.Cpj", "x"},         {"/w/readme.txt", kKindOther, "readme.txt", "readme"},
      {"/w/Makefile", kKindOther, "Makefile", "Makefile"}, {"/w.d/file", kKindOther, "file", "file"},
      {"C:\\work\\main.c", kKindSource, "main.c", "main"}, {"/w/a.b.c", kKindSource, "a.b.c", "a.b"},
  };
  for (const Case& c : cases) {
    const CProjectFile f(c.path, kKindByExtension);
    EXPECT_EQ(f.kind, c.kind) << c.path;
    EXPECT_EQ(f.GetFileName(), c.name) << c.path;
    EXPECT_EQ(f.GetTitle(), c.title) << c.path;
    EXPECT_EQ(f.GetPathName(), c.path);
  }
  // A kind passed by the caller wins over the extension.
  EXPECT_EQ(CProjectFile("/w/a.c", kKindOther).kind, kKindOther);
  const CTreeItemData record;
  EXPECT_EQ(record.stack_mark, 0);
  EXPECT_EQ(record.entry, nullptr);
  EXPECT_EQ(coordinate_limit(), kCoordinateLimitNt);
}

TEST(MbcsChars, SplitsSingleBytesAndShiftJisPairs) {
  plat::set_name_code(plat::kSjis);
  CMbcsChars s;
  s.SetText("ab.\x95\x5C");  // three bytes and a character whose trail byte is '\'
  EXPECT_EQ(s.Split(), 4);
  EXPECT_EQ(s.GetAt(3), "\x95\x5C");
  EXPECT_EQ(s.GetAt(4), "");
  EXPECT_EQ(s.GetAt(-1), "");
  s.SetText("ab\x95");  // a lead byte alone at the end
  EXPECT_EQ(s.Split(), 3);
  EXPECT_EQ(s.GetAt(2), "\x95");
  s.SetText("");
  EXPECT_EQ(s.Split(), 0);
  // Names in UTF-8 (the English interface) are bytes.
  plat::set_name_code(plat::kAscii);
  // The three bytes of one UTF-8 character and the slash make four.
  s.SetText("\xE3\x81\x82/");
  EXPECT_EQ(s.Split(), 4);
}

}  // namespace
}  // namespace cinspect
