// The manager's set-up record against set-up files in a scratch folder:
// the reading defaults, the written keys and their order, and the old
// file kept whole when a write cannot finish.
#include "ide/manager/store/debug_setup.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "ide/manager/tests/manager_fixture.h"
#include "platform/profile_file.h"
#include "tests/unprivileged.h"

namespace {

// The record behind these functions is shared by the whole process, so the fixture resets it and
// removes the write hooks both before and after a test. Otherwise values left by one test would
// pass for kept values in the next, since a read leaves some fields alone.
class DebugSetupTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ManSetupReset();
    ManSetupSetWriteHooks({});
  }
  void TearDown() override {
    ManSetupSetWriteHooks({});
    ManSetupReset();
    ManagerTest::TearDown();
  }
  // Loads the file afresh, so an expectation sees what reached the disk and not the record in
  // memory. "<missing>" keeps an absent key apart from one with an empty value.
  static std::string value(const std::string& path, const char* section, const char* key) {
    plat::ProfileFile f(path);
    f.load();
    return f.has(section, key) ? f.get_string(section, key) : "<missing>";
  }
};

TEST_F(DebugSetupTest, CommunicationTextGivesDeviceKindPortAndSpeed) {
  struct Case {
    const char* text;  // null: no key
    int kind;
    const char* port;
    int speed;
    const char* host;
    const char* usb;
  };
  // The first word picks the kind, in capitals or not: RS 0, LAN or ETHER 1, USB 2. "RS com3
  // 38400" falls back to COM1 yet takes its speed, while ttyS1 is taken as it stands. Without the
  // key the kind is 1 with an empty host.
  const Case cases[] = {
      {"RS", 0, "COM1", 9600, "", "keep"},
      {"RS com3 38400", 0, "COM1", 38400, "", "keep"},
      {"RS COM2 19200", 0, "COM2", 19200, "", "keep"},
      {"RS /dev/ttyUSB0 115200", 0, "/dev/ttyUSB0", 115200, "", "keep"},
      {"rs ttyS1", 0, "ttyS1", 9600, "", "keep"},
      {"usb", 2, "COM1", 9600, "", "keep"},
      {"USB ice0", 2, "COM1", 9600, "", "ice0"},
      {"LAN 10.0.0.7", 1, "COM1", 9600, "10.0.0.7", "keep"},
      {"ETHER box", 1, "COM1", 9600, "box", "keep"},
      {nullptr, 1, "COM1", 9600, "", "keep"},
  };
  for (const Case& c : cases) {
    std::string body = "[Debug Type]\nType=0\n[Device]\nProductID=64\n";
    if (c.text) body += std::string("Communication=") + c.text + "\n";
    const std::string path = write("d.sup", body);
    // The two values set before the read show different rules: "keep" survives unless the text
    // names a USB device, while "stale" is expected in no row, so the read must replace the host
    // even for RS and USB.
    ManSetupSetUsbDevice("keep");
    ManSetupSetHost("stale");
    ASSERT_EQ(ManSetupReadFile(path.c_str()), 0);
    SCOPED_TRACE(c.text ? c.text : "(none)");
    EXPECT_EQ(ManSetupGetDeviceKind(), c.kind);
    EXPECT_STREQ(ManSetupGetPort(), c.port);
    EXPECT_EQ(ManSetupGetBaudRate(), c.speed);
    EXPECT_STREQ(ManSetupGetHost(), c.host);
    EXPECT_STREQ(ManSetupGetUsbDevice(), c.usb);
    // The product number is hexadecimal in the file: the text 64 is 0x64, or 100.
    EXPECT_EQ(ManSetupGetProductId(), 0x64);
  }
}

