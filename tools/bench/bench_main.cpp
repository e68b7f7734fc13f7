// Runs the benchmarks and then prints, for each case that has a yardstick
// measured in the same run, the ratio of the two times (above 1: ours is
// slower). With repetitions the medians are compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/bench/merila.h"

namespace {

class ZapisovalecRazmerij : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string ime = run.run_name.str();
      if (run.aggregate_name.empty()) {
        if (mediane_.count(ime) == 0) casi_[ime] = run.GetAdjustedRealTime();
      } else if (run.aggregate_name == "median") {
        mediane_[ime] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double Cas(const std::string& ime) const {
    if (auto it = mediane_.find(ime); it != mediane_.end()) return it->second;
    if (auto it = casi_.find(ime); it != casi_.end()) return it->second;
    return 0;
  }

 private:
  std::map<std::string, double> casi_;
  std::map<std::string, double> mediane_;
};

}  // namespace

std::vector<ParMeril>& ParaMeril() {
  static std::vector<ParMeril> pari;
  return pari;
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ZapisovalecRazmerij zapisovalec;
  benchmark::RunSpecifiedBenchmarks(&zapisovalec);
  std::printf("\nRatios (ours / yardstick; above 1 means ours is slower):\n");
  for (const ParMeril& par : ParaMeril()) {
    const double nas = zapisovalec.Cas(par.nas);
    const double merilo = zapisovalec.Cas(par.merilo);
    if (nas <= 0 || merilo <= 0) continue;
    std::printf("  %-44s / %-36s %6.2f\n", par.nas.c_str(), par.merilo.c_str(), nas / merilo);
  }
  benchmark::Shutdown();
  return 0;
}
