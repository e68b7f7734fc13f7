/*
 * Tests the registry functions from the API down to the hive files on disk, one for the machine
 * and one for the user, whose paths come from the fixture. Calls go through key handles that carry
 * access rights and a 32 or 64 bit view, and the tests compare the results with the text of the
 * files or change the files behind the API's back. Further tests cover two processes writing at
 * once, the permissions a machine hive needs, damaged files, and notifications with and without an
 * event. Helpers for setting values and creating keys keep the calls short.
 */
#include "platform/registry.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/reg_tree.h"
#include "platform/sync.h"
#include "platform/tests/registry_test_fixture.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {
namespace {

using Registry = RegistryFixture;

LSTATUS SetDword(HKEY key, const char16_t* name, DWORD value) {
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
}

LSTATUS SetText(HKEY key, const char16_t* name, std::u16string text) {
  // The size is in bytes and includes the terminating zero: 8 letters give (8 + 1) * 2 = 18.
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * 2));
}

HKEY Create(HKEY root, const char16_t* path, REGSAM access = KEY_ALL_ACCESS,
            DWORD* disposition = nullptr) {
  // A failure is recorded but does not stop the test, and the caller then gets whatever the call
  // left in key. A handle returned from here is the caller's to close.
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, access, nullptr, &key, disposition), 0);
  return key;
}

TEST_F(Registry, RootKeysHaveTheWindowsValues) {
  // The 32 bit value 0x80000001 with its sign extended to 64 bits, as Windows defines the
  // constant.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(HKEY_CURRENT_USER), uintptr_t{0xFFFFFFFF80000001});
  EXPECT_EQ(reinterpret_cast<uintptr_t>(HKEY_LOCAL_MACHINE), uintptr_t{0xFFFFFFFF80000002});
  // Closing a predefined root succeeds, so callers need not tell it from an opened key.
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), 0);
}

