// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/cverify/model/check_options/texts.h"

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "common/ui/model/resources.h"

namespace cverify::chkopt {

namespace {

using ui::StringEntry;
// The first two rows show the pairing: kCheckOptions holds the prompt and kCheckOptions + M the
// menu text. The ids written as plain numbers below end at 65308, so an id shifted by M lands
// above all of them.
constexpr int M = 100000;  // a command's menu text is its prompt's id plus this

// Each row is an id, the English text and the Japanese text. A row with %s needs the same
// placeholders in both, so that one argument list fits either language. The file filter is pairs
// of description and pattern split by | and closed by ||. The second byte of a Shift-JIS character
// can equal an ASCII one: ポ is 0x83 0x7C, and 0x7C is |, so keep such characters out of the
// filter. The message groups leave gaps: C ends at 8399 and D starts at 8401, so neither covers
// 8400.
constexpr StringEntry kStrings[] = {
    {ids::kCheckOptions, "Choose what the rule check looks for\nCheck Options", "ルールチェックの内容を設定します\nチェックオプション"},
    {ids::kCheckOptions + M, "Check &Options...", "チェックオプション(&O)..."},
    {ids::kCaption, "Check Options", "チェックオプション"},
    {ids::kImportText, "&Import...", "インポート(&I)..."},
    {ids::kExportText, "&Export...", "エクスポート(&E)..."},
    {ids::kDefaultText, "&Default", "標準に戻す(&D)"},
    {ids::kInfoFilter, "Check option information (*.cif)|*.cif|All files (*)|*||",
     "チェックオプション情報 (*.cif)|*.cif|すべてのファイル (*)|*||"},
    {ids::kImportTitle, "Import Check Options", "チェックオプションのインポート"},
    {ids::kExportTitle, "Export Check Options", "チェックオプションのエクスポート"},
    {ids::kCpuTypeEmpty, "Enter the CPU type.", "CPU タイプを入力してください。"},
    {ids::kLastKind, "At least one check kind must stay ticked.", "チェック種別を少なくとも一つ選択してください。"},
    {ids::kCpuTip, "The CPU's part number, such as KQ51304", "CPU の型名 (例: KQ51304)"},
    {ids::kSystemFolder, "%s\nis the standard include folder: it is searched anyway and cannot be a user folder.",
     "%s\nは標準インクルードフォルダです。ユーザフォルダには指定できません。"},
    {ids::kBadFolderName, "A folder name cannot hold * ? \" < > | or two slashes in a row.",
     "フォルダ名に * ? \" < > | や連続したスラッシュは使えません。"},
    {ids::kNoSuchFolder, "%s\nis no folder.", "%s\nはフォルダではありません。"},
    {ids::kPredefinedMacro, "%s\nis a predefined macro and cannot be a user macro.",
     "%s\nは定義済みマクロです。ユーザマクロには指定できません。"},
    {ids::kAddText, "&Add", "追加(&A)"},
    {ids::kReplaceText, "&Replace", "置換(&R)"},
    // The program's one file-not-found string (the project's too).
    {ids::kNoMessageList, "%s\nwas not found.", "%s\nが見つかりません。"},
    {ids::kOldOptionsKept, "The option files could not all be written: the next check uses the old options.",
     "オプションファイルを書き込めませんでした。次のチェックは以前のオプションで行われます。"},
    {ids::kImportNoFamily, "%s\nnames no target family (Target must be 0 to 3): nothing was imported.",
     "%s\nのターゲット (Target) が 0 から 3 ではありません。インポートしませんでした。"},
    {ids::kExportNoFamily, "The stored target family %s is none of 0 to 3: nothing was exported.",
     "保存されているターゲット %s が 0 から 3 ではありません。エクスポートしませんでした。"},
    {ids::kChecksNothing, "No check kind is ticked: the check checks nothing until one is.",
     "チェック種別が一つも選択されていません。このままではチェックは何も調べません。"},
    {ids::kItemHeadingText, "A ticked message is not reported. A ticked group leaves out every message under it.",
     "チェックしたメッセージは出力されません。グループをチェックすると、その下のすべてのメッセージが出力されません。"},
    {ids::kItemTip, "Ticked: not reported", "チェック: 出力しない"},
    {65296, "Quality checks (ticked: not reported)", "品質チェック (チェック: 出力しない)"},
    {65297, "Quality A: messages 8002-8199", "品質 A: メッセージ 8002-8199"},
    {65298, "Quality B: messages 8200-8299", "品質 B: メッセージ 8200-8299"},
    {65299, "Quality C: messages 8300-8399", "品質 C: メッセージ 8300-8399"},
    {65300, "Quality D: messages 8401-8499", "品質 D: メッセージ 8401-8499"},
    {65301, "Quality E: messages 8500-8599", "品質 E: メッセージ 8500-8599"},
    {65302, "Quality F: messages 8600-8699", "品質 F: メッセージ 8600-8699"},
    {65303, "Quality G: messages 8702-8799", "品質 G: メッセージ 8702-8799"},
    {65304, "Quality H: messages 8814-8899", "品質 H: メッセージ 8814-8899"},
    {65305, "Quality I: messages 8905-8999", "品質 I: メッセージ 8905-8999"},
    {65306, "Quality J: messages 9100-9199", "品質 J: メッセージ 9100-9199"},
    {65307, "Quality K: messages 9200-9299", "品質 K: メッセージ 9200-9299"},
    {65308, "Quality L: messages 9500-9799", "品質 L: メッセージ 9500-9799"},
    {65100, "Efficiency checks (ticked: not reported)", "効率チェック (チェック: 出力しない)"},
    {65101, "Efficiency A: messages 9904-9949", "効率 A: メッセージ 9904-9949"},
    {65102, "Efficiency B: messages 9950-9999", "効率 B: メッセージ 9950-9999"},
};

// These rows have no id: the English label is the key, and its ampersand, colon and dots belong to
// it. "Target" and "&Target:" are therefore two rows, and a label reworded in the sheet needs the
// same change here. Where the English label marks an access key, the Japanese one marks the same
// letter in parentheses: "C&PU type:" goes with (&P). Add, Replace, Import and Export also stand
// in kStrings, so change their Japanese in both tables together.
constexpr ui::Translation kTranslations[] = {
    {"Target", "ターゲット"},
    {"Include Folders", "インクルードフォルダ"},
    {"Macros", "マクロ"},
    {"Check Items", "チェック項目"},
    {"&Target:", "ターゲット(&T):"},
    {"C&hip:", "チップ(&H):"},
    {"C&PU type:", "CPU タイプ(&P):"},
    {"&Messages in:", "メッセージ(&M):"},
    {"How to check", "チェック方法"},
    {"The check kinds &ticked below", "以下で選択した種別(&T)"},
    {"&Every check kind", "すべての種別(&E)"},
    {"Check kinds", "チェック種別"},
    {"P&orting (t)", "移植 (t)(&O)"},
    {"E&xtensions (e)", "拡張 (e)(&X)"},
    {"&Coding slips (m)", "コーディングミス (m)(&C)"},
    {"Co&nservative coding (c)", "保守的コーディング (c)(&N)"},
    {"Not architecture-bound (p&n)", "アーキテクチャ非依存 (pn)(&N)"},
    {"&Architecture-bound (pa)", "アーキテクチャ依存 (pa)(&A)"},
    {"Porting &mode (s):", "移植モード (s)(&M):"},
    {"User include folders, searched in this order:", "ユーザインクルードフォルダ (この順に検索):"},
    {"&Up", "上へ(&U)"},
    {"Do&wn", "下へ(&W)"},
    {"&Delete", "削除(&D)"},
    {"&Folder:", "フォルダ(&F):"},
    {"&Browse...", "参照(&B)..."},
    {"&Add", "追加(&A)"},
    {"&Replace", "置換(&R)"},
    {"Standard include folder, searched after them:", "標準インクルードフォルダ (その後に検索):"},
    {"User macros:", "ユーザマクロ(&U):"},
    {"&Name:", "名前(&N):"},
    {"&Value:", "値(&V):"},
    {"Predefined macros:", "定義済みマクロ:"},
    {"&Import...", "インポート(&I)..."},
    {"&Export...", "エクスポート(&E)..."},
    {"Japanese", "日本語"},
    {"English", "英語"},
};

}  // namespace

// Both tables are constants with static storage, so references into them stay valid for the whole
// run, whatever the registry keeps.
void register_check_option_texts() {
  // Texts asked for by id, among them the messages with %s that are filled in at run time.
  ui::register_strings(kStrings);
  // Labels known only by their English wording; registering the ids alone would leave these
  // without Japanese.
  ui::register_translations(kTranslations);
}

}  // namespace cverify::chkopt
