// A simulator session whose interpreter runs DUMP, PRINTF, BATCH and QUIT
// through probes: DUMP records its unit qualifier and first address,
// PRINTF counts, BATCH runs the procedure file the test names (through
// the engine's core operations) and QUIT ends its source.
#pragma once

#include <string>
#include <vector>

#include "debugger/core/interp/command_output.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"

namespace fixture {

struct Probes {
  std::vector<uint32_t> dumped;
  std::vector<uint16_t> units;
  int printed = 0;
  std::string batch;  // the file BATCH runs
  std::string batch_arguments = std::string("\xFF", 1);
};
Probes& probes();

// The command window as a test sees it.
class RecordingOutput : public DebCmdOutputIf {
 public:
  void output(int32_t kind, const std::string& text) override { records.push_back({kind, text}); }
  void command_ended() override { ++ended; }
  struct Record {
    int32_t kind;
    std::string text;
    bool operator==(const Record&) const = default;
  };
  std::vector<Record> records;
  int ended = 0;
};

class InterpFixture : public HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A file in the test's directory.
  std::string write_file(const std::string& name, const std::string& text) { return write_setup(name, text); }
  int run_file(const std::string& path, const std::string& arguments = std::string("\xFF", 1));
  // The text of a message number in the session's language.
  static std::string text_of(uint32_t number);
  // How many command lines hold the text.
  int lines_with(const std::string& text) const;

  CDebCore* core_ = nullptr;
};

}  // namespace fixture
