// User and shared dictionaries: the line grammars, loading, look-ups,
// adding with the file rewritten, the lexicon file's section.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/io/pom_datoteka.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka.h"
#include "platform/event_log.h"
#include "tests/support/zacasna_mapa.h"

namespace {

// A lexicon that knows a few lemma patterns and interns tags in a list.
class LaznaZbirka : public PrZbirka {
 public:
  // Both results are reset first, so an unknown pattern gives id 0, tag -1 and the return value
  // -1. Only "v (m)+D" sets a tag; the known patterns ending in "*" leave it at -1, which the GE
  // look-up treats as fitting any tag.
  int32_t NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake) override {
    *idGesla = 0;
    *idOznake = -1;
    const std::string v = vzorec;
    if (v == "biti+G*") *idGesla = 7;
    // The comma joins both assignments into one statement, so both depend on the `if`.
    if (v == "v (m)+D") *idGesla = 11, *idOznake = VrniIdOznake("Dm");
    // The caron letter is accepted as UTF-8 and as an entity, since the tests write it in the
    // entity form.
    if (v == "hiša+S*" || v == "hi&scaron;a+S*") *idGesla = 13;
    return *idGesla != 0 ? 0 : -1;
  }
  // Pads or cuts the tag to 19 characters, so "Dm" and "Dm-----------------" share one id. Ids are
  // multiples of 20: the first new tag gets 0, the second 20, and asking again for a known tag
  // returns its old id.
  int32_t VrniIdOznake(const char* oznaka) override {
    std::string t(oznaka);
    t.resize(19, '-');
    for (size_t i = 0; i < oznake.size(); ++i) {
      if (oznake[i] == t) return int32_t(i * 20);
    }
    oznake.push_back(t);
    return int32_t((oznake.size() - 1) * 20);
  }
  const char* VrniOznako(uint32_t id) override {
    // The top two bits are not part of the position in the list, so they are dropped before the
    // division.
    id &= 0x3FFFFFFF;
    return id / 20 < oznake.size() ? oznake[id / 20].c_str() : "-------------------";
  }
  // Texts come back without the "*" of the look-up pattern. Id 13 can be found by pattern but has
  // no text here, and like every other id without one it gives -1.
  int32_t VrniBesediloGesla(int32_t id, char* b, int32_t n, const char*, int32_t) override {
    const char* t = id == 7 ? "biti+G" : id == 11 ? "v (m)+D" : "";
    if (*t == 0) return -1;
    std::snprintf(b, size_t(n), "%s", t);
    return 0;
  }
  std::vector<std::string> oznake;
};

// Captures the dictionary reports.
struct Porocila {
  // Create this before the action whose reports are wanted. The destructor clears the sink and
  // does not restore an earlier one, so two collectors must not overlap in time.
  Porocila() { plat::SetEventLogSink(&Porocila::Zajemi, this); }
  ~Porocila() { plat::SetEventLogSink(nullptr, nullptr); }
  static void Zajemi(void* k, const plat::EventLogEntry& e) { static_cast<Porocila*>(k)->besedila.push_back(e.text); }
  std::vector<std::string> besedila;
};

// A dictionary loaded from files written into a temporary folder.
struct Slovar {
  // Writes the given files and loads them at once, leaving the outcome in `rezultat` for the test
  // to check. Mode 1 is the shared dictionary with its .TXT files, mode 2 the user's with its .DIC
  // files.
  Slovar(const std::vector<std::pair<std::string, std::string>>& datoteke, int32_t nacin, int32_t izvor = KODA_SL,
         int32_t cilj = KODA_SL) {
    for (const auto& [ime, vsebina] : datoteke) mapa.Zapisi(ime, vsebina);
    pot = mapa.PotU("");
    nastavitve.potZbirke = pot.c_str();
    nastavitve.potSlovarja = pot.c_str();
    rezultat = s.Nalozi(&nastavitve, izvor, cilj, &zbirka, nacin);
  }
  ZacasnaMapa mapa;
  // The settings keep bare pointers into this string, so it has to live as long as they do and
  // must not change after the constructor.
  std::u16string pot;
  T_LTXNASTAVITVE nastavitve;
  LaznaZbirka zbirka;
  // Declared after the folder, the settings and the lexicon, so it is destroyed before all of
  // them.
  PrUporabniskiSlovar s;
  int32_t rezultat = -100;
};

// Makes "not found" comparable with a table cell and compares the texts, not the pointers.
std::string Besedilo(const char* t) { return t == nullptr ? "(null)" : t; }

