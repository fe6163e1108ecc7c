/*
 * Holds the Japanese captions of four dialogs as constant tables and serves them in two ways. One
 * function looks up a single template control's text, which the dialog views hand on through their
 * template registrations; the other writes a whole table into a live dialog. Both ask the message
 * language at the time of the call and do nothing in the English interface.
 */
#include "ide/common/editor/qt/find_files_texts.h"

#include <QAbstractButton>
#include <QGroupBox>

#include "common/msg/language.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"

namespace cmn::qt {

namespace {
// This file is compiled to Shift JIS.
constexpr FindFilesText kTexts[] = {
    {0, "ﾌｧｲﾙ検索"},
    {4458, "検索する文字列(&N)："},
    {4451, "検索対象ﾌｧｲﾙ(&L)："},
    {4461, "検索対象ﾃﾞｨﾚｸﾄﾘ(&O)："},
    {4452, "単語単位で探す(&W)"},
    {4453, "大文字と小文字を区別する(&C)"},
    {1, "検索(&F)"},
    {4515, "中断(&A)"},
    {2, "ｷｬﾝｾﾙ"},
};
constexpr FindFilesText kFind[] = {
    {0, "検索"},
    {4477, "検索する文字列(&N)："},
    {4467, "単語単位で探す(&W)"},
    {4464, "大文字と小文字を区別する(&C)"},
    {4465, "正規表現(&E)"},
    {4466, "あいまい検索(&M)"},
    {4468, "方向"},
    {4471, "上へ(&U)"},
    {4472, "下へ(&D)"},
    {4470, "位置"},
    {4473, "ｶｰｿﾙ(&S)"},
    {4474, "ﾃｷｽﾄ先頭(&T)"},
    {4475, "ﾃｷｽﾄ末尾(&B)"},
    {1, "次を検索(&F)"},
    {4463, "すべて検索(&A)"},
    {2, "ｷｬﾝｾﾙ"},
};
constexpr FindFilesText kKeywords[] = {
    {0, "ｷｰﾜｰﾄﾞ"},
    {4498, "ｷｰﾜｰﾄﾞ一覧(&L):"},
    {4499, "新規項目(&N):"},
    {4496, "追加(&A)"},
    {4497, "削除(&D)"},
    {4518, "ﾘｾｯﾄ(&R)"},
    {1, "OK"},
    {2, "ｷｬﾝｾﾙ"},
};
// Two entries suffice: a control whose id has no entry keeps the text of its template.
constexpr FindFilesText kJump[] = {
    {0, "ｼﾞｬﾝﾌﾟ"},
    {4954, "指定行(&J):"},
};
}  // namespace

const std::span<const FindFilesText> kFindFilesJapanese(kTexts);
const std::span<const FindFilesText> kKeywordListJapanese(kKeywords);
const std::span<const FindFilesText> kFindJapanese(kFind);
const std::span<const FindFilesText> kJumpJapanese(kJump);

// Compares the control's id with the table in order, and the first match wins. The browse button
// 4454 of the find-in-files template has no entry, so the loop runs out and null leaves its "&..."
// standing.
const char* japanese_text(std::span<const FindFilesText> texts, const ui::ControlSpec& c) {
  if (msg::message_language() == plat::kAscii) return nullptr;
  for (const FindFilesText& t : texts)
    if (t.id == c.id) return t.ja;
  return nullptr;
}

void show_japanese(ui::qt::Dialog& dialog, std::span<const FindFilesText> texts) {
  if (msg::message_language() == plat::kAscii) return;
  for (const FindFilesText& t : texts) {
    // The table holds raw Shift JIS bytes, so they are converted before Qt sees them.
    const QString s = ui::qt::from_sjis(t.ja);
    // Id 0 is tested first because it names the window and not a control. The typed lookups
    // follow, as a button and a group box have different setters; what is left, such as a label,
    // takes the text through its Qt property. An id the dialog lacks is passed over.
    if (t.id == 0) dialog.setWindowTitle(s);
    else if (auto* b = dialog.get<QAbstractButton>(t.id)) b->setText(s);
    else if (auto* g = dialog.get<QGroupBox>(t.id)) g->setTitle(s);
    else if (QWidget* w = dialog.control(t.id)) w->setProperty("text", s);
  }
}

}  // namespace cmn::qt
