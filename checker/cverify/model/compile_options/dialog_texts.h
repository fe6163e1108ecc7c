// The texts of the compile-option dialogs, registered once.
#pragma once

namespace cverify::compopt {

void register_dialog_texts();

}  // namespace cverify::compopt
