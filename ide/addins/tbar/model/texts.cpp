// This file is compiled with the Shift-JIS execution character set.
#include "ide/addins/tbar/model/texts.h"

#include "ide/addins/tbar/model/ids.h"
#include "ide/addins/tbar/model/settings_dialog.h"

namespace tbar {

const addins::ModuleText kTexts[] = {
    {kStrMenuTitle, "ｶｽﾀﾏｲｽﾞ ﾊﾞｰ(&B)", "Custom bar(&B)"},
    {kStrSettingsItem, "設定(&S)...", "&Settings..."},
    {kStrShowItem, "表示(&V)", "&View"},
    {kStrBarTitle, "ｶｽﾀﾏｲｽﾞ ﾊﾞｰ", "Custom bar"},
    {kStrParameterCaption, "ﾊﾟﾗﾒｰﾀの設定", "Set the parameter"},
    {kStrBadFunction, "機能名が正しくありません！", "The function name is not valid!"},
    {kStrNoBatchFile, "指定のﾊﾞｯﾁﾌｧｲﾙは存在しません！", "The specified batch file does not exist!"},
    {kStrBatchFilter, "ﾊﾞｯﾁﾌｧｲﾙ (*.prc)|*.prc|全てのﾌｧｲﾙ (*.*)|*.*||", "Batch files (*.prc)|*.prc|All Files (*)|*||"},
    {kStrAddMissing, "指定のﾊﾞｯﾁﾌｧｲﾙは存在しませんが、ﾘｽﾄに登録しますか？",
     "The specified batch file does not exist. Add it to the list anyway?"},
    {kStrKindBatch, "ﾊﾞｯﾁﾌｧｲﾙ", "Batch file"},
    {kStrKindMenu, "ﾒﾆｭｰ", "Menu"},
    {kStrKindTool, "ﾂｰﾙ", "Tool"},
    {kStrEnterFunction, "機能名を入力して下さい！", "Enter a function name!"},
    {kStrEnterBatch, "ﾊﾞｯﾁﾌｧｲﾙ名を入力して下さい！", "Enter a batch file name!"},
    {kStrApplyChanges, "変更された個所があります。設定しますか？", "There are changes. Do you want to set them?"},
    {kStrEnterTool, "ﾂｰﾙ名を入力して下さい！", "Enter a tool name!"},
    {static_cast<int>(kShowBarId), "ｶｽﾀﾏｲｽﾞﾊﾞｰの表示/非表示", "Show or hide the custom bar"},
    {static_cast<int>(kSettingsId), "ﾊﾞｯﾁﾌｧｲﾙの設定", "Set up the batch files"},
};
const size_t kTextCount = std::size(kTexts);

}  // namespace tbar
