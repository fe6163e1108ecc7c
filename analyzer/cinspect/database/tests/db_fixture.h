// A scratch project for the database tests: a source folder, an output
// folder, and the suite's analyser driver run over the sources.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"
#include "tests/scratch.h"

namespace cinspect::testing {

class DbFolder {
 public:
  DbFolder() {
    root = m513_test::short_dir("cinspect_db_");
    src = root + "/src";
    out = root + "/out";
    std::filesystem::create_directories(src);
    std::filesystem::create_directories(out);
  }
  ~DbFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  DbFolder(const DbFolder&) = delete;
  DbFolder& operator=(const DbFolder&) = delete;

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(out + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
  }
  void source(const std::string& name, const std::string& text) const {
    std::ofstream(src + "/" + name, std::ios::binary | std::ios::trunc) << text;
  }
  // anadrv of the build tree over the sources, its databases into out.
  bool analyse(const std::vector<std::string>& sources, const std::string& family = "742") const {
    std::string command = "cd '" + src + "' && '" M513_BIN_DIR "/anadrv' -arc=" + family + " -c '-dir=" + out + "'";
    for (const std::string& s : sources) command += " '" + s + "'";
    command += " >'" + root + "/log' 2>&1";
    return std::system(command.c_str()) == 0;
  }
  // The output folder with every .q in it on the project's list.
  LoadRequest request() const {
    LoadRequest r{out, {}};
    for (const auto& e : std::filesystem::directory_iterator(out))
      if (e.path().extension() == ".q") r.databaseFiles.push_back(e.path().string());
    return r;
  }

  std::string root, src, out;
};

inline std::string describe(const LoadReport& report) {
  std::string s;
  for (const LoadMessage& m : report.messages)
    s += "\n" + std::to_string(m.textId) + " " + m.insert + ": " + m.detail;
  return s;
}

}  // namespace cinspect::testing
