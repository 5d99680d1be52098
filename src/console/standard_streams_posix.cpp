#include "console/standard_streams.h"

#include <fcntl.h>

bool standard_stream_open(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }
