#include <gtest/gtest.h>
#include "common/omf/omf.h"
TEST(Omf, CheckByteOfEndRecord) { const uint8_t b[] = {0xFF, 0x00, 0x04}; EXPECT_EQ(omf::check_byte(b, 3), 0xFC); }
