/*
 * Writes small assembler sources to an intermediate file, scans them and checks the tokens, places
 * and messages that come out. The fixture opens the text; a test then reads a statement's text
 * with read_line and fetches tokens with next_token until kTokEnd, so reading must come before
 * fetching. Scanner state, message counters, options and the file table all hang on the shared run
 * object, and tests set flags there between calls to switch modes. Number and floating constant
 * forms run from tables, while the other tests trace whole lines, joints, comments, marks and
 * rewinds. The last test scans one source in two ways and compares the results.
 */
#include "toolchain/asm/fe/scanner.h"

#include <string>
#include <vector>

#include "tests/run_end.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

// The base fixture goes up first and comes down last, since the symbol and statement tables and
// the scanner all work on its run object. One register and two operator words are entered so that
// name lookup has something to find.
class Scan : public test::FeFixture {
 protected:
  void SetUp() override {
    FeFixture::SetUp();
    symbols_init(run);
    statements_init(run);
    // The arguments 3 and 2 come back packed in the token's value: 2 in the upper half, 3 in the
    // lower, so 2 * 65536 + 3.
    enter_register(run, "R3", 3, 2);
    enter_reserved_word(run, "SIZEOF", kSymSizeof);
    enter_reserved_word(run, "BNKSYM", kSymBnksym);
  }
  void TearDown() override {
    scanner_close(run);
    FeFixture::TearDown();
  }

  // Opening reads no line yet: a test has to call read_line before its first next_token. It may be
  // called again in the same test to start on a new text.
  void open(const std::string& text) {
    intermediate(text);
    scanner_open(run);
  }

  // The tokens of the next statement up to its end (not included).
  std::vector<Token> statement() {
    // Tokens are collected by value because next_token hands back a reference, and a later call
    // may refill what it refers to.
    std::vector<Token> out;
    for (;;) {
      const Token& t = next_token(run);
      if (t.kind == kTokEnd) return out;
      out.push_back(t);
      // Keeps a scan that never reaches kTokEnd from looping forever: it returns with 101 tokens
      // and the caller's size check fails. An exhausted marker line is such a case, as it gives
      // its marker again on each call.
      if (out.size() > 100) return out;
    }
  }

  // The first token of a one-line source, blanks skipped.
  Token first(const std::string& line) {
    // The newline is added here, so callers pass the bare line. EXPECT is used because ASSERT
    // cannot leave a function that returns a value. A length of 0 passes, since a negative result
    // is what marks the end of the file.
    open(line + "\n");
    EXPECT_GE(read_line(run), 0);
    scanner().skip_blanks = true;
    return next_token(run);
  }

  Scanner& scanner() { return run.fe.scanner; }
  // Errors and warnings together, for tests that want no message of either kind.
  int messages() { return run.diag.counters().errors + run.diag.counters().warnings; }
  // Searches for the digits anywhere in the printed output, so tests check the counters as well to
  // pin down how many messages came.
  bool shown(int number) { return printed().find(std::to_string(number)) != std::string::npos; }
};

// --- numbers --------------------------------------------------------------

