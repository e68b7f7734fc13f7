// Threads as objects. RNit owns the thread's handle (waiting on it waits for
// the thread's end) and runs its virtual body Izvedi in the new thread.
// RDogNit is a thread whose body is a message loop: other threads post it
// thread messages SPOROCILO_DOGNIT + code (code 0 to 255), and the loop hands
// each code to ObdelajSporocilo; code 0 ends the loop.
//
// The owner must not destroy a thread object while its thread still runs
// (wait for it first): the body runs on the object.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/core/sinhronizator.h"
#include "platform/types.h"

class RNit : public RSinhronizator {
 public:
  explicit RNit(plat::HANDLE h = plat::INVALID_HANDLE_VALUE);

  // Forget the id, then give the handle up / close it.
  plat::HANDLE Odpni() override;
  T_KODA Zapri() override;
  // Starts the thread with no argument, no flags and the default stack.
  T_KODA Sprosti() override;
  // Takes a thread's handle and id over.
  virtual T_KODA PripniNit(plat::HANDLE h, uint32_t idNiti);
  // The thread body, given the start argument; its result is the thread's
  // exit code.
  virtual uint32_t Izvedi(uintptr_t argument) = 0;

  // Starts the thread: 0, or the mapped error (default 0x8000001b).
  T_KODA ZazeniNit(uintptr_t argument, uint32_t zastavice = 0, size_t sklad = 0);

  // Suspending works only on a thread created suspended (default 0x8000001d).
  T_KODA Zamrzni();
  // Default 0x8000001e.
  T_KODA Odmrzni();
  // Stops the thread cooperatively (see platform/threads.h): its handle is
  // signalled with the exit code at once and its blocking calls fail until it
  // ends. Default 0x8000001f.
  T_KODA PrisilnoKoncaj(uint32_t izhodnaKoda);
  // Default 0x80000020.
  T_KODA NastaviPrioriteto(int32_t prioriteta);
  int32_t VrniPrioriteto();
  // STILL_ACTIVE (259) while the thread runs. Default 0x80000067.
  T_KODA VrniIzhodnoKodo(uint32_t* izhodnaKoda);

  uint64_t id;          // thread id; 0 before start and after Zapri/Odpni
  uintptr_t argument;   // start argument
};

// The entry of every thread: runs the body, frees the thread's operation
// text and returns the body's result.
plat::DWORD VstopNiti(void* nit);

// Message number of code 0.
constexpr uint32_t SPOROCILO_DOGNIT = 1040;

// Start record that RDogNit::Izvedi receives (its address as the argument).
struct T_ZAGONNITI {
  plat::HANDLE pripravljen;  // set once the queue exists; 0 or -1 for none
  uint64_t argument;         // for Vzpostavi and Zakljuci
};

class RDogNit : public RNit {
 public:
  explicit RDogNit(plat::HANDLE h = plat::INVALID_HANDLE_VALUE) : RNit(h) {}

  // The message loop; `zapis` is the address of a T_ZAGONNITI (0: none).
  uint32_t Izvedi(uintptr_t zapis) override;
  // Start hook, run in the thread before the loop; non-zero skips the loop
  // and becomes the exit code.
  virtual T_KODA Vzpostavi(uint64_t argument);
  // End hook, run in the thread after the loop, in every case.
  virtual void Zakljuci(uint64_t argument);
  // Handles message code `koda`; non-zero ends the loop.
  virtual T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l);

  // Starts the thread and returns once its message queue exists, so that
  // messages posted from then on are kept. A thread that would start
  // suspended could never say so: CREATE_SUSPENDED is refused (0x80000003).
  T_KODA ZazeniNit(uint64_t argument, uint32_t zastavice = 0, size_t sklad = 0);
  // Runs the message loop in the calling thread.
  uint32_t IzvediZankoVTejNiti(uint64_t argument);
};
