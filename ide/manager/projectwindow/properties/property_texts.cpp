// The property sheet's templates (English, placed in dialog units), their
// Japanese forms, and the sheet's other texts in both languages.
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/projectwindow/properties/property_templates.h"
#include "ide/manager/util/host.h"

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_prop_ids;

// Texts reach the sheet by two routes. Words set at run time are looked up by number in this table
// through ManPropertyText, which picks the language on each call and does not consult the
// process-wide string resources. The fixed texts of the page templates stay English in the control
// tables below and are paired with Japanese in kTemplateTexts, which ManRegisterPropertyTexts
// hands to the resources. Each template is registered together with that function, and
// ManShowFileProperties calls it too before it builds a sheet.
inline constexpr ui::StringEntry kStrings[] = {
    {kManStrBytes, "bytes", "ﾊﾞｲﾄ"},
    {kManStrClose, "Close", "閉じる"},
    {kManStrInput, "Input", "入力"},
    {kManStrAsmTool, "Assembler", "ｱｾﾝﾌﾞﾗ"},
    {kManStrCplTool, "C compiler", "Cｺﾝﾊﾟｲﾗ"},
    {kManStrUnknownTool, "Unknown", "Unknown"},
    {kManStrLinkerTool, "Linker", "ﾘﾝｶ"},
    {kManStrLibrarianTool, "Librarian", "ﾗｲﾌﾞﾗﾘｱﾝ"},
    {kManStrDeviceKind, "Device kind", "ﾃﾞﾊﾞｲｽ種別"},
    {kManStrPortName, "Port name", "ﾎﾟｰﾄ名"},
    {kManStrHostName, "Host name", "ﾎｽﾄ名"},
    {kManStrBaudRate, "Baud rate", "ﾎﾞｰﾚｰﾄ"},
    {kManStrBeforeBatch, "Batch file before loading", "ﾛｰﾄﾞ前のﾊﾞｯﾁﾌｧｲﾙ"},
    {kManStrAfterBatch, "Batch file after loading", "ﾛｰﾄﾞ後のﾊﾞｯﾁﾌｧｲﾙ"},
    // The file types.
    {8284, "C source file", "C ｿｰｽﾌｧｲﾙ"},
    {8283, "Assembler source file", "ｱｾﾝﾌﾞﾗ ｿｰｽﾌｧｲﾙ"},
    {8293, "User-registered object file", "ﾕｰｻﾞ登録ｵﾌﾞｼﾞｪｸﾄﾌｧｲﾙ"},
    {8290, "Relocatable file", "ﾘﾛｹｰﾀﾌﾞﾙﾌｧｲﾙ"},
    {8287, "Library file", "ﾗｲﾌﾞﾗﾘﾌｧｲﾙ"},
    {8288, "Other user-registered file", "その他のﾕｰｻﾞ登録ﾌｧｲﾙ"},
    {8289, "Configuration file", "ｺﾝﾌｨｸﾞﾚｰｼｮﾝﾌｧｲﾙ"},
    {8285, "Include file", "ｲﾝｸﾙｰﾄﾞﾌｧｲﾙ"},
    {8291, "Target file", "ﾀｰｹﾞｯﾄﾌｧｲﾙ"},
    {8286, "Kernel object file", "ｶｰﾈﾙｵﾌﾞｼﾞｪｸﾄﾌｧｲﾙ"},
    {8575, "C++ source file", "C++ｿｰｽﾌｧｲﾙ"},
    {8608, "Workspace file", "ﾜｰｸｽﾍﾟｰｽﾌｧｲﾙ"},
    {8292, "Unknown", "不明"},
};