struct NumberCase {
  const char* text;
  int32_t kind;
  // For a kTokBad case this is the number of the message, 504. For a number out of range it is
  // what is left in 32 bits: 4294967300 - 4294967296 = 4.
  uint32_t value;
  int message;                 // 0: none
  const char* token_text;      // nullptr: the whole text
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of NumberCase.
// Failures then name the case by its source text instead of dumping the struct's bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class Numbers : public Scan, public ::testing::WithParamInterface<NumberCase> {};

// Checks kind, value, text and messages of one form, then that the comma is the next token. A
// number that took too few or too many characters fails on that last check even if its value is
// right.
TEST_P(Numbers, GiveTheirValueOrTheirError) {
  const NumberCase& c = GetParam();
  Token t = first(std::string(c.text) + " ,");
  EXPECT_EQ(t.kind, c.kind) << c.text;
  EXPECT_EQ(t.value, c.value) << c.text;
  EXPECT_EQ(t.text, c.token_text ? c.token_text : c.text) << c.text;
  // A message number in the table stands for exactly one error, also where the token remains a
  // kTokInteger, as for 510.
  if (c.message) {
    EXPECT_EQ(run.diag.counters().errors, 1) << c.text;
    EXPECT_TRUE(shown(c.message)) << c.text << ": " << printed();
  } else {
    EXPECT_EQ(messages(), 0) << c.text << ": " << printed();
  }
  // The scan goes on right after the number.
  EXPECT_EQ(next_token(run).kind, ',') << c.text;
}

// A closing H decides before a leading 0B: 0BH is 0x0B and 0b1h is 0xB1, while 0B101 without H is
// binary 5. A leading 0 means octal, so 017 is 15 and 09 is malformed, unless a closing D makes it
// decimal: 017d is 17. After 0x a closing H is no digit, which makes 0x1FH malformed.
INSTANTIATE_TEST_SUITE_P(
    Forms, Numbers,
    ::testing::Values(
        NumberCase{"H'FF", kTokInteger, 255, 0, nullptr}, NumberCase{"h'ff", kTokInteger, 255, 0, nullptr},
        NumberCase{"0FFH", kTokInteger, 255, 0, nullptr}, NumberCase{"0xFF", kTokInteger, 255, 0, nullptr},
        NumberCase{"0XfF", kTokInteger, 255, 0, nullptr}, NumberCase{"255", kTokInteger, 255, 0, nullptr},
        NumberCase{"0BH", kTokInteger, 0x0B, 0, nullptr}, NumberCase{"0b1h", kTokInteger, 0xB1, 0, nullptr},
        NumberCase{"0B101", kTokInteger, 5, 0, nullptr}, NumberCase{"101B", kTokInteger, 5, 0, nullptr},
        NumberCase{"B'101", kTokInteger, 5, 0, nullptr}, NumberCase{"017", kTokInteger, 15, 0, nullptr},
        NumberCase{"17Q", kTokInteger, 15, 0, nullptr}, NumberCase{"q'17", kTokInteger, 15, 0, nullptr},
        NumberCase{"017d", kTokInteger, 17, 0, nullptr}, NumberCase{"D'99", kTokInteger, 99, 0, nullptr},
        NumberCase{"0", kTokInteger, 0, 0, nullptr}, NumberCase{"1BH", kTokInteger, 0x1B, 0, nullptr},
        NumberCase{"255L", kTokInteger, 255, 0, nullptr}, NumberCase{"0x10UL", kTokInteger, 16, 0, nullptr},
        NumberCase{"10lu", kTokInteger, 10, 0, nullptr}, NumberCase{"0FFHL", kTokInteger, 255, 0, nullptr},
        // Around the lengths the short reading of decimal and 0x numbers takes.
        NumberCase{"7", kTokInteger, 7, 0, nullptr}, NumberCase{"999999999", kTokInteger, 999999999, 0, nullptr},
        NumberCase{"1000000000", kTokInteger, 1000000000, 0, nullptr},
        NumberCase{"0xabcdef12", kTokInteger, 0xABCDEF12, 0, nullptr},
        NumberCase{"0xFFFFFFFF", kTokInteger, 0xFFFFFFFF, 0, nullptr},
        NumberCase{"0x0FFFFFFFF", kTokInteger, 0xFFFFFFFF, 0, nullptr},
        NumberCase{"0x12L", kTokInteger, 0x12, 0, nullptr}, NumberCase{"99H", kTokInteger, 0x99, 0, nullptr},
        NumberCase{"00", kTokInteger, 0, 0, nullptr},
        // Range: leading zeros do not count.
        NumberCase{"4294967295", kTokInteger, 0xFFFFFFFF, 0, nullptr},
        NumberCase{"0004294967295D", kTokInteger, 0xFFFFFFFF, 0, nullptr},
        NumberCase{"037777777777", kTokInteger, 0xFFFFFFFF, 0, nullptr},
        NumberCase{"0x0000000FFFFFFFF", kTokInteger, 0xFFFFFFFF, 0, nullptr},
        NumberCase{"11111111111111111111111111111111B", kTokInteger, 0xFFFFFFFF, 0, nullptr},
        NumberCase{"4294967296", kTokInteger, 0, 510, nullptr},
        NumberCase{"4294967300", kTokInteger, 4, 510, nullptr},
        NumberCase{"040000000000", kTokInteger, 0, 510, nullptr},
        NumberCase{"0x100000000", kTokInteger, 0, 510, nullptr},
        NumberCase{"100000000000000000000000000000000B", kTokInteger, 0, 510, nullptr},
        // Malformed: the identifier characters that follow join the text.
        NumberCase{"12AB", kTokBad, 504, 504, nullptr}, NumberCase{"08", kTokBad, 504, 504, nullptr},
        NumberCase{"0x", kTokBad, 504, 504, nullptr}, NumberCase{"0xG1", kTokBad, 504, 504, nullptr},
        NumberCase{"H'", kTokBad, 504, 504, nullptr}, NumberCase{"0x1FH", kTokBad, 504, 504, nullptr},
        NumberCase{"10UU", kTokBad, 504, 504, nullptr}, NumberCase{"12_x", kTokBad, 504, 504, nullptr},
        NumberCase{"12e", kTokBad, 504, 504, nullptr}, NumberCase{"0x1g", kTokBad, 504, 504, nullptr},
        NumberCase{"0x1_", kTokBad, 504, 504, nullptr}, NumberCase{"09", kTokBad, 504, 504, nullptr}));

// In floating mode a plain 12 becomes kTokFloat and a sign belongs to the number after it, so
// -2.5E3 is one token. Numbers with a hexadecimal prefix stay kTokInteger and are checked by their
// text, whereas B'11 is still evaluated to 3.
TEST_F(Scan, FloatingModeTakesNumbersAsFloatingConstantsAndLeavesHexUnevaluated) {
  open("1.5 -2.5E3 .5 12 0x3FC00000 H'123456789ABCDEF012345678 0x1UL B'11 +\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  // Set after the line is read and before its first token is fetched, so the whole statement is
  // scanned in this mode.
  scanner().floating = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 9u);
  const char* texts[] = {"1.5", "-2.5E3", ".5", "12"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t[i].kind, kTokFloat) << i;
    EXPECT_EQ(t[i].text, texts[i]);
  }
  EXPECT_EQ(t[4].kind, kTokInteger);
  EXPECT_EQ(t[4].text, "0x3FC00000");
  // These 24 hexadecimal digits are 96 bits and would not fit the 32-bit value, so here the text
  // is the part that counts.
  EXPECT_EQ(t[5].kind, kTokInteger);   // no range error: the digits are bytes
  EXPECT_EQ(t[5].text, "H'123456789ABCDEF012345678");
  EXPECT_EQ(t[6].text, "0x1UL");
  EXPECT_EQ(t[7].kind, kTokInteger);
  EXPECT_EQ(t[7].value, 3u);
  EXPECT_EQ(t[8].kind, kTokBad);       // a sign alone
  // The one error comes from the lone plus sign; the long hexadecimal constant adds none.
  EXPECT_EQ(run.diag.counters().errors, 1) << printed();
}

