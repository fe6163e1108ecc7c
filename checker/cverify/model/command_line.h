// The checker's command line: cverify [-@E] [/D] [file ...]. A switch is
// led by '-' or '/' and compared exactly; "/D" is a switch only as that
// word (either case), any other word beginning with '/' is a path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cverify {

class CVerifyCommandLineInfo {
 public:
  void parse(const std::vector<std::string>& args);

  bool english = false;
  bool detail = false;
  // The last argument of each kind wins.
  bool project_given = false, message_given = false, ide_project_given = false;
  std::string project_file, message_file, ide_project_file;
  // Every other file, in order.
  std::vector<std::string> files;
};

// What a file argument or a dropped file is by its extension: only the
// all-lower and all-upper spellings count ("main.Cpj" is a source).
enum class FileKind { kSource, kProject, kMessages, kIdeProject };
FileKind kind_of(std::string_view path);

}  // namespace cverify
