// The records call the lexicon interface (PrZbirka), whose library builds
// on the records. The sanitizer build checks each virtual call and member
// access against the class's type information, which would make the records
// need that library at link time and close a circle; the few functions that
// reach the lexicon leave that one check out (every other check stays).
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define KLICE_ZBIRKO __attribute__((no_sanitize("vptr")))
#else
#define KLICE_ZBIRKO
#endif
