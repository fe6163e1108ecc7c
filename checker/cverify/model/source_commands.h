// The commands of the checker's source windows, each acting on the window's
// editor control, with the rules that enable them: the edits, the finds,
// the jumps, the tag marks and the source's printing.
#pragma once

#include <functional>
#include <string>

#include "common/srcgui/editor/editor_control.h"
#include "common/ui/model/command.h"

namespace cverify {

namespace source_ids {
inline constexpr int kShowAscii = 32811, kCopy = 32812, kCut = 32813, kDelete = 32814, kShowKanji = 32815,
                     kPaste = 32816, kRedo = 32817, kSelectAll = 32818, kUndo = 32819;
inline constexpr int kEndOfFile = 32835, kGoToLine = 32836, kTopOfFile = 32837;
inline constexpr int kFind = 32876, kFindPrevious = 32877, kFindNext = 32878, kReplace = 32879;
inline constexpr int kToggleTag = 32880, kClearTags = 32881, kPreviousTag = 32882, kTagList = 32883,
                     kNextTag = 32884;
inline constexpr int kPrint = 32902, kPrintPreview = 32903;
// The name the print preview's legend gives user functions.
inline constexpr int kUserFunctionLegend = 65375;
// The window's pop-up menu.
inline constexpr int kPopupMenu = 110;
// The editor control's child id in the window.
inline constexpr int kEditorControl = 59514;
}  // namespace source_ids

// Whether the control's text of its tag marks names any: its first field
// (ten characters) is neither blank nor a count of 0.
bool tags_reported(const std::string& disp_tag_all);

// The clipboard's state, which the Paste rule reads.
using ClipboardHasText = std::function<bool()>;

// Lists the commands on the window's target (its view).
void add_source_commands(ui::CommandTarget& view, srcgui::CUxoEd2& control, ClipboardHasText clipboard_has_text);

}  // namespace cverify
