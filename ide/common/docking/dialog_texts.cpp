#include "ide/common/docking/dialog_texts.h"

#include "common/ui/model/template_registry.h"
#include "ide/common/docking/editor_option_pages.h"
#include "ide/common/shell/window_fonts.h"
#include "ide/common/shell/texts.h"

namespace cmn {
namespace {

// This file is compiled with the Shift-JIS execution character set.
inline constexpr ControlText kReplaceTexts[] = {
    {0, "置換", "Replace"},
    {kReplaceFindLabel, "検索する文字列(&N)：", "Fi&nd what:"},
    {kReplaceWithLabel, "置換する文字列(&P)：", "Re&place with:"},
    {kReplaceWord, "単語単位で探す(&W)", "Match &whole word only"},
    {kReplaceCase, "大文字と小文字を区別する(&C)", "Match &case"},
    {kReplaceRegular, "正規表現(&E)", "R&egular expression"},
    {kReplaceFuzzy, "あいまい検索(&M)", "Fuzzy &match"},
    {kReplaceDirection, "方向", "Direction"},
    {kReplaceUp, "上へ(&U)", "&Up"},
    {kReplaceDown, "下へ(&D)", "&Down"},
    {kReplaceStart, "開始位置", "Start"},
    {kReplaceFromCaret, "ｶｰｿﾙ(&S)", "Cur&sor"},
    {kReplaceFromTop, "ﾃｷｽﾄ先頭(&T)", "&Top of text"},
    {kReplaceFromEnd, "ﾃｷｽﾄ末尾(&B)", "&Bottom of text"},
    {kReplaceFindNext, "次を検索(&F)", "&Find Next"},
    {kReplaceOne, "置換(&R)", "&Replace"},
    {kReplaceAll, "すべて置換(&A)", "Replace &All"},
    {2, "ｷｬﾝｾﾙ", "Cancel"},
};

inline constexpr ControlText kBookmarkTexts[] = {
    {0, "ﾌﾞｯｸﾏｰｸ", "Bookmarks"},
    {kBookmarkAdd, "追加(&A)", "&Add"},
    {kBookmarkDelete, "削除(&D)", "&Delete"},
    {kBookmarkJump, "ｼﾞｬﾝﾌﾟ(&J)", "&Jump"},
    {2, "閉じる(&C)", "&Close"},
};

inline constexpr ControlText kDispTexts[] = {
    {0, "表示", "Display"},
    {kCheckListLabel, "項目(&I):", "&Items:"},
    {kColourGroup, "色", "Colours"},
    {kTagColourLabel, "ﾌﾞｯｸﾏｰｸ(&B):", "&Bookmark:"},
    {kErrColourLabel, "ｴﾗｰ(&E):", "&Error:"},
    {kAsmColourLabel, "ASM言語(&A):", "&ASM language:"},
    {kTabWidthLabel, "ﾀﾌﾞ数(&S):", "Tab &size:"},
    {kFontButton, "ﾌｫﾝﾄ(&F)...", "&Font..."},
};

inline constexpr ControlText kDisp2Texts[] = {
    {0, "表示2", "Display 2"},
    {kColourGroup, "色", "Colours"},
    {kRemColourLabel, "注釈文(&C):", "&Comment:"},
    {kRetColourLabel, "改行(&R):", "Line &end:"},
    {kTabColourLabel, "ﾀﾌﾞ(&T):", "&Tab:"},
    {kZspcLabel, "全角空白(&Z):", "Full-width &space:"},
    {kExtColourLabel, "ﾕｰｻﾞ定義ｷｰﾜｰﾄﾞ(&U):", "&User keyword:"},
    {kKeywordGroup, "ｷｰﾜｰﾄﾞﾌｧｲﾙ", "Keyword files"},
    {kKeywordPathLabel, "ﾌｧｲﾙ(&F):", "&File:"},
    {kKeywordDetails, "詳細(&D)...", "&Details..."},
};

inline constexpr ControlText kWindowFontTexts[] = {
    {kFontListLabel, "ｳｨﾝﾄﾞｳ(&W):", "&Window:"},
    {kFontFaceLabel, "ﾌｫﾝﾄ名:", "Face:"},
    {kFontSizeLabel, "ｻｲｽﾞ:", "Size:"},
    {kFontChange, "ﾌｫﾝﾄ変更(&F)...", "&Font..."},
    {kFontResetAll, "すべてﾘｾｯﾄ(&R)", "&Reset All"},
    {2, "ｷｬﾝｾﾙ", "Cancel"},
};

}  // namespace

std::span<const ControlText> dialog_texts(int template_id) {
  switch (template_id) {
    case kReplaceDialog: return kReplaceTexts;
    case kBookmarkDialog: return kBookmarkTexts;
    case kDispPage: return kDispTexts;
    case kDispPage2: return kDisp2Texts;
    case kWindowFontDialog: return kWindowFontTexts;
    default: return {};
  }
}

const char* control_text(const ControlText& t) { return japanese() ? t.ja : t.en; }

std::string dialog_title(int template_id) {
  for (const ControlText& t : dialog_texts(template_id))
    if (t.id == 0) return control_text(t);
  return {};
}

namespace {

// The texts the views write into these templates.
const char* shown_text(int template_id, const ui::ControlSpec& c) {
  for (const ControlText& t : dialog_texts(template_id))
    if (t.id == c.id) return control_text(t);
  return nullptr;
}
const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kReplaceSpec, nullptr, shown_text},
    ui::TemplateRegistration{kBookmarkSpec, nullptr, shown_text},
    ui::TemplateRegistration{kDispPageSpec, nullptr, shown_text},
    ui::TemplateRegistration{kDispPage2Spec, nullptr, shown_text},
    ui::TemplateRegistration{kWindowFontSpec, nullptr, shown_text},
};

}  // namespace

}  // namespace cmn
