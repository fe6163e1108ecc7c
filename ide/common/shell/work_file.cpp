#include "ide/common/shell/work_file.h"

#include <cstdio>

namespace cmn {

void WorkFile::write(const char* data, size_t size) {
  // A failed write is kept by the stream and told at the finish.
  if (out_.is_open() && size > 0) std::fwrite(data, 1, size, out_.stream());
}

}  // namespace cmn
