// The module object over the test program's IDE: the enabling rules, the
// channel to emulator endpoints of this process, the emulator's start, the
// tool's registry entries and the option page's first opening.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/ui/model/dialog_registry.h"
#include "ide/addins/shared/profile.h"
#include "ide/addins/zipc/model/module.h"
#include "ide/addins/zipc/tests/fake_ide.h"
#include "ide/shared/host_link.h"
#include "ide/shared/ipc/endpoint.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using zipc::CDllManage;
using zipc::Window;
using zipc_test::fake;

// One message as the receiving side saw it. The fixture's send hook stores the target window in
// "to", while ChannelOverEndpoints stores the endpoint's tag there, 1 or 2.
struct Sent {
  Window to;
  uint32_t number;
  std::string text;
};

// Every outside service of the module is replaced by a lambda that reads this fixture's members
// when called. A test therefore steers the module by changing windows, gone, stranger or
// timing_out, even between two calls, and reads the results from sent, started and timers.
class ModuleTest : public ::testing::Test {
 protected:
  ModuleTest() {
    zipc_test::reset_ide();
    fake().manager = zipc_test::self_module();
    fake().debugger = zipc_test::foreign_module();
    dir_ = m513_test::unique_dir("zipc_module_");
    fs::create_directories(dir_);
    addins::use_profile(addins::ini_profile((dir_ / "ide.ini").string()));
    m_ = std::make_unique<CDllManage>();
    auto& s = m_->services();
    // Only a search for the emulator's class finds windows. A search for the trace window's class
    // gets none, which keeps trace lines out of sent; LibraryTraceOnlyWithATraceWindow replaces
    // this hook to get them.
    s.find = [this](const std::string& c) { return c == zipc::kEmulatorClass ? windows : std::vector<Window>{}; };
    // The handle is printed in decimal, so window 0x11 is titled "Emulator 17".
    s.title = [](Window w) { return "Emulator " + std::to_string(w); };
    // With stranger left at 0, any real handle counts as an emulator window.
    s.class_of = [this](Window w) { return w == stranger ? std::string("Other Class") : zipc::kEmulatorClass; };
    s.alive = [this](Window w) { return gone.count(w) == 0; };
    // The message is recorded before the time-out is considered, so a timed-out send still shows
    // up in sent. An empty optional stands for the time-out, 1 for the emulator's reply.
    s.send = [this](Window to, uint32_t n, const std::string& t) -> std::optional<int64_t> {
      sent.push_back({to, n, t});
      if (timing_out) return std::nullopt;
      return 1;
    };
    // No process is started: the argument list is kept for the test and a made-up process id is
    // returned.
    s.start = [this](const std::vector<std::string>& args, int*) {
      started.push_back(args);
      return pid_t{4242};
    };
    // Delayed calls are queued instead of run, so a test decides when time passes. Any delay other
    // than the search interval or 0 fails the test.
    s.later = [this](int ms, std::function<void()> call) {
      EXPECT_TRUE(ms == zipc::kSearchIntervalMs || ms == 0) << ms;
      timers.push_back(std::move(call));
    };
    s.open_library = [](const std::string&, std::string& why) -> void* {
      why = "absent";
      return nullptr;
    };
  }
  // Tests register dialog handlers that capture their own locals by reference. They must be taken
  // out of the registry here, or a later dialog would call into a stack frame that is gone. The
  // module is destroyed while the profile and its folder still exist.
  ~ModuleTest() override {
    ui::unregister_dialog(zipc::kConnectDialog);
    ui::unregister_dialog(zipc::kAboutDialog);
    m_.reset();
    addins::use_profile(nullptr);
    fs::remove_all(dir_);
  }
  // Brings the module to the state in which it answers commands: init_dll first, then the binder
  // call. The registry store names a file nobody has written, so no tool entries are found.
  void ready() {
    plat::RegistryStore none(zipc::kToolKey, (dir_ / "none.reg").string());
    m_->init_dll(zipc_test::self_module(), "513", 9, &none);
    m_->ready_for_init_instance();
  }
  // The pending start searches, run as the timer would.
  int run_timers() {
    // Runs queued calls until none is left, counting those that a call adds itself, and returns
    // how many ran.
    int rounds = 0;
    while (!timers.empty()) {
      // The call is moved out and its slot erased before it runs, because a search may queue its
      // successor in the same vector and so move the elements.
      auto call = std::move(timers.front());
      timers.erase(timers.begin());
      call();
      ++rounds;
    }
    return rounds;
  }

