/*
 * Checks the object that turns a family's option record into compiler switches and keeps a binary
 * snapshot of itself on disk. Load fills the object from a record and writes the snapshot into the
 * given folder; ReadDataFile and read_image take the values back from such an image, and Restore
 * falls back on the record when the image is unusable. The tests edit the object or damage the
 * image between these steps and look at what comes back. Each test works in its own temporary
 * folder, which must outlive the calls that write there.
 */
#include "analyzer/cinspect/options/compiler_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "analyzer/cinspect/app/whole_file.h"
#include "common/ui/model/answers.h"
#include "platform/profile_file.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() : dir(m513_test::unique_dir("cinspect_cdata")) {}
  ~Folder() { fs::remove_all(dir); }
  fs::path dir;
};

CCompOptSettings empty_record(int family) { return default_settings(family, true); }

// Cuts only where a blank is followed by a dash, so a switch keeps its argument. For " -S -w 2"
// the first cut is at index 3, which gives "-S" and then "-w 2".
std::vector<std::string> split(const std::string& t) {
  std::vector<std::string> out;
  size_t p = 0;
  while (p < t.size()) {
    EXPECT_EQ(t[p], ' ');
    const size_t next = t.find(" -", p + 1);
    out.push_back(t.substr(p + 1, next == std::string::npos ? std::string::npos : next - p - 1));
    if (next == std::string::npos) break;
    p = next;
  }
  return out;
}

TEST(CompilerData, SwitchTextOfTheTwoExamples) {
  Folder d;
  CCompilerData ansi(FAMILY_ANSI32);
  CCompOptSettings a = empty_record(FAMILY_ANSI32);
  // Level 6 does not appear as a number of its own: for ANSI32 it comes out as the two switches
  // -O4 and -K SPEED.
  a.OptimizeLevel = 6;
  ASSERT_TRUE(ansi.Load(a, d.dir.string(), 0));
  EXPECT_EQ(split(ansi.switch_text()),
            (std::vector<std::string>{"-S", "-w 2", "-O4", "-K SPEED", "-Xdof", "-INF STACK", "-J c"}));
  CCompilerData q(FAMILY_742);
  ASSERT_TRUE(q.Load(empty_record(FAMILY_742), d.dir.string(), 0));
  const std::string text = q.switch_text();
  EXPECT_EQ(split(text),
            (std::vector<std::string>{"-S", "-w 1", "-O2", "-Xdof", "-INF STACK", "-J c", "-K UCHAR", "-K UBIT",
                                      "-K SARG", "-K LONGADDRESS=CODE", "-K LONGADDRESS=DATA", "-K A1", "-K DCONST",
                                      "-K NOALIAS", "-K SCHEDULE", "-s CODE=CODE,CODE", "-s INIT=INIT,DATA",
                                      "-s CONST=CONST,CONST", "-s DATA=DATA,DATA", "-s IO=IO,IO"}));
  // The option file: one switch a line, none starting with a blank.
  const std::string file = (d.dir / "QCC742CMP.opt").string();
  ASSERT_TRUE(q.BuildSwitchText(true, file));
  std::string written;
  ASSERT_TRUE(read_whole_file(file, written));
  EXPECT_EQ(written.substr(0, 10), "-S\n-w 1\n-O");
  EXPECT_EQ(written.find("\n "), std::string::npos);
  // Level P inlines everything: -x- and no -x or -xauto.
  CCompOptSettings p = empty_record(FAMILY_742);
  p.OptimizeLevel = 6;
  // The narrower inline choices are set on purpose next to the level's default of inlining all
  // functions, which has to win over them.
  p.Levels[kLevelP].OptInlineFunc = 1, p.Levels[kLevelP].OptInlineLine = 1;
  p.Levels[kLevelP].OptSpecifyFunc = {"f"};
  ASSERT_TRUE(q.Load(p, d.dir.string(), 0));
  const std::string pt = q.switch_text();
  EXPECT_NE(pt.find(" -x-"), std::string::npos);
  // The blank after -x matters, as the search would otherwise also find the -x- that is expected.
  EXPECT_EQ(pt.find(" -x "), std::string::npos);
  EXPECT_EQ(pt.find(" -xauto"), std::string::npos);
}