TEST_F(DebugSetupTest, ReadingDefaultsAndTheMissingType) {
  const std::string path = write("a.sup", "[Debug Type]\nType=2\nPassword Flag=ENABLE\nMonitor Load=zz\n");
  // Zero is outside the permitted range, so without a Main Freq key the read must turn it into the
  // 1 expected below.
  ManSetupSetMainFreq(0);
  ASSERT_EQ(ManSetupReadFile(path.c_str()), 0);
  int32_t v, l, r;
  ManSetupGetVersion(v, l, r);
  EXPECT_EQ(v * 100 + l * 10 + r, 0);
  EXPECT_EQ(ManSetupGetDebugType(), 2);
  EXPECT_EQ(ManSetupGetPassword(), -1);
  EXPECT_EQ(ManSetupGetPasswordFlag(), 1);
  EXPECT_EQ(ManSetupGetMonitorLoad(), 0);
  EXPECT_EQ(ManSetupGetMonitorLoadCondition(), 1);
  EXPECT_EQ(ManSetupGetClockUpMode(), 1);
  EXPECT_EQ(ManSetupGetMainFreq(), 1);

  // Without a type the read fails, the type is the simulator and what
  // follows the type keeps the earlier file's values.
  ManSetupSetTargetDll("Wv513f3.dll");
  const std::string none = write("b.sup", "[Target]\nMain Freq=20\n[Debug Type]\nCore ID=3\n");
  EXPECT_EQ(ManSetupReadFile(none.c_str()), -1);
  EXPECT_EQ(ManSetupGetDebugType(), 1);
  EXPECT_STREQ(ManSetupGetTargetDll(), "Wv513f3.dll");
  // The frequency is taken although the call returned -1, so a failed read can still change the
  // record. The text 20 is hexadecimal, or 32.
  EXPECT_EQ(ManSetupGetMainFreq(), 0x20);
}

