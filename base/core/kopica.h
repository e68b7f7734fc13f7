// The base library's private heap, from which strings, dynamic tables,
// owning pointers and stream buffers take their memory. Created on first use
// and never destroyed.
#pragma once

#include <cstddef>

#include "platform/types.h"

// The private heap, created on the first call.
plat::HANDLE VrniKopico();

// Frees a block of the private heap (null is allowed).
void SprostiPomnilnik(void* blok);

// Reallocates a block: size 0 frees it and returns null; a null block is
// allocated fresh; otherwise the content is kept. Null when memory runs out
// (the old block then stays valid).
void* PrilagodiPomnilnik(void* blok, size_t bajtov);

// A new block of zero bytes; null when memory runs out. Large blocks come
// as fresh pages from the system, which are not touched until used.
void* DodeliPocisceno(size_t bajtov);

// Makes a block hold at least `bajtov` bytes. A large enough block is returned
// unchanged when `ohrani` is set, else shrunk to exactly the size; a smaller
// block is replaced by a new one and its content is lost. Null when memory
// runs out (a replaced block is then already freed).
void* ZagotoviBlok(void* blok, size_t bajtov, bool ohrani);

// Exact byte size of a block of the private heap.
size_t VelikostBloka(const void* blok);

// For tests of the paths that must survive a refused block: a function asked
// before every allocation and growth of the private heap (with the bytes
// asked for); false refuses it as if memory had run out. Null, the default,
// asks nothing. Set it while no other thread allocates.
using T_PRESKUSDODELITVE = bool (*)(size_t bajtov);
void NastaviPreskusDodelitve(T_PRESKUSDODELITVE preskus);
