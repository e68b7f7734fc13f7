// The data file's check record (format_zbirke.h) read against a stream:
// the loader's check of a whole file and the refresh after the maintenance
// writer appends to a file that carries a record.
#pragma once

#include <cstdint>

class RDatoteka;

// True when the file carries no check record or its record matches its
// bytes; the bytes come from the image when one is given (the whole file),
// else from the stream, read through once. False for a file cut or changed
// after it was written, or one that cannot be read.
bool PreveriVsotoZbirke(RDatoteka& tok, const uint8_t* slika, uint64_t velikostSlike);

// Writes the record anew over the stream's current bytes when the file
// carries one (a file without a record stays so). False when a read or
// write fails.
bool ObnoviVsotoZbirke(RDatoteka& tok);
