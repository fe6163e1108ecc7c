// The message pane's files: a message file opened into the list, the
// list saved into its file or a chosen one, the list closed (offered for
// saving first when it never was), and the log saved. The questions go
// through the UI layer's runner.
#pragma once

#include <optional>
#include <string>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/messages/message_list.h"

namespace cverify::messages {

// The working copy the display commands rebuild the list from.
std::string temp_message_file(const CheckerApp& app);
// A message file (*.cmg) to open or to save into; none when cancelled.
std::optional<std::string> ask_message_file(bool save, const std::string& initial);
// A message file into the list (the command line's, or the open
// command's choice), every filter off; the display commands rebuild from
// it afterwards.
bool open_message_file(MessageList& list, const CheckerApp& app, const std::string& path);
// Save As: the chosen name (".cmg" added when it has no extension)
// becomes the list's file.
void save_message_file_as(MessageList& list);
// Save: into the list's file, or Save As for a list never saved.
void save_message_file(MessageList& list);
// Close: a list never saved that holds findings is offered for saving
// before it goes.
void close_message_file(MessageList& list);
// The log's text into a chosen file; a file that cannot be written is
// named.
void save_log_file(const std::string& text);

}  // namespace cverify::messages
