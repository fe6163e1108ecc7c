// The converter page's template and its range dialog's, placed in dialog
// units, and the Japanese forms of their texts.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/project_settings/pages/cnv/cnv_page.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_cnv_page_ids;

// Each row gives kind, id, English text, x, y, width and height, then optional styles. The range
// and padding fields are read-only because their values change only through the dialog behind the
// button. The ids must match those that UpdateControlStates switches, and the English texts must
// match the keys in kTexts.
inline constexpr ControlSpec kPageControls[] = {
    {ControlKind::kCheck, ids::kRun, "Start the &load module converter", 7, 5, 196, 10},
    {ControlKind::kLabel, ids::kFormatLabel, "Conversion &format:", 17, 21, 73, 9},
    {ControlKind::kCombo, ids::kFormat, nullptr, 92, 19, 111, 60},
    {ControlKind::kCheck, ids::kStartMessage, "Output the start-up &message", 17, 34, 186, 10},
    {ControlKind::kCheck, ids::kNoDefaultOptions, "Suppress the &default option file", 17, 46, 186, 10},
    {ControlKind::kCheck, ids::kAdjust, "Shape the output file (&J)", 17, 58, 186, 10},
    {ControlKind::kCheck, ids::kEntryRecord, "Output a &start address record", 17, 70, 186, 10},
    {ControlKind::kLabel, ids::kRecordTypeLabel, "O&utput format:", 17, 85, 66, 9},
    {ControlKind::kCombo, ids::kRecordType, nullptr, 86, 83, 117, 60},
    {ControlKind::kGroupBox, ids::kShapeGroup, "Shaping format", 17, 98, 186, 43},
    {ControlKind::kLabel, ids::kRangeLabel, "Output range:", 24, 111, 52, 9},
    {ControlKind::kEdit, ids::kRange, nullptr, 78, 109, 120, 13, ui::kReadOnly},
    {ControlKind::kLabel, ids::kPaddingLabel, "Padding data:", 24, 126, 52, 9},
    {ControlKind::kEdit, ids::kPadding, nullptr, 78, 124, 30, 13, ui::kReadOnly},
    {ControlKind::kButton, ids::kChange, "&Change...", 157, 124, 43, 14},
    {ControlKind::kLabel, ids::kOtherLabel, "Specify by op&tion string:", 7, 145, 196, 9},
    {ControlKind::kEdit, ids::kOther, nullptr, 7, 155, 196, 18, ui::kMultiLine},
    {ControlKind::kLabel, ids::kOptionsLabel, "&Options:", 7, 176, 80, 9},
    {ControlKind::kEdit, ids::kOptions, nullptr, 7, 186, 196, 30, ui::kReadOnly | ui::kMultiLine},
};

// OK and Cancel carry 1 and 2, the standard Windows ids for these buttons. kStart, kEnd and kFill
// are the values OnOK leaves in focus when it refuses a field.
inline constexpr ControlSpec kRangeControls[] = {
    {ControlKind::kGroupBox, ids::kRangeGroup, "Output range", 7, 7, 129, 46},
    {ControlKind::kLabel, ids::kStartLabel, "&Start address:", 14, 20, 76, 9},
    {ControlKind::kEdit, ids::kStart, nullptr, 92, 18, 39, 13},
    {ControlKind::kLabel, ids::kEndLabel, "&End address:", 14, 36, 76, 9},
    {ControlKind::kEdit, ids::kEnd, nullptr, 92, 34, 39, 13},
    {ControlKind::kLabel, ids::kFillLabel, "&Padding data:", 14, 62, 65, 9},
    {ControlKind::kEdit, ids::kFill, nullptr, 81, 60, 30, 13},
    {ControlKind::kDefaultButton, 1, "OK", 143, 7, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 143, 25, 50, 14},
};

// The size has to hold the lowest control: the option text ends at 186 + 30 = 216 of 219 units.
inline constexpr ui::DialogSpec kPageTemplate{ids::kPage, 0, "Converter", "MS Shell Dlg", 9, 210, 219,
                                              kPageControls};
