// chk_catalogue_text FILE: writes the checker front end's catalogue (the
// compiler's texts and the check texts) in the text form of its message
// files, for the build to turn into qcc513_a.chk.
#include <algorithm>
#include <vector>

#include "checker/front/check_texts.h"
#include "common/msg/catalogue_text.h"
#include "toolchain/cc/common/catalogue.h"

int main(int argc, char** argv) {
  std::vector<cc::MessageRow> rows(cc::catalogue().begin(), cc::catalogue().end());
  for (const chk::CheckText& t : chk::kCheckTexts) rows.push_back({t.number, t.text});
  std::stable_sort(rows.begin(), rows.end(),
                   [](const cc::MessageRow& a, const cc::MessageRow& b) { return a.number < b.number; });
  return msg::catalogue_text_main(argc, argv, "chk_catalogue_text", rows,
                                  [](const cc::MessageRow& r) { return r.number; });
}
