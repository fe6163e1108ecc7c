// The USB module's check of a configuration descriptor: one interface,
// interface 0, endpoints each behind the one before, and never a byte
// read outside the buffer.
#include <gtest/gtest.h>

#include <vector>

#include "targets/transport/usb_module/usb_module.h"

namespace uxusb {
namespace {

using Bytes = std::vector<uint8_t>;

// Lays out 9 bytes of configuration, 9 of interface and 7 for each endpoint. With two endpoints
// the interface starts at 9, the endpoints at 18 and 25, and the whole is 32 bytes; the offsets
// patched in the cases depend on this.
Bytes configuration(int interfaces, int interface_number, int endpoints, uint8_t first_endpoint_type = 5) {
  Bytes c = {9, 2, 0, 0, static_cast<uint8_t>(interfaces), 1, 0, 0x80, 50};
  Bytes i = {9, 4, static_cast<uint8_t>(interface_number), 0, static_cast<uint8_t>(endpoints), 0xFF, 0, 0, 0};
  c.insert(c.end(), i.begin(), i.end());
  for (int e = 0; e < endpoints; ++e) {
    Bytes d = {7, static_cast<uint8_t>(e == 0 ? first_endpoint_type : 5), static_cast<uint8_t>(0x81 + e), 2, 64, 0, 0};
    c.insert(c.end(), d.begin(), d.end());
  }
  // The low byte of the total length is enough here: the largest case, six endpoints, comes to 60
  // bytes.
  c[2] = static_cast<uint8_t>(c.size());
  return c;
}

struct Case {
  const char* name;
  Bytes bytes;
  bool accepted;
  // Compared only for accepted cases; refused ones carry 0 as a filler.
  int endpoints;
};

// Takes its bytes by value, so the patch touches a copy.
Bytes with(Bytes b, size_t at, uint8_t value) {
  b[at] = value;
  return b;
}

// Offsets 1, 10 and 26 hold descriptor types; 0, 18 and 25 hold lengths. A first length of 115
// puts the interface far beyond the 32 bytes present.
const Case kCases[] = {
    {"one_interface", configuration(1, 0, 2), true, 2},
    {"two_interfaces", configuration(2, 0, 2), false, 0},
    {"interface_1", configuration(1, 1, 2), false, 0},
    {"not_a_configuration", with(configuration(1, 0, 2), 1, 1), false, 0},
    {"not_an_interface", with(configuration(1, 0, 2), 10, 5), false, 0},
    {"first_endpoint_not_an_endpoint", configuration(1, 0, 2, 4), false, 0},
    // Only the endpoints before the last are looked at for their type.
    {"last_endpoint_unchecked", with(configuration(1, 0, 2), 26, 4), true, 2},
    {"six_endpoints_four_kept", configuration(1, 0, 6), true, 4},
    {"interface_past_the_buffer", with(configuration(1, 0, 2), 0, 115), false, 0},
    {"endpoint_of_no_length", with(configuration(1, 0, 2), 18, 0), false, 0},
    {"endpoint_past_the_end", with(configuration(1, 0, 2), 25, 100), false, 0},
};

class DescriptorTest : public ::testing::TestWithParam<Case> {};

TEST_P(DescriptorTest, Check) {
  const Case& c = GetParam();
  int endpoints[kMaxEndpoints];
  int count = -1;
  EXPECT_EQ(check_configuration(c.bytes.data(), static_cast<int>(c.bytes.size()), endpoints, &count), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(count, c.endpoints);
  }
}

TEST(DescriptorTest, ShortAnswersAreRefused) {
  Bytes c = configuration(1, 0, 2);
  int endpoints[kMaxEndpoints];
  int count;
  // Sizes 0 and 4 end before the interface count, 12 ends inside the interface descriptor, and 20
  // holds the first endpoint's length and type but not its 7 bytes.
  for (int size : {0, 4, 12, 20})
    EXPECT_FALSE(check_configuration(c.data(), size, endpoints, &count)) << size;
}

INSTANTIATE_TEST_SUITE_P(Configurations, DescriptorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uxusb
