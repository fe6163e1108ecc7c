// The response file of the front ends the drivers start (ccores, ppcores,
// chkcpp): "-f FILE" first stands for the words of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

// "-f <file>" first: argv[0], the file's arguments, then the arguments
// after the file's name; the file's error text when it cannot be read.
struct ResponseFile {
  std::vector<std::string> args;
  std::string error;  // "name: text", empty when read
};
ResponseFile read_response_file(const std::vector<std::string>& argv);
// The arguments of a response file's text.
std::vector<std::string> split_response_text(std::string_view text);

}  // namespace frame
