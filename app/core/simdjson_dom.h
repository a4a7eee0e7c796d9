#pragma once

// simdjson as the installed library was built (with threads, which its CMake target would define for
// every file of the project; only the files that include this one need it).
#ifndef SIMDJSON_THREADS_ENABLED
#define SIMDJSON_THREADS_ENABLED 1
#endif
#include <simdjson.h>