struct FloatCase {
  const char* text;
  int32_t kind;
  // Tells the exponent letter: 0 for E or no exponent, 1 for S, 2 for D, 4 for X. A kTokBad case
  // holds the message number 504 instead.
  uint32_t value;
  const char* token_text;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class Floats : public Scan, public ::testing::WithParamInterface<FloatCase> {};

// The comma follows without a blank, so the constant itself has to stop at the right character.
// Bad forms are held to the same rule: F'1.5E+ takes its dangling sign along and the scan resumes
// at the comma.
TEST_P(Floats, KeepTheirTextAndExponentLetter) {
  const FloatCase& c = GetParam();
  Token t = first(std::string(c.text) + ",");
  EXPECT_EQ(t.kind, c.kind) << c.text;
  EXPECT_EQ(t.value, c.value) << c.text;
  EXPECT_EQ(t.text, c.token_text ? c.token_text : c.text) << c.text;
  EXPECT_EQ(run.diag.counters().errors, c.kind == kTokBad ? 1 : 0) << c.text << printed();
  EXPECT_EQ(next_token(run).kind, ',') << c.text;
}

// Digits on one side of the point are enough, as in F'1. and F'.25, but F'. and F'.E5 have none
// and are bad. An exponent letter needs digits after it. One closing F or L is accepted, the pair
// FL is not.
INSTANTIATE_TEST_SUITE_P(
    Forms, Floats,
    ::testing::Values(
        FloatCase{"F'1.5E3", kTokFloat, 0, nullptr}, FloatCase{"f'1.5e-3", kTokFloat, 0, nullptr},
        FloatCase{"F'1.5S3", kTokFloat, 1, nullptr}, FloatCase{"F'-1D+30", kTokFloat, 2, nullptr},
        FloatCase{"F'1X4", kTokFloat, 4, nullptr}, FloatCase{"F'1.", kTokFloat, 0, nullptr},
        FloatCase{"F'.25", kTokFloat, 0, nullptr}, FloatCase{"F'2.5F", kTokFloat, 0, nullptr},
        FloatCase{"0R1.5", kTokFloat, 0, nullptr}, FloatCase{"0r3D2L", kTokFloat, 2, nullptr},
        FloatCase{"F'1.5E+", kTokBad, 504, nullptr}, FloatCase{"F'1.5E", kTokBad, 504, nullptr},
        FloatCase{"F'.", kTokBad, 504, nullptr}, FloatCase{"F'.E5", kTokBad, 504, nullptr},
        FloatCase{"F'1.5Q", kTokBad, 504, nullptr}, FloatCase{"F'", kTokBad, 504, nullptr},
        FloatCase{"0R1.5FL", kTokBad, 504, nullptr}, FloatCase{"F'+", kTokBad, 504, nullptr}));

// --- quotes -----------------------------------------------------------------

TEST_F(Scan, CharacterConstantsPackTheirBytes) {
  // Seven constants: four bytes, one byte, two escapes, an empty one, one byte too many, and one
  // without its closing quote.
  open("'ABCD' 'A' '\\n' '\\'' '' 'ABCDE' 'AB\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 7u);
  // The first character ends up in the highest byte used and the value is right-aligned: 'ABCD'
  // gives 0x41424344, 'A' gives 0x41 and '' gives 0. An escape counts as the one byte it stands
  // for.
  const uint32_t values[] = {0x41424344, 0x41, 0x0A, 0x27, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(t[i].kind, kTokChar) << i;
    EXPECT_EQ(t[i].value, values[i]) << i;
    EXPECT_EQ(character_value(run, t[i]), values[i]) << i;
  }
  EXPECT_EQ(t[0].text, "'ABCD'");
  EXPECT_EQ(t[3].text, "'\\''");
  EXPECT_EQ(t[5].kind, kTokChar);
  // Five bytes do not fit the 32-bit value. The token keeps its kind, so a caller learns of the
  // overflow from the -1.
  EXPECT_EQ(character_value(run, t[5]), -1);
  EXPECT_EQ(t[6].text, "'AB");   // unclosed: runs to the end of the line
  EXPECT_EQ(t[6].value, 0x4142u);
  EXPECT_EQ(run.diag.counters().errors, 1);     // 510 for 'ABCDE'
  EXPECT_EQ(run.diag.counters().warnings, 1);   // 511 for 'AB
  EXPECT_TRUE(shown(510) && shown(511)) << printed();
}

TEST_F(Scan, StringsKeepQuotesAndCountTheCharactersBetweenThem) {
  // The SJIS character 0x95 0x5C ends in a backslash byte that must not
  // escape the closing quote.
  open("\"abc\" \"a\\\"b\" \"\x95\\\" \"open\n");
  // The source holds four strings: a plain one, one with an escaped quote, one with a single
  // double-byte character, and one that the line's end cuts off.
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].kind, kTokString);
  EXPECT_EQ(t[0].text, "\"abc\"");
  EXPECT_EQ(t[0].value, 3u);
  EXPECT_EQ(t[1].text, "\"a\\\"b\"");
  EXPECT_EQ(t[1].value, 4u);   // escapes not applied yet
  // The count is in bytes: one double-byte character makes 2.
  EXPECT_EQ(t[2].value, 2u);
  // An unclosed string has no closing quote in its text, and its value still counts the four
  // characters after the opening one.
  EXPECT_EQ(t[3].text, "\"open");
  EXPECT_EQ(t[3].value, 4u);
  EXPECT_EQ(run.diag.counters().warnings, 1);
  EXPECT_TRUE(shown(506)) << printed();

  std::string content;
  // The size passed leaves one place for a terminator. With 3, "abc" is cut to "ab" and the result
  // is -1; with 5, the four characters of "open" just fit and the result is 0. Escapes are copied
  // as written.
  EXPECT_EQ(string_content(t[1], content, 16, kanji_code(run)), 0);
  EXPECT_EQ(content, "a\\\"b");
  EXPECT_EQ(string_content(t[0], content, 3, kanji_code(run)), -1);
  EXPECT_EQ(content, "ab");
  EXPECT_EQ(string_content(t[3], content, 5, kanji_code(run)), 0);
  EXPECT_EQ(content, "open");
  std::string bytes;
  // Here the escapes are applied: \t is a tab, \x41 and \101 are both A, and the unknown \q yields
  // the q itself. That makes a, tab, b, A, A, q, hence 6 bytes.
  EXPECT_EQ(escape_copy(run, content = "a\\tb\\x41\\101\\q", bytes), 6u);
  EXPECT_EQ(bytes, "a\tbAAq");
}

TEST_F(Scan, ADoubledQuoteInAStringIsOneQuote) {
  // A path with a quote in it, written as the compiler writes it; an
  // escaped quote before a doubled one, and the SJIS character ending in
  // a backslash byte before one; an empty string still ends at once.
  open("\"../a\"\"b/t.c\" \"x\\\"\"\"y\" \"\x95\\\"\"\" \"\",\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 5u);
  // A doubled quote shrinks to one, but an escaped quote keeps its backslash at this stage. So x,
  // backslash, quote and a doubled quote, then y, come out as x, backslash, two quotes and y.
  const char* const wanted[] = {"../a\"b/t.c", "x\\\"\"y", "\x95\\\"", ""};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t[i].kind, kTokString) << i;
    // A size of 64 is ample for these texts, so a result other than 0 would point to the quote
    // handling and not to a cut.
    std::string content;
    EXPECT_EQ(string_content(t[i], content, 64, kanji_code(run)), 0) << i;
    EXPECT_EQ(content, wanted[i]) << i;
  }
  EXPECT_EQ(t[4].kind, ',');
  EXPECT_EQ(run.diag.counters().warnings, 0) << printed();
}

