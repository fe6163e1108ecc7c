// The placement sub-dialog and its two dialogs, placed in dialog units,
// and the Japanese forms of their texts. This file is compiled to
// Shift-JIS.
#include <cstdio>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"
#include "ide/manager/project_settings/pages/placement/placement_texts.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace pl = man_lnk_place_ids;
namespace ar = man_lnk_area_ids;
namespace sc = man_lnk_section_ids;

// A row gives kind, id, text, then x, y, width and height. Each label stands directly before the
// control it names, since Windows passes a label's access key on to the next control that can take
// the focus. The letters after & (P, L, E, D, U, W, N, C, I, B) must stay distinct within the
// dialog. A combo's height includes its dropped list, so its 60 units may overlap the rows below.
inline constexpr ControlSpec kPlacementControls[] = {
    {ControlKind::kLabel, pl::kAutoLabel, "Automatic &placement:", 7, 6, 81, 9},
    {ControlKind::kCombo, pl::kAuto, nullptr, 90, 4, 68, 60},
    {ControlKind::kLabel, pl::kListLabel, "ROM/RAM area &list:", 7, 22, 120, 9},
    {ControlKind::kList, pl::kList, nullptr, 7, 32, 196, 70},
    {ControlKind::kButton, pl::kAdd, "Add/chang&e...", 7, 105, 56, 14},
    {ControlKind::kButton, pl::kDelete, "&Delete", 66, 105, 44, 14},
    {ControlKind::kButton, pl::kUp, "&Up", 113, 105, 44, 14},
    {ControlKind::kButton, pl::kDown, "Do&wn", 160, 105, 43, 14},
    {ControlKind::kButton, pl::kSections, "Sectio&n settings...", 7, 122, 96, 14},
    {ControlKind::kButton, pl::kReset, "Reset pla&cement options", 106, 122, 99, 14},
    {ControlKind::kCheck, pl::kWarnRora, "Warn on areas outside the &internal ROM/RAM", 7, 141, 196, 10},
    {ControlKind::kCheck, pl::kWarnLocate, "Warn on sections &beyond the ROM/RAM areas", 7, 154, 196, 10},
};

// The fields start at 96, 3 units after the labels end (7 + 86 = 93), which is all the room a
// longer label has. The name field ends at 96 + 119 = 215 and so keeps the left margin of 7 in a
// width of 222.
inline constexpr ControlSpec kAreaControls[] = {
    {ControlKind::kLabel, ar::kNameLabel, "&ROM/RAM area name:", 7, 9, 86, 9},
    {ControlKind::kEdit, ar::kName, nullptr, 96, 7, 119, 13},
    {ControlKind::kLabel, ar::kKindLabel, "Area attri&bute:", 7, 27, 86, 9},
    {ControlKind::kCombo, ar::kKind, nullptr, 96, 25, 60, 40},
    {ControlKind::kLabel, ar::kStartLabel, "&Start address:", 7, 45, 86, 9},
    {ControlKind::kEdit, ar::kStart, nullptr, 96, 43, 80, 13},
    {ControlKind::kLabel, ar::kEndLabel, "&End address:", 7, 63, 86, 9},
    {ControlKind::kEdit, ar::kEnd, nullptr, 96, 61, 80, 13},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 56, 84, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 116, 84, 50, 14},
};

// The area-name label and the Delete, Up and Down buttons repeat texts of the other two dialogs
// word for word, so one translation serves both places. Their access letters therefore have to be
// free in both dialogs.
inline constexpr ControlSpec kSectionControls[] = {
    {ControlKind::kLabel, sc::kAreaLabel, "&ROM/RAM area name:", 7, 9, 74, 9},
    {ControlKind::kCombo, sc::kArea, nullptr, 84, 7, 139, 80},
    {ControlKind::kLabel, sc::kNameLabel, "&Section name:", 7, 27, 74, 9},
    {ControlKind::kEdit, sc::kName, nullptr, 84, 25, 139, 13},
    {ControlKind::kLabel, sc::kAddressLabel, "&Address:", 7, 45, 74, 9},
    {ControlKind::kEdit, sc::kAddress, nullptr, 84, 43, 80, 13},
    {ControlKind::kLabel, sc::kKindLabel, "Content &type:", 7, 63, 74, 9},
    {ControlKind::kCombo, sc::kKind, nullptr, 84, 61, 80, 80},
    {ControlKind::kLabel, sc::kAlignLabel, "Align&ment:", 7, 81, 74, 9},
    {ControlKind::kCombo, sc::kAlign, nullptr, 84, 79, 80, 60},
    {ControlKind::kButton, sc::kSet, "S&et", 170, 78, 53, 14},
    {ControlKind::kLabel, sc::kListLabel, "Section name &list:", 7, 99, 120, 9},
    {ControlKind::kCustom, sc::kList, nullptr, 7, 109, 158, 72},
    {ControlKind::kButton, sc::kDelete, "&Delete", 170, 109, 53, 14},
    {ControlKind::kButton, sc::kUp, "&Up", 170, 127, 53, 14},
    {ControlKind::kButton, sc::kDown, "Do&wn", 170, 145, 53, 14},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 62, 188, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 122, 188, 50, 14},
};

inline constexpr ui::DialogSpec kPlacementTemplate{pl::kDialog, 0, "Placement/binding", "MS Shell Dlg", 9, 210, 170,
                                                   kPlacementControls};
