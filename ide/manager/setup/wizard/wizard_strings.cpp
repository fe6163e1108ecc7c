#include "ide/manager/setup/wizard/wizard_strings.h"

#include "common/ui/model/resources.h"
#include "ide/manager/setup/wizard/wizard_templates.h"

namespace setup_wizard {

namespace {

constexpr ui::StringEntry kStrings[] = {
    {kWizardTitleId, "Set-up wizard", "ｾｯﾄｱｯﾌﾟｳｨｻﾞｰﾄﾞ"},
    {kEmulatorPromptId, "Choose the emulator to use.", "使用するｴﾐｭﾚｰﾀを選択してください"},
    {kEmulatorGroupId, "Emulator type", "ｴﾐｭﾚｰﾀﾀｲﾌﾟ"},
    {kSimulatorPromptId, "Choose the simulator to use.", "使用するｼﾐｭﾚｰﾀを選択してください"},
    {kSimulatorGroupId, "Simulator type", "ｼﾐｭﾚｰﾀﾀｲﾌﾟ"},
    {kHostNameId, "&Host name:", "ﾎｽﾄ名(&H):"},
    {kPortNameId, "&Port:", "ﾎﾟｰﾄ名(&P):"},
    {kBatchFilterId, "Procedure files (*.prc)|*.prc|All files (*.*)|*.*|",
     "ﾌﾟﾛｼｰｼﾞｬﾌｧｲﾙ (*.prc)|*.prc|すべてのﾌｧｲﾙ (*.*)|*.*|"},
    {kBatchTitleId, "Open a procedure file", "ﾌﾟﾛｼｰｼﾞｬﾌｧｲﾙを開く"},
};

constexpr ui::Translation kTexts[] = {
    {"This wizard sets the items the debugger needs to start.", "このｳｨｻﾞｰﾄﾞはﾃﾞﾊﾞｯｶﾞの起動に必要な最小限の項目を設定します"},
    {"Press Next to begin.", "[次へ]を押して開始してください"},
    {"Choose the debugger to use.", "使用するﾃﾞﾊﾞｯｶﾞを選択してください"},
    {"Debugger", "ﾃﾞﾊﾞｯｶﾞ"},
    {"Choose the type.", "ﾀｲﾌﾟを選択してください"},
    {"Type", "ﾀｲﾌﾟ"},
    {"Enter the password the target asks for when the debugger starts.", "ﾃﾞﾊﾞｯｶﾞ起動時に使用するﾊﾟｽﾜｰﾄﾞを入力してください"},
    {"Password", "ﾊﾟｽﾜｰﾄﾞ"},
    {"&Password:", "ﾊﾟｽﾜｰﾄﾞ(&P):"},
    {"Tick to load the monitor program automatically.", "ﾓﾆﾀﾌﾟﾛｸﾞﾗﾑを自動ﾛｰﾄﾞする場合はﾁｪｯｸしてください"},
    {"&Load the monitor program automatically", "ﾓﾆﾀﾌﾟﾛｸﾞﾗﾑを自動ﾛｰﾄﾞする(&L)"},
    {"Choose the communication device.", "通信ﾃﾞﾊﾞｲｽを選択してください"},
    {"Device", "ﾃﾞﾊﾞｲｽ"},
    {"&Device:", "ﾃﾞﾊﾞｲｽ(&D):"},
    {"Details", "詳細"},
    {"&Port:", "ﾎﾟｰﾄ名(&P):"},
    {"&Baud rate:", "ﾎﾞｰﾚｰﾄ(&B):"},
    {"Enter the main oscillation frequency of the target.", "ﾀｰｹﾞｯﾄのﾒｲﾝ発振周波数を入力してください"},
    {"The debugger uses it for its timing.", "ﾃﾞﾊﾞｯｶﾞはこの値で時間を計算します"},
    {"Optimise the debugger's response speed?", "ﾃﾞﾊﾞｯｸﾞ応答速度を最適化しますか"},
    {"Main clock", "ﾒｲﾝｸﾛｯｸ"},
    {"&Frequency:", "周波数(&F):"},
    {"Response speed", "応答速度の最適化"},
    {"&Enable", "有効(&E)"},
    {"&Disable", "無効(&D)"},
    {"Enter the batch file to run right after the debugger starts.", "ﾃﾞﾊﾞｯｶﾞ起動直後に実行するﾊﾞｯﾁﾌｧｲﾙを指定してください"},
    {"Start-up batch", "起動ﾊﾞｯﾁ"},
    {"&File:", "ﾌｧｲﾙ(&F):"},
    {"B&rowse...", "参照(&R)..."},
    {"Br&owse...", "参照(&O)..."},
    {"The target file can be loaded when debugging starts.", "ﾃﾞﾊﾞｯｸﾞ開始時にﾀｰｹﾞｯﾄﾌｧｲﾙをﾛｰﾄﾞできます"},
    {"&Load the target file automatically", "ﾀｰｹﾞｯﾄﾌｧｲﾙを自動ﾛｰﾄﾞする(&L)"},
    {"Batch files", "ﾊﾞｯﾁﾌｧｲﾙ"},
    {"&Before load:", "ﾛｰﾄﾞ前(&B):"},
    {"&After load:", "ﾛｰﾄﾞ後(&A):"},
    {"Choose the parts of the debug environment the set-up restores.", "起動直後に復元するｾｯｼｮﾝを選択してください"},
    {"Sessions", "ｾｯｼｮﾝ"},
    {"&All items", "すべて(&A)"},
    {"&Chosen items", "選択した項目(&C)"},
    {"C&hoose...", "選択(&H)..."},
    {"Press Finish to end the set-up.", "[完了]を押すとｾｯﾄｱｯﾌﾟを終了します"},
    {"Session settings", "ｾｯｼｮﾝの設定"},
    {"Choose the sessions to restore right after start-up.", "起動直後に復元するｾｯｼｮﾝを選択してください"},
    {"&Window", "ｳｨﾝﾄﾞｳ(&W)"},
    {"&Path", "ﾊﾟｽ(&P)"},
    {"&Map", "ﾏｯﾌﾟ(&M)"},
    {"Ra&dix", "基数(&D)"},
    {"W&atch", "ｳｫｯﾁ(&A)"},
    {"&Execution", "実行(&E)"},
    {"&Break", "ﾌﾞﾚｰｸ(&B)"},
    {"Em&ulation", "ｴﾐｭﾚｰｼｮﾝ(&U)"},
    {"M&onitoring", "ﾓﾆﾀﾘﾝｸﾞ(&O)"},
    {"E&rror", "ｴﾗｰ(&R)"},
    {"External interrupt and ICR", "外部割り込みとICRの対応"},
    {"External data bus type", "外部ﾃﾞｰﾀﾊﾞｽﾀｲﾌﾟ"},
    {"External data bus type setting", "外部ﾃﾞｰﾀﾊﾞｽﾀｲﾌﾟの設定"},
    {"&Multiplexed", "ﾏﾙﾁﾌﾟﾚｯｸｽ(&M)"},
    {"&Non-multiplexed", "ﾉﾝﾏﾙﾁﾌﾟﾚｯｸｽ(&N)"},
    {"&BHE", "BHE(&B)"},
    {"&Alternate write", "ｵﾙﾀﾈｰﾄﾗｲﾄ(&A)"},
    {"< &Back", "< 戻る(&B)"},
    {"&Next >", "次へ(&N) >"},
    {"Finish", "完了"},
    {"Debugger start-up", "ﾃﾞﾊﾞｯｶﾞ起動の選択"},
    {"&Set-up name:", "ｾｯﾄｱｯﾌﾟ名(&N):"},
};

}  // namespace

std::string WizardText(int id) { return std::string(ui::text_in(kStrings, id)); }

void RegisterWizardTexts() {
  static const bool once = [] {
    ui::register_strings(kStrings);
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}

}  // namespace setup_wizard
