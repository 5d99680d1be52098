// The program folder fixture under the name the word-extraction tests use.
#pragma once

#include "test_support/program_folder_fixture.h"

using WordFixture = ProgramFolderFixture;