// The English text is the key, with no number beside it, so an entry has to repeat the template's
// text to the letter, ampersand and colon included. Changing a caption in a template means
// changing it here as well. One entry serves all the templates that use the same text, as
// "Modified:" does.
inline constexpr ui::Translation kTemplateTexts[] = {
    {"General", "一般"},
    {"Dependencies", "依存関係"},
    {"Output", "出力"},
    {"Input", "入力"},
    {"File properties", "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"},
    {"Close", "閉じる"},
    {"Cancel", "ｷｬﾝｾﾙ"},
    {"&File name:", "ﾌｧｲﾙ名(&F):"},
    {"&Directory:", "ﾃﾞｨﾚｸﾄﾘ(&D):"},
    {"B&rowse", "参照(&R)"},
    {"File type:", "ﾌｧｲﾙの種類:"},
    {"Size:", "ｻｲｽﾞ:"},
    {"Modified:", "更新日時:"},
    {"&Folder name:", "ﾌｫﾙﾀﾞ名(&F):"},
    {"&Location:", "場所(&P):"},
    {"&Set-up name:", "ｾｯﾄｱｯﾌﾟ名(&S):"},
    {"&Debugger kind:", "ﾃﾞﾊﾞｯｶﾞ種別(&D):"},
    {"&Information:", "情報(&I):"},
    {"&Tool:", "ﾂｰﾙ(&T):"},
    {"&Files:", "ﾌｧｲﾙ(&F):"},
    {"Output &name:", "出力名(&N):"},
};

// The four numbers are left, top, width and height. Rows end at 240: the name field is 70 + 170,
// and the directory field stops at 74 + 116 = 190 to leave a gap of 4 before the button at 194 +
// 46.
inline constexpr ControlSpec kInfoControls[] = {
    {ControlKind::kLabel, 7001, "&File name:", 7, 9, 60, 9},
    {ControlKind::kEdit, ids::kName, nullptr, 70, 7, 170, 13, ui::kReadOnly},
    {ControlKind::kLabel, 7002, "&Directory:", 7, 27, 65, 9},
    {ControlKind::kEdit, ids::kDirectory, nullptr, 74, 25, 116, 13},
    {ControlKind::kButton, ids::kBrowse, "B&rowse", 194, 25, 46, 13},
    {ControlKind::kLabel, 7003, "File type:", 7, 50, 60, 9},
    {ControlKind::kLabel, ids::kType, nullptr, 70, 50, 170, 9},
    {ControlKind::kLabel, 7004, "Size:", 7, 64, 60, 9},
    {ControlKind::kLabel, ids::kSize, nullptr, 70, 64, 170, 9},
    {ControlKind::kLabel, 7005, "Modified:", 7, 78, 60, 9},
    {ControlKind::kLabel, ids::kTime, nullptr, 70, 78, 170, 9},
};

inline constexpr ControlSpec kFolderControls[] = {
    {ControlKind::kLabel, 7011, "&Folder name:", 7, 9, 60, 9},
    {ControlKind::kEdit, ids::kFolderName, nullptr, 70, 7, 170, 13},
    {ControlKind::kLabel, 7012, "&Location:", 7, 27, 60, 9},
    {ControlKind::kEdit, ids::kFolderPlace, nullptr, 70, 25, 170, 13, ui::kReadOnly},
};

inline constexpr ControlSpec kSetupControls[] = {
    {ControlKind::kLabel, 7021, "&Set-up name:", 7, 9, 60, 9},
    {ControlKind::kEdit, ids::kSetupName, nullptr, 70, 7, 170, 13, ui::kReadOnly},
    {ControlKind::kLabel, 7022, "&Debugger kind:", 7, 27, 60, 9},
    {ControlKind::kEdit, ids::kDebuggerKind, nullptr, 70, 25, 170, 13, ui::kReadOnly},
    {ControlKind::kLabel, 7023, "&Information:", 7, 45, 60, 9},
    {ControlKind::kEdit, ids::kSetupInfo, nullptr, 7, 56, 233, 80, ui::kReadOnly | ui::kMultiLine},
};

inline constexpr ControlSpec kListControls[] = {
    {ControlKind::kLabel, 7031, "&Tool:", 7, 7, 60, 9},
    {ControlKind::kCustom, ids::kToolList, nullptr, 7, 18, 233, 14},
    {ControlKind::kLabel, 7032, "&Files:", 7, 38, 60, 9},
    {ControlKind::kCustom, ids::kFileList, nullptr, 7, 49, 233, 80},
    {ControlKind::kLabel, 7033, "Modified:", 7, 135, 45, 9},
    {ControlKind::kLabel, ids::kFileTime, nullptr, 55, 135, 185, 9},
};

