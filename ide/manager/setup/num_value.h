// Numbers and lists of numbers the set-up pages edit as text, in the
// radix notations of the option pages; an address must fit the series'
// address width.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NumValue {
 public:
  explicit NumValue(uint32_t initial = 0) : value_(initial) {}
  void Reset(int address_mode) {
    value_ = 0;
    radix_ = 16;
    address_mode_ = address_mode;
  }
  uint32_t GetValue() const { return value_; }
  void SetValue(uint32_t v) { value_ = v; }
  void SetRadix(int radix) { radix_ = radix; }
  int radix() const { return radix_; }
  void SetAddressMode(int on) { address_mode_ = on; }
  // 0 and the value stored, or -1 with the value kept.
  int Parse(const std::string& text);
  std::string Format() const;
  // 0 when the test is off or the value lies within the bounds.
  int RangeTest() const;

  int range_test = 0;
  uint32_t lower = 0;
  uint32_t upper = 0xFFFFFFFF;

 private:
  uint32_t value_;
  int address_mode_ = 0;
  int radix_ = 16;  // 2, 8, 10, 16, or -1 for "0x"
};

class NumValueList {
 public:
  explicit NumValueList(int radix = 16) : radix_(radix) {}
  // The numbers before the first part that is no number stay; -1 then.
  int Parse(const std::string& text);
  std::string Format() const;
  std::vector<uint32_t>& values() { return values_; }
  const std::vector<uint32_t>& values() const { return values_; }

 private:
  int radix_;
  std::vector<uint32_t> values_;
};

// The address mask of the series: 2 to the address width, minus 1.
uint32_t ManSeriesAddressMask();
