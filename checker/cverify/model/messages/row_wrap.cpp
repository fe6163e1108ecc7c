#include "checker/cverify/model/messages/row_wrap.h"

#include <algorithm>

#include "common/ui/model/text_fit.h"

namespace cverify::messages {

std::vector<size_t> WrapRow(size_t length, const std::function<bool(size_t at, size_t n)>& fits,
                            const std::function<bool(size_t i)>& word) {
  std::vector<size_t> ends;
  size_t at = 0, least = 1, fitting = 0;
  while (at < length) {
    // The pieces of a row are much alike: each search starts at the last.
    fitting = ui::longest_fitting_head(length - at, [&](size_t n) { return fits(at, n); }, fitting);
    size_t end = at + std::max(fitting, least);
    least = 1;
    if (end < length && end - at > 1 && !word(end - 1)) {
      --end;
      least = 2;
    }
    ends.push_back(end);
    at = end;
  }
  return ends;
}

}  // namespace cverify::messages
