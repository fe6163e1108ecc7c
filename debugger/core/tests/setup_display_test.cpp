// What the debug windows show, kept in the set-up file's "Window"
// section: a save and load round trip and the values a file gets wrong.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/state/setup_record.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/text/numbers.h"

namespace {

using fixture::HostFixture;

// Ends in a newline so that a test can append its "[Window]" section directly.
constexpr const char* kDebugType = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n";

// Joins the four fields with slashes: address 0x100, mode 2, ascii 0 and 16 bytes a line give
// "256/2/0/16".
std::string pane(const MemoryPane& p) {
  return std::to_string(p.address.address) + "/" + std::to_string(p.mode) + "/" + std::to_string(p.ascii) + "/" +
         std::to_string(p.line_bytes);
}

// Every value of the section, one text to compare.
std::string shown(const CDebSetup& s) {
  const WindowDisplay& d = s.display();
  // std::to_string writes decimal whatever radix_set was given, so a difference in this text is a
  // difference in the values and not in how they are printed.
  std::string out = "asm " + std::to_string(d.assembly_address.address) + " cov " +
                    std::to_string(d.assembly_coverage) + "|mem " + pane(d.memory.first) + " " +
                    pane(d.memory.second) + " split " + std::to_string(d.memory.split_row) + "|rmem " +
                    pane(d.realtime_memory.first) + " " + pane(d.realtime_memory.second) + " split " +
                    std::to_string(d.realtime_memory.split_row) + "|trace " + std::to_string(d.trace_view_mode) + "|";
  for (uint16_t r : d.register_selection) out += "reg " + std::to_string(r) + "|";
  // The list's index is part of the label, so an entry that comes back in the wrong watch list
  // changes the text.
  for (size_t i = 0; i < 4; ++i)
    for (const std::string& w : d.watch_lists[i]) out += "watch" + std::to_string(i) + " " + w + "|";
  out += "limit " + std::to_string(d.history_limit) + "|";
  for (const std::string& h : d.history) out += "history " + h + "|";
  for (int32_t m : {d.source_display, d.source_multi, d.source_ask, d.source_active, d.source_coverage,
                    d.module_sort, d.module_coverage})
    out += std::to_string(m) + " ";
  const SetupColours& c = s.colours();
  for (uint32_t k : {c.source_pc, c.source_scope, c.source_back_trace, c.register_change, c.memory_change,
                     c.source_executed, c.source_unexecuted})
    out += std::to_string(k) + " ";
  for (uint32_t k : c.memory_marks) out += std::to_string(k) + " ";
  return out;
}

class SetupDisplay : public HostFixture {
 protected:
  // EndWrite follows Save before the file is read back. The checks are EXPECT, since gtest's fatal
  // assertions cannot be used in a function that returns a value.
  std::string save(CDebSetup& s, const std::string& path) {
    EXPECT_EQ(s.Save(path.c_str()), 0);
    EXPECT_EQ(s.EndWrite(), 0);
    return read_file(path);
  }
};

TEST_F(SetupDisplay, EveryValueSavesAndLoadsBackInAnotherRadix) {
  const std::string path = write_setup("display.sup", std::string(kDebugType) + "[Window]\n");
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  WindowDisplay& d = s.display();
  d.assembly_address.address = 0xFF0010;
  d.memory.first = MemoryPane{{0x100, 0, 0}, 2, 0, 16};
  d.memory.second = MemoryPane{{0x8000, 0, 0}, 3, 1, 8};
  d.memory.split_row = 5;
  d.realtime_memory.first = MemoryPane{{0x200, 0, 0}, 1, 0, 0};
  // Mode -1 is also what an unreadable mode loads as, so it has to survive the round trip like any
  // other value.
  d.realtime_memory.second = MemoryPane{{0x300, 0, 0}, -1, 1, 0};
  d.realtime_memory.split_row = 2;
  d.trace_view_mode = 3;
  d.register_selection = {1, 7, 300};
  // One entry has a comma and a blank inside its brackets; it must come back as one piece.
  d.watch_lists = {{{"[i],00000000,0,0 0"}, {"[a, b],00000000,0,0 0"}, {"[k],00000000,0,0 0"}, {"[m],0,0,0 0"}}};
  d.history_limit = 50;
  d.history = {"go", "step 2"};
  // These differ from the defaults that the tests below read for two of them (display 1, sort 3
  // against 1), so a value the save dropped would show up.
  d.source_display = 0, d.source_ask = 0, d.module_sort = 3;
  s.colours().source_scope = 0x123456;
  s.colours().memory_marks[6] = 0x010203;
  // Saving under radix 10 and loading under 16 shows that the file does not depend on the user's
  // radix. A register 300 written in bare decimal and read as hexadecimal would come back as 768.
  radix_set(10);
  const std::string saved = save(s, path);
  radix_set(16);
  CDebSetup t;
  ASSERT_EQ(t.Load(path.c_str()), 0);
  // The saved file is printed on failure, which tells a wrong save from a wrong load.
  EXPECT_EQ(shown(t), shown(s)) << saved;
  EXPECT_EQ(err_count(), 0);
  // The simulator's coverage memory is off: the coverage modes are not
  // its to write.
  EXPECT_EQ(saved.find("Coverage Mode"), std::string::npos) << saved;
}

TEST_F(SetupDisplay, AnUnsplitMemoryWindowDeletesItsSecondPane) {
  const std::string path = write_setup(
      "split.sup", std::string(kDebugType) +
                       "[Window]\nMemory Address2=H'100\nMemory Mode2=1\nMemory Ascii2=0\nMemory Line Byte2=8\n"
                       "RMemory Address2=H'100\nWatch Variable0=a\nWatch Variable1=b\nWatch Variable2=c\n"
                       "Watch Variable3=d\n");
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  // Two entries replace the four that were loaded, so the save has to delete variables 2 and 3 as
  // well as rewrite 0 and 1; otherwise the next load would bring back c and d.
  s.SetWatchList(0, {"x", "y"});
  const std::string saved = save(s, path);
  // These are searched as parts of a line, so "Address2" covers both the Memory and the RMemory
  // key.
  for (const char* gone : {"Address2", "Mode2", "Ascii2", "Line Byte2", "Watch Variable2", "Watch Variable3"})
    EXPECT_EQ(saved.find(gone), std::string::npos) << gone << "\n" << saved;
  EXPECT_NE(saved.find("Watch Variable0=x\r\nWatch Variable1=y\r\n"), std::string::npos) << saved;
}

TEST_F(SetupDisplay, ValuesAFileGetsWrongTakeTheirDefaults) {
  const std::string path = write_setup(
      "wrong.sup", std::string(kDebugType) +
                       "[Window]\nSource Scope Color=1 2 3\nSource PC Color=red\nAbs Sort Mode=7\n"
                       "Memory Mode=(\nMemory Line Byte=H'1FF\nAssembly Address=nowhere\nTrace ViewMode=zz\n");
  CDebSetup s;
  // A value set beforehand shows that a bad address is replaced with 0 and does not just leave the
  // old one standing.
  s.display().assembly_address.address = 0x1234;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  // Wrong values are replaced silently; the load succeeds and counts no error.
  EXPECT_EQ(err_count(), 0);
  const SetupColours& c = s.colours();
  // Three numbers are red, green and blue with red in the low byte: 1, 2, 3 make 0x030201. The
  // word "red" is no number, so the PC colour below falls back to its default.
  EXPECT_EQ(c.source_scope, 0x030201u);
  EXPECT_EQ(c.source_back_trace, 0xFF00FFu);
  EXPECT_EQ(c.source_pc, 0x00FFFFu);
  const WindowDisplay& d = s.display();
  // 7 is not a sort mode, so the default 1 is taken.
  EXPECT_EQ(d.module_sort, 1);
  EXPECT_EQ(d.memory.first.mode, -1);
  // H'1FF is 511 and comes back as 255, the most a byte holds.
  EXPECT_EQ(d.memory.first.line_bytes, 0xFF);
  EXPECT_EQ(d.assembly_address.address, 0u);
  EXPECT_EQ(d.trace_view_mode, -1);
  EXPECT_EQ(d.source_display, 1);
}

// A window's switch written as a number is not "Enable": it reads as off,
// not as its default, and the next save writes the word.
TEST_F(SetupDisplay, ASwitchWrittenAsANumberReadsOffAndSavesAsAWord) {
  const std::string path = write_setup("numbers.sup", std::string(kDebugType) +
                                                          "[Window]\nFlag=Enable\nSource Display Mode=1\n"
                                                          "Source Ask Mode=enable\nSource Multi Mode=\n");
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  const WindowDisplay& d = s.display();
  // Three different outcomes: "1" is not the word and reads as off, "enable" counts in spite of
  // its small letters, and an empty value takes the default, which is on.
  EXPECT_EQ(d.source_display, 0);
  EXPECT_EQ(d.source_ask, 1);
  EXPECT_EQ(d.source_multi, 1);
  const std::string saved = save(s, path);
  // The save writes what was understood, so the 1 in the file becomes Disable.
  EXPECT_NE(saved.find("Source Display Mode=Disable\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Source Ask Mode=Enable\r\n"), std::string::npos) << saved;
  CDebSetup again;
  ASSERT_EQ(again.Load(path.c_str()), 0);
  EXPECT_EQ(shown(again), shown(s));
}

}  // namespace

