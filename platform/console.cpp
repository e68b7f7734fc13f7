/*
 * Hands out cached handles for descriptors 0, 1 and 2, and writes text to handles that are
 * terminals. GetStdHandle fills a shared array under a mutex; the other calls turn a handle back
 * into its file object through Terminal, which refuses one that isatty rejects. Both writers then
 * send bytes to the descriptor, the wide one after converting to UTF-8.
 */
#include "platform/console.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/fd_io.h"
#include "platform/file.h"
#include "platform/file_object.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

std::mutex standardLock;
HANDLE standardHandles[3];

// The file object of a terminal handle, or null with ERROR_INVALID_HANDLE.
std::shared_ptr<FileObject> Terminal(HANDLE console) {
  auto object = ReferenceFile(console);
  if (!object) return nullptr;
  if (!isatty(object->fd)) {
    Fail(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return object;
}

}  // namespace

HANDLE GetStdHandle(DWORD which) {
  if (which != STD_INPUT_HANDLE && which != STD_OUTPUT_HANDLE && which != STD_ERROR_HANDLE) {
    Fail(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const int fd = static_cast<int>(STD_INPUT_HANDLE - which);  // -10, -11, -12 -> 0, 1, 2
  // The lock covers lookup, creation and storing, so two threads making the first request together
  // get one handle, not two.
  std::lock_guard<std::mutex> guard(standardLock);
  if (standardHandles[fd]) return standardHandles[fd];
  struct stat st;
  // Nothing is stored here, so a descriptor opened later can still get its handle on another call.
  if (fstat(fd, &st) != 0) return nullptr;
  std::shared_ptr<FileObject> object;
  try {
    object = std::make_shared<FileObject>(fd, S_ISREG(st.st_mode), fd == 0 ? GENERIC_READ : GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, st.st_dev, st.st_ino);
  } catch (const std::bad_alloc&) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return INVALID_HANDLE_VALUE;
  }
  standardHandles[fd] = InsertHandle(object, true);
  return standardHandles[fd];
}

BOOL GetConsoleMode(HANDLE console, DWORD* mode) {
  if (!Terminal(console)) return FALSE;
  if (mode) *mode = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
  return TRUE;
}

BOOL WriteConsoleA(HANDLE console, const void* text, DWORD count, DWORD* written, void* reserved) {
  if (written) *written = 0;
  if (reserved) return Fail(ERROR_INVALID_PARAMETER);
  auto object = Terminal(console);
  if (!object) return FALSE;
  if (!WriteAll(object->fd, static_cast<const char*>(text), count)) return FailFromErrno();
  if (written) *written = count;
  return TRUE;
}

BOOL WriteConsoleW(HANDLE console, const void* text, DWORD count, DWORD* written, void* reserved) {
  if (written) *written = 0;
  if (reserved) return Fail(ERROR_INVALID_PARAMETER);
  auto object = Terminal(console);
  if (!object) return FALSE;
  // The conversion treats length 0 as an error, so an empty write has to succeed before reaching
  // it.
  if (count == 0) return TRUE;
  const auto* wide = static_cast<const WCHAR*>(text);
  // A count above 0x7FFFFFFF does not fit an int, and -1 would tell the conversion to run to a
  // terminator, so it is refused first.
  const int units = count > 0x7FFFFFFFu ? -1 : static_cast<int>(count);
  if (units < 0) return Fail(ERROR_INVALID_PARAMETER);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, units, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return FALSE;
  std::string utf8;
  try {
    utf8.resize(static_cast<size_t>(bytes));
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY);
  }
  WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8.data(), bytes, nullptr, nullptr);
  if (!WriteAll(object->fd, utf8.data(), utf8.size())) return FailFromErrno();
  // Counts units, not bytes: a single U+20AC sends three bytes and reports 1.
  if (written) *written = count;
  return TRUE;
}

}  // namespace plat
