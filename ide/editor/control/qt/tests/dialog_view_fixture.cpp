/*
 * Builds numbered lines with no line end after the last: lines(2, 4) gives "L1xx", CR LF, "L2xx".
 */
#include "ide/editor/control/qt/tests/dialog_view_fixture.h"

namespace uxo_test {

std::string DialogViewTest::lines(int n, size_t len) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    std::string line = "L" + std::to_string(i);
    if (line.size() < len) line.append(len - line.size(), 'x');
    s += line + (i < n ? "\r\n" : "");
  }
  return s;
}

}  // namespace uxo_test
