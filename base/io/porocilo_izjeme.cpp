/*
 * Serialises an exception into a binary report on a stream. ZapisiPorociloIzjeme writes the parts
 * in a fixed order and hands one RPisec to the helpers, which append their fields through it. What
 * they share is the stream's status: once it turns negative, RPisec drops further writes, so the
 * helpers need no error checks and the final status gives the outcome.
 */
#include "base/io/porocilo_izjeme.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "base/core/kopica.h"
#include "base/io/tok_podatkov.h"
#include "platform/codepage.h"
#include "platform/crash_store.h"

namespace {

constexpr uint16_t kStroj = 0x8664;
constexpr uint64_t kNajvecjiIzsek = 1u << 20;

// Writes little-endian fields one after the other while the stream is fine.
class RPisec {
 public:
  explicit RPisec(RTokPodatkov* tok) : tok_(tok) {}
  bool Dobro() const { return tok_->stanje >= 0; }
  void Bajti(const void* p, uint64_t n) {
    if (Dobro() && n > 0) tok_->Zapisi(p, n);
  }
  // The width of T becomes the width in the report, so changing the type of a field passed here
  // changes the format.
  template <class T>
  void Stevilo(T v) {
    Bajti(&v, sizeof v);  // x86-64 is little-endian
  }
  void Znacka(const char* z) { Bajti(z, 4); }

 private:
  RTokPodatkov* tok_;
};

void ZapisiZapis(RPisec& p, const plat::EXCEPTION_RECORD& z) {
  // The clamped count is the one written, so it matches the number of values that follow and the
  // loop stays inside ExceptionInformation.
  const uint32_t n = z.NumberParameters < plat::EXCEPTION_MAXIMUM_PARAMETERS ? z.NumberParameters
                                                                              : plat::EXCEPTION_MAXIMUM_PARAMETERS;
  p.Stevilo(z.ExceptionCode);
  p.Stevilo(z.ExceptionFlags);
  p.Stevilo(z.ExceptionAddress);
  p.Stevilo(n);
  for (uint32_t i = 0; i < n; ++i) p.Stevilo(z.ExceptionInformation[i]);
}

void ZapisiKontekst(RPisec& p, const plat::CONTEXT& k) {
  // The flags go first because the groups below are optional and carry no tags or lengths: a
  // reader needs them to work out the layout.
  p.Stevilo(k.ContextFlags);
  p.Stevilo(k.MxCsr);
  auto ima = [&](uint32_t maska) { return (k.ContextFlags & maska) != 0; };
  if (ima(plat::CONTEXT_INTEGER)) {
    for (uint64_t r : {k.Rax, k.Rcx, k.Rdx, k.Rbx, k.Rbp, k.Rsi, k.Rdi, k.R8, k.R9, k.R10, k.R11, k.R12, k.R13,
                       k.R14, k.R15})
      p.Stevilo(r);
  }
  if (ima(plat::CONTEXT_CONTROL)) {
    p.Stevilo(k.SegSs);
    p.Stevilo(k.Rsp);
    p.Stevilo(k.SegCs);
    p.Stevilo(k.Rip);
    p.Stevilo(k.EFlags);
  }
  if (ima(plat::CONTEXT_SEGMENTS)) {
    for (uint16_t s : {k.SegDs, k.SegEs, k.SegFs, k.SegGs}) p.Stevilo(s);
  }
  if (ima(plat::CONTEXT_FLOATING_POINT)) {
    const plat::XMM_SAVE_AREA32& f = k.FltSave;
    p.Stevilo(f.ControlWord);
    p.Stevilo(f.StatusWord);
    p.Stevilo(f.TagWord);
    p.Stevilo(f.ErrorOpcode);
    p.Stevilo(f.ErrorOffset);
    p.Stevilo(f.ErrorSelector);
    p.Stevilo(f.DataOffset);
    p.Stevilo(f.DataSelector);
    p.Stevilo(f.MxCsr);
    p.Stevilo(f.MxCsr_Mask);
    p.Bajti(f.FloatRegisters, sizeof f.FloatRegisters);
    p.Bajti(f.XmmRegisters, sizeof f.XmmRegisters);
  }
  if (ima(plat::CONTEXT_DEBUG_REGISTERS)) {
    for (uint64_t r : {k.Dr0, k.Dr1, k.Dr2, k.Dr3, k.Dr6, k.Dr7}) p.Stevilo(r);
  }
}

// Copies stack memory without risking a fault: the kernel reports an
// unreadable range instead.
bool PreberiPomnilnik(uint64_t naslov, void* cilj, uint64_t n) {
  iovec lokalno{cilj, n};
  iovec oddaljeno{reinterpret_cast<void*>(naslov), n};
  // A partial copy returns fewer bytes and a failure returns -1; neither equals n, so both count
  // as unreadable.
  return process_vm_readv(getpid(), &lokalno, 1, &oddaljeno, 1, 0) == static_cast<ssize_t>(n);
}

void ZapisiIzsek(RPisec& p, const T_OKVIRIZJEME& o) {
  // This wraps when sklad lies above okvir, but s is used only after the order has been tested.
  // With sklad 0x1000 and okvir 0x1040 the slice is 64 bytes.
  const uint64_t s = o.okvir - o.sklad;
  if (o.uspel && o.okvir && o.sklad && o.sklad < o.okvir && s <= kNajvecjiIzsek) {
    void* blok = PrilagodiPomnilnik(nullptr, s);
    if (blok && PreberiPomnilnik(o.sklad, blok, s)) {
      p.Stevilo(s);
      p.Stevilo(o.sklad);
      p.Bajti(blok, s);
      SprostiPomnilnik(blok);
      return;
    }
    SprostiPomnilnik(blok);
  }
  p.Stevilo(uint64_t{0});
}

}  // namespace

