// The texts and commands of the check run and the message list.
#pragma once

namespace cverify::run {

void register_run_resources();

}  // namespace cverify::run
