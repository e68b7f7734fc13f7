/*
 * Checks that a fatal signal is reported through the installed callbacks and that the process
 * still dies of that same signal. The crashing cases run in a child process, where Capture marks
 * the crash record, Report prints it to stderr, and the parent matches the signal and the printed
 * line.
 */
#include "platform/crash_signals.h"

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/tests/wait_helpers.h"
#include "platform/wait.h"

namespace plat {
namespace {

// Reports each crash on stderr, from the crash thread.
void Report(const CrashInfo& crash) {
  fprintf(stderr, "crash handled: signal %d thread %u text %d\n", crash.signal, crash.threadId,
          static_cast<int>(crash.operationText[0]));
}

// 'T' is 84, so "text 84" proves that this ran before Report. With a null capture the field stays
// 0.
void Capture(CrashInfo* crash) { crash->operationText[0] = u'T'; }

void Fault() {
  // The page allows no access, so the store below raises SIGSEGV; volatile keeps it from being
  // optimised away.
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile int*>(page) = 1;
}

class CrashSignals : public ::testing::Test {
 protected:
  // Runs the child by starting the test binary afresh, since forking a process that has threads is
  // unreliable.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CrashSignals, FaultIsHandedToTheCrashThreadThenKillsTheProcess) {
  EXPECT_EXIT(
      {
        InstallCrashHandling(Report, Capture);
        Fault();
      },
      ::testing::KilledBySignal(SIGSEGV), "crash handled: signal 11 thread [0-9]+ text 84");
}

TEST_F(CrashSignals, AbortIsHandled) {
  EXPECT_EXIT(
      {
        InstallCrashHandling(Report, Capture);
        abort();
      },
      ::testing::KilledBySignal(SIGABRT), "crash handled: signal 6");
}

// A crash in a thread of ours is reported once, with that thread's id.
TEST_F(CrashSignals, ThreadCrashIsReportedOnce) {
  // The anchors ^ and $ allow exactly one report line.
  EXPECT_EXIT(
      {
        InstallCrashHandling(Report, nullptr);
        HANDLE thread = testing::StartThread([] { return Fault(), DWORD{0}; });
        WaitForSingleObject(thread, INFINITE);
      },
      ::testing::KilledBySignal(SIGSEGV), "^crash handled: signal 11 thread [1-9][0-9]* text 0\n$");
}

TEST(CrashHandling, InstallAndRemove) {
  EXPECT_TRUE(InstallCrashHandling(Report, nullptr));
  EXPECT_TRUE(CrashHandlingInstalled());
  // Installing twice succeeds, and one removal undoes both.
  EXPECT_TRUE(InstallCrashHandling(Report, nullptr));
  RemoveCrashHandling();
  EXPECT_FALSE(CrashHandlingInstalled());
}

}  // namespace
}  // namespace plat