TEST(SlovarVrstice, StAndBeLines) {
  const struct {
    // A std::string, because two rows contain 0 bytes and need an explicit length; a plain literal
    // would end at the first one.
    std::string vsebina;
    int32_t vnosov;
    size_t zavrnjenih;
    const char* beseda;
    const char* zamenjava;
  } kPrimeri[] = {
      {"abc#x\r\nabc#y\r\n", 2, 0, "abc", "x"},             // the first wins; CR dropped
      {"abc#x\n", 1, 0, "ABC", nullptr},                     // case matters
      {"a\tb#c#d\n", 1, 0, "ab", "c#d"},                     // tabs dropped; a later "#" is text
      {"#x\n", 1, 0, "", "x"},                               // empty word
      {"solo\n", 1, 0, "solo", nullptr},                     // no replacement
      {"\r\n\n", 0, 0, "", nullptr},                         // empty lines
      {"a#1\n$b#2\nc#3\n", 1, 0, "c", nullptr},              // "$" ends the file
      {"a$#1\n", 1, 0, "a$", "1"},                           // "$" inside a line is text
      {"x#\xC5\xBE\ny#2\n", 1, 1, "y", "2"},                 // UTF-8 line refused
      {std::string("x#a\0b\ny#2\n", 10), 1, 1, "x", nullptr},  // a 0 byte
      {std::string("\xFF\xFE" "a\0#\0b\0", 8), 0, 1, "a", nullptr},  // UTF-16 file
  };
  for (const auto& p : kPrimeri) {
    SCOPED_TRACE(p.vsebina);
    // The collector stands before the load, since refused lines are reported while the files are
    // read.
    Porocila porocila;
    Slovar f({{"PRSLSLST.TXT", p.vsebina}}, 1);
    ASSERT_EQ(f.rezultat, 0);
    EXPECT_EQ(f.s.tabelaST.stevilo, p.vnosov);
    EXPECT_EQ(porocila.besedila.size(), p.zavrnjenih);
    EXPECT_EQ(Besedilo(f.s.NajdiVnosST(p.beseda)), Besedilo(p.zamenjava));
  }
  // Texts over 4,095 bytes are refused with their line number.
  Porocila porocila;
  // The first line is refused for its 5,000-byte text, yet reading goes on and the second line is
  // stored. Line numbers in reports start at 1.
  Slovar f({{"PRSLSLBE.TXT", "k:" + std::string(5000, 'a') + "\nkey:value\n"}}, 1);
  EXPECT_EQ(f.s.tabelaBE.stevilo, 1);
  EXPECT_STREQ(f.s.NajdiVnosBE("key"), "value");
  ASSERT_EQ(porocila.besedila.size(), 1u);
  EXPECT_NE(porocila.besedila[0].find("PRSLSLBE.TXT:1: text longer"), std::string::npos) << porocila.besedila[0];
}

TEST(SlovarVrstice, GeKeysResolveThroughTheLexicon) {
  Slovar skupni({{"PRSLSLGE.TXT", "biti+G*:je\nneznano+X:nic\nv (m)+D:kraj\nbrez\n"}}, 1);
  // All four lines are kept, including the one with an unknown key and the one without a
  // separator; such entries are stored but cannot be found.
  ASSERT_EQ(skupni.s.tabelaGE.stevilo, 4);
  EXPECT_EQ(skupni.s.tabelaGE.v[0].kljuc, -1);  // no key text in the shared dictionary
  // The pattern "biti+G*" resolved without a tag, so the entry fits any tag, even 123.
  EXPECT_STREQ(skupni.s.NajdiVnosGE(7, 123), "je");
  const int32_t dm = skupni.zbirka.VrniIdOznake("Dm");
  EXPECT_STREQ(skupni.s.NajdiVnosGE(11, dm), "kraj");
  // This entry was resolved with the tag "Dm", so the same lemma with another tag id does not
  // match.
  EXPECT_EQ(skupni.s.NajdiVnosGE(11, dm + 20), nullptr);
  EXPECT_EQ(skupni.s.NajdiVnosGE(0, -1), nullptr);  // unresolved keys are never found
  Slovar uporabniski({{"PRSLSLGE.DIC", "biti+G*:je\n"}}, 2);
  // The user's dictionary does keep the key text, as an offset that `Niz` turns into a string.
  EXPECT_STREQ(uporabniski.s.Niz(uporabniski.s.tabelaGE.v[0].kljuc), "biti+G*");
}

