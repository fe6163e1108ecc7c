// Writes anadrv's message file, the image of its built-in texts, at build
// time: make_message_file FILE.
#include <cstdio>
#include <string>

#include "platform/output_file.h"
#include "toolchain/drivers/anadrv/messages.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const std::string image = anadrv::message_file_image();
  plat::OutputFile out;
  if (!out.open(argv[1], "wb") || std::fwrite(image.data(), 1, image.size(), out.stream()) != image.size() ||
      !out.finish(true)) {
    std::perror(argv[1]);
    return 2;
  }
  return 0;
}
