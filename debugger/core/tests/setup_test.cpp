// The set-up file: the profile store, the typed keys, the record's
// settings and its sections, and a save and load round trip.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "debugger/core/object/core.h"
#include "debugger/core/state/profile_store.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/text/numbers.h"
#include "ide/manager/store/debug_setup.h"

namespace {

using fixture::HostFixture;

TEST(ProfileStore, KeysAndSectionsWithoutCaseAndCutToTheBuffer) {
  CDebProfileStore s;
  s.WriteEntry("Window", "Font", "MS Gothic");
  char out[64];
  // The result is the length of the text without its terminator: 9 for "MS Gothic".
  EXPECT_EQ(s.ReadEntryString("WINDOW", "font", "", out, sizeof out), 9u);
  EXPECT_STREQ(out, "MS Gothic");
  // Shift-JIS bytes count negative in the hash and the key is still found.
  const char key[] = "\x83\x4C\x81\x5B";
  // The second key is the first with the top bit of two bytes cleared. Different hashes show that
  // the bit counts and is not masked away.
  EXPECT_NE(CDebProfileStore::hash_key(key), CDebProfileStore::hash_key("\x03\x4C\x01\x5B"));
  s.WriteEntry("Window", key, "kana");
  EXPECT_EQ(s.ReadEntryString("Window", key, "", out, sizeof out), 4u);
  s.WriteEntry("Window", "Seven", "1234567");
  // A buffer of 5 holds four characters and the terminator, and the result is the length copied,
  // not the length of the stored text.
  EXPECT_EQ(s.ReadEntryString("Window", "Seven", "", out, 5), 4u);
  EXPECT_STREQ(out, "1234");
  // A null key names no single entry. With a buffer of 5 the result is 3, the size less two, yet
  // the buffer starts with two terminators, so this result is not the length of a text in it.
  EXPECT_EQ(s.ReadEntryString("Window", nullptr, "", out, 5), 3u);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  s.WriteEntry("Window", "Number", "-1");
  EXPECT_EQ(s.ReadEntryInt("Window", "Number", 5), -1);
  // A null key with a null value drops the whole section: Number and Font are both gone afterwards
  // and the callers' defaults come back.
  s.WriteEntry("Window", nullptr, nullptr);
  EXPECT_EQ(s.ReadEntryInt("Window", "Number", 5), 5);
  // A default is copied and counted like a stored value, so the result is the length of "gone".
  EXPECT_EQ(s.ReadEntryString("Window", "Font", "gone", out, sizeof out), 4u);
  EXPECT_STREQ(out, "gone");
}

class SetupFiles : public HostFixture {};

TEST_F(SetupFiles, TheStoreWritesAndReadsItsOwnText) {
  CDebProfileStore s;
  s.WriteEntry("One", "k", "v");
  s.WriteEntry("Two", "x", "y");
  // A null value deletes one key. Its section stays even when nothing is left in it, so the file
  // below still has a [Two] header.
  s.WriteEntry("Two", "x", nullptr);
  const std::string path = dir_ + "store.ini";
  ASSERT_EQ(s.SaveToFile(path), 1);
  EXPECT_EQ(read_file(path), "[One]\r\nk=v\r\n\r\n[Two]\r\n\r\n");
  CDebProfileStore t;
  // The lines end in a bare newline here, while the store writes CRLF; the reader takes both. A
  // line is split at its first equals sign, so the value of "a" is "b=c".
  const std::string in = write_setup("in.ini", "early=1\n[S]\na=b=c\nno key\n");
  ASSERT_EQ(t.LoadFromFile(in), 1);
  char out[16];
  EXPECT_EQ(t.ReadEntryString("S", "a", "", out, sizeof out), 3u);
  EXPECT_STREQ(out, "b=c");
  // The key stands before the first section header, so it does not belong to S and the default is
  // returned.
  EXPECT_EQ(t.ReadEntryInt("S", "early", 7), 7);
  EXPECT_EQ(t.LoadFromFile(dir_ + "none.ini"), 0);
}

TEST_F(SetupFiles, TypedKeysReadTheFileAndWithTheFlagOffTheStore) {
  const std::string path = write_setup("typed.sup", "[S]\nEmpty=\nColour=300 2 1\nHex=1f\nInt=-5\nFlag=enable\n");
  // The path is static and shared by all objects of the class. It is set before the first key is
  // used and emptied at the end, so that no later test writes to this file.
  CDebSetupFile::SetPath(path);
  CDebSetupFile f;
  f.SetSection("S");
  std::string text;
  int32_t hex = 0;
  // An empty key counts as missing for texts and hex numbers, and the switches give back the
  // caller's default, here 7. ReadInt is the exception: empty gives 0 and absent gives -1, so a
  // stored -1 cannot be told from an absent key.
  EXPECT_EQ(f.ReadString("Empty", text), -1);
  EXPECT_EQ(f.ReadHex("Empty", hex), -1);
  EXPECT_EQ(f.ReadBool("Empty", 7), 7);
  EXPECT_EQ(f.ReadOnOff("Empty", 7), 7);
  EXPECT_EQ(f.ReadInt("Empty"), 0);
  EXPECT_EQ(f.ReadInt("Absent"), -1);
  EXPECT_EQ(f.ReadInt("Int"), -5);
  EXPECT_EQ(f.ReadHex("Hex", hex), 0);
  EXPECT_EQ(hex, 0x1F);
  EXPECT_EQ(f.ReadBool("Flag", 0), 1);
  uint32_t colour = 0;
  EXPECT_EQ(f.ReadColour("Colour", colour), 0);
  // The three numbers go into the low, middle and high byte, each cut to eight bits: 300 is 0x12C
  // and leaves 0x2C, then 2 and 1 give 0x01022C.
  EXPECT_EQ(colour, 0x01022Cu);
  // A negative index means the name is used as it stands, so the key is literally "Pane%d"; index
  // 2 makes it "Pane2".
  EXPECT_EQ(f.WriteRect("Pane%d", -1, 1, 2, 3, 4), 0);
  EXPECT_EQ(f.WriteRect("Pane%d", 2, 5, 6, 7, 8), 0);
  int l = 0, t = 0, r = 0, b = 0;
  EXPECT_EQ(f.ReadRect("Pane%d", -1, l, t, r, b), 0);
  // The order is left, top, right, bottom, so of 1 2 3 4 the right edge is 3.
  EXPECT_EQ(r, 3);
  EXPECT_NE(read_file(path).find("Pane%d=1 2 3 4\r\nPane2=5 6 7 8\r\n"), std::string::npos) << read_file(path);
  // The store: the same keys, nothing on the disk.
  const std::string before = read_file(path);
  f.set_real_file(0);
  EXPECT_EQ(f.WriteHex("Hex", 0x2A), 0);
  EXPECT_EQ(f.ReadHex("Hex", hex), 0);
  EXPECT_EQ(hex, 0x2A);
  // The file has this key but the store was never given it. With the flag off there is no falling
  // back to the file.
  EXPECT_EQ(f.ReadString("Colour", text), -1);
  EXPECT_EQ(read_file(path), before);
  CDebSetupFile::SetPath("");
}

// A write outside a save goes to the file at once, but only when it
// changes it: the map written again at a session's start (each key on its
// own, most of them deletions of keys the file lacks) leaves a file that
// holds it as it was.
TEST_F(SetupFiles, AWriteThatChangesNothingLeavesTheFileAlone) {
  const std::string path = write_setup("same.sup", "[Map]\r\nFlag=Enable\r\nUndef=On\r\n");
  CDebSetupFile::SetPath(path);
  CDebSetupFile f;
  f.SetSection("Map");
  // A rewrite is seen by the inode number: a write that changes something replaces the file by a
  // new one. Writing in place would keep the number and this check would no longer notice. A
  // failed stat gives 0.
  const auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  const ino_t before = inode();
  EXPECT_EQ(f.WriteOnOff("Undef", 1), 0);
  EXPECT_EQ(f.WriteBool("Flag", 1), 0);
  // Deleting a key the file lacks succeeds and counts as no change.
  EXPECT_EQ(f.DeleteKey("Area0"), 0);
  EXPECT_EQ(inode(), before);
  // The absent key is a change even though its value is Off: the word is written out, and the key
  // goes to the end of its section.
  EXPECT_EQ(f.WriteOnOff("Inrom", 0), 0);
  EXPECT_NE(inode(), before);
  EXPECT_EQ(read_file(path), "[Map]\r\nFlag=Enable\r\nUndef=On\r\nInrom=Off\r\n");
  CDebSetupFile::SetPath("");
}

// A switch is on only as the word "Enable" (any case, blanks and one pair
// of quotes dropped as the profile functions drop them); "1", "On" or
// any other word is off, and only an absent or empty key takes the
// caller's default. What is written reads back as it was.
TEST_F(SetupFiles, SwitchesAreOnOnlyAsTheWordEnable) {
  const std::string path = write_setup(
      "switches.sup", "[S]\nA=Enable\nB=ENABLE\nC=  enable  \nD=\"Enable\"\nE=1\nF=On\nG=Disable\nH=\nI=Enabled\n");
  CDebSetupFile::SetPath(path);
  CDebSetupFile f;
  f.SetSection("S");
  // Where the text decides, the default is the opposite of the wanted result, so a reader that
  // merely returned its default would fail. The empty and absent keys run with both defaults,
  // since there the default is the answer.
  const struct {
    const char* key;
    int def, want;
  } cases[] = {{"A", 0, 1}, {"B", 0, 1}, {"C", 0, 1}, {"D", 0, 1}, {"E", 1, 0}, {"F", 1, 0},
               {"G", 1, 0}, {"H", 1, 1}, {"H", 0, 0}, {"I", 1, 0}, {"Absent", 1, 1}, {"Absent", 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(f.ReadBool(c.key, c.def), c.want) << c.key << " default " << c.def;
  // "On"/"Off" keys follow the same rule against their own word.
  EXPECT_EQ(f.ReadOnOff("F", 0), 1);
  // "Enable" means on for ReadBool but is just another word here, so the key reads as off in spite
  // of the default of 1.
  EXPECT_EQ(f.ReadOnOff("A", 1), 0);
  EXPECT_EQ(f.ReadOnOff("E", 1), 0);

  // Any nonzero value is written as Enable, so 7 does not survive as a number. "On" and "Off" are
  // key names here, not values.
  EXPECT_EQ(f.WriteBool("On", 7), 0);
  EXPECT_EQ(f.WriteBool("Off", 0), 0);
  EXPECT_NE(read_file(path).find("On=Enable\r\nOff=Disable\r\n"), std::string::npos) << read_file(path);
  EXPECT_EQ(f.ReadBool("On", 0), 1);
  EXPECT_EQ(f.ReadBool("Off", 1), 0);

  // The store keeps the same words.
  f.set_real_file(0);
  EXPECT_EQ(f.StoreWriteBool("Kept", 1), 0);
  EXPECT_EQ(f.StoreWriteString("Number", "1"), 0);
  EXPECT_EQ(f.StoreReadBool("Kept", 0), 1);
  // The text "1" is off in the store too, although the default is 1; the absent key below does
  // take its default.
  EXPECT_EQ(f.StoreReadBool("Number", 1), 0);
  EXPECT_EQ(f.StoreReadBool("Absent", 1), 1);
  CDebSetupFile::SetPath("");
}

TEST_F(SetupFiles, TheRecordsSettersAndDefaults) {
  CDebSetup s;
  // The type 3 is refused and the record reports -1, its value for no type.
  s.set_debug_type(3);
  EXPECT_EQ(s.debug_type(), -1);
  // A radix of 12 is not accepted and 16 stays in force. The setter also changes the radix the
  // number reader uses, which is why radix_get is checked beside the record.
  s.set_radix(12);
  EXPECT_EQ(s.environment().radix, 16);
  EXPECT_EQ(radix_get(), 16);
  s.set_radix(10);
  EXPECT_EQ(radix_get(), 10);
  // The radix outlives the record, so it is put back before other tests read numbers.
  s.set_radix(16);
  s.set_debug_type(2);
  s.target().communication = kCommLan;
  // Values that differ from the defaults, so the checks after SetDefaults can tell a reset field
  // from an untouched one.
  s.environment().watch_check_size = 9;
  s.environment().error_output_level = 2;
  s.environment().elapse_time = 3;
  // SetDefaults renews the settings but keeps the choice of target, its type and its
  // communication. Reset, further down, drops these as well.
  s.SetDefaults();
  EXPECT_EQ(s.debug_type(), 2);
  EXPECT_EQ(s.target().communication, kCommLan);
  EXPECT_EQ(s.environment().watch_check_size, 256);
  EXPECT_EQ(s.environment().error_output_level, 0);
  EXPECT_EQ(s.environment().elapse_time, 1000);
  EXPECT_EQ(s.colours().memory_marks[6], 0x4080FFu);
  s.Reset();
  EXPECT_EQ(s.debug_type(), -1);
  EXPECT_EQ(s.target().communication, kCommRs);
}

// "Device" "Communication" as the load reads it.
struct CommunicationCase {
  const char* value;
  // The expected result of Load. For -1 the fields below are fillers and are not compared.
  int result;
  int32_t kind;
  const char* word;  // the port, host or USB word
  int32_t rate;
};

// Googletest finds this overload through the parameter's namespace and prints the value with it;
// otherwise a failing case would show as raw bytes of the struct.
void PrintTo(const CommunicationCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class Communication : public HostFixture, public ::testing::WithParamInterface<CommunicationCase> {};

TEST_P(Communication, IsReadByItsKindWord) {
  const CommunicationCase& c = GetParam();
  const std::string path = write_setup(
      "comm.sup", std::string("[Debug Type]\nType=0\nVirtual CPU File=x\nMonitor Load=0\n[Device]\nCommunication=") +
                      c.value + "\n");
  CDebSetup s;
  // Set before the load because a bare "USB" names no device and has to leave the word already in
  // the record.
  s.target().usb_word = "kept";
  EXPECT_EQ(s.Load(path.c_str()), c.result);
  if (c.result != 0) {
    // A refused communication line is known by its error number, which has to be the first in the
    // list; Load alone would return the same -1 for other faults.
    EXPECT_EQ(err_number_at(0), 8706u);
    return;
  }
  EXPECT_EQ(s.target().communication, c.kind);
  const std::string& word =
      c.kind == kCommRs ? s.target().serial_port : c.kind == kCommLan ? s.target().lan_host : s.target().usb_word;
  EXPECT_EQ(word, c.word);
  if (c.kind == kCommRs) {
    EXPECT_EQ(s.target().baud_rate, c.rate);
  }
}

// The kind word is read without case. LAN needs a host and RS both a port and a rate, while the
// device after USB may be left out. Another kind, such as PCI, fails the load.
INSTANTIATE_TEST_SUITE_P(Cases, Communication,
                         ::testing::Values(CommunicationCase{"LAN host1", 0, kCommLan, "host1", 0},
                                           CommunicationCase{"lan", -1, 0, "", 0},
                                           CommunicationCase{"RS COM1 9600", 0, kCommRs, "COM1", 9600},
                                           CommunicationCase{"RS COM1", -1, 0, "", 0},
                                           CommunicationCase{"USB", 0, kCommUsb, "kept", 0},
                                           CommunicationCase{"usb dev2", 0, kCommUsb, "dev2", 0},
                                           CommunicationCase{"PCI x 1", -1, 0, "", 0}));

// Beside the sections the debugger reads, this text has a comment, an unknown key and a foreign
// section, which a save has to leave alone. The tests replace $DATA with the path of a real file;
// $TERMINAL stays as it is.
const char kEverySection[] =
    "; the manager's comment\r\n"
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\nUnknown Key=kept\r\n"
    "[Start]\r\nBatch File=start.prc\r\n"
    "[Target]\r\nAutoLoad=Enable\r\nBefore Batch File=before.prc\r\nAfter Batch File=after.prc\r\n"
    "Non AutoMap=Enable\r\nLoad DebInfo Only=Disable\r\nOndemand Load Condition=Enable\r\n"
    "[Exec Environment]\r\nFlag=Enable\r\nGoIntMask=1\r\nStepUnit=2\r\nStepIntMask=1\r\nStepIntpCtrl=0\r\n"
    "[Watch Environment]\r\nFlag=Enable\r\nSize=2\r\nMode=1\r\nMBuf=1\r\nCheck=1\r\nCSiz=400\r\n"
    "[Radix Environment]\r\nFlag=Enable\r\nMode=A\r\nSource=1\r\n"
    "[Monitor Environment]\r\nFlag=Disable\r\n"
    "[Tab Environment]\r\nTabSize=4\r\n"
    "[Path Environment]\r\nFlag=Enable\r\nSource=/src/a;/src/b\r\n"
    "[Error]\r\nFlag=Enable\r\nGuiErrorOutput=3\r\nCommandErrorOutput=1\r\nBatchErrorOutput=2\r\nErrorOutputLevel=1\r\n"
    "[Simulation Environment]\r\nInterrupt0=5 1 300\r\nInputPort0=000200 255 0 1 0 1\r\nInputPort0Name=$DATA\r\n"
    "OutputPort0=000210 15 0 0 0\r\nOutputPort0Name=$TERMINAL\r\n"
    "[Access Width]\r\nAccess0=001000 001FFF 1\r\n"
    "[Communication]\r\nSend=10\r\nReceive=20\r\n"
    "[Information]\r\nMCUChangeFlag=1\r\nDebChangeFlag=1\r\n"
    "[Book Mark]\r\nMark0=kept as it is\r\n"
    "[Vendor]\r\nOwn=1\r\n";

const char* kSimulatorText() { return "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3\r\nMonitor Load=0\r\n"; }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search starts again from the front after each replacement, so the new text must not
  // contain the old one, or the loop would not end.
  for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
  return text;
}

// What a load leaves in the record and the port object, as text.
std::string loaded_state(CDebCore* core) {
  const CDebSetup& s = core->setup();
  const SetupTarget& t = s.target();
  const SetupEnvironment& e = s.environment();
  std::string out = t.virtual_cpu_file + "|" + t.start_batch + "|" + std::to_string(t.auto_load) + t.before_batch +
                    t.after_batch + std::to_string(t.non_automap) + std::to_string(t.debinfo_only) +
                    std::to_string(t.ondemand_condition);
  for (int32_t v : {e.exec_flag, e.go_int_mask, e.step_unit, e.step_int_mask, e.step_intp_ctrl, e.watch_flag,
                    e.watch_size, e.watch_mode, e.watch_mbuf, e.watch_check, e.watch_check_size, e.radix_flag,
                    e.radix, e.source_radix, e.monitor_flag, e.tab_size, e.path_flag, e.error_flag,
                    e.gui_error_output, e.command_error_output, e.batch_error_output, e.error_output_level})
    out += "," + std::to_string(v);
  out += "|" + e.source_path;
  CDebIOPort& io = core->io_port();
  PortSimulation p;
  // GetInput returns nonzero for the first index without a port, which ends the loop; the output
  // ports below are walked the same way.
  for (int i = 0; io.GetInput(i, p) == 0; ++i)
    out += "|in " + std::to_string(p.address.address) + " " + std::to_string(p.mask) + " " + std::to_string(p.file) + p.name;
  for (int i = 0; io.GetOutput(i, p) == 0; ++i)
    out += "|out " + std::to_string(p.address.address) + " " + std::to_string(p.mask) + p.name;
  for (int32_t n = 0; n < io.ext_int_count(); ++n)
    if (io.ext_int(n).mode) out += "|int " + std::to_string(n) + " " + std::to_string(io.ext_int(n).period);
  return out;
}

TEST_F(SetupFiles, EverySectionLoadsSavesAndLoadsAgainUnchanged) {
  // The data file is written first because its path goes into the set-up text as the input port's
  // name.
  const std::string data = write_setup("port.dat", "1\n");
  const std::string path = write_setup("all.sup", replaced(kEverySection, "$DATA", data));
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  const std::string first = loaded_state(core);
  // Port addresses in the file are hex and are printed here in decimal: 000200 is 512 and 000210
  // is 528. The masks, 255 and 15, are decimal in the file already.
  EXPECT_NE(first.find("|in 512 255 1" + data), std::string::npos) << first;
  EXPECT_NE(first.find("|out 528 15$TERMINAL"), std::string::npos) << first;
  EXPECT_NE(first.find("|int 5 300"), std::string::npos) << first;
  EXPECT_EQ(core->EndSession(), 0);
  const std::string saved = read_file(path);
  // What the debugger does not know stays, and known keys are rewritten. The two change flags go
  // from 1 to 0, so the saved file differs from the one loaded.
  for (const char* kept : {"; the manager's comment\r\n", "Unknown Key=kept\r\n", "[Book Mark]\r\nMark0=kept as it is\r\n",
                           "[Vendor]\r\nOwn=1\r\n", "MCUChangeFlag=0\r\n", "DebChangeFlag=0\r\n", "Mode=A\r\n",
                           "Access0=001000 001FFF 1\r\n", "[Monitor Environment]\r\nFlag=Disable\r\n"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  EXPECT_EQ(loaded_state(core), first);
  EXPECT_EQ(core->EndSession(), 0);
  // Compared with the first save, not with the starting text, since the change flags were cleared
  // there. From then on a session that changes nothing leaves the same bytes.
  EXPECT_EQ(read_file(path), saved);
}

// The go and step words of the file are what SET GO and SET STEP change
// for the session, and the session's end saves them as they were left.
TEST_F(SetupFiles, TheExecWordsAreTheRunSettingsOfTheSession) {
  const std::string data = write_setup("port.dat", "1\n");
  const std::string path = write_setup("exec.sup", replaced(kEverySection, "$DATA", data));
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  // The file's words arrive in the run settings when the session starts: GoIntMask=1 is kMaskOn,
  // StepUnit=2 is kStepInstruction and StepIntpCtrl=0 is kIntSkipOff.
  EXPECT_EQ(DebGetGoMask(), kMaskOn);
  EXPECT_EQ(DebGetStepMode(), kStepInstruction);
  EXPECT_EQ(DebGetStepMask(), kMaskOn);
  EXPECT_EQ(DebGetStepIntSkip(), kIntSkipOff);
  EXPECT_EQ(core->GetStepUnit(), kStepInstruction);
  // Three of the four settings change, through the free functions and not through the record. The
  // step mask is left, so the saved text below still has StepIntMask=1, and the skip turned on is
  // written as 4.
  DebSetGoMask(kMaskOff);
  DebSetStepMode(kStepLine);
  DebSetStepIntSkip(kIntSkipOn);
  EXPECT_EQ(core->GetStepUnit(), kStepLine) << "a step of the menu takes the unit SET STEP gave";
  ASSERT_EQ(core->EndSession(), 0);
  const std::string saved = read_file(path);
  EXPECT_NE(saved.find("GoIntMask=0\r\nStepUnit=1\r\nStepIntMask=1\r\nStepIntpCtrl=4\r\n"), std::string::npos) << saved;
}

// The second simulator has no access-width service: its refusal is no
// fault of the save at the session's end.
TEST_F(SetupFiles, ATargetWithoutAccessWidthsEndsItsSessionWithoutAMessage) {
  const std::string path = write_setup("s1.sup", replaced(kSimulatorText(), "Wv513f3", "Wd513s1"));
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  // Cleared after the start, so that the check below sees only the messages of the session's end.
  host_.boxes.clear();
  EXPECT_EQ(core->EndSession(), 0);
  EXPECT_EQ(box_texts(), "");
  EXPECT_EQ(err_count(), 0);
}

TEST_F(SetupFiles, TheMonitorsElapseTimeInSecondsAndTheCheckSizeDefault) {
  const std::string path = write_setup(
      "mon.sup",
      "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n[Monitor Environment]\nElapseTime=5\n"
      "[Watch Environment]\nSize=1\n");
  CDebCore* core = DebGetCore();
  // A value from before the session. The [Watch Environment] section gives no CSiz, so the load
  // has to put 256 here and not keep the 77.
  core->setup().environment().watch_check_size = 77;
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  // ElapseTime=5 is held as 5000, in thousandths of a second, with elapse_unit at 1.
  EXPECT_EQ(core->setup().environment().elapse_time, 5000);
  EXPECT_EQ(core->setup().environment().elapse_unit, 1);
  EXPECT_EQ(core->setup().environment().watch_check_size, 256);
}

TEST_F(SetupFiles, ASaveWithoutAPathWritesNothing) {
  CDebSetup s;
  // The path is static, so one set earlier could still be there. Emptied, neither the argument nor
  // the shared path names a file for Save.
  CDebSetupFile::SetPath("");
  EXPECT_EQ(s.Save(nullptr), 0);
  EXPECT_EQ(s.EndWrite(), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(SetupFiles, AFailedSaveKeepsTheOldFileAndThePath) {
  const std::string kept = write_setup("kept.sup", kSimulatorText());
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, kept.c_str()), 0) << box_texts();
  // The target of the save is a directory: it cannot be written.
  const std::string bad = dir_ + "dir.sup";
  ::mkdir(bad.c_str(), 0755);
  host_.boxes.clear();
  EXPECT_EQ(core->BroadcastSave(bad.c_str(), 1), -1);
  EXPECT_NE(box_texts().find(bad), std::string::npos) << box_texts();
  // The path has to return to the old file after the failure, because the session's end saves to
  // it.
  EXPECT_EQ(CDebSetupFile::GetPath(), kept);
  EXPECT_EQ(core->EndSession(), 0);
  // The starting text has no [Information] section, so finding it shows that EndSession did write
  // to the old file.
  EXPECT_NE(read_file(kept).find("[Information]"), std::string::npos);
}

}  // namespace

// A set-up the manager writes is one the debugger's reader takes whole,
// the debugger's own sections kept beside it.
TEST_F(SetupFiles, ManagerWrittenSetupOpensInTheReader) {
  struct Case {
    int32_t type;
    const char* dll;
    int16_t device;
    int32_t comm;
    const char* word;
  };
  // The simulator's row, type 1, has an empty word: its communication is not compared below. The
  // other three cover one kind of connection each.
  const Case cases[] = {{1, "Wv513f3.so", 1, kCommLan, ""},
                        {0, "Wd513e2.so", 1, kCommLan, "127.0.0.1"},
                        {0, "Wd513e1.so", 0, kCommRs, "/dev/ttyUSB0"},
                        {2, "Wd513r1.so", 2, kCommUsb, "ice0"}};
  for (const Case& c : cases) {
    // The file exists before the manager writes it and holds a section the manager is not given.
    // The last check of each round looks for that section again.
    const std::string path = write_setup("m.sup", "[Source Environment]\nTab Size=4\n");
    // The manager's settings sit behind free functions and carry over from round to round. Without
    // the reset, a port or host of the previous case could end up in this file.
    ManSetupReset();
    ManSetupSetDebugType(c.type);
    ManSetupSetTargetDll(c.dll);
    ManSetupSetDeviceKind(c.device);
    // Device kinds 0, 1 and 2 take a serial port, a host and a USB device. The baud rate goes with
    // the serial port alone.
    if (c.device == 0) ManSetupSetPort(c.word), ManSetupSetBaudRate(115200);
    if (c.device == 1) ManSetupSetHost(c.word);
    if (c.device == 2) ManSetupSetUsbDevice(c.word);
    // The folder name contains a blank, so the path has to pass through the file as one value and
    // not be cut at the space.
    ManSetupSetStartBatch("/tmp/a b/start.cmd");
    ManSetupSetAutoLoad(1);
    ManSetupSetAfterBatch("after.cmd");
    ASSERT_EQ(ManSetupWriteFile(path.c_str()), 0);
    setup_file_forget();
    CDebSetup s;
    ASSERT_EQ(s.Load(path.c_str()), 0) << c.dll << " " << err_number_at(0);
    EXPECT_EQ(s.debug_type(), c.type);
    EXPECT_EQ(s.target().virtual_cpu_file, c.dll);
    EXPECT_EQ(s.target().start_batch, "/tmp/a b/start.cmd");
    // The record is loaded in two steps. The type, the target's file and the start batch are there
    // after Load; the automatic load and the batch after it are checked only once this second step
    // has run.
    s.LoadAfterTarget();
    EXPECT_EQ(s.target().auto_load, 1);
    EXPECT_EQ(s.target().after_batch, "after.cmd");
    if (c.type != 1) {
      EXPECT_EQ(s.target().communication, c.comm) << c.dll;
      const std::string& word = c.comm == kCommRs    ? s.target().serial_port
                                : c.comm == kCommLan ? s.target().lan_host
                                                     : s.target().usb_word;
      EXPECT_EQ(word, c.word) << c.dll;
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("Tab Size=4"), std::string::npos);
  }
  // Leaves no settings of the last case behind for other tests that use the manager's functions.
  ManSetupReset();
}
