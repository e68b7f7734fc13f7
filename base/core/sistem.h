// Small questions about the running system: the base library's version, a
// file's version and the languages of its version record, and whether the
// process runs with rights or with someone at a terminal to ask.
#pragma once

#include <cstdint>

#include "base/core/jeziki_virov.h"
#include "base/core/koda.h"
#include "platform/types.h"

// The base library's version; every output is optional. Always 0.
T_KODA VrniRazlicicoKnjiznice(uint32_t* zapakirana, uint32_t* glavna, uint32_t* podrazlicica,
                              uint32_t* izdaja, uint32_t* gradnja, const char16_t** besedilo);

// The four parts of the file's version (major, minor, third, fourth); every
// output is optional. A file without a version record: the mapped error
// (default KODA_NAPAKARAZLICICEDATOTEKE), outputs untouched.
T_KODA VrniRazlicicoDatoteke(const char16_t* datoteka, uint64_t* glavna, uint64_t* podrazlicica,
                             uint64_t* tretja, uint64_t* cetrta);
T_KODA VrniRazlicicoDatoteke(const char* datoteka, uint64_t* glavna, uint64_t* podrazlicica,
                             uint64_t* tretja, uint64_t* cetrta);

// Empties the list and fills it from the file's version-record translations,
// one entry per LANGID (the first pair wins). Always 0; a file without a
// version record leaves the list empty.
T_KODA PreberiJezikeDatoteke(const char16_t* datoteka, RJezikiVirov& jeziki);
T_KODA PreberiJezikeDatoteke(const char* datoteka, RJezikiVirov& jeziki);

// Linux knows no integrity levels: every process counts as medium, so false.
bool JeNizkaRavenCelovitosti(plat::HANDLE proces);

// True when the process runs as the superuser (effective user 0).
bool JeClanSkrbnikov();

// True only when the process has a controlling terminal, so that a daemon
// never waits for an answer nobody can give.
bool JeInteraktivnaPostaja();

// No screen reader can be asked about here: false.
bool JeBralnikZaslona();
