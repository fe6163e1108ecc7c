// The state of one run of ccores: the front end's part, then the code
// generator's settings, the texts kept for the optimiser and the states
// of the optimiser and the code output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/mp/driver/mp_entry.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

struct CcRun : FrontRun {
  // The option reader hands the optimiser's and the code generator's
  // texts over through the front end's hooks.
  CcRun() {
    later.optimiser_text = [](FrontRun& run, std::string_view text) { mp_hand_over(static_cast<CcRun&>(run), text); };
    later.code_option = [](FrontRun& run, std::string_view text) { be_option(static_cast<CcRun&>(run).be, text); };
  }

  BeSettings be;
  // -zmp= and -zmpa= texts in command-line order, for the optimiser's
  // option reader.
  std::vector<std::string> mp_texts;
  MpState mp;
  CoState co;
};

}  // namespace cc