TEST_F(Registry, ValuesPersistAndNamesIgnoreCaseButKeepIt) {
  DWORD disposition = 0;
  HKEY key =
      Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel\\Tarvek\\LTXOdj", KEY_ALL_ACCESS, &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(SetText(key, u"PotZbirke", u"/srv/čšž"), 0);
  EXPECT_EQ(SetDword(key, u"SlovarVPomnilniku", 1), 0);
  EXPECT_EQ(SetDword(key, u"SLOVARVPOMNILNIKU", 2), 0);  // same value, name keeps its case
  EXPECT_EQ(RegCloseKey(key), 0);

  // The file is read while the process is still running, so the values must be on disk by now
  // without RegFlushKey. The second write changed the number to 2 but kept the spelling and the
  // place of the first.
  std::string file = ReadFile(MachineFile());
  EXPECT_NE(file.find("[SOFTWARE\\Korvel\\Tarvek\\LTXOdj]\n\"PotZbirke\"=sz:\"/srv/čšž\"\n"
                      "\"SlovarVPomnilniku\"=dword:00000002\n"),
            std::string::npos)
      << file;

  HKEY again =
      Create(HKEY_LOCAL_MACHINE, u"software\\KORVEL\\tarvek\\ltxodj", KEY_ALL_ACCESS, &disposition);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  DWORD type = 0, size = 0;
  // Without a data buffer the call just reports type and size, here 9 units or 18 bytes.
  ASSERT_EQ(RegQueryValueExW(again, u"potzbirke", nullptr, &type, nullptr, &size), 0);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 18u);
  char16_t text[9];
  // Four bytes are too few for the 18, so the call must fail and put the needed size into small.
  DWORD small = 4;
  EXPECT_EQ(
      RegQueryValueExW(again, u"potzbirke", nullptr, &type, reinterpret_cast<BYTE*>(text), &small),
      ERROR_MORE_DATA);
  EXPECT_EQ(small, 18u);
  // size still holds 18 from the query above, which is exactly the size of text.
  EXPECT_EQ(
      RegQueryValueExW(again, u"potzbirke", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
      0);
  EXPECT_EQ(std::u16string(text), u"/srv/čšž");
  EXPECT_EQ(RegQueryValueExW(again, u"missing", nullptr, &type, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  // A null name asks for the key's default value, which was not set here.
  EXPECT_EQ(RegQueryValueExW(again, nullptr, nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);

  char16_t name[64];
  DWORD length = 64;
  ASSERT_EQ(RegEnumValueW(again, 1, name, &length, nullptr, &type, nullptr, nullptr), 0);
  EXPECT_EQ(std::u16string(name), u"SlovarVPomnilniku");
  // The length comes back in characters without the zero, unlike the byte size of a queried value,
  // which includes it.
  EXPECT_EQ(length, 17u);
  length = 64;
  EXPECT_EQ(RegEnumValueW(again, 2, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegCloseKey(again), 0);

  HKEY software = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software", 0, KEY_READ, &software), 0);
  // Set anew before each enumeration, since the call takes the room from length and writes the
  // name's length back into it.
  length = 64;
  ASSERT_EQ(RegEnumKeyExW(software, 0, name, &length, nullptr, nullptr, nullptr, nullptr), 0);
  // The key was later opened in capitals, but the spelling it was created with is the one kept.
  EXPECT_EQ(std::u16string(name), u"Korvel");
  length = 6;  // no room for the zero
  EXPECT_EQ(RegEnumKeyExW(software, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);
  length = 64;
  EXPECT_EQ(RegEnumKeyExW(software, 1, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegCloseKey(software), 0);
}

TEST_F(Registry, MissingKeysAndBadHandles) {
  // Starts as a value that is not null, so the check below proves that a failed open clears it.
  HKEY key = reinterpret_cast<HKEY>(uintptr_t{1});
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Nothing", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\Lead", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
  SetLastError(1234);
  EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(uintptr_t{4000})), ERROR_INVALID_HANDLE);
  EXPECT_EQ(GetLastError(), 1234u);  // errors come back as results only
  // The two view flags contradict each other, so the call is refused before it matters that X does
  // not exist.
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"X", 0, KEY_READ | KEY_WOW64_32KEY | KEY_WOW64_64KEY,
                          &key),
            ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, ThirtyTwoBitViewOfMachineSoftwareIsRedirected) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel", KEY_ALL_ACCESS | KEY_WOW64_32KEY);
  EXPECT_EQ(SetDword(key, u"v", 32), 0);
  // No view flag is passed here, yet the subkey must land below WOW6432Node like its parent.
  HKEY sub = Create(key, u"Tarvek");  // a handle keeps its view
  EXPECT_EQ(RegCloseKey(sub), 0);
  EXPECT_EQ(RegCloseKey(key), 0);
  HKEY found = nullptr;
  // The same path in the default view must not show what was written through the 32 bit view.
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel", 0, KEY_READ, &found),
            ERROR_FILE_NOT_FOUND);
  // The redirected keys are ordinary ones under WOW6432Node and can be reached there by their full
  // path.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\WOW6432Node\\Korvel\\Tarvek", 0, KEY_READ,
                          &found),
            0);
  EXPECT_EQ(RegCloseKey(found), 0);
  ASSERT_EQ(
      RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Korvel", 0, KEY_READ | KEY_WOW64_32KEY, &found),
      0);
  EXPECT_EQ(RegCloseKey(found), 0);

  // The user hive has one view.
  key = Create(HKEY_CURRENT_USER, u"Software\\Korvel", KEY_ALL_ACCESS | KEY_WOW64_32KEY);
  EXPECT_EQ(RegCloseKey(key), 0);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Korvel", 0, KEY_READ, &found), 0);
  EXPECT_EQ(RegCloseKey(found), 0);
  // The plain path in the file shows that the 32 bit flag had no effect on the user hive.
  EXPECT_NE(ReadFile(UserFile()).find("[Software\\Korvel]"), std::string::npos);
}