TEST_F(Scan, OverlongQuotesAre520AndCut) {
  std::string chars(300, 'c');
  std::string text(4094, 's');
  open("'" + chars + "'\n\"" + text + "\"\n");
  // Blanks are not skipped here, which does not matter: each quote starts in the first column of
  // its line.
  ASSERT_GT(read_line(run), 0);
  Token t = next_token(run);
  EXPECT_EQ(t.kind, kTokChar);
  // The constant is cut to 255 characters between its quotes, and the closing quote is still put
  // on.
  EXPECT_EQ(t.text, "'" + chars.substr(0, 255) + "'");
  EXPECT_EQ(run.diag.counters().errors, 1);
  ASSERT_EQ(read_line(run), 4096);
  t = next_token(run);
  EXPECT_EQ(t.kind, kTokString);
  // The source string is 4094 characters plus two quotes, 4096 in all. The token's text holds 4095
  // of them, while its value still counts the 4094 between the quotes.
  EXPECT_EQ(t.text.size(), 4095u);
  EXPECT_EQ(t.value, 4094u);
  EXPECT_EQ(run.diag.counters().errors, 2);
  EXPECT_TRUE(shown(520)) << printed();
}

// --- operators, names, options ------------------------------------------------

TEST_F(Scan, TwoCharacterOperatorsAndSingleCharacters) {
  open("<< >> <= >= == != && || < = ! $ @\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  std::vector<int32_t> kinds;
  for (const Token& k : t) kinds.push_back(k.kind);
  // Two-character operators have kinds of their own, 19 to 26 in the order of the source line. A
  // single character has its own code as its kind, so a '<' followed by a blank is not mistaken
  // for half of an operator.
  EXPECT_EQ(kinds, (std::vector<int32_t>{19, 20, 21, 22, 23, 24, 25, 26, '<', '=', '!', '$', '@'}));
  EXPECT_EQ(t[0].text, "<<");
}

TEST_F(Scan, NamesFindRegistersAndOperatorWordsInAnyCase) {
  // The words were entered in capitals, so finding r3, sizeof and BnkSym shows that case is
  // ignored in the lookup. The token's text keeps the case of the source.
  open("Loop r3 sizeof BnkSym _x1\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].kind, kTokName);
  EXPECT_EQ(t[0].text, "Loop");
  EXPECT_EQ(t[1].kind, kTokRegister);
  // The register was entered with 3 and 2: 2 * 65536 + 3 = 131075.
  EXPECT_EQ(t[1].value, 2u * 65536 + 3);
  EXPECT_EQ(t[1].text, "r3");
  EXPECT_EQ(t[2].kind, kTokOpWord);
  EXPECT_EQ(t[2].value, kOpSizeof);
  EXPECT_EQ(t[3].kind, kTokOpWord);
  EXPECT_EQ(t[3].value, kOpBnksym);
  EXPECT_EQ(t[4].kind, kTokName);
}

TEST_F(Scan, DoubleByteCharactersOutsideQuotesAreOneBadTokenWithoutMessage) {
  // Two double-byte characters in a row, each with a backslash as its second byte, join into one
  // token. Its value of 0 says that no message goes with it, unlike the 504 of a malformed number.
  Token t = first("\x95\x5C\x95\x5C,");
  EXPECT_EQ(t.kind, kTokBad);
  EXPECT_EQ(t.value, 0u);
  EXPECT_EQ(t.text, "\x95\x5C\x95\x5C");
  EXPECT_EQ(next_token(run).kind, ',');
  EXPECT_EQ(messages(), 0);
}

TEST_F(Scan, NamesOver255CharactersAre505AndCut) {
  // A name of exactly 255 characters passes without a message, so the limit itself is allowed.
  Token t = first(std::string(255, 'a') + " " + std::string(300, 'b') + ",");
  EXPECT_EQ(t.text.size(), 255u);
  EXPECT_EQ(messages(), 0);
  t = next_token(run);
  // The 45 characters beyond the limit are dropped with the name. Left in the line, they would
  // come back as a second name before the comma.
  EXPECT_EQ(t.text, std::string(255, 'b'));
  EXPECT_EQ(run.diag.counters().warnings, 1);
  EXPECT_TRUE(shown(505)) << printed();
  EXPECT_EQ(next_token(run).kind, ',');
}

TEST_F(Scan, ExclamationMarkIsAnOperatorUnderMnotopAndACommentWithout) {
  // The option is not touched before this point, so the first half relies on the fixture starting
  // with mnotop on.
  Token t = first("A != B ! C");
  std::vector<Token> rest = statement();
  ASSERT_EQ(rest.size(), 4u);
  EXPECT_EQ(rest[0].kind, kTokNe);
  EXPECT_EQ(rest[2].kind, '!');

  // With the option off the comment begins at the exclamation mark even when an equals sign
  // follows, so A != B yields A and then the end.
  run.options[kOpt_mnotop].value = 0;
  t = first("A != B");
  EXPECT_EQ(t.text, "A");
  EXPECT_EQ(next_token(run).kind, kTokEnd);
  EXPECT_TRUE(scanner().exhausted);
}

TEST_F(Scan, SemicolonIsACommentUnlessMmultiopSeparatesStatements) {
  open("A ; B\nC\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  // The B behind the semicolon belongs to the comment, which leaves A as the one token.
  EXPECT_EQ(statement().size(), 1u);
  ASSERT_GT(read_line(run), 0);
  EXPECT_EQ(next_token(run).text, "C");
}

TEST_F(Scan, MultiopSeparatesStatementsOnOneLineWhichCountsOnce) {
  run.options[kOpt_mmultiop].value = 1;
  open("A;B ; C\nD\n");
  // Set once before the first read: the flag carries over from one read_line to the next, so the
  // blanks around B and C are skipped too.
  scanner().skip_blanks = true;
  std::vector<std::string> statements;
  std::vector<uint16_t> lines;
  // One read_line call gives one statement here, not one physical line. The bound of 10 ends the
  // loop if the reader repeats itself.
  while (read_line(run) >= 0 && statements.size() < 10) {
    std::string s;
    for (const Token& t : statement()) s += t.text;
    statements.push_back(s);
    // Taken after the statement's end, so the number is that of the line the reader stands on by
    // then: still 1 after A and B, and 2 once C has finished the first line.
    lines.push_back(current_line(run));
  }
  EXPECT_EQ(statements, (std::vector<std::string>{"A", "B", "C", "D"}));
  // The line advances only at the end of the physical line.
  EXPECT_EQ(lines, (std::vector<uint16_t>{1, 1, 2, 3}));
  // Four statements from two physical lines leave two lines to account for.
  EXPECT_EQ(run.fe.statements.pending_lines, 2u);
}

// --- marker lines -------------------------------------------------------------

TEST_F(Scan, MarkerLinesCarryTheirCodeAndTheRestOfTheLine) {
  // With mmultiop on, a semicolon is a separator, yet in column 1 followed by a letter and '>' it
  // must still be taken as a marker.
  run.options[kOpt_mmultiop].value = 1;
  open(";E>E,110,3,FOO\n;J>1\n ;S>2\n");
  ASSERT_GT(read_line(run), 0);
  Token t = next_token(run);
  EXPECT_EQ(t.kind, kTokMarker);
  EXPECT_EQ(t.value, kMarkE);
  // The text starts after the '>', and the letter before it is turned into the token's value.
  EXPECT_EQ(t.text, "E,110,3,FOO");
  // The line is exhausted: the marker comes back unchanged.
  EXPECT_EQ(next_token(run).kind, kTokMarker);
  ASSERT_GT(read_line(run), 0);
  t = next_token(run);
  EXPECT_EQ(t.kind, kTokMarker);
  EXPECT_EQ(t.value, kMarkJ);
  // Not in column 1: an empty statement under mmultiop, no marker.
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  EXPECT_EQ(next_token(run).kind, kTokEnd);
  // The statement is over as at a line's end; the next read goes on with
  // the rest of the line.
  EXPECT_TRUE(scanner().exhausted);
  EXPECT_TRUE(scanner().statement_pending);
  // A further fetch must not run on into the pending rest, S>2; that takes another read_line. The
  // third line's end is not reached, so it does not raise the line count checked next.
  EXPECT_EQ(next_token(run).kind, kTokEnd);
  // Marker lines are no source lines.
  EXPECT_EQ(current_line(run), 1);
  EXPECT_EQ(messages(), 0);
}

TEST_F(Scan, ExclamationMarkerUnderMnotopOff) {
  // With mnotop off the exclamation mark opens comments, and in column 1 it can then introduce a
  // marker just as the semicolon does.
  run.options[kOpt_mnotop].value = 0;
  Token t = first("!X>4");
  EXPECT_EQ(t.kind, kTokMarker);
  EXPECT_EQ(t.value, kMarkX);
  EXPECT_EQ(t.text, "4");
}

// --- lines, continuations, comments ------------------------------------------------

TEST_F(Scan, ContinuedStatementCountsEachLineAndTokensKeepTheirLines) {
  open("A \\\n B,\\\n\tC ; note\\\r\nD\r\nE\n");
  // A backslash with its line end is kept in the joined text as a single newline, the joint, and a
  // carriage return before the line end is dropped. Counted by lines: 3 + 4 + 10 + 1 = 18. The
  // scanner later counts lines by these joints.
  ASSERT_EQ(read_line(run), 18);   // "A \n B,\n\tC ; note\nD"
  scanner().skip_blanks = true;
  // Taken before the first token, so it is the position of the statement's first line; a token on
  // line n is expected at this value plus n - 1.
  uint32_t position = total_lines(run);
  std::vector<Token> t = statement();
  // D stands on the line joined to the comment, so it is part of the comment and gives no token.
  ASSERT_EQ(t.size(), 4u);
  const char* texts[] = {"A", "B", ",", "C"};
  const uint16_t lines[] = {1, 2, 2, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t[i].text, texts[i]);
    EXPECT_EQ(t[i].line, lines[i]) << texts[i];
    EXPECT_EQ(t[i].position, position + lines[i] - 1) << texts[i];
    ASSERT_NE(t[i].file_name, nullptr);
    EXPECT_EQ(*t[i].file_name, "t.asm");
  }
  // The comment's joint counts too: four physical lines.
  EXPECT_EQ(run.fe.statements.pending_lines, 4u);
  EXPECT_EQ(current_line(run), 5);
  ASSERT_EQ(read_line(run), 1);
  t = statement();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "E");
  EXPECT_EQ(t[0].line, 5);
  // The end of the file is a lasting state: asking again gives -1 again.
  EXPECT_EQ(read_line(run), -1);
  EXPECT_EQ(read_line(run), -1);
}

TEST_F(Scan, LineCommentCountsEveryJointInIt) {
  // Joints one after another and at the comment's last byte.
  open("X ; a\\\nb\\\n\\\nc\\\n\nY\n");
  // Counted by lines: 6 + 2 + 1 + 2 = 11. The last joint stays even though the line joined to it
  // is empty.
  ASSERT_EQ(read_line(run), 11);   // "X ; a\nb\n\nc\n"
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "X");
  EXPECT_EQ(run.fe.statements.pending_lines, 5u);
  // The comment's joints are gone from the line buffer once they have been counted.
  EXPECT_EQ(scanner().line.find('\n'), std::string::npos);
  ASSERT_EQ(read_line(run), 1);
  t = statement();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "Y");
  EXPECT_EQ(t[0].line, 6);
}

