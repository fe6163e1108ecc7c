// A wall clock that stands still, put ahead of the C library with
// LD_PRELOAD: the tools stamp their objects with the time of the run, so
// two builds made seconds apart can be compared byte for byte only when
// both read the same time.
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>

namespace {

time_t fixed_seconds() {
  const char* text = std::getenv("M513_FIXED_CLOCK");
  return text != nullptr ? static_cast<time_t>(std::atoll(text)) : 1700000000;
}

}  // namespace

extern "C" time_t time(time_t* out) noexcept {
  const time_t now = fixed_seconds();
  if (out != nullptr) *out = now;
  return now;
}

extern "C" int clock_gettime(clockid_t clock, struct timespec* at) noexcept {
  if (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) {
    at->tv_sec = fixed_seconds();
    at->tv_nsec = 0;
    return 0;
  }
  using Real = int (*)(clockid_t, struct timespec*);
  static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "clock_gettime"));
  return real != nullptr ? real(clock, at) : -1;
}

extern "C" int gettimeofday(struct timeval* __restrict at, void* __restrict zone) noexcept {
  (void)zone;
  at->tv_sec = fixed_seconds();
  at->tv_usec = 0;
  return 0;
}