TEST_F(Registry, AccessRightsOfTheHandleAreEnforced) {
  HKEY key = Create(HKEY_CURRENT_USER, u"A");
  EXPECT_EQ(RegCloseKey(key), 0);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"A", 0, KEY_READ, &key), 0);
  EXPECT_EQ(SetDword(key, u"x", 1), ERROR_ACCESS_DENIED);
  HKEY sub = nullptr;
  // The right to create a subkey comes from the handle of the parent, which is open for reading
  // here.
  EXPECT_EQ(RegCreateKeyExW(key, u"B", 0, nullptr, 0, KEY_READ, nullptr, &sub, nullptr),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegCloseKey(key), 0);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"A", 0, KEY_WRITE, &key), 0);
  DWORD size = 0;
  // The value x does not exist, because its write was refused above. Access denied instead of not
  // found shows that rights are checked before the lookup.
  EXPECT_EQ(RegQueryValueExW(key, u"x", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  EXPECT_EQ(SetDword(key, u"x", 1), 0);
  EXPECT_EQ(RegCloseKey(key), 0);
}

TEST_F(Registry, DeletedKeysAndTheirHandles) {
  HKEY parent = Create(HKEY_CURRENT_USER, u"P");
  // One call creates both C and D, and the handle is for D, the deepest.
  HKEY child = Create(parent, u"C\\D");
  EXPECT_EQ(RegDeleteKeyW(parent, u"C"), ERROR_ACCESS_DENIED);  // still has a subkey
  EXPECT_EQ(RegDeleteKeyW(parent, u"C\\D"), 0);
  EXPECT_EQ(RegDeleteKeyW(parent, u"C\\D"), ERROR_FILE_NOT_FOUND);
  // The handle outlives its key: using it reports the deletion, but it must still be closed, and
  // that succeeds.
  EXPECT_EQ(SetDword(child, u"x", 1), ERROR_KEY_DELETED);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(child, u"x", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(RegFlushKey(child), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(child), 0);
  EXPECT_EQ(SetDword(parent, u"x", 1), 0);
  // Deleting finds the value in any case, x here by the name X. The second attempt shows that it
  // is really gone.
  EXPECT_EQ(RegDeleteValueW(parent, u"X"), 0);
  EXPECT_EQ(RegDeleteValueW(parent, u"X"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegFlushKey(parent), 0);
  EXPECT_EQ(RegCloseKey(parent), 0);
  EXPECT_EQ(RegCloseKey(parent), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, AChangeByAnotherProcessIsSeen) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, u"K");
  EXPECT_EQ(SetDword(key, u"a", 1), 0);
  // Replaces the whole file while key stays open. The handle must serve the new contents, so a is
  // gone and b has appeared.
  WriteFile(MachineFile(), "#tavrin-registry 1\n[K]\n\"b\"=dword:00000007\n#end\n");
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"a", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExW(key, u"b", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
            0);
  EXPECT_EQ(value, 7u);
  EXPECT_EQ(RegCloseKey(key), 0);
}

// A write changes one value but the hive is stored as a whole file. Without a lock around reading,
// changing and writing, one process would overwrite what the other had just added.
TEST_F(Registry, TwoProcessesWritingAtOnceLoseNothing) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, u"Shared");
  constexpr int kEach = 40;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      int failures = 0;
      for (int i = 0; i < kEach; ++i) {
        // The second character runs from '0' to '0' + 39 = 'W'. It stays below the small letters,
        // so no two names differ only in case, and the first letter keeps the two children apart.
        std::u16string name =
            (c ? u"b" : u"a") + std::u16string(1, static_cast<char16_t>(u'0' + i));
        failures += SetDword(key, name.c_str(), static_cast<DWORD>(i)) != 0;
      }
      // At most 40 failures, which fits the eight bits of an exit status. _exit keeps the child
      // from running the rest of the tests or the parent's exit handlers.
      _exit(failures);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  char16_t name[16];
  DWORD count = 0;
  for (;; ++count) {
    // Given anew on each pass because the call replaces it with the length of the name found.
    DWORD length = 16;
    if (RegEnumValueW(key, count, name, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
  }
  // The parent counts through a handle opened before the fork, so it must also notice that the
  // file has changed since: 2 * 40 = 80 values.
  EXPECT_EQ(count, 2u * kEach);
  EXPECT_EQ(RegCloseKey(key), 0);
}

TEST_F(Registry, ABrokenHiveIsReportedAndNeverWrittenOver) {
  // The text breaks off inside a key line, and #end is missing. The part before it is well formed,
  // yet must not be used.
  const std::string broken = "#tavrin-registry 1\n[K]\n\"PotZbirke\"=sz:\"/data\"\n[K\\Sub";
  WriteFile(MachineFile(), broken);
  // Gives the file an accepted mode, so that the refusals below come from its contents and not
  // from its permissions.
  chmod(MachineFile().c_str(), 0644);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"K", 0, KEY_READ, &key), ERROR_REGISTRY_CORRUPT);
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_REGISTRY_CORRUPT);
  EXPECT_EQ(SetDword(HKEY_LOCAL_MACHINE, u"x", 1), ERROR_REGISTRY_CORRUPT);
  // Byte for byte the same after the failed open, create and write, so what is left in the file
  // can still be rescued by hand.
  EXPECT_EQ(ReadFile(MachineFile()), broken);
  // The user hive is a separate file and still works.
  key = Create(HKEY_CURRENT_USER, u"K");
  EXPECT_EQ(RegCloseKey(key), 0);
}

