// A list of texts a caller owns and another module fills: the framework's
// string array as it crosses a module boundary.
#pragma once

#include <string>

namespace ide {

class StringList {
 public:
  virtual ~StringList() = default;
  virtual void clear() = 0;
  virtual void add(const std::string& text) = 0;
};

}  // namespace ide
