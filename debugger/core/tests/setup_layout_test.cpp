// The whole layout of a session in the set-up file: saved and read back
// equal, kept by a session that opens no window, and the source windows'
// entries that follow the listed windows.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/state/setup_record.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/text/numbers.h"

namespace {

using fixture::HostFixture;

constexpr const char* kDebugType = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n";

// The braces zero the fields that are not set here, so a range depends on the two addresses alone.
deb_addr_range range(uint32_t from, uint32_t to) {
  deb_addr_range r{};
  r.start.address = from;
  r.end.address = to;
  return r;
}

// Everything a load gives back, one text to compare.
std::string layout(CDebSetup& s) {
  std::string out;
  const WindowList& l = s.layer_list();
  for (int i = 0; i < l.count; ++i) out += "layer " + std::to_string(l.slots[i].kind) + " " + l.slots[i].name + "|";
  for (const WindowKindRow& row : kWindowKinds) {
    // Dereferenced unchecked: each row of kWindowKinds needs a place in the set-up.
    const WindowPlace& p = *s.place(row.id);
    // A kind with no rectangle, state 0 and no kept colour says nothing, so it is left out and the
    // text stays readable when a comparison fails.
    if (!p.has_rect() && p.state == 0 && !p.colours.kept) continue;
    out += std::string(row.name) + " " + std::to_string(p.rect.left) + "," + std::to_string(p.rect.bottom) + " s" +
           std::to_string(p.state) + " c" + std::to_string(p.colours.text) + "/" + std::to_string(p.colours.back) + "|";
  }
  const WindowDisplay& d = s.display();
  for (const MemoryWindowSettings* m : {&d.memory, &d.realtime_memory})
    out += "mem " + std::to_string(m->first.address.address) + " " + std::to_string(m->second.address.address) + " " +
           std::to_string(m->second.mode) + " split " + std::to_string(m->split_row) + "|";
  for (uint16_t r : d.register_selection) out += "reg " + std::to_string(r) + "|";
  for (size_t i = 0; i < 4; ++i)
    for (const std::string& w : d.watch_lists[i]) out += "watch" + std::to_string(i) + " " + w + "|";
  out += "limit " + std::to_string(d.history_limit) + "|";
  for (const std::string& h : d.history) out += "history " + h + "|";
  for (const SourceBookmark& b : s.bookmarks().AllSource())
    out += "mark " + b.file + ":" + std::to_string(b.line) + " " + b.text + " [" + b.label + "]|";
  for (int i = 0; i < s.bookmarks().MemoryCount(); ++i) {
    const MemoryBookmark& m = *s.bookmarks().Memory(i);
    out += "mem mark " + std::to_string(m.start.address) + "-" + std::to_string(m.end) + " " + m.text + " [" +
           m.label + "] " + std::to_string(m.mark) + "|";
  }
  return out;
}

// Kept apart from layout because the two are valid at different times: the source entries are
// there after RestoreLayout, which in turn empties the layer list that layout prints.
std::string sources(const CDebSetup& s) {
  std::string out;
  for (const SourceWindowEntry& e : s.source_entries())
    out += "source " + e.name + " " + std::to_string(e.rect.right) + " s" + std::to_string(e.state) + " l" +
           std::to_string(e.line) + " m" + std::to_string(e.mode) + "|";
  return out;
}

class SetupLayout : public HostFixture {
 protected:
  // The order matters: SnapshotLayout gathers the window list that Save writes, and ReleaseLayout
  // gives it up once the writing has ended.
  std::string save(CDebSetup& s, const std::string& path) {
    s.SnapshotLayout();
    EXPECT_EQ(s.Save(path.c_str()), 0);
    EXPECT_EQ(s.EndWrite(), 0);
    s.ReleaseLayout();
    return read_file(path);
  }
  // A failed Load skips LoadAfterTarget, but the fatal assertion leaves only this helper; the
  // calling test goes on.
  void load(CDebSetup& s, const std::string& path) {
    ASSERT_EQ(s.Load(path.c_str()), 0);
    s.LoadAfterTarget();
  }
};

TEST_F(SetupLayout, ASessionsLayoutSavesAndLoadsBackEqual) {
  // Set before the load, since file names under the project directory are stored relative to it:
  // proj/main.c is saved as main.c.
  ide_->project_dir = dir_ + "proj";
  const std::string project = dir_ + "proj/";
  const std::string path = write_setup("layout.sup", std::string(kDebugType) + "[Window]\n");
  CDebSetup s;
  load(s, path);
  const std::string main_c = project + "main.c", util_c = project + "lib/util.c";
  // The order of activation is the order of the layers, counted from 0. main.c comes second and is
  // therefore expected as Layer1 below.
  s.OnWindowActivated(0x1004, "Memory");
  s.OnWindowActivated(0x2000, main_c);
  s.OnWindowActivated(0x1003, "Register");
  s.OnWindowActivated(0x2000, util_c);
  s.GetWindowRect(0x1004);
  s.SetWindowRect(0x1004, {10, 20, 300, 200});
  s.SetShowState(0x1004, 2);
  s.SetWindowColor(0x1004, 0, 0x112233);
  s.SetWindowColor(0x1004, 1, 0x445566);
  s.GetWindowRect(0x1003);
  s.SetWindowRect(0x1003, {0, 0, 100, 50});
  s.SetShowState(0x1003, 1);
  WindowStateRecord memory;
  // Marks the window as split, which is what makes the second pane and the split row worth
  // keeping.
  memory.flags = kWindowStateSplit;
  memory.first = MemoryPane{{0x100, 0, 0}, 1, 0, 16};
  memory.second = MemoryPane{{0x8000, 0, 0}, 2, 1, 8};
  memory.split_row = 4;
  s.StoreWindowState(0x1004, "Memory", memory);
  // Starts as a copy but gets other addresses, so a mix-up between the two memory windows' keys
  // would be seen.
  WindowStateRecord realtime = memory;
  realtime.first.address.address = 0x200;
  realtime.second.address.address = 0x400;
  s.StoreWindowState(0x100F, "RMemory", realtime);
  WindowStateRecord registers;
  registers.registers = {0, 3, 12};
  s.StoreWindowState(0x1003, "Register", registers);
  // The four watch windows fill the four watch lists. The kind is in each text, 0x1006 giving
  // "[v4102]", so swapped lists cannot compare equal.
  for (int32_t kind : {0x1006, 0x1011, 0x1012, 0x1013}) {
    WindowStateRecord watch;
    watch.list = {"[v" + std::to_string(kind) + "],00000000,0,0 0"};
    s.StoreWindowState(kind, "Watch", watch);
  }
  WindowStateRecord command;
  command.history_limit = 30;
  command.list = {"go", "step 3"};
  s.StoreWindowState(0x1007, "Command", command);
  WindowStateRecord source;
  source.line = 0x40, source.mode = 1;
  s.StoreWindowState(0x2000, main_c, source);
  s.SetWindowRect(0x2000, {1, 2, 333, 444}, main_c);
  // Added without a state or rectangle, so an entry holding nothing but defaults makes the round
  // trip too.
  s.FindOrAddSource(util_c);
  CDebBookmarks& b = s.bookmarks();
  b.AddSourceBookmark(b.SourceListOrAdd(main_c), main_c, "sum(int, int)", 13, "sum(int, int)", true);
  b.AddSourceBookmark(b.SourceListOrAdd(util_c), util_c, "util.c$4", 4, "", true);
  b.AddMemoryBookmark(range(0x100, 0x10F), "buffer", "buffer", 3, true);
  const std::string saved = save(s, path);
  EXPECT_NE(saved.find("Layer1=2000,main.c\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Source0Name=main.c\r\n"), std::string::npos) << saved;
  CDebSetup t;
  load(t, path);
  t.RestoreLayout();
  // The loaded layer list is the snapshot the save wrote.
  s.SnapshotLayout();
  // t has already given up its layer list in RestoreLayout, so a third set-up is loaded for the
  // comparison. Its layout is compared before its own RestoreLayout, and its sources after it.
  CDebSetup u;
  load(u, path);
  EXPECT_EQ(layout(u), layout(s));
  u.RestoreLayout();
  EXPECT_EQ(sources(u), sources(s));
  // Guards against two texts that are equal only because both lack the entry.
  EXPECT_NE(sources(s).find(" 333 s0 l64 m1|"), std::string::npos);
  EXPECT_EQ(err_count(), 0);
  // Loaded, reopened (the windows have no openers yet) and saved by a
  // session that opened no window: the file stays as it was.
  EXPECT_EQ(save(t, path), saved);
}

TEST_F(SetupLayout, SourceEntriesFollowTheListedWindows) {
  ide_->project_dir = dir_ + "proj";
  const std::string path = write_setup(
      "sources.sup", std::string(kDebugType) +
                         "[Window]\nLayer0=2000,\nLayer1=2000,a.c\nLayer2=1004,Memory\n"
                         "Source0Name=b.c\nSource0Line=7\nSource1Name=A.C\nSource1Line=1F\nSource1Size=bad\n"
                         "Source2Name=\nSource3Name=a.c\n");
  // Source1's A.C matches the listed a.c without regard to case and supplies the entry. Source3
  // names a.c again but does not replace it, as the line stays 1F.
  CDebSetup s;
  ASSERT_EQ(s.Load(path.c_str()), 0);
  ASSERT_EQ(s.layer_list().count, 2) << "a source window without a name is skipped";
  EXPECT_EQ(s.layer_list().slots[0].name, dir_ + "proj/a.c");
  s.RestoreLayout();
  ASSERT_EQ(s.source_entries().size(), 1u) << "b.c is no listed window";
  const SourceWindowEntry& e = s.source_entries()[0];
  // The line number has no prefix in the file and is read as hexadecimal: 1F is 31. The entry
  // gives no mode, so 2 is the default, and the unreadable size leaves an empty rectangle.
  EXPECT_EQ(e.line, 0x1F);
  EXPECT_EQ(e.mode, 2);
  EXPECT_EQ(e.rect, SetupRect{});
  // RestoreLayout uses the list up, so nothing is left to be reopened a second time.
  EXPECT_EQ(s.layer_list().count, 0);
  EXPECT_EQ(s.ReopenWindow(0x1004, "Memory"), 1) << "no opener";
}

TEST_F(SetupLayout, AnOpenerReopensOnlyWhatItsShowCommandAllows) {
  // Static, so that the lambda can reach it without a capture; it is cleared first because it
  // outlives a single run of the test.
  static std::vector<int32_t> opened;
  opened.clear();
  CDebSetup::SetWindowOpener([](int32_t kind, const std::string&, CDebSetup&) {
    opened.push_back(kind);
    return 0;
  });
  CDebSetup s;
  // No session: the show commands are not available.
  EXPECT_EQ(s.ReopenWindow(0x1004, "Memory"), 1);
  // A source window does not depend on a show command, so the opener is called and its 0 is passed
  // on. The unknown kind 0x3000 below never gets that far.
  EXPECT_EQ(s.ReopenWindow(0x2000, "/a.c"), 0);
  EXPECT_EQ(s.ReopenWindow(0x3000, "x"), 1);
  // The opener belongs to the class and not to one set-up, so it is removed here; the test above
  // counts on there being none.
  CDebSetup::SetWindowOpener(nullptr);
  EXPECT_EQ(opened, std::vector<int32_t>{0x2000});
}

}  // namespace
