// What the flag bar shows of the condition flags, its register choice and
// the four user flag buttons: 1 set, 0 clear, -1 not present. The
// emulator features fill it in; until they do nothing is present.
#pragma once

#include <array>
#include <cstdint>

struct CDebFlagBarState {
  // H, I, S, T, N, Z, V and C; H is never present.
  std::array<int32_t, 8> flags{-1, -1, -1, -1, -1, -1, -1, -1};
  int32_t register_choice = -1;
  std::array<int32_t, 4> user_flags{-1, -1, -1, -1};
};
