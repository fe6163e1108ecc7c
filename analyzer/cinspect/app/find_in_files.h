// Find in files: the three histories of the application in the registry,
// the dialog's ids and texts, and the search itself, whose hits go into
// the message bar line by line under its bound.
#pragma once

#include <string>

#include "analyzer/cinspect/app/settings.h"
#include "analyzer/cinspect/bars/message_bar.h"
#include "common/srcgui/editor/editor_control.h"
#include "common/srcgui/model/find_in_files_dialog.h"
#include "platform/registry_store.h"

namespace cinspect {

inline constexpr size_t kMessageTextLimit = 0xFFFFF;
inline constexpr int kFindInFilesDialog = 662;
inline constexpr int kFindResultsHeader = 3867;

inline constexpr srcgui::FindInFilesLayout kFindInFilesLayout = {
    {kFindInFilesDialog, 1475, 1473, 1474, 1471, 1470, 1472, 1476},
    {"Find in Files", "Find &what:", "In &folder:", "File &types:", "Match &case", "&Whole words", "&Find", "...",
     "Close"},
    18};
inline constexpr auto kFindInFilesControls = srcgui::find_in_files_controls(kFindInFilesLayout);
inline constexpr ui::DialogSpec kFindInFilesSpec = srcgui::find_in_files_spec(kFindInFilesLayout, kFindInFilesControls);

// "IntEditor\Find\String", "\Directory", "\FileType": "Index#0" to "Index#15".
void load_find_histories(const plat::RegistryStore& store, FindHistory& strings, FindHistory& folders,
                         FindHistory& types);
void save_find_histories(plat::RegistryStore& store, const FindHistory& strings, const FindHistory& folders,
                         const FindHistory& types);

// Appends a line to the message bar held under the bound: when the text
// would reach it, its oldest third goes first.
void add_bounded_line(CMessageFrm& frame, std::string_view line, size_t bound = kMessageTextLimit);

// The search through the editor control: the bar cleared and headed, the
// control's results read from a file of our own (removed after), each
// line into the bar; the number of hits, -1 when the results could not
// be read.
long find_in_files(srcgui::CUxoEd2& control, CMessageFrm& frame, const srcgui::FindInFilesRequest& request);

class CInspectApp;
// The dialog's histories are the application's, kept in its store; the
// search runs in the active editor's control (none: nothing is searched).
srcgui::FindInFilesHost find_in_files_host(CInspectApp& app, CMessageFrm& frame,
                                           std::function<srcgui::CUxoEd2*()> control);
// The folder an empty folder field starts at: the project's, else the
// folder the program started in.
std::string find_in_files_folder(const CInspectApp& app);

}  // namespace cinspect
