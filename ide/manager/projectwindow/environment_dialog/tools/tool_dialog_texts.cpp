/*
 * Holds the English and Japanese text pairs for the error-jump and user-tool dialogs and hands
 * them to the UI layer. The English text is the key, so it must match the template's text exactly,
 * ampersand included.
 */
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog_texts.h"

#include "common/ui/model/resources.h"

namespace {

// The templates' English texts with their Japanese forms.
constexpr ui::Translation kTexts[] = {
    {"Error jump settings", "ｴﾗｰｼﾞｬﾝﾌﾟの設定"},
    {"&Syntax:", "ｼﾝﾀｯｸｽ(&S):"},
    {"&Comment:", "ｺﾒﾝﾄ(&C):"},
    {"S&et", "設定(&E)"},
    {"Syntax &list:", "ｼﾝﾀｯｸｽﾘｽﾄ(&L):"},
    {"&Delete", "削除(&D)"},
    {"&Up", "上へ(&U)"},
    {"Do&wn", "下へ(&W)"},
    {"&Apply", "適用(&A)"},
    {"Macro description", "ﾏｸﾛ記述"},
    {"Tool settings", "ﾂｰﾙの設定"},
    {"&Title:", "ﾀｲﾄﾙ(&T):"},
    {"Program &name:", "実行ﾌｧｲﾙ名(&N):"},
    {"&Browse...", "参照(&B)..."},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"Run director&y:", "実行時のﾃﾞｨﾚｸﾄﾘ(&Y):"},
    {"B&rowse...", "参照(&R)..."},
    {"Ask for additional o&ptions at run time", "実行時に追加ｵﾌﾟｼｮﾝを指定(&P)"},
    {"&Use the output window", "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳを使用(&U)"},
    {"Tool &list:", "ﾂｰﾙﾘｽﾄ(&L):"},
    {"OK", "OK"},
    {"Cancel", "ｷｬﾝｾﾙ"},
};

}  // namespace

void ManRegisterToolDialogTexts() {
  // A local static is initialised once, even with several threads, so later calls register nothing
  // again.
  static const bool once = [] {
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
