// Pattern elements of the segmenter for URLs (scheme, user information,
// host, port, path with query and fragment) and e-mail addresses, over
// entity text. The URL and e-mail elements share several children (the user
// part, "@", the brackets, the IPv4 and host-name elements), which the
// segmenter owns.
#pragma once

#include <cstdint>

#include "base/io/reg_el_naslov.h"
#include "base/io/reg_el_sestavljeni.h"
#include "base/io/reg_el_stevnik.h"

// Path, then "?" query, then "#" fragment; each part optional, at least one
// byte in all (a lone "?" or "#" counts). Absent parts keep the empty
// interval (1, 0).
class RRegElURLPotP : public RRegElementP<char> {
 public:
  RRegElementP<char>* znak;
  RRegElementP<char>* vprasaj;
  RRegElementP<char>* lojtra;
  T_INTERVAL pot, poizvedba, fragment;

  RRegElURLPotP(RRegElementP<char>* znak, RRegElementP<char>* vprasaj, RRegElementP<char>* lojtra)
      : znak(znak), vprasaj(vprasaj), lojtra(lojtra) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  void Ponastavi() override;
  void Sprosti() override;
};

// A URL: an optional scheme ("https"/"http", "ftp", "mailto", "file"), user
// information (only after http(s) or ftp), a host (IPv4, bracketed IPv6 or a
// host name), an optional port and an optional path. After a match the
// scheme children that took part, the IPv4 and IPv6 children and the
// host-name child hold their matches; the others are reset.
class RRegElURLNaslovP : public RRegElementP<char> {
 public:
  RRegElVejitevP<char>* http;
  RRegElementP<char>* ftp;
  RRegElementP<char>* mailto;
  RRegElementP<char>* file;
  RRegElementP<char>* dvopicje;
  RRegElementP<char>* posevnica;
  RRegElementP<char>* uporabnik;
  RRegElementP<char>* geslo;
  RRegElementP<char>* afna;
  RRegElementP<char>* leviOklepaj;
  RRegElementP<char>* desniOklepaj;
  RRegElIPv4NaslovP<char>* ipv4;
  RRegElIPv6NaslovP<char>* ipv6;
  RRegElDNSNaslovP<char>* gostitelj;
  RRegElStevnikCeliP<char>* vrata;
  RRegElURLPotP* pot;

  RRegElURLNaslovP(RRegElVejitevP<char>* http, RRegElementP<char>* ftp, RRegElementP<char>* mailto,
                   RRegElementP<char>* file, RRegElementP<char>* dvopicje, RRegElementP<char>* posevnica,
                   RRegElementP<char>* uporabnik, RRegElementP<char>* geslo, RRegElementP<char>* afna,
                   RRegElementP<char>* leviOklepaj, RRegElementP<char>* desniOklepaj, RRegElIPv4NaslovP<char>* ipv4,
                   RRegElIPv6NaslovP<char>* ipv6, RRegElDNSNaslovP<char>* gostitelj, RRegElStevnikCeliP<char>* vrata,
                   RRegElURLPotP* pot)
      : http(http), ftp(ftp), mailto(mailto), file(file), dvopicje(dvopicje), posevnica(posevnica),
        uporabnik(uporabnik), geslo(geslo), afna(afna), leviOklepaj(leviOklepaj), desniOklepaj(desniOklepaj),
        ipv4(ipv4), ipv6(ipv6), gostitelj(gostitelj), vrata(vrata), pot(pot) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  void Ponastavi() override;
  void Sprosti() override;

  // Which scheme the last match had.
  bool ImaShemo() const {
    return http->ImaUjemanje() || ftp->ImaUjemanje() || mailto->ImaUjemanje() || file->ImaUjemanje();
  }

 private:
  // "://" at k; moves k past it.
  bool DvopicjeInPosevnici(const char* t, uint64_t& k, uint64_t meja, uint32_t z);
};

// "[" IPv4 "]", "[" IPv6 "]" or a host name at k; moves k past it. Shared by
// the URL and the e-mail element.
bool RazcleniGostitelja(const char* t, uint64_t& k, uint64_t meja, uint32_t z, RRegElementP<char>* levi,
                        RRegElementP<char>* desni, RRegElIPv4NaslovP<char>* ipv4, RRegElIPv6NaslovP<char>* ipv6,
                        RRegElDNSNaslovP<char>* gostitelj);

// user "@" host, the host as in a URL.
class RRegElEPostaNaslovP : public RRegElementP<char> {
 public:
  RRegElementP<char>* uporabnik;
  RRegElementP<char>* afna;
  RRegElementP<char>* leviOklepaj;
  RRegElementP<char>* desniOklepaj;
  RRegElIPv4NaslovP<char>* ipv4;
  RRegElIPv6NaslovP<char>* ipv6;
  RRegElDNSNaslovP<char>* gostitelj;

  RRegElEPostaNaslovP(RRegElementP<char>* uporabnik, RRegElementP<char>* afna, RRegElementP<char>* levi,
                      RRegElementP<char>* desni, RRegElIPv4NaslovP<char>* ipv4, RRegElIPv6NaslovP<char>* ipv6,
                      RRegElDNSNaslovP<char>* gostitelj)
      : uporabnik(uporabnik), afna(afna), leviOklepaj(levi), desniOklepaj(desni), ipv4(ipv4), ipv6(ipv6),
        gostitelj(gostitelj) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  void Ponastavi() override;
  void Sprosti() override;
};
