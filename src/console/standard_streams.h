// Whether the run has its standard streams. A stream started closed would
// be taken over by the first file the run opens, so that console lines went
// into a work file: the run does not start without them. One twin per
// system.
#pragma once

// Whether standard output (1) or standard error (2) is open.
bool standard_stream_open(int descriptor);
