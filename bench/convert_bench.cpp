// convert_bench DIR MIB: the converter benchmark's inputs in DIR, an image
// of MIB MiB of random bytes (MIB * 16 full banks) as an absolute module
// shaped as the linker writes it (p.abs) and as its bare bytes (p.bin),
// for bench/convert_bench.sh to time our converters and the peers on.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/omf_builder/abs_module.h"

namespace {

constexpr uint32_t kBank = 0x10000;

bool write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) < 1 || std::atoi(argv[2]) > 255) {
    std::fprintf(stderr, "usage: convert_bench DIR MIB (1 to 255)\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int banks = std::atoi(argv[2]) * 16;
  abs_fixture::Layout layout;
  layout.modules.push_back({"image", {}});
  std::vector<uint8_t> image;
  image.reserve(static_cast<size_t>(banks) * kBank);
  for (int b = 0; b < banks; ++b) {
    layout.modules[0].sections.push_back({static_cast<uint32_t>(b), 0, kBank, "BANK" + std::to_string(b)});
    auto bytes = abs_fixture::random_bytes(kBank, static_cast<uint32_t>(b + 1));
    image.insert(image.end(), bytes.begin(), bytes.end());
    layout.blocks.push_back({0, static_cast<uint32_t>(b), 0, std::move(bytes)});
  }
  if (!write(dir / "p.abs", abs_fixture::build(layout)) || !write(dir / "p.bin", image)) {
    std::fprintf(stderr, "convert_bench: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
