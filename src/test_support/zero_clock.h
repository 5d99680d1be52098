// A clock that always reads zero, for the tests of pages with date and time
// lines.
#pragma once

#include "files/clock.h"

struct ZeroClock : Clock {
  LocalTime now() const override { return {}; }
};
