// A listing over a run at default options, writing into a temporary file,
// set up as the phase sets it up.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "toolchain/asm/fe/tests/fe_fixture.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst::test {

class ListingFixture : public fe::test::FeFixture {
 protected:
  void SetUp() override {
    FeFixture::SetUp();
    run.test_mode = true;
    run.date_text = "1970-01-01 09:00:00";
    run.dir(kDirProgram).str = "t";
  }
  void TearDown() override {
    if (L) std::fclose(L->out);
    delete L;
    FeFixture::TearDown();
  }

  Listing& make() {
    L = new Listing(run);
    L->out = std::tmpfile();
    set_up_listing(*L);
    return *L;
  }

  void option(OptId id, int32_t value) {
    run.options[id].value = value;
    run.options[id].set = true;
  }

  // Line n of the group as it stands, without the trailing blanks.
  std::string line(int n) {
    std::string s(group_line(*L, n), kLineChars);
    const size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
  }

  std::string written() {
    std::fflush(L->out);
    std::rewind(L->out);
    std::string s;
    for (int c; (c = std::fgetc(L->out)) != EOF;) s += static_cast<char>(c);
    return s;
  }

  std::vector<std::string> written_lines() {
    std::vector<std::string> v;
    std::string all = written();
    size_t at = 0;
    for (size_t nl; (nl = all.find('\n', at)) != std::string::npos; at = nl + 1) v.push_back(all.substr(at, nl - at));
    return v;
  }

  Listing* L = nullptr;
};

}  // namespace qasm::lst::test
