// A linker run for the unit tests: its work files in a scratch folder, the
// built message file loaded, and the queue on, so that no message ends
// the test's process; the queued lines are read back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scratch.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/options.h"
#include "toolchain/link/driver/link_run.h"
#include "toolchain/link/driver/work_files.h"

namespace lnk_test {

namespace fs = std::filesystem;

class Linker : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and tmpl
    // holds the real folder name afterwards.
    std::string tmpl = (m513_test::scratch_root() / "qlnk-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl + "/";
    // Saved before the change of folder, because TearDown has to return there.
    old_cwd_ = fs::current_path();
    fs::current_path(dir_);
    ::setenv("TMP", (dir_ + "tmp").c_str(), 1);
    ::unsetenv("OPT513");
    ::unsetenv("LIB513");
    // TMP already names this folder, so it is created before make_work_files runs.
    fs::create_directories(dir_ + "tmp");
    run_ = std::make_unique<lnk::LinkRun>();
    run().tool_root = dir_ + "root/";
    lnk::make_work_files(run());
    ASSERT_EQ(msg::load_tool_messages(M513_LINKER_MESSAGES, msg::kLinkerMessages, false, run().diag.sink, run().diag.usage),
              0);
    run().diag.loaded = true;
    run().diag.queue = true;
  }
  void TearDown() override {
    // The work files are closed while their folder still exists; the run object itself lives on
    // until the fixture is destroyed.
    lnk::close_work_files(run());
    // The process leaves the scratch folder before that folder is deleted.
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
    ::unsetenv("TMP");
  }

  lnk::LinkRun& run() { return *run_; }

  // Missing parent folders are made, so rel may name a nested path; binary mode keeps the text's
  // line ends as given.
  void write(const std::string& rel, const std::string& text) {
    fs::path p = fs::path(dir_) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  // The analysis of these arguments; the queued lines it gave.
  std::string analyse(const std::vector<std::string>& args) {
    // The arguments are replaced, not appended, but the rest of the run keeps what earlier calls
    // left in it.
    run().args = args;
    lnk::analyse_options(run());
    return queued();
  }

  // Gives only the text added since the last call: with 40 bytes seen and 55 now in the file, the
  // last 15 come back.
  std::string queued() {
    // The file is read through a second stream, which can't see what is still buffered in the
    // first.
    if (std::FILE* queue = run().diag.sink.queue()) std::fflush(queue);
    std::ifstream in(run().temps.error_stack, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string all = s.str();
    // The clamp keeps substr from throwing if the file has become shorter than seen_.
    std::string fresh = all.substr(std::min(seen_, all.size()));
    seen_ = all.size();
    return fresh;
  }

  // Unlike queued(), this gives the whole record at each call.
  std::string option_record() {
    std::fflush(run().temps.option_record_stream);
    std::ifstream in(run().temps.option_record, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::vector<std::string> input_names() {
    std::vector<std::string> names;
    for (const auto& f : run().inputs) names.emplace_back(f.name);
    return names;
  }

  std::string dir_;

 private:
  fs::path old_cwd_;
  std::unique_ptr<lnk::LinkRun> run_;
  size_t seen_ = 0;
};

}  // namespace lnk_test
