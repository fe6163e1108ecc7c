// The check-option sheet's texts, registered with the program's own.
#pragma once

namespace cverify::chkopt {

void register_check_option_texts();

}  // namespace cverify::chkopt
