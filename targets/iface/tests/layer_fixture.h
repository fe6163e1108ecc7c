// The layer's tests push their errors on the test host's stand-ins.
#pragma once

#include <gtest/gtest.h>

#include "targets/iface/callbacks.h"
#include "tools/simrun/standins.h"

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wvdi::take_callback_tables(&simrun::callback_record());
    simrun::clear_stand_in_results();
  }
  void TearDown() override { wvdi::forget_callback_tables(); }
  static std::string errors() { return simrun::error_stack_text(); }
};
