// Result codes of the engine interface (component 0x012).
#pragma once

#include "base/core/koda.h"

constexpr T_KODA LTX_NIPOMNILNIKA = Koda(0x81200001);        // out of memory for an object, lexicon or stage
constexpr T_KODA LTX_NIPARA = Koda(0x81200002);              // no language-pair entry given
constexpr T_KODA LTX_NIPODPRTO = Koda(0x81200003);           // language or pair not supported
constexpr T_KODA LTX_NIVZPOSTAVLJEN = Koda(0x81200007);      // engine not set up; no open stage
constexpr T_KODA LTX_NAPAKAZBIRKE = Koda(0x81200021);        // the lexicon could not be constructed
constexpr T_KODA LTX_NAPAKAREZALNIKA = Koda(0x81200022);     // segmenter missing or not built
constexpr T_KODA LTX_NAPAKAOZNACEVALNIKA = Koda(0x81200023); // tagger missing or not built
constexpr T_KODA LTX_NAPAKAANALIZATORJA = Koda(0x81200024);  // analyser level incomplete
constexpr T_KODA LTX_NAPAKAPRAVOPISNIKA = Koda(0x8120002D);  // checker level incomplete
constexpr T_KODA LTX_REZALNIKSPODLETEL = Koda(0x8120002E);   // the segmenter failed (above its level)
constexpr T_KODA LTX_OZNACEVALNIKSPODLETEL = Koda(0x8120002F);  // the tagger failed; the segmenter at its level
constexpr T_KODA LTX_ANALIZATORSPODLETEL = Koda(0x81200030);
constexpr T_KODA LTX_PRAVOPISNIKSPODLETEL = Koda(0x81200032);
constexpr T_KODA LTX_NISLIKEIKONE = Koda(0x81200034);        // no image of a language icon fits
constexpr T_KODA LTX_NAPAKAIKONE = Koda(0x81200035);         // the icon could not be created
constexpr T_KODA LTX_NAPAKARISANJA = Koda(0x81200037);       // first of 0x81200037..3F: drawing a pair icon
constexpr T_KODA LTX_NIBILOVZPOSTAVLJENO = Koda(0x01200007); // remark: shutdown without a set-up
constexpr T_KODA LTX_USTAVLJENO = Koda(0x01200020);          // remark: stopped on request
constexpr T_KODA LTX_NADOMESTNOIME = Koda(0x01200021);       // remark: ISO code or number instead of a name
