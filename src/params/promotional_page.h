// Writes the promotional page "f_promote.htm" and copies it into htm_in.
#pragma once

#include "run/run.h"
#include "shell/shell.h"

void write_promotional_page(const Run& run, Shell& shell);
