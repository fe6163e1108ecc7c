/*
 * Turns option text into 32-bit numbers and back, and checks both the text produced and what a
 * refused call leaves behind. The tables run from parsing, through fixed 32-bit forms, to forms
 * cut to the address width of the current CPU series. That series is global state, so the width
 * tests install a WidthSeries for one row at a time and rely on its destructor to put the former
 * one back. The last tests replace a list box and the host with small recording classes.
 */
#include "ide/manager/options/number_text.h"

#include <gtest/gtest.h>

#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/tests/recording_host.h"

namespace {

// A prefix in the text wins over default_radix: "0n12" is 12 even with default 16, while a bare
// "12" is then 18. Values wrap at 32 bits instead of being refused, so hex 100000000, which is
// 2^32, gives 0. A sign is refused with or without a prefix.
TEST(ManNumberText, CheckOptionValue) {
  struct Case {
    const char* text;
    int default_radix;
    bool valid;
    uint32_t value;
  } cases[] = {
      {"  h'1f  ", 10, true, 31},
      {"1 f", 16, false, 0},
      {"-5", 10, false, 0},
      {"H'-5", 10, false, 0},
      {"H'", 10, false, 0},
      {"", 10, false, 0},
      {"   ", 10, false, 0},
      {"0n12", 16, true, 12},
      {"0N12", 2, true, 12},
      {"D'12", 8, true, 12},
      {"12", 16, true, 18},
      {"1A", 10, false, 0},
      {"0x1A", 10, true, 26},
      {"o'777", 10, true, 511},
      {"B'101", 10, true, 5},
      {"b'102", 10, false, 0},
      {"100000000", 16, true, 0},
      {"4294967296", 10, true, 0},
      {"4294967295", 10, true, 0xFFFFFFFFu},
      // A tab is no blank: it stays and spoils the number.
      {"\t12", 10, false, 0},
      {"zz", 36, true, 35 * 36 + 35},
  };
  for (const Case& c : cases) {
    uint32_t value = 0xDEAD;
    EXPECT_EQ(ManCheckOptionValue(value, c.text, c.default_radix), c.valid ? 1 : 0) << c.text;
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  uint32_t value = 0;
  EXPECT_EQ(ManCheckOptionValue(value, std::string(255, '1'), 2), 1) << "255 characters fit";
  EXPECT_EQ(ManCheckOptionValue(value, " " + std::string(256, '1') + " ", 2), 0) << "256 do not";
}

// The text is read with default radix 10, so hex rows carry their own 0x. Widths follow 32 bits:
// 32 binary digits in groups of eight, 11 octal, 8 hex. Decimal is not padded and is signed, which
// makes 0xFFFFFFFF read -1.
TEST(ManNumberText, FixedWidthForms) {
  struct Case {
    const char* text;
    int radix_code;
    const char* prefixed;  // null: refused
    const char* plain;
  } cases[] = {
      {"255", 2, "B'00000000 00000000 00000000 11111111", "00000000 00000000 00000000 11111111"},
      {"255", 8, "O'00000000377", "00000000377"},
      {"255", 16, "H'000000FF", "000000FF"},
      {"255", -1, "0x000000FF", "000000FF"},
      {"255", 10, "D'255", "255"},
      {"5", 2, "B'00000000 00000000 00000000 00000101", "00000000 00000000 00000000 00000101"},
      {"0xFFFFFFFF", 10, "D'-1", "-1"},
      {"0x80000000", 10, "D'-2147483648", "-2147483648"},
      {"255", 3, nullptr, nullptr},
      {"xyz", 16, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The marker text shows that a refusal, for a bad number or for radix code 3, leaves the
    // output string alone.
    std::string prefixed = "untouched", plain = "untouched";
    EXPECT_EQ(ManRadixTextToPrefixedText(c.text, prefixed, c.radix_code, 10), c.prefixed ? 1 : 0) << c.text;
    EXPECT_EQ(ManRadixTextToText(c.text, plain, c.radix_code, 10), c.plain ? 1 : 0) << c.text;
    EXPECT_EQ(prefixed, c.prefixed ? c.prefixed : "untouched") << c.text << " " << c.radix_code;
    EXPECT_EQ(plain, c.plain ? c.plain : "untouched") << c.text << " " << c.radix_code;
  }
  std::string out = "untouched";
  EXPECT_EQ(ManNumberToRadixText(0xFFFFFFFFu, out, 10), 1);
  EXPECT_EQ(out, "D'-1");
  EXPECT_EQ(ManNumberToRadixText(0x80000000u, out, 10), 1);
  EXPECT_EQ(out, "D'-2147483648");
  out = "untouched";
  EXPECT_EQ(ManNumberToRadixText(1, out, 3), 0);
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(ManNumberToPlainRadixText(0xABC, out, -7), 1) << "a negative radix is 16";
  EXPECT_EQ(out, "00000ABC");
  out = "untouched";
  EXPECT_EQ(ManNumberToPlainRadixText(1, out, 3), 0);
  EXPECT_EQ(out, "untouched");
}

// A series of the given address width, for the forms that follow the CPU.
class WidthSeries : public CCpuSeriesInfo {
 public:
  // Registers the object itself, so it must stay alive while it is the current series. Nested ones
  // must end in reverse order, or the wrong previous_ is put back.
  explicit WidthSeries(int32_t bits) : bits_(bits) { previous_ = ManSetCpuSeries(this); }
  ~WidthSeries() override { ManSetCpuSeries(previous_); }
  int32_t GetAddressWidth() const override { return bits_; }

 private:
  int32_t bits_;
  CCpuSeriesBase* previous_ = nullptr;
};

// Bits above the width are cut before hex, binary and decimal: 0x12345 at 16 bits is 0x2345, or
// 9029. Decimal takes its sign from the top bit of the width, so 0x8000 at 16 bits is -32768. The
// octal row has six digits, room for 18 bits, and shows 0x12345 whole as 221505.
TEST(ManNumberText, CpuWidthForms) {
  struct Case {
    int32_t bits;
    uint32_t value;
    int radix_code;
    const char* text;
  } cases[] = {
      {16, 0x12345, 16, "H'2345"},
      {16, 0x12345, 2, "B'00100011 01000101"},
      {16, 0x12345, 10, "D'9029"},
      {16, 0x12345, 8, "O'221505"},
      {16, 0x8000, 10, "D'-32768"},
      {20, 0x12345, 2, "B'0001 00100011 01000101"},
      {24, 0xFF00, 16, "H'00FF00"},
      {24, 0xFFFFFF, 10, "D'-1"},
      {24, 0x1000000, -1, "0x000000"},
  };
  for (const Case& c : cases) {
    WidthSeries series(c.bits);
    std::string out;
    EXPECT_EQ(ManNumberToCpuRadixText(c.value, out, c.radix_code), 1);
    EXPECT_EQ(out, c.text) << c.bits << " bits, " << c.value << " in " << c.radix_code;
  }
}

TEST(ManNumberText, FormatAddress) {
  struct Case {
    int32_t bits;
    const char* text;
    int radix_code;
    int default_radix;
    const char* address;  // null: refused
  } cases[] = {
      {20, "12345", -1, 16, "0x12345"},
      {24, "FF00", 16, 16, "H'00FF00"},
      {16, "0x123456", 16, 10, "H'3456"},
      {24, "FF00", 10, 16, nullptr},
      {24, "FG", 16, 16, nullptr},
  };
  for (const Case& c : cases) {
    WidthSeries series(c.bits);
    // Unlike the radix forms above, a refused address empties the output, so "old" must not
    // survive. Radix code 10 is refused even though FF00 itself is a valid number.
    std::string out = "old";
    EXPECT_EQ(ManFormatAddress(c.text, out, c.radix_code, c.default_radix), c.address ? 1 : 0) << c.text;
    EXPECT_EQ(out, c.address ? c.address : "") << c.text;
  }
  // The series' own width.
  std::string out;
  // With the loop's WidthSeries gone, the series from before the test is back; six hex digits mean
  // 24 bits.
  EXPECT_EQ(ManFormatAddress("1", out, 16, 16), 1);
  EXPECT_EQ(out, "H'000001");
}

class Items : public ManListBoxView {
 public:
  std::vector<std::string> items() const override { return list; }
  void set_horizontal_extent(int pixels) override { extent = pixels; }
  std::vector<std::string> list;
  // Starts at -1 so that an extent of 0 set for an empty list differs from one never set.
  int extent = -1;
};

TEST(ManNumberText, ListBoxExtentFollowsTheLongestItem) {
  Items box;
  EXPECT_EQ(ManListBoxFitExtent(box), 0);
  EXPECT_EQ(box.extent, 0);
  box.list = {"ab", "/home/user/project/include", "x"};
  EXPECT_EQ(ManListBoxFitExtent(box), 8 * 26);
  EXPECT_EQ(box.extent, 8 * 26);
}

}  // namespace

namespace {

// An empty answer plays the user's cancel and leaves folder untouched. The string hides the base's
// answer(), which other tests call to queue a box's answer.
struct FolderHost : RecordingHost {
  int browse_for_folder(const std::string& title, std::string& folder) override {
    titles.push_back(title);
    if (answer.empty()) return 0;
    folder = answer;
    return 1;
  }
  std::vector<std::string> titles;
  std::string answer;
};

TEST(ManNumberText, FolderPickerIsTheHosts) {
  FolderHost host;
  host.language = kManLanguageEnglish;
  std::string folder = "/kept";
  EXPECT_EQ(ManBrowseForFolder(folder), 0);
  EXPECT_EQ(folder, "/kept") << "cancelled";
  host.answer = "/chosen dir";
  EXPECT_EQ(ManBrowseForFolder(folder), 1);
  EXPECT_EQ(folder, "/chosen dir");
  EXPECT_EQ(host.titles, (std::vector<std::string>{"Select a folder.", "Select a folder."}));
}

}  // namespace