  fs::path dir_;
  std::unique_ptr<CDllManage> m_;
  std::vector<Window> windows;
  Window stranger = 0;
  std::set<Window> gone;
  bool timing_out = false;
  std::vector<Sent> sent;
  std::vector<std::vector<std::string>> started;
  std::vector<std::function<void()>> timers;
};

// Each row sets session, debugger kind, link, library and VIP state, then checks the four commands
// together. Kinds 0 and 1 allow a connection, but only kind 1 offers the VIP start. Kinds 2 and -1
// offer nothing.
TEST_F(ModuleTest, EnablingRules) {
  struct Case {
    int debug_mode, kind;
    bool connected, library, vip;
    bool connect, disconnect, vip_start, vip_stop;
  };
  const Case cases[] = {
      {0, 1, false, true, false, false, false, false, false},  // no session
      {1, 0, false, true, false, true, false, false, false},   // emulator: no VIP
      {1, 1, false, true, false, true, false, true, false},    // simulator
      {1, 1, true, true, true, false, true, false, true},      // connected, VIP up
      {1, 2, false, true, false, false, false, false, false},  // monitor
      {1, 1, false, false, false, true, false, false, false},  // no access library
      {1, -1, false, true, false, false, false, false, false}, // debugger kind missing
  };
  // The library's functions bound: the test program stands in for it.
  m_->set_library(zipc_test::self_module());
  ready();
  for (const Case& c : cases) {
    fake().debug_mode = c.debug_mode;
    fake().debugger_kind = c.kind;
    // Zero means no partner, so any other value will do as a connected window here.
    m_->state().connected = c.connected ? 0x77 : 0;
    m_->state().vip = c.vip;
    // The library is bound or taken away for each row. The sixth row differs from the third in
    // this alone: it loses the VIP start and keeps Connect.
    m_->set_library(c.library ? zipc_test::self_module() : nullptr);
    const std::string at = "mode " + std::to_string(c.debug_mode) + " kind " + std::to_string(c.kind);
    EXPECT_EQ(m_->enabled(zipc::kCmdConnect), c.connect) << at;
    EXPECT_EQ(m_->enabled(zipc::kCmdDisconnect), c.disconnect) << at;
    EXPECT_EQ(m_->enabled(zipc::kCmdVipStart), c.vip_start) << at;
    EXPECT_EQ(m_->enabled(zipc::kCmdVipStop), c.vip_stop) << at;
  }
  // About and Option are on whatever the session: the host greys a
  // command no module answers for.
  fake().debug_mode = 0;
  for (unsigned id : {zipc::kCmdAbout, zipc::kCmdOption}) {
    ide::CommandUpdate u;
    // Starts out false so that the check below proves the module switched the command on, and not
    // that the field was already set.
    u.enabled = false;
    EXPECT_EQ(m_->on_cmd_msg(id, ide::kCommandUpdate, &u), 1);
    EXPECT_TRUE(u.enabled);
  }
}

// Without ready() the module returns 0, meaning the command was not taken, both for an update and
// for a run. Once bound it returns 1 even for a greyed command, as the next test shows.
TEST_F(ModuleTest, CommandsBeforeTheBinderDoNothing) {
  ide::CommandUpdate u;
  EXPECT_EQ(m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandUpdate, &u), 0);
  EXPECT_EQ(m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandRun, nullptr), 0);
  EXPECT_TRUE(sent.empty());
}

// Sent by their numbers while greyed (no debug session), the starts and
// ends ask nothing and send nothing.
TEST_F(ModuleTest, GreyedCommandsRunByTheirNumbersDoNothing) {
  ready();
  // A window to find and a dialog that would answer OK are both in place, so if the enabling check
  // were skipped the commands would leave a trace in asked or sent.
  windows = {0x11};
  fake().debug_mode = 0;
  int asked = 0;
  ui::register_dialog<ui::NoModel, zipc::ConnectRequest>(
      zipc::kConnectDialog, [&](ui::NoModel*, zipc::ConnectRequest&) { return ++asked, ide::kAnswerOk; });
  // The result is 1 although nothing happens: the module owns these numbers and claims the
  // command.
  for (unsigned id : {zipc::kCmdConnect, zipc::kCmdDisconnect, zipc::kCmdVipStart, zipc::kCmdVipStop})
    EXPECT_EQ(m_->on_cmd_msg(id, ide::kCommandRun, nullptr), 1) << id;
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(started.empty());
}

