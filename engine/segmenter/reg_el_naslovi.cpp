/*
 * Matches URLs and e-mail addresses by running child elements one after another over the text.
 * Ujemi moves its position past a match, so alternatives are tried on a copy that is written back
 * once the whole sequence fits. RazcleniGostitelja reads the host for both address kinds, and the
 * URL element hands what follows host and port to the path element. The children keep the details
 * of the match, so those of abandoned attempts are reset, and shared children hold the result of
 * whichever element ran last.
 */
#include "engine/segmenter/reg_el_naslovi.h"

#include "engine/segmenter/reg_el_pomoc.h"

// ---- path, query, fragment ----

bool RRegElURLPotP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  // Clears the parts of an earlier match, since a part not reached below is not assigned.
  pot = poizvedba = fragment = T_INTERVAL{};
  enum { POT, POIZVEDBA, FRAGMENT, KONEC } del = POT;
  uint64_t k = p;
  uint64_t zacetekDela = p;
  auto zakljuci = [&](T_INTERVAL& v) { v = {zacetekDela, k}; };
  while (del == POT && k < meja && t[k] != 0) {
    // The delimiters are tried before znak, so they end the path even if znak would accept them
    // too.
    if (vprasaj->Razcleni(t, k, meja, z) || lojtra->Razcleni(t, k, meja, z)) {
      const bool jeVprasaj = vprasaj->ImaUjemanje();
      zakljuci(pot);
      // The next part starts behind the delimiter, which belongs to neither interval. In
      // "/a?b=1#c" from 0 the path is 0 to 2, the query 3 to 6 and the fragment 7 to 8, ends
      // exclusive.
      k = jeVprasaj ? vprasaj->Konec() : lojtra->Konec();
      zacetekDela = k;
      del = jeVprasaj ? POIZVEDBA : FRAGMENT;
    } else if (!Ujemi(znak, t, k, meja, z)) {
      break;
    }
  }
  if (del == POT) {
    zakljuci(pot);
    del = KONEC;
  }
  while (del == POIZVEDBA) {
    // Just "#" is looked for here; a further "?" stays in the query if znak takes it.
    if (k < meja && t[k] != 0 && lojtra->Razcleni(t, k, meja, z)) {
      zakljuci(poizvedba);
      k = lojtra->Konec();
      zacetekDela = k;
      del = FRAGMENT;
    } else if (k >= meja || t[k] == 0 || !Ujemi(znak, t, k, meja, z)) {
      zakljuci(poizvedba);
      del = KONEC;
    }
  }
  if (del == FRAGMENT) {
    while (k < meja && t[k] != 0 && Ujemi(znak, t, k, meja, z)) {
    }
    zakljuci(fragment);
  }
  // Nothing was consumed, but the path was already closed as the empty stretch from p to p, so it
  // goes back to the absent value. A lone "?" has moved k and does not come here.
  if (k == p) {
    pot = T_INTERVAL{};
    return Neuspeh(p);
  }
  return Uspeh(p, k);
}

void RRegElURLPotP::Ponastavi() {
  pot = poizvedba = fragment = T_INTERVAL{};
  RRegElementP<char>::Ponastavi();
}

// Ends with delete this, so the element must come from new and must not be touched after the call.
void RRegElURLPotP::Sprosti() {
  SprostiVse(znak, vprasaj, lojtra);
  delete this;
}

// ---- host ----

bool RazcleniGostitelja(const char* t, uint64_t& k, uint64_t meja, uint32_t z, RRegElementP<char>* levi,
                        RRegElementP<char>* desni, RRegElIPv4NaslovP<char>* ipv4, RRegElIPv6NaslovP<char>* ipv6,
                        RRegElDNSNaslovP<char>* gostitelj) {
  // The caller may share these children with another element, so a match left from an earlier run
  // is cleared first.
  ipv4->Ponastavi();
  ipv6->Ponastavi();
  gostitelj->Ponastavi();
  if (Ujemi(ipv4, t, k, meja, z)) return true;
  ipv4->Ponastavi();
  uint64_t j = k;
  if (Ujemi(levi, t, j, meja, z)) {
    uint64_t i = j;
    if (Ujemi(ipv4, t, i, meja, z) && Ujemi(desni, t, i, meja, z)) {
      k = i;
      return true;
    }
    // The address may have matched with the bracket missing. Without the reset both it and a later
    // host child would report a match.
    ipv4->Ponastavi();
    i = j;
    if (Ujemi(ipv6, t, i, meja, z) && Ujemi(desni, t, i, meja, z)) {
      k = i;
      return true;
    }
    ipv6->Ponastavi();
  }
  if (Ujemi(gostitelj, t, k, meja, z)) return true;
  gostitelj->Ponastavi();
  return false;
}

// ---- URL ----

