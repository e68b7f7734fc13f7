#include "engine/lexicon/slovar_dnevnik.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/event_log.h"

namespace {

void DodajAscii(std::u16string& cilj, const char* besedilo) {
  for (; *besedilo != 0; ++besedilo) cilj.push_back(char16_t(static_cast<unsigned char>(*besedilo)));
}

}  // namespace

void ZabeleziSlovar(const char16_t* pot, uint32_t vrstica, const char* razlog, bool opozorilo) {
  static plat::HANDLE vir = nullptr;
  static std::once_flag enkrat;
  std::call_once(enkrat, [] { vir = plat::RegisterEventSourceW(nullptr, u"Tavrin"); });
  if (vir == nullptr) return;
  std::u16string besedilo = u"dictionary ";
  besedilo += pot != nullptr ? pot : u"?";
  if (vrstica != 0) {
    char stevilka[16];
    std::snprintf(stevilka, sizeof stevilka, ":%u", vrstica);
    DodajAscii(besedilo, stevilka);
  }
  besedilo += u": ";
  DodajAscii(besedilo, razlog);
  const plat::WCHAR* nizi[] = {besedilo.c_str()};
  plat::ReportEventW(vir, opozorilo ? plat::EVENTLOG_WARNING_TYPE : plat::EVENTLOG_INFORMATION_TYPE, 0, 0, nullptr,
                     1, 0, nizi, nullptr);
}