// "k\\k\\..." with `levels` names.
std::u16string DeepPath(size_t levels) {
  // The path has at least one name: 0 and 1 both give "k".
  std::u16string path = u"k";
  for (size_t i = 1; i < levels; ++i) path += u"\\k";
  return path;
}

TEST_F(Registry, KeysDeeperThanTheLimitAreRefusedAndNeverLoaded) {
  HKEY key = nullptr;
  // Exactly the limit is still allowed; one more name is refused below.
  key = Create(HKEY_CURRENT_USER, DeepPath(kRegMaxKeyDepth).c_str());
  EXPECT_EQ(RegCloseKey(key), 0);
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, DeepPath(kRegMaxKeyDepth + 1).c_str(), 0, nullptr,
                            0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(key, nullptr);
  // Relative to an open key the depth still counts from the hive's root.
  key = Create(HKEY_CURRENT_USER, DeepPath(kRegMaxKeyDepth - 1).c_str());
  HKEY deeper = nullptr;
  EXPECT_EQ(RegCreateKeyExW(key, u"x\\y", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &deeper, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCloseKey(key), 0);

  // A file holding a deeper key (written by hand or by a fault) is damaged:
  // refused on every load, never a crash of the process.
  std::string deep = "#tavrin-registry 1\n[k";
  // Starts at 1 because the opening text already has the first k, which makes 300,000 levels.
  for (int i = 1; i < 300000; ++i) deep += "\\k";
  deep += "]\n#end\n";
  WriteFile(MachineFile(), deep);
  chmod(MachineFile().c_str(), 0644);
  // The added newline after #end is allowed by the format, so the second load has to fail for the
  // depth again.
  for (int load = 0; load < 2; ++load) {
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"k", 0, KEY_READ, &key), ERROR_REGISTRY_CORRUPT);
    WriteFile(MachineFile(), deep + "\n");  // changed on disk: read again
  }
}

TEST_F(Registry, MachineHiveMustBeWritableByItsOwnerOnly) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, u"K");
  EXPECT_EQ(RegCloseKey(key), 0);
  struct stat st;
  ASSERT_EQ(stat(MachineFile().c_str(), &st), 0);
  // Readable by everyone but writable by the owner alone, as the later opens require.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  ASSERT_EQ(stat(MachineFolder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 022, 0u);

  // Each mode is put back before the next one is tried, so a refusal has one cause at a time.
  ASSERT_EQ(chmod(MachineFile().c_str(), 0666), 0);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"K", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
  ASSERT_EQ(chmod(MachineFile().c_str(), 0644), 0);
  ASSERT_EQ(chmod(MachineFolder().c_str(), 0777), 0);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"K", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
  ASSERT_EQ(chmod(MachineFolder().c_str(), 0755), 0);
  // With both modes restored the key opens again: a refusal does not stick and has not damaged the
  // hive.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"K", 0, KEY_READ, &key), 0);
  EXPECT_EQ(RegCloseKey(key), 0);

  // A folder others may write to is refused before a hive file is made in it.
  std::filesystem::remove(MachineFile());
  ASSERT_EQ(chmod(MachineFolder().c_str(), 0777), 0);
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"K", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_ACCESS_DENIED);
  // The refusal must come before anything is written, so no file may be left behind.
  EXPECT_FALSE(std::filesystem::exists(MachineFile()));
  ASSERT_EQ(chmod(MachineFolder().c_str(), 0755), 0);
  key = Create(HKEY_LOCAL_MACHINE, u"K");
  EXPECT_EQ(RegCloseKey(key), 0);

  // A hive file that is a symbolic link is refused as well.
  std::filesystem::rename(MachineFile(), MachineFolder() + "/real.reg");
  // The target is the valid hive just moved aside, so the link itself is the reason for the
  // refusal.
  std::filesystem::create_symlink(MachineFolder() + "/real.reg", MachineFile());
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"K", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
}

