// Sessions for the environment's tests: a set-up file written by the test
// from the keys it names, opened on the scripted emulator as a model the
// script gives (its call log taken from standard error), on a simulator, or
// on an emulator module of the build over the stand-in emulator.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "debugger/core/object/core.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/tests/host_fixture.h"
#include "platform/paths.h"
#include "tools/fakedev/tests/stand_in_emulator.h"

namespace envtest {

class EnvFixture : public fixture::HostFixture {
 protected:
  void TearDown() override {
    if (capturing_) take_log();
    unsetenv("M513_SCRIPTED_EMULATOR");
    emulator_.stop();
    fixture::HostFixture::TearDown();
  }

  // The scripted emulator of the model, the FPGA word and the script's
  // further lines, reached by USB; the set-up file's further sections
  // follow "Debug Type". The log is gathered until take_log.
  int start_scripted(int32_t model, const std::string& sections, const std::string& script = "", int32_t fpga = 0,
                     const std::string& debug_type_keys = "") {
    setenv("M513_SCRIPTED_EMULATOR",
           write_setup("emu.script", "WvdiDllGetDebInformation 0\nWvdiEnvGetMonitorID " + std::to_string(model) +
                                         "\nWvdi16EnvReadFPGAInfo " + std::to_string(fpga) + "\n" + script)
               .c_str(),
           1);
    path_ = write_setup("emu.sup", "[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e1\r\nMonitor Load=0\r\n"
                                   "Monitor Combination Version=10100\r\n" +
                                       debug_type_keys + "[Device]\r\nCommunication=USB\r\n" + sections);
    setup_file_forget();
    ::testing::internal::CaptureStderr();
    capturing_ = true;
    return DebGetCore()->StartSession(0, path_.c_str());
  }

  // A simulator module of the build (Wv513f3 or Wd513s1).
  int start_simulator(const std::string& module, const std::string& sections) {
    path_ = write_setup("sim.sup", "[Debug Type]\r\nType=1\r\nVirtual CPU File=" + module +
                                       "\r\nMonitor Load=0\r\n" + sections);
    setup_file_forget();
    return DebGetCore()->StartSession(0, path_.c_str());
  }

  // An emulator module of the build over the stand-in emulator playing
  // model e2 (328), e3 (320) or e4 (336) over the fast simulator.
  bool start_stand_in(const std::string& stand_in_model, const std::vector<std::string>& options = {}) {
    std::string error;
    const bool started =
        emulator_.start(plat::program_dir() + "fakeice", stand_in_model, build_ + "bin/Wv513f3.so", error, options);
    EXPECT_TRUE(started) << error;
    return started;
  }
  int start_over_stand_in(const std::string& module, const std::string& sections) {
    path_ = write_setup("ice.sup", "[Debug Type]\r\nType=0\r\nVirtual CPU File=" + module +
                                       "\r\nMonitor Load=0\r\nMcu Name=" + ide_->mcu_type + "\r\nMonitor Combination Version=10100\r\n"
                                       "[Device]\r\nCommunication=LAN " +
                                       emulator_.address() + "\r\n" + sections);
    setup_file_forget();
    return restart();
  }
  // The same set-up file again.
  int restart() { return DebGetCore()->StartSession(0, path_.c_str()); }
  // The stand-in ends with its link: a fresh one, the file's device line
  // turned to its address, and the same set-up file again.
  int restart_over_stand_in(const std::string& stand_in_model) {
    const std::string old_address = emulator_.address();
    emulator_.stop();
    if (!start_stand_in(stand_in_model)) return -1;
    std::string text = read_file(path_);
    const size_t at = text.find("LAN " + old_address);
    if (at == std::string::npos) return -1;
    text.replace(at + 4, old_address.size(), emulator_.address());
    write_setup(path_.substr(path_.rfind('/') + 1), text);
    setup_file_forget();
    return restart();
  }

  // The log since the start; the capture ends.
  std::string take_log() {
    capturing_ = false;
    return ::testing::internal::GetCapturedStderr();
  }
  // The calls of the log whose names are the name.
  static std::vector<std::string> calls_of(const std::string& log, const std::string& name) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < log.size()) {
      size_t end = log.find('\n', at);
      if (end == std::string::npos) end = log.size();
      const std::string line = log.substr(at, end - at);
      if (line.rfind(name + "(", 0) == 0) out.push_back(line);
      at = end + 1;
    }
    return out;
  }
  static bool has_call(const std::string& log, const std::string& call) {
    return log.find("\n" + call + "\n") != std::string::npos || log.rfind(call + "\n", 0) == 0;
  }

  // The session ended (and saved); the file as it was written.
  std::string end_and_read() {
    EXPECT_EQ(DebGetCore()->EndSession(), 0);
    return read_file(path_);
  }
  // The value of a key of a section of the text, "" when absent (with
  // "<absent>" told apart).
  static std::string value_of(const std::string& text, const std::string& section, const std::string& key) {
    const std::string head = "[" + section + "]";
    size_t at = text.find(head);
    if (at == std::string::npos) return "<absent>";
    at += head.size();
    const size_t next = text.find("\n[", at);
    const std::string body = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
    const std::string mark = "\n" + key + "=";
    const size_t k = body.find(mark);
    if (k == std::string::npos) return "<absent>";
    const size_t from = k + mark.size();
    const size_t to = body.find_first_of("\r\n", from);
    return body.substr(from, to == std::string::npos ? std::string::npos : to - from);
  }

  std::string path_;
  bool capturing_ = false;
  fakedev::StandInEmulator emulator_;
};

}  // namespace envtest
