// Result codes. Nearly every operation returns a T_KODA: 0 success, a small
// positive value success with a remark, a negative value (bit 31) failure.
// Bits 30-20 name the issuing component, bits 15-0 the case.
#pragma once

#include <cstdint>

using T_KODA = int32_t;

// Lets codes be written as 32-bit patterns: 0x80000003 is too large for a signed 32-bit value, and
// the cast keeps its bits, giving -2147483645. The argument must hold the whole pattern, component
// and failure bit included, since nothing is added here.
constexpr T_KODA Koda(uint32_t value) { return static_cast<T_KODA>(value); }
// Tests only the sign, so positive remarks do not count as failures. A comparison with 0 is
// stricter: RDogNit::Izvedi skips its loop on a positive start result too, whereas RNit::PripniNit
// accepts one.
constexpr bool JeNapaka(T_KODA koda) { return koda < 0; }
// Works for remarks and failures alike: 0x00B00001 gives 0x00B. Plain success and the small
// remarks give 0, the same as a base library failure, so check JeNapaka separately.
constexpr uint32_t KomponentaKode(T_KODA koda) {
  // The cast comes first so that the shift brings in zeros instead of copies of the sign bit. The
  // mask then drops bit 31: 0x80A00001 shifted is 0x80A, and 0x00A remains.
  return (static_cast<uint32_t>(koda) >> 20) & 0x7FF;
}

// Components.
enum : uint32_t {
  // The values are what KomponentaKode returns, already shifted down, so a new one must fit in 11
  // bits (at most 0x7FF). Inside a code the value stands 20 bits higher.
  KOMPONENTA_OSNOVA = 0x000,
  KOMPONENTA_BESEDILO = 0x00A,
  KOMPONENTA_OZNACEVALNIK = 0x00B,
  KOMPONENTA_SEGMENTATOR = 0x00C,
  KOMPONENTA_ANALIZATOR = 0x00E,
  KOMPONENTA_LTX = 0x012,
  KOMPONENTA_PRAVOPISNIK = 0x018,
  KOMPONENTA_NALAGALNIK = 0x021,
  KOMPONENTA_SERVIS = 0x026,
};

// Positive remarks of the base library.
constexpr T_KODA KODA_NICNEDELA = 1;            // nothing to do; abandoned mutex
constexpr T_KODA KODA_PRETVORJENO = 4;          // registry value converted
constexpr T_KODA KODA_VIRNEUSTREZA = 5;         // resource library unloaded again
constexpr T_KODA KODA_ZENALOZENO = 7;           // module already loaded
constexpr T_KODA KODA_NICNIBILO = 8;            // nothing was held
// Positive, so JeNapaka does not report it; a caller that cares must compare with it.
// RMultiCakalnik::Sprosti returns it after trying all marked objects, and the failing object's own
// code is not passed on.
constexpr T_KODA KODA_DELNANAPAKA = 11;         // one of several operations failed
constexpr T_KODA KODA_NICSHRANJENO = 12;        // nothing was stored
constexpr T_KODA KODA_NINITIIZJEM = 13;         // no crash-report thread

