// The librarian page's template and its two sub-dialogs', placed in
// dialog units, and the Japanese forms of their texts.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/project_settings/pages/lib/lib_page.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_lib_page_ids;

inline constexpr ControlSpec kPageControls[] = {
    {ControlKind::kLabel, ids::kCategoryLabel, "Categor&y:", 7, 9, 44, 9},
    {ControlKind::kCombo, ids::kCategory, nullptr, 54, 7, 179, 60},
    {ControlKind::kLabel, ids::kOptionsLabel, "&Options:", 7, 160, 80, 9},
    {ControlKind::kEdit, ids::kOptions, nullptr, 7, 171, 226, 41, ui::kReadOnly | ui::kMultiLine},
};

inline constexpr ControlSpec kGeneralControls[] = {
    {ControlKind::kCheck, ids::kStartMessage, "Output the start-up &message", 14, 7, 219, 10},
    {ControlKind::kCheck, ids::kDebug, "Output &debug information", 14, 21, 219, 10},
    {ControlKind::kCheck, ids::kNoDefaultOptions, "Suppress the de&fault option file", 14, 35, 219, 10},
};

inline constexpr ControlSpec kListControls[] = {
    {ControlKind::kCheck, ids::kMakeList, "Create a &list file", 7, 4, 226, 10},
    {ControlKind::kCheck, ids::kSections, "Output the &section names and sizes of each module", 17, 18, 216, 10},
    {ControlKind::kCheck, ids::kDefinitions, "Output the &external definitions of each module", 17, 31, 216, 10},
    {ControlKind::kCheck, ids::kReferences, "Output the e&xternal references of each module", 17, 44, 216, 10},
    {ControlKind::kCheck, ids::kAll, "Output all definitions and &unresolved references", 17, 57, 216, 10},
    {ControlKind::kCheck, ids::kNoPaging, "Suppress &page breaks", 17, 70, 216, 10},
    {ControlKind::kLabel, ids::kLinesLabel, "Li&nes:", 17, 88, 44, 9},
    {ControlKind::kEdit, ids::kLines, nullptr, 64, 86, 44, 13},
    {ControlKind::kLabel, ids::kColumnsLabel, "&Columns:", 17, 106, 44, 9},
    {ControlKind::kEdit, ids::kColumns, nullptr, 64, 104, 44, 13},
};

// Wider than the other pages: the list output's texts take the room.
inline constexpr ui::DialogSpec kPageTemplate{ids::kPage, 0, "Librarian", "MS Shell Dlg", 9, 240, 219,
                                              kPageControls};
const ui::TemplateRegistration kPageTemplateRegistered{kPageTemplate, ManRegisterLibPageTexts};
inline constexpr ui::DialogSpec kGeneralTemplate{ids::kGeneral, 0, "", "MS Shell Dlg", 9, 240, 136,
                                                 kGeneralControls};
const ui::TemplateRegistration kGeneralTemplateRegistered{kGeneralTemplate, ManRegisterLibPageTexts};
inline constexpr ui::DialogSpec kListTemplate{ids::kList, 0, "", "MS Shell Dlg", 9, 240, 136, kListControls};
const ui::TemplateRegistration kListTemplateRegistered{kListTemplate, ManRegisterLibPageTexts};

inline constexpr ui::Translation kTexts[] = {
    {"Librarian", "ﾗｲﾌﾞﾗﾘｱﾝ"},
    {"Categor&y:", "ｶﾃｺﾞﾘ(&Y):"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"General", "一般"},
    {"List output", "ﾘｽﾄ出力"},
    {"Output the start-up &message", "起動ﾒｯｾｰｼﾞを出力(&M)"},
    {"Output &debug information", "ﾃﾞﾊﾞｯｸﾞ情報を出力(&D)"},
    {"Suppress the de&fault option file", "ﾃﾞﾌｫﾙﾄｵﾌﾟｼｮﾝﾌｧｲﾙの抑止(&F)"},
    {"Create a &list file", "ﾘｽﾄﾌｧｲﾙの作成(&L)"},
    {"Output the &section names and sizes of each module", "ﾓｼﾞｭｰﾙ毎のｾｸｼｮﾝ名とｻｲｽﾞを出力(&S)"},
    {"Output the &external definitions of each module", "ﾓｼﾞｭｰﾙ毎の外部定義ｼﾝﾎﾞﾙを出力(&E)"},
    {"Output the e&xternal references of each module", "ﾓｼﾞｭｰﾙ毎の外部参照ｼﾝﾎﾞﾙを出力(&X)"},
    {"Output all definitions and &unresolved references",
     "全体の外部定義ｼﾝﾎﾞﾙと未解決外部参照ｼﾝﾎﾞﾙを出力(&U)"},
    {"Suppress &page breaks", "改頁を抑止(&P)"},
    {"Li&nes:", "行数(&N):"},
    {"&Columns:", "桁数(&C):"},
};

}  // namespace

const ui::DialogSpec& ManLibPageTemplate() { return kPageTemplate; }
const ui::DialogSpec& ManLibGeneralTemplate() { return kGeneralTemplate; }
const ui::DialogSpec& ManLibListTemplate() { return kListTemplate; }

void ManRegisterLibPageTexts() {
  static const bool once = [] {
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}
