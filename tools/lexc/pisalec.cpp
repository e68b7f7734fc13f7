/*
 * Turns a parsed Vir into the bytes of one lexicon file: entries, lemmas, descriptions, a trie of
 * word forms, lookup indexes, a special-id list and a tag table. Records refer to one another by
 * byte offset within their section, so Sestavi runs the record writers repeatedly, first to learn
 * the offsets and then to write them. The trie and the indexes store finished offsets and
 * therefore come afterwards. Tag ids are handed out on first use, whichever writer asks, which is
 * why the tag table is built last.
 */
#include "tools/lexc/pisalec.h"

#include <algorithm>
#include <iostream>

#include "engine/lexicon/format_zbirke.h"

namespace lexc {

namespace {

using Bajti = std::vector<uint8_t>;

void D8(Bajti& b, uint32_t v) { b.push_back(uint8_t(v)); }
void D16(Bajti& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void D32(Bajti& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// Overwrites four bytes already in the buffer, so kje + 4 must not pass its size. It takes an
// index, not a pointer, because the buffer moves as it grows.
void P32(Bajti& b, size_t kje, uint32_t v) { zbirka::Pisi32(b.data() + kje, v); }
void Besedilo(Bajti& b, const std::string& s, uint8_t kljuc) {
  D8(b, uint32_t(s.size()));
  for (unsigned char c : s) b.push_back(uint8_t(c ^ kljuc));
}

// What the reader's generation buffer holds for a lemma text.
std::string ZacetniBuffer(const std::string& besedilo) {
  // For these names the prefix count in Leme must be taken against the mark itself. With "$vezaj"
  // the form "-" shares one character with the buffer and needs only an empty ending; against the
  // name it would share none.
  if (besedilo == "$vezaj") return "-";
  if (besedilo == "$vejica") return ",";
  if (besedilo == "$posevnica") return "/";
  return besedilo;
}

struct Zapis {  // one reading under a trie key
  uint32_t geslo, oznaka;
  std::vector<uint32_t> opisi;
  bool operator==(const Zapis& o) const {
    return geslo == o.geslo && oznaka == o.oznaka && opisi == o.opisi;
  }
};
using Kljuc = std::vector<uint8_t>;
using Kljuci = std::map<Kljuc, std::vector<Zapis>>;
using Iter = Kljuci::const_iterator;

}  // namespace

// Only counts and prints, so the writers carry on and one run can report several errors; Sestavi
// looks at the count afterwards.
void Pisalec::Napaka(const std::string& sporocilo) {
  ++napake_;
  std::cerr << "lexc: " << sporocilo << "\n";
}

// Ids grow by the fixed entry size in order of first use, the order in which TabelaOznak writes
// the tags. A repeated tag gets its old id, so running a writer again changes nothing.
uint32_t Pisalec::Oznaka(const std::string& oznaka) {
  auto it = idOznak_.find(oznaka);
  if (it != idOznak_.end()) return it->second;
  const uint32_t id = uint32_t(oznake_.size()) * zbirka::VELIKOST_VNOSA_OZNAKE;
  oznake_.push_back(oznaka);
  idOznak_[oznaka] = id;
  return id;
}

// Gives the entry's byte offset in its section. Until Gesla has finished once the table is empty
// and 0 serves as a placeholder; an unknown name is reported only once koncno_ is set.
uint32_t Pisalec::GesloId(const std::string& besedilo, const std::string& izvor) {
  auto it = vir_.indeksGesel.find(besedilo);
  if (it == vir_.indeksGesel.end()) {
    if (koncno_) Napaka(izvor + ": unknown entry '" + besedilo + "'");
    return 0;
  }
  return odmikGesel_.empty() ? 0 : odmikGesel_[it->second];
}

uint32_t Pisalec::Lema(const std::string& ime, const std::string& izvor) {
  auto it = vir_.indeksLem.find(ime);
  // An exact name wins; failing that, the name is taken as entry text, whose generated lemma
  // Vir::Dokoncaj stores under "=" and that text.
  if (it == vir_.indeksLem.end()) it = vir_.indeksLem.find("=" + ime);
  if (it == vir_.indeksLem.end()) {
    if (koncno_) Napaka(izvor + ": unknown lemma '" + ime + "'");
    return 0;
  }
  return odmikLem_.empty() ? 0 : odmikLem_[it->second];
}

uint32_t Pisalec::Opis(const std::string& ime, const std::string& izvor) {
  auto it = vir_.indeksOpisov.find(ime);
  if (it == vir_.indeksOpisov.end()) {
    if (koncno_) Napaka(izvor + ": unknown description '" + ime + "'");
    return 0;
  }
  return odmikOpisov_.empty() ? 0 : odmikOpisov_[it->second];
}

uint32_t Pisalec::Razresi(const Vrednost& v) {
  switch (v.vrsta) {
    case 'e': return GesloId(v.ime, v.izvor);
    case 'l': return Lema(v.ime, v.izvor);
    case 'd': return Opis(v.ime, v.izvor);
    case 't': return Oznaka(v.ime);
    default: return v.stevilo;
  }
}

// Entry records; a pad byte first, since id 0 means none.
std::vector<uint8_t> Pisalec::Gesla() {
  Bajti b(1, 0);
  std::vector<uint32_t> odmiki;
  for (const auto& g : vir_.gesla) {
    odmiki.push_back(uint32_t(b.size()));
    uint8_t zastavice = g.zastavice & 0x1F;
    if (g.imaVezave) zastavice |= zbirka::G_VEZAVE;
    if (!g.enote.empty()) zastavice |= zbirka::G_ENOTE;
    if (g.imaVrednost) zastavice |= zbirka::G_VREDNOST;
    D8(b, zastavice);
    D8(b, uint32_t(g.besedilo.size()));
    if (g.imaVrednost) {
      D8(b, g.bajtVrednosti);
      D32(b, Razresi(g.vrednost));
    }
    if (!g.enote.empty()) D16(b, uint32_t(g.enote.size()));
    if (m_.lemaGesla) D32(b, g.lema.empty() ? 0 : Lema(g.lema, g.izvorLeme));
    for (unsigned char c : g.besedilo) b.push_back(uint8_t(c ^ zbirka::KLJUC_A));
    if (g.imaVezave) {
      D32(b, Razresi(g.vezave.zastavice));
      D32(b, Razresi(g.vezave.druga));
      D8(b, uint32_t(g.vezave.postavke.size()));
      for (const auto& p : g.vezave.postavke) {
        D8(b, p.a);
        D8(b, p.b);
        for (const auto& v : p.v) D32(b, Razresi(v));
      }
    }
    for (const auto& e : g.enote) {
      D32(b, GesloId(e.geslo, e.izvor));
      // The top bit tells that derived readings follow, which is why BeriEnote allows at most 127
      // words: three words with derived readings give 0x83.
      D8(b, uint32_t(e.besede.size()) | (e.imaIzpeljana ? 0x80 : 0));
      D32(b, Oznaka(e.vzorec));
      D8(b, uint32_t(e.opisi.size()));
      for (const auto& o : e.opisi) D32(b, Opis(o, e.izvor));
      for (const auto& w : e.besede) {
        D32(b, GesloId(w.geslo, e.izvor));
        D32(b, w.pravilo);
        D32(b, Oznaka(w.vzorec));
      }
      if (e.imaIzpeljana) {
        D8(b, uint32_t(e.izpeljana.size()));
        for (const auto& iz : e.izpeljana) {
          D32(b, GesloId(iz.geslo, e.izvor));
          D8(b, uint32_t(iz.opisi.size()));
          for (const auto& o : iz.opisi) D32(b, Opis(o, e.izvor));
        }
      }
    }
  }
  // Stored only when the run is done, so a reference made during it sees either no table or a
  // complete one. A half-filled table would be indexed past its end by a reference to a later
  // entry.
  odmikGesel_ = odmiki;
  return b;
}

std::vector<uint8_t> Pisalec::Leme() {
  Bajti b(1, 0);
  std::vector<uint32_t> odmiki;
  for (const auto& l : vir_.leme) {
    odmiki.push_back(uint32_t(b.size()));
    D8(b, l.vrsta);
    Besedilo(b, l.besedilo, zbirka::KLJUC_A);
    switch (l.vrsta) {
      case zbirka::LEMA_PREGIBNA: {
        const auto& g = vir_.gesla[vir_.indeksGesel.at(l.geslo)];
        // Endings are decoded in place: each overwrites the reader's buffer
        // from its prefix length on, so the prefix is measured against what
        // the buffer holds at that point.
        std::string buffer = ZacetniBuffer(l.besedilo);
        for (const auto& [oblika, oznake] : g.oblike) {
          // With "walk" in the buffer, "walked" gives p = 4 and the ending "ed"; a following
          // "walking" is measured against "walked", again gives 4, and adds "ing".
          size_t p = 0;
          while (p < oblika.size() && p < buffer.size() && p < 255 && oblika[p] == buffer[p]) ++p;
          // A group counts its tags in one byte, so 300 tags give groups of 255 and 45 with the
          // same prefix and ending. Decoding that ending twice leaves the same form.
          for (size_t zacetek = 0; zacetek < oznake.size(); zacetek += 255) {
            const size_t f = std::min<size_t>(255, oznake.size() - zacetek);
            D8(b, uint32_t(f));
            D8(b, uint32_t(p));
            const std::string koncnica = oblika.substr(p);
            // A form that is just the prefix still needs one byte to carry the end mark.
            if (koncnica.empty()) {
              D8(b, uint32_t(zbirka::KONEC_KONCNICE ^ zbirka::KLJUC_B));
            }
            for (size_t i = 0; i < koncnica.size(); ++i) {
              uint8_t c = uint8_t(koncnica[i]) & 0x7F;
              if (i + 1 == koncnica.size()) c |= zbirka::KONEC_KONCNICE;
              D8(b, uint32_t(c ^ zbirka::KLJUC_B));
            }
            for (size_t i = 0; i < f; ++i) D32(b, Oznaka(oznake[zacetek + i]));
          }
          buffer = oblika;
        }
        // A tag count of 0 ends the groups; no real group has it, because a form is stored
        // together with its first tag.
        D8(b, 0);
        D8(b, uint32_t(l.sorodne.size()));
        for (const auto& [koda, lema] : l.sorodne) {
          D8(b, koda);
          D32(b, Razresi(lema));
        }
        break;
      }
      case zbirka::LEMA_SESTAVLJENA:
        D8(b, uint32_t(l.deli.size()));
        D32(b, Oznaka(l.celota));
        for (const auto& d : l.deli) {
          D32(b, Razresi(d.lema));
          D32(b, d.velika);
          D32(b, Oznaka(d.vzorec));
        }
        break;
      case zbirka::LEMA_POVEZANA:
        D8(b, uint32_t(l.pari.size()));
        for (const auto& [a, c] : l.pari) {
          D32(b, Razresi(a));
          D32(b, Razresi(c));
        }
        break;
      case zbirka::LEMA_IZPELJANA:
        D32(b, Razresi(l.vezave.zastavice));
        D32(b, Razresi(l.vezave.druga));
        D8(b, uint32_t(l.vezave.postavke.size()));
        for (const auto& p : l.vezave.postavke) {
          D8(b, p.a);
          D8(b, p.b);
          for (const auto& v : p.v) D32(b, Razresi(v));
        }
        break;
    }
  }
  odmikLem_ = odmiki;
  return b;
}

std::vector<uint8_t> Pisalec::Opisi() {
  Bajti b(1, 0);
  std::vector<uint32_t> odmiki;
  for (const auto& o : vir_.opisi) {
    odmiki.push_back(uint32_t(b.size()));
    D8(b, o.bajt);
    D32(b, Razresi(o.tip));
    D8(b, uint8_t(o.razred));
    D32(b, Razresi(o.zastavice));
    if (m_.cetrta) D32(b, Razresi(o.cetrta));
    D32(b, Razresi(o.peta));
    D8(b, uint32_t(o.sorodni.size()));
    D8(b, uint32_t(o.leme.size()));
    for (const auto& l : o.leme) D32(b, Razresi(l));
    // Pairs are split into two runs, all first halves and then all second halves: (a, b) and (c,
    // d) come out as a, c, b, d. The second list below is stored the same way.
    for (const auto& s : o.sorodni) D32(b, Razresi(s.first));
    for (const auto& s : o.sorodni) D32(b, Razresi(s.second));
    if (m_.besedilo) Besedilo(b, o.besedilo, zbirka::KLJUC_C);
    if (m_.seznama) {
      D16(b, uint32_t(o.seznam1.size()));
      D16(b, uint32_t(o.seznam2.size()));
      for (const auto& v : o.seznam1) D32(b, Razresi(v));
      for (const auto& v : o.seznam2) D32(b, Razresi(v.first));
      for (const auto& v : o.seznam2) D32(b, Razresi(v.second));
    }
  }
  odmikOpisov_ = odmiki;
  return b;
}

std::vector<uint8_t> Pisalec::Trie() {
  Kljuci kljuci;
  for (const auto& br : vir_.branja) {
    if (!br.vTrie) continue;
    uint8_t kode[256];
    // The length is used without a test because BeriOblike has already refused forms that do not
    // encode.
    const int n = zbirka::KodirajBesedo(br.oblika.data(), br.oblika.size(), kode, sizeof kode);
    Zapis z{GesloId(br.geslo, br.izvor), Oznaka(br.oznaka), {}};
    for (const auto& o : br.opisi) z.opisi.push_back(Opis(o, br.izvor));
    // The map keeps keys in byte order, so keys with a common prefix lie together and a key
    // precedes its own extensions. vozel depends on both.
    auto& seznam = kljuci[Kljuc(kode, kode + n)];
    if (std::find(seznam.begin(), seznam.end(), z) == seznam.end()) seznam.push_back(z);
  }
  Bajti b;
  // Writes the part of the key below depth globina, then the readings. Its length is one byte; a
  // leaf is made only when it fits, and at an inner node it is 0.
  auto skupina = [&](const Kljuc& kljuc, size_t globina, const std::vector<Zapis>& zapisi) {
    D8(b, uint32_t(kljuc.size() - globina));
    for (size_t i = globina; i < kljuc.size(); ++i) {
      D8(b, uint32_t((kljuc[i] + zbirka::ZAMIK_REPA) ^ zbirka::KLJUC_A));
    }
    // One flag covers the group: as soon as one reading has descriptions, each reading carries a
    // count byte, 0 where there are none.
    const bool opisi = std::any_of(zapisi.begin(), zapisi.end(), [](const Zapis& z) { return !z.opisi.empty(); });
    if (zapisi.size() > 65535) Napaka("more than 65,535 readings of one word");
    if (zapisi.size() <= 127 && !m_.stevilo16) {
      D8(b, uint32_t(zapisi.size()) | (opisi ? zbirka::TRIE_OPISI : 0));
    } else {
      // A zero in the count bits announces the 16-bit count, as a group is never empty: 200
      // readings give this byte and then C8 00.
      D8(b, opisi ? zbirka::TRIE_OPISI : 0);
      D16(b, uint32_t(zapisi.size()));
    }
    for (const auto& z : zapisi) {
      D32(b, z.geslo);
      D32(b, z.oznaka);
      if (m_.trie12) D32(b, 0xA5A5A5A5u);  // readers skip it
      if (opisi) {
        if (z.opisi.size() > 255) Napaka("more than 255 descriptions on one reading");
        D8(b, uint32_t(z.opisi.size()));
        for (uint32_t o : z.opisi) D32(b, o);
      }
    }
  };
  // Nodes are written in pre-order, so the root is at offset 0; a parent's
  // child slots are filled in once each child has its place.
  auto vozel = [&](auto& sam, Iter od, Iter do_, size_t globina) -> void {
    const size_t stevilo = size_t(std::distance(od, do_));
    bool kratki = true;
    for (Iter it = od; it != do_; ++it) kratki = kratki && it->first.size() - globina <= 255;
    // The root is an inner node however few keys there are, and a tail too long for its length
    // byte pushes the split one level deeper.
    if (globina > 0 && stevilo <= size_t(m_.list) && kratki) {
      D8(b, uint32_t(stevilo));
      for (Iter it = od; it != do_; ++it) skupina(it->first, globina, it->second);
      return;
    }
    // The shortest key sorts first; a source without words leaves the root
    // an empty inner node.
    const bool lastna = od != do_ && od->first.size() == globina;
    // At most one key can end at this depth, since map keys are unique, so skipping one element
    // leaves only keys that have a code here.
    Iter otroci = lastna ? std::next(od) : od;
    bool stevke = false;
    for (Iter it = otroci; it != do_; ++it) stevke = stevke || it->first[globina] > zbirka::KODA_PRESLEDEK;
    const size_t rez = stevke ? 42 : 32;
    const size_t zacetek = b.size();
    D8(b, zbirka::TRIE_NOTRANJE | (stevke ? zbirka::TRIE_42 : 0) | (lastna ? zbirka::TRIE_SKUPINA : 0));
    // Slots stay 0 where there is no child. That is unambiguous because offset 0 is the root,
    // which is never a child.
    b.resize(b.size() + 4 * rez, 0);
    if (lastna) skupina(od->first, globina, od->second);
    for (Iter it = otroci; it != do_;) {
      const uint8_t koda = it->first[globina];
      Iter konec = it;
      while (konec != do_ && konec->first[globina] == koda) ++konec;
      // Codes start at 1, so code 1 fills the slot right after the flag byte and code 3 the one 8
      // bytes later. The child is appended at the current end, so its offset is known before the
      // call.
      P32(b, zacetek + 1 + 4 * (koda - 1), uint32_t(b.size()));
      sam(sam, it, konec, globina + 1);
      it = konec;
    }
  };
  vozel(vozel, kljuci.begin(), kljuci.end(), 0);
  return b;
}

// Keys are class byte, lemma text and a zero byte, split level by level on the low four bits of
// each character. Different characters can meet in one branch, such as 'a' (0x61) and 'q' (0x71),
// so a path does not prove that the text is equal.
std::vector<uint8_t> Pisalec::IndeksLem() {
  std::vector<std::pair<std::string, uint32_t>> kljuci;
  for (size_t i = 0; i < vir_.leme.size(); ++i) {
    const int razred = zbirka::RazredBesedneVrste(vir_.leme[i].razred);
    if (razred < 0) continue;
    kljuci.push_back({std::string(1, char(razred)) + vir_.leme[i].besedilo + std::string(1, '\0'),
                      odmikLem_.empty() ? 0 : odmikLem_[i]});
  }
  Bajti b;
  auto vozel = [&](auto& sam, const std::vector<std::pair<std::string, uint32_t>>& skupina,
                   size_t globina) -> void {
    std::vector<uint32_t> koncani;
    std::vector<std::pair<std::string, uint32_t>> ostali;
    for (const auto& k : skupina) {
      if (k.first.size() == globina) koncani.push_back(k.second);
      else ostali.push_back(k);
    }
    // Eight or fewer keys form a leaf at once. A larger leaf arises only when every key has ended,
    // and the limit of 127 keeps the top bit free to mark inner nodes.
    if (ostali.empty() || skupina.size() <= 8) {
      if (skupina.size() > 127) Napaka("more than 127 lemmas share one index key");
      D8(b, uint32_t(skupina.size()));
      for (uint32_t id : koncani) D32(b, id);
      for (const auto& k : ostali) D32(b, k.second);
      return;
    }
    if (koncani.size() > 127) Napaka("more than 127 lemmas share one index key");
    const size_t zacetek = b.size();
    // Some keys can end where others go on: the closing zero byte and 'p' (0x70) have the same low
    // bits, so "a" may end at a node that "ap" passes through.
    D8(b, 0x80 | uint32_t(koncani.size()));
    b.resize(b.size() + 4 * zbirka::REZ_INDEKSA, 0);
    for (uint32_t id : koncani) D32(b, id);
    for (uint32_t rez = 0; rez < zbirka::REZ_INDEKSA; ++rez) {
      std::vector<std::pair<std::string, uint32_t>> otrok;
      for (const auto& k : ostali) {
        if ((uint8_t(k.first[globina]) & 0x0F) == rez) otrok.push_back(k);
      }
      if (otrok.empty()) continue;
      P32(b, zacetek + 1 + 4 * rez, uint32_t(b.size()));
      sam(sam, otrok, globina + 1);
    }
  };
  vozel(vozel, kljuci, 0);
  return b;
}

std::vector<uint8_t> Pisalec::Posebni() {
  uint32_t stevilo = 0;
  // The list is dense, so the highest position sets its length: positions 0 and 3 give a count of
  // 4 with zeros at 1 and 2. A position given twice keeps the later value.
  for (const auto& p : vir_.posebni) stevilo = std::max(stevilo, p.first + 1);
  std::vector<uint32_t> idji(stevilo, 0);
  for (const auto& p : vir_.posebni) idji[p.first] = Razresi(p.second);
  Bajti b;
  D32(b, stevilo);
  for (uint32_t id : idji) D32(b, id);
  return b;
}

std::vector<uint8_t> Pisalec::IndeksOpisov() {
  std::vector<std::vector<uint32_t>> vedra(zbirka::STEVILO_VEDER);
  for (size_t i = 0; i < vir_.opisi.size(); ++i) {
    const std::string& t = vir_.opisi[i].besedilo;
    vedra[zbirka::IzracunajPodpisBesede(t.data(), t.size())].push_back(odmikOpisov_.empty() ? 0 : odmikOpisov_[i]);
  }
  // A fixed table of buckets comes first, then the id lists. A bucket holds its list's offset and,
  // from byte 4, a 16-bit count; an empty one stays all zero.
  Bajti b(size_t(zbirka::STEVILO_VEDER) * zbirka::VELIKOST_VEDRA, 0);
  for (uint32_t v = 0; v < zbirka::STEVILO_VEDER; ++v) {
    if (vedra[v].empty()) continue;
    if (vedra[v].size() > 65535) Napaka("too many descriptions with one signature");
    P32(b, size_t(v) * zbirka::VELIKOST_VEDRA, uint32_t(b.size()));
    b[size_t(v) * zbirka::VELIKOST_VEDRA + 4] = uint8_t(vedra[v].size());
    b[size_t(v) * zbirka::VELIKOST_VEDRA + 5] = uint8_t(vedra[v].size() >> 8);
    for (uint32_t id : vedra[v]) D32(b, id);
  }
  return b;
}

std::vector<uint8_t> Pisalec::TabelaOznak() {
  Bajti blok;
  for (const auto& o : oznake_) {
    blok.insert(blok.end(), o.begin(), o.end());
    blok.push_back(0);
  }
  blok.push_back(0);
  if (blok.size() + 1 > zbirka::VELIKOST_TABELE_OZNAK) Napaka("too many tags for the tag table");
  // Works in place on the whole block, so every tag must be in it by now. The length in front is
  // added afterwards and is not covered.
  zbirka::PremesajOznake(blok.data(), blok.size());
  Bajti b;
  D32(b, uint32_t(blok.size()));
  b.insert(b.end(), blok.begin(), blok.end());
  return b;
}

bool Pisalec::Sestavi(std::vector<uint8_t>* datoteka) {
  Oznaka(std::string(zbirka::DOLZINA_OZNAKE, '-'));  // id 0: no tag
  // The first pass fixes every record's place, the second writes the
  // references to them; record sizes never depend on referenced values.
  for (int prehod = 0; prehod < 2; ++prehod) {
    koncno_ = prehod == 1;
    Gesla();
    Leme();
    Opisi();
  }
  const Bajti gesla = Gesla(), leme = Leme(), opisi = Opisi();
  const Bajti trie = Trie(), indeksLem = IndeksLem();
  const Bajti posebni = m_.posebni && !vir_.posebni.empty() ? Posebni() : Bajti();
  const Bajti indeksOpisov = m_.indeksOpisov ? IndeksOpisov() : Bajti();
  const Bajti oznake = TabelaOznak();
  if (napake_ > 0) return false;

  uint32_t odseki[zbirka::STEVILO_ODSEKOV] = {};
  Bajti& d = *datoteka;
  d.assign(zbirka::VELIKOST_GLAVE, 0);
  auto dodaj = [&](int odsek, const Bajti& vsebina) {
    // A section that is not added keeps offset 0, which no added section can have because the
    // header comes first.
    odseki[odsek] = uint32_t(d.size());
    d.insert(d.end(), vsebina.begin(), vsebina.end());
  };
  dodaj(zbirka::ODSEK_OZNAKE, oznake);
  dodaj(zbirka::ODSEK_TRIE, trie);
  dodaj(zbirka::ODSEK_LEME, leme);
  dodaj(zbirka::ODSEK_GESLA, gesla);
  dodaj(zbirka::ODSEK_OPISI, opisi);
  dodaj(zbirka::ODSEK_INDEKS_LEM, indeksLem);
  if (!posebni.empty()) dodaj(zbirka::ODSEK_POSEBNI, posebni);
  if (!indeksOpisov.empty()) dodaj(zbirka::ODSEK_INDEKS_OPISOV, indeksOpisov);
  odseki[zbirka::ODSEK_REZERVA] = m_.rezerva;
  // The casts in dodaj may have cut offsets by now, so an oversized file is given up before its
  // header is filled in.
  if (d.size() > UINT32_MAX) {
    Napaka("the file would exceed 4 GiB");
    return false;
  }
  // Records which optional fields and index were written. The wide trie count has no flag, since
  // each group shows it in its own count byte.
  uint32_t zastavice = 0;
  if (m_.trie12) zastavice |= zbirka::Z_TRIE12;
  if (m_.besedilo) zastavice |= zbirka::Z_OPIS_BESEDILO;
  if (m_.lemaGesla) zastavice |= zbirka::Z_GESLO_LEMA;
  if (m_.cetrta) zastavice |= zbirka::Z_OPIS_CETRTA;
  if (m_.seznama) zastavice |= zbirka::Z_OPIS_SEZNAMA;
  if (m_.indeksOpisov) zastavice |= zbirka::Z_INDEKS_OPISOV;
  zbirka::Pisi32(d.data() + zbirka::ODMIK_DNEVA, m_.dan);
  zbirka::Pisi32(d.data() + zbirka::ODMIK_CAROVNIJE, zbirka::CAROVNIJA);
  zbirka::Pisi32(d.data() + zbirka::ODMIK_RAZLICICE, zbirka::RAZLICICA);
  zbirka::Pisi32(d.data() + zbirka::ODMIK_ZASTAVIC, zastavice);
  zbirka::Pisi32(d.data() + zbirka::ODMIK_IZVORA, m_.izvor);
  zbirka::Pisi32(d.data() + zbirka::ODMIK_CILJA, m_.cilj);
  for (int i = 0; i < zbirka::STEVILO_ODSEKOV; ++i) {
    zbirka::Pisi32(d.data() + zbirka::ODMIK_ODSEKOV + 4 * i, odseki[i]);
  }
  // Last, over the finished file: a reader then refuses any cut or change.
  if (m_.preveritev) zbirka::ZapisiPreveritev(d.data(), d.size());
  return true;
}

}  // namespace lexc
