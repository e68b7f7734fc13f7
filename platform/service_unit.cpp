/*
 * Turns a service record into the text of a systemd unit, stores or removes that unit in the unit
 * folder, and runs systemctl. The text is built completely before anything is written, and a
 * record that cannot be expressed as a unit is refused with an error. File names derive from the
 * service name in lower case, so writing and removing agree whatever case the caller uses. An
 * environment variable can redirect the folder, and systemd then counts as not managing the units.
 */
#include "platform/service_unit.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/last_error.h"
#include "platform/reg_text.h"
#include "platform/service_control.h"
#include "platform/win_error.h"

extern char** environ;

namespace plat {

namespace {

char16_t LowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

bool EqualsIgnoringCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Refuses line breaks, which would let a value add lines of its own to the unit, along with other
// ASCII control characters, tabs included, and the Unicode line and paragraph separators.
bool HasControl(const std::u16string& text) {
  for (char16_t c : text)
    if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) return true;
  return false;
}

// A value of a unit line: '%' would start a specifier.
std::string UnitValue(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    // "100%" becomes "100%%", which systemd reads back as a single percent sign.
    if (c == '%') out += '%';
    out += c;
  }
  return out;
}

// One ExecStart word: double-quoted, with the C escapes of systemd, '%' and
// '$' doubled so that neither specifiers nor variables are expanded.
std::string ExecWord(const std::string& utf8) {
  std::string out = "\"";
  // The word a"b$c comes out as "a\"b$$c" with its outer quotes.
  for (char c : utf8) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '%' || c == '$') out += c;
    out += c;
  }
  return out + "\"";
}

// Accepts 1 to 32 characters. Upper case is refused rather than folded, and a digit or '-' may not
// come first.
bool IsLinuxUserName(const std::u16string& name) {
  if (name.empty() || name.size() > 32) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    const bool ok = (c >= u'a' && c <= u'z') || c == u'_' ||
                    (i > 0 && ((c >= u'0' && c <= u'9') || c == u'-'));
    if (!ok) return false;
  }
  return true;
}

// The narrowing cast keeps ASCII only, so callers must pass names already limited to it.
std::string LowerName(const std::u16string& name) {
  std::string out;
  for (char16_t c : name) out += static_cast<char>(LowerAscii(c));
  return out;
}

}  // namespace

std::string ServiceUnitFileName(const std::u16string& name) { return LowerName(name) + ".service"; }

