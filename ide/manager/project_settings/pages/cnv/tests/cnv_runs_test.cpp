// The converter page against the built converters: the example linked as
// its makefile links it, the page set to S2 records or to Intel HEX32 with
// shaping, a range through the range dialog and padding FF, the settings
// applied to the project's converter object, and its option file written
// and run as the build runs it. The images must hold at the reset vector
// what the makefile's own images hold there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <optional>

#include "ide/manager/options/cnv_option.h"
#include "ide/manager/project_settings/pages/cnv/cnv_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/tests/tool_run_fixture.h"

namespace {

namespace ids = man_cnv_page_ids;
namespace fs = std::filesystem;

constexpr uint32_t kResetVector = 0xFFFFDC;

uint32_t hex(const std::string& s, size_t at, size_t n) { return static_cast<uint32_t>(std::stoul(s.substr(at, n), nullptr, 16)); }

// The data bytes of an S-format or Intel HEX image: each record's address,
// and its data.
std::map<uint32_t, uint8_t> data_of(const std::string& image) {
  std::map<uint32_t, uint8_t> out;
  uint32_t base = 0;
  std::istringstream in(image);
  for (std::string r; std::getline(in, r);) {
    if (!r.empty() && r.back() == '\r') r.pop_back();
    size_t first = 0, count = 0;
    uint32_t address = 0;
    if (r.size() > 4 && r[0] == 'S' && r[1] >= '1' && r[1] <= '3') {
      const size_t width = static_cast<size_t>(r[1] - '0') + 1;
      address = hex(r, 4, 2 * width);
      first = 4 + 2 * width;
      count = hex(r, 2, 2) - width - 1;
    } else if (r.size() > 10 && r[0] == ':') {
      const uint32_t type = hex(r, 7, 2);
      if (type == 4) base = hex(r, 9, 4) << 16;
      if (type == 2) base = hex(r, 9, 4) << 4;
      if (type != 0) continue;
      address = base + hex(r, 3, 4);
      first = 9;
      count = hex(r, 1, 2);
    } else {
      continue;
    }
    for (size_t i = 0; i < count; ++i) out[address + static_cast<uint32_t>(i)] = static_cast<uint8_t>(hex(r, first + 2 * i, 2));
  }
  return out;
}

std::vector<uint8_t> vector_of(const std::map<uint32_t, uint8_t>& data) {
  std::vector<uint8_t> out;
  for (uint32_t a = kResetVector; a < kResetVector + 4; ++a)
    if (const auto it = data.find(a); it != data.end()) out.push_back(it->second);
  return out;
}

class CnvRuns : public ToolRunTest {
 protected:
  static constexpr const char* kPlacement =
      "-sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -fill 0xFF8000/0xFFFFCF,0xFF "
      "-cs 0xFF8000/0xFFFFCF,CRC16,@0xFFFFD0 -check_SCF";

  // The example as its makefile builds it; the load module is what the
  // page's converter runs on, the images what it must match.
  void SetUp() override {
    ToolRunTest::SetUp();
    for (const char* source : {"main.asm", "vectors.asm", "sum.asm"}) tool("qasm513s", {"-g", "-cpu", kChip, source});
    tool("qlib513s", {"-g", "-cpu", kChip, "-a", "sum.obj", "example.lib"});
    std::vector<std::string> args = {"-g", "-cpu", kChip};
    for (const std::string& word : ManSplitCommandText(kPlacement)) args.push_back(word);
    for (const char* word : {"-l", "example.lib", "-o", "example", "main.obj", "vectors.obj"}) args.push_back(word);
    tool("qlnk513s", args);
    tool("omf2srec", {"example.abs"});
    tool("omf2hex", {"example.abs"});
    for (const char* image : {"example.mhx", "example.hex"}) fs::rename(proj + "/" + image, proj + "/ref_" + image);
    config.texts[ManModelText::kTargetFile] = proj + "/example.abs";
    config.texts[ManModelText::kTargetFolder] = proj;
  }
  void tool(const char* program, std::vector<std::string> args) {
    args.insert(args.begin(), "-cwno");
    const m513_test::Result r = m513_test::run(proj, program, args);
    ASSERT_EQ(r.code, 0) << program << "\n" << r.out;
  }

