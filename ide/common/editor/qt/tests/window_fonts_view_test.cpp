/*
 * Builds the window-font dialog over an empty font list, once per language, and compares its
 * label, buttons and title with the expected texts.
 */
#include "ide/common/editor/qt/window_fonts_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <string_view>

#include "common/ui/qt/text.h"
#include "ide/common/shell/texts.h"

namespace {

// The window-font dialog speaks the language chosen: its buttons and the
// list's label in Japanese as in English.
TEST(WindowFontDialog, ItsTextsFollowTheLanguage) {
  struct Row {
    bool japanese;
    const char *list, *change, *reset;
  };
  for (const Row& r : {Row{true, "ｳｨﾝﾄﾞｳ(&W):", "ﾌｫﾝﾄ変更(&F)...", "すべてﾘｾｯﾄ(&R)"},
                       Row{false, "&Window:", "&Font...", "&Reset All"}}) {
    // The language is set before the dialog is built because the constructor takes its texts at
    // that moment.
    cmn::set_japanese(r.japanese);
    cmn::CWindowFonts fonts;
    cmn::qt::WindowFontDialog dialog(fonts, nullptr);
    const auto shown = [](const char* t) { return ui::qt::text(std::string_view(t)); };
    // An ASSERT, since the next line follows this pointer and a null one would end the whole test
    // program.
    ASSERT_NE(dialog.get<QLabel>(cmn::kFontListLabel), nullptr);
    EXPECT_EQ(dialog.get<QLabel>(cmn::kFontListLabel)->text(), shown(r.list));
    EXPECT_EQ(dialog.get<QAbstractButton>(cmn::kFontChange)->text(), shown(r.change));
    EXPECT_EQ(dialog.get<QAbstractButton>(cmn::kFontResetAll)->text(), shown(r.reset));
    EXPECT_EQ(dialog.windowTitle(), shown(r.japanese ? "ﾌｫﾝﾄの設定" : "Fonts"));
  }
  // The setting outlives this test, so English is put back for the tests after it.
  cmn::set_japanese(false);
}

}  // namespace
