#include "ide/manager/projectwindow/dialogs/dialog_texts.h"

#include "common/ui/model/resources.h"
#include "ide/manager/util/host.h"

namespace {

// By id, in the host's language.
inline constexpr ui::StringEntry kStrings[] = {
    {kManStrTypeAbsolute, "Absolute (ABS)", "絶対形式(ABS)"},
    {kManStrTypeLibrary, "Library (LIB)", "ﾗｲﾌﾞﾗﾘ(LIB)"},
    {kManStrTypeVantos, "VANTOS (ABS)", "VANTOS(ABS)"},
    {kManStrTypeRelocatable, "Relocatable (REL)", "相対形式(REL)"},
    {kManStrTargetFilter, "Target files (*.abs;*.rel;*.lib)|*.abs;*.rel;*.lib|All (*.*)|*.*||",
     "ﾀｰｹﾞｯﾄﾌｧｲﾙ(*.abs;*.rel;*.lib)|*.abs;*.rel;*.lib|すべて(*.*)|*.*||"},
    {kManStrBlankWorkspace, "Blank workspace", "ﾌﾞﾗﾝｸﾜｰｸｽﾍﾟｰｽ"},
    {kManStrNewCaption, "New", "新規作成"},
    {kManStrAddMember, "Add member", "ﾒﾝﾊﾞの追加"},
    {kManStrAddProject, "Add project", "ﾌﾟﾛｼﾞｪｸﾄの追加"},
    {kManStrProjectFilter, "Project files (*.prj)|*.prj|All (*.*)|*.*||", "ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙ(*.prj)|*.prj|すべて(*.*)|*.*||"},
    {kManStrOpenWorkspace, "Open Workspace", "ﾜｰｸｽﾍﾟｰｽを開く"},
    {kManStrWorkspaceFilter, "Workspace files (*.wsp)|*.wsp|Project files (*.prj)|*.prj|All (*.*)|*.*||",
     "ﾜｰｸｽﾍﾟｰｽﾌｧｲﾙ(*.wsp)|*.wsp|ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙ(*.prj)|*.prj|すべて(*.*)|*.*||"},
};

// Every control, caption and tab text of the templates, English first.
// The table is the process's one map from English: a text two dialogs
// share has one Japanese form here.
inline constexpr ui::Translation kTemplateTexts[] = {
    // The new sheet's project and workspace pages.
    {"Project", "ﾌﾟﾛｼﾞｪｸﾄ"},
    {"Workspace", "ﾜｰｸｽﾍﾟｰｽ"},
    {"Project &type:", "ﾌﾟﾛｼﾞｪｸﾄﾀｲﾌﾟ(&T):"},
    {"Function call &interface:", "関数呼び出しｲﾝﾀﾌｪｰｽ(&I):"},
    {"&Chip kind:", "ﾁｯﾌﾟ種別(&C):"},
    {"Change MC&U...", "MCU変更(&U)..."},
    {"Target &MCU:", "ﾀｰｹﾞｯﾄMCU(&M):"},
    {"Project &name:", "ﾌﾟﾛｼﾞｪｸﾄ名(&N):"},
    {"Target &file name:", "ﾀｰｹﾞｯﾄﾌｧｲﾙ名(&F):"},
    {"&Browse...", "参照(&B)..."},
    {"&Directory:", "ﾃﾞｨﾚｸﾄﾘ(&D):"},
    {"B&rowse...", "参照(&R)..."},
    {"Create a new &workspace", "新規にﾜｰｸｽﾍﾟｰｽを作成(&W)"},
    {"&Add to the current workspace", "現在のﾜｰｸｽﾍﾟｰｽへ追加(&A)"},
    {"De&pendency:", "依存関係(&P):"},
    {"Workspace &type:", "ﾜｰｸｽﾍﾟｰｽﾀｲﾌﾟ(&T):"},
    {"Workspace &name:", "ﾜｰｸｽﾍﾟｰｽ名(&N):"},
    {"OK", "OK"},
    {"Cancel", "ｷｬﾝｾﾙ"},
    // The MCU change dialog.
    {"MCU change", "MCU変更"},
    {"&Current setting:", "現在の設定(&C):"},
    {"Ch&ip kind", "ﾁｯﾌﾟ種別(&I)"},
    {"Target &MCU", "ﾀｰｹﾞｯﾄMCU(&M)"},
    {"CPU information file &list", "CPU情報ﾌｧｲﾙﾘｽﾄ(&L)"},
    {"&Add...", "追加(&A)..."},
    {"&Delete", "削除(&D)"},
    // The project dependencies.
    {"Project dependencies", "ﾌﾟﾛｼﾞｪｸﾄの依存関係"},
    {"&Project:", "ﾌﾟﾛｼﾞｪｸﾄ名(&P):"},
    {"&Depends on:", "依存するﾌﾟﾛｼﾞｪｸﾄ(&D):"},
    // The member chooser's controls and the members of a directory.
    {"&Member kind:", "ﾒﾝﾊﾞの種類(&M):"},
    {"&Insert into:", "挿入先(&I):"},
    {"Add members - directory", "ﾒﾝﾊﾞの追加-ﾃﾞｨﾚｸﾄﾘ"},
    {"Include &sub-directories", "ｻﾌﾞﾃﾞｨﾚｸﾄﾘも対象(&S)"},
    {"&File types:", "ﾌｧｲﾙの種類(&F):"},
    // Adding an existing project.
    {"&Dependency:", "依存関係(&D):"},
    // The new folder.
    {"New folder", "ﾌｫﾙﾀﾞの新規作成"},
    {"&Name of the new folder:", "新しいﾌｫﾙﾀﾞの名前(&F):"},
    // The link order and the item choice behind its export.
    {"Link order", "ﾘﾝｸ順の設定"},
    {"&Settings for:", "設定の対象(&S):"},
    {"&Link order:", "ﾘﾝｸ順(&L):"},
    {"&Up", "上へ(&U)"},
    {"Do&wn", "下へ(&W)"},
    {"&Export...", "ｴｸｽﾎﾟｰﾄ(&E)..."},
    {"Export", "ｴｸｽﾎﾟｰﾄ"},
    {"&Targets:", "ﾀｰｹﾞｯﾄ(&T):"},
    {"&Project configurations:", "ﾌﾟﾛｼﾞｪｸﾄ構成(&P):"},
    {"&Select all", "すべて選択(&S)"},
};

}  // namespace

std::string ManDialogText(uint32_t id) {
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  for (const ui::StringEntry& r : kStrings)
    if (static_cast<uint32_t>(r.id) == id) return japanese ? r.ja : r.en;
  return {};
}

void ManRegisterDialogTexts() {
  static const bool once = [] {
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}