bool PoisciModulIzjeme(uint64_t naslov, T_MODULIZJEME* modul) {
  uintptr_t baza;
  std::string pot;
  if (!plat::ModuleOfAddress(naslov, &baza, &pot)) return false;
  const size_t rez = pot.find_last_of('/');
  const std::string ime = rez == std::string::npos ? pot : pot.substr(rez + 1);
  // With an explicit length ime gets no terminator, so readers must go by dolzina. A failed
  // conversion gives length 0, yet the module still counts as found.
  const int n = plat::MultiByteToWideChar(plat::CP_UTF8, 0, ime.data(), static_cast<int>(ime.size()), modul->ime,
                                          static_cast<int>(sizeof modul->ime / sizeof modul->ime[0]));
  modul->dolzina = n > 0 ? static_cast<uint32_t>(n) : 0;
  modul->baza = baza;
  return true;
}

T_KODA ZapisiPorociloIzjeme(RTokPodatkov* tok, const T_PODATKIIZJEME& podatki, bool polno, bool priloga) {
  if (tok->stanje < 0) return tok->stanje;
  RPisec p(tok);
  // Both forms need a ContextRecord, since the fallback frame below reads its Rip even when a walk
  // was supplied.
  const plat::EXCEPTION_POINTERS& izjema = *podatki.izjema;
  p.Znacka(polno ? "VPR1" : "VPO1");
  p.Stevilo(kStroj);
  if (polno) {
    uint32_t stevilo = 0;
    for (const plat::EXCEPTION_RECORD* z = izjema.ExceptionRecord; z; z = z->ExceptionRecord) ++stevilo;
    p.Stevilo(stevilo);
    for (const plat::EXCEPTION_RECORD* z = izjema.ExceptionRecord; z; z = z->ExceptionRecord) ZapisiZapis(p, *z);
    ZapisiKontekst(p, *izjema.ContextRecord);
  } else {
    ZapisiZapis(p, *izjema.ExceptionRecord);
  }
  if (priloga && podatki.besedilo && podatki.dolzinaBesedila > 0) {
    p.Znacka("DOOP");
    // Counted in UTF-16 units, not bytes: a text of 5 units is written as 5 and then 10 bytes.
    p.Stevilo(static_cast<uint32_t>(podatki.dolzinaBesedila));
    p.Bajti(podatki.besedilo, podatki.dolzinaBesedila * sizeof(char16_t));
  }

  // Without a walk, the context's Rip is the one frame.
  const T_OKVIRIZJEME prvi{izjema.ContextRecord->Rip, 0, 0, false};
  const T_OKVIRIZJEME* okvirji = podatki.steviloOkvirjev ? podatki.okvirji : &prvi;
  const uint64_t stevilo = podatki.steviloOkvirjev ? podatki.steviloOkvirjev : 1;
  uint64_t zadnjaBaza = 0;
  bool modulZapisan = false;
  for (uint64_t i = 0; i < stevilo && p.Dobro(); ++i) {
    const T_OKVIRIZJEME& o = okvirji[i];
    T_MODULIZJEME modul;
    // The first address that is zero or in no module ends the list; later frames are dropped even
    // if they could be resolved.
    if (o.naslov == 0 || !podatki.poisciModul(o.naslov, &modul)) break;
    // A FUN1 entry belongs to the latest MOD1, so frames in modules A, A, B, A write MOD1 for A, B
    // and A again. modulZapisan lets a first module with base 0 be written too.
    if (!modulZapisan || modul.baza != zadnjaBaza) {
      p.Znacka("MOD1");
      p.Stevilo(modul.dolzina);
      p.Bajti(modul.ime, modul.dolzina * sizeof(char16_t));
      p.Stevilo(uint32_t{0});  // TimeDateStamp: no image headers here
      if (polno) p.Stevilo(uint32_t{0});  // CheckSum
      p.Stevilo(modul.baza);
      zadnjaBaza = modul.baza;
      modulZapisan = true;
    }
    p.Znacka("FUN1");
    p.Stevilo(o.naslov - modul.baza);
    if (polno) ZapisiIzsek(p, o);
  }
  return tok->stanje < 0 ? tok->stanje : 0;
}
