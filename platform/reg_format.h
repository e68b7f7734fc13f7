// The text form of a registry hive (UTF-8, one line per key or value):
//
//   #tavrin-registry 1
//   [SOFTWARE\Korvel\Tarvek\LTXOdj]
//   "PotZbirke"=sz:"/usr/share/tavrin"
//   "SlovarVPomnilniku"=dword:00000001
//   @=binary:01,02,ff
//   #end
//
// Every key below the hive's root has its own "[path]" line (so empty keys
// survive); "[]" holds values of the root itself. Value types: sz, expand_sz
// and multi_sz ("text","text"), dword and dword_be (8 hex digits, the
// number), qword (16 hex digits), binary (hex bytes), and hex(N) with hex
// bytes for any type N whose bytes have no readable form (a string without
// its terminating zero, a dword of three bytes, ...), so that every value
// keeps its exact bytes. In quoted text \\, \" and \uXXXX (one UTF-16 unit:
// controls, lone surrogates) are the escapes. The "#end" line tells a whole
// file from a truncated one.
#pragma once

#include <string>
#include <string_view>

#include "platform/reg_tree.h"

namespace plat {

struct RegFormatError {
  size_t line = 0;  // 1-based; 0 for the file as a whole
  std::string reason;
};

std::string WriteHiveText(const RegKeyNode& root);

// One value as its line of the hive file, without the line end.
std::string FormatValueLine(const RegValue& value);

// Parses a hive file into `root` (which should be empty). False with the
// line and the reason when the text is truncated or malformed.
bool ReadHiveText(std::string_view text, RegKeyNode* root, RegFormatError* error);

}  // namespace plat
