/*
 * Checks that Shift-JIS source bytes turned into UTF-8 text come back unchanged, and that the text
 * itself is right. The line-end style travels beside the text as a flag, so the way back needs
 * both.
 */
#include "common/srcgui/editor/source_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(SourceText, BytesComeBackAsTheyWere) {
  const std::string cases[] = {
      "plain\n",
      "a\r\nb\r\n",
      "\x95\x5C\x8E\x9A\n",        // pairs whose second byte is '\\' and a letter
      "\x81\n\xFF\xFD\x80 \x82",   // a lead byte before a line end, bytes that start nothing
      "\xB1\xB2 katakana\n",
      "no end",
  };
  for (const std::string& b : cases) {
    const srcgui::SourceText t = srcgui::source_from_bytes(b);
    EXPECT_EQ(srcgui::bytes_from_source(t.utf8, t.crlf), b) << b;
  }
}

TEST(SourceText, RandomBytesRoundTripWithoutCarriageReturns) {
  std::mt19937 random(513);
  for (int n = 0; n < 200; ++n) {
    std::string b(64, '\0');
    for (char& c : b) {
      c = static_cast<char>(random() & 0xFF);
      // Carriage returns are kept out so that this test covers the character bytes alone; CRLF
      // line ends have their own case above.
      if (c == '\r') c = 'r';
    }
    const srcgui::SourceText t = srcgui::source_from_bytes(b);
    ASSERT_EQ(srcgui::bytes_from_source(t.utf8, t.crlf), b);
  }
}

TEST(SourceText, DecodesShiftJisForTheDisplay) {
  // The second byte, 0x5C, is a backslash when it stands alone, so the pair must be decoded as one
  // character.
  EXPECT_EQ(srcgui::decode_sjis("\x95\x5C"), "\xE8\xA1\xA8");  // 表
  const srcgui::SourceText t = srcgui::source_from_bytes("x\r\ny\r\n");
  EXPECT_TRUE(t.crlf);
  EXPECT_EQ(t.utf8, "x\ny\n");
}

}  // namespace
