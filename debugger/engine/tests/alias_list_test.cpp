// The alias and macro list file: what is saved reads back the same, and a
// line the reader does not know fails the whole load with 518.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_files.h"

namespace {

class AliasListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/aliaslist.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
    clear();
  }
  void TearDown() override {
    for (const char* f : {"/list.lst", "/again.lst", "/bad.lst"}) std::remove((dir_ + f).c_str());
    rmdir(dir_.c_str());
    clear();
  }
  static void clear() {
    alias_remove_all();
    macro_remove_all();
    err_clear();
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  void write(const char* name, const std::string& text) const { std::ofstream(path(name), std::ios::binary) << text; }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::map<std::string, std::string> aliases() {
    std::map<std::string, std::string> out;
    const char* name = nullptr;
    const char* text = nullptr;
    for (alias_iter_begin(), alias_iter_next(&name, &text); name; alias_iter_next(&name, &text)) out[name] = text;
    return out;
  }
  static std::vector<std::string> block(const char* p) {
    std::vector<std::string> out;
    for (; p && uint8_t(*p) != 0xFF; p += out.back().size() + 1) out.emplace_back(p);
    return out;
  }
  static int first_error() { return err_count() ? int(err_number_at(0)) : 0; }
  std::string dir_;
};

TEST_F(AliasListTest, SavedListReadsBackTheSame) {
  // "\x95\x5C" is one double-byte character whose trail byte is a backslash.
  const std::map<std::string, std::string> want = {
      {"Q", "SET \"a b\""}, {"BS", "DUMP \\x"}, {"TB", "GO\t1000"}, {"SJ", "\x95\x5C\"end"}, {"DM", "DUMP /BYTE"}};
  for (const auto& [name, text] : want) ASSERT_EQ(alias_define(name.c_str(), text.c_str()), 0) << name;
  ASSERT_EQ(macro_register("TWO X,Y", "DUMP X\rGO Y"), 0);
  ASSERT_EQ(macro_register("NONE", "STEP"), 0);
  ASSERT_EQ(save_alias_list(path("list").c_str()), 0);
  EXPECT_NE(read(path("list.lst")).find("\nmacro TWO  X,Y\n\tDUMP X\n\tGO Y\n"), std::string::npos);

  clear();
  ASSERT_EQ(load_alias_list(path("list").c_str()), 0) << first_error();
  EXPECT_EQ(aliases(), want);
  ASSERT_EQ(macro_count(), 2);
  const char* params = nullptr;
  const char* body = nullptr;
  ASSERT_EQ(macro_find("TWO", &params, &body), 0);
  EXPECT_EQ(block(params), (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(block(body), (std::vector<std::string>{"DUMP X", "GO Y"}));
  ASSERT_EQ(macro_find("NONE", &params, &body), 0);
  EXPECT_TRUE(block(params).empty());
  EXPECT_EQ(block(body), std::vector<std::string>{"STEP"});
}

TEST_F(AliasListTest, LoadReplacesAnAliasOfTheSameName) {
  ASSERT_EQ(alias_define("DM", "DUMP"), 0);
  write("list.lst", "# kept\n\nalias dm=\"DUMP /WORD\"\r\n");
  ASSERT_EQ(load_alias_list(path("list").c_str()), 0);
  EXPECT_EQ(aliases(), (std::map<std::string, std::string>{{"dm", "DUMP /WORD"}}));
}

TEST_F(AliasListTest, BadLinesFailTheLoadWith518) {
  const char* lines[] = {
      "alias A=\"x\"\nset B=\"y\"\n",  // another keyword
      "alias A=x\n",                   // a value not in double quotes
      "alias A B=\"x\"\n",             // a name of two words
      "alias\n",                       // a keyword with nothing after it
      "macro M X\n\n",                 // a macro without body lines
      "alias A=\"x\\\"\n",             // a quoted value not closed
  };
  for (const char* text : lines) {
    clear();
    write("bad.lst", text);
    EXPECT_EQ(load_alias_list(path("bad").c_str()), -1) << text;
    ASSERT_EQ(err_count(), 1) << text;
    EXPECT_EQ(first_error(), 518) << text;
    EXPECT_EQ(macro_count(), 0) << text;
  }
  clear();
  EXPECT_EQ(load_alias_list(path("nosuch").c_str()), -1);
  EXPECT_EQ(first_error(), 515);
}

}  // namespace
