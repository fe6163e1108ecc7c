// The condition SEARCH TRACE hands the emulator, which no console run
// shows whole, and the listing of its hits.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/trace_list_file.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/qualifier_translation.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"
#include "tests/scratch.h"

namespace {

std::vector<std::string> g_lines;
void keep_line(const char* line) { g_lines.emplace_back(line); }

HostServices host() {
  HostServices h{};
  h.print_line = keep_line;
  return h;
}
const HostServices kHost = host();

// The first error the line leaves, 0 when none.
uint32_t run_line(const char* text) {
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  char line[256];
  std::snprintf(line, sizeof line, "%s", text);
  err_clear();
  const int code = cmd_lookup(line);
  cmd_args args;
  // 0xFFFF marks a line that failed before its handler without leaving an error, so it cannot be
  // taken for the 0 of success.
  if (code <= 0 || cmd_parse_args(line, &args) < 0) return err_count() ? err_number_at(0) : 0xFFFF;
  cmd_translate_qualifiers(&args);
  if (CmdHandler h = cmd_handler_for(code)) h(&args);
  cmd_args_free(&args);
  return err_count() ? err_number_at(0) : 0;
}

// Host services and the fake target are shared by the whole process, so TearDown puts both back
// and a test starts with emulator(), which also empties g_lines.
class TraceSearch : public ::testing::Test {
 protected:
  void TearDown() override {
    install_host_services(nullptr);
    fake::reset_engine();
  }
  // Data frames -4 to 3 (target indexes 0 to 7) on an emulator model.
  static void emulator(int32_t model, int32_t kind = 0) {
    fake::reset_engine();
    fake::Target& t = fake::target();
    t.debug_type = kind;
    t.monitor_id = model;
    t.trace_status[1] = 1;
    // 5 counts the frames -4 to 0 and 3 the frames 1 to 3, eight in all, so a frame's target index
    // is its number plus 4.
    t.trace_status[7] = t.trace_status[9] = 5;
    t.trace_status[8] = t.trace_status[10] = 3;
    fake::bind();
    install_host_services(&kHost);
    g_lines.clear();
  }
};

TEST_F(TraceSearch, TheConditionCarriesAddressDataAccessAndStart) {
  struct Case {
    const char* line;
    uint32_t error;
    const char* search;  // the first search's log entry, "" for none
  };
  // Access adds 1 for read, 2 for write and 4 for code: 7 without qualifiers, 3 for /READ /WRITE.
  // f=1 starts at index 1 + 4 = 5, while f=-30 lies before the first frame and starts at 0. Byte
  // 12 at the odd address 101 moves to 1200 under mask FF00; /BYTE at 100 cuts 1234 to 34 under
  // 00FF. With /LEVEL both masks are 0, so neither address nor data takes part.
  const Case cases[] = {
      {"SEARCH TRACE 100", 0, "TrcSearch(0..7,000100&FFFFFF,d=000000&000000,a=7,l=0)"},
      {"SEARCH TRACE 100&=FF00, d=5&=F", 0, "TrcSearch(0..7,000100&00FF00,d=000005&00000F,a=7,l=0)"},
      {"SEARCH TRACE 100, d=1234", 0, "TrcSearch(0..7,000100&FFFFFF,d=001234&00FFFF,a=7,l=0)"},
      // An odd address is the high byte of the bus word.
      {"SEARCH TRACE 101, d=12", 0, "TrcSearch(0..7,000101&FFFFFF,d=001200&00FF00,a=7,l=0)"},
      {"SEARCH TRACE /BYTE 100, d=1234", 0, "TrcSearch(0..7,000100&FFFFFF,d=000034&0000FF,a=7,l=0)"},
      {"SEARCH TRACE /WORD 101, d=12", 6, ""},
      {"SEARCH TRACE /READ /WRITE 100", 0, "TrcSearch(0..7,000100&FFFFFF,d=000000&000000,a=3,l=0)"},
      {"SEARCH TRACE /CODE 100", 0, "TrcSearch(0..7,000100&FFFFFF,d=000000&000000,a=4,l=0)"},
      {"SEARCH TRACE /WRITE /CODE 100", 3, ""},
      {"SEARCH TRACE 100, f=1", 0, "TrcSearch(5..7,000100&FFFFFF,d=000000&000000,a=7,l=0)"},
      {"SEARCH TRACE 100, f=-30", 0, "TrcSearch(0..7,000100&FFFFFF,d=000000&000000,a=7,l=0)"},
      {"SEARCH TRACE /LEVEL f=0", 0, "TrcSearch(4..7,000000&000000,d=000000&000000,a=7,l=1)"},
      {"SEARCH TRACE /LEVEL /BYTE f=0", 2, ""},
      {"SEARCH TRACE /RAWDATA 100", 2, ""},
  };
  for (const Case& c : cases) {
    // A new target for each case means the log holds only that case's searches.
    emulator(328);
    EXPECT_EQ(run_line(c.line), c.error) << c.line;
    EXPECT_EQ(fake::calls("TrcSearch(").substr(0, std::string(c.search).size()), c.search) << c.line;
  }
}

// After each hit the search goes on from the next frame, until the hit
// the target calls the last; each hit's frame is read for its line.
TEST_F(TraceSearch, EachHitIsReadAndTheSearchGoesOnAfterIt) {
  emulator(328);
  // Hits at 2 and 6 give searches from 0 and from 3; 6 is the last hit, so no search from 7
  // follows.
  fake::target().trace_hits = {2, 6};
  EXPECT_EQ(run_line("SEARCH TRACE 100"), 0u);
  EXPECT_EQ(fake::calls("TrcSearch("),
            "TrcSearch(0..7,000100&FFFFFF,d=000000&000000,a=7,l=0); "
            "TrcSearch(3..7,000100&FFFFFF,d=000000&000000,a=7,l=0)");
  EXPECT_EQ(fake::calls("TrcRead("), "TrcRead(2,1); TrcRead(6,1)");
  emulator(328);
  fake::target().trace_hits = {2, 6};
  EXPECT_EQ(run_line("SEARCH TRACE /ONEFRAME 100"), 0u);
  // /ONEFRAME stops at the first hit, so frame 6 is not read.
  EXPECT_EQ(fake::calls("TrcRead("), "TrcRead(2,1)");
  emulator(328);
  // No hits are set here: finding nothing prints a line but leaves no error.
  EXPECT_EQ(run_line("SEARCH TRACE 100"), 0u);
  EXPECT_EQ(g_lines, std::vector<std::string>{"Not found"});
}

TEST_F(TraceSearch, ModelsAndKindsRefuseWhatTheyLack) {
  struct Case {
    int32_t kind, model;
    const char* line;
    uint32_t error;
  };
  // Kind 0 is the emulator and 1 the simulator; model 0 is the base family. 2 refuses a qualifier,
  // 3 the syntax, 287 the kind of target. The reversed range 3..1 gives 25 in a listing but passes
  // with /TIME.
  const Case cases[] = {
      {0, 336, "SEARCH TRACE /READ 100", 287},   {0, 336, "SEARCH TRACE /BYTE 100", 287},
      {0, 336, "SEARCH TRACE /CYCLE 100", 2},    {0, 336, "SEARCH TRACE /RAWDATA 100", 0},
      {1, 0, "SEARCH TRACE /READ 100", 287},     {1, 0, "SEARCH TRACE /INSTRUCTION 100", 287},
      {0, 328, "SHOW TRACE /NEXT", 2},           {0, 328, "SHOW TRACE /MERIDAX", 3},
      {0, 0, "SHOW TRACE /MERIDAX /FILE", 2},    {0, 328, "SHOW TRACE /MERIDAX /FILE /APPEND", 3},
      {0, 320, "SET TRACE /FULL", 2},            {0, 0, "SET TRACE /STOP", 287},
      {0, 328, "ENABLE TRACE /VERBOSE /LOOP", 2}, {0, 336, "ENABLE TRACE /VERBOSE", 2},
      {0, 336, "DISABLE TRACE /COMPRESS", 2},    {0, 0, "ENABLE TRACE /CODE", 2},
      {0, 328, "SHOW TRACE /TIME 3..1", 0},       {0, 328, "SHOW TRACE 3..1", 25},
  };
  for (const Case& c : cases) {
    // The model comes first here, though the case lists the kind first.
    emulator(c.model, c.kind);
    EXPECT_EQ(run_line(c.line), c.error) << c.kind << " " << c.model << " " << c.line;
  }
}

// In the internal-ROM real-time mode only the bus-cycle form is listed.
TEST_F(TraceSearch, TheInstructionFormNeedsTheNormalRunMode) {
  emulator(328);
  // Set after emulator(), whose reset would put it back.
  fake::target().run_mode = 1;
  EXPECT_EQ(run_line("SEARCH TRACE /INSTRUCTION 100"), 1041u);
  EXPECT_EQ(run_line("SHOW TRACE /INSTRUCTION"), 1041u);
}

std::string g_module;
const char* module_name() { return g_module.c_str(); }
// Fails without an error of its own, so the 515 expected below must come from the check made
// before the opener.
int refuse_listing(const char*, int32_t) { return -1; }

// Neither form of the listing file may replace the program being debugged.
TEST_F(TraceSearch, TheListingFileNeverReplacesTheLoadedModule) {
  emulator(328);
  const m513_test::ScratchDir scratch("trace_listing_file");
  const std::string dir = scratch.path().string();
  CoreOperations core{};
  core.load_module_name = module_name;
  core.list_open = refuse_listing;
  // The table is a local installed by its address, so it is removed again before the test returns.
  install_core_operations(&core);
  // prog.abs takes the text listing's path and prog.STB, by its ending, the raw file's; each path
  // has its own check for the loaded module.
  for (const char* name : {"prog.abs", "prog.STB"}) {
    g_module = dir + "/" + name;
    std::ofstream(g_module) << "module";
    err_clear();
    EXPECT_EQ(DebListOpen(g_module.c_str(), 0, 0, 0), -1) << name;
    EXPECT_EQ(err_number_at(0), 515) << name;
    std::ifstream in(g_module);
    std::string text;
    in >> text;
    // A refusal that came after opening the file for writing would have lost this text.
    EXPECT_EQ(text, "module") << name;
  }
  install_core_operations(nullptr);
}

}  // namespace
