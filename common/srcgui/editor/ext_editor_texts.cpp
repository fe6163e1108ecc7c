// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "common/srcgui/editor/ext_editor_texts.h"

#include "common/ui/model/resources.h"

namespace srcgui {

namespace {

constexpr ui::StringEntry kTexts[] = {
    {3833, "The name \"%s\" is used by another editor.", "名前 \"%s\" は他のエディタが使っています。"},
    // The programs' file-not-found and folder-missing strings, which the
    // external editors' checks say too.
    {3239, "%s was not found.", "%s が見つかりません。"},
    {3570, "The folder \"%s\" does not exist.", "フォルダ \"%s\" がありません。"},
    {3834, "The command line must hold %f for the file.", "コマンドラインにはファイルを表す %f が必要です。"},
    {3835, "The fields differ from the chosen editor. Close without taking them?",
     "入力内容が選択したエディタと異なります。反映せずに閉じますか?"},
    {3841, "Take the fields with Add or Change first.", "先に追加か変更で入力内容を反映してください。"},
    {3842, "Choose the editor to use.", "使用するエディタを選択してください。"},
    {3837, "These editors were removed because their program no longer exists:\n",
     "プログラムがないため次のエディタを削除しました:\n"},
    {3838, "(no editor)", "(エディタなし)"},
    {3010, "Name", "名前"},
    {3836, "Command line", "コマンドライン"},
    {3839, "Choose the editor program", "エディタプログラムの選択"},
    {3840, "Programs (*)|*||", "プログラム (*)|*||"},
    // The keyword of the dialog's help topics.
    {3845, "external editor", "外部エディタ"},
};

// The template's texts (ext_editor_controls), the same in either tool.
constexpr ui::Translation kCaptions[] = {
    {"External Editors", "外部エディタ"},
    {"&Use an external editor", "外部エディタを使用する(&U)"},
    {"&Name:", "名前(&N):"},
    {"&Program:", "プログラム(&P):"},
    {"&Folder:", "フォルダ(&F):"},
    {"&Command line:", "コマンドライン(&C):"},
    {"%f the file, %l the line, %x the project folder, %% a percent sign",
     "%f ファイル、%l 行番号、%x プロジェクトフォルダ、%% パーセント記号"},
    {"&Add", "追加(&A)"},
    {"C&hange", "変更(&H)"},
    {"&Delete", "削除(&D)"},
    {"OK", "OK"},
    {"Cancel", "キャンセル"},
    {"Help", "ヘルプ"},
};

}  // namespace

void register_ext_editor_texts() {
  ui::register_strings(kTexts);
  register_ext_editor_captions();
}

void register_ext_editor_captions() { ui::register_translations(kCaptions); }

}  // namespace srcgui
