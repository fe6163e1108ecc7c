// What the check options of the four target families are kept as: the
// check sections beside the common ones the compile options share, the
// check-kind keys with the values a reader takes when one is missing,
// the message keys the checker's --Xmessage list is made of, and the
// groups the check-item page shows them under.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "checker/cverify/model/compile_options/families.h"

namespace cverify::chkopt {

inline constexpr int kFamilies = compopt::kFamilies;
enum Family { k742 = 0, k513 = 1, k318 = 2, kAnsi32 = 3 };

inline constexpr std::array<const char*, kFamilies> kCheckSections = {
    "Options\\ChkOptQcc742", "Options\\ChkOptQcc513", "Options\\ChkOptQcc318", "Options\\ChkOptAnsi32"};
inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kStartUpSection = "StartUp";

inline const char* common_section(int family) { return compopt::kFamilyInfo[family].common_section; }
inline const char* default_chip(int family) { return compopt::kFamilyInfo[family].default_chip; }
inline const char* default_cpu(int family) { return compopt::kFamilyInfo[family].default_cpu; }

// The ten check-kind slots of a family, in the order the pages and the
// information file copy them.
enum KindSlot {
  kHowToCheck,
  kLanguage,
  kPorting,
  kExtension,
  kCodingMiss,
  kConservative,
  kPortingMode,
  kPortingModeType,
  kNonArch,
  kArch,
};
inline constexpr int kKindSlots = 10;

struct KindKey {
  const char* key;
  int32_t reader_default;
};
// Language is read with 0 under the Japanese interface only; the English
// one takes 1 without reading it.
inline constexpr std::array<KindKey, kKindSlots> kKindKeys = {{
    {"HowToCheck", 0},
    {"Language", 0},
    {"CheckPorting", 0},
    {"CheckExtention", 0},
    {"CheckCodingMiss", 1},
    {"CheckConservative", 0},
    {"CheckPortingMode", 0},
    {"CheckPortingModeType", 0},
    {"CheckNonArch", 1},
    {"CheckArch", 1},
}};
using Kinds = std::array<int32_t, kKindSlots>;

// The values the sheet's Default button gives a family (Language aside,
// which follows the interface).
inline constexpr std::array<Kinds, kFamilies> kDefaultKinds = {{
    {0, 0, 1, 0, 1, 1, 0, 0, 1, 1},
    {0, 0, 1, 0, 1, 1, 0, 0, 1, 1},
    {0, 0, 1, 0, 1, 1, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 0, 0, 0, 1, 0},
}};
// And those a family gets with its first option file.
inline constexpr std::array<Kinds, kFamilies> kFirstKinds = {{
    {0, 0, 0, 0, 1, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 0, 0, 0, 1, 0},
}};

// The check messages a family's options can switch, in the order the
// option file lists them: every check message of the checker, the six
// the first table lacked (W8302, W8503, W8554, E8991, W9504, W9506) in
// their numbers' places.
inline constexpr std::array<const char*, 214> kMessageKeys = {
    "W8002", "W8005", "W8006", "W8008", "W8009", "W8011", "W8013", "W8018", "W8019", "W8020", "W8023", "W8024",
    "W8025", "W8026", "W8027", "W8028", "W8030", "W8031", "W8041", "W8043", "W8045", "W8046", "W8047", "W8050",
    "W8058", "W8060", "W8066", "W8069", "W8079", "W8081", "W8085", "W8086", "W8087", "W8088", "W8089", "W8092",
    "W8097", "E8098", "W8200", "W8202", "W8203", "W8206", "W8207", "W8208", "W8210", "W8211", "W8213", "W8300",
    "W8302", "W8305", "W8306", "W8307", "W8314", "W8331", "W8335", "E8337", "W8338", "W8401", "W8403", "W8407", "W8415",
    "W8417", "W8426", "W8427", "W8431", "W8500", "W8501", "W8502", "W8503", "W8504", "W8505", "W8506", "W8507", "W8510",
    "W8513", "W8518", "W8521", "W8522", "W8523", "W8524", "W8526", "W8527", "W8528", "W8529", "W8540", "E8553", "W8554",
    "W8600", "W8601", "W8602", "W8604", "W8605", "W8607", "W8608", "W8609", "W8702", "W8705", "W8706", "W8713",
    "W8719", "W8722", "W8723", "W8724", "W8725", "W8726", "W8727", "W8728", "W8732", "W8814", "W8817", "W8822",
    "W8823", "W8824", "W8825", "W8826", "W8829", "W8832", "W8833", "E8905", "E8910", "E8913", "E8917", "E8921",
    "W8922", "W8923", "W8934", "W8940", "E8991", "W9100", "W9101", "W9102", "W9103", "W9104", "W9105", "W9106", "W9107",
    "W9108", "W9109", "W9110", "W9111", "W9112", "W9113", "W9114", "W9115", "W9120", "W9125", "W9130", "W9131",
    "W9132", "W9135", "W9136", "W9200", "W9201", "W9202", "W9203", "W9204", "W9205", "W9206", "W9207", "W9208",
    "W9209", "W9210", "W9211", "W9212", "W9213", "W9214", "W9215", "W9500", "W9501", "W9502", "W9503", "W9504", "W9506", "W9507",
    "W9508", "W9509", "W9510", "W9511", "W9512", "W9513", "W9514", "W9515", "W9516", "W9517", "W9518", "W9519",
    "W9520", "W9521", "W9522", "W9523", "W9524", "W9525", "W9526", "W9527", "W9528", "W9904", "W9905", "W9906",
    "W9950", "W9951", "W9952", "W9953", "W9954", "W9955", "W9956", "W9957", "W9958", "W9959", "W9960", "W9961",
    "W9962", "W9963", "W9964", "W9965",
};

// The number a code names: its last four characters' leading digits.
constexpr int code_number(std::string_view code) {
  const std::string_view digits = code.size() > 4 ? code.substr(code.size() - 4) : code;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

constexpr bool message_keys_ascending() {
  for (size_t i = 1; i < kMessageKeys.size(); ++i)
    if (code_number(kMessageKeys[i - 1]) >= code_number(kMessageKeys[i])) return false;
  return true;
}
static_assert(message_keys_ascending());

// The message key of a number; nullptr when the table has none.
constexpr const char* message_key(int number) {
  size_t lo = 0, hi = kMessageKeys.size();
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    const int n = code_number(kMessageKeys[mid]);
    if (n == number) return kMessageKeys[mid];
    if (n < number) lo = mid + 1;
    else hi = mid;
  }
  return nullptr;
}

// The groups of check items: the parent's index (-1 at the top) and the
// message numbers placed under it (first 0: none).
struct ItemGroup {
  const char* key;
  int caption;
  int parent;
  int first, last;
};
inline constexpr std::array<ItemGroup, 16> kGroups = {{
    {"XMQuality", 65296, -1, 0, 0},
    {"XMQualityA", 65297, 0, 8002, 8199},
    {"XMQualityB", 65298, 0, 8200, 8299},
    {"XMQualityC", 65299, 0, 8300, 8399},
    {"XMQualityD", 65300, 0, 8401, 8499},
    {"XMQualityE", 65301, 0, 8500, 8599},
    {"XMQualityF", 65302, 0, 8600, 8699},
    {"XMQualityG", 65303, 0, 8702, 8799},
    {"XMQualityH", 65304, 0, 8814, 8899},
    {"XMQualityI", 65305, 0, 8905, 8999},
    {"XMQualityJ", 65306, 0, 9100, 9199},
    {"XMQualityK", 65307, 0, 9200, 9299},
    {"XMQualityL", 65308, 0, 9500, 9799},
    {"XMAbility", 65100, -1, 0, 0},
    {"XMAbilityA", 65101, 13, 9904, 9949},
    {"XMAbilityB", 65102, 13, 9950, 9999},
}};

// The group a message number is shown under, or -1.
constexpr int group_of(int number) {
  for (size_t g = 0; g < kGroups.size(); ++g)
    if (kGroups[g].first != 0 && number >= kGroups[g].first && number <= kGroups[g].last) return static_cast<int>(g);
  return -1;
}

}  // namespace cverify::chkopt
