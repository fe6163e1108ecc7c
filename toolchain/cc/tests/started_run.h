// A run started as ccores starts one, up to the parser phase's tables,
// with what it prints caught for the test to read.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"

namespace cc {

class StartedRun {
 public:
  StartedRun(const std::vector<std::string>& args, const std::string& source_name) {
    start(args, source_name, nullptr);
  }
  ~StartedRun() {
    run_.reset();
    std::fclose(out_);
  }
  StartedRun(const StartedRun&) = delete;
  StartedRun& operator=(const StartedRun&) = delete;

  CcRun& run() { return *run_; }
  // Everything printed so far.
  std::string printed() { return file_text(out_); }

 protected:
  StartedRun() = default;
  // source nullptr: the run stops before reading a source.
  void start(const std::vector<std::string>& args, const std::string& source_name, std::FILE* source) {
    out_ = std::tmpfile();
    run_->out = out_;
    run_->sink.set_stream(out_);
    pools_init(run_->pools);
    ir_state_bind(run_->ir, run_->pools, run_->phase, run_->program);
    run_->unit = make_unit(run_->ir);
    set_settings_defaults(*run_);
    parse_command_options(*run_, args);
    front_end_phase(*run_, source, source_name);
  }

  std::unique_ptr<CcRun> run_ = std::make_unique<CcRun>();

 private:
  std::FILE* out_ = nullptr;
};

// A whole source text through the front end as t.c; the run's tables stay
// for the test to look at.
class CompiledSource : public StartedRun {
 public:
  CompiledSource(const std::vector<std::string>& args, const std::string& text) {
    std::FILE* source = std::tmpfile();
    std::fputs(text.c_str(), source);
    std::rewind(source);
    start(args, "t.c", source);
    std::fclose(source);
  }
};

}  // namespace cc