TEST(CompilerData, OtherOptionsWithTwoBlanksGiveAnEmptyItem) {
  Folder d;
  CCompilerData q(FAMILY_318);
  ASSERT_TRUE(q.Load(empty_record(FAMILY_318), d.dir.string(), 0));
  q.OtherOptionsText = "-a  -b";
  CCompOptSettings s = empty_record(FAMILY_318);
  q.StoreToSettings(s);
  EXPECT_EQ(s.OtherOption, (std::vector<std::string>{"-a", "", "-b"}));
  ASSERT_TRUE(q.Load(s, d.dir.string(), 0));
  // Load puts a blank after each item, the empty one included, so the text returns with a blank at
  // its end.
  EXPECT_EQ(q.OtherOptionsText, "-a  -b ");
}

TEST(CompilerData, DataFileLayoutAndRestore) {
  Folder d;
  CCompilerData q(FAMILY_742);
  ASSERT_TRUE(q.Load(empty_record(FAMILY_742), d.dir.string(), 0));
  const std::string image = q.data_image();
  // Joins two bytes, the low one first, which is enough for values below 65536. The cast to
  // unsigned char keeps a byte of 0x80 or more from being widened as a negative number.
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(image[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(image[at + 1])) << 8;
  };
  EXPECT_EQ(image.substr(4, 2), "##");
  EXPECT_EQ(u32(20), 1u);   // the empty text and its zero byte
  EXPECT_EQ(u32(24), 40u);  // H
  EXPECT_EQ(u32(0), image.size());
  EXPECT_EQ(image.substr(40 + 4, 2), "#O");
  EXPECT_EQ(image.size() % 8, 0u);
  std::string on_disk;
  ASSERT_TRUE(read_whole_file((d.dir / "Compiler742.opt").string(), on_disk));
  // No write was asked for: Load alone has put the image into the folder.
  EXPECT_EQ(on_disk, image);

  // 513: four section blocks, each model's list restored.
  CCompOptSettings s = empty_record(FAMILY_513);
  // The names D0, D1 and so on differ by block, so lists restored in the wrong order are noticed.
  for (int m = 0; m < kOutputCount; ++m) s.Outputs[m].OutputSecName[5] = "D" + std::to_string(m);
  s.Outputs[2].OutputSecAddr[0] = "0x100";
  s.Levels[3].OptSpecifyFunc = {"alpha", "beta"};
  s.OtherOption = {"-zz"};
  s.OtherOptCnt = 1;
  CCompilerData r(FAMILY_513);
  ASSERT_TRUE(r.Load(s, d.dir.string(), 2));
  // The copy keeps the loaded values for comparison while r is wiped below.
  const CCompilerData saved = r;
  for (auto& list : r.SectionLists)
    for (auto& sec : list) sec.Name.reset(), sec.Address.reset();
  r.LevelData[3].SpecifyFuncs.clear();
  r.OtherOptionsText.clear();
  r.WarningLevel = 7;
  ASSERT_TRUE(r.ReadDataFile());
  EXPECT_EQ(r.WarningLevel, saved.WarningLevel);
  EXPECT_EQ(r.OtherOptionsText, "-zz ");
  EXPECT_EQ(r.MemoryModel, 2);
  for (int m = 0; m < kOutputCount; ++m) {
    ASSERT_EQ(r.SectionLists[m].size(), 10u);
    // An absent name turns into "-", which matches none of the expected names, so a value that was
    // not restored fails the check.
    EXPECT_EQ(r.SectionLists[m][5].Name.value_or("-"), "D" + std::to_string(m));
  }
  EXPECT_EQ(r.SectionLists[2][0].Address.value_or("-"), "0x100");
  EXPECT_EQ(r.LevelData[3].SpecifyFuncs, (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_EQ(r.LevelData[1].ParamArea, 1);
}

TEST(CompilerData, MissingDataFileIsReportedOncePerObject) {
  Folder d;
  ui::TestAnswers answers;
  std::vector<CCompilerData> objects;
  for (int family = 0; family < kFamilyCount; ++family) {
    objects.emplace_back(family);
    ASSERT_TRUE(objects.back().Load(empty_record(family), d.dir.string(), 0));
    // Load has just written the file, so it is removed afterwards to make the later read fail.
    fs::remove(objects.back().DataFilePath);
  }
  const fs::path before = fs::current_path();
  for (int i = 0; i < kFamilyCount; ++i) answers.message(ui::kOk);
  for (CCompilerData& o : objects) EXPECT_FALSE(o.ReadDataFile());
  // Four equal entries mean one message for each object, with none left out or repeated.
  EXPECT_EQ(answers.messages(), std::vector<std::string>(4, "Cannot find compiler data file!"));
  EXPECT_EQ(fs::current_path(), before);
}

// Damaged images are refused whole; no read runs outside the bytes.
TEST(CompilerData, DamagedImagesAreRefused) {
  Folder d;
  CCompilerData q(FAMILY_513);
  CCompOptSettings s = empty_record(FAMILY_513);
  s.Levels[2].OptSpecifyFunc = {"f1"};
  ASSERT_TRUE(q.Load(s, d.dir.string(), 1));
  const std::string good = q.data_image();
  const uint32_t h = 40;
  CCompilerData t = q;
  EXPECT_TRUE(t.read_image(good));
  EXPECT_FALSE(t.read_image(good.substr(0, h + 20)));  // cut in the section part
  std::string past = good;
  // These are the low two bytes of the text length; together they make 0x7F7F, which is 32639.
  past[20] = '\x7F', past[21] = '\x7F';  // the text length points past the end
  EXPECT_FALSE(t.read_image(past));
  // Sixteen bytes are fewer than the 40 that come before the section part.
  EXPECT_FALSE(t.read_image(std::string(16, '#')));
  // Every cut and a few thousand random bytes: refused or read, never a crash.
  for (size_t n = 0; n < good.size(); ++n) (void)t.read_image(good.substr(0, n));
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 rng(513);
  for (int i = 0; i < 2000; ++i) {
    std::string b = good;
    for (int k = 0; k < 4; ++k) b[rng() % b.size()] = static_cast<char>(rng());
    (void)t.read_image(b);
  }
  // Whatever the damaged images held, none may turn the object into one of another family.
  EXPECT_EQ(t.Family, FAMILY_513);
}

// A cancelled dialog undoes its edits even when the snapshot is damaged:
// the object is made again from the record, and its snapshot with it.
TEST(CompilerData, ACancelOverADamagedSnapshotTakesTheRecord) {
  Folder d;
  CCompilerData q(FAMILY_513);
  CCompOptSettings s = empty_record(FAMILY_513);
  s.WarningLevel = 2;
  ASSERT_TRUE(q.Load(s, d.dir.string(), 1));
  q.WarningLevel = 5;  // the dialog's edit
  // The stream is a temporary, so it is closed at the end of this statement and the damaged file
  // is complete before Restore reads it.
  std::ofstream(q.DataFilePath, std::ios::binary | std::ios::trunc) << "no snapshot";
  q.Restore(s, 1);
  EXPECT_EQ(q.WarningLevel, 2);
  EXPECT_EQ(q.MemoryModel, 1);
  // A second edit followed by a plain read tells the cases apart: 2 can come only from a snapshot
  // rewritten from the record, not from the edited 5 or 6.
  q.WarningLevel = 6;
  ASSERT_TRUE(q.ReadDataFile()) << "the snapshot was written anew";
  EXPECT_EQ(q.WarningLevel, 2);
}

}  // namespace
}  // namespace cinspect
