// The analysis units' one state object.
#include "targets/emu/e2/analysis.h"

namespace emu::e2 {

Analysis& analysis() {
  static Analysis state;
  return state;
}

}  // namespace emu::e2