TEST(SlovarVrstice, ZvSiSkAnLinesGoodAndBad) {
  const struct {
    const char* ime;
    const char* vrstica;
    bool sprejeta;
  } kPrimeri[] = {
      {"PRSLSLZV.TXT", "#biti+G*#v (m)+D=Sozei+unit text\r", true},
      {"PRSLSLZV.TXT", "biti+G*=S+t", true},
      {"PRSLSLZV.TXT", "biti+G*#v (m)+D", false},                 // no "="
      {"PRSLSLZV.TXT", "biti+G*=Sozei unit", false},              // no "+"
      {"PRSLSLZV.TXT", "=S+t", false},                            // no words
      {"PRSLSLZV.TXT", "a#b#c#d#e#f=S+t", false},                 // six words
      {"PRSLSLZV.TXT", "a#b#c#d#e=S+t", true},                    // five
      {"PRSLSLZV.TXT", "a=Soze12345678901234567+t", false},       // tag of 22
      {"PRSLSLZV.TXT", "a##b=S+t", false},                        // an empty word
      {"PRXXXXSK.TXT", "zakon_!Zakon_*S*_*!G*:m0Sozei#l1biti+G*#x2", true},
      {"PRXXXXSK.TXT", ":x0", true},                              // no elements
      {"PRXXXXSK.TXT", "a:", true},                               // no actions
      {"PRXXXXSK.TXT", "a_b", false},                             // no ":"
      {"PRXXXXSK.TXT", "a:mxS", false},                           // position not a digit
      {"PRXXXXSK.TXT", "a:m0Sozei123456789012345", false},        // tag over 19
      {"PRXXXXSK.TXT", "a:m", false},                             // action cut
      {"PRXXXXSK.TXT", "a__b:m0S", false},                        // empty element
      {"PRXXXXAN.TXT", "#ime\n!,\n*biti+G*:G\nbeseda\n$", true},
      {"PRXXXXAN.TXT", "#ime\n!123456789012345678901\nx\n$", false},  // exact form over 18
      {"PRXXXXAN.TXT", "#ime\na\nb\nc\nd\ne\nf\n$", false},            // six elements
      {"PRXXXXAN.TXT", "x\n#ime\na\n$", false},                        // element before "#"
      {"PRXXXXAN.TXT", "#ime\n#ime2\na\n$", false},                    // a record without elements
      {"PRXXXXAN.TXT", "#ime\n*neznano+G*:G\n$", false},                // a lemma the lexicon lacks
      {"PRXXXXAN.TXT", "#123456789012345678901234\na\n#ok\nb\n$", false},  // name of 24
  };
  for (const auto& p : kPrimeri) {
    SCOPED_TRACE(p.vrstica);
    Porocila porocila;
    std::string ime = p.ime;
    // The SK and AN rows carry a filler in their names: PRXXXXSK.TXT becomes PRSLXXSK.TXT, the
    // name under which the loader finds the file.
    if (ime.compare(2, 4, "XXXX") == 0) ime.replace(2, 4, "SLXX");
    Slovar f({{ime, std::string(p.vrstica) + "\n"}}, 1);
    ASSERT_EQ(f.rezultat, 0);
    // A bad line does not make the load fail, so acceptance is read from the reports: an accepted
    // row must produce none and a refused row at least one.
    EXPECT_EQ(porocila.besedila.empty(), p.sprejeta) << (porocila.besedila.empty() ? "" : porocila.besedila[0]);
  }
}

TEST(SlovarVrstice, AnPatternNamingAnUnknownLemmaIsLeftOut) {
  Slovar f({{"PRSLXXAN.TXT", "#ime\n!,\n*neznano+G*:G\nbeseda\n#ok\n*biti+G*:G\n$\n"}}, 1);
  // The first record is dropped as a whole because of one unknown lemma, although its other two
  // elements are good. The record after it still loads.
  ASSERT_EQ(f.s.tabelaAN.stevilo, 1);
  EXPECT_STREQ(f.s.tabelaAN.v[0].ime, "ok");
  EXPECT_GT(f.s.tabelaAN.v[0].idGesel[0], 0);
}

