// Series list values held in a map, for the tests of what reads them.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "targets/montools/monload/setup_lists.h"

namespace monload_test {

// Values by series, section and key.
class MapSource final : public monload::ListSource {
 public:
  std::map<std::tuple<size_t, std::string, std::string>, std::string> values;
  void put(size_t series, const std::string& section, const std::string& key, const std::string& v) {
    values[{series, section, key}] = v;
  }
  std::string value(size_t series, std::string_view section, std::string_view key) override {
    auto it = values.find({series, std::string(section), std::string(key)});
    return it == values.end() ? "" : it->second;
  }
};

}  // namespace monload_test