// Being a namespace-scope object, it registers during static initialisation without an explicit
// call. The template it refers to is constexpr and so is ready by then, whatever order other
// objects are built in.
const ui::TemplateRegistration kPageTemplateRegistered{kPageTemplate, ManRegisterCnvPageTexts};
// The buttons reach 143 + 50 = 193 of 200 units across, and the padding field 60 + 13 = 73 of 82
// down.
inline constexpr ui::DialogSpec kRangeTemplate{ids::kRangeDialog, 0, "Shaping format", "MS Shell Dlg", 9, 200, 82,
                                               kRangeControls};
const ui::TemplateRegistration kRangeTemplateRegistered{kRangeTemplate, ManRegisterCnvPageTexts};

// The left text is the lookup key and must equal the source text to the character, including the
// ampersand and the colon. That is why "Output range" and "Output range:", or "Padding data:" and
// "&Padding data:", have separate rows. The list entries and "Automatic" from the page's code
// belong here as well.
inline constexpr ui::Translation kTexts[] = {
    {"Converter", "ｺﾝﾊﾞｰﾀ"},
    {"Start the &load module converter", "ﾛｰﾄﾞﾓｼﾞｭｰﾙｺﾝﾊﾞｰﾀを起動(&L)"},
    {"Conversion &format:", "変換形式(&F):"},
    {"Output the start-up &message", "起動ﾒｯｾｰｼﾞを出力(&M)"},
    {"Suppress the &default option file", "ﾃﾞﾌｫﾙﾄｵﾌﾟｼｮﾝﾌｧｲﾙの抑止(&D)"},
    {"Shape the output file (&J)", "出力ﾌｧｲﾙの整形(&J)"},
    {"Output a &start address record", "ｽﾀｰﾄｱﾄﾞﾚｽﾚｺｰﾄﾞの出力(&S)"},
    {"O&utput format:", "出力ﾌｫｰﾏｯﾄ(&U):"},
    {"Shaping format", "整形ﾌｫｰﾏｯﾄ"},
    {"Output range:", "出力範囲:"},
    {"Padding data:", "ﾊﾟﾃﾞｨﾝｸﾞﾃﾞｰﾀ:"},
    {"&Change...", "変更(&C)..."},
    {"Specify by op&tion string:", "ｵﾌﾟｼｮﾝ文字列で指定する(&T):"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"Output range", "出力範囲"},
    {"&Start address:", "開始ｱﾄﾞﾚｽ(&S):"},
    {"&End address:", "終了ｱﾄﾞﾚｽ(&E):"},
    {"&Padding data:", "ﾊﾟﾃﾞｨﾝｸﾞﾃﾞｰﾀ(&P):"},
    {"Cancel", "ｷｬﾝｾﾙ"},
    {"Automatic", "自動"},
    {"Motorola S-format (omf2srec)", "ﾓﾄﾛｰﾗSﾌｫｰﾏｯﾄ(omf2srec)"},
    {"Intel HEX format (omf2ihex)", "ｲﾝﾃﾙHEX形式(omf2ihex)"},
    {"Intel extended HEX format (omf2ehex)", "ｲﾝﾃﾙ拡張HEX形式(omf2ehex)"},
    {"Intel HEX32 format (omf2hex)", "ｲﾝﾃﾙHEX32形式(omf2hex)"},
    {"Not specified", "指定しない"},
    {"S1 records (16-bit address)", "S1 ﾚｺｰﾄﾞ(16-bit address)"},
    {"S2 records (24-bit address)", "S2 ﾚｺｰﾄﾞ(24-bit address)"},
    {"S3 records (32-bit address)", "S3 ﾚｺｰﾄﾞ(32-bit address)"},
};

}  // namespace

// The reference stays valid for the whole run, as the template has static storage.
const ui::DialogSpec& ManCnvPageTemplate() { return kPageTemplate; }
const ui::DialogSpec& ManCnvRangeTemplate() { return kRangeTemplate; }

// Reached from the page's constructor and handed to both template registrations, so it has to
// tolerate repeated calls.
void ManRegisterCnvPageTexts() {
  // A local static is initialised once, on the first call, even with several threads. Later calls
  // skip the lambda, so the texts are not added twice.
  static const bool once = [] {
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
