/*
 * Checks the name helpers on fixed texts: the pool that holds names, the comparisons, the path
 * parts, the wildcard search, the name list and the listing numbers. What could pass from one test
 * to another is the name code, which NamesInTheLanguagesCode sets for each case and puts back to
 * kAscii at its end. The wildcard test works on real files in a directory of its own.
 */
#include "toolchain/link/input/names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/kanji.h"
#include "tests/scratch.h"

namespace {

TEST(StringPool, TextsNeverMove) {
  lnk::StringPool pool;
  std::vector<std::string_view> kept;
  for (int i = 0; i < 3000; ++i) kept.push_back(pool.copy("name" + std::to_string(i)));
  // The views are read back only after this text, too long for one block, went in, so a pool that
  // moved its earlier texts to make room would show here.
  const std::string big(lnk::StringPool::kBlock + 10, 'x');
  const std::string_view b = pool.copy(big);
  for (int i = 0; i < 3000; ++i) EXPECT_EQ(kept[i], "name" + std::to_string(i));
  EXPECT_EQ(b, big);
  EXPECT_EQ(kept[5].data()[kept[5].size()], '\0');
  EXPECT_EQ(pool.copy_bytes("ab\0c", 4), std::string_view("ab\0c", 4));
}

TEST(Compare, UnsignedBytesAndPrefixes) {
  EXPECT_LT(lnk::compare_names("a", "\x80"), 0);  // 0x80 sorts after the letters
  EXPECT_EQ(lnk::compare_names("ab", "ab"), 0);
  EXPECT_LT(lnk::compare_names("ab", "abc"), 0);
  EXPECT_GT(lnk::compare_names("b", "abc"), 0);
  EXPECT_LT(lnk::compare_names("B", "a"), 0);
  EXPECT_GT(lnk::compare_names_nocase("B", "a"), 0);
  EXPECT_EQ(lnk::compare_names_nocase("abc", "ABC"), 0);
  EXPECT_EQ(lnk::compare_names_n("abcx", "abcy", 3), 0);
  EXPECT_EQ(lnk::compare_names_nocase_n("ABx", "abY", 2), 0);
  // The count is a limit, not a length: "ab" ends before the third byte and so sorts below "abc".
  EXPECT_LT(lnk::compare_names_n("ab", "abc", 3), 0);
}

TEST(Paths, Parts) {
  EXPECT_EQ(lnk::directory_part("dir/sub/a.obj"), "dir/sub/");
  EXPECT_EQ(lnk::directory_part("c:a.obj"), "c:");
  EXPECT_EQ(lnk::directory_part("a.obj"), "");
  EXPECT_EQ(lnk::file_name_part("dir\\a.b.obj"), "a.b.obj");
  // Only the last suffix of the file name goes, and a dot in a directory name is no suffix:
  // "dir.d/a" has none and gets ".abs" added.
  EXPECT_EQ(lnk::with_suffix("dir.d/a.b.obj", ".abs"), "dir.d/a.b.abs");
  EXPECT_EQ(lnk::with_suffix("dir.d/a", ".abs"), "dir.d/a.abs");
  std::string p = "dir.d/a";
  EXPECT_FALSE(lnk::strip_suffix(p));
  lnk::add_default_suffix(p, ".obj");
  EXPECT_EQ(p, "dir.d/a.obj");
  lnk::add_default_suffix(p, ".lib");
  EXPECT_EQ(p, "dir.d/a.obj");
  EXPECT_EQ(lnk::join_path("Dir", "Name", ".Lst"), "Dir/Name.Lst");
  EXPECT_EQ(lnk::join_path("d/", "n"), "d/n");
  EXPECT_EQ(lnk::join_path("", "n"), "n");
  // Long paths are the system's to refuse: nothing is cut.
  const std::string deep = std::string(300, 'a') + "/";
  EXPECT_EQ(lnk::directory_part(deep + "b"), deep);
}

// Names are bytes of the language's code: a double-byte character of
// Shift-JIS whose second byte is "\" is not split there, while in UTF-8
// (an English run) "入力.obj" keeps the dot after the lead-like 0x9B.
TEST(Paths, NamesInTheLanguagesCode) {
  struct Case {
    plat::TextCode code;
    const char* path;
    const char* name;
    const char* with_abs;
  };
  // The second and third rows hold the same bytes: 0x95 takes the "\" with it in Shift-JIS, while
  // under kAscii the "\" ends a directory.
  const Case cases[] = {
      {plat::kSjis, "d\x95\\x/\x95\\.obj", "\x95\\.obj", "d\x95\\x/\x95\\.abs"},
      {plat::kSjis, "x\x95\\y", "x\x95\\y", "x\x95\\y.abs"},
      {plat::kAscii, "x\x95\\y", "y", "x\x95\\y.abs"},
      {plat::kAscii, "\xe5\x85\xa5\xe5\x8a\x9b.obj", "\xe5\x85\xa5\xe5\x8a\x9b.obj", "\xe5\x85\xa5\xe5\x8a\x9b.abs"},
      {plat::kEuc, "\xc6\xfe.obj", "\xc6\xfe.obj", "\xc6\xfe.abs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    plat::set_name_code(c.code);
    EXPECT_EQ(lnk::file_name_part(c.path), c.name);
    EXPECT_EQ(lnk::with_suffix(c.path, ".abs"), c.with_abs);
  }
  plat::set_name_code(plat::kAscii);
}

TEST(Wildcard, MatchesSortedWithoutCase) {
  namespace fs = std::filesystem;
  const fs::path dir = m513_test::unique_dir("qlnk-wild-");
  // A directory whose name fits the pattern; the expected list leaves it out, so matches are
  // files.
  fs::create_directories(dir / "sub.obj");
  for (const char* f : {"b.obj", "A.obj", "c.OBJ", "x.lst"}) std::ofstream(dir / f) << "";
  const std::string pattern = dir.string() + "/*.obj";
  EXPECT_EQ(lnk::wildcard_matches(pattern),
            (std::vector<std::string>{dir.string() + "/A.obj", dir.string() + "/b.obj", dir.string() + "/c.OBJ"}));
  EXPECT_EQ(lnk::wildcard_matches(dir.string() + "/?.LST"), std::vector<std::string>{dir.string() + "/x.lst"});
  EXPECT_TRUE(lnk::wildcard_matches(dir.string() + "/none*").empty());
  fs::remove_all(dir);
}

TEST(NameList, SortFromKeepsTheFirstEntries) {
  lnk::NameList list;
  for (const char* n : {"z", "c", "B", "a"}) list.push_back(n);
  // Sorting from index 1 leaves "z" in front; the rest comes out without regard to case, as byte
  // order would put "B" before "a".
  list.sort_from(1);
  EXPECT_EQ(list.names(), (std::vector<std::string_view>{"z", "a", "B", "c"}));
  EXPECT_FALSE(list.at(4));
  EXPECT_EQ(*list.at(0), "z");
}

TEST(ListingNumbers, Forms) {
  // Text that does not read as a number gives 2: the empty text, "1G", and "12b", whose 2 is no
  // binary digit. "17q" is octal, 1 * 8 + 7 = 15. "FFFFFH" is beyond 16 bits and is expected as
  // 0xFFFF.
  const std::pair<const char*, unsigned> cases[] = {
      {"H'1F", 31}, {"1FH", 31}, {"19", 19},  {"2Z", 2},   {"b'101'", 5}, {"17q", 15},
      {"10D", 10},  {"", 2},     {"1G", 2},   {"X'19", 19}, {"FFFFFH", 0xFFFF}, {"12b", 2},
  };
  for (auto [text, value] : cases) EXPECT_EQ(lnk::listing_number(text), value) << text;
  EXPECT_EQ(lnk::listing_hex_number("1F"), 31u);
  EXPECT_EQ(lnk::listing_hex_number("1f"), 2u);
  EXPECT_EQ(lnk::listing_hex_number(""), 2u);
  EXPECT_TRUE(lnk::is_hex_digit('f') && lnk::is_hex_digit('A') && !lnk::is_hex_digit('g'));
}

}  // namespace
