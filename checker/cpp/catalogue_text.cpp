// cpp_catalogue_text FILE: writes the preprocessor's message catalogue in
// the text form of its message files, for the build to turn into
// cpp513_a.chk and qcc513p_a.msg.
#include "checker/cpp/catalogue.h"
#include "common/msg/catalogue_text.h"

int main(int argc, char** argv) {
  return msg::catalogue_text_main(argc, argv, "cpp_catalogue_text", cpp::catalogue(),
                                  [](const cpp::MessageRow& r) { return r.key; });
}