bool RRegElURLNaslovP::DvopicjeInPosevnici(const char* t, uint64_t& k, uint64_t meja, uint32_t z) {
  // All three signs must follow, or k stays where it was.
  uint64_t j = k;
  if (Ujemi(dvopicje, t, j, meja, z) && Ujemi(posevnica, t, j, meja, z) && Ujemi(posevnica, t, j, meja, z)) {
    k = j;
    return true;
  }
  return false;
}

bool RRegElURLNaslovP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  PonastaviVse(http, ftp, mailto, file);
  uint64_t k = p;
  enum { BREZ, HTTP, FTP, MAILTO, FILE } shema = BREZ;
  {
    // A scheme word counts only with its separator. In "ftp.si" the word matches but "://" does
    // not, so ftp is reset and the text is read again from p as a host.
    uint64_t j = k;
    if (Ujemi(http, t, j, meja, z) && DvopicjeInPosevnici(t, j, meja, z)) {
      shema = HTTP;
    } else {
      http->Ponastavi();
      j = k;
      if (Ujemi(ftp, t, j, meja, z) && DvopicjeInPosevnici(t, j, meja, z)) {
        shema = FTP;
      } else {
        ftp->Ponastavi();
        j = k;
        // Here a colon is enough, without slashes.
        if (Ujemi(mailto, t, j, meja, z) && Ujemi(dvopicje, t, j, meja, z)) {
          shema = MAILTO;
        } else {
          mailto->Ponastavi();
          j = k;
          if (Ujemi(file, t, j, meja, z) && DvopicjeInPosevnici(t, j, meja, z))
            shema = FILE;
          else
            file->Ponastavi();
        }
      }
    }
    if (shema != BREZ) k = j;
  }

  if (shema == MAILTO) {
    if (Ujemi(uporabnik, t, k, meja, z) && Ujemi(afna, t, k, meja, z) &&
        RazcleniGostitelja(t, k, meja, z, leviOklepaj, desniOklepaj, ipv4, ipv6, gostitelj))
      return Uspeh(p, k);
    Ponastavi();
    return Neuspeh(p);
  }
  if (shema == FILE) {
    pot->Ponastavi();
    Ujemi(pot, t, k, meja, z);
    return Uspeh(p, k);
  }

  if (shema != BREZ) {
    uint64_t j = k;
    if (Ujemi(uporabnik, t, j, meja, z)) {
      uint64_t i = j;
      if (Ujemi(dvopicje, t, i, meja, z) && Ujemi(geslo, t, i, meja, z) && Ujemi(afna, t, i, meja, z))
        k = i;
      else if (Ujemi(afna, t, j, meja, z))
        k = j;
    }
  }
  if (!RazcleniGostitelja(t, k, meja, z, leviOklepaj, desniOklepaj, ipv4, ipv6, gostitelj)) {
    Ponastavi();
    return Neuspeh(p);
  }
  {
    // A colon with no port number after it stays outside the match.
    uint64_t j = k;
    if (Ujemi(dvopicje, t, j, meja, z) && Ujemi(vrata, t, j, meja, z)) k = j;
  }
  pot->Ponastavi();
  Ujemi(pot, t, k, meja, z);
  return Uspeh(p, k);
}

// Resets the shared children as well, so details still needed from another element's match must be
// read before this call.
void RRegElURLNaslovP::Ponastavi() {
  PonastaviVse(http, ftp, mailto, file, dvopicje, posevnica, uporabnik, geslo, afna, leviOklepaj, desniOklepaj);
  PonastaviVse(ipv4, ipv6, gostitelj, vrata, pot);
  RRegElementP<char>::Ponastavi();
}

void RRegElURLNaslovP::Sprosti() {
  SprostiVse(http, ftp, mailto, file, dvopicje, posevnica, uporabnik, geslo, afna, leviOklepaj, desniOklepaj);
  SprostiVse(ipv4, ipv6, gostitelj, vrata, pot);
  delete this;
}

// ---- e-mail ----

bool RRegElEPostaNaslovP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  uint64_t k = p;
  // The order is fixed by the short circuit: each step starts where the one before it ended, and a
  // failure in any of them drops the whole address.
  if (Ujemi(uporabnik, t, k, meja, z) && Ujemi(afna, t, k, meja, z) &&
      RazcleniGostitelja(t, k, meja, z, leviOklepaj, desniOklepaj, ipv4, ipv6, gostitelj))
    return Uspeh(p, k);
  Ponastavi();
  return Neuspeh(p);
}

void RRegElEPostaNaslovP::Ponastavi() {
  PonastaviVse(uporabnik, afna, leviOklepaj, desniOklepaj);
  PonastaviVse(ipv4, ipv6, gostitelj);
  RRegElementP<char>::Ponastavi();
}

void RRegElEPostaNaslovP::Sprosti() {
  SprostiVse(uporabnik, afna, leviOklepaj, desniOklepaj);
  SprostiVse(ipv4, ipv6, gostitelj);
  delete this;
}
