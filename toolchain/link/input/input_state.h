// What the input phase keeps for the phases after it.
#pragma once

#include "common/omf/module_reader.h"

namespace lnk {

struct InputState {
  // The object-file library's decoder of the inputs' record bodies; the
  // names it decodes stay in its pool for the run, so the link model
  // takes them as they are.
  omf::OmfReader decoder;
};

}  // namespace lnk