// The constructor runs during static initialization, so the template is registered without a call
// from elsewhere. All three registrations pass the same text function, which is why that function
// must bear repeated calls.
const ui::TemplateRegistration kPlacementTemplateRegistered{kPlacementTemplate, ManRegisterPlacementTexts};
inline constexpr ui::DialogSpec kAreaTemplate{ar::kDialog, 0, "ROM/RAM area list entry", "MS Shell Dlg", 9, 222, 106,
                                              kAreaControls};
const ui::TemplateRegistration kAreaTemplateRegistered{kAreaTemplate, ManRegisterPlacementTexts};
inline constexpr ui::DialogSpec kSectionTemplate{sc::kDialog, 0, "Section settings", "MS Shell Dlg", 9, 230, 210,
                                                 kSectionControls};
const ui::TemplateRegistration kSectionTemplateRegistered{kSectionTemplate, ManRegisterPlacementTexts};

// The English text is the key and has to match the template's text exactly, & and dots included;
// rewording a control means changing both. The Japanese forms carry the same access letter in
// brackets, so "Do&wn" and "下へ(&W)" both answer to W.
inline constexpr ui::Translation kTexts[] = {
    {"Automatic &placement:", "自動配置(&P):"},
    {"ROM/RAM area &list:", "ROM/RAM領域ﾘｽﾄ(&L):"},
    {"Add/chang&e...", "追加(&E)..."},
    {"&Delete", "削除(&D)"},
    {"&Up", "上へ(&U)"},
    {"Do&wn", "下へ(&W)"},
    {"Sectio&n settings...", "ｾｸｼｮﾝの設定(&N)..."},
    {"Reset pla&cement options", "配置/結合ｵﾌﾟｼｮﾝのﾘｾｯﾄ(&C)"},
    {"Warn on areas outside the &internal ROM/RAM", "内蔵ROM/RAM領域外指定で警告を出力(&I)"},
    {"Warn on sections &beyond the ROM/RAM areas", "ROM/RAM領域外へのｾｸｼｮﾝ配置で警告を出力(&B)"},
    {"ROM/RAM area list entry", "ROM/RAM領域ﾘｽﾄの指定"},
    {"&ROM/RAM area name:", "ROM/RAM領域名(&R):"},
    {"Area attri&bute:", "領域属性(&B):"},
    {"&Start address:", "ｽﾀｰﾄｱﾄﾞﾚｽ(&S):"},
    {"&End address:", "ｴﾝﾄﾞｱﾄﾞﾚｽ(&E):"},
    {"Cancel", "ｷｬﾝｾﾙ"},
    {"Section settings", "ｾｸｼｮﾝの設定"},
    {"&Section name:", "ｾｸｼｮﾝ名(&S):"},
    {"&Address:", "ｱﾄﾞﾚｽ(&A):"},
    {"Content &type:", "内容種別(&T):"},
    {"Align&ment:", "ｱﾗｲﾒﾝﾄ(&M):"},
    {"S&et", "設定(&E)"},
    {"Section name &list:", "ｾｸｼｮﾝ名ﾘｽﾄ(&L):"},
};

// Japanese comes first here, the reverse of the order in kTexts.
struct Pair {
  const char* ja;
  const char* en;
};
// Indexed by ManPlacementTextId, so the rows must follow the enum's order: kManPlaceTextByAddress
// is 3 and gives "By address". A surplus row does not compile, but a missing one leaves null
// pointers at the end, from which no std::string may be built.
constexpr Pair kWords[kManPlaceTextCount] = {
    {"なし", "None"},
    {"ﾓｰﾄﾞ1", "Mode 1"},
    {"ﾓｰﾄﾞ2", "Mode 2"},
    {"ｱﾄﾞﾚｽで指定", "By address"},
    {"ROM/RAM領域名", "ROM/RAM area"},
    {"ｽﾀｰﾄｱﾄﾞﾚｽ", "Start address"},
    {"ｴﾝﾄﾞｱﾄﾞﾚｽ", "End address"},
    {"領域属性", "Attribute"},
};

// The host is asked on every call and nothing is cached, so a changed language shows in the next
// text fetched. Languages other than Japanese get English.
bool japanese() { return ManGetHost().language_id() == kManLanguageJapanese; }

}  // namespace

// An id outside 0 to kManPlaceTextCount - 1, such as -1 or the count itself, gives an empty string
// instead of reading past the table.
std::string ManPlacementText(int id) {
  if (id < 0 || id >= kManPlaceTextCount) return {};
  return japanese() ? kWords[id].ja : kWords[id].en;
}

void ManRegisterPlacementTexts() {
  // The local static runs the lambda on the first call only, even with several threads. It also
  // needs no initialization order between source files, and kTexts is a compile-time constant, so
  // a call during static initialization already finds both ready.
  static const bool once = [] {
    ui::register_translations(kTexts);
    return true;
  }();
  (void)once;
}

// The specs are local to this source file and live as long as the program, so the references
// returned here never dangle.
const ui::DialogSpec& ManLnkPlacementTemplate() { return kPlacementTemplate; }
const ui::DialogSpec& ManLnkAreaTemplate() { return kAreaTemplate; }
const ui::DialogSpec& ManLnkSectionTemplate() { return kSectionTemplate; }
