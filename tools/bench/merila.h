// Pairs of benchmarks compared by bench_main: a case of ours and its
// yardstick (the standard library, glibc or malloc doing the same work).
#pragma once

#include <string>
#include <vector>

struct ParMeril {
  std::string nas;     // full run name, e.g. "BM_Kopica/threads:8"
  std::string merilo;  // the yardstick's run name
};

std::vector<ParMeril>& ParaMeril();

// Registers a pair at start-up: const PrijavaPara p("BM_A/threads:8", "BM_B/threads:8");
struct PrijavaPara {
  PrijavaPara(std::string nas, std::string merilo) {
    ParaMeril().push_back({std::move(nas), std::move(merilo)});
  }
};
