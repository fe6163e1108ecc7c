// The set-up record's user settings in the host's profile (switches,
// dialog folders, window fonts), its shared fonts, window lists and the
// flag of the files a save names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "debugger/core/state/setup_record.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/text/numbers.h"
#include "platform/registry_store.h"

namespace {

using fixture::HostFixture;

// The tests open a store at this root and pass the sections below with each key. ReadRegistry and
// WriteRegistry have to use the same names, or the values set here would read as absent.
constexpr const char* kRoot = "Software\\Kelvora\\Meridax\\Meridax513";
constexpr const char* kMode = "debugger\\Mode\\Cmn";
constexpr const char* kFile = "debugger\\File";
constexpr const char* kWindow = "debugger\\Window";

class SetupProfile : public HostFixture {
 protected:
  // Stores opened one after another in a test share this path, so a later one sees what an earlier
  // one left in the file.
  std::string store_file() const { return dir_ + "profile.reg"; }
};

TEST_F(SetupProfile, SwitchesReadAsTheirTextsSay) {
  // value text (none: absent) -> ToolHint and SupSrcRelPath, on unless
  // "FALSE"; the other four, off unless "TRUE".
  struct Case {
    // An absent value and an empty one are separate rows, although both leave each switch at its
    // default.
    std::optional<std::string> text;
    int on_unless_false, off_unless_true;
  } cases[] = {
      {std::nullopt, 1, 0}, {"", 1, 0}, {"no", 1, 0}, {"yes", 1, 0}, {"FALSE", 0, 0},
      {"false", 0, 0},      {"TRUE", 1, 1}, {"True", 1, 1}, {"TRUE ", 1, 0},
  };
  for (const Case& c : cases) {
    plat::RegistryStore store(kRoot, store_file());
    for (const char* name :
         {"ToolHint", "DispatchMessage", "CommandList", "SupAbsRelPath", "SupSrcRelPath", "DispAbsAllSrcFile"}) {
      // The same file serves all rows, so the name is removed first. Without this, a text from
      // before could stand in for the absent value.
      store.remove_value(kMode, name);
      if (c.text) store.set_string(kMode, name, *c.text);
    }
    // The record is given a pointer to the profile and the profile one to the store. Declared in
    // this order they are destroyed in the reverse one, so neither pointer outlives what it points
    // to.
    plat::AppProfile profile(&store);
    CDebSetup s;
    s.set_profile(&profile);
    ASSERT_EQ(s.ReadRegistry(), 0);
    const SetupOptions& o = s.options();
    // The quotes make a trailing blank visible in a failure message.
    const std::string what = c.text ? "\"" + *c.text + "\"" : "absent";
    EXPECT_EQ(o.tool_hint, c.on_unless_false) << what;
    EXPECT_EQ(o.source_paths_relative, c.on_unless_false) << what;
    EXPECT_EQ(o.dispatch_message, c.off_unless_true) << what;
    EXPECT_EQ(o.command_list, c.off_unless_true) << what;
    EXPECT_EQ(o.absolute_paths_relative, c.off_unless_true) << what;
    EXPECT_EQ(o.show_all_sources, c.off_unless_true) << what;
  }
}

TEST_F(SetupProfile, TheRamCheckersSpareSpaceIsANumberOrTheDefault) {
  const struct {
    const char* text;
    // The number is read from the front: a leading blank is skipped and text after the digits is
    // ignored, so "77 bytes" gives 77. 6000000000 does not fit in 32 bits, which is why the field
    // is 64 bits wide. No digits, an empty text or a negative number give 500000000.
    uint64_t bytes;
  } cases[] = {{"123", 123}, {" 6000000000", 6000000000ull}, {"77 bytes", 77}, {"abc", 500000000},
               {"", 500000000}, {"-5", 500000000}};
  for (const auto& c : cases) {
    plat::RegistryStore store(kRoot, store_file());
    store.set_string(kMode, "RamChkRestFileSpace", c.text);
    plat::AppProfile profile(&store);
    CDebSetup s;
    s.set_profile(&profile);
    s.ReadRegistry();
    EXPECT_EQ(s.options().ram_check_spare, c.bytes) << c.text;
  }
}

TEST_F(SetupProfile, FoldersAndFontsGoBackAsTheyCame) {
  {
    // This store is flushed and destroyed before the next block opens the same file, so the record
    // reads the values from the file and not from an object still in memory.
    plat::RegistryStore store(kRoot, store_file());
    store.set_string(kFile, "TraceInitDir", "/work/trace");
    store.set_string(kFile, "ReferDir", "/work/ref");
    store.set_string(kWindow, "SourceFont", "Courier");
    store.set_string(kWindow, "SourceFontSize", "9");
    store.set_string(kWindow, "MemoryFontName", "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E");
    store.set_string(kWindow, "MemoryFontSize", "12");
    // Three sizes that are not positive numbers: a word, a zero and a negative one. None has a
    // face name beside it. WriteRegistry does not put the bad text back: the symbol size is saved
    // as 14.
    store.set_string(kWindow, "SymbolFontSize", "abc");
    store.set_string(kWindow, "TraceFontSize", "0");
    store.set_string(kWindow, "IOFontSize", "-3");
    store.set_string(kMode, "ToolHint", "FALSE");
    ASSERT_TRUE(store.flush());
  }
  {
    plat::RegistryStore store(kRoot, store_file());
    plat::AppProfile profile(&store);
    CDebSetup s;
    s.set_profile(&profile);
    s.ReadRegistry();
    EXPECT_EQ(s.initial_dir(DialogDir::kTrace), "/work/trace");
    // The profile holds whole points and the record tenths of a point, so "9" becomes 90 and "12"
    // becomes 120.
    EXPECT_EQ(s.kind_font(0x2000), (SetupFont{"Courier", 90}));
    EXPECT_EQ(s.kind_font(0x2ABC), (SetupFont{"Courier", 90})) << "every source window shares the font";
    EXPECT_EQ(s.kind_font(0x1004).tenths, 120);
    // No face, or no usable size, takes the system's fixed font.
    EXPECT_EQ(s.kind_font(0x1001), (SetupFont{"FixedSys", 140}));
    EXPECT_EQ(s.kind_font(0x1009).tenths, 140);
    EXPECT_EQ(s.kind_font(0x1010).tenths, 140);
    // An unknown kind gives an empty font, not the fixed font that a known kind without settings
    // falls back to.
    EXPECT_EQ(s.kind_font(0x1016), SetupFont{}) << "no such kind";
    // 105 tenths are ten and a half points. The profile keeps 105 / 10 = 10, so the half point is
    // lost and a later read would give 100.
    s.set_kind_font(0x1003, 105, "Mono");
    s.set_initial_dir(DialogDir::kSetup, "/work/sup");
    // An empty folder has to overwrite the "/work/trace" already in the file; skipping empty texts
    // on the write would bring the old folder back.
    s.set_initial_dir(DialogDir::kTrace, "");
    ASSERT_EQ(s.WriteRegistry(), 0);
  }
  // Opened after the block above has ended, so these checks see what reached the file. The test
  // calls no flush after WriteRegistry.
  plat::RegistryStore r(kRoot, store_file());
  EXPECT_EQ(r.get_string(kWindow, "SourceFontSize"), "9");
  EXPECT_EQ(r.get_string(kWindow, "MemoryFontName"), "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E");
  EXPECT_EQ(r.get_string(kWindow, "MemoryFontSize"), "12");
  EXPECT_EQ(r.get_string(kWindow, "RegisterFontName"), "Mono");
  EXPECT_EQ(r.get_string(kWindow, "RegisterFontSize"), "10") << "whole points";
  EXPECT_EQ(r.get_string(kWindow, "SymbolFontSize"), "14");
  // No font was set for this window, so its fallback is written out: WriteRegistry stores the font
  // in effect, not just the changed ones.
  EXPECT_EQ(r.get_string(kWindow, "SequenceGFontName"), "FixedSys");
  EXPECT_EQ(r.get_string(kFile, "SetupInitDir"), "/work/sup");
  EXPECT_EQ(r.get_string(kFile, "TraceInitDir"), "");
  EXPECT_EQ(r.get_string(kFile, "ReferDir"), "/work/ref");
  EXPECT_EQ(r.get_string(kMode, "ToolHint"), "FALSE") << "the switches are the user's own";
  // This switch was absent from the start. A WriteRegistry that saved the switches with the fonts
  // would have left a text here.
  EXPECT_FALSE(r.get_string(kMode, "DispatchMessage"));
}

TEST_F(SetupProfile, AFolderNotKeptIsTheSourceBaseFolder) {
  CDebSetup s;
  // The fallback is looked up per folder: giving the binary folder a value leaves the alias folder
  // on the base.
  s.set_source_base("/work/base");
  EXPECT_EQ(s.initial_dir(DialogDir::kBinary), "/work/base");
  s.set_initial_dir(DialogDir::kBinary, "/work/bin");
  EXPECT_EQ(s.initial_dir(DialogDir::kBinary), "/work/bin");
  EXPECT_EQ(s.initial_dir(DialogDir::kAlias), "/work/base");
}

TEST(SetupFonts, TheSharedFontsComeFromTheirStrings) {
  CDebSetup s;
  const std::string gothic = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";
  const std::string p_gothic = "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
  // The record has neither a profile nor a loaded file here, so these fonts are in place from
  // construction. Sizes are in tenths: 90 is nine points.
  EXPECT_EQ(s.font(SetupFontRole::kProportional), (SetupFont{p_gothic, 90}));
  EXPECT_EQ(s.font(SetupFontRole::kFixed), (SetupFont{gothic, 90}));
  EXPECT_EQ(s.font(SetupFontRole::kLargeProportional), (SetupFont{p_gothic, 120}));
  EXPECT_EQ(s.font(SetupFontRole::kSystemFixed), (SetupFont{"FixedSys", 140}));
}

std::string names(const WindowList& l) {
  std::string out;
  // Only the first count slots belong to the list; the array has more, and those past the count
  // are not to be read as windows.
  for (int i = 0; i < l.count; ++i) {
    if (i) out += ' ';
    out += l.slots[static_cast<size_t>(i)].name;
  }
  return out;
}

TEST(WindowLists, TheActivationListKeepsTheLastTwentyInOrderOfUse) {
  CDebSetup s;
  s.OnWindowActivated(0x2000, "a.c");
  s.OnWindowActivated(0x1004, "Memory");
  s.OnWindowActivated(0x2000, "b.c");
  // Matches the "a.c" at the front, so that entry goes and the window is added at the end under
  // its new spelling. The count stays at three.
  s.OnWindowActivated(0x2000, "A.C");
  EXPECT_EQ(names(s.activation_list()), "Memory b.c A.C") << "a name without case is the same window";
  // Kind and name together identify a window, so this "b.c" is added beside the one of kind
  // 0x2000. The close below removes just the entry of its own kind.
  s.OnWindowActivated(0x1004, "b.c");
  EXPECT_EQ(names(s.activation_list()), "Memory b.c A.C b.c") << "another kind is another window";
  s.OnWindowClosed(0x2000, "b.c");
  EXPECT_EQ(names(s.activation_list()), "Memory A.C b.c");
  s.OnWindowClosed(0x2000, "none.c");
  EXPECT_EQ(s.activation_list().count, 3);

  CDebSetup t;
  // Opens f0.c to f20.c, 21 windows for 20 places: f0.c falls out, f1.c moves to slot 0 and f20.c
  // takes slot 19.
  for (int i = 0; i < 21; ++i) t.OnWindowActivated(0x2000, std::string("f").append(std::to_string(i)).append(".c"));
  // A reference to the record's own list, so the activation further down shows through it without
  // asking again.
  const WindowList& a = t.activation_list();
  ASSERT_EQ(a.count, 20);
  EXPECT_EQ(a.slots[0].name, "f1.c") << "the 21st window drops the oldest";
  EXPECT_EQ(a.slots[19].name, "f20.c");
  // The slot array is longer than the activation list uses. The layer list has the same type and
  // fills slot 20 when a file lists enough windows.
  EXPECT_TRUE(a.slots[20].name.empty());
  t.OnWindowActivated(0x2000, "f5.c");
  EXPECT_EQ(a.count, 20) << "a window already listed moves to the end and drops none";
  EXPECT_EQ(a.slots[0].name, "f1.c");
  EXPECT_EQ(a.slots[19].name, "f5.c");
  // gather fills the layer list, which a save writes, from the activation list in the same order;
  // release_gathered empties it again.
  t.gather();
  EXPECT_EQ(names(t.layer_list()), names(a));
  t.release_gathered();
  EXPECT_EQ(t.layer_list().count, 0);
}

TEST(WindowLists, OnlyTheFourWatchListsAreKept) {
  CDebSetup s;
  s.SetWatchList(3, {"[x],00000000,0,0 0"});
  s.SetWatchList(4, {"lost"});
  s.SetWatchList(-1, {"lost"});
  // The vector starts with a text to tell two results apart: an index outside 0 to 3 leaves it
  // untouched, while a valid list with nothing in it, such as 0, clears it.
  std::vector<std::string> out{"kept"};
  s.GetWatchList(4, out);
  EXPECT_EQ(out, std::vector<std::string>{"kept"});
  s.GetWatchList(3, out);
  EXPECT_EQ(out, std::vector<std::string>{"[x],00000000,0,0 0"});
  s.GetWatchList(0, out);
  EXPECT_TRUE(out.empty());
}

class SetupWindowSection : public HostFixture {
 protected:
  // The record as a load leaves it and a save writes it.
  std::string lists(const CDebSetup& s) {
    std::string out;
    for (int i = 0; i < s.layer_list().count; ++i) {
      const WindowSlot& w = s.layer_list().slots[static_cast<size_t>(i)];
      // Kinds are printed in decimal while the file holds hex, so 1004 in a file shows as 4100 and
      // 2000 as 8192.
      out += "layer " + std::to_string(w.kind) + " " + w.name + "|";
    }
    for (uint16_t r : s.display().register_selection) out += "reg " + std::to_string(r) + "|";
    for (size_t i = 0; i < 4; ++i)
      for (const std::string& w : s.display().watch_lists[i]) out += "watch" + std::to_string(i) + " " + w + "|";
    // The limit is printed even when all lists are empty, so a record with nothing loaded still
    // gives "limit 50|".
    out += "limit " + std::to_string(s.display().history_limit) + "|";
    for (const std::string& h : s.display().history) out += "history " + h + "|";
    return out;
  }
  std::string save(CDebSetup& s, const std::string& path) {
    // Save and EndWrite both have to succeed before the file is read. EXPECT is used because the
    // ASSERT macros return without a value, which a function returning a string cannot do.
    EXPECT_EQ(s.Save(path.c_str()), 0);
    EXPECT_EQ(s.EndWrite(), 0);
    return read_file(path);
  }
};

// Load wants more than the type: a file with just the Type line makes it return -1 in the last
// test of this file.
constexpr const char* kDebugType = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n";

TEST_F(SetupWindowSection, TheWindowListsLoadSaveAndLoadAgain) {
  // Window files under this folder are saved relative to it and loaded as full paths: "src/a.c"
  // becomes proj/src/a.c in the record and goes back as "src/a.c". A path elsewhere stays whole.
  ide_->project_dir = dir_ + "proj";
  const std::string path = write_setup(
      "lists.sup", std::string(kDebugType) +
                       "[Window]\nLayer0=2000,\nLayer1=1004,Memory\nLayer2=2000,src/a.c\nLayer3=100E,Sequence\n"
                       "Layer4=zz,bad\nLayer5=0,none\nLayer6=2000,/elsewhere/b.c\nLayer7=1006,Watch\n"
                       "Memory Address=H'000100\n"
                       "Register Select0=H'10\nRegister Select1=12\nRegister Select2=1+\nRegister Select3=5\n"
                       "Watch Variable0=[i],00000000,0,0 0\nWatch Variable1=[j],00000000,0,0 0\n"
                       "Watch Variable3=[after a gap],00000000,0,0 0\nWatch2 Variable0=[k],00000000,0,0 0\n"
                       "Command Max History=D'20\nCommand History0=go\nCommand History1=step\n");
  CDebSetup s;
  s.environment().type_change = 1;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  EXPECT_EQ(err_count(), 0) << "an unreadable number tells no one";
  const std::string project = dir_ + "proj/";
  // Layers 0, 3, 4 and 5 are dropped and the others close up. "12" without a mark reads as hex,
  // 18. "1+" ends the register list, so the 5 after it is not taken, and the missing Watch
  // Variable2 ends the first watch list before Variable3.
  EXPECT_EQ(lists(s), "layer 4100 Memory|layer 8192 " + project + "src/a.c|layer 8192 /elsewhere/b.c|layer 4102 Watch|"
                      "reg 16|reg 18|watch0 [i],00000000,0,0 0|watch0 [j],00000000,0,0 0|"
                      "watch2 [k],00000000,0,0 0|limit 20|history go|history step|");
  s.SetWatchList(0, {"[i],00000000,0,0 0"});
  s.SetHistory({"go", "step", "reset"});
  const std::string saved = save(s, path);
  for (const char* kept : {"Layer0=1004,Memory\r\n", "Layer1=2000,src/a.c\r\n", "Layer2=2000,/elsewhere/b.c\r\n",
                           "Layer3=1006,Watch\r\n", "Memory Address=H'000100\r\n", "Command History2=reset\r\n",
                           "Watch Variable3=[after a gap]"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
  // Four layers, two registers and one watch remain, so old keys beyond them are deleted. Watch
  // Variable3 survives because it stands behind the gap that already ended the list.
  for (const char* gone : {"Layer4=", "Layer7=", "Watch Variable1=", "Register Select2="})
    EXPECT_EQ(saved.find(gone), std::string::npos) << gone << "\n" << saved;
  CDebSetup t;
  ASSERT_EQ(t.Load(path.c_str()), 0);
  EXPECT_EQ(lists(t), lists(s));
  // Saving what was just loaded gives the same bytes, so repeated sessions do not make the file
  // drift.
  EXPECT_EQ(save(t, path), saved);
}

TEST_F(SetupWindowSection, SavedNumbersKeepTheirRadixAndPlainOnesTakeTheOneInForce) {
  const std::string path = write_setup("radix.sup", std::string(kDebugType) + "[Window]\n");
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  s.SetRegisterSelection({0x10, 0x1F});
  s.display().history_limit = 50;
  // The save runs in radix 10 and the load in radix 16. A bare "16" would come back as 22 and a
  // bare "50" as 80, so the saved numbers have to carry their mark.
  radix_set(10);
  const std::string saved = save(s, path);
  radix_set(16);
  CDebSetup t;
  ASSERT_EQ(t.Load(path.c_str()), 0);
  EXPECT_EQ(lists(t), "reg 16|reg 31|limit 50|") << saved;
  // A number a user wrote without its mark reads in the radix in force.
  const std::string plain = write_setup("plain.sup", std::string(kDebugType) +
                                                          "[Window]\nRegister Select0=10\nRegister Select1=1F\n"
                                                          "Command Max History=50\n");
  radix_set(10);
  CDebSetup u;
  ASSERT_EQ(u.Load(plain.c_str()), 0);
  // The radix is shared by all records and outlives this test, so it is put back to 16.
  radix_set(16);
  // "1F" is no decimal number: the list ends before it.
  EXPECT_EQ(lists(u), "reg 10|limit 50|");
  EXPECT_EQ(err_count(), 0);
}

TEST_F(SetupWindowSection, WithTheLayoutOffTheListsAreNeitherReadNorKept) {
  const std::string path = write_setup(
      "off.sup", std::string(kDebugType) +
                     "[Window]\nFlag=Disable\nLayer0=1004,Memory\nRegister Select0=1\nWatch3 Variable0=x\n"
                     "Command Max History=5\nCommand History0=go\nMemory Address=H'000100\n");
  CDebSetup s;
  // Set before the load to show that a disabled layout also clears what the record held, instead
  // of just skipping the section. The limit likewise becomes 50, not the file's 5.
  s.SetWatchList(3, {"y"});
  ASSERT_EQ(s.Load(path.c_str()), 0);
  EXPECT_EQ(s.window_layout(), 0);
  EXPECT_EQ(lists(s), "limit 50|");
  const std::string saved = save(s, path);
  EXPECT_NE(saved.find("[Window]\r\nFlag=Disable\r\n"), std::string::npos) << saved;
  // The save deletes the keys of the disabled section, even Memory Address, which a save with the
  // layout on leaves in place.
  for (const char* gone : {"Layer0", "Register Select0", "Watch3 Variable0", "Command Max History", "Command History0",
                           "Memory Address"})
    EXPECT_EQ(saved.find(gone), std::string::npos) << gone << "\n" << saved;
}

TEST_F(SetupWindowSection, AtMostTwentyOneWindowsAreListed) {
  std::string text = std::string(kDebugType) + "[Window]\n";
  // Names /f0.c to /f22.c, two more than the list takes: Layer0 to Layer20 are loaded, Layer21 and
  // Layer22 are passed over. The save does not delete those two either.
  for (int i = 0; i < 23; ++i) text += "Layer" + std::to_string(i) + "=2000,/f" + std::to_string(i) + ".c\n";
  const std::string path = write_setup("many.sup", text);
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  ASSERT_EQ(s.layer_list().count, 21);
  EXPECT_EQ(s.layer_list().slots[20].name, "/f20.c");
  const std::string saved = save(s, path);
  EXPECT_NE(saved.find("Layer20=2000,/f20.c\r\n"), std::string::npos);
  EXPECT_NE(saved.find("Layer21=2000,/f21.c\r\n"), std::string::npos) << "a key past the list is not the list's";
}

class SetupLastFiles : public HostFixture {};

TEST_F(SetupLastFiles, TheFlagSaysWhetherAnyFileIsNamed) {
  CDebSetup s;
  EXPECT_EQ(s.save_flag(), 0);
  s.set_last_list_file("a.lst");
  s.set_coverage_file("b.cov");
  EXPECT_EQ(s.save_flag(), 1);
  // The flag covers the names together: with the list file cleared, the coverage file alone still
  // holds it at 1.
  s.set_last_list_file("");
  EXPECT_EQ(s.save_flag(), 1);
  s.set_coverage_file("");
  EXPECT_EQ(s.save_flag(), 0);
  // A load names its file, whether or not the file was whole.
  const std::string path = write_setup("last.sup", "[Debug Type]\nType=1\n");
  EXPECT_EQ(s.Load(path.c_str()), -1);
  EXPECT_EQ(s.last_setup_file(), path);
  EXPECT_EQ(s.save_flag(), 1);
  // The error list is reached through free functions and not held by the record, so what the
  // failed load left there is cleared before another test counts errors.
  err_clear();
}

}  // namespace
