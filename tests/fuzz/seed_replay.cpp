// A reader's fuzz target run once on each of its inputs without
// libFuzzer, as the suite runs it (tests/fuzz/CMakeLists.txt): the empty
// input first, as libFuzzer starts, then every regular file named or
// found in a named folder, in name order. A harness that crashes, aborts
// or lets an exception out on any of them fails the run.
//
//   TARGET FILE|FOLDER ...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// libFuzzer's mutator, which the targets' custom mutator calls; the
// replay never mutates.
extern "C" size_t LLVMFuzzerMutate(uint8_t*, size_t size, size_t) { return size; }

// A tool's run is left behind when its exit jumps back, as in the fuzzer,
// which runs without the leak check too.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  // Absolute: the targets run the tools in a folder of their own.
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path named = std::filesystem::absolute(argv[i]);
    if (std::filesystem::is_directory(named)) {
      for (const auto& e : std::filesystem::directory_iterator(named))
        if (e.is_regular_file()) inputs.push_back(e.path());
    } else {
      inputs.push_back(named);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  LLVMFuzzerTestOneInput(nullptr, 0);
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 2;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::fprintf(stdout, "%zu inputs and the empty one ran\n", inputs.size());
  return 0;
}
