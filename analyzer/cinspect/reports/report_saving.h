// How a report window saves a file: the path it proposes and takes back
// from the save dialog, the questions before an existing file is
// replaced, and the message when a file cannot be written. Every question
// goes through the UI layer's runner, so a test answers it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui/model/prompts.h"

namespace cinspect {

// True when the built-in editor holds a document of exactly this path.
using EditorHolds = std::function<bool(const std::string&)>;

// "<folder>/<title><suffix>", or "<title><suffix>" without a folder.
std::string ProjectFilePath(const std::string& folder, const std::string& title, const std::string& suffix);

// The save dialog with these title and filter texts starting at
// `initial`; the chosen path trimmed of blanks, none when cancelled or
// blank.
std::optional<std::string> AskReportPath(int title, int filter, const std::string& initial, bool overwritePrompt);

// Whether an existing file may be replaced: one the editor holds is
// refused with 3914 (shown with `heldIcon`), any other needs an OK to
// 3647 naming it. True at once when nothing is there.
bool MayReplace(const std::string& path, const EditorHolds& held, ui::Icon heldIcon);

// The text written whole (CR LF line ends); a failure is reported with
// its cause (the list reports).
bool WriteOrReport(std::string_view text, const std::string& path);
// The same, a failure named with 3913 (the global reports).
bool WriteOrSay(std::string_view text, const std::string& path);

// A marked list's option file or header: the chosen name with `ext` when
// it has none, asked over if it exists, then written. `*written` gets the
// path once it is to be written (even when the write fails), so the
// project remembers it; it is left alone when the user declined.
bool WriteReplacing(const std::string& chosen, std::string_view ext, std::string_view text, const EditorHolds& held,
                    std::string* written);

}  // namespace cinspect
