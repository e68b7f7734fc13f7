/*
 * Translates a POSIX signal and its saved registers into a Windows exception record and CPU
 * context. The signal, with its code or fault address where that matters, selects the status; the
 * registers are then copied whatever the signal was. Both outputs are cleared first, so a field
 * that is not filled in reads as zero.
 */
#include "platform/crash_context.h"

#include <cstring>

namespace plat {

namespace {

// The page-fault error code: bit 1 is set for a write.
constexpr uint64_t kPisanje = 2;
// A fault this close to the stack pointer is the guard page of a full stack.
constexpr uint64_t kObmocjeSklada = 65536;

uint32_t CodeOfFpe(int code) {
  switch (code) {
    case FPE_INTDIV: return STATUS_INTEGER_DIVIDE_BY_ZERO;
    case FPE_INTOVF: return STATUS_INTEGER_OVERFLOW;
    case FPE_FLTDIV: return STATUS_FLOAT_DIVIDE_BY_ZERO;
    case FPE_FLTOVF: return STATUS_FLOAT_OVERFLOW;
    case FPE_FLTUND: return STATUS_FLOAT_UNDERFLOW;
    case FPE_FLTRES: return STATUS_FLOAT_INEXACT_RESULT;
    // Also takes the codes without a case of their own, such as FPE_FLTINV.
    default: return STATUS_FLOAT_INVALID_OPERATION;
  }
}

}  // namespace

void ExceptionFromCrash(const CrashInfo& crash, EXCEPTION_RECORD* record, CONTEXT* context) {
  const greg_t* g = crash.context.uc_mcontext.gregs;
  memset(record, 0, sizeof *record);
  memset(context, 0, sizeof *context);

  const uint64_t rip = static_cast<uint64_t>(g[REG_RIP]);
  const uint64_t rsp = static_cast<uint64_t>(g[REG_RSP]);
  const uint64_t naslov = reinterpret_cast<uint64_t>(crash.address);
  record->ExceptionAddress = rip;
  switch (crash.signal) {
    case SIGSEGV:
    case SIGBUS: {
      // A stack overflow is inferred from distance: with rsp at 0x50000, addresses 0x40000 to
      // 0x5FFFF count. Adding to the address instead of subtracting from rsp keeps a small rsp
      // from wrapping below zero. SIGBUS never qualifies.
      const bool sklad = crash.signal == SIGSEGV && naslov + kObmocjeSklada >= rsp && naslov < rsp + kObmocjeSklada;
      record->ExceptionCode =
          sklad ? STATUS_STACK_OVERFLOW : crash.signal == SIGSEGV ? STATUS_ACCESS_VIOLATION : STATUS_IN_PAGE_ERROR;
      // The access kind: 8 for an instruction fetch, 1 for a write, 0 for a read. Equality with
      // rip is tested first, since a jump to a bad address faults on the fetch itself.
      const uint64_t vrsta = naslov == rip ? 8 : (static_cast<uint64_t>(g[REG_ERR]) & kPisanje) ? 1 : 0;
      record->NumberParameters = 2;
      record->ExceptionInformation[0] = vrsta;
      record->ExceptionInformation[1] = naslov;
      break;
    }
    case SIGILL:
      record->ExceptionCode = crash.code == ILL_PRVOPC ? STATUS_PRIVILEGED_INSTRUCTION : STATUS_ILLEGAL_INSTRUCTION;
      break;
    case SIGFPE: record->ExceptionCode = CodeOfFpe(crash.code); break;
    default: record->ExceptionCode = STATUS_FATAL_APP_EXIT; break;
  }

  context->ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER | CONTEXT_SEGMENTS | CONTEXT_FLOATING_POINT;
  context->Rax = g[REG_RAX];
  context->Rcx = g[REG_RCX];
  context->Rdx = g[REG_RDX];
  context->Rbx = g[REG_RBX];
  context->Rsp = rsp;
  context->Rbp = g[REG_RBP];
  context->Rsi = g[REG_RSI];
  context->Rdi = g[REG_RDI];
  context->R8 = g[REG_R8];
  context->R9 = g[REG_R9];
  context->R10 = g[REG_R10];
  context->R11 = g[REG_R11];
  context->R12 = g[REG_R12];
  context->R13 = g[REG_R13];
  context->R14 = g[REG_R14];
  context->R15 = g[REG_R15];
  context->Rip = rip;
  context->EFlags = static_cast<uint32_t>(g[REG_EFL]);
  // cs, gs and fs in the low three 16-bit parts; ds, es and ss are not kept.
  const uint64_t segmenti = static_cast<uint64_t>(g[REG_CSGSFS]);
  // A value of 0x000300020001 gives cs 1, gs 2 and fs 3.
  context->SegCs = static_cast<uint16_t>(segmenti);
  context->SegGs = static_cast<uint16_t>(segmenti >> 16);
  context->SegFs = static_cast<uint16_t>(segmenti >> 32);
  // Without saved floating-point state, FltSave and MxCsr keep their zeros.
  if (crash.hasFloatingPoint) {
    memcpy(&context->FltSave, crash.floatingPoint, sizeof context->FltSave);
    context->MxCsr = context->FltSave.MxCsr;
  }
}

}  // namespace plat