// Failure codes of the base library (component 0).
constexpr T_KODA KODA_NAPAKAWINSOCK = Koda(0x80000001);
// Besides Windows error 87, RDogNit::ZazeniNit returns this itself when asked to start suspended,
// before any thread or event is created.
constexpr T_KODA KODA_NAPACENPARAMETER = Koda(0x80000003);
constexpr T_KODA KODA_NAPAKABRANJA = Koda(0x80000004);
constexpr T_KODA KODA_NAPAKAPISANJA = Koda(0x80000005);
// Two table rows lead here, 8 from the system and 0x8009000E from the crypto functions.
constexpr T_KODA KODA_NIPOMNILNIKA = Koda(0x80000006);
constexpr T_KODA KODA_NAPAKAODPIRANJA = Koda(0x80000007);
// Default of RNadzornikImenika::Zapri, used when the system's number has no table row. The watch
// handle is then still held.
constexpr T_KODA KODA_NAPAKAZAPIRANJA = Koda(0x80000008);
constexpr T_KODA KODA_NAPAKAPOMIKA = Koda(0x80000009);
constexpr T_KODA KODA_NAPAKAZAKLEPANJA = Koda(0x8000000a);
// Default of RNadzornikImenika::Sprosti, so it can also mean that a folder watch was not re-armed.
constexpr T_KODA KODA_NAPAKASPROSCANJA = Koda(0x8000000b);
constexpr T_KODA KODA_NAPAKAKONCADATOTEKE = Koda(0x8000000d);
constexpr T_KODA KODA_NAPAKARASTIPOMNILNIKA = Koda(0x8000000e);
constexpr T_KODA KODA_NAPAKAPRAZNJENJA = Koda(0x8000000f);
constexpr T_KODA KODA_NAPAKAVEZAVE = Koda(0x80000010);
constexpr T_KODA KODA_NAPAKAPOVEZAVE = Koda(0x80000011);
constexpr T_KODA KODA_NAPAKAPOSLUSANJA = Koda(0x80000012);
constexpr T_KODA KODA_NAPAKASPREJEMA = Koda(0x80000013);
constexpr T_KODA KODA_NAPAKANASLOVA = Koda(0x80000014);
constexpr T_KODA KODA_NAPAKANASLOVASOGOVORNIKA = Koda(0x80000015);
constexpr T_KODA KODA_NAPAKANASTAVITVEOPCIJE = Koda(0x80000016);
constexpr T_KODA KODA_NAPAKABRANJAOPCIJE = Koda(0x80000017);
constexpr T_KODA KODA_NAPAKAISKANJA = Koda(0x80000019);
// Comes from 259. The same number is STILL_ACTIVE as a thread exit code, so an exit code must not
// be passed through the translation.
constexpr T_KODA KODA_NIVECELEMENTOV = Koda(0x8000001a);
// Default for a thread that did not start. RDogNit::ZazeniNit also uses it when its ready event
// cannot be created, in which case no thread was attempted.
constexpr T_KODA KODA_NAPAKANITI = Koda(0x8000001b);
// Default of RNit::Zamrzni, for a suspend call that failed.
constexpr T_KODA KODA_NAPAKAZAUSTAVITVE = Koda(0x8000001d);
// Default of RNit::Odmrzni, the counterpart for resuming.
constexpr T_KODA KODA_NAPAKANADALJEVANJA = Koda(0x8000001e);
// Default of RNit::PrisilnoKoncaj.
constexpr T_KODA KODA_NAPAKAPREKINITVE = Koda(0x8000001f);
constexpr T_KODA KODA_NAPAKAPRIORITETE = Koda(0x80000020);
constexpr T_KODA KODA_NAPAKABRISANJA = Koda(0x80000021);
constexpr T_KODA KODA_NAPACENTIP = Koda(0x80000022);
// In the translation table only the HTTP client's 12002 leads here; another number gives this code
// only if the caller passes it as the default.
constexpr T_KODA KODA_POTEKELCAS = Koda(0x80000023);
constexpr T_KODA KODA_NAPAKAPONASTAVITVE = Koda(0x80000025);
constexpr T_KODA KODA_NAPAKAUTRIPA = Koda(0x80000026);
constexpr T_KODA KODA_NAPAKANALAGANJA = Koda(0x80000028);
constexpr T_KODA KODA_VIRBREZJEZIKA = Koda(0x80000029);
constexpr T_KODA KODA_NIVIRAZAJEZIK = Koda(0x8000002a);
constexpr T_KODA KODA_NAPAKAJEZIKAVIRA = Koda(0x8000002b);
constexpr T_KODA KODA_VIRBREZOPISA = Koda(0x8000002c);
constexpr T_KODA KODA_NAPAKASPROSTITVEMODULA = Koda(0x8000002e);
constexpr T_KODA KODA_NAPAKAUPRAVITELJASTORITEV = Koda(0x80000035);
constexpr T_KODA KODA_NIBAZE = Koda(0x80000037);
// Shared by the system's 6 and the HTTP client's 12018, which reports a handle of the wrong type
// and not necessarily a closed one.
constexpr T_KODA KODA_NEVELJAVNAROCICA = Koda(0x80000038);
constexpr T_KODA KODA_NEVELJAVNOIME = Koda(0x80000039);
constexpr T_KODA KODA_NISTORITVE = Koda(0x8000003a);
constexpr T_KODA KODA_KROZNAODVISNOST = Koda(0x8000003b);
// The widest merge in the table: 52, 183, 1073 and 0x8009000F all end here, so a duplicate network
// name, an existing file, an existing service and an existing crypto object look the same to the
// caller.
constexpr T_KODA KODA_ZEOBSTAJA = Koda(0x8000003c);
constexpr T_KODA KODA_NEVELJAVENRACUN = Koda(0x8000003d);
constexpr T_KODA KODA_NAPAKAUSTVARJANJASTORITVE = Koda(0x8000003e);
constexpr T_KODA KODA_NAPAKAODPIRANJASTORITVE = Koda(0x8000003f);
constexpr T_KODA KODA_NAPAKABRISANJASTORITVE = Koda(0x80000040);
constexpr T_KODA KODA_NAPAKAIMENASTORITVE = Koda(0x80000041);
// Comes from Windows error 5 and replaces the caller's default, so the result no longer tells
// which operation was refused.
constexpr T_KODA KODA_DOSTOPZAVRNJEN = Koda(0x80000042);
// Three numbers end here: 1, 22 and 50.
constexpr T_KODA KODA_NIPODPRTO = Koda(0x80000043);
constexpr T_KODA KODA_NAPAKAPODATKOV = Koda(0x80000044);
constexpr T_KODA KODA_NIDATOTEKE = Koda(0x80000045);
constexpr T_KODA KODA_NIPOTI = Koda(0x80000046);
constexpr T_KODA KODA_PREVECODPRTIH = Koda(0x80000047);
constexpr T_KODA KODA_ZASCITAPISANJA = Koda(0x80000048);
constexpr T_KODA KODA_NIPRIPRAVLJENO = Koda(0x80000049);
constexpr T_KODA KODA_KRSITEVSKUPNERABE = Koda(0x8000004a);
constexpr T_KODA KODA_NISEKTORJA = Koda(0x8000004b);
// Covers both a locked file region (33) and a locked service database (1055).
constexpr T_KODA KODA_ZAKLENJENO = Koda(0x8000004c);
constexpr T_KODA KODA_DISKPOLN = Koda(0x8000004d);
constexpr T_KODA KODA_NAPAKAUSTVARJANJAIMENIKA = Koda(0x8000004e);
constexpr T_KODA KODA_NAPAKAPODVAJANJA = Koda(0x8000004f);
constexpr T_KODA KODA_NAPAKAPOTIMODULA = Koda(0x80000050);
constexpr T_KODA KODA_NAPAKAPODATKOVDATOTEKE = Koda(0x80000051);
constexpr T_KODA KODA_NAPAKAATRIBUTOV = Koda(0x80000052);
constexpr T_KODA KODA_STORITEVZABRISANJE = Koda(0x80000053);
constexpr T_KODA KODA_NAPAKAZAGONASTORITVE = Koda(0x80000054);
constexpr T_KODA KODA_STORITEVZETECE = Koda(0x80000055);
constexpr T_KODA KODA_NAPAKAPRIJAVESTORITVE = Koda(0x80000056);
constexpr T_KODA KODA_NAPAKARAZLICICEOS = Koda(0x80000057);
constexpr T_KODA KODA_NAPAKAUKAZASTORITVI = Koda(0x80000058);
constexpr T_KODA KODA_NEVELJAVNANIT = Koda(0x80000059);
constexpr T_KODA KODA_NIVIRA = Koda(0x8000005a);
constexpr T_KODA KODA_NAPACNOSTANJEZGOSCEVANJA = Koda(0x8000005c);
constexpr T_KODA KODA_NIKLJUCEV = Koda(0x8000005d);
// Covers 0x80090016 and 0x8009001A; 0x80090019 has its own code, KODA_NIKLJUCEV.
constexpr T_KODA KODA_NAPACNIKLJUCI = Koda(0x8000005e);
constexpr T_KODA KODA_KONECPODATKOV = Koda(0x8000005f);
constexpr T_KODA KODA_NAPAKAZAPRTJAVTICNICE = Koda(0x80000061);
constexpr T_KODA KODA_NAPAKANASTAVITVECASOMERA = Koda(0x80000062);
constexpr T_KODA KODA_POVEZAVAZAVRNJENA = Koda(0x80000063);
constexpr T_KODA KODA_NAPAKAOBVESTILAREGISTRA = Koda(0x80000064);
constexpr T_KODA KODA_NAPAKATRENUTNEGAIMENIKA = Koda(0x80000065);
constexpr T_KODA KODA_NAPAKANASTAVITVEIMENIKA = Koda(0x80000066);
// Default of RNit::VrniIzhodnoKodo. It concerns the query only; the thread's own exit code arrives
// through the pointer.
constexpr T_KODA KODA_NAPAKAIZHODNEKODE = Koda(0x80000067);
constexpr T_KODA KODA_NAPAKARAZLICICEDATOTEKE = Koda(0x80000068);
constexpr T_KODA KODA_NAPAKAPREMIKA = Koda(0x8000006b);
constexpr T_KODA KODA_NAPAKAKOPIRANJA = Koda(0x8000006c);
constexpr T_KODA KODA_NAPAKANASTAVITVE = Koda(0x8000006d);
constexpr T_KODA KODA_HTTPBREZHTTP = Koda(0x8000006f);
constexpr T_KODA KODA_NAPAKABRANJAHTTP = Koda(0x80000070);
constexpr T_KODA KODA_HTTPGLAVAPREDOLGA = Koda(0x80000071);
constexpr T_KODA KODA_HTTPMETODANIDOVOLJENA = Koda(0x80000072);
// Our own: a request body larger than the server takes (answered 413), and a
// body whose framing cannot be read safely (a negative or overflowing
// length; answered 400).
constexpr T_KODA KODA_HTTPTELOPREVELIKO = Koda(0x80000073);
constexpr T_KODA KODA_NAPAKAKOSAHTTP = Koda(0x80000074);
constexpr T_KODA KODA_HTTPVRSTICAKOSAPREDOLGA = Koda(0x80000075);
constexpr T_KODA KODA_PREKLICANO = Koda(0x80000076);
constexpr T_KODA KODA_HTTPNAPACNOTELO = Koda(0x80000077);
constexpr T_KODA KODA_NINAJDENO = Koda(0x80000078);
constexpr T_KODA KODA_NAPAKAODJEMALCAHTTP = Koda(0x80000079);
constexpr T_KODA KODA_NAPAKAPOVEZAVEHTTP = Koda(0x8000007a);
constexpr T_KODA KODA_NAPAKAZAHTEVKAHTTP = Koda(0x8000007b);
constexpr T_KODA KODA_NAPAKAGLAVHTTP = Koda(0x8000007c);
constexpr T_KODA KODA_NAPAKAPOSILJANJAHTTP = Koda(0x8000007d);
constexpr T_KODA KODA_NAPAKAODGOVORAHTTP = Koda(0x8000007e);
constexpr T_KODA KODA_NAPACNAVRSTAVSEBINE = Koda(0x80000080);
constexpr T_KODA KODA_NAPAKAPRENOSAHTTP = Koda(0x80000081);
constexpr T_KODA KODA_NAPAKADNEVNIKA = Koda(0x80000082);
constexpr T_KODA KODA_IZJEMAPRIBRANJU = Koda(0x80000083);
constexpr T_KODA KODA_IZJEMAPRIPISANJU = Koda(0x80000084);
constexpr T_KODA KODA_NAPAKASTANJASTORITVE = Koda(0x80000085);
constexpr T_KODA KODA_NIOBJEKTA = Koda(0x80000086);
constexpr T_KODA KODA_NAPAKACASADATOTEKE = Koda(0x80000087);
constexpr T_KODA KODA_NEVELJAVENURL = Koda(0x80000088);
constexpr T_KODA KODA_NEZNANASHEMA = Koda(0x80000089);
constexpr T_KODA KODA_NAPAKAUPORABNIKA = Koda(0x8000008a);
constexpr T_KODA KODA_IZVENOKNA = Koda(0x8000008b);
constexpr T_KODA KODA_NAPAKAPOVERILNIC = Koda(0x8000008c);
constexpr T_KODA KODA_NAPAKAOKOLJA = Koda(0x8000008d);