TEST_F(ModuleTest, ConnectDialogPicksTheWindowAndNumbersRestart) {
  ready();
  windows = {0x11, 0x22, 0x33};
  std::vector<std::string> titles;
  // The value -1 tells a dialog that never opened from one that opened with the first entry
  // selected.
  int selected_at_open = -1;
  ui::register_dialog<ui::NoModel, zipc::ConnectRequest>(zipc::kConnectDialog,
                                                           [&](ui::NoModel*, zipc::ConnectRequest& r) {
                                                             titles = r.titles;
                                                             selected_at_open = r.selected;
                                                             // Index 1 picks the second title, hence window 0x22
                                                             // in the checks below.
                                                             r.selected = 1;
                                                             return ide::kAnswerOk;
                                                           });
  m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandRun, nullptr);
  EXPECT_EQ(titles, (std::vector<std::string>{"Emulator 17", "Emulator 34", "Emulator 51"}));
  EXPECT_EQ(selected_at_open, 0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].to, 0x22u);
  // A new connection starts the numbering at 1, and the version request that follows takes 2.
  // Notices do not take part in it and go out as 0, as the end notice shows.
  EXPECT_EQ(sent[0].number, 1u);
  EXPECT_EQ(sent[0].text, "txIpc Connect");
  // About before the version answer asks for it as request 2, showing nothing.
  int shown = 0;
  ui::register_dialog<ui::NoModel, zipc::AboutRequest>(zipc::kAboutDialog, [&](ui::NoModel*, zipc::AboutRequest&) {
    return ++shown, ide::kAnswerOk;
  });
  m_->on_cmd_msg(zipc::kCmdAbout, ide::kCommandRun, nullptr);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].number, 2u);
  EXPECT_EQ(sent[1].text, std::string("txApp ") + zipc::kVersionRequest);
  EXPECT_EQ(shown, 0);
  // Termination: the keyword and one blank as a notice, then forgotten.
  m_->on_cmd_msg(zipc::kCmdDisconnect, ide::kCommandRun, nullptr);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2].number, 0u);
  EXPECT_EQ(sent[2].text, "nfEnd ");
  EXPECT_EQ(m_->state().connected, 0u);
}

// The version answer comes in the emulator's message, which waits for its
// reply: the About box opens after it, so the emulator may end meanwhile.
TEST_F(ModuleTest, TheAboutBoxOfTheVersionAnswerOpensAfterTheReply) {
  ready();
  windows = {0x22};
  ui::register_dialog<ui::NoModel, zipc::ConnectRequest>(
      zipc::kConnectDialog, [](ui::NoModel*, zipc::ConnectRequest& r) { return r.selected = 0, ide::kAnswerOk; });
  m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandRun, nullptr);
  // Stops the test if the link is missing, since an answer from 0x22 is heard only when that
  // window is the partner.
  ASSERT_EQ(m_->state().connected, 0x22u);
  std::vector<std::string> shown;
  ui::register_dialog<ui::NoModel, zipc::AboutRequest>(zipc::kAboutDialog, [&](ui::NoModel*, zipc::AboutRequest& r) {
    return shown.push_back(r.state), ide::kAnswerOk;
  });
  m_->on_cmd_msg(zipc::kCmdAbout, ide::kCommandRun, nullptr);
  ASSERT_EQ(sent.size(), 2u);
  // The answer comes back under number 2, the number of the version request, and is accepted with
  // 1 before any box is shown.
  EXPECT_EQ(m_->on_copy_data(0x22, 2, "Ok ProductName \"ZIPC\",LegalCopyright \"(C) T\""), 1);
  EXPECT_TRUE(shown.empty()) << "not while the emulator waits";
  // The emulator vanishes between its answer and the delayed call. The box still opens, so it must
  // work from the stored version text and not from the window.
  gone.insert(0x22);
  EXPECT_EQ(run_timers(), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("ZIPC"), std::string::npos) << shown[0];
}