TEST(SlovarVrstice, ParsedTablesOfZvSkAn) {
  Slovar f({{"PRSLSLZV.TXT", "#biti+G*#v (m)+D=Sozei+unit text\r\n"},
            {"PRSLXXSK.TXT", "+zakon_!Zakon_*S*:m0Sozei#l1biti+G*#m2S*#x3\n"},
            {"PRSLXXAN.TXT", "/ comment\n#ime\n!,\n*biti+G*:G\nbeseda\n$\n#ignored\nx\n"},
            {"PRSLXXSI.TXT", "biti+G*:av (m)+D\n"}},
           1);
  ASSERT_EQ(f.s.tabelaZV.stevilo, 1);
  const auto& z = f.s.tabelaZV.v[0];
  EXPECT_EQ(z.steviloBesed, 2);
  // Each pair holds the entry id and then the tag id of one word of the unit.
  EXPECT_EQ(z.pari[0][0], 7);
  EXPECT_EQ(z.pari[1][0], 11);
  EXPECT_EQ(z.pari[1][1], f.zbirka.VrniIdOznake("Dm"));
  EXPECT_STREQ(f.s.Niz(z.oznaka), "Sozei");
  EXPECT_STREQ(f.s.Niz(z.besedilo), "unit text");
  ASSERT_EQ(f.s.tabelaSK.stevilo, 1);
  // The elements are split at "_". A leading "!" asks for the exact case and sets `natancno`,
  // while a leading "+" stays in the stored text.
  EXPECT_EQ(f.s.tabelaSK.v[0].steviloElementov, 3);
  EXPECT_EQ(f.s.elementiSK.v[1].natancno, 1);
  EXPECT_STREQ(f.s.Niz(f.s.elementiSK.v[0].besedilo), "+zakon");
  // The actions are split at "#", each with a kind letter, a position digit and a value. "m0Sozei"
  // sets a tag at position 0, "l1biti+G*" an entry at position 1, "m2S*" counts as a pattern
  // because of its "*", and "x3" carries no value.
  ASSERT_EQ(f.s.steviloAkcij, 4);
  EXPECT_EQ(f.s.vrsteAkcij[0], PrUporabniskiSlovar::AKCIJA_OZNAKA);
  EXPECT_STREQ(f.zbirka.VrniOznako(uint32_t(f.s.vrednostiAkcij[0])), "Sozei--------------");
  EXPECT_EQ(f.s.vrsteAkcij[1], PrUporabniskiSlovar::AKCIJA_GESLO);
  EXPECT_EQ(f.s.vrednostiAkcij[1], 7);
  EXPECT_EQ(f.s.polozajiAkcij[1], 1);
  EXPECT_EQ(f.s.vrsteAkcij[2], PrUporabniskiSlovar::AKCIJA_VZOREC);
  EXPECT_EQ(f.s.vrsteAkcij[3], PrUporabniskiSlovar::AKCIJA_NIC);
  EXPECT_EQ(f.s.vrednostiAkcij[3], 0);
  const T_VNOSSEZNAMA* an = nullptr;
  // One record only: the "/" line is skipped and the record after "$" is never read.
  ASSERT_EQ(f.s.VrniSeznamVnosov(&an), 1);
  EXPECT_STREQ(an[0].ime, "ime");
  EXPECT_EQ(an[0].steviloElementov, 3);
  EXPECT_STREQ(an[0].elementi[0], ",");
  // The id tells the kinds of element apart: -1 for an exact form written with "!", the entry's id
  // for a "*" lemma, and 0 for a plain word. For the lemma the stored text is the part after the
  // ":", here "G".
  EXPECT_EQ(an[0].idGesel[0], -1);
  EXPECT_STREQ(an[0].elementi[1], "G");
  EXPECT_EQ(an[0].idGesel[1], 7);
  EXPECT_EQ(an[0].idGesel[2], 0);
  EXPECT_EQ(f.s.tabelaSI.stevilo, 0);  // the Slovenian pair reads no id map
  // Another language pair does read the id map. After the ":" comes a one-letter code and then the
  // target pattern, so "av (m)+D" gives code 'a' and entry 11. The line without a separator adds
  // nothing.
  Slovar par({{"PRSLXXSI.TXT", "biti+G*:av (m)+D\nno separator\n"}}, 1, KODA_SL, KODA_EN);
  ASSERT_EQ(par.s.tabelaSI.stevilo, 1);
  EXPECT_EQ(par.s.tabelaSI.v[0].koda, 'a');
  EXPECT_EQ(par.s.PreslikajId(7), 11);
  // An id without a mapping gives 0.
  EXPECT_EQ(par.s.PreslikajId(8), 0);
}

TEST(Slovar, LoadingStatesAndClearing) {
  Slovar f({{"PRSLSLST.DIC", "a#b\n"}, {"PRSLSLZV.TXT", "biti+G*=S+t\n"}}, 2);
  EXPECT_EQ(f.rezultat, 0);
  EXPECT_EQ(f.s.stanje, 0);
  EXPECT_EQ(f.s.nacin, 2);
  EXPECT_EQ(f.s.tabelaZV.kapaciteta, 0);  // the user dictionary holds ST, BE and GE only
  EXPECT_STREQ(f.s.NajdiVnosST("a"), "b");
  // A loaded dictionary refuses a second load until it is cleared.
  EXPECT_EQ(f.s.Nalozi(&f.nastavitve, KODA_SL, KODA_SL, &f.zbirka, 2), -2);
  // An unknown mode is refused with -1 even though the dictionary is already loaded, so the mode
  // is checked first.
  EXPECT_EQ(f.s.Nalozi(&f.nastavitve, KODA_SL, KODA_SL, &f.zbirka, 3), -1);
  f.s.Pocisti();
  EXPECT_EQ(f.s.stanje, PrUporabniskiSlovar::PRAZEN);
  EXPECT_EQ(f.s.NajdiVnosST("a"), nullptr);
  EXPECT_EQ(f.s.Nalozi(&f.nastavitve, KODA_SL, KODA_SL, &f.zbirka, 2), 0);
  EXPECT_STREQ(f.s.NajdiVnosST("a"), "b");
  // Missing files leave the tables empty.
  Slovar prazen({}, 1);
  EXPECT_EQ(prazen.rezultat, 0);
  EXPECT_EQ(prazen.s.tabelaST.stevilo, 0);
}

