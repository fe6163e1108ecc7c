#include "common/omf/part_writer.h"
