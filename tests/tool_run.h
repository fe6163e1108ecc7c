// Runs programs of the build's tool root in a folder, for the tests that
// need inputs an end-to-end case cannot hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace m513_test {

using Bytes = std::vector<uint8_t>;

Bytes read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, const Bytes& b);

struct Result {
  int code = -1;
  std::string out;  // standard output and standard error
};

// program of the tool root's bin/ run in dir with TMP=dir.
Result run(const std::filesystem::path& dir, const std::string& program, const std::vector<std::string>& args);

}  // namespace m513_test
