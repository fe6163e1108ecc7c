// A report's file written whole: the text with each line feed stored as
// a carriage return and line feed, under a work name renamed over the
// target once complete, so a failure leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

#include "common/srcgui/model/file_errors.h"

namespace cinspect {

bool WriteReportFile(std::string_view text, const std::string& path, srcgui::FileException* error);

// A chosen name trimmed of blanks on both sides.
std::string TrimBlanks(std::string_view s);
// The path with ".ext" added when its file name has no dot at all.
std::string WithDefaultExtension(const std::string& path, std::string_view ext);

}  // namespace cinspect
