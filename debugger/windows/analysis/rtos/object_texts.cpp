// This file is compiled to Shift-JIS.
#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/rtos/object_doc.h"

namespace {

// Ids serve as keys, so order is free, but each id used in kKinds needs an entry. Some are shared:
// 8650 heads a column for mailboxes, memory pools and the ready queue, 8666 for cyclic and alarm
// handlers.
const ui::StringEntry kStrings[] = {
    {8600, "Task", "ﾀｽｸ"},
    {8602, "Semaphore", "ｾﾏﾌｫ"},
    {8604, "Event flag", "ｲﾍﾞﾝﾄﾌﾗｸﾞ"},
    {8606, "Mailbox", "ﾒｲﾙﾎﾞｯｸｽ"},
    {8608, "Memory pool", "ﾒﾓﾘﾌﾟｰﾙ"},
    {8614, "Cyclic handler", "周期起動ﾊﾝﾄﾞﾗ"},
    {8616, "Alarm handler", "ｱﾗｰﾑﾊﾝﾄﾞﾗ"},
    {8618, "Ready queue", "ﾚﾃﾞｨｷｭｰ"},
    {8664, "Timer queue", "ﾀｲﾏ待ちｷｭｰ"},
    {8662, "Alarm queue", "ｱﾗｰﾑｷｭｰ"},
    {8628, "Task ID", "ﾀｽｸID"},
    {8630, "Task status", "ﾀｽｸ状態"},
    {8632, "Semaphore ID", "ｾﾏﾌｫID"},
    {8634, "Semaphore count", "ｾﾏﾌｫｶｳﾝﾄ"},
    {8636, "Event flag ID", "ｲﾍﾞﾝﾄﾌﾗｸﾞID"},
    {8638, "Event flag pattern", "ｲﾍﾞﾝﾄﾌﾗｸﾞﾊﾟﾀｰﾝ"},
    {8640, "Mailbox ID", "ﾒｲﾙﾎﾞｯｸｽID"},
    {8642, "Messages", "ﾒｯｾｰｼﾞ数"},
    {8650, "Tasks", "ﾀｽｸ数"},
    {8644, "Memory pool ID", "ﾒﾓﾘﾌﾟｰﾙID"},
    {8648, "Free size", "空き領域ｻｲｽﾞ"},
    {8666, "Handler ID", "ﾊﾝﾄﾞﾗID"},
    {8654, "Active (ON: time left)", "活性状態（ON時:起動までの残り時間）"},
    {8658, "Set (set: time left)", "設定状態（設定時:起動までの残り時間）"},
    {8660, "Priority", "優先度"},
    {8652, "Task ID/Handler ID", "ﾀｽｸID/ﾊﾝﾄﾞﾗID"},
    {8656, "Alarm handler ID", "ｱﾗｰﾑﾊﾝﾄﾞﾗID"},
};

// The English text is the key, so a label in the code must match it to the character, with its
// ampersand and colon. The Japanese text carries the same shortcut letter in brackets, as in (&O).
const ui::Translation kTexts[] = {
    {"&Object:", "ｵﾌﾞｼﾞｪｸﾄ(&O)"},
    {"&State:", "状態表示(&S)"},
    // The detail dialogs' labels.
    {"Task ID:", "ﾀｽｸID:"},
    {"Priority:", "優先度:"},
    {"Start priority:", "起動時優先度:"},
    {"Status:", "状態:"},
    {"Wake-up requests:", "起床要求数:"},
    {"Suspend requests:", "強制待ち要求数:"},
    {"Timeout data:", "ﾀｲﾑｱｳﾄ:"},
    {"Stack pointer:", "ｽﾀｯｸﾎﾟｲﾝﾀ:"},
    {"Stack area:", "ｽﾀｯｸ領域:"},
    {"Semaphore ID:", "ｾﾏﾌｫID:"},
    {"Queue address:", "ｷｭｰｱﾄﾞﾚｽ:"},
    {"Count:", "ｶｳﾝﾄ:"},
    {"Semaphore address:", "ｾﾏﾌｫｱﾄﾞﾚｽ:"},
    {"Waiting tasks:", "待ちﾀｽｸ:"},
    {"Event flag ID:", "ｲﾍﾞﾝﾄﾌﾗｸﾞID:"},
    {"Pattern:", "ﾊﾟﾀｰﾝ:"},
    {"Flag address:", "ﾌﾗｸﾞｱﾄﾞﾚｽ:"},
    {"Mailbox ID:", "ﾒｲﾙﾎﾞｯｸｽID:"},
    {"Messages:", "ﾒｯｾｰｼﾞ:"},
    {"Memory pool ID:", "ﾒﾓﾘﾌﾟｰﾙID:"},
    {"Block size:", "ﾌﾞﾛｯｸｻｲｽﾞ:"},
    {"Used blocks:", "使用ﾌﾞﾛｯｸ数:"},
    {"Free blocks:", "空きﾌﾞﾛｯｸ:"},
    {"Handler ID:", "ﾊﾝﾄﾞﾗID:"},
    {"Control address:", "制御ｱﾄﾞﾚｽ:"},
    {"Activation:", "活性状態:"},
    {"Handler address:", "ﾊﾝﾄﾞﾗｱﾄﾞﾚｽ:"},
    {"Time left:", "残り時間:"},
    {"Interval:", "起動周期:"},
    {"Tasks:", "ﾀｽｸ:"},
    {"Entries:", "ｴﾝﾄﾘ:"},
};

}  // namespace

// Looks in kStrings alone, not among the registered strings, and returns a copy the caller owns.
std::string DebObjectText(int id) { return std::string(ui::text_in(kStrings, id)); }

// Called from the constructors of both CObjView and CObjWindowKind, so the texts are registered
// whichever is built first.
void DebRegisterObjectTexts() {
  static bool done = false;
  if (done) return;
  // Later calls stop at this flag, so neither table is registered twice.
  done = true;
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
