/*
 * _get_osfhandle returns -1 when the descriptor has no open handle.
 */
#include <io.h>

#include "console/standard_streams.h"

bool standard_stream_open(int descriptor) { return _get_osfhandle(descriptor) != -1; }
