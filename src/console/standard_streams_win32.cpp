#include "console/standard_streams.h"

#include <io.h>

bool standard_stream_open(int descriptor) { return _get_osfhandle(descriptor) != -1; }