// The name row pushes the lists down by 20 units compared with kListControls. The file list
// therefore starts at 69 instead of 49 and is 60 high instead of 80, so both end at 129 and the
// time row stays at 135.
inline constexpr ControlSpec kOutputControls[] = {
    {ControlKind::kLabel, 7041, "Output &name:", 7, 9, 60, 9},
    {ControlKind::kEdit, ids::kOutputName, nullptr, 70, 7, 170, 13},
    {ControlKind::kLabel, 7042, "&Tool:", 7, 27, 60, 9},
    {ControlKind::kCustom, ids::kOutputTool, nullptr, 7, 38, 233, 14},
    {ControlKind::kLabel, 7043, "&Files:", 7, 58, 60, 9},
    {ControlKind::kCustom, ids::kOutputList, nullptr, 7, 69, 233, 60},
    {ControlKind::kLabel, 7044, "Modified:", 7, 135, 45, 9},
    {ControlKind::kLabel, ids::kOutputTime, nullptr, 55, 135, 185, 9},
};

}  // namespace

namespace man_prop_templates {
// The width is the right edge of the widest rows, 240, plus the same margin of 7 that the labels
// have on the left. All five templates share the size.
inline constexpr int kW = 247, kH = 150;
extern const ui::DialogSpec kInfo{ids::kInfoPage, 0, "General", "MS Shell Dlg", 9, kW, kH, kInfoControls};
const ui::TemplateRegistration kInfoRegistered{kInfo, ManRegisterPropertyTexts};
extern const ui::DialogSpec kFolder{ids::kFolderPage, 0, "General", "MS Shell Dlg", 9, kW, kH, kFolderControls};
const ui::TemplateRegistration kFolderRegistered{kFolder, ManRegisterPropertyTexts};
extern const ui::DialogSpec kSetup{ids::kSetupPage, 0, "General", "MS Shell Dlg", 9, kW, kH, kSetupControls};
const ui::TemplateRegistration kSetupRegistered{kSetup, ManRegisterPropertyTexts};
extern const ui::DialogSpec kInclude{ids::kIncludePage, 0, "Dependencies", "MS Shell Dlg", 9, kW, kH, kListControls};
const ui::TemplateRegistration kIncludeRegistered{kInclude, ManRegisterPropertyTexts};
extern const ui::DialogSpec kOutput{ids::kOutputPage, 0, "Output", "MS Shell Dlg", 9, kW, kH, kOutputControls};
const ui::TemplateRegistration kOutputRegistered{kOutput, ManRegisterPropertyTexts};
}  // namespace man_prop_templates

std::span<const ui::StringEntry> ManPropertyStrings() { return kStrings; }

// An id that the table lacks gives an empty string, not an error. The language is asked for on
// each call, so a change of language shows in the next text fetched.
std::string ManPropertyText(uint32_t id) {
  const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
  for (const ui::StringEntry& r : kStrings)
    if (static_cast<uint32_t>(r.id) == id) return japanese ? r.ja : r.en;
  return {};
}

// The range check comes before the index, so a number outside the kind table is never used to read
// it. Both an unknown number and a kind whose label is 0 fall back to the label of kManKindNone.
std::string ManFileTypeText(int kind) {
  // The kind table names each kind's label; a kind without one is shown as
  // the kind of none.
  const uint32_t label = ManIsKindNumber(kind) ? kManKinds[kind].label : 0;
  return ManPropertyText(label != 0 ? label : kManKinds[kManKindNone].label);
}

void ManRegisterPropertyTexts() {
  // The initialiser of a function's static runs once, at the first call. Later calls, from the
  // template registrations or from ManShowFileProperties, do not add the translations a second
  // time.
  static const bool once = [] {
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}
