/*
 * Checks how a chip name and its CPU-information file turn into linker state: a chip class, ROM
 * and RAM areas recorded as options, and memory ranges. The fixture writes the name and file into
 * the run's settings and sets the chip defaults; the tests then read the run's chip record, lists
 * and queued messages. One run serves a whole test, so settings and lists carry over from call to
 * call unless the test resets them. Reading the queue empties it, which is why each comparison
 * holds just the newest messages.
 */
#include "toolchain/link/driver/cpu_information.h"

#include <tuple>

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

// The core type picks the class and the flag picks its _Abi2 twin. RQN16, RQN16L and RQN16H share
// kL, and the match is exact in case and length.
TEST(ChipClass, ByCpuType) {
  using cpui::ChipClass;
  const std::tuple<const char*, ChipClass, ChipClass> cases[] = {
      {"RQN16L", ChipClass::kL, ChipClass::kL_Abi2},   {"RQN16", ChipClass::kL, ChipClass::kL_Abi2},
      {"RQN16H", ChipClass::kL, ChipClass::kL_Abi2},   {"RQN16LX", ChipClass::kLX, ChipClass::kLX_Abi2},
      {"RQN16F", ChipClass::kF, ChipClass::kF_Abi2},   {"RQN16FX", ChipClass::kFX, ChipClass::kFX_Abi2}};
  for (auto [name, plain, abi2] : cases) {
    EXPECT_EQ(lnk::chip_class_of(name, false), plain) << name;
    EXPECT_EQ(lnk::chip_class_of(name, true), abi2) << name;
  }
  // Another series' types (the librarian knows their classes) and names
  // of no type.
  for (const char* name : {"rqn16l", "RQN16COM", "RQN8L", "RQN8FX", "QT"}) EXPECT_FALSE(lnk::chip_class_of(name, false));
}

class Chip : public Linker {
 protected:
  // The defaults for the chip, read from the family's file or from `cif`.
  bool chip(const std::string& name, std::optional<std::string> cif = std::nullopt) {
    run().settings.chip = name;
    // Written anew at each call, so a file given to an earlier call does not stay in force.
    run().settings.cpu_file = cif ? cif : std::optional<std::string>(M513_FAMILY_CSV);
    return lnk::set_chip_defaults(run());
  }
  // A CPU-information file with a head line and the KQ51242 line changed.
  std::string cif(const std::string& head, const std::string& from = "", const std::string& to = "") {
    // The comma in the search keeps a longer chip name with the same beginning from matching.
    std::ifstream in(M513_FAMILY_CSV);
    std::string line, chip_line;
    while (std::getline(in, line))
      if (line.rfind("KQ51242,", 0) == 0) chip_line = line;
    // The last occurrence is the one replaced. `from` must be in the line, since rfind would
    // otherwise give npos and replace would throw.
    if (!from.empty()) chip_line.replace(chip_line.rfind(from), from.size(), to);
    // The name is the same each time, so a second call overwrites the file of the first.
    write("mine.csv", head + "\n" + chip_line + "\n");
    return dir_ + "mine.csv";
  }
};

TEST_F(Chip, AreasCoreAndAttributes) {
  ASSERT_TRUE(chip("kq5f782"));
  EXPECT_EQ(queued(), "");
  EXPECT_EQ(run().chip.chip_class, cpui::ChipClass::kFX);
  // The chip was asked for in lower case; the record carries the name as the file spells it.
  EXPECT_EQ(run().chip.name, "KQ5F782");
  EXPECT_TRUE(lnk::standby_attribute(run()));
  ASSERT_EQ(run().lists.rom.size(), 2u);
  ASSERT_EQ(run().lists.ram.size(), 2u);
  EXPECT_EQ(run().lists.ram[1].name, "_RAM_2_");
  EXPECT_EQ(run().lists.ram[1].start, 0x10000u);
  // Areas derived from the chip reach the option record like typed options. Ends are inclusive:
  // _ROM_1_ stops at 0xfbffff and _ROM_2_ starts at 0xfc0000.
  EXPECT_EQ(option_record(),
            "-ro _ROM_1_=0xf80000/0xfbffff\n-ro _ROM_2_=0xfc0000/0xffffff\n-ra _RAM_1_=0x100/0x78ff\n"
            "-ra _RAM_2_=0x10000/0x17fff\n");
}

TEST_F(Chip, NoAreasForOtherOutputOrXsetRora) {
  run().settings.register_parameters = true;
  run().set_output_kind(lnk::OutputKind::kRelocatable);
  ASSERT_TRUE(chip("KQ51242"));
  EXPECT_EQ(run().chip.chip_class, cpui::ChipClass::kL_Abi2);
  EXPECT_FALSE(lnk::standby_attribute(run()));
  EXPECT_TRUE(run().lists.rom.empty());
  // Back to absolute output, so that set_rora is the one reason left for the empty list.
  run().set_output_kind(lnk::OutputKind::kAbsolute);
  run().settings.set_rora = false;
  ASSERT_TRUE(chip("KQ51673"));
  EXPECT_TRUE(run().lists.rom.empty());
}

