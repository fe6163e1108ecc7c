// cc_catalogue_text FILE: writes the compiler's message catalogue in the
// text form of its message files, for the build to turn into qcc513_a.msg.
#include "common/msg/catalogue_text.h"
#include "toolchain/cc/common/catalogue.h"

int main(int argc, char** argv) {
  return msg::catalogue_text_main(argc, argv, "cc_catalogue_text", cc::catalogue(),
                                  [](const cc::MessageRow& r) { return r.number; });
}