// The scanner keeps the origin it read last while the file table's change
// count stays: every change in mid-line must still reach the next token.
TEST_F(Scan, FileTableChangesInMidLineReachTheNextToken) {
  // One letter for each of the six expect_fresh calls below; a new step needs a new letter.
  open("A B C D E F\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  auto expect_fresh = [&](const char* what) {
    const Token& t = next_token(run);
    const FileTable& ft = run.files;
    ASSERT_NE(t.file_name, nullptr) << what;
    // Compares addresses, not texts: the token points at the name in the current record of the
    // file table, so a kept pointer to a former record fails even where the names are equal.
    EXPECT_EQ(t.file_name, &record_name(ft.records[ft.current])) << what;
    EXPECT_EQ(t.line, current_line(run)) << what;
    EXPECT_EQ(t.position, total_lines(run)) << what;
  };
  expect_fresh("first");
  const uint16_t line = current_line(run);
  set_line(run, 40, "t.asm");   // same name: the line changes in place
  expect_fresh("line in place");
  EXPECT_EQ(scanner().token.line, 40);
  set_line(run, 7, "other.c");
  expect_fresh("renamed");
  EXPECT_EQ(*scanner().token.file_name, "other.c");
  add_lines(run, 3, true);
  expect_fresh("lines added");
  EXPECT_EQ(scanner().token.line, 10);
  // The nested file becomes the current record, and leaving it has to bring back other.c for the
  // next token.
  enter_file(run, std::string("inc.h"), kEnterNested);
  expect_fresh("file entered");
  EXPECT_EQ(*scanner().token.file_name, "inc.h");
  leave_file(run);
  expect_fresh("file left");
  EXPECT_EQ(*scanner().token.file_name, "other.c");
  EXPECT_NE(line, 10);
}

