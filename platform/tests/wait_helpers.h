// Helpers of the wait tests: starting threads and waiting (without sleeping)
// until a thread has begun to wait on an object.
#pragma once

#include <sched.h>

#include <functional>
#include <memory>

#include "platform/dispatcher.h"
#include "platform/handles.h"
#include "platform/threads.h"

namespace plat::testing {

// Runs `body` in a new thread; the handle is closed by the caller.
inline HANDLE StartThread(std::function<DWORD()> body, DWORD flags = 0, DWORD* id = nullptr) {
  auto* owned = new std::function<DWORD()>(std::move(body));
  return CreateThread(
      0,
      [](void* raw) -> DWORD {
        std::unique_ptr<std::function<DWORD()>> f(static_cast<std::function<DWORD()>*>(raw));
        return (*f)();
      },
      owned, flags, id);
}

// Spins until `count` waits are registered on the object.
inline void AwaitWaiters(HANDLE handle, size_t count) {
  auto object = ReferenceHandleAs<detail::Waitable>(handle);
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(detail::DispatcherLock());
      if (object->waiters.size() >= count) return;
    }
    sched_yield();
  }
}

}  // namespace plat::testing
