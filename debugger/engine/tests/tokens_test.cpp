/*
 * Checks the scanners that cut a command line into pieces, and the decoding of quoted strings. The
 * scanners return a pointer into the caller's text, so the tests compare the rest of the line from
 * there on. Decoding writes over its argument, so those tests work on writable arrays. Some
 * failures are told apart only by the error list, which the fixture clears around each test.
 */
#include "debugger/engine/tokens/tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "debugger/engine/errors.h"

namespace {

class Tokens : public ::testing::Test {
 protected:
  void SetUp() override { err_clear(); }
  void TearDown() override { err_clear(); }
};

// The rest is empty when no comment is found. Braces are counted, so the inner one in "{IF 1
// {GO;GO}; GO}" does not end the block, and a quote that is never closed takes in the rest of the
// line.
TEST_F(Tokens, TheCommandEndsAtACommentOutsideStringsAndBraces) {
  const struct {
    const char* line;
    const char* rest;
  } cases[] = {
      {"SHOW MEMORY 100 ; the counter", "; the counter"},
      {"SHOW MEMORY 100 # the counter", "# the counter"},
      {"PRINTF \"a;b#c\" ; x", "; x"},
      {"PRINTF \"say \\\"hi;\\\" \" ; x", "; x"},
      {"PRINTF \"\\\\\" ; x", "; x"},  // an escaped backslash does not hold the quote open
      {"SET BREAK 10 {SHOW REG; GO} ; x", "; x"},
      {"SET BREAK 10 {IF 1 {GO;GO}; GO} #x", "#x"},
      {"no comment", ""},
      {"\"never closed ; here", ""},
      // A double-byte character whose second byte is ";" stays whole.
      {"PRINTF \x81;x ;c", ";c"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(tok_command_end(c.line)), c.rest) << c.line;
}

// With an empty or a null separator the comma ends the expression; a given word is matched without
// regard to case. The quote in H'10 belongs to the radix mark: read as the start of a character
// constant, it would hide the comma behind it.
TEST_F(Tokens, AnExpressionEndsAtItsSeparator) {
  const struct {
    const char* text;
    const char* separator;
    const char* rest;
  } cases[] = {
      {"H'10,2", "", ",2"},
      {"h'10,2", nullptr, ",2"},
      {"','+1,2", "", ",2"},          // a comma in a character constant
      {"'\\'',2", "", ",2"},          // an escaped quote in one
      {"X+H'1F,3", "", ",3"},          // a radix mark after a letter
      {"\"a,b\",c", "", ",c"},
      {"{a,b},c", "", ",c"},
      {"[a,b],c", "", ",b],c"},        // brackets do not nest
      {"1 .. 5", "..", ".. 5"},
      {"a TO b", "to", "TO b"},
      {"no separator", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(tok_skip_expression(c.text, c.separator)), c.rest) << c.text;
}

TEST_F(Tokens, WordsKeepThirtyTwoCharacters) {
  char word[kTokWordRoom];
  const std::string forty(40, 'n');
  const std::string line = forty + " next";
  const char* after = tok_get_word(word, line.c_str());
  EXPECT_EQ(std::string(word), std::string(32, 'n'));
  // The pointer moves past all 40 letters although 32 are kept, so the other eight are not taken
  // for a word of their own.
  EXPECT_EQ(after - line.c_str(), 40);

  EXPECT_EQ(std::string(tok_get_word(word, "r2d2+1")), "+1");
  EXPECT_STREQ(word, "r2d2");
  // A word may contain digits but not start with one: the pointer stays where it was and the word
  // is emptied. The variant below accepts the leading digit.
  EXPECT_EQ(std::string(tok_get_word(word, "1US x")), "1US x");
  EXPECT_STREQ(word, "");
  EXPECT_EQ(std::string(tok_get_word_digits(word, "1US x")), " x");
  EXPECT_STREQ(word, "1US");
  // A double-byte character is taken whole, never cut at the limit.
  const std::string kanji = std::string(31, 'a') + "\x88\x9F" + "b";
  after = tok_get_word(word, kanji.c_str());
  // The pair would make 33 characters, over the limit of 32, so the word stops at 31 while the
  // scan still runs to the end.
  EXPECT_EQ(std::string(word), std::string(31, 'a'));
  EXPECT_EQ(*after, 0);

  EXPECT_EQ(tok_single_word(word, "  name  "), 0);
  EXPECT_STREQ(word, "name");
  EXPECT_EQ(tok_single_word(word, "two words"), -1);
  EXPECT_EQ(tok_single_word(word, "   "), -1);
  EXPECT_EQ(tok_single_word(word, "name+1"), -1);
}

TEST_F(Tokens, QuotedStringsDecodeTheirEscapes) {
  const struct {
    const char* text;
    int result;
    const char* decoded;
  } cases[] = {
      {"\"a\\tb\\n\"", 0, "a\tb\n"},
      {"\"\\x41\\x4g\\101\\7\"", 0, "A\x04" "gA\x07"},
      {"\"\\q\\\\\\'\\\"\"", 0, "q\\'\""},
      {"\"say \"\"hi\"\"\"", 0, "say \"hi\""},
      {"\"\"", 0, ""},
      {"\"open", -1, nullptr},
      {"\"a\" b", -1, nullptr},
      {"\"a\"b\"", -1, nullptr},
      {"\"bad\\\"", -1, nullptr},
      {"\"\\x\"", -1, nullptr},
      {"plain", -1, nullptr},
  };
  for (const auto& c : cases) {
    char buf[64];
    std::strcpy(buf, c.text);
    EXPECT_EQ(tok_unquote(buf), c.result) << c.text;
    if (c.decoded) {
      EXPECT_STREQ(buf, c.decoded) << c.text;
    }
  }
  char plain[] = "plain";
  // Text without quotes is accepted as it stands here, where tok_unquote() refuses it.
  EXPECT_EQ(tok_unquote_if_quoted(plain), 0);
  EXPECT_STREQ(plain, "plain");
  // A double-byte character whose second byte is a backslash is no escape.
  char kanji[] = "\"\x95\\n\"";
  EXPECT_EQ(tok_unquote(kanji), 0);
  EXPECT_STREQ(kanji, "\x95\\n");
}

TEST_F(Tokens, AByteStringArgumentKeepsItsZeroBytes) {
  char text[] = "\"a\\0b\\x00\"";
  QuotedBytes item{text, 0};
  ASSERT_EQ(tok_unquote_arg(&item), 0);
  // The decoded bytes are a, 0, b, 0. The length has to come with the text, since a search for the
  // terminator would stop after the first byte.
  EXPECT_EQ(item.length, 4u);
  EXPECT_EQ(std::string(item.text, item.length), std::string("a\0b\0", 4));

  char unquoted[] = "ab";
  item = {unquoted, 0};
  EXPECT_EQ(tok_unquote_arg(&item), -1);
  EXPECT_EQ(err_number_at(0), 273u);
  // Cleared so that entry 0 is the error of the next failure: 273 is for a text without quotes, 6
  // for a quote left open.
  err_clear();
  char open[] = "\"ab";
  item = {open, 0};
  EXPECT_EQ(tok_unquote_arg(&item), -1);
  EXPECT_EQ(err_number_at(0), 6u);
}

}  // namespace