// Codes of other components that the base library knows of.
constexpr T_KODA KODA_BESEDILONIPOMNILNIKA = Koda(0x80A00001);
// Bit 31 is clear, so this and the next three are remarks, not failures. They are non-zero all the
// same, and a test against 0 treats them differently from JeNapaka.
constexpr T_KODA KODA_OZNACEVALNIKUSTAVLJEN = Koda(0x00B00001);
constexpr T_KODA KODA_SEGMENTATORUSTAVLJEN = Koda(0x00C00001);
constexpr T_KODA KODA_ANALIZATORUSTAVLJEN = Koda(0x00E00001);
// Component 0x018 with case 1. The four remarks share case 1, so the low 16 bits alone do not tell
// them apart.
constexpr T_KODA KODA_PRAVOPISNIKUSTAVLJEN = Koda(0x01800001);

// Translates a Windows, Windows Sockets, HTTP client or crypto error number
// into a result code: 0 for 0, the table's code for a known number, else the
// calling operation's default code unchanged.
T_KODA PretvoriNapakoWin32(uint32_t napaka, T_KODA privzeta);

// The calling thread's last Windows error after a failed call, translated;
// the default also when the call left no error number, so that a failure is
// never reported as success.
T_KODA PretvoriZadnjoNapako(T_KODA privzeta);
