#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/frame/response_file.h"
#include "tests/scratch.h"

namespace frame {
namespace {

using Args = std::vector<std::string>;

TEST(ResponseFile, Splitting) {
  struct Case {
    std::string text;
    Args args;
  };
  const Case cases[] = {
      {"-I\"C:\\My Dir\"", {"-IC:\\My Dir"}},
      {"a\\\"b", {"a\"b"}},
      {"\"open quote\nnext line", {"open quote", "next", "line"}},
      {"  a\t\tb \r\nc\r\n", {"a", "b", "c"}},
      {"a \"\" \"\" b", {"a", "b"}},
      {"a\x1A b c", {"a"}},
      {"x\ry", {"x\ry"}},
      // A trail byte equal to a backslash or a quote is half a character.
      {"\x95\\\" b\"", {"\x95\\ b"}},
      // A quote is no trail byte: it stays a quote.
      {"\x95\"a b\"", {"\x95" "a b"}},
      {"", {}},
      // Odd forms, as the compiler has always read them.
      {"a\\\\b", {"a\\\\b"}},                       // \\ is no escape
      {"a\\\\\"b c\"", {"a\\\"b", "c"}},           // \\\" is a backslash and a quote
      {"\"a b\r\nc d\"", {"a b", "c", "d"}},        // CR LF ends the quoting too
      {"a\r\r\nb", {"a\r", "b"}},                  // only the CR before the LF goes
      {" \t \r\n\n\t\r\n", {}},                     // only blanks
      {"\"\\\"\" \"\"a a\"\"", {"\"", "a", "a"}},     // quotes around an escape, empty quotes in a word
      {"\"a\x1A b\"", {"a"}},                       // Ctrl-Z ends the text inside quotes too
      {"\x95\x7F\\\"a b\"", {"\x95\x7F\"a", "b"}},   // 0x7F is no trail byte
      {"\xF0\xFD\\\"x\"", {"\xF0\xFD\"x"}},          // nor is 0xFD
      {"\x95\n\"b", {"\x95", "b"}},                 // nor a line end
      {"a\x95", {"a\x95"}},                         // a lead byte at the end
  };
  for (const Case& c : cases) EXPECT_EQ(split_response_text(c.text), c.args) << c.text;
}

TEST(ResponseFile, FileArgumentsStandBeforeTheRest) {
  const m513_test::ScratchDir dir("response_file");
  const std::string name = dir.file("cc_rsp.txt");
  std::FILE* f = std::fopen(name.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fputs("-O \"-zfe=Mbx y.msg\"\n", f);
  std::fclose(f);
  const ResponseFile r = read_response_file({"ccores", "-f", name, "extra.c"});
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.args, (Args{"ccores", "-O", "-zfe=Mbx y.msg", "extra.c"}));
  const ResponseFile none = read_response_file({"ccores", "-f", name + ".none"});
  EXPECT_EQ(none.error, name + ".none: No such file or directory");
  EXPECT_EQ(read_response_file({"ccores", "-g", "a.c"}).args, (Args{"ccores", "-g", "a.c"}));
}

}  // namespace
}  // namespace frame
