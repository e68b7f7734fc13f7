// The event log: event sources and reports, over syslog.
//
// A source is a handle (RegisterEventSourceW); each report becomes one
// syslog message under the source's name (facility daemon, with the process
// id). Windows formats a report when someone reads it, from the message file
// registered for the source; here the text is made at report time from the
// program's own message table (RT_MESSAGETABLE 1): the event id's message
// with %1, %2, ... replaced by the insertion strings ("%%" is a percent
// sign). Without a message the insertion strings stand alone. The text
// starts with the event id as the event viewer shows it (its low 16 bits) in
// brackets; line breaks become blanks, so that one report stays one line.
// The event type sets the priority: error LOG_ERR, warning LOG_WARNING,
// information LOG_INFO, success LOG_NOTICE, audit success LOG_INFO, audit
// failure LOG_WARNING. Raw data are not logged.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat {

enum : WORD {
  EVENTLOG_SUCCESS = 0x0000,
  EVENTLOG_ERROR_TYPE = 0x0001,
  EVENTLOG_WARNING_TYPE = 0x0002,
  EVENTLOG_INFORMATION_TYPE = 0x0004,
  EVENTLOG_AUDIT_SUCCESS = 0x0008,
  EVENTLOG_AUDIT_FAILURE = 0x0010,
};

constexpr DWORD RPC_S_UNKNOWN_IF = 1717;

// Only the local machine (server null or empty; else 1722).
HANDLE RegisterEventSourceW(const WCHAR* server, const WCHAR* source);
BOOL DeregisterEventSource(HANDLE source);
// ERROR_INVALID_HANDLE for a handle that is no open source.
BOOL ReportEventW(HANDLE source, WORD type, WORD category, DWORD eventId, const void* userSid,
                  WORD numStrings, DWORD dataSize, const WCHAR** strings, const void* rawData);

// One report as it goes out.
struct EventLogEntry {
  std::string source;  // UTF-8
  WORD type;
  int priority;  // syslog priority
  DWORD eventId;
  WORD category;
  std::string text;  // UTF-8, as logged
};

// While set, every report is also written to standard error as one line,
// "source: text" (the console, where nobody may be reading the system log,
// or a machine whose system log cannot be reached). Off at start.
void SetEventLogEcho(bool echo);
// Whether the system log's socket (/dev/log) takes a connection; without
// one, syslog drops every report silently.
bool SystemLogReachable();

// A capture sink for tests: while one is set, reports go to it instead of
// syslog. Null restores syslog.
using EventLogSink = void (*)(void* context, const EventLogEntry& entry);
void SetEventLogSink(EventLogSink sink, void* context);

}  // namespace plat
