// The exception record and the x64 thread context of a crash, as the crash
// report carries them, filled from what the signal handler saw: the signal
// and its code give the exception code and parameters, the saved registers
// and the 512-byte floating-point save image give the context.
#pragma once

#include <cstdint>

#include "platform/crash_signals.h"

namespace plat {

constexpr uint32_t EXCEPTION_MAXIMUM_PARAMETERS = 15;

// Codes a signal maps to.
constexpr uint32_t STATUS_ACCESS_VIOLATION = 0xC0000005u;
constexpr uint32_t STATUS_IN_PAGE_ERROR = 0xC0000006u;
constexpr uint32_t STATUS_ILLEGAL_INSTRUCTION = 0xC000001Du;
constexpr uint32_t STATUS_FLOAT_DIVIDE_BY_ZERO = 0xC000008Eu;
constexpr uint32_t STATUS_FLOAT_INEXACT_RESULT = 0xC000008Fu;
constexpr uint32_t STATUS_FLOAT_INVALID_OPERATION = 0xC0000090u;
constexpr uint32_t STATUS_FLOAT_OVERFLOW = 0xC0000091u;
constexpr uint32_t STATUS_FLOAT_UNDERFLOW = 0xC0000093u;
constexpr uint32_t STATUS_INTEGER_DIVIDE_BY_ZERO = 0xC0000094u;
constexpr uint32_t STATUS_INTEGER_OVERFLOW = 0xC0000095u;
constexpr uint32_t STATUS_PRIVILEGED_INSTRUCTION = 0xC0000096u;
constexpr uint32_t STATUS_STACK_OVERFLOW = 0xC00000FDu;
// abort(): the code the C run-time's abort reports.
constexpr uint32_t STATUS_FATAL_APP_EXIT = 0x40000015u;
constexpr uint32_t STATUS_SXS_EARLY_DEACTIVATION = 0xC0150010u;

struct EXCEPTION_RECORD {
  uint32_t ExceptionCode;
  uint32_t ExceptionFlags;
  EXCEPTION_RECORD* ExceptionRecord;  // the next record of the chain, or null
  uint64_t ExceptionAddress;
  uint32_t NumberParameters;
  uint64_t ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS];
};

// The FXSAVE image, laid out as the processor stores it.
struct XMM_SAVE_AREA32 {
  uint16_t ControlWord;
  uint16_t StatusWord;
  uint8_t TagWord;
  uint8_t Reserved1;
  uint16_t ErrorOpcode;
  uint32_t ErrorOffset;
  uint16_t ErrorSelector;
  uint16_t Reserved2;
  uint32_t DataOffset;
  uint16_t DataSelector;
  uint16_t Reserved3;
  uint32_t MxCsr;
  uint32_t MxCsr_Mask;
  uint8_t FloatRegisters[128];
  uint8_t XmmRegisters[256];
  uint8_t Reserved4[96];
};
static_assert(sizeof(XMM_SAVE_AREA32) == 512);

constexpr uint32_t CONTEXT_AMD64 = 0x100000;
constexpr uint32_t CONTEXT_CONTROL = CONTEXT_AMD64 | 0x1;
constexpr uint32_t CONTEXT_INTEGER = CONTEXT_AMD64 | 0x2;
constexpr uint32_t CONTEXT_SEGMENTS = CONTEXT_AMD64 | 0x4;
constexpr uint32_t CONTEXT_FLOATING_POINT = CONTEXT_AMD64 | 0x8;
constexpr uint32_t CONTEXT_DEBUG_REGISTERS = CONTEXT_AMD64 | 0x10;

struct CONTEXT {
  uint32_t ContextFlags;
  uint32_t MxCsr;
  uint16_t SegCs, SegDs, SegEs, SegFs, SegGs, SegSs;
  uint32_t EFlags;
  uint64_t Dr0, Dr1, Dr2, Dr3, Dr6, Dr7;
  uint64_t Rax, Rcx, Rdx, Rbx, Rsp, Rbp, Rsi, Rdi;
  uint64_t R8, R9, R10, R11, R12, R13, R14, R15;
  uint64_t Rip;
  XMM_SAVE_AREA32 FltSave;
};

struct EXCEPTION_POINTERS {
  EXCEPTION_RECORD* ExceptionRecord;
  CONTEXT* ContextRecord;
};

// Fills one exception record (the chain has one) and the context of a
// crash. The debug registers cannot be read here: they are 0, and
// ContextFlags (0x10000F) does not claim them.
void ExceptionFromCrash(const CrashInfo& crash, EXCEPTION_RECORD* record, CONTEXT* context);

}  // namespace plat