TEST_F(Chip, FileVersions) {
  ASSERT_TRUE(chip("KQ51242", cif("513,13")));
  EXPECT_EQ(queued(), "*** W1376L: Old CPU information file (version below 14)\n");
  EXPECT_FALSE(lnk::standby_attribute(run())) << "version 13 has no column 48";
  // The first call has filled the lists with the chip's areas; the second starts without them.
  run().lists = {};
  // The fatal message is queued, yet the call still returns true: the result alone does not tell
  // that the file was too old.
  ASSERT_TRUE(chip("KQ51242", cif("513,3")));
  EXPECT_EQ(queued(), "*** F9056L: CPU information file too old (version below 4)\n");
}

TEST_F(Chip, Failures) {
  const std::string missing = dir_ + "none.csv";
  EXPECT_FALSE(chip("KQ51242", missing));
  EXPECT_EQ(queued(), "*** E4370L: Can not open CPU information file : " + missing + "\n");
  EXPECT_FALSE(chip("KQ99999"));
  EXPECT_EQ(queued(), std::string("*** E4371L: CPU not found in CPU information file : ") + M513_FAMILY_CSV + "\n");
  // The last ",0x0" of the chip's line loses its number, which makes the record illegal.
  const std::string cut = cif("513,14", ",0x0", ",");
  EXPECT_FALSE(chip("KQ51242", cut));
  EXPECT_EQ(queued(), "*** E0138L: Illegal record in file : " + cut + "\n");
  // Without a named file the search goes to lib/513 under the tool root, and the messages carry no
  // file name.
  run().settings.cpu_file.reset();
  run().settings.chip = "KQ51242";
  run().tool_root = dir_ + "nowhere/";
  EXPECT_EQ(lnk::load_cpu_information(run()), 2);
  EXPECT_EQ(queued(), "*** E4372L: Can not open CPU information file\n");
  // The KQ1 record stops after the core type. That is a format fault when KQ1 is asked for, while
  // KQ2 from the same file is just not found.
  write("root/lib/513/513.csv", "513,14\nKQ1,RQN16L\n");
  run().tool_root = dir_ + "root/";
  run().settings.chip = "kq1";
  EXPECT_EQ(lnk::load_cpu_information(run()), 2);
  EXPECT_EQ(queued(), "*** F9075L: Illegal CPU information file format\n");
  run().settings.chip = "KQ2";
  EXPECT_EQ(lnk::load_cpu_information(run()), 2);
  EXPECT_EQ(queued(), "*** E4373L: CPU not found in CPU information files\n");
}

TEST_F(Chip, UnknownCoreAndBinaryFile) {
  // An unknown core does not fail the call; it shows as internal error 501 in the queue.
  EXPECT_TRUE(chip("KQ51242", cif("513,14", "RQN16L", "RQN99")));
  EXPECT_EQ(queued(), "*** F0999L: Internal error : 501\n");
  // The length is given because the text starts with a NUL byte and would otherwise be taken as
  // empty.
  write("bin.csv", std::string("\x00\x01\xff,\x02\n\x7f\x80\x00", 9));
  EXPECT_FALSE(chip("KQ51242", dir_ + "bin.csv"));
  EXPECT_EQ(queued(), "*** E0138L: Illegal record in file : " + dir_ + "bin.csv\n");
}

}  // namespace

namespace {

// Each range becomes "start-end:kind " in decimal, so an empty list gives an empty string.
std::string ranges_text(const std::vector<lnk::MemoryRange>& list) {
  std::string out;
  for (const lnk::MemoryRange& r : list)
    out += std::to_string(r.start) + "-" + std::to_string(r.end) + ":" + std::to_string(r.kind) + " ";
  return out;
}

// An area list with areas wins; one with none, or none at all, leaves the
// older column to speak, and without that the list is empty.
TEST(ChipMemory, ListsThenColumns) {
  cpui::ChipRecord chip;
  // Two listed areas, so the older column's 1 to 2 must not show up in the result.
  chip.rom_areas = {2, {{10, 19, cpui::kAreaC | cpui::kAreaR}, {30, 39, cpui::kAreaR}}};
  chip.rom = {true, 1, 2};
  // A count of 0 hands over to the older column, here 100 to 199.
  chip.ram_areas = {0, {}};
  chip.ram.present = true;
  chip.ram.ram = {true, 100, 199};
  chip.io = {false, 0, 0};
  lnk::ChipMemory m = lnk::chip_memory_of(chip);
  // The kind is the sum of the area flags: 5 is kAreaC with kAreaR, 4 is kAreaR alone. Ranges from
  // the older columns carry no flags of their own and come out as 7 for RAM and 6 for io.
  EXPECT_EQ(ranges_text(m.rom), "10-19:5 30-39:4 ");
  EXPECT_EQ(ranges_text(m.ram), "100-199:7 ");
  EXPECT_EQ(ranges_text(m.io), "");
  chip.io = {true, 0, 255};
  EXPECT_EQ(ranges_text(lnk::chip_memory_of(chip).io), "0-255:6 ");
}

}  // namespace
