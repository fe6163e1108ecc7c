// The checker's words for a file that failed: one string for each of the
// fifteen causes of a file error (common/srcgui/model/file_errors.h), each
// a format with the file's name. The checker has one set, for a file that
// could not be opened or made and for one that failed while it was read or
// written alike.
#pragma once

#include <string>

#include "common/srcgui/model/file_errors.h"

namespace cverify {

// By cause: none, generic, file not found, bad path, too many open files,
// access denied, invalid file, remove current folder, folder full, bad
// seek, hardware I/O, sharing violation, lock violation, disk full, end of
// file.
inline constexpr srcgui::FileErrorTexts kCheckerFileErrorTexts = {
    {65143, 65144, 65152, 65153, 65154, 65155, 65156, 65157, 65158, 65159, 65145, 65146, 65147, 65148, 65149, 65600, 65601, 65602, 65603},
    {65143, 65144, 65152, 65153, 65154, 65155, 65156, 65157, 65158, 65159, 65145, 65146, 65147, 65148, 65149, 65600, 65601, 65602, 65603},
};

// Registers the strings and makes them the source tools' file-error texts
// in this process.
void register_file_error_texts();

// The text naming the file and the cause: what stands at the name when it
// is no file (a folder, a device, a FIFO), else the errno value's.
std::string file_error_text(const std::string& path, int error);
// The cause alone ("Access was denied."), for a text that names the file
// in words of its own; of the file at path when one is given.
std::string file_error_cause(int error, const std::string& path = {});
// A box's text as one line of the log: its line breaks become blanks.
std::string log_line_of(std::string text);
// A warning box with that text.
void report_file_error(const std::string& path, int error);
// The text of a folder that could not be made: the heading (message
// 65285), then the folder and the cause.
std::string folder_error_text(int heading, const std::string& folder, int error);

}  // namespace cverify
