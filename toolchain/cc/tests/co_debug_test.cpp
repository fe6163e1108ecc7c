// The debug directives of the source-position markers: what each marker
// kind writes, the code labels and their label lines, the line positions
// written once per place, and the stop at an unknown marker.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "toolchain/cc/co/selection/s_debug.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"
#include "tests/run_end.h"
#include "toolchain/cc/tests/file_text.h"

namespace cc {
namespace {

// Builds marker records by hand, passes them to sdb_main and s_debug_epilogue_start, and compares
// the assembler text these print. SetUp prepares a run whose procedure has two linked blocks, and
// a third block stays outside that chain. The steps of a test share run.co.debug, so a line
// position or a code_written flag left by one step decides what the next one prints. A step's text
// is read back from a temporary file, while an internal error is caught as an exit code and a
// printed line.
class Markers : public ::testing::Test {
 public:
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.co.unit = run.unit;
    registers_setup(run);
    out = std::tmpfile();
    run.co.asm_out = out;
    run.co.debug.on = true;
    // Only blocks[0] and blocks[1] can be reached from the procedure. The block named other is
    // left out of the chain on purpose, so that a label pointing at it is foreign to proc.
    proc.first_block = &blocks[0].h;
    blocks[0].h.link = &blocks[1].h;
    for (OudRec& b : blocks) {
      b.h.kind = kKindOud;
      b.flags_b = kBlockGenerate;
    }
    blocks[0].label = 6;
    blocks[1].label = 7;
    other.h.kind = kKindOud;
    other.label = 8;
    run.co.proc = &proc;
  }
  void TearDown() override { std::fclose(out); }

  SibRec* marker(uint8_t kind, uint32_t line = 5) {
    auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
    sib->line = line;
    sib->line_kind = kind;
    return sib;
  }
  SibRec* label(OudRec* block) {
    SibRec* sib = marker(kSibKindCodeLabel);
    sib->symbol = &block->h;
    sib->label_name = char_const(run.ir, "lab", 3);
    return sib;
  }
  // What one step writes.
  std::string written(const std::function<void()>& step) {
    // A new file for each step keeps earlier output out of the result. asm_out has to follow at
    // once, since it would otherwise still point at the closed file; TearDown closes the last one.
    std::fclose(out);
    out = std::tmpfile();
    run.co.asm_out = out;
    step();
    return file_text(out);
  }
  // The run stopped by an internal error: its exit code and its first line.
  std::string stopped(const std::function<void()>& step) {
    testing::internal::CaptureStdout();
    const int code = m513_test::run_end_code(step);
    const std::string printed = testing::internal::GetCapturedStdout();
    return std::to_string(code) + " " + printed.substr(0, printed.find('\n'));
  }

  CcRun run;
  PudRec proc{};
  OudRec blocks[2]{};
  OudRec other{};
  std::FILE* out = nullptr;
};

TEST_F(Markers, EachKindWritesItsDirective) {
  const struct {
    uint8_t kind;
    uint32_t code_flags;
    const char* lines;
  } cases[] = {
      {0, 0, "\t._LINE\t0, 5\n"},
      {89, 0, ""}, {140, 0, ""}, {215, 0, ""}, {222, 0, ""}, {240, 0, ""}, {241, 0, ""},
      // The closing brace is written by the epilogue.
      {216, 0, ""},
      {217, 0, ""}, {218, 0, ""},
      {217, kCodeDebugConfig, "\t._CONFIG\tS, B\n"},
      {218, kCodeDebugConfig, "\t._CONFIG\tE\n"},
  };
  for (const auto& c : cases) {
    run.be.code_flags = c.code_flags;
    run.co.debug.last_line = -1;
    EXPECT_EQ(written([&] { sdb_main(run, marker(c.kind), &blocks[0]); }), c.lines) << int{c.kind};
  }
  EXPECT_EQ(written([&] { s_debug_epilogue_start(run); }), "\t._CONFIG\tE\n\t._LINE\t0, 5\n");
}

TEST_F(Markers, ALinePositionIsWrittenOncePerPlace) {
  EXPECT_EQ(written([&] {
              sdb_main(run, marker(0, 9), &blocks[0]);
              sdb_main(run, marker(0, 9), &blocks[0]);
            }),
            "\t._LINE\t0, 9\n");
  run.co.debug.code_written = true;
  EXPECT_EQ(written([&] { sdb_main(run, marker(0, 9), &blocks[0]); }), "\t._LINE\t0, 9\n");
  // The closing brace's line right after its own marker is not repeated.
  EXPECT_EQ(written([&] {
              sdb_main(run, marker(216, 9), &blocks[0]);
              s_debug_epilogue_start(run);
            }),
            "\t._CONFIG\tE\n");
}

TEST_F(Markers, ACodeLabelNamesItsBlocksLabel) {
  // With this set, the block's own output supplies L_7:, so only the symbol line is expected. The
  // next test leaves it at 0 and gets the L_6: line as well.
  blocks[1].label_needed = 1;
  EXPECT_EQ(written([&] { sdb_main(run, label(&blocks[1]), &blocks[1]); }),
            "\t._SYMBOL\t\"lab\", L, 0, S, \"L_7\"\n");
}

TEST_F(Markers, ALabelWhoseBlockWritesNoLabelLineWritesItHere) {
  EXPECT_EQ(written([&] { sdb_main(run, label(&blocks[0]), &blocks[0]); }),
            "\t._SYMBOL\t\"lab\", L, 0, S, \"L_6\"\nL_6:\n");
}

TEST_F(Markers, ALabelOfAnotherFunctionsBlockWritesNothing) {
  EXPECT_EQ(written([&] { sdb_main(run, label(&other), &blocks[0]); }), "");
}

TEST_F(Markers, AnUnknownKindStopsTheCodeOutput) {
  EXPECT_EQ(stopped([&] { sdb_main(run, marker(99), &blocks[0]); }),
            "16 Internal Error at BE5b@s_debug@sdb_main()@415");
}

}  // namespace
}  // namespace cc
