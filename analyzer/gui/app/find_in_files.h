// Find in files: the three histories of the application in the registry,
// and the search itself, whose hits go into the message bar line by line
// under its bound.
#pragma once

#include <string>

#include "analyzer/gui/app/settings.h"
#include "analyzer/gui/bars/message_bar.h"
#include "common/srcgui/editor/editor_control.h"
#include "platform/registry_store.h"

namespace cinspect {

inline constexpr size_t kMessageTextLimit = 0xFFFFF;
inline constexpr int kFindInFilesDialog = 662;
inline constexpr int kFindResultsHeader = 3867;

// "IntEditor\Find\String", "\Directory", "\FileType": "Index#0" to "Index#15".
void load_find_histories(const plat::RegistryStore& store, FindHistory& strings, FindHistory& folders,
                         FindHistory& types);
void save_find_histories(plat::RegistryStore& store, const FindHistory& strings, const FindHistory& folders,
                         const FindHistory& types);

// Appends a line to the message bar held under the bound: when the text
// would reach it, its oldest third goes first.
void add_bounded_line(CMessageFrm& frame, std::string_view line, size_t bound = kMessageTextLimit);

struct FindInFilesRequest {
  std::string text, folder, types;
  bool match_case = false, option = false;
};

// The search through the editor control: the bar cleared and headed, the
// control's results read from a file of our own (removed after), each
// line into the bar; the number of hits, -1 when the results could not
// be read.
long find_in_files(srcgui::CUxoEd2& control, CMessageFrm& frame, const FindInFilesRequest& request);

}  // namespace cinspect