// An emulator that ended without saying so keeps the link until
// Termination: the status line says so once.
TEST_F(ModuleTest, AnEmulatorGoneWithoutItsEndIsToldInTheStatusLine) {
  ready();
  std::vector<std::string> status;
  m_->services().status = [&status](const std::string& t) { status.push_back(t); };
  windows = {0x22};
  ui::register_dialog<ui::NoModel, zipc::ConnectRequest>(
      zipc::kConnectDialog, [](ui::NoModel*, zipc::ConnectRequest& r) { return r.selected = 0, ide::kAnswerOk; });
  // While the emulator lives, an update of the command writes nothing to the status line.
  m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandRun, nullptr);
  ide::CommandUpdate u;
  m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandUpdate, &u);
  EXPECT_TRUE(status.empty());
  gone.insert(0x22);
  // Two updates after the window went away give one line, so the module has to remember that it
  // has told the user.
  for (int i = 0; i < 2; ++i) m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandUpdate, &u);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_NE(status[0].find("Termination"), std::string::npos) << status[0];
  // Termination drops the link, and the next update has no vanished partner left to report.
  m_->on_cmd_msg(zipc::kCmdDisconnect, ide::kCommandRun, nullptr);
  m_->on_cmd_msg(zipc::kCmdConnect, ide::kCommandUpdate, &u);
  EXPECT_EQ(status.size(), 1u);
}

TEST_F(ModuleTest, ConnectCancelledChangesNothing) {
  ready();
  windows = {0x11};
  ui::register_dialog<ui::NoModel, zipc::ConnectRequest>(
      zipc::kConnectDialog, [](ui::NoModel*, zipc::ConnectRequest&) { return ide::kAnswerCancel; });
  // A window exists, so the call takes the dialog's path. A cancelled dialog leaves the module
  // unconnected with no message sent.
  m_->ConnectEmulator();
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(m_->state().connected, 0u);
}

TEST_F(ModuleTest, StartSplitsTheOptionsAndConnectsTheFirstWindowThatAppears) {
  ready();
  addins::profile().write_string(zipc::kSection, zipc::kKeyAppName, "/opt/zipc/ZipcEmu");
  // The quotes keep "my project" together as one argument and are dropped themselves; the
  // program's path becomes the first argument.
  addins::profile().write_string(zipc::kSection, zipc::kKeyOptions, "-p \"my project\" x");
  // No window is found at this point, so the module starts the program and queues its first search
  // instead of opening the dialog.
  m_->ConnectEmulator();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"/opt/zipc/ZipcEmu", "-p", "my project", "x"}));
  // Two searches find nothing, the third finds two windows: the first is taken.
  ASSERT_EQ(timers.size(), 1u);
  // Each search that finds nothing queues exactly one successor. The list is emptied before the
  // call so that the successor is the only entry afterwards.
  for (int i = 0; i < 2; ++i) {
    auto call = std::move(timers.front());
    timers.clear();
    call();
  }
  windows = {0x40, 0x41};
  // The result 1 also proves that a successful search queues no further one.
  EXPECT_EQ(run_timers(), 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].to, 0x40u);
  EXPECT_EQ(sent[0].text, "txIpc Connect");
  EXPECT_EQ(sent[0].number, 1u);
}

TEST_F(ModuleTest, StartGivesUpAfterTenSeconds) {
  ready();
  addins::profile().write_string(zipc::kSection, zipc::kKeyAppName, "/opt/zipc/ZipcEmu");
  m_->ConnectEmulator();
  // No window ever appears, so the searches go on queuing one another until kSearchRounds have
  // run. The module then stops without a message to the user.
  EXPECT_EQ(run_timers(), zipc::kSearchRounds);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(fake().output.empty());
}

TEST_F(ModuleTest, NoProgramSetStartsNothing) {
  ready();
  m_->ConnectEmulator();
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(timers.empty());
  EXPECT_TRUE(fake().output.empty());
}

