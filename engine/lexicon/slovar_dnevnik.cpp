/*
 * Turns a path, an optional line number and a reason into one text and sends it to the event log.
 * ZabeleziSlovar asks for the shared source handle first and returns quietly when there is none.
 * Porocaj then builds and sends the text, and running out of memory on the way costs only the
 * report.
 */
#include "engine/lexicon/slovar_dnevnik.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <string>

#include "platform/event_log.h"

namespace {

void DodajAscii(std::u16string& cilj, const char* besedilo) {
  // The cast through unsigned char keeps a byte from 0x80 up from being sign-extended into a wrong
  // code unit.
  for (; *besedilo != 0; ++besedilo) cilj.push_back(char16_t(static_cast<unsigned char>(*besedilo)));
}

// The event source, registered on first use.
plat::HANDLE Vir() {
  static plat::HANDLE vir = nullptr;
  static std::once_flag enkrat;
  std::call_once(enkrat, [] { vir = plat::RegisterEventSourceW(nullptr, u"Tavrin"); });
  return vir;
}

void Porocaj(const char16_t* pot, uint32_t vrstica, const char* razlog, bool opozorilo);

}  // namespace

void ZabeleziSlovar(const char16_t* pot, uint32_t vrstica, const char* razlog, bool opozorilo) {
  if (Vir() == nullptr) return;
  try {
    Porocaj(pot, vrstica, razlog, opozorilo);
  } catch (const std::bad_alloc&) {
    // Out of memory: the report is lost, the loader goes on.
  }
}

namespace {

void Porocaj(const char16_t* pot, uint32_t vrstica, const char* razlog, bool opozorilo) {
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
  plat::ReportEventW(Vir(), opozorilo ? plat::EVENTLOG_WARNING_TYPE : plat::EVENTLOG_INFORMATION_TYPE, 0, 0, nullptr,
                     1, 0, nizi, nullptr);
}

}  // namespace
