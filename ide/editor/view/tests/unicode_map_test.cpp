#include "ide/editor/view/unicode_map.h"

#include <gtest/gtest.h>

namespace uxo {
namespace {

TEST(UnicodeMap, OneUnitPerCharacterBothWays) {
  const std::string text = "a\x82\xa0\xb1\t\x01\x80\x82";  // あ, ｱ, a tab, ^A, a bad byte, a lone lead
  const std::u16string shown = DecodeText(text);
  EXPECT_EQ(shown, (std::u16string{u'a', u'\u3042', u'\uFF71', u'\t', u'\u2401', u'\uFFFD', u'\uFFFD'}));
  EXPECT_EQ(CharsIn(text, 3), 2u);
  EXPECT_EQ(BytesOf(text, 2), 3u);
  EXPECT_EQ(EncodeText(u"a\u3042\uFF71\t"), "a\x82\xa0\xb1\t");
  // What code page 932 cannot hold is dropped, never a "?".
  EXPECT_EQ(EncodeText(u"a\U0001F600b\u2401\uFFFD"), "ab");
  EXPECT_EQ(EncodeChar(U'\u00e9'), "");
}

}  // namespace
}  // namespace uxo
