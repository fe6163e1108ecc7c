// This file is compiled to Shift-JIS.
#include "debugger/windows/analysis-setup/analysis_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

const ui::StringEntry kStrings[] = {
    {8140, "Event", "イベント"},
    {9070, "code", "コード"},
    {9022, "read", "リード"},
    {9024, "write", "ライト"},
    {9076, "modify", "モディファイ"},
};

const ui::Translation kTexts[] = {
    {"Event &number:", "イベント番号(&N):"},
    {"&Address:", "アドレス(&A):"},
    {"Address &mask:", "アドレスマスク(&M):"},
    {"&Data:", "データ(&D):"},
    {"Data mas&k:", "データマスク(&K):"},
    {"E&xternal probe:", "外部プローブ(&X):"},
    {"Probe mas&k:", "プローブマスク(&K):"},
    {"&Pass count:", "パスカウント(&P):"},
    {"Data &length:", "データ長(&L):"},
    {"A&ccess:", "アクセス(&C):"},
    {"N&OT", "N&OT"},
    {"Events", "イベント"},
    {"Event", "イベント"},
    {"&Enable", "有効(&E)"},
    {"D&isable", "無効(&I)"},
    {"&Delete", "削除(&D)"},
    {"Delete &all", "すべて削除(&A)"},
    {"&Set", "設定(&S)"},
};

}  // namespace

void DebRegisterAnalysisTexts() {
  static bool done = false;
  if (done) return;
  done = true;
  DebRegisterDialogTexts();
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
