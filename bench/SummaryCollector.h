#pragma once
// A console reporter that also keeps each benchmark's time per iteration, in
// the benchmark's own unit, for the machine-readable line printed last.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class SummaryCollector : public benchmark::ConsoleReporter {
public:
    SummaryCollector() : ConsoleReporter(OO_Tabular) {} // no colours: the summary line stays plain text

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The rounded time of one benchmark, or "n/a" when it did not run.
    std::string Figure(const std::string& name) const
    {
        auto it = m_times.find(name);
        return it == m_times.end() ? std::string("n/a") : std::to_string(static_cast<long long>(it->second + 0.5));
    }

private:
    std::map<std::string, double> m_times;
};