std::vector<std::u16string> SplitCommandLine(const std::u16string& line) {
  std::vector<std::u16string> words;
  std::u16string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char16_t c = line[i];
    if (c == u'\\') {
      // Backslashes are special only before a quote: each pair gives one, and an odd one left over
      // makes the quote literal. Three and a quote give \" as text; four and a quote give two
      // backslashes and switch quoting.
      size_t n = 0;
      while (i + n < line.size() && line[i + n] == u'\\') ++n;
      if (i + n < line.size() && line[i + n] == u'"') {
        word.append(n / 2, u'\\');
        if (n % 2) word += u'"';
        else quoted = !quoted;
        i += n;
      } else {
        word.append(n, u'\\');
        // Stops on the last backslash of the run, since the loop's own ++i steps past it.
        i += n - 1;
      }
      inWord = true;
    } else if (c == u'"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == u' ' || c == u'\t') && !quoted) {
      // inWord rather than the word's length decides, so a pair of quotes with nothing between
      // them still yields an empty argument.
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

bool ServiceUnitText(const ServiceUnitRecord& record, std::string* text) {
  const std::u16string& shown = record.displayName.empty() ? record.name : record.displayName;
  // A backslash at the end of the description would join the next unit line to it. back() needs a
  // non-empty text, so a record without a display name must have a name.
  if (HasControl(shown) || shown.back() == u'\\' || HasControl(record.imagePath))
    return Fail(ERROR_INVALID_PARAMETER);
  std::vector<std::u16string> words = SplitCommandLine(record.imagePath);
  if (words.empty() || words[0].empty() || words[0][0] != u'/') return Fail(ERROR_INVALID_PARAMETER);

  // LocalSystem is root; the two network-less built-in accounts become a
  // user of systemd's own making; any other account is a Linux user.
  std::string user;
  bool dynamicUser = false;
  const std::u16string& account = record.account;
  // user stays empty here, so no User= line is written and the system unit runs as root.
  if (account.empty() || EqualsIgnoringCase(account, u"LocalSystem") ||
      EqualsIgnoringCase(account, u".\\LocalSystem") ||
      EqualsIgnoringCase(account, u"NT AUTHORITY\\SYSTEM")) {
  } else if (EqualsIgnoringCase(account, u"NT AUTHORITY\\NetworkService") ||
             EqualsIgnoringCase(account, u"NT AUTHORITY\\LocalService")) {
    dynamicUser = true;
  } else {
    // Drops a machine or domain part: "BOX\web" becomes "web". An account without a backslash is
    // taken whole.
    const size_t slash = account.rfind(u'\\');
    const std::u16string bare = slash == std::u16string::npos ? account : account.substr(slash + 1);
    if (!IsLinuxUserName(bare)) return Fail(ERROR_INVALID_SERVICE_ACCOUNT);
    user = LowerName(bare);
  }

  std::string keyName, shownUtf8, exec;
  if (!regtext::Utf16ToUtf8(record.name, &keyName) || !regtext::Utf16ToUtf8(shown, &shownUtf8))
    return Fail(ERROR_INVALID_PARAMETER);
  for (const std::u16string& w : words) {
    std::string utf8;
    if (!regtext::Utf16ToUtf8(w, &utf8)) return Fail(ERROR_INVALID_PARAMETER);
    if (!exec.empty()) exec += ' ';
    exec += ExecWord(utf8);
  }
  const std::string state = LowerName(record.name) + "-service";

  std::string t;
  t += "# Exported from the service record HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\" +
       keyName + "\n# by \"reg\"; \"unreg\" removes it. Change the record, not this file.\n";
  t += "[Unit]\nDescription=" + UnitValue(shownUtf8) + "\nAfter=network.target\n\n";
  // With Type=notify systemd treats the start as finished when READY=1 arrives, which the service
  // dispatcher sends.
  t += "[Service]\nType=notify\nExecStart=" + exec + "\n";
  if (record.restart)
    t += "Restart=on-failure\nRestartSec=" + std::to_string(record.restartDelayMs) + "ms\n";
  else
    t += "Restart=no\n";
  if (dynamicUser) t += "DynamicUser=yes\n";
  if (!user.empty()) t += "User=" + user + "\n";
  // Port numbers below 1024 need the capability on Linux.
  t += "AmbientCapabilities=CAP_NET_BIND_SERVICE\n";
  // A folder of the service's own that outlives a stop; it is also the
  // temporary folder, where stored crash reports wait to be sent.
  t += "StateDirectory=" + state + "\nEnvironment=TMPDIR=%S/" + state + "\n\n";
  t += "[Install]\nWantedBy=multi-user.target\n";
  *text = std::move(t);
  return true;
}

std::string ServiceUnitFolder() {
  const char* folder = getenv("TAVRIN_UNIT_DIR");
  std::string f = folder && *folder ? folder : "/etc/systemd/system";
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  return f;
}

// Writes a temporary file in the same folder and renames it over the unit, so a reader sees either
// the old text or the whole new one. The folder must be the same because rename cannot cross file
// systems.
bool WriteServiceUnit(const std::u16string& name, const std::string& text) {
  const std::string folder = ServiceUnitFolder();
  const std::string path = folder + "/" + ServiceUnitFileName(name);
  std::string temp = folder + "/." + ServiceUnitFileName(name) + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return FailFromErrno();
  // mkostemp creates the file readable by its owner alone.
  bool ok = fchmod(fd, 0644) == 0;
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // Flushed before the rename, so a crash cannot leave the unit's name on data that never reached
  // the disk.
  ok = ok && fsync(fd) == 0;
  const int saved = errno;
  close(fd);
  if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
  // close and unlink may both change errno, so the first failure's value is kept and put back for
  // FailFromErrno.
  const int failure = ok ? errno : saved;
  unlink(temp.c_str());
  errno = failure;
  return FailFromErrno();
}

bool RemoveServiceUnit(const std::u16string& name) {
  const std::string path = ServiceUnitFolder() + "/" + ServiceUnitFileName(name);
  // A unit that is already gone counts as removed, so the call can be repeated.
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  return FailFromErrno();
}

bool SystemdManagesUnits() {
  const char* folder = getenv("TAVRIN_UNIT_DIR");
  if (folder && *folder) return false;
  struct stat st;
  // lstat does not follow a symbolic link, so only a real directory counts as a sign of running
  // systemd.
  return geteuid() == 0 && lstat("/run/systemd/system", &st) == 0 && S_ISDIR(st.st_mode);
}

// Waits for systemctl to end and returns its exit code; -1 means it could not be started or waited
// for, or was killed by a signal. No shell is involved, so arguments need no quoting.
int RunSystemctl(const std::vector<std::string>& arguments) {
  const char* program = access("/usr/bin/systemctl", X_OK) == 0 ? "/usr/bin/systemctl" : "/bin/systemctl";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace plat
