// UxCmZipc.so as the IDE loads it: its sixteen exports alone, the strings
// of its commands, the registered messages it answers and the trace of
// its start.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include "ide/shared/host_records.h"
#include "ide/shared/ipc/endpoint.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

class ZipcExports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = m513_test::unique_dir("zipc_exports_");
    fs::create_directories(dir_ / "cfg" / "meridax513" / "registry" / "software" / "torvane");
    run_ = m513_test::short_dir("zipc_run_");
    // The tool installed with its library in a folder given with its
    // trailing separator.
    std::ofstream(dir_ / "cfg" / "meridax513" / "registry" / "software" / "torvane" / "zipc.reg")
        << "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Torvane\\ZIPC\\V10.0\\Install]\n\"ZIPCToolBin\"=\"/nowhere\"\n\n"
        << "[HKEY_CURRENT_USER\\Software\\Torvane\\ZIPC\\V2.0\\Install]\n\"ZIPCToolBin\"=\"" << ZIPCACS_DIR
        << "/\"\n\"External Interface DLL\"=\"ZipcAcs.so\"\n";
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
      if (const char* v = std::getenv(name)) saved_[name] = v;
    ::setenv("XDG_CONFIG_HOME", (dir_ / "cfg").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", run_.c_str(), 1);
    module_ = dlopen(ZIPC_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
  }
  static void TearDownTestSuite() {
    // The other tests of the program find the user's folders again.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
      auto it = saved_.find(name);
      if (it == saved_.end())
        ::unsetenv(name);
      else
        ::setenv(name, it->second.c_str(), 1);
    }
    fs::remove_all(dir_);
    fs::remove_all(run_);
  }
  template <typename F>
  static F fn(const char* name) {
    return reinterpret_cast<F>(dlsym(module_, name));
  }
  static inline void* module_ = nullptr;
  static inline fs::path dir_, run_;
  static inline std::map<std::string, std::string> saved_;
};

TEST_F(ZipcExports, TheSixteenEntries) {
  for (const char* name : {"InitDLL", "ReadyForInitInstance", "InitInstance", "SetCustomizeMenu", "OnCmdMsg",
                           "PreTranslateMessage", "GetMessageString", "OnCopyData", "UxCmZipcReceivedMessage",
                           "UpdateDebuggerInfo", "UpdateMcuPort", "UpdateTimeout", "UpdateManagerInfo", "OnClose",
                           "ExitInstance", "ExitDLL"})
    EXPECT_NE(dlsym(module_, name), nullptr) << name;
  // The model's own names stay inside.
  EXPECT_EQ(dlsym(module_, "_ZN4zipc13module_objectEv"), nullptr);
}

TEST_F(ZipcExports, StartTracesTheToolAndTheLibraryAndAnswersItsMessages) {
  std::vector<std::string> lines;
  ide::ipc::Endpoint trace("__UxDmpWin", "trace", [&](const ide::ipc::Sender&, const ide::ipc::Frame& f) -> int64_t {
    lines.push_back(f.data);
    return 1;
  });
  ASSERT_TRUE(trace.listen());
  // The module's sends wait for the trace window's reply: serve it meanwhile.
  std::atomic<bool> stop{false};
  std::thread server([&] {
    while (!stop) trace.poll(5);
  });
  fn<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(40992, 0, nullptr, nullptr);
  fn<void (*)(void*, const char*, uint16_t)>("InitDLL")(nullptr, "513", 9);
  fn<void (*)()>("ReadyForInitInstance")();
  stop = true;
  server.join();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Open: Software\\Torvane\\ZIPC\r\n");
  EXPECT_EQ(lines[1], "Open: Software\\Torvane\\ZIPC\\V2.0\\Install\r\n");
  EXPECT_EQ(lines[2], std::string("DLL File: ") + ZIPCACS_DIR + "/ZipcAcs.so\r\n");
  EXPECT_EQ(lines[3].rfind("Module File: ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("1-1 LoadTest: m_lpfnZIPC_VIPConnect->OK(0x", 0), 0u) << lines[4];

  char text[64];
  fn<void (*)(unsigned, char*, int)>("GetMessageString")(40992, text, sizeof text);
  EXPECT_STREQ(text, "Connect ZipcEmu");
  auto received = fn<intptr_t (*)(uint32_t, uintptr_t, intptr_t)>("UxCmZipcReceivedMessage");
  // Another message, a copy-data, and the prototype's before its start.
  EXPECT_EQ(received(ide::register_window_message("commdlg_FindReplace"), 4, 3), 0);
  EXPECT_EQ(received(0x004A, 4, 3), 0);
  EXPECT_EQ(received(ide::register_window_message("ZIPC-VIP INTERFACE"), 1, 0), 0);
  // A project request the link does not know.
  EXPECT_EQ(received(ide::register_window_message("ZIPC-Meridax Project"), 99, 0), 0);
  fn<void (*)()>("OnClose")();
  EXPECT_EQ(fn<int (*)()>("ExitInstance")(), 1);
  fn<void (*)()>("ExitDLL")();
}

}  // namespace