TEST_F(ModuleTest, SendTimeOutKeepsTheConnectionAndVanishedEmulatorIsForgotten) {
  ready();
  // The link is set by hand, which skips the connection request and leaves sent empty.
  m_->state().connected = 0x51;
  m_->state().emulator_info = "ZIPC\r\n(C)";
  timing_out = true;
  // A time-out returns 0 and writes a line to the output, but the partner stays: its window is
  // still alive and may answer the next message.
  EXPECT_EQ(m_->SendZipcText(zipc::kModeNotice, zipc::kNfRun, "Go"), 0);
  EXPECT_EQ(fake().output, (std::vector<std::string>{"Can't send the message because the time-out period elapses.\r\n"}));
  EXPECT_EQ(m_->state().connected, 0x51u);
  // Gone before the send: nothing goes out and About says so.
  gone.insert(0x51);
  // The timed-out attempt was recorded too, so it is cleared to let the next check see only what
  // follows.
  sent.clear();
  EXPECT_EQ(m_->SendZipcText(zipc::kModeNotice, zipc::kNfRun, "Go"), 0);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(m_->state().connected, 0u);
  EXPECT_EQ(zipc::AboutStateText(m_->state()), "No Connected\r\n");
}

TEST_F(ModuleTest, TextsAreHeardFromTheEmulatorClassAlone) {
  ready();
  stranger = 0x99;
  // The class decides before the text is read: 0 tells the sender that the message was not taken.
  EXPECT_EQ(m_->on_copy_data(0x99, 3, "txRun Go"), 0);
  EXPECT_TRUE(sent.empty());
  // The emulator's class while unconnected: run (its Connect makes it the
  // partner, which gets the answer); the error display comes back after.
  EXPECT_EQ(m_->on_copy_data(0x12, 3, "txIpc Connect"), 1);
  EXPECT_EQ(m_->state().connected, 0x12u);
  ASSERT_FALSE(sent.empty());
  // An answer carries the number of the request it belongs to, here 3.
  EXPECT_EQ(sent.back().number, 3u);
  EXPECT_EQ(sent.back().text.rfind("OK", 0), 0u) << sent.back().text;
  EXPECT_EQ(fake().error_display, 5);
  // Connected: another emulator window is not heard.
  EXPECT_EQ(m_->on_copy_data(0x13, 4, "txRun Go"), 0);
}

TEST_F(ModuleTest, CloseEndsTheConversationOnlyWithALiveEmulator) {
  // The two halves differ only in whether the partner's window is alive. With 0x60 gone, closing
  // sends nothing; with 0x61 alive it sends the end notice.
  ready();
  m_->state().connected = 0x60;
  gone.insert(0x60);
  m_->on_close();
  EXPECT_TRUE(sent.empty());
  m_->state().connected = 0x61;
  m_->on_close();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].text, "nfEnd ");
}

// The command texts come without ready(), so the host can ask for them before the binder has run.
TEST_F(ModuleTest, MessagesAndTheMenu) {
  char text[64];
  m_->message_string(zipc::kCmdConnect, text, sizeof text);
  EXPECT_STREQ(text, "Connect ZipcEmu");
  m_->message_string(zipc::kCmdOption, text, sizeof text);
  EXPECT_STREQ(text, "Option  setting");
}

TEST(ZipcTool, VersionIsTheGreatestNameAsText) {
  // Names are compared character by character and not as numbers: after the common "V", '2' is
  // greater than '1', so V2.0 beats V10.0. An empty list gives an empty name.
  EXPECT_EQ(zipc::greatest_version({"V2.0", "V10.0"}), "V2.0");
  EXPECT_EQ(zipc::greatest_version({"v3.1", "V3.0"}), "v3.1");
  EXPECT_EQ(zipc::greatest_version({}), "");
}

TEST(ZipcTool, LibraryPathTakesOneSeparator) {
  // A separator is added only when the folder does not end in one, and a closing backslash counts
  // as well as a slash.
  EXPECT_EQ(zipc::join_tool_path("/opt/zipc/bin/", "acs.so"), "/opt/zipc/bin/acs.so");
  EXPECT_EQ(zipc::join_tool_path("/opt/zipc/bin", "acs.so"), "/opt/zipc/bin/acs.so");
  EXPECT_EQ(zipc::join_tool_path("C:\\ZIPC\\bin\\", "acs.so"), "C:\\ZIPC\\bin\\acs.so");
}

