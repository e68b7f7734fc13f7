/*
 * Turns each report into one line of text and hands it to the sink or to syslog, with an optional
 * copy on standard error. ReportEventW resolves the handle to its source name, fills the insertion
 * strings into the message found in the program's message table, or joins the strings when there
 * is no message. The text is built without gLock; the echo, the sink call and syslog run under it,
 * so reports go out one at a time and the setters wait for a report in progress.
 */
#include "platform/event_log.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/codepage.h"
#include "platform/reg_text.h"
#include "platform/system_locale.h"
#include "platform/resources.h"
#include "platform/service_control.h"
#include "platform/win_error.h"

namespace plat {

namespace {

class EventSource : public KernelObject {
 public:
  explicit EventSource(std::string n) : name(std::move(n)) {}
  std::string name;
};

std::mutex gLock;
EventLogSink gSink = nullptr;  // under gLock
void* gSinkContext = nullptr;
// openlog keeps the identity's address: each name is kept for the process.
std::set<std::string> gIdentities;
// The element of gIdentities last given to openlog. Set elements do not move, so comparing
// addresses shows whether the source changed.
const std::string* gOpened = nullptr;
bool gEcho = false;  // under gLock

// Best effort: an error other than EINTR ends the output, and the caller is not told, so a failed
// echo does not fail the report.
void WriteAll(int fd, const std::string& s) {
  for (size_t done = 0; done < s.size();) {
    const ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

int Priority(WORD type) {
  switch (type) {
    case EVENTLOG_ERROR_TYPE: return LOG_ERR;
    case EVENTLOG_WARNING_TYPE:
    case EVENTLOG_AUDIT_FAILURE: return LOG_WARNING;
    case EVENTLOG_SUCCESS: return LOG_NOTICE;
    default: return LOG_INFO;
  }
}

// Copied bytewise because p need not be aligned for a uint32_t.
uint32_t Read32(const BYTE* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// The message of an id in the program's message table.
bool FindMessage(DWORD id, std::u16string* text) {
  HRSRC resource = FindResourceExW(nullptr, RT_MESSAGETABLE, 1, LANG_USER_DEFAULT);
  if (!resource) return false;
  const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
  const DWORD size = SizeofResource(nullptr, resource);
  if (!data || size < 4) return false;
  // The table begins with a block count; each 12-byte block then gives its lowest id, its highest
  // id and the offset of its first entry, counted from the start of the table.
  const uint32_t blocks = Read32(data);
  for (uint32_t b = 0; b < blocks && 4 + (b + 1) * 12 <= size; ++b) {
    const BYTE* block = data + 4 + b * 12;
    const uint32_t low = Read32(block), high = Read32(block + 4);
    uint32_t offset = Read32(block + 8);
    if (id < low || id > high) continue;
    // Entries vary in length, so the wanted one is reached by stepping through the block: with low
    // 5 and id 7, two entries are skipped.
    for (uint32_t i = low;; ++i) {
      if (offset + 4 > size) return false;
      uint16_t length, flags;
      std::memcpy(&length, data + offset, 2);
      std::memcpy(&flags, data + offset + 2, 2);
      // The length includes the 4-byte header, and flag bit 0 marks UTF-16 text. An entry that
      // fails the test ends the search even when it only lies on the way to the wanted one.
      if (length < 4 || offset + length > size || !(flags & 1)) return false;
      if (i == id) {
        text->clear();
        for (uint32_t k = offset + 4; k + 1 < offset + length; k += 2) {
          char16_t u;
          std::memcpy(&u, data + k, 2);
          if (!u) break;
          *text += u;
        }
        return true;
      }
      offset += length;
    }
  }
  return false;
}

// The message with its insertions: %n (1 to 99, an optional !format! after
// it is dropped), %% a percent sign; anything else stays as written.
std::u16string Expand(const std::u16string& message, WORD count, const WCHAR** strings) {
  std::u16string out;
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] != u'%' || i + 1 == message.size()) {
      out += message[i];
      continue;
    }
    if (message[i + 1] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    // At most two digits are taken, so "%123" is insertion 12 followed by a plain 3.
    unsigned n = 0;
    while (j < message.size() && j < i + 3 && message[j] >= u'0' && message[j] <= u'9') n = n * 10 + (message[j++] - u'0');
    // Without a usable string only the '%' is copied here; the digits follow as ordinary
    // characters in the next rounds.
    if (n == 0 || n > count || !strings || !strings[n - 1]) {
      out += message[i];
      continue;
    }
    // Goes straight to the output, so a '%' inside an insertion string is not expanded again.
    out += strings[n - 1];
    // "%1!s!" loses its "!s!"; without a closing '!' the rest stays as text.
    if (j < message.size() && message[j] == u'!') {
      const size_t end = message.find(u'!', j + 1);
      if (end != std::u16string::npos) j = end + 1;
    }
    i = j - 1;
  }
  return out;
}

}  // namespace

HANDLE RegisterEventSourceW(const WCHAR* server, const WCHAR* source) {
  if (server && *server) {
    Fail(RPC_S_SERVER_UNAVAILABLE);
    return nullptr;
  }
  std::string name;
  if (!source || !*source || !regtext::Utf16ToUtf8(source, &name)) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return InsertHandle(std::make_shared<EventSource>(std::move(name)));
}

BOOL DeregisterEventSource(HANDLE source) {
  // The type is checked first, so that a handle to another kind of object is not closed here.
  if (!ReferenceHandleAs<EventSource>(source)) return FALSE;
  return CloseHandle(source);
}

BOOL ReportEventW(HANDLE handle, WORD type, WORD category, DWORD eventId, const void*, WORD numStrings,
                  DWORD, const WCHAR** strings, const void*) {
  auto source = ReferenceHandleAs<EventSource>(handle);
  if (!source) return FALSE;
  if (numStrings && !strings) return Fail(ERROR_INVALID_PARAMETER);
  std::u16string message;
  std::u16string text;
  if (FindMessage(eventId, &message)) {
    text = Expand(message, numStrings, strings);
  } else {
    // A null string still gets its separator: "a", null, "b" become "a" and "b" with two blanks
    // between.
    for (WORD i = 0; i < numStrings; ++i) {
      if (i) text += u' ';
      if (strings[i]) text += strings[i];
    }
  }
  // Done after the expansion, so that line breaks brought in by insertion strings are replaced
  // too.
  for (char16_t& c : text)
    if (c == u'\r' || c == u'\n') c = u' ';
  // A lone surrogate becomes U+FFFD rather than losing the report.
  std::string utf8(text.size() * 3, '\0');
  // Three bytes per unit suffice: a single unit needs at most 3 in UTF-8, a surrogate pair 4 for
  // its two units.
  const int n = text.empty() ? 0
                             : WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                   utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  utf8.resize(n > 0 ? static_cast<size_t>(n) : 0);
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about a
  // literal joined to a string with +.
  std::string shown = "[";
  shown += std::to_string(eventId & 0xFFFF);
  shown += "] ";
  shown += utf8;
  EventLogEntry entry{source->name, type, Priority(type), eventId, category, std::move(shown)};

  std::lock_guard<std::mutex> guard(gLock);
  if (gEcho) {
    std::string line = entry.source;
    line += ": ";
    line += entry.text;
    line += '\n';
    WriteAll(2, line);
  }
  if (gSink) {
    // Called with gLock held, which is not recursive: a sink must not report an event or call the
    // setters itself.
    gSink(gSinkContext, entry);
    return TRUE;
  }
  const std::string& identity = *gIdentities.insert(entry.source).first;
  if (gOpened != &identity) {
    openlog(identity.c_str(), LOG_PID, LOG_DAEMON);
    gOpened = &identity;
  }
  // The text is passed as an argument, not as the format, because it may contain '%'.
  syslog(entry.priority, "%s", entry.text.c_str());
  return TRUE;
}

void SetEventLogEcho(bool echo) {
  std::lock_guard<std::mutex> guard(gLock);
  gEcho = echo;
}

bool SystemLogReachable() {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, "/dev/log", sizeof address.sun_path - 1);
  // syslog tries a datagram socket first, then a stream socket.
  for (int type : {SOCK_DGRAM, SOCK_STREAM}) {
    const int fd = socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    if (connected) return true;
  }
  return false;
}

void SetEventLogSink(EventLogSink sink, void* context) {
  std::lock_guard<std::mutex> guard(gLock);
  gSink = sink;
  gSinkContext = context;
}

}  // namespace plat