TEST(SlovarPisanje, AddThenReadBack) {
  Slovar f({{"PRSLSLST.DIC", "abc#x\r\nsolo\r\n$\r\n"}}, 2);
  EXPECT_EQ(f.s.DodajST("abc", "y", &f.zbirka), 0);  // replaced in place
  EXPECT_EQ(f.s.DodajST("nova", "z", &f.zbirka), 0);  // appended
  // The line without a replacement survives the rewrite, and the new entry goes in front of the
  // closing "$", since nothing after that would be read.
  EXPECT_EQ(f.mapa.Preberi("PRSLSLST.DIC"), "abc#y\r\nsolo\r\nnova#z\r\n$\r\n");
  EXPECT_EQ(f.s.DodajBE("k", "v", &f.zbirka), 0);     // a file that did not exist
  EXPECT_EQ(f.mapa.Preberi("PRSLSLBE.DIC"), "k:v\r\n$\r\n");
  // The lexicon gives the text "biti+G", but its look-up knows only "biti+G*", so the written key
  // has the "*" added.
  EXPECT_EQ(f.s.DodajGE(7, "je", &f.zbirka), 0);
  EXPECT_EQ(f.s.DodajGE(99, "x", &f.zbirka), -4);     // no text for the entry
  EXPECT_EQ(f.mapa.Preberi("PRSLSLGE.DIC"), "biti+G*:je\r\n$\r\n");  // a key that finds the entry again
  // Texts that a line cannot hold are refused.
  EXPECT_EQ(f.s.DodajST("a#b", "c", &f.zbirka), -2);
  // At the start of a line "$" would end the file, and this entry with all later ones would be
  // lost on the next load.
  EXPECT_EQ(f.s.DodajST("$a", "c", &f.zbirka), -2);
  // The line break would turn one entry into two lines, the second being "d#e". A bad replacement
  // gives -3, a bad word -2.
  EXPECT_EQ(f.s.DodajST("a", "c\nd#e", &f.zbirka), -3);
  // A second dictionary reads what the first wrote.
  PrUporabniskiSlovar drugi;
  ASSERT_EQ(drugi.Nalozi(&f.nastavitve, KODA_SL, KODA_SL, &f.zbirka, 2), 0);
  EXPECT_STREQ(drugi.NajdiVnosST("abc"), "y");
  EXPECT_STREQ(drugi.NajdiVnosST("nova"), "z");
  EXPECT_STREQ(drugi.NajdiVnosBE("k"), "v");
  // Another process's addition is taken before this one's.
  EXPECT_EQ(drugi.DodajST("druga", "1", &f.zbirka), 0);
  // This dictionary was loaded before "druga" was added, so it has to read the file again before
  // rewriting it, or that entry would vanish.
  EXPECT_EQ(f.s.DodajST("tretja", "2", &f.zbirka), 0);
  EXPECT_EQ(f.mapa.Preberi("PRSLSLST.DIC"), "abc#y\r\nsolo\r\nnova#z\r\ndruga#1\r\ntretja#2\r\n$\r\n");
  // The shared dictionary takes no additions.
  Slovar skupni({}, 1);
  EXPECT_EQ(skupni.s.DodajST("a", "b", &skupni.zbirka), -1);
}

// A file that fails once `meja` bytes were written, as a full disk does.
class PolnDisk : public RPomDatoteka {
 public:
  // `meja` is the total number of bytes accepted over all writes, not the limit for one write.
  explicit PolnDisk(uint64_t meja) : meja_(meja) {}
  uint64_t Zapisi(const void* p, uint64_t n) override {
    // A write that would pass the limit stores nothing at all: with a limit of 10 and 7 bytes
    // written, 4 more fail but 3 still fit.
    if (zapisano_ + n > meja_) {
      stanje = KODA_NAPAKAPISANJA;
      return 0;
    }
    zapisano_ += n;
    return RPomDatoteka::Zapisi(p, n);
  }

 private:
  uint64_t meja_;
  uint64_t zapisano_ = 0;
};

class SlovarSPolnimDiskom : public PrUporabniskiSlovar {
 protected:
  // Swaps only the temporary file used for rewriting, so loading still reads the real one. Ten
  // bytes are too few for the new contents, as the old file alone has 17.
  RDatoteka* UstvariZacasno(const char16_t*) override { return new PolnDisk(10); }
};

TEST(SlovarPisanje, AFailedWriteLeavesTheOldFile) {
  ZacasnaMapa mapa;
  const std::string staro = "abc#x\r\ndef#y\r\n$\r\n";
  mapa.Zapisi("PRSLSLST.DIC", staro);
  const std::u16string pot = mapa.PotU("");
  T_LTXNASTAVITVE nastavitve;
  nastavitve.potSlovarja = pot.c_str();
  LaznaZbirka zbirka;
  SlovarSPolnimDiskom s;
  ASSERT_EQ(s.Nalozi(&nastavitve, KODA_SL, KODA_SL, &zbirka, 2), 0);
  // Created after the load, so it holds only what the failed addition reports.
  Porocila porocila;
  EXPECT_EQ(s.DodajST("nova", "z", &zbirka), 1);  // kept in memory only
  EXPECT_STREQ(s.NajdiVnosST("nova"), "z");
  // The old file must stay byte for byte as it was, and the unfinished temporary file must be
  // gone.
  EXPECT_EQ(mapa.Preberi("PRSLSLST.DIC"), staro);
  EXPECT_FALSE(mapa.Obstaja("PRSLSLST.DIC.tmp"));
  ASSERT_FALSE(porocila.besedila.empty());
}