TEST(ZipcTool, RegistryEntriesAndTheirTrace) {
  const m513_test::ScratchDir dir("zipc_tool_");
  const std::string file = dir.file("zipc_tool.reg");
  {
    plat::RegistryStore s(zipc::kToolKey, file);
    // The two versions have different folders, so a wrong choice of version would show in
    // tool_folder.
    s.set_string("V10.0\\Install", "ZIPCToolBin", "/opt/old");
    s.set_string("V2.0\\Install", "ZIPCToolBin", "/opt/zipc/bin");
    s.set_string("V2.0\\Install", "External Interface DLL", "acs.so");
    // The writing store is flushed and leaves its scope before the file is opened again, so the
    // entries below are read from disk.
    ASSERT_TRUE(s.flush());
  }
  plat::RegistryStore store(zipc::kToolKey, file);
  std::vector<std::string> lines;
  const zipc::ToolSetup t = zipc::read_tool_setup(store, "", [&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(t.version, "V2.0");
  EXPECT_EQ(t.tool_folder, "/opt/zipc/bin");
  EXPECT_EQ(t.library, "/opt/zipc/bin/acs.so");
  EXPECT_EQ(lines, (std::vector<std::string>{"Open: Software\\Torvane\\ZIPC\r\n",
                                             "Open: Software\\Torvane\\ZIPC\\V2.0\\Install\r\n",
                                             "DLL File: /opt/zipc/bin/acs.so\r\n"}));
  // The profile's version wins; a version without its key leaves the default.
  const zipc::ToolSetup p = zipc::read_tool_setup(store, "V9", {});
  // V9 has no key in the store. The reader does not fall back to V2.0: the folder stays empty and
  // the library is the bare default name. The empty trace function must be accepted too.
  EXPECT_EQ(p.tool_folder, "");
  EXPECT_EQ(p.library, zipc::kLibraryName);
}

TEST_F(ModuleTest, LibraryTraceOnlyWithATraceWindow) {
  std::vector<Sent> traced;
  m_->services().find = [](const std::string& c) {
    return c == zipc::kTraceClass ? std::vector<Window>{0x7A} : std::vector<Window>{};
  };
  plat::RegistryStore none(zipc::kToolKey, (dir_ / "none.reg").string());
  // Only the first step is run here. Opening the library fails through the fixture's hook, and
  // that one line goes to the trace window as a notice with number 0.
  m_->init_dll(zipc_test::self_module(), "513", 9, &none);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].to, 0x7Au);
  EXPECT_EQ(sent[0].number, 0u);
  EXPECT_EQ(sent[0].text, "Failed loaded: ZipcAcs.so\r\n");
  // Without one nothing at all is traced, the binder's lines included.
  CDllManage quiet;
  // The copied hooks still point at this fixture, so anything the second module sent would land in
  // the same list. Only its window search is then replaced.
  quiet.services() = m_->services();
  quiet.services().find = [](const std::string&) { return std::vector<Window>{}; };
  sent.clear();
  quiet.init_dll(zipc_test::self_module(), "513", 9, &none);
  quiet.ready_for_init_instance();
  EXPECT_TRUE(sent.empty());
}

TEST_F(ModuleTest, OptionPageFirstOpening) {
  // With a tool folder known, the first opening proposes the emulator's path there and stores it
  // at once, without waiting for OK.
  zipc::COptSetup installed("/opt/zipc/bin");
  installed.OnInitDialog();
  EXPECT_EQ(installed.path, "/opt/zipc/bin/ZipcEmu");
  EXPECT_EQ(installed.params, "");
  EXPECT_EQ(addins::profile().get_string(zipc::kSection, zipc::kKeyAppName, "-"), "/opt/zipc/bin/ZipcEmu");
  // The default "-" tells a missing key from an empty one: the options were stored as an empty
  // text.
  EXPECT_EQ(addins::profile().get_string(zipc::kSection, zipc::kKeyOptions, "-"), "");

  // The first page has already written its path, so the second case needs a new profile file to
  // count as a first opening.
  addins::use_profile(addins::ini_profile((dir_ / "fresh.ini").string()));
  zipc::COptSetup bare;
  // Without a folder there is nothing to propose, and the key stays absent.
  bare.OnInitDialog();
  EXPECT_EQ(bare.path, "");
  EXPECT_EQ(addins::profile().get_string(zipc::kSection, zipc::kKeyAppName, "-"), "-");
  // OK writes both, cut to the boxes' length.
  bare.path = std::string(300, 'p');
  bare.params = "-q";
  bare.OnOK();
  EXPECT_EQ(addins::profile().get_string(zipc::kSection, zipc::kKeyAppName, "-").size(), zipc::kOptionLimit);
  EXPECT_EQ(addins::profile().get_string(zipc::kSection, zipc::kKeyOptions, "-"), "-q");
}