TEST_F(Scan, TokensScannedAgainAfterARewindKeepTheirLines) {
  open("A \\\n B,\\\n\tC\nD\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  // Slot 0 keeps the start of the statement, and both rounds below return to it.
  mark(run, 0);
  const uint32_t position = total_lines(run);
  std::vector<Token> first = statement();   // up to the end: every line counted
  ASSERT_EQ(first.size(), 4u);
  // Rewound to the start, and to a point between the joints.
  for (int from : {0, 1}) {
    rewind(run, 0);
    // The second round fetches A again, marks the place after it and returns there, so its tokens
    // are compared with the first scan shifted by one.
    if (from == 1) {
      next_token(run);
      mark(run, 1);
      rewind(run, 1);
    }
    std::vector<Token> again = statement();
    ASSERT_EQ(again.size(), first.size() - from);
    for (size_t i = 0; i < again.size(); ++i) {
      EXPECT_EQ(again[i].text, first[i + from].text);
      EXPECT_EQ(again[i].line, first[i + from].line) << again[i].text;
      EXPECT_EQ(again[i].position, first[i + from].position) << again[i].text;
    }
  }
  EXPECT_EQ(first[3].line, 3);
  EXPECT_EQ(first[3].position, position + 2);
  // The same joints were passed several times, yet the statement still counts as three lines.
  EXPECT_EQ(run.fe.statements.pending_lines, 3u);
}

TEST_F(Scan, BlanksAroundAJointAreOneBlankToken) {
  // The statement reader takes one blank token before the operation word.
  open(" \\\n NOP\nA\\\nB\n");
  ASSERT_GT(read_line(run), 0);
  // Blank skipping is left off, because the blank token is what this test looks for. The blanks on
  // either side of the joint give one token, not two.
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].kind, kTokBlank);
  EXPECT_EQ(t[1].text, "NOP");
  EXPECT_EQ(t[1].line, 2);
  // A joint between two tokens is passed over.
  ASSERT_GT(read_line(run), 0);
  // The joint ends the name: A and B stay two tokens although no blank lies between them.
  t = statement();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].text, "B");
  EXPECT_EQ(t[1].line, 4);
}

TEST_F(Scan, JointInsideAStringCountsAndIsDropped) {
  open("\"ab\\\ncd\" X\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "\"abcd\"");
  EXPECT_EQ(t[0].value, 4u);
  EXPECT_EQ(t[1].line, 2);
  EXPECT_EQ(run.fe.statements.pending_lines, 2u);
}

TEST_F(Scan, ContinuationEdges) {
  // A backslash that is the second byte of an SJIS character continues
  // nothing; one on the last line of the file ends the statement there.
  open("\x95\\\nB \\");
  // Two bytes, both from the one character: had its second byte been taken as a continuation, the
  // next line would have been joined on.
  ASSERT_EQ(read_line(run), 2);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].kind, kTokBad);
  // The source's last line has three characters and no newline; the backslash is dropped and no
  // joint is put in its place.
  ASSERT_EQ(read_line(run), 2);
  t = statement();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "B");
  EXPECT_EQ(current_line(run), 3);
  EXPECT_EQ(read_line(run), -1);
}

TEST_F(Scan, OverlongPhysicalLineIs133AndCut) {
  open("A \\\n" + std::string(5000, 'x') + "\nB\n");
  // The statement is held to 4096 characters in the buffer, far below the 5000 of the second
  // physical line.
  ASSERT_EQ(read_line(run), 4096);
  EXPECT_TRUE(scanner().overlong);
  EXPECT_EQ(run.diag.counters().errors, 1);
  EXPECT_NE(printed().find("t.asm(2)"), std::string::npos) << printed();
  // What was cut off is thrown away, so the next read begins at B and not in the middle of the
  // long line.
  ASSERT_EQ(read_line(run), 1);
  EXPECT_EQ(next_token(run).text, "B");
}

TEST_F(Scan, BlockCommentOverLinesBlanksEverythingBetween) {
  open("A /* x\n B, \\\n C\n z */B/*c*/C // x\nD\n");
  ASSERT_GT(read_line(run), 0);
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 2u);   // A and the blank before the comment
  // The open comment is remembered between reads; without that, the text of the next lines would
  // be scanned as tokens.
  EXPECT_TRUE(scanner().in_comment);
  ASSERT_GT(read_line(run), 0);
  EXPECT_TRUE(statement().empty());
  ASSERT_GT(read_line(run), 0);
  t = statement();
  // A blank for the closed comment, B, a blank for the comment in the line, C, and the blank
  // before the line comment.
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].kind, kTokBlank);   // the closed comment
  EXPECT_EQ(t[1].text, "B");
  EXPECT_EQ(t[1].line, 4);
  EXPECT_EQ(t[2].kind, kTokBlank);
  EXPECT_EQ(t[3].text, "C");
  EXPECT_FALSE(scanner().in_comment);
  ASSERT_GT(read_line(run), 0);
  EXPECT_EQ(next_token(run).line, 5);
}

