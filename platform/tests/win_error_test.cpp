/*
 * Checks the translation of errno and getaddrinfo results into Windows error numbers. File and
 * socket calls have separate mappings because the same errno can need a different number: EPIPE
 * becomes ERROR_BROKEN_PIPE for files but WSAECONNRESET for sockets. A caller therefore has to
 * choose the function that fits the call that failed.
 */
#include "platform/win_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <netdb.h>

namespace plat {
namespace {

TEST(WinError, ErrnoOfFileCallsMapsToWindowsNumbers) {
  // Several errno values may share one number, as EMFILE and ENFILE do, so the mapping cannot be
  // reversed.
  const struct { int err; DWORD win; } cases[] = {
      {0, ERROR_SUCCESS},
      {ENOENT, ERROR_FILE_NOT_FOUND},
      {ENOTDIR, ERROR_PATH_NOT_FOUND},
      {EACCES, ERROR_ACCESS_DENIED},
      {EPERM, ERROR_ACCESS_DENIED},
      {EBADF, ERROR_INVALID_HANDLE},
      {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
      {EROFS, ERROR_WRITE_PROTECT},
      {EBUSY, ERROR_SHARING_VIOLATION},
      {EWOULDBLOCK, ERROR_LOCK_VIOLATION},
      {EEXIST, ERROR_ALREADY_EXISTS},
      {ENOSPC, ERROR_DISK_FULL},
      {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
      {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
      {EINVAL, ERROR_INVALID_PARAMETER},
      {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
      {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
      {EPIPE, ERROR_BROKEN_PIPE},
      {EIO, ERROR_READ_FAULT},
      {ENOSYS, ERROR_NOT_SUPPORTED},
      {EILSEQ, ERROR_NO_UNICODE_TRANSLATION},
      {EXDEV, ERROR_NOT_SAME_DEVICE},
  };
  for (const auto& c : cases) EXPECT_EQ(Win32FromErrno(c.err), c.win) << "errno " << c.err;
}

TEST(WinError, ErrnoOfSocketCallsMapsToSocketNumbers) {
  const struct { int err; DWORD wsa; } cases[] = {
      {ECONNREFUSED, WSAECONNREFUSED}, {ECONNRESET, WSAECONNRESET},
      {EPIPE, WSAECONNRESET},          {ETIMEDOUT, WSAETIMEDOUT},
      {EADDRINUSE, WSAEADDRINUSE},     {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
      {ENOTCONN, WSAENOTCONN},         {EAFNOSUPPORT, WSAEAFNOSUPPORT},
      {EWOULDBLOCK, WSAEWOULDBLOCK},   {EINTR, WSAEINTR},
      {ENOTSOCK, WSAENOTSOCK},         {ECONNABORTED, WSAECONNABORTED},
  };
  for (const auto& c : cases) EXPECT_EQ(WsaFromErrno(c.err), c.wsa) << "errno " << c.err;
  EXPECT_EQ(WsaFromGaiError(EAI_NONAME, 0), WSAHOST_NOT_FOUND);
  EXPECT_EQ(WsaFromGaiError(EAI_AGAIN, 0), WSATRY_AGAIN);
  // EAI_SYSTEM only says that the cause is in errno, so the second argument decides the result,
  // and ECONNREFUSED gives the same number as in the table above.
  EXPECT_EQ(WsaFromGaiError(EAI_SYSTEM, ECONNREFUSED), WSAECONNREFUSED);
}

}  // namespace
}  // namespace plat
