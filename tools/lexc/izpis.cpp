// The compiler's dump mode: a lexicon data file back as TSV (UTF-8), one
// section per kind of record. Every read is checked against the file's
// size, so a damaged file prints what can be read and stops.
#include "tools/lexc/izpis.h"

#include <cstdio>
#include <string>

#include "engine/lexicon/format_zbirke.h"
#include "tools/lexc/vir.h"

namespace lexc {

namespace {

// Reads little pieces of the file by absolute offset. A read that would pass the end gives 0 and
// clears ok for good, so callers can decode a whole record without testing each read and look at
// ok only in their loop conditions. It holds a reference, so the vector must outlive it and later
// changes to the bytes are seen.
class Bralnik {
 public:
  explicit Bralnik(const std::vector<uint8_t>& d) : d_(d) {}
  // Compares n with the bytes left instead of testing p + n, which could wrap for a large offset.
  bool Ima(uint64_t p, uint64_t n) const { return p <= d_.size() && n <= d_.size() - p; }
  uint32_t U8(uint64_t p) { return Ima(p, 1) ? d_[p] : Slabo(); }
  uint32_t U16(uint64_t p) { return Ima(p, 2) ? zbirka::Beri16(&d_[p]) : Slabo(); }
  uint32_t U32(uint64_t p) { return Ima(p, 4) ? zbirka::Beri32(&d_[p]) : Slabo(); }
  // Undoes the XOR byte by byte. Bytes past the end are read as 0, so the result still has n
  // characters while ok turns false.
  std::string Besedilo(uint64_t p, uint32_t n, uint8_t kljuc) {
    std::string s;
    for (uint32_t i = 0; i < n; ++i) s += char(U8(p + i) ^ kljuc);
    return s;
  }
  // Set to false only by Slabo and never set back, so one test after many reads covers them all.
  bool ok = true;