TEST_F(Scan, RewindBeforeACommentLeftOpenScansTheTextAgain) {
  open("A /* x\nB */\n");
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  EXPECT_EQ(statement().size(), 1u);
  // Slot 0 was not marked in this test and stands for the line's start. The rewind also has to
  // undo the open comment, or A would be swallowed as comment text on the second scan.
  rewind(run, 0);
  EXPECT_EQ(next_token(run).text, "A");
  EXPECT_EQ(next_token(run).kind, kTokEnd);
  EXPECT_TRUE(scanner().in_comment);
  ASSERT_GT(read_line(run), 0);
  EXPECT_TRUE(statement().empty());
  EXPECT_EQ(current_line(run), 3);
}

// --- marks, skipping ---------------------------------------------------------------

TEST_F(Scan, RewindScansAgainWithoutReportingOrCountingTwice) {
  Token t = first("12AB X");
  EXPECT_EQ(t.kind, kTokBad);
  // Scanned again right away: it ends where the scan had got to.
  EXPECT_EQ(rewind(run, 1), 0);   // slot 1 still holds 0: the line's start
  EXPECT_EQ(next_token(run).kind, kTokBad);
  // The scanner remembers how far it has already reported, its high water mark. The bad number
  // lies below it, so scanning it again adds no second 504.
  EXPECT_EQ(run.diag.counters().errors, 1);
  mark(run, 0);
  EXPECT_EQ(next_token(run).text, "X");
  EXPECT_EQ(next_token(run).kind, kTokEnd);
  EXPECT_EQ(rewind(run, 1), 0);
  // The end had been reached before the rewind, so the flag must be cleared or the next fetch
  // would give no token of the line.
  EXPECT_FALSE(scanner().exhausted);
  EXPECT_EQ(next_token(run).kind, kTokBad);
  EXPECT_EQ(next_token(run).text, "X");
  EXPECT_EQ(next_token(run).kind, kTokEnd);
  EXPECT_EQ(run.diag.counters().errors, 1);
  // The end was passed twice, but the physical line is counted once.
  EXPECT_EQ(run.fe.statements.pending_lines, 1u);
  // After a look-ahead the parser lowers the mark to report on the real scan.
  rewind(run, 1);
  // Lowered to the start, the high water mark no longer covers the bad number, so the next fetch
  // reports it afresh and the count becomes 2.
  set_high_water(run, 0);
  next_token(run);
  EXPECT_EQ(run.diag.counters().errors, 2);
  // At the end of the file rewinding fails.
  EXPECT_EQ(read_line(run), -1);
  EXPECT_EQ(rewind(run, 0), -1);
}

TEST_F(Scan, SkipHelpersWarnOnEveryTokenButBadOnes) {
  // The fetch inside first leaves A as the current token, and the skip helpers begin with the
  // current token, not with the next one.
  first("A 12AB, B C, D");
  skip_to_comma_with_warning(run);
  EXPECT_EQ(scanner().token.kind, ',');
  EXPECT_EQ(run.diag.counters().errors, 1);     // 504 only for 12AB
  EXPECT_EQ(run.diag.counters().warnings, 1);   // 535 for A
  // Skipping stops on the comma without passing it, so the caller has to fetch the token after it.
  next_token(run);
  skip_to_comma(run);
  EXPECT_EQ(scanner().token.kind, ',');
  next_token(run);
  skip_statement_with_warning(run);
  EXPECT_EQ(scanner().token.kind, kTokEnd);
  // One more than before, for D: B and C were passed by the helper that gives no warnings.
  EXPECT_EQ(run.diag.counters().warnings, 2);   // D
  EXPECT_NE(printed().find("Extra text ignored : D"), std::string::npos) << printed();
  // At the end of the statement already, skipping stays there.
  skip_statement(run);
  EXPECT_EQ(scanner().token.kind, kTokEnd);
}

TEST_F(Scan, CopyTokenTakesEveryField) {
  Token t = first("name");
  Token copy;
  copy_token(t, copy);
  EXPECT_EQ(copy.kind, t.kind);
  EXPECT_EQ(copy.text, "name");
  // The copy refers to the same name through the same pointer; the name itself is not duplicated.
  EXPECT_EQ(copy.file_name, t.file_name);
  EXPECT_EQ(copy.line, t.line);
  EXPECT_EQ(copy.position, t.position);
}

TEST_F(Scan, UnreadableIntermediateFileIsFatal952) {
  // Opening ends the run with code 3 instead of returning an error, so the call has to go through
  // run_end_code. TearDown still calls scanner_close afterwards, on a scanner whose opening did
  // not complete.
  run.slots[kSlotPreprocessed].name = (dir / "missing.as").string();
  EXPECT_EQ(m513_test::run_end_code([&] { scanner_open(run); }), 3);
}

TEST_F(Scan, ControlCharactersAreBadTokensNotOtherKinds) {
  // The length is given because the text contains NUL bytes, which would otherwise end the string
  // early: eight characters and the newline.
  open(std::string("\x1F>x \x06\x01\0\0\n", 9));
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  ASSERT_EQ(t.size(), 7u);
  // A single character normally has its own code as its kind. A control character treated so could
  // pass for another token: 0x13 is 19, the kind of the << operator.
  for (size_t i : {0u, 3u, 4u, 5u}) EXPECT_EQ(t[i].kind, kTokBad) << i;
  EXPECT_EQ(t[1].kind, '>');
  EXPECT_EQ(t[2].kind, kTokName);
}