TEST(SlovarPisanje, ALockedFileKeepsTheEntryInMemoryOnly) {
  Slovar f({{"PRSLSLST.DIC", "abc#x\r\n$\r\n"}}, 2);
  // The lock is taken on a separate ".lock" file beside the dictionary, not on the dictionary
  // itself.
  const int fd = ::open(f.mapa.Pot("PRSLSLST.DIC.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // flock belongs to the open file description, so this descriptor blocks the dictionary's own one
  // even within the same process.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // another writer holds the file
  Porocila porocila;
  EXPECT_EQ(f.s.DodajST("nova", "z", &f.zbirka), 1);
  EXPECT_STREQ(f.s.NajdiVnosST("nova"), "z");
  EXPECT_EQ(f.mapa.Preberi("PRSLSLST.DIC"), "abc#x\r\n$\r\n");
  EXPECT_FALSE(porocila.besedila.empty());
  ::close(fd);
  // The next addition writes both.
  EXPECT_EQ(f.s.DodajST("druga", "y", &f.zbirka), 0);
  // "nova", held only in memory until now, is written ahead of the new entry.
  EXPECT_EQ(f.mapa.Preberi("PRSLSLST.DIC"), "abc#x\r\nnova#z\r\ndruga#y\r\n$\r\n");
}

TEST(SlovarPisanje, TwoWriterProcessesLoseNoEntry) {
  ZacasnaMapa mapa;
  mapa.Zapisi("PRSLSLST.DIC", "start#0\r\n$\r\n");
  const std::u16string pot = mapa.PotU("");
  constexpr int kVnosov = 40;
  pid_t otroka[2];
  for (int p = 0; p < 2; ++p) {
    otroka[p] = fork();
    ASSERT_GE(otroka[p], 0);
    // Each child loads its own dictionary, so the two share nothing but the file and its lock.
    if (otroka[p] == 0) {
      T_LTXNASTAVITVE nastavitve;
      nastavitve.potSlovarja = pot.c_str();
      LaznaZbirka zbirka;
      PrUporabniskiSlovar s;
      // Counts a failed load as the first error; each entry that could not be written adds one
      // more.
      int napake = s.Nalozi(&nastavitve, KODA_SL, KODA_SL, &zbirka, 2) != 0;
      for (int i = 0; i < kVnosov; ++i) {
        const std::string kljuc = "p" + std::to_string(p) + "w" + std::to_string(i);
        // Starts at 1 so that the retry loop runs at least once.
        int32_t r = 1;
        // 1: the lock was busy for all ten attempts; try again.
        for (int poskus = 0; poskus < 50 && r == 1; ++poskus) r = s.DodajST(kljuc.c_str(), "v", &zbirka);
        napake += r != 0;
      }
      // _exit ends the child here, so it neither goes on into the remaining tests nor runs exit
      // handlers inherited from the parent.
      _exit(napake == 0 ? 0 : 1);
    }
  }
  // Both children must have finished before the file is read and counted below.
  for (pid_t o : otroka) {
    int status = 0;
    ASSERT_EQ(waitpid(o, &status, 0), o);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  T_LTXNASTAVITVE nastavitve;
  nastavitve.potSlovarja = pot.c_str();
  LaznaZbirka zbirka;
  PrUporabniskiSlovar s;
  ASSERT_EQ(s.Nalozi(&nastavitve, KODA_SL, KODA_SL, &zbirka, 2), 0);
  // The starting entry and 40 from each child make 81; a smaller number means that one writer
  // overwrote the other's work.
  EXPECT_EQ(s.tabelaST.stevilo, 1 + 2 * kVnosov);
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < kVnosov; ++i) {
      EXPECT_NE(s.NajdiVnosST(("p" + std::to_string(p) + "w" + std::to_string(i)).c_str()), nullptr);
    }
  }
}

TEST(SlovarOdsek, WrittenSectionReadsBackEqual) {
  Slovar f({{"PRSLSLST.TXT", "abc#x\nsolo\n"},
            {"PRSLSLBE.TXT", "k:v\n"},
            {"PRSLSLGE.TXT", "biti+G*:je\n"},
            {"PRSLSLZV.TXT", "biti+G*#v (m)+D=Sozei+unit\n"},
            {"PRSLXXSK.TXT", "zakon_*S*:m0Sozei#l1biti+G*\n"},
            {"PRSLXXAN.TXT", "#ime\n!,\n*biti+G*:G\n$\n"}},
           1);
  ASSERT_EQ(f.rezultat, 0);
  RPomDatoteka d;
  d.Zapisi("xyz", 3);  // the section starts inside a file
  ASSERT_EQ(f.s.ZapisiVZbirko(&d), 0);
  // Writing left the position at the end, so it goes back to byte 3, where the section starts.
  ASSERT_EQ(d.Premakni(3, IZHODISCE_ZACETEK), 3u);
  PrUporabniskiSlovar s;
  ASSERT_EQ(s.PreberiIzZbirke(&d, 1), 0);
  EXPECT_EQ(s.stanje, 0);
  EXPECT_EQ(s.dolzinaNizov, f.s.dolzinaNizov);
  // The entries refer to their texts by offsets into this pool, so it has to come back byte for
  // byte.
  EXPECT_EQ(std::memcmp(s.nizi, f.s.nizi, size_t(s.dolzinaNizov)), 0);
  EXPECT_EQ(s.tabelaST.kapaciteta, 3);  // count + 1
  EXPECT_STREQ(s.NajdiVnosST("abc"), "x");
  EXPECT_EQ(s.NajdiVnosST("solo"), nullptr);
  EXPECT_STREQ(s.NajdiVnosBE("k"), "v");
  EXPECT_STREQ(s.NajdiVnosGE(7, 0), "je");
  ASSERT_EQ(s.tabelaZV.stevilo, 1);
  // The record refers to its texts by offset and to its words by id, so a plain byte comparison
  // holds between two dictionaries with equal pools.
  EXPECT_EQ(std::memcmp(&s.tabelaZV.v[0], &f.s.tabelaZV.v[0], sizeof(PrUporabniskiSlovar::T_ZV)), 0);
  ASSERT_EQ(s.tabelaSK.stevilo, 1);
  EXPECT_EQ(s.steviloAkcij, 2);
  EXPECT_EQ(s.vrednostiAkcij[1], 7);
  const T_VNOSSEZNAMA* an = nullptr;
  ASSERT_EQ(s.VrniSeznamVnosov(&an), 1);
  EXPECT_EQ(std::memcmp(an, f.s.tabelaAN.v, sizeof(T_VNOSSEZNAMA)), 0);
  // The stored pool is scrambled.
  uint8_t glava[8];
  d.Premakni(3, IZHODISCE_ZACETEK);
  // The section starts with the pool's length in 4 bytes; the next 4 are the first bytes of the
  // stored pool.
  d.Preberi(glava, 8);
  EXPECT_NE(std::memcmp(glava + 4, f.s.nizi, 4), 0);
  // A loaded dictionary refuses to be filled again, as it does when loading from files.
  EXPECT_EQ(s.PreberiIzZbirke(&d, 1), -2);
  PrUporabniskiSlovar uporabniski;
  // Only the shared dictionary can come from a section; mode 2 is refused.
  EXPECT_EQ(uporabniski.PreberiIzZbirke(&d, 2), -1);
  EXPECT_EQ(f.s.nacin, 1);
}

TEST(SlovarOdsek, DamagedSectionsAreRefused) {
  Slovar f({{"PRSLSLST.TXT", "abc#x\n"}, {"PRSLXXSK.TXT", "zakon:m0S\n"}}, 1);
  RPomDatoteka d;
  ASSERT_EQ(f.s.ZapisiVZbirko(&d), 0);
  const uint64_t velikost = d.VrniVelikost();
  std::vector<uint8_t> vse(velikost);
  d.Premakni(0, IZHODISCE_ZACETEK);
  ASSERT_EQ(d.Preberi(vse.data(), velikost), velikost);
  // Reads a section from a copy of the bytes into a new dictionary each time, because a loaded one
  // would answer -2. It also checks that the state is 0 exactly when the read succeeded.
  auto beri = [](std::vector<uint8_t> bajti) {
    RPomDatoteka t;
    t.Zapisi(bajti.data(), bajti.size());
    t.Premakni(0, IZHODISCE_ZACETEK);
    PrUporabniskiSlovar s;
    const int32_t r = s.PreberiIzZbirke(&t, 1);
    EXPECT_EQ(r == 0, s.stanje == 0);
    return r;
  };
  Porocila porocila;
  // The undamaged bytes must load first, otherwise the refusals below would prove nothing.
  EXPECT_EQ(beri(vse), 0);
  // The cuts leave nothing, less than the 4-byte length, half the section, and all but its last
  // byte; even the last one must be noticed.
  for (uint64_t n : {uint64_t(0), uint64_t(3), velikost / 2, velikost - 1}) {
    EXPECT_EQ(beri(std::vector<uint8_t>(vse.begin(), vse.begin() + int64_t(n))), -4) << n;
  }
  auto pokvarjena = vse;
  pokvarjena[0] = 0xFF;  // a pool longer than the file
  // The length is stored low byte first, so 0x7F in byte 3 makes it at least 0x7F000000, still
  // positive as a signed number.
  pokvarjena[3] = 0x7F;
  EXPECT_EQ(beri(pokvarjena), -4);
  // An ST word offset beyond the pool.
  pokvarjena = vse;
  // The two low bytes are enough for the length of this small pool.
  const uint32_t l = uint32_t(vse[0]) | uint32_t(vse[1]) << 8;
  // Skips the 4-byte length, the pool of `l` bytes and 4 more bytes to reach the first ST entry,
  // whose offset becomes at least 0xF0, or 240.
  pokvarjena[4 + l + 4] = 0xF0;
  EXPECT_EQ(beri(pokvarjena), -4);
  EXPECT_FALSE(porocila.besedila.empty());
}

TEST(SlovarIskanje, UnitsAndPatternsAtAWord) {
  // The first unit needs three words and the text has only two, so the search has to go on to the
  // second unit.
  Slovar f({{"PRSLSLZV.TXT", "biti+G*#biti+G*#biti+G*=S+long\nhi&scaron;a+S*#v (m)+D=Sozei+unit\n"},
            {"PRSLXXSK.TXT", "+zakon_*D*:m0Sozei\n!Zakon_*!S*:x1\n"}},
           1);
  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(), 0);
  const char* besedilo = "zakon v";
  // The "n" of "Somei---n" stands at position 8, counted from 0; that is the letter the unit's tag
  // should take over.
  const int32_t sTag = f.zbirka.VrniIdOznake("Somei---n"), gTag = f.zbirka.VrniIdOznake("Gp");
  const int32_t dTag = f.zbirka.VrniIdOznake("Dm");  // the tag of "v (m)+D"
  // "zakon" starts at 0 with 5 letters and has two readings, entries 7 and 13. "v" starts at 6 and
  // has one, where the 0 marks the unused slot.
  const struct {
    int32_t zacetek, dolzina, gesla[2], oznake[2];
  } kBesede[] = {{0, 5, {7, 13}, {gTag, sTag}}, {6, 1, {11, 0}, {dTag, 0}}};
  for (const auto& b : kBesede) {
    const int32_t w = p.steviloBesed;
    p.zacetekBesede[w] = b.zacetek;
    p.dolzinaBesede[w] = b.dolzina;
    // All words share one array of readings; a word stores its first index and its count, so its
    // readings must be added one after another.
    p.prvaOznakaBesede[w] = p.steviloOznak;
    p.steviloOznakBesede[w] = 0;
    for (int i = 0; i < 2 && b.gesla[i] != 0; ++i) {
      p.oznake[p.steviloOznak].idGesla = b.gesla[i];
      p.oznake[p.steviloOznak].idOznake = uint32_t(b.oznake[i]);
      ++p.steviloOznak;
      ++p.steviloOznakBesede[w];
    }
    // Called only once the slot at `w` is filled, since `w` is the index of the word still being
    // built.
    ASSERT_EQ(p.DodajBesedo(), 0);
  }
  // The sentence is filled in the same way before it is added, and covers both words from word 0.
  p.prvaBesedaStavka[0] = 0;
  p.steviloBesedStavka[0] = 2;
  ASSERT_EQ(p.DodajStavek(), 0);
  // Sized for the longest values with their closing 0: texts up to 4,095 bytes and tags of 19
  // characters.
  char enota[4096], oznaka[20];
  // The three-word unit does not fit in two words; the second unit does,
  // and the first word's noun gives position 8.
  EXPECT_EQ(f.s.NajdiVecbesedniVnos(&p, 0, 0, enota, oznaka, &f.zbirka), 2);
  EXPECT_STREQ(enota, "unit");
  EXPECT_STREQ(oznaka, "Sozei---n----------");
  // No unit starts at "v", so the result is 0 and the tag comes back as 19 dashes.
  EXPECT_EQ(f.s.NajdiVecbesedniVnos(&p, 0, 1, enota, oznaka, &f.zbirka), 0);
  EXPECT_STREQ(oznaka, "-------------------");
  const int32_t *vrste = nullptr, *polozaji = nullptr, *vrednosti = nullptr;
  // "+zakon" fits the first word and "*D*" the tag of "v", so the first pattern matches and its
  // single action is returned.
  EXPECT_EQ(f.s.NajdiVzorcniVnos(besedilo, &p, 0, 0, &vrste, &polozaji, &vrednosti, &f.zbirka), 1);
  EXPECT_EQ(vrste[0], PrUporabniskiSlovar::AKCIJA_OZNAKA);
  EXPECT_EQ(polozaji[0], 0);
  // Exact case: "Zakon" does not match "zakon"; the pattern bound to the
  // sentence start does not fit at word 1.
  EXPECT_EQ(f.s.NajdiVzorcniVnos(besedilo, &p, 0, 1, &vrste, &polozaji, &vrednosti, &f.zbirka), 0);
}

}  // namespace