// Files cut short, with both line ends, or with a value longer than the
// read takes: the keys that are there read, the rest take their defaults.
TEST_F(DebugSetupTest, DamagedFilesReadWhatTheyHold) {
  const std::string long_value(10000, 'v');
  struct Case {
    const char* name;
    std::string body;
    int result;
    int32_t type;
    std::string target, host, batch;
  };
  // A file cut before its type gives -1 and type 1; one cut later succeeds with the part it holds,
  // such as "Wd5". The long value stops at 2047 characters, and the Batch File behind it must
  // still be found.
  const Case cases[] = {
      {"cut in a value", "[Debug Type]\nType=0\nVirtual CPU File=Wd5", 0, 0, "Wd5", "", ""},
      {"cut in a section", "[Debug Type]\nType=0\n[Dev", 0, 0, "", "", ""},
      {"cut before the type", "[Debug Type]\nTy", -1, 1, "", "", ""},
      {"cut in the first line", "[Deb", -1, 1, "", "", ""},
      {"mixed line ends",
       "[Debug Type]\r\nType=0\nVirtual CPU File=Wd513e2.so\r\n[Device]\nCommunication=LAN 10.1.2.3\r\n"
       "[Start]\r\nBatch File=/tmp/a b/s.prc\n",
       0, 0, "Wd513e2.so", "10.1.2.3", "/tmp/a b/s.prc"},
      {"a 10,000-character value",
       "[Debug Type]\nType=1\nVirtual CPU File=" + long_value + "\n[Start]\nBatch File=after.prc\n", 0, 1,
       long_value.substr(0, 2047), "", "after.prc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A read without a type leaves earlier values standing, so a row has to start from an empty
    // record to show what its own file gave.
    ManSetupReset();
    const std::string path = write("d.sup", c.body);
    EXPECT_EQ(ManSetupReadFile(path.c_str()), c.result);
    EXPECT_EQ(ManSetupGetDebugType(), c.type);
    EXPECT_EQ(ManSetupGetTargetDll(), c.target);
    EXPECT_EQ(ManSetupGetHost(), c.host);
    EXPECT_EQ(ManSetupGetStartBatch(), c.batch);
    // No result is checked: the call merely has to come back from a damaged file.
    ManSetupReadSessionFlags(path.c_str());
  }
}

TEST_F(DebugSetupTest, MainFreqOutsideOneTo256ReadsOne) {
  struct Case {
    const char* line;
    int32_t before;
    int32_t after;
  };
  // The text is hexadecimal: 12C is 300 and too high, so it reads as 1, while 100 is 256, the
  // highest value allowed. A missing or unreadable number leaves the earlier value, but that is
  // checked too: 7 stays 7 and 0 becomes 1.
  const Case cases[] = {
      {"Main Freq=0\n", 7, 1}, {"Main Freq=12C\n", 7, 1}, {"Main Freq=100\n", 7, 256},
      {"", 7, 7},              {"", 0, 1},                {"Main Freq=x\n", 9, 9},
  };
  for (const Case& c : cases) {
    const std::string path = write("f.sup", std::string("[Debug Type]\nType=1\n[Target]\n") + c.line);
    ManSetupSetMainFreq(c.before);
    ManSetupReadFile(path.c_str());
    EXPECT_EQ(ManSetupGetMainFreq(), c.after) << c.line << c.before;
  }
}

TEST_F(DebugSetupTest, WriteSetsTheOwnedKeysAndKeepsTheDebuggersSections) {
  const std::string old =
      "[Window]\r\nFlag=Disable\r\nPos1=1 2 3 4\r\n[Debug Type]\r\nType=1\nMonitor Select Count=5\n"
      "Monitor Connect Condition0=1\nMonitor Connect Condition1=1\nMonitor Connect Condition2=1\n"
      "Monitor Connect Condition3=1\nMonitor Connect Condition4=1\nMonitor Combination0=a\nMonitor Combination1=b\n"
      "Monitor Combination2=c\nMonitor Combination3=d\nMonitor Combination4=e\nPassword=1234\nPassword Flag=Enable\n"
      "[IceMonitor Environment]\nMode=3\nOther=kept\n[Break Environment]\nList=x y\n";
  const std::string path = write("w.sup", old);
  // The first hook's text goes to the key Various, the second's to Mcu Name. An empty answer from
  // the first leaves Various out of the file.
  ManSetupSetWriteHooks({[] { return std::string(); }, [] { return std::string("KQ51242"); }, nullptr});
  ManSetupSetDebugType(0);
  ManSetupSetTargetDll("Wd513e2.dll");
  ManSetupSetDeviceKind(1);
  ManSetupSetHost("192.168.0.9");
  ManSetupSetBeforeBatch("/tmp/a b/before.bat");
  ManSetupSetMainFreq(40);
  // Sets the count to 3 and drops the stored entries, which the loop then adds again. The last
  // condition, 0x10 + 2, is written in hexadecimal as 12.
  ManSetupResetCombinations(3);
  for (int i = 0; i < 3; ++i) {
    ManSetupAddConnectCondition(static_cast<uint16_t>(0x10 + i));
    ManSetupAddCombination(("M" + std::to_string(i)).c_str());
  }
  ASSERT_EQ(ManSetupWriteFile(path.c_str()), 0);

  EXPECT_EQ(value(path, "Information", "DebChangeFlag"), "1");  // 1 before, 0 now
  EXPECT_EQ(value(path, "Version", "Level"), "1");
  EXPECT_EQ(value(path, "Debug Type", "Monitor Combination Version"), "10100");
  EXPECT_EQ(value(path, "Debug Type", "Mcu Name"), "KQ51242");
  EXPECT_EQ(value(path, "Debug Type", "Monitor Select Count"), "3");
  EXPECT_EQ(value(path, "Debug Type", "Monitor Connect Condition2"), "12");
  EXPECT_EQ(value(path, "Debug Type", "Monitor Combination2"), "M2");
  // The old file counted five entries and the new one counts three, so numbers 3 and 4 must go or
  // they would lie outside the count.
  for (const char* gone : {"Monitor Connect Condition3", "Monitor Connect Condition4", "Monitor Combination3",
                           "Monitor Combination4"})
    EXPECT_EQ(value(path, "Debug Type", gone), "<missing>") << gone;
  // The password flag is off: the stored password stays as it was.
  EXPECT_EQ(value(path, "Debug Type", "Password"), "1234");
  EXPECT_EQ(value(path, "Debug Type", "Various"), "<missing>");
  EXPECT_EQ(value(path, "IceMonitor Environment", "Mode"), "<missing>");
  EXPECT_EQ(value(path, "IceMonitor Environment", "Other"), "kept");
  EXPECT_EQ(value(path, "Device", "Communication"), "LAN 192.168.0.9");
  EXPECT_EQ(value(path, "Target", "Main Freq"), "<missing>");  // not an EQ7046 model
  // Order and line ends show only in the raw text. The [Break Environment] heading ended in a bare
  // line feed before and is expected with a carriage return now, so kept lines get the same line
  // end as new ones.
  const std::string text = read(path);
  EXPECT_NE(text.find("Pos1=1 2 3 4"), std::string::npos);
  EXPECT_NE(text.find("[Break Environment]\r\nList=x y"), std::string::npos);
  EXPECT_LT(text.find("[Window]"), text.find("[Debug Type]"));

  // With the record emptied first, the values below can only come from the file. The version reads
  // back as 1, 1 and 0, packed into 110.
  ManSetupReset();
  ASSERT_EQ(ManSetupReadFile(path.c_str()), 0);
  int32_t v, l, r;
  ManSetupGetVersion(v, l, r);
  EXPECT_EQ(v * 100 + l * 10 + r, 110);
  EXPECT_STREQ(ManSetupGetTargetDll(), "Wd513e2.dll");
  EXPECT_STREQ(ManSetupGetBeforeBatch(), "/tmp/a b/before.bat");
  EXPECT_EQ(ManSetupGetDeviceKind(), 1);
}

TEST_F(DebugSetupTest, DeviceTextAndClockKeysFollowTheRecord) {
  struct Case {
    int16_t kind;
    const char* port;
    const char* name;
    const char* text;
  };
  // The speed is written only behind a port: with an empty port the 19200 is left out and "RS"
  // stands alone. A kind outside 0 to 2, here 7, is written as RS.
  const Case cases[] = {
      {0, "COM2", "", "RS COM2 19200"}, {0, "", "", "RS"}, {1, "", "", "LAN"}, {2, "", "", "USB"},
      {2, "", "e4", "USB e4"},          {7, "COM3", "", "RS COM3 19200"},
  };
  for (const Case& c : cases) {
    DebugSetup s;
    s.device_kind = c.kind, s.port = c.port, s.baud_rate = 19200, s.usb_device = c.name;
    EXPECT_EQ(ManSetupDeviceText(s), c.text);
  }
  const std::string path = write("e.sup");
  ManSetupSetWriteHooks({[] { return std::string("E"); }, nullptr, nullptr});
  // The model counts as an EQ7046 in small letters too, which brings out the clock keys.
  ManSetupSetEmulatorType("eq7046-09");
  ManSetupSetMainFreq(0x20);
  ManSetupSetDebugType(0);
  ASSERT_EQ(ManSetupWriteFile(path.c_str()), 0);
  EXPECT_EQ(value(path, "Target", "Main Freq"), "20");
  EXPECT_EQ(value(path, "Target", "ClockUP Mode"), "Disable");
  EXPECT_EQ(value(path, "Debug Type", "Various"), "E");
  // The file started without a type, so there is no earlier one to differ from and no change is
  // marked.
  EXPECT_EQ(value(path, "Information", "DebChangeFlag"), "<missing>");
}

TEST_F(DebugSetupTest, PasswordFileIsForItsOwnerOnly) {
  const std::string path = write("p.sup", "[Debug Type]\nType=2\n");
  ::chmod(path.c_str(), 0644);
  ManSetupSetDebugType(2);
  ASSERT_EQ(ManSetupWriteFile(path.c_str()), 0);
  struct stat st{};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Without a password the rewrite keeps the file's own permissions.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  ManSetupSetPassword(0x1A2B);
  // The flag is needed as well as the value, since the password is not written while it is off.
  // Storing one takes access from group and others: 0644 becomes 0600.
  ManSetupSetPasswordFlag(1);
  ASSERT_EQ(ManSetupWriteFile(path.c_str()), 0);
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(value(path, "Debug Type", "Password"), "1A2B");
  EXPECT_EQ(value(path, "Debug Type", "Password Flag"), "Enable");
}

// A stand-in for a full disk: the work file cannot grow past a few bytes.
TEST_F(DebugSetupTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string old = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\n";
  const std::string path = write("full.sup", old);
  ManSetupSetDebugType(0);
  ManSetupSetTargetDll("Wd513e1.dll");
  struct rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  // Only the soft limit is lowered, because an ordinary process may raise that again up to the
  // hard limit.
  small.rlim_cur = 16;
  // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write fails with an error instead.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The limit holds for the whole process, so the expectations wait until it is lifted.
  const int result = ManSetupWriteFile(path.c_str());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(read(path), old);
}

// A folder that may not be written takes no work file: the old file stays.
TEST_F(DebugSetupTest, AFolderThatMayNotBeWrittenKeepsTheOldFile) {
  // Root can write to a folder whatever its mode bits say, so the refusal shows only for an
  // ordinary user.
  if (m513_test::ran_unprivileged()) return;
  const std::string old = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\n";
  const std::string folder = mkdir("ro");
  const std::string kept = write("ro/s.sup", old);
  ::chmod(folder.c_str(), 0555);
  ManSetupSetDebugType(0);
  ManSetupSetTargetDll("Wd513e1.dll");
  // The file itself is still writable, so -1 shows that the write needs its folder too. These are
  // EXPECT and not ASSERT so that the closing chmod is reached and the folder can be removed.
  EXPECT_EQ(ManSetupWriteFile(kept.c_str()), -1);
  EXPECT_EQ(ManSetupMarkMcuChanged(kept.c_str()), -1);
  EXPECT_EQ(read(kept), old);
  ::chmod(folder.c_str(), 0755);
}

TEST_F(DebugSetupTest, OverlongPathFailsEveryReadAndWrite) {
  const std::string path = dir + std::string(5000, 'a') + ".sup";
  EXPECT_EQ(ManSetupReadFile(path.c_str()), -1);
  EXPECT_EQ(ManSetupWriteFile(path.c_str()), -1);
  EXPECT_EQ(ManSetupWriteSessionFlags(path.c_str()), -1);
  EXPECT_EQ(ManSetupMarkMcuChanged(path.c_str()), -1);
  EXPECT_EQ(ManSetupReadSessionFlags(path.c_str()), -1);
  // A flag read that fails leaves the flags enabled.
  for (int i = 0; i < kSetupSessionFlagCount; ++i) EXPECT_EQ(ManSetupGetSessionFlag(i), 1);
  int32_t n = 5;
  std::string text = "x";
  EXPECT_EQ(ManSetupReadHexFrom("Debug Type", "Type", n, path.c_str()), -1);
  EXPECT_EQ(ManSetupReadTextFrom("Debug Type", "Type", text, path.c_str()), -1);
  // An empty path does nothing and succeeds.
  EXPECT_EQ(ManSetupReadFile(""), 0);
  EXPECT_EQ(ManSetupWriteFile(""), 0);
}

TEST_F(DebugSetupTest, SessionFlagsRoundTripAndDeviceOfAnotherFile) {
  const std::string path = write("s.sup", "[Map]\nFlag=disable\n[Device]\nCommunication=RS COM4\n");
  ASSERT_EQ(ManSetupReadSessionFlags(path.c_str()), 0);
  // Flag 2 belongs to [Map], where "disable" counts in small letters. Flag 10 belongs to [Color],
  // which the file lacks, so it reads as enabled.
  EXPECT_EQ(ManSetupGetSessionFlag(2), 0);
  EXPECT_EQ(ManSetupGetSessionFlag(10), 1);
  ManSetupSetSessionFlag(10, 0);
  ASSERT_EQ(ManSetupWriteSessionFlags(path.c_str()), 0);
  EXPECT_EQ(value(path, "Color", "Flag"), "Disable");
  // Nobody set this flag and the file had no [Window], so the write also puts out flags that stand
  // at their default.
  EXPECT_EQ(value(path, "Window", "Flag"), "Enable");

  int kind = 9;
  std::string first = "x", second = "y";
  ASSERT_EQ(ManSetupReadDeviceFrom(path.c_str(), kind, first, second), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(first, "COM4");
  // The text gives a port without a speed, so the speed defaults to 9600.
  EXPECT_EQ(second, "9600");
  const std::string lan = write("l.sup", "[Device]\nCommunication=LAN\n");
  ASSERT_EQ(ManSetupReadDeviceFrom(lan.c_str(), kind, first, second), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(first, "");
  const std::string none = write("n.sup", "[Device]\n");
  ASSERT_EQ(ManSetupReadDeviceFrom(none.c_str(), kind, first, second), 0);
  // Here a missing key is told apart as -1, whereas reading the same lack into the record gives
  // kind 1.
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(first + second, "");

  ASSERT_EQ(ManSetupMarkMcuChanged(path.c_str()), 0);
  int32_t flag = 0;
  EXPECT_EQ(ManSetupReadHexFrom("information", "mcuchangeflag", flag, path.c_str()), 0);
  EXPECT_EQ(flag, 1);
}

}  // namespace
