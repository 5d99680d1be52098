/*
 * fcntl with F_GETFD returns -1 when the descriptor is not open.
 */
#include <fcntl.h>

#include "console/standard_streams.h"

bool standard_stream_open(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }
