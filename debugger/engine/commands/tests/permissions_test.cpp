/*
 * Checks which commands may run on which kind of target, in which run state and with or without
 * kernel support, and that the permission rows, the language's command list and the handler map
 * agree with one another. The loaded program is played by a set of symbol names, which is all the
 * kernel checks get to see. The first tests call the permission check directly or walk the tables.
 * The last ones go through cmd_line_prepare, where permission comes before parsing and an allowed
 * line gets its unit qualifiers translated.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/vocabulary.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/permissions.h"
#include "debugger/engine/commands/permissions_gate.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// The last three are written to the fake target's debug_type. kNoTarget is the tests' own mark and
// is not written there; bind_kind returns before that.
inline constexpr int kNoTarget = -1, kEmulator = 0, kSimulator = 1, kMonitor = 2;

std::set<std::string>& symbols() {
  static std::set<std::string> s;
  return s;
}
// Every known name gets the same address, since these tests turn only on whether a symbol exists.
int address_of(const char* name, deb_addr* out) {
  if (!symbols().count(name)) return 0;
  *out = deb_addr{0x1000, 0, 0};
  return 1;
}
const ProgramSymbols kSymbols{address_of, nullptr};

class Permissions : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    symbols().clear();
    install_program_symbols(&kSymbols);
  }
  void TearDown() override {
    install_program_symbols(nullptr);
    fake::reset_engine();
  }
  // Binds a target of the kind, or none.
  static void bind_kind(int kind) {
    // The reset comes first even for kNoTarget, so that a target bound by an earlier case is gone.
    // The kind is set before the bind.
    fake::reset_engine();
    if (kind == kNoTarget) return;
    fake::target().debug_type = kind;
    fake::bind();
  }
  // 0, or the one error number the check pushed.
  static uint32_t refusal(int32_t code, int running, int rtos) {
    err_clear();
    const int r = cmd_check_permission(code, running, rtos);
    // The two odd values mark a check that contradicts itself: FFFFFFFF for a command allowed with
    // an error pushed, FFFFFFFE for one refused without any. No case expects either, so both show
    // up as failures.
    if (r == 0) return err_count() == 0 ? 0 : 0xFFFFFFFF;
    EXPECT_EQ(err_count(), 1) << "code " << code;
    return err_count() ? err_number_at(0) : 0xFFFFFFFE;
  }
};

// The rtos value goes to the check as given and is not worked out from the program's symbols. A
// case can therefore have the break flag in its program and still no kernel support.
struct Case {
  const char* what;
  int kind;
  int32_t code;
  int running;
  int rtos;
  std::set<std::string> program;  // the loaded program's symbols
  uint32_t error;                 // 0: allowed
};

TEST_F(Permissions, KindRunStateKernelSupportAndChecksDecide) {
  const std::set<std::string> none;
  const std::set<std::string> task_debug{"k53_tskdbg1"};
  const std::set<std::string> kernel{"k53_tskdbg1", "k53_d_brkflg"};
  // The cases also fix the order of the tests. SHOW DATABREAK on a running monitor gives 287, so
  // the kind comes before the run state; SHOW OBJECT on a running emulator gives 1028, so the run
  // state comes before the kernel. A code without a row gives 1 whatever the target. With no
  // target, running does not matter: GO is allowed.
  const Case cases[] = {
      // No target: only the kernel test and the check functions decide.
      {"GO running, no target", kNoTarget, 79, 1, 0, none, 0},
      {"SET REGISTER running, no target", kNoTarget, 118, 1, 0, none, 0},
      {"SET INPORT, no target", kNoTarget, 106, 0, 0, none, 0},
      {"SHOW OBJECT, no target, no kernel", kNoTarget, 160, 0, 0, none, 287},
      {"SHOW OBJECT, no target, kernel", kNoTarget, 160, 1, 1, none, 0},
      {"SET SBREAK, no target, no break flag", kNoTarget, 121, 1, 1, task_debug, 287},
      {"SET SBREAK, no target, break flag", kNoTarget, 121, 0, 1, kernel, 0},
      // Running rows of each kind.
      {"SHOW VERIFYMODE on a running monitor", kMonitor, 185, 1, 0, none, 0},
      {"ENABLE VERIFYMODE on a running monitor", kMonitor, 72, 1, 0, none, 1028},
      {"ENABLE VERIFYMODE on a stopped monitor", kMonitor, 72, 0, 0, none, 0},
      {"SHOW VERIFYMODE on the simulator", kSimulator, 185, 0, 0, none, 287},
      {"ENABLE VERIFYMODE on the simulator", kSimulator, 72, 0, 0, none, 287},
      {"GO while the emulator runs", kEmulator, 79, 1, 0, none, 1028},
      {"SET BREAK while the emulator runs", kEmulator, 93, 1, 0, none, 0},
      {"SET BREAK while the simulator runs", kSimulator, 93, 1, 0, none, 1028},
      {"SHOW DATABREAK on a running monitor", kMonitor, 142, 1, 0, none, 287},
      {"SHOW TIMER while the simulator runs", kSimulator, 177, 1, 0, none, 0},
      {"SHOW TIMER while the monitor runs", kMonitor, 177, 1, 0, none, 1028},
      {"SHOW SAMPLING while the emulator runs", kEmulator, 168, 1, 0, none, 0},
      {"SET SAMPLING on the simulator", kSimulator, 120, 0, 0, none, 287},
      {"SHOW CALLS while the simulator runs", kSimulator, 139, 1, 0, none, 1028},
      {"SHOW INPORT while the simulator runs", kSimulator, 152, 1, 0, none, 0},
      {"SEARCH TRACE on the monitor", kMonitor, 90, 0, 0, none, 287},
      {"SEARCH TRACE while the simulator runs", kSimulator, 90, 1, 0, none, 1028},
      // The kernel commands.
      {"SHOW OBJECT on the emulator without the kernel", kEmulator, 160, 0, 0, none, 287},
      {"SHOW OBJECT on the simulator without the kernel", kSimulator, 160, 0, 0, none, 287},
      {"SHOW OBJECT on the monitor without the kernel", kMonitor, 160, 0, 0, none, 287},
      {"SHOW OBJECT while the emulator runs: the run state first", kEmulator, 160, 1, 0, none, 1028},
      {"SYSTEMCALL with the kernel", kSimulator, 189, 0, 1, task_debug, 0},
      {"SET SBREAK without the break flag", kSimulator, 121, 0, 1, task_debug, 287},
      {"SHOW SBREAK without the break flag", kEmulator, 169, 0, 1, task_debug, 287},
      {"CANCEL XBREAK without the break flag", kMonitor, 23, 0, 1, task_debug, 287},
      {"SET XBREAK with the break flag", kSimulator, 133, 0, 1, kernel, 0},
      {"SET SBREAK with the flag but no kernel support", kSimulator, 121, 0, 0, kernel, 287},
      // Codes without a row.
      {"CANCEL TRACE", kEmulator, 20, 0, 0, none, 1},
      {"CANCEL SYNCHRONOUS", kSimulator, 19, 0, 0, none, 1},
      {"CANCEL TRACE, no target", kNoTarget, 20, 0, 1, none, 1},
      {"code 0", kSimulator, 0, 0, 0, none, 1},
      {"an unknown code", kSimulator, 999, 0, 0, none, 1},
  };
  for (const Case& c : cases) {
    bind_kind(c.kind);
    symbols() = c.program;
    // Done after the program's symbols are swapped, so that the kernel's symbols are looked up in
    // this case's set.
    rtos_symbols_reset(0);
    EXPECT_EQ(refusal(c.code, c.running, c.rtos), c.error) << c.what;
  }
}

// Every row names a command of the language; the language's commands
// without a row are exactly CANCEL SYNCHRONOUS and CANCEL TRACE.
TEST_F(Permissions, RowsCoverTheLanguagesCommands) {
  const auto rows = cmd_permission_rows();
  // SEARCH TRACE has two rows, so 169 rows make 168 different codes. With the two commands that
  // have no row this gives the 170 handled ones.
  EXPECT_EQ(rows.size(), 169u);
  std::set<int32_t> language;
  // The command list ends at an entry with code 0, which is why 0 cannot be a command.
  for (const cmd_pair* c = kCmdCommands; c->code; ++c) language.insert(int32_t(c->code));
  std::set<int32_t> with_row;
  int search_trace = 0;
  for (const CmdPermissionRow& row : rows) {
    EXPECT_TRUE(language.count(row.code)) << row.code;
    // A second row for a code fails here unless it is 90; the count below then holds 90 to exactly
    // two rows.
    EXPECT_TRUE(with_row.insert(row.code).second || row.code == 90) << "twice: " << row.code;
    if (row.code == 90) ++search_trace;
  }
  EXPECT_EQ(search_trace, 2);
  std::set<int32_t> without;
  for (int32_t code : language)
    if (!with_row.count(code)) without.insert(code);
  EXPECT_EQ(without, (std::set<int32_t>{19, 20}));
}

// The handler map holds exactly the language's 170 handled commands: every
// command with a permission row has a handler, and so have CANCEL
// SYNCHRONOUS and CANCEL TRACE, which have no row.
TEST_F(Permissions, EveryCommandHasExactlyOneHandler) {
  // Written out in full and not taken from the map, so that a handler added or lost shows as a
  // difference. Whoever adds a command has to extend this list and both counts.
  const std::set<int32_t> handled{
      1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32,
      33, 36, 38, 39, 41, 44, 46, 47, 48, 49, 51, 52, 53, 54, 55, 57, 59, 60, 62, 65, 67, 68, 69, 70, 72, 73, 74, 75,
      76, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 92, 93, 97, 98, 100, 101, 102, 103, 105, 106, 107, 108,
      109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 131,
      132, 133, 134, 136, 139, 141, 142, 144, 145, 146, 148, 151, 152, 153, 154, 155, 156, 158, 159, 160, 161, 162,
      163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 183, 184, 185,
      186, 187, 188, 189, 190, 191, 194, 195, 196, 197, 198, 199, 200, 206, 207, 208, 209, 210, 211, 212, 213};
  // Guards the list itself: a number typed twice would vanish in the set and leave fewer than 170.
  ASSERT_EQ(handled.size(), 170u);
  EXPECT_EQ(cmd_handler_count(), 170u);
  std::set<int32_t> mapped;
  // The highest handled code is 213, so 256 covers them all. A handler beyond that would escape
  // this loop but not the count above.
  for (int32_t code = 0; code < 256; ++code)
    if (cmd_handler_for(code)) mapped.insert(code);
  EXPECT_EQ(mapped, handled);
  for (const CmdPermissionRow& row : cmd_permission_rows()) EXPECT_TRUE(cmd_handler_for(row.code)) << row.code;
  EXPECT_TRUE(cmd_handler_for(19));
  EXPECT_TRUE(cmd_handler_for(20));
}

// Only the six break rows of the kernel carry a check, and only rows of
// kernel commands lack the no-kernel flag.
TEST_F(Permissions, ChecksAndKernelRows) {
  // Eight rows need the kernel, and six of them also carry a check. The other two, 160 and 189,
  // need only kernel support, which is why SYSTEMCALL passes above with the task debug symbol
  // alone.
  std::set<int32_t> checked, kernel_only;
  for (const CmdPermissionRow& row : cmd_permission_rows()) {
    if (row.check) checked.insert(row.code);
    if (!(row.flags & PERM_NO_RTOS)) kernel_only.insert(row.code);
  }
  EXPECT_EQ(checked, (std::set<int32_t>{17, 23, 121, 133, 169, 187}));
  EXPECT_EQ(kernel_only, (std::set<int32_t>{17, 23, 121, 133, 160, 169, 187, 189}));
}

// The three steps add one thing at a time: nothing bound, then a target whose program lacks the
// symbol, then the symbol itself. The last needs the kernel symbols reset, as the set changed
// after the target was bound.
TEST_F(Permissions, KernelSupportNeedsTheTaskDebugSymbol) {
  EXPECT_EQ(cmd_rtos_support(), 0);  // no session
  bind_kind(kSimulator);
  EXPECT_EQ(cmd_rtos_support(), 0);
  symbols() = {"k53_tskdbg1"};
  rtos_symbols_reset(0);
  EXPECT_EQ(cmd_rtos_support(), 1);
}

// The interpreter's road: a refused line is not parsed, an allowed one
// reaches its handler with the unit qualifiers translated.
class CommandGate : public Permissions {
 protected:
  // The base class prepares the engine and the symbols first. The command tables are installed
  // only if none are, and TearDown leaves them for the next test.
  void SetUp() override {
    Permissions::SetUp();
    if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  }
  // The code, or "error N..." with every number pushed.
  static std::string prepare(const char* text, int running, cmd_args* args) {
    err_clear();
    char line[256];
    std::snprintf(line, sizeof line, "%s", text);
    // Kernel support is passed as 0, so a command that needs the kernel would be refused through
    // this helper.
    const int code = cmd_line_prepare(line, running, 0, args);
    if (code > 0) return std::to_string(code);
    // The numbers follow in the order they are held, as in "error 1028". An exact comparison
    // therefore also proves that no other error was pushed.
    std::string got = "error";
    for (int i = 0; i < err_count(); ++i) {
      got += ' ';
      got += std::to_string(err_number_at(i));
    }
    return got;
  }
};

TEST_F(CommandGate, RefusedLineReportsNoArgumentError) {
  bind_kind(kEmulator);
  cmd_args args;
  // The arguments are broken on purpose. Had the line been parsed before the permission check, the
  // parser's error would stand beside 1028 or in its place.
  EXPECT_EQ(prepare("GO ((zz,,,", 1, &args), "error 1028");
  EXPECT_EQ(prepare("CANCEL TRACE", 0, &args), "error 1");
  // Stopped, the same line gets as far as the parser.
  const std::string stopped = prepare("GO ((zz,,,", 0, &args);
  // Which number the parser gives is left open. It matters only that the line fails and that the
  // run state is not the reason.
  EXPECT_NE(stopped, "79");
  EXPECT_NE(stopped.find("error"), std::string::npos);
  EXPECT_EQ(stopped.find("1028"), std::string::npos);
}

TEST_F(CommandGate, UnitQualifiersReachTheHandlerTranslated) {
  bind_kind(kSimulator);
  struct UnitCase {
    const char* line;
    uint16_t unit;
  };
  const UnitCase cases[] = {
      {"DUMP /BYTE 200", kQualByteUnit},
      {"DUMP /WORD 200", kQualWordUnit},
      {"DUMP /LONG 200", kQualLongUnit},
  };
  for (const UnitCase& c : cases) {
    cmd_args args;
    ASSERT_EQ(prepare(c.line, 0, &args), "55") << c.line;
    int found = 0;
    // All 16 slots are searched, as the qualifier's place is not fixed. The parser's number must
    // be gone and the unit must stand there once: a translation that added the unit and kept the
    // old number would fail.
    for (int slot = 0; slot < 16; ++slot) {
      EXPECT_NE(args.quals[slot], 14) << c.line;
      EXPECT_NE(args.quals[slot], 101) << c.line;
      EXPECT_NE(args.quals[slot], 56) << c.line;
      if (args.quals[slot] == c.unit) ++found;
    }
    EXPECT_EQ(found, 1) << c.line;
    cmd_args_free(&args);
  }
}

}  // namespace