 private:
  uint32_t Slabo() {
    ok = false;
    return 0;
  }
  const std::vector<uint8_t>& d_;
};

// Turns one trie code into UTF-8: 2 gives "a", 27 gives "z", 33 gives "0" and 42 gives "9". Code 0
// and codes above 42 print as "?".
std::string Koda(uint8_t k) {
  if (k >= 2 && k <= 27) return std::string(1, char('a' + k - 2));
  if (k >= 33 && k <= 42) return std::string(1, char('0' + k - 33));
  switch (k) {
    case 1: return "\xC5\xBE";   // ž
    case 28: return "\xC5\xA1";  // š
    case 31: return "\xC4\x8D";  // č
    case 29: return "'";
    case 30: return "-";
    case 32: return "_";
    default: return "?";
  }
}

// The id is a byte offset into the tag text, not an index, and the 4 skips the length word in
// front of the table. An id whose tag would pass the table's end prints "?" and leaves ok alone,
// so one bad reference does not stop the dump. The sum is 64-bit so that a huge id cannot wrap
// past the test.
std::string Oznaka(Bralnik& b, uint64_t tabela, uint32_t id, uint64_t dolzina) {
  if (uint64_t(id) + zbirka::DOLZINA_OZNAKE > dolzina) return "?";
  std::string s;
  for (uint32_t i = 0; i < zbirka::DOLZINA_OZNAKE; ++i) s += char(b.U8(tabela + 4 + id + i));
  return s;
}

}  // namespace

// Encodes the form and prints its codes with the same Koda as the readings section, so the two
// spellings can be compared directly. A count of zero or less gives an empty string.
std::string KljucZaIzpis(const std::string& oblika) {
  uint8_t kode[256];
  const int n = zbirka::KodirajBesedo(oblika.data(), oblika.size(), kode, sizeof kode);
  std::string s;
  for (int i = 0; i < n; ++i) s += Koda(kode[i]);
  return s;
}

bool Izpisi(const std::vector<uint8_t>& podatki, FILE* izhod) {
  if (podatki.size() < zbirka::VELIKOST_GLAVE ||
      zbirka::Beri32(&podatki[zbirka::ODMIK_CAROVNIJE]) != zbirka::CAROVNIJA) {
    std::fprintf(stderr, "lexc: not a lexicon data file\n");
    return false;
  }
  // The tag table is descrambled into a copy that the tag reads use.
  std::vector<uint8_t> d = podatki;
  // Bound to the copy, so tags read after the descrambling below come out readable while the
  // caller's data stays unchanged.
  Bralnik b(d);
  uint32_t odsek[zbirka::STEVILO_ODSEKOV];
  for (int i = 0; i < zbirka::STEVILO_ODSEKOV; ++i) odsek[i] = b.U32(zbirka::ODMIK_ODSEKOV + 4 * i);
  const uint32_t zastavice = b.U32(zbirka::ODMIK_ZASTAVIC);
  std::fprintf(izhod, "#! header\nday\t%u\nflags\t0x%x\nsource\t%u\ntarget\t%u\n",
               b.U32(zbirka::ODMIK_DNEVA), zastavice, b.U32(zbirka::ODMIK_IZVORA), b.U32(zbirka::ODMIK_CILJA));
  const uint64_t tabela = odsek[zbirka::ODSEK_OZNAKE];
  const uint32_t dolzinaOznak = b.U32(tabela);
  // Runs in place over the whole table, hence the check that all of it is present. It must come
  // before the first call of oznaka.
  if (b.Ima(tabela + 4, dolzinaOznak)) zbirka::PremesajOznake(d.data() + tabela + 4, dolzinaOznak);
  auto oznaka = [&](uint32_t id) { return Oznaka(b, tabela, id, dolzinaOznak); };
  // A record section ends where the next section begins.
  auto konec = [&](uint64_t zacetek) {
    uint64_t k = d.size();
    for (uint32_t o : odsek) {
      if (o > zacetek && o < k) k = o;
    }
    return k;
  };

  const uint64_t gesla = odsek[zbirka::ODSEK_GESLA];
  // Finds an entry's text by skipping the optional fields its flags announce. With a value and
  // lemma ids but no units, the text starts at p + 2 + 5 + 4 = p + 11. These sizes must stay in
  // step with the entries loop below, which walks the same layout.
  auto besediloGesla = [&](uint32_t id) {
    const uint64_t p = gesla + id;
    const uint32_t f = b.U8(p);
    const uint32_t l = b.U8(p + 1);
    uint64_t q = p + 2 + (f & zbirka::G_VREDNOST ? 5 : 0) + (f & zbirka::G_ENOTE ? 2 : 0) +
                 (zastavice & zbirka::Z_GESLO_LEMA ? 4 : 0);
    return b.Besedilo(q, l, zbirka::KLJUC_A);
  };

  std::fprintf(izhod, "#! readings\n");
  const uint64_t trie = odsek[zbirka::ODSEK_TRIE];
  // Only the first 8 bytes of a reading are printed; with Z_TRIE12 the other 4 are stepped over.
  const uint32_t velikostVnosa = zastavice & zbirka::Z_TRIE12 ? 12 : 8;
  uint64_t proracun = 10000000;  // nodes; a damaged file may link nodes in a circle
  // Prints the readings of one key. The key is the path to the node plus the remaining codes
  // stored here. p is taken by reference and left after the group, because a leaf stores its
  // groups back to back.
  auto skupine = [&](uint64_t& p, const std::string& predpona) {
    const uint32_t rep = b.U8(p++);
    std::string kljuc = predpona;
    for (uint32_t i = 0; i < rep; ++i) {
      kljuc += Koda(uint8_t((b.U8(p + i) ^ zbirka::KLJUC_A) - zbirka::ZAMIK_REPA));
    }
    p += rep;
    const uint32_t stevec = b.U8(p++);
    uint32_t n = stevec & 0x7F;
    // The low seven bits hold a count of 1 to 127; zero there means that a 16-bit count follows.
    // The TRIE_OPISI flag sits in the same byte and applies to every reading of the group.
    if (n == 0) {
      n = b.U16(p);
      p += 2;
    }
    for (uint32_t i = 0; i < n && b.ok; ++i) {
      const uint32_t g = b.U32(p), o = b.U32(p + 4);
      p += velikostVnosa;
      std::string opisi;
      if (stevec & zbirka::TRIE_OPISI) {
        const uint32_t dd = b.U8(p++);
        for (uint32_t k = 0; k < dd; ++k, p += 4) {
          if (k > 0) opisi += ',';
          opisi += std::to_string(b.U32(p));
        }
      }
      std::fprintf(izhod, "%s\t%s\t%s\t%s\n", kljuc.c_str(), VUtf8(besediloGesla(g)).c_str(),
                   oznaka(o).c_str(), opisi.c_str());
    }
  };
  // Walks the trie depth first; the lambda receives itself as sam in order to recurse. The depth
  // limit protects the stack, and the node budget bounds the total work, since a circle through
  // nodes with many children would branch at every level long before the depth limit ended it.
  auto vozel = [&](auto& sam, uint64_t odmik, const std::string& predpona, int globina) -> void {
    if (globina > 300 || proracun == 0 || !b.ok) return;
    --proracun;
    uint64_t p = trie + odmik;
    const uint32_t f = b.U8(p++);
    if (f & zbirka::TRIE_NOTRANJE) {
      // A 32-way node covers codes 1 to 32 only, so a key with a digit (codes 33 to 42) needs a
      // 42-way node at that position.
      const uint32_t rez = f & zbirka::TRIE_42 ? 42 : 32;
      const uint64_t tabelaOtrok = p;
      p += 4 * rez;
      // A group right after the child table belongs to the key that ends at this inner node.
      if (f & zbirka::TRIE_SKUPINA) skupine(p, predpona);
      for (uint32_t k = 0; k < rez; ++k) {
        const uint32_t otrok = b.U32(tabelaOtrok + 4 * k);
        // Offset 0 marks an empty slot, which is free for that use because the root lies there.
        // Slot k stands for code k + 1, so slot 1 adds "a".
        if (otrok != 0) sam(sam, otrok, predpona + Koda(uint8_t(k + 1)), globina + 1);
      }
    } else {
      for (uint32_t i = 0; i < (f & 0x7F) && b.ok; ++i) skupine(p, predpona);
    }
  };
  vozel(vozel, 0, "", 0);

  std::fprintf(izhod, "#! lemmas\n");
  const uint64_t leme = odsek[zbirka::ODSEK_LEME];
  // Ids are offsets from the section start and the first record is at offset 1, so no lemma has id
  // 0.
  for (uint64_t p = leme + 1, k = konec(leme); p < k && b.ok;) {
    const uint32_t id = uint32_t(p - leme);
    const uint32_t vrsta = b.U8(p);
    const uint32_t l = b.U8(p + 1);
    std::string buffer = b.Besedilo(p + 2, l, zbirka::KLJUC_A);
    std::fprintf(izhod, "%u\t%u\t%s", id, vrsta, VUtf8(buffer).c_str());
    p += 2 + l;
    if (vrsta == zbirka::LEMA_PREGIBNA) {
      // The names are swapped for the signs only after the lemma was printed, because the first
      // form is built on the sign and would otherwise keep bytes of the name.
      if (buffer == "$vezaj") buffer = "-";
      if (buffer == "$vejica") buffer = ",";
      if (buffer == "$posevnica") buffer = "/";
      // Forms are front-coded: each keeps a number of bytes of the form before it and adds an
      // ending, so they must be decoded in order. After "miza", a kept length of 3 and the ending
      // "e" give "mize". A tag count of 0 ends the list.
      for (;;) {
        const uint32_t f = b.U8(p++);
        if (f == 0 || !b.ok) break;
        const uint32_t predpona = b.U8(p++);
        // The min keeps a damaged length from padding the form with zero bytes.
        buffer.resize(std::min<size_t>(predpona, buffer.size()));
        for (;;) {
          // The high bit marks the last byte of the ending, and a byte with nothing in its low
          // seven bits adds no character, which is how an empty ending is stored. The test of ok
          // ends the loop when the data runs out before such a mark.
          const uint32_t c = b.U8(p++) ^ zbirka::KLJUC_B;
          if ((c & 0x7F) != 0) buffer += char(c & 0x7F);
          if ((c & 0x80) || !b.ok) break;
        }
        std::fprintf(izhod, "\t%s", VUtf8(buffer).c_str());
        for (uint32_t i = 0; i < f; ++i, p += 4) std::fprintf(izhod, "|%s", oznaka(b.U32(p)).c_str());
      }
      const uint32_t r = b.U8(p++);
      for (uint32_t i = 0; i < r; ++i, p += 5) std::fprintf(izhod, "\t~%u|%u", b.U8(p), b.U32(p + 1));
    } else if (vrsta == zbirka::LEMA_SESTAVLJENA) {
      const uint32_t k = b.U8(p);
      std::fprintf(izhod, "\t%s", oznaka(b.U32(p + 1)).c_str());
      p += 5;
      for (uint32_t i = 0; i < k; ++i, p += 12) {
        std::fprintf(izhod, "\t%u|%u|%s", b.U32(p), b.U32(p + 4), oznaka(b.U32(p + 8)).c_str());
      }
    } else if (vrsta == zbirka::LEMA_POVEZANA) {
      const uint32_t n = b.U8(p++);
      for (uint32_t i = 0; i < n; ++i, p += 8) std::fprintf(izhod, "\t%u|%u", b.U32(p), b.U32(p + 4));
    } else if (vrsta == zbirka::LEMA_IZPELJANA) {
      std::fprintf(izhod, "\t0x%x\t%u", b.U32(p), b.U32(p + 4));
      const uint32_t n = b.U8(p + 8);
      p += 9;
      for (uint32_t i = 0; i < n; ++i, p += 14) {
        std::fprintf(izhod, "\t%u|%u|%u|%u|%u", b.U8(p), b.U8(p + 1), b.U32(p + 2), b.U32(p + 6), b.U32(p + 10));
      }
    } else {
      std::fprintf(izhod, "\n");
      break;  // an unknown kind has no known length
    }
    std::fprintf(izhod, "\n");
  }

  std::fprintf(izhod, "#! entries\n");
  const uint64_t opisi = odsek[zbirka::ODSEK_OPISI];
  // Unlike besediloGesla, which jumps to one entry, this loop must step over every field, printed
  // or not, since the next entry starts where this one ends.
  for (uint64_t p = gesla + 1, k = konec(gesla); p < k && b.ok;) {
    const uint32_t id = uint32_t(p - gesla);
    const uint32_t f = b.U8(p), l = b.U8(p + 1);
    p += 2;
    std::string vrednost;
    if (f & zbirka::G_VREDNOST) {
      vrednost = std::to_string(b.U8(p)) + ":" + std::to_string(b.U32(p + 1));
      p += 5;
    }
    uint32_t enot = 0;
    if (f & zbirka::G_ENOTE) {
      enot = b.U16(p);
      p += 2;
    }
    uint32_t lema = 0;
    if (zastavice & zbirka::Z_GESLO_LEMA) {
      lema = b.U32(p);
      p += 4;
    }
    const std::string besedilo = b.Besedilo(p, l, zbirka::KLJUC_A);
    p += l;
    std::fprintf(izhod, "%u\t0x%02x\t%s\tlemma=%u\tval=%s", id, f, VUtf8(besedilo).c_str(), lema, vrednost.c_str());
    if (f & zbirka::G_VEZAVE) {
      std::fprintf(izhod, "\tgov=0x%x|%u", b.U32(p), b.U32(p + 4));
      const uint32_t n = b.U8(p + 8);
      p += 9;
      for (uint32_t i = 0; i < n; ++i, p += 14) {
        std::fprintf(izhod, "|%u,%u,%u,%u,%u", b.U8(p), b.U8(p + 1), b.U32(p + 2), b.U32(p + 6), b.U32(p + 10));
      }
    } else if (f & zbirka::G_ENOTE) {
      for (uint32_t u = 0; u < enot && b.ok; ++u) {
        const uint32_t enota = b.U32(p), w = b.U8(p + 4), vzorec = b.U32(p + 5), dd = b.U8(p + 9);
        std::fprintf(izhod, "\tunit=%s|%s", VUtf8(besediloGesla(enota)).c_str(), oznaka(vzorec).c_str());
        // The head is 10 bytes, followed by dd words that are skipped unprinted: dd = 2 moves p by
        // 18.
        p += 10 + 4 * uint64_t(dd);
        for (uint32_t i = 0; i < (w & 0x7F); ++i, p += 12) {
          std::fprintf(izhod, "|%s,%u,%s", VUtf8(besediloGesla(b.U32(p))).c_str(), b.U32(p + 4),
                       oznaka(b.U32(p + 8)).c_str());
        }
        // The high bit of w announces one more list, whose items vary in length: an id, a count
        // byte and that many words.
        if (w & 0x80) {
          const uint32_t e = b.U8(p++);
          for (uint32_t i = 0; i < e; ++i) {
            std::fprintf(izhod, "|+%s", VUtf8(besediloGesla(b.U32(p))).c_str());
            p += 5 + 4 * uint64_t(b.U8(p + 4));
          }
        }
      }
    }
    std::fprintf(izhod, "\n");
  }

  std::fprintf(izhod, "#! descriptions\n");
  const uint64_t konecOpisov = konec(opisi);
  // Size of the fixed fields before the two count bytes. The optional fourth-field word sits at
  // offset 10, so the last word is at 10 or 14, that is x - 4.
  const uint32_t x = zastavice & zbirka::Z_OPIS_CETRTA ? 18 : 14;
  for (uint64_t p = opisi + 1; p < konecOpisov && b.ok;) {
    const uint32_t id = uint32_t(p - opisi);
    std::fprintf(izhod, "%u\t%u\t%d\t%c\t%d", id, b.U8(p), int32_t(b.U32(p + 1)), char(b.U8(p + 5)),
                 int32_t(b.U32(p + 6)));
    if (x == 18) std::fprintf(izhod, "\t%d", int32_t(b.U32(p + 10)));
    std::fprintf(izhod, "\t%d", int32_t(b.U32(p + x - 4)));
    const uint32_t r = b.U8(p + x), m = b.U8(p + x + 1);
    p += x + 2;
    std::fprintf(izhod, "\tlemmas=");
    for (uint32_t i = 0; i < m; ++i, p += 4) std::fprintf(izhod, "%s%u", i ? "," : "", b.U32(p));
    std::fprintf(izhod, "\trelated=");
    // The pairs are stored as two arrays, all first halves and then all second halves: with r = 2,
    // pair 0 is at offsets 0 and 8. The second list below uses the same layout.
    for (uint32_t i = 0; i < r; ++i) std::fprintf(izhod, "%s%u|%u", i ? "," : "", b.U32(p + 4 * i), b.U32(p + 4 * (r + i)));
    p += 8 * uint64_t(r);
    if (zastavice & zbirka::Z_OPIS_BESEDILO) {
      const uint32_t t = b.U8(p);
      std::fprintf(izhod, "\ttext=%s", VUtf8(b.Besedilo(p + 1, t, zbirka::KLJUC_C)).c_str());
      p += 1 + t;
    }
    if (zastavice & zbirka::Z_OPIS_SEZNAMA) {
      const uint32_t n1 = b.U16(p), n2 = b.U16(p + 2);
      p += 4;
      std::fprintf(izhod, "\tlist1=");
      for (uint32_t i = 0; i < n1; ++i, p += 4) std::fprintf(izhod, "%s%u", i ? "," : "", b.U32(p));
      std::fprintf(izhod, "\tlist2=");
      for (uint32_t i = 0; i < n2; ++i) std::fprintf(izhod, "%s%u|%u", i ? "," : "", b.U32(p + 4 * i), b.U32(p + 4 * (n2 + i)));
      p += 8 * uint64_t(n2);
    }
    std::fprintf(izhod, "\n");
  }

  std::fprintf(izhod, "#! special\n");
  // Offset 0 means that the file has no such section; the heading is printed all the same.
  if (odsek[zbirka::ODSEK_POSEBNI] != 0) {
    const uint64_t p = odsek[zbirka::ODSEK_POSEBNI];
    const uint32_t n = b.U32(p);
    for (uint32_t i = 0; i < n && b.ok; ++i) std::fprintf(izhod, "%u\t%u\n", i, b.U32(p + 4 + 4 * uint64_t(i)));
  }
  // What was printed before the failed read stays in the output, so the return value is what tells
  // a whole dump from a cut one.
  if (!b.ok) std::fprintf(stderr, "lexc: the file ends inside a record\n");
  return b.ok;
}

}  // namespace lexc