namespace {

// A kind without a kept text colour takes the window-text colour, but the
// disassembly window's default is blue; a section its flag turns off
// reads nothing back and leaves every kind the system colours.
TEST_F(SetupDisplay, WithoutAKeptTextColourTheDisassemblyIsBlue) {
  // One file and the text colour expected from it for one window kind.
  struct Row {
    const char* window;
    int32_t kind;
    uint32_t text;
  };
  // Blue is the high byte, 0xFF0000. The kept 255 is decimal and is therefore red, the low byte;
  // with the flag on Disable even the disassembly window gets black.
  const Row rows[] = {
      {"[Window]\n", 0x1002, 0xFF0000},
      {"[Window]\n", 0x1003, 0x000000},
      {"[Window]\n", 0x2000, 0x000000},
      {"[Window]\nFlag=Enable\nAssemblyFGColor=255\n", 0x1002, 255},
      {"[Window]\nFlag=Disable\n", 0x1002, 0x000000},
  };
  int n = 0;
  // Each row has a set-up object and a file of its own, so no colour carries over from the row
  // before.
  for (const Row& r : rows) {
    CDebSetup s;
    const std::string name = "colour" + std::to_string(n++) + ".sup";
    ASSERT_EQ(s.Load(write_setup(name, std::string(kDebugType) + r.window).c_str()), 0);
    // Index 0 asks for the text colour and 1 for the background, which stays white in each row,
    // even where a text colour is kept.
    EXPECT_EQ(s.GetWindowColor(r.kind, 0), r.text) << r.window << std::hex << r.kind;
    EXPECT_EQ(s.GetWindowColor(r.kind, 1), 0xFFFFFFu) << r.window << std::hex << r.kind;
  }
}

}  // namespace