TEST_F(Registry, AWaitEndsWithAMatchingChange) {
  HKEY key = Create(HKEY_CURRENT_USER, u"Watched");
  HKEY sub = Create(key, u"Sub");
  std::atomic<bool> done{false};
  // Written by the waiter and read after join, so it needs no atomic, unlike done, which the loop
  // reads while the waiter runs.
  LSTATUS result = -1;
  std::thread waiter([&] {
    // The last argument makes the call block until a change. TRUE before the filter includes
    // subkeys, which is why writes to Sub can end it.
    result = RegNotifyChangeKeyValue(key, TRUE, REG_NOTIFY_CHANGE_LAST_SET, nullptr, FALSE);
    done = true;
  });
  // The waiter may not be waiting yet: change until it has seen a change.
  for (DWORD i = 0; !done; ++i) EXPECT_EQ(SetDword(sub, u"x", i), 0);
  waiter.join();
  EXPECT_EQ(result, 0);
  for (HKEY k : {sub, key}) EXPECT_EQ(RegCloseKey(k), 0);
}

TEST_F(Registry, ChangesThatDoNotMatchLeaveTheWaitToTheClose) {
  HKEY key = Create(HKEY_CURRENT_USER, u"Watched");
  HKEY other = Create(HKEY_CURRENT_USER, u"Other");
  LSTATUS result = -1;
  std::thread waiter([&] {
    // Without the subtree and with the filter set to values, none of the three changes below may
    // end the wait.
    result = RegNotifyChangeKeyValue(key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, nullptr, FALSE);
  });
  EXPECT_EQ(SetDword(other, u"x", 1), 0);  // another key
  HKEY sub = Create(key, u"Sub");          // a name change, not a value
  EXPECT_EQ(SetDword(sub, u"x", 1), 0);    // below the key, subtree not watched
  EXPECT_EQ(RegCloseKey(key), 0);          // ends the wait
  waiter.join();
  // The check asks just for a nonzero result, because the thread may reach the call before or
  // after the key is closed.
  EXPECT_NE(result, 0);
  for (HKEY k : {sub, other}) EXPECT_EQ(RegCloseKey(k), 0);
}

TEST_F(Registry, ANotificationSignalsItsEventOnce) {
  HKEY key = Create(HKEY_CURRENT_USER, u"Watched");
  // Manual reset keeps the signal through the waits, so the test has to clear it before looking
  // for a second one.
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  // With TRUE at the end the call returns at once and the event reports the change later.
  ASSERT_EQ(RegNotifyChangeKeyValue(key, FALSE, REG_NOTIFY_CHANGE_NAME, event, TRUE), 0);
  EXPECT_EQ(SetDword(key, u"x", 1), 0);  // a value: not a name change
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  HKEY sub = Create(key, u"Sub");
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  ASSERT_TRUE(ResetEvent(event));
  // Deleting a subkey is a name change and would match, but a registration serves for one change
  // and has to be made again.
  EXPECT_EQ(RegDeleteKeyW(key, u"Sub"), 0);  // the notification was used up
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);

  // Closing the key signals a pending notification.
  ASSERT_EQ(RegNotifyChangeKeyValue(key, TRUE, REG_NOTIFY_CHANGE_LAST_SET, event, TRUE), 0);
  // The registration belongs to key, so closing the handle of a subkey must leave it pending.
  EXPECT_EQ(RegCloseKey(sub), 0);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  EXPECT_EQ(RegCloseKey(key), 0);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(CloseHandle(event));
  // Without an event an asynchronous request would have no way to report the change, so it is
  // refused.
  EXPECT_EQ(RegNotifyChangeKeyValue(HKEY_CURRENT_USER, TRUE, REG_NOTIFY_CHANGE_NAME, nullptr, TRUE),
            ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace plat