// The real channel: two emulator endpoints of this process served by a
// thread, the module's blocking send, the title query and the class check.
TEST_F(ModuleTest, ChannelOverEndpoints) {
  // Guards got, which the server thread fills and the test reads.
  std::mutex mu;
  std::vector<Sent> got;
  // Makes one callback per endpoint. The tag is captured by value because the parameter is gone
  // once this lambda returns, while the mutex and the list are shared by reference.
  auto handler = [&](uint32_t self) {
    return [&, self](const ide::ipc::Sender&, const ide::ipc::Frame& f) -> int64_t {
      std::lock_guard<std::mutex> l(mu);
      got.push_back({self, f.dwData, f.data});
      return 9;
    };
  };
  ide::ipc::Endpoint a(zipc::kEmulatorClass, "first emulator", handler(1));
  ide::ipc::Endpoint b(zipc::kEmulatorClass, "second emulator", handler(2));
  ASSERT_TRUE(a.listen());
  ASSERT_TRUE(b.listen());
  std::atomic<bool> stop{false};
  // The endpoints need a thread of their own: the module's send blocks until the reply comes, so
  // the test's thread could not serve them at the same time.
  std::thread server([&] {
    while (!stop) {
      a.poll(5);
      b.poll(5);
    }
  });
  CDllManage real;
  plat::RegistryStore none(zipc::kToolKey, (dir_ / "none.reg").string());
  // This module keeps its real services, the channel included. Only the library loader is
  // replaced, so no library is opened.
  real.services().open_library = m_->services().open_library;
  real.init_dll(zipc_test::self_module(), "513", 9, &none);
  real.ready_for_init_instance();
  std::vector<std::string> titles;
  ui::register_dialog<ui::NoModel, zipc::ConnectRequest>(zipc::kConnectDialog,
                                                           [&](ui::NoModel*, zipc::ConnectRequest& r) {
                                                             titles = r.titles;
                                                             return ide::kAnswerOk;
                                                           });
  real.ConnectEmulator();
  ASSERT_EQ(titles.size(), 2u);
  // Titles come in ascending order of the handles. Either endpoint may have the lower one, so the
  // expected title is worked out instead of fixed.
  EXPECT_EQ(titles[0], a.handle() < b.handle() ? "first emulator" : "second emulator");
  const Window first = std::min(a.handle(), b.handle());
  // The dialog left its selection untouched, which means the first entry and so the lower handle.
  EXPECT_EQ(real.state().connected, first);
  // The endpoint's return value 9 travels back through the blocking send and becomes the result.
  EXPECT_EQ(real.SendZipcText(zipc::kModeRequest, zipc::kTxApp, "GetProductName"), 9);
  // An endpoint that went away: the send finds it gone.
  (first == a.handle() ? a : b).close();
  EXPECT_EQ(real.SendZipcText(zipc::kModeNotice, zipc::kNfRun, "Go"), 0);
  EXPECT_EQ(real.state().connected, 0u);
  // Must be set before the join, or the server's loop would never end.
  stop = true;
  server.join();
  std::lock_guard<std::mutex> l(mu);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].number, 1u);
  EXPECT_EQ(got[0].text, "txIpc Connect");
  EXPECT_EQ(got[1].number, 2u);
  EXPECT_EQ(got[1].text, "txApp GetProductName");
  // The class of a handle comes from its endpoint, not from the peer.
  EXPECT_EQ(ide::ipc::class_of(std::max(a.handle(), b.handle())), zipc::kEmulatorClass);
}

}  // namespace
