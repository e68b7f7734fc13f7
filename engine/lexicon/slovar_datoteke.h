// Helpers shared by the dictionary file readers and writers.
#pragma once

#include <cstdint>

// A stamp of a file's identity, size and nanosecond modification time: it
// changes with every rewrite of the file. 0 when the file cannot be asked.
int64_t ZigSlovarja(const char16_t* pot);
