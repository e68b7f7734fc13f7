// Reports of the dictionary loaders and writers: a refused line with its
// file and line number, or a file-level note. Each report is one event-log
// entry of the source "Tavrin" (a warning, or information for notes).
#pragma once

#include <cstdint>

// `vrstica` 0: the report concerns the whole file.
void ZabeleziSlovar(const char16_t* pot, uint32_t vrstica, const char* razlog, bool opozorilo = true);