  // The project's converter object as the series makes it, set through the
  // page and applied; the image it converts.
  std::string convert(int format, int type, const char* start, const char* end) {
    CToolOptionCnv cnv;
    std::string text = ManGetCpuSeries().GetDefaultToolOptions(4), other;
    EXPECT_EQ(cnv.LoadOptions(text, other, 1, 0, nullptr), 1);
    CCnvOptionWork work;
    work.MergeRunFlag(0);
    work.Merge(cnv);
    CManGuiTolOptCnv page;
    PagesSheet sheet{{&page}};
    RecordingOwner owner;
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    page.OnBoxClicked(ids::kRun, 1);
    page.OnFormatChosen(format);
    page.OnRecordTypeChosen(type);
    page.OnBoxClicked(ids::kAdjust, 1);
    host.answer_modal([&](const ManModalRequest& r) {
      auto* d = static_cast<CManGuiTolOptCnvRange*>(r.data);
      d->start = start;
      d->end = end;
      d->padding = "FF";
      return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
    });
    page.OnChangeRange();
    EXPECT_TRUE(host.boxes.empty());
    int32_t run = 0;
    EXPECT_EQ(work.ApplyRunFlag(run), 1);
    EXPECT_EQ(run, 1);
    cnv.ApplyChangeSet(&work);
    const Run r = build(cnv, "", "example", 1);
    const std::string opv = read(proj + "/opt/example.opv");
    EXPECT_EQ(r.code, 0) << r.line << "\n" << opv << r.said;
    EXPECT_EQ(r.said.find("***"), std::string::npos) << r.said;
    EXPECT_NE(opv.find("-p 0xFF\r\n"), std::string::npos) << opv;
    return read(proj + (format == ids::kFormatSrec ? "/example.mhx" : "/example.hex"));
  }
};

TEST_F(CnvRuns, ImagesOfThePageMatchTheMakefilesAtTheResetVector) {
  const struct {
    int format, type;
    const char *image, *reference, *record;
  } cases[] = {
      {ids::kFormatSrec, 2, "example.mhx", "ref_example.mhx", "S2"},
      {ids::kFormatHex, 3, "example.hex", "ref_example.hex", ":02000004"},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> expected = vector_of(data_of(read(proj + "/" + c.reference)));
    ASSERT_EQ(expected.size(), 4u) << c.reference;

    // The range 0 to FFFF: that bank alone, all padding.
    std::string image = convert(c.format, c.type, "0", "FFFF");
    std::map<uint32_t, uint8_t> data = data_of(image);
    EXPECT_EQ(data.size(), 0x10000u) << c.image;
    EXPECT_EQ(data.begin()->first, 0u);
    EXPECT_EQ(data.rbegin()->first, 0xFFFFu);
    EXPECT_TRUE(std::all_of(data.begin(), data.end(), [](const auto& b) { return b.second == 0xFF; }));
    EXPECT_TRUE(vector_of(data).empty()) << "the vector lies outside the range";

    // The range of the ROM: the vector the makefile's image holds, the
    // padding between the check sum and the vector.
    image = convert(c.format, c.type, "FF8000", "FFFFFF");
    data = data_of(image);
    EXPECT_NE(image.find(c.record), std::string::npos) << "the record type chosen\n" << image.substr(0, 200);
    EXPECT_EQ(vector_of(data), expected) << c.image;
    EXPECT_EQ(data.size(), 0x8000u) << c.image;
    EXPECT_EQ(data.at(0xFFFFD4), 0xFF);
  }
}

}  // namespace