// The walks over names, blanks and digits stop at the string's terminator
// at the line's end: a NUL byte inside the line must still end a token
// there and be a token of its own, not the line's end.
TEST_F(Scan, NulInsideTheLineEndsATokenAndTheLineEndEndsTheLast) {
  // Sixteen bytes with the newline, again given by length. One NUL stands directly after a name
  // and one directly after a number, the two places where a walk could mistake it for the
  // terminator.
  open(std::string("AB\0CD 12\0\t 0x1F\n", 16));
  ASSERT_GT(read_line(run), 0);
  scanner().skip_blanks = true;
  std::vector<Token> t = statement();
  // AB, NUL, CD, 12, NUL and 0x1F; the tab and blanks are skipped.
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].kind, kTokName);
  EXPECT_EQ(t[0].text, "AB");
  EXPECT_EQ(t[1].kind, kTokBad);
  EXPECT_EQ(t[2].text, "CD");
  EXPECT_EQ(t[3].kind, kTokInteger);
  EXPECT_EQ(t[3].value, 12u);
  EXPECT_EQ(t[4].kind, kTokBad);
  EXPECT_EQ(t[5].kind, kTokInteger);
  EXPECT_EQ(t[5].value, 0x1Fu);
  EXPECT_EQ(t[5].text, "0x1F");
}

// The commonest tokens are made without the general scan while the origin
// read last is kept. Moving the file table's change count before each
// token makes every one go the general way: token by token both runs must
// give the same kinds, values, texts, places and scan positions, and the
// same messages, also when a line is scanned again after a rewind.
TEST_F(Scan, TokensAreTheSameWhetherTheOriginIsKeptOrReadAfresh) {
  const std::string source = std::string(
      "L1:\tMOVW A,#0x1234 ; note\n"
      "  ADDW  a , # 12+B'101-0FFH*(x<<2)>=y&&z||w!=v==u<=t>>s%r^q|p&o~n\n"
      "\tCMP R3,#'A' ; c\n"
      "  .DATA.W 999999999, 1000000000, 0x0FFFFFFFF, 09, 12AB, $, SIZEOF POINT, 0x1g, 0\n"
      "  NOP /* block */ NOP // line\n"
      "  X \\\n  Y, \\\n Z\n"
      "  .SDATA \"a\\\nb\" , 'ab\n"
      "\x82\xa0 N\x95\x5c \xa0 \x01 A\x7f\n"
      "  ") + std::string(256, 'N') + " " + std::string(255, 'M') + "\n"
      "  /* open\n still */ A - . + / 1 ! 2\n"
      "\t \t\n"
      "X\\\n";
  // Holds its own copies of the texts and the file name, since the first run's scanner and file
  // table are reset before the comparison. The scan positions are included so that a difference in
  // how far a token reached shows even where its text agrees.
  struct Scanned {
    int32_t kind;
    uint32_t value;
    std::string text;
    std::string file;
    uint32_t line;
    uint32_t position;
    size_t start, pos, high_water;
    bool operator==(const Scanned&) const = default;
  };
  // Scans the whole source and records the scanner's state after each token. The number of
  // messages is returned apart, as the difference before and after, so that earlier counts do not
  // matter.
  auto scan_all = [&](bool skip_blanks, bool afresh, int& reported) {
    const int before = messages();
    open(source);
    std::vector<Scanned> out;
    while (read_line(run) >= 0) {
      scanner().skip_blanks = skip_blanks;
      mark(run, 0);
      // The second pass repeats the line from its start, which covers fetching below the high
      // water mark as well.
      for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) rewind(run, 0);
        for (int n = 0; n < 100; ++n) {
          // Any change of this count makes the origin kept by the scanner out of date, although
          // nothing else in the file table has moved.
          if (afresh) ++run.files.changes;
          const Token& t = next_token(run);
          const Scanner& s = scanner();
          out.push_back({t.kind, t.value, std::string(t.text), t.file_name ? *t.file_name : "", t.line, t.position,
                         s.start, s.pos, s.high_water});
          // Also stops on an exhausted line, where further fetches would bring nothing new.
          if (t.kind == kTokEnd || s.exhausted) break;
        }
      }
    }
    reported = messages() - before;
    return out;
  };
  // Both settings are run, since blanks give tokens of their own in one and are passed over in the
  // other.
  for (bool skip_blanks : {false, true}) {
    int kept_messages = 0;
    int fresh_messages = 0;
    const std::vector<Scanned> kept = scan_all(skip_blanks, false, kept_messages);
    scanner_close(run);
    TearDown();
    // The run object outlives TearDown and SetUp, so its file table is replaced by hand; otherwise
    // the second scan would carry on from the first one's line numbers and its places could not
    // match.
    run.files = FileTable{};
    SetUp();
    const std::vector<Scanned> fresh = scan_all(skip_blanks, true, fresh_messages);
    // Stops here on different lengths, because the loop below uses one index for both lists.
    ASSERT_EQ(kept.size(), fresh.size()) << skip_blanks;
    for (size_t i = 0; i < kept.size(); ++i)
      EXPECT_TRUE(kept[i] == fresh[i]) << "token " << i << " '" << kept[i].text << "' " << kept[i].kind << "/"
                                       << fresh[i].kind << " value " << kept[i].value << "/" << fresh[i].value
                                       << " line " << kept[i].line << "/" << fresh[i].line << " position "
                                       << kept[i].position << "/" << fresh[i].position << " file " << kept[i].file
                                       << "/" << fresh[i].file << " at " << kept[i].start << "-" << kept[i].pos
                                       << "/" << fresh[i].start << "-" << fresh[i].pos << " high water "
                                       << kept[i].high_water << "/" << fresh[i].high_water;
    EXPECT_EQ(kept_messages, fresh_messages);
    // 504 comes from 09, 12AB and 0x1g, 505 from the name of 256 characters, and 511 from the
    // unclosed 'ab. The second pass over each line adds none, or the count would be higher.
    EXPECT_EQ(kept_messages, 5);   // 504 three times, 505 and 511
    scanner_close(run);
    TearDown();
    run.files = FileTable{};
    // Leaves a fresh state for the next setting, and after the last one gives the framework's own
    // TearDown something set up to take down.
    SetUp();
  }
}

}  // namespace
}  // namespace qasm::fe
