/*
 * Turns the texts stored for a chip and for a project's chip set-up into numbers, and numbers back
 * into those texts. A get fetches its text through item() or setup_field(), and in most cases
 * get_dec, get_hex or get_range then decides between the value, a silent default and a default
 * with a message. A set formats its value and passes it to set_item() or set_setup_field().
 * Nothing is cached here, so each call reads the configuration afresh. The list items, RAM areas
 * and interrupt levels, are split at their colons and have their own rules for gaps and bad
 * fields.
 */
#include "ide/manager/setup/chip_items.h"

#include <cstdio>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

namespace {

constexpr uint32_t kMsgBadCpuInfo = 8068, kMsgAddressLimit = 8132, kMsgStartAboveEnd = 8133;
constexpr uint32_t kStrAddressLimitTail = 8433;
// A bus mode or width stored as this value counts as absent, like one whose text does not scan.
constexpr uint32_t kNotOffered = 0xFF;

void bad_cpu_info() { ManMessageBox(kMsgBadCpuInfo); }

// The service's answer is dropped, so a missing item and an empty one look alike to the callers.
// ManChipGetCoreClass needs the difference and calls the service itself.
std::string item(int n, CManConfig* config) {
  std::string text;
  ManGetChipInfoItem(n, text, config);
  return text;
}

// Fields count from 0. The loops over pairs rely on an empty result past the last field to come to
// an end.
std::string colon_field(const std::string& text, int n) {
  std::string out;
  ManGetColonField(text, n, out);
  return out;
}

// Beyond 32 bits a stored number would wrap round into another value.
bool scan_hex(const std::string& text, uint32_t& value) { return ManCheckOptionValueWhole(value, text, 16) == 1; }

// A decimal text as the items hold it; a leading "-" is the sign a set of
// a negative value wrote.
bool scan_dec(const std::string& text, int32_t& value) {
  // Leading blanks are passed over so that the sign behind them is found; the digits after it are
  // then scanned as an unsigned number.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  uint32_t v = 0;
  if (ManCheckOptionValueWhole(v, std::string_view(text).substr(negative ? i + 1 : i), 10) != 1) return false;
  // The negative side reaches one further: "-2147483648" is taken, "2147483648" is not.
  if (v > (negative ? 0x80000000u : 0x7FFFFFFFu)) return false;
  // Negated in 64 bits, because the magnitude 0x80000000 has no positive int32_t.
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
  return true;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// Missing or empty: the default without a word; not scanning: E4204W.
int32_t get_dec(const std::string& text, int32_t fallback) {
  // Tested before the scan, so that a missing item never brings up the message.
  if (blank(text)) return fallback;
  int32_t v = 0;
  if (scan_dec(text, v)) return v;
  bad_cpu_info();
  return fallback;
}

uint32_t get_hex(const std::string& text, uint32_t fallback) {
  if (blank(text)) return fallback;
  uint32_t v = 0;
  if (scan_hex(text, v)) return v;
  bad_cpu_info();
  return fallback;
}

int get_range(const std::string& text, uint32_t& start, uint32_t& end) {
  // Both are cleared first and set only after both fields have scanned, so a good start with a bad
  // end still leaves 0 and 0.
  start = end = 0;
  if (blank(text)) return 0;
  const std::string first = colon_field(text, 0);
  if (first.empty()) return 0;
  const std::string second = colon_field(text, 1);
  uint32_t s = 0, e = 0;
  if (!scan_hex(first, s) || (!second.empty() && !scan_hex(second, e))) {
    bad_cpu_info();
    return 0;
  }
  // Comes after the scan so that a bad start is reported even when the end is missing. A lone good
  // start gives 0 without a message. The order of start and end is not checked here.
  if (second.empty()) return 0;
  start = s;
  end = e;
  return 1;
}

std::string range_text(uint32_t start, uint32_t end) {
  // Equal addresses are a range, so 0 and 0 are written out and read back with the answer 1. Only
  // an end below the start gives the empty text, which reads back as 0.
  return end < start ? std::string() : ManChipAddressText(start) + ":" + ManChipAddressText(end);
}

int set_item(int n, const std::string& text, CManConfig* config) { return ManSetChipInfoItem(n, text, config); }

std::string setup_field(int n, CManConfig* config) {
  std::string out;
  ManGetCpuRunField(n, out, 1, config);
  return out;
}

int set_setup_field(int n, const std::string& text, CManConfig* config) {
  // The active configuration is looked up here because the answer has to tell whether there was
  // any configuration to store into.
  CManConfig* c = config != nullptr ? config : ManGetActiveConfig();
  if (c == nullptr) return 0;
  ManSetCpuRunField(n, text, c);
  return 1;
}

// The place of a letter in the four-letter list is its bit: "IHL" against "1IHL" gives 2 + 4 + 8 =
// 14. Order and repeats in the text do not matter, and other letters are ignored.
int letter_bits(const std::string& text, const char (&letters)[5]) {
  int bits = 0;
  for (int i = 0; i < 4; ++i)
    if (text.find(letters[i]) != std::string::npos) bits |= 1 << i;
  return bits;
}

// Leans on fields 0 to 5 being numbered without a gap. Fields 6, 7 and 9 hold a range, a free text
// and a hex mask, and must not be read or written as decimals.
bool decimal_field(int n) { return (n >= kChipFieldDataBus && n <= kChipFieldSpeed) || n == kChipFieldRamTrap; }

// The stored pairs of item 12 as texts, read as the get reads them but
// without a word.
std::vector<std::pair<int32_t, std::string>> stored_pairs(const std::string& text) {
  std::vector<std::pair<int32_t, std::string>> pairs;
  for (int k = 0;; k += 2) {
    const std::string vector = colon_field(text, k), level = colon_field(text, k + 1);
    int32_t v = 0;
    if (vector.empty() || level.empty() || !scan_dec(vector, v)) break;
    // The level stays a text, unscanned, so that it goes back into the item exactly as it was
    // found.
    pairs.emplace_back(v, level);
  }
  return pairs;
}

}  // namespace

std::string ManChipAddressText(uint32_t value) {
  std::string out;
  ManNumberToCpuRadixText(value, out, kManRadixHexC);
  return out;
}

// Only a wholly empty text counts as absent. One made of spaces answers 1 here, though the gets
// treat it as missing.
int ManChipHasItem(int n, CManConfig* config) { return item(n, config).empty() ? 0 : 1; }

int ManChipGetRomArea(uint32_t& start, uint32_t& end, CManConfig* config) {
  return get_range(item(kChipItemRomArea, config), start, end);
}
int ManChipSetRomArea(uint32_t start, uint32_t end, CManConfig* config) {
  return set_item(kChipItemRomArea, range_text(start, end), config);
}
int ManChipGetIoArea(uint32_t& start, uint32_t& end, CManConfig* config) {
  return get_range(item(kChipItemIoArea, config), start, end);
}
int ManChipSetIoArea(uint32_t start, uint32_t end, CManConfig* config) {
  return set_item(kChipItemIoArea, range_text(start, end), config);
}

// A stored "-1" reads the same as a missing item, so callers cannot tell the two apart.
int32_t ManChipGetRomImage(CManConfig* config) { return get_dec(item(kChipItemRomImage, config), -1); }
int ManChipSetRomImage(int32_t value, CManConfig* config) {
  return set_item(kChipItemRomImage, std::to_string(value), config);
}
int32_t ManChipGetIoService(CManConfig* config) { return get_dec(item(kChipItemIoService, config), -1); }
int ManChipSetIoService(int32_t value, CManConfig* config) {
  return set_item(kChipItemIoService, std::to_string(value), config);
}
int32_t ManChipGetNativeCheck(CManConfig* config) { return get_dec(item(kChipItemNativeCheck, config), -1); }
int ManChipSetNativeCheck(int32_t value, CManConfig* config) {
  return set_item(kChipItemNativeCheck, std::to_string(value), config);
}

int32_t ManChipGetDelayVector(CManConfig* config) {
  const int32_t fallback = ManGetCpuSeries().GetDelayedInterruptVector();
  int32_t v = 0;
  // Goes straight to scan_dec, since get_dec would show the message for a text that does not scan.
  return scan_dec(item(kChipItemDelayVector, config), v) ? v : fallback;
}
int ManChipSetDelayVector(int32_t value, CManConfig* config) {
  return set_item(kChipItemDelayVector, std::to_string(value), config);
}

int32_t ManChipGetDsu(CManConfig* config) {
  const std::string text = item(kChipItemDsu, config);
  // get_dec is silent about a blank text, so the message this item owes in that case is raised
  // here.
  if (blank(text)) {
    bad_cpu_info();
    return 2;
  }
  return get_dec(text, 2);
}
int ManChipSetDsu(int32_t value, CManConfig* config) { return set_item(kChipItemDsu, std::to_string(value), config); }

uint32_t ManChipGetStbycAddress(CManConfig* config) { return get_hex(item(kChipItemStbyc, config), 0); }
int ManChipSetStbycAddress(uint32_t address, CManConfig* config) {
  return set_item(kChipItemStbyc, ManChipAddressText(address), config);
}

int ManChipGetRamAreas(ManChipRamAreas& areas, CManConfig* config) {
  areas.fill(0);
  const std::string text = item(kChipItemRamAreas, config);
  if (blank(text)) return 0;
  // Read into a copy first: a bad field in the middle must leave the caller with six zeros and not
  // with half the areas.
  ManChipRamAreas read{};
  for (int i = 0; i < 6; ++i) {
    const std::string f = colon_field(text, i);
    // A gap is not an error. "0x1000::0x2000" gives 0x1000, 0, 0x2000 and three more zeros, with
    // the answer 1.
    if (f.empty()) continue;
    if (!scan_hex(f, read[static_cast<size_t>(i)])) {
      bad_cpu_info();
      return 0;
    }
  }
  areas = read;
  return 1;
}
int ManChipSetRamAreas(const ManChipRamAreas& areas, CManConfig* config) {
  std::string text;
  // All six addresses are written, zeros too, so that each keeps its place. Even six zeros make a
  // text that the get answers with 1.
  for (size_t i = 0; i < areas.size(); ++i) {
    if (i) text += ':';
    text += ManChipAddressText(areas[i]);
  }
  return set_item(kChipItemRamAreas, text, config);
}

// The order of the letters here has to match the kChipWidth bits, and in the next function the
// kChipType bits.
int ManChipGetBusWidthKinds(CManConfig* config) { return letter_bits(item(kChipItemBusWidthKinds, config), "1IHL"); }
int ManChipGetBusTypes(CManConfig* config) { return letter_bits(item(kChipItemBusTypes, config), "MNBA"); }

void ManChipGetInterruptLevels(std::vector<int32_t>& levels, CManConfig* config) {
  const CCpuSeriesBase& s = ManGetCpuSeries();
  const int32_t n = s.GetVectorCount(), first = s.GetFirstVectorNumber();
  // A series that reports a negative count gets an empty list instead of a huge size.
  levels.resize(static_cast<size_t>(n > 0 ? n : 0));
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = static_cast<int32_t>(i);
  const std::string text = item(kChipItemInterruptLevels, config);
  if (blank(text)) return;
  // Once the item has any text, the numbering filled in above no longer holds, and vectors it does
  // not name must read -1.
  for (int32_t& l : levels) l = -1;
  for (int k = 0;; k += 2) {
    const std::string vector = colon_field(text, k);
    if (vector.empty()) break;
    int32_t v = 0, level = 0;
    if (!scan_dec(vector, v)) {
      bad_cpu_info();
      break;
    }
    const std::string level_text = colon_field(text, k + 1);
    if (level_text.empty()) break;
    const size_t lead = level_text.find_first_not_of(" \t");
    // Without this check a level made of spaces would hand npos to compare, which throws.
    if (lead == std::string::npos) {
      bad_cpu_info();
      break;
    }
    if (level_text.compare(lead, 2, "-1") == 0) {
      level = -1;
    } else if (!scan_dec(level_text, level)) {
      bad_cpu_info();
      break;
    }
    // Taken in 64 bits so that an extreme stored vector cannot overflow. With a first vector of
    // 16, the pair 17:3 sets entry 1 to 3. A vector outside the series is passed over and reading
    // goes on; of two pairs for one vector the later wins.
    const int64_t index = static_cast<int64_t>(v) - first;
    if (index >= 0 && index < n) levels[static_cast<size_t>(index)] = level;
  }
}

int ManChipSetInterruptLevels(const std::vector<int32_t>& levels, CManConfig* config) {
  const CCpuSeriesBase& s = ManGetCpuSeries();
  const int32_t n = s.GetVectorCount(), first = s.GetFirstVectorNumber();
  std::string text;
  for (int32_t i = 0; i < n; ++i) {
    // A short array is filled up with -1 and a longer one is cut at the vector count. With first
    // vector 16, two vectors and the levels {5}, the text is "16:5:17:-1".
    const int32_t level = static_cast<size_t>(i) < levels.size() ? levels[static_cast<size_t>(i)] : -1;
    if (i) text += ':';
    text.append(std::to_string(first + i)).append(":").append(std::to_string(level));
  }
  // Pairs of vectors the array has no entry for stay as the file had them.
  for (const auto& [vector, level] : stored_pairs(item(kChipItemInterruptLevels, config)))
    if (vector < first || vector >= first + n) {
      // The text is empty only when the series has no vectors. A colon in front would then make
      // field 0 empty and the next read would stop there.
      if (!text.empty()) text += ':';
      text.append(std::to_string(vector)).append(":").append(level);
    }
  // Stored last, because the loop above still reads the old item.
  return set_item(kChipItemInterruptLevels, text, config);
}

int ManChipHasBusMode(int k, CManConfig* config) {
  // The item number is worked out from k: 1, 2 and 3 read items 14, 15 and 16. Another k would
  // land on an unrelated item, 5 for one on the bus width values.
  if (k < 1 || k > 3) return 0;
  uint32_t v = 0;
  return scan_hex(item(kChipItemBusModeFirst + k - 1, config), v) && v != kNotOffered ? 1 : 0;
}

int ManChipGetBusWidthValue(int i, uint32_t& value, CManConfig* config) {
  uint32_t v = 0;
  // An index past the last field needs no check of its own, since its empty text does not scan.
  // The caller's value is left alone whenever the answer is 0.
  if (i < 0 || !scan_hex(colon_field(item(kChipItemBusWidthValues, config), i), v) || v == kNotOffered) return 0;
  value = v;
  return 1;
}

int ManChipIsVariant7FD(CManConfig* config) {
  uint32_t v = 0;
  return scan_hex(item(kChipItemChipCode, config), v) && v == kChipCodeVariant7FD ? 1 : 0;
}

int32_t ManChipGetField(int n, CManConfig* config) { return decimal_field(n) ? get_dec(setup_field(n, config), 0) : 0; }
int ManChipSetField(int n, int32_t value, CManConfig* config) {
  return decimal_field(n) ? set_setup_field(n, std::to_string(value), config) : 0;
}

void ManChipGetBusArea(uint32_t& start, uint32_t& end, CManConfig* config) {
  // The answer of get_range is dropped, so a missing range and a stored 0 to 0 look the same to
  // the caller.
  get_range(setup_field(kChipFieldBusArea, config), start, end);
}
int ManChipSetBusArea(uint32_t start, uint32_t end, CManConfig* config) {
  return set_setup_field(kChipFieldBusArea, range_text(start, end), config);
}

std::string ManChipGetBusAreaText(CManConfig* config) { return setup_field(kChipFieldBusAreaText, config); }
int ManChipSetBusAreaText(const std::string& text, CManConfig* config) {
  return set_setup_field(kChipFieldBusAreaText, text, config);
}

uint32_t ManChipGetWriteMask(CManConfig* config) { return get_hex(setup_field(kChipFieldWriteMask, config), 0); }
int ManChipSetWriteMask(uint32_t mask, CManConfig* config) {
  // 0x13C is stored as 0x3C, without a message. The text still has the full address width,
  // although only the last two digits can differ from 0.
  return set_setup_field(kChipFieldWriteMask, ManChipAddressText(mask & 0xFF), config);
}

int ManChipGetCoreClass(CManConfig* config) {
  std::string family;
  // Asks the service directly, because a failed read must give -1 and not be looked up as an empty
  // family name.
  if (!ManGetChipInfoItem(kChipItemFamily, family, config)) return -1;
  return ManGetChipCoreIndex(family);
}

void ManShowAddressLimit(uint32_t maximum) {
  char tail[64];
  // The loaded text is itself the format, so in each language it must hold exactly one conversion
  // for an unsigned number. The result is cut at 63 characters.
  std::snprintf(tail, sizeof tail, ManLoadString(kStrAddressLimitTail).c_str(), maximum);
  ManMessageBox(kMsgAddressLimit, {}, tail);
}

int ManCheckAddressRange(uint32_t start, uint32_t end, uint32_t maximum) {
  // Checked first, so a reversed range is reported as such even when it is also too high. With a
  // maximum of 0xFFFFFF, 0x2000 to 0x1000 gives 3, 0x1000000 to 0x2000000 gives 1, and 0x1000 to
  // 0x1000000 gives 2.
  if (start > end) {
    ManMessageBox(kMsgStartAboveEnd);
    return 3;
  }
  if (start > maximum || end > maximum) {
    ManShowAddressLimit(maximum);
    return start > maximum ? 1 : 2;
  }
  return 0;
}
