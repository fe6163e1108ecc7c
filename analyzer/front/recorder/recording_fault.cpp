#include "analyzer/front/recorder/recording_fault.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace ana {

void recording_fault() {
  std::fflush(stdout);
  static const char kText[] = "abnormal program termination\n";
  (void)!write(2, kText, sizeof kText - 1);
#ifdef M513_FUZZ
  std::abort();  // so that a fuzzer keeps the input
#endif
  _exit(3);
}

}  // namespace ana
