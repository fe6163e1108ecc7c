#include "common/omf/record_reader.h"
