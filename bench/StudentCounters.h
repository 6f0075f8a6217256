#pragma once

#include <benchmark/benchmark.h>

// The counters of a benchmark whose first argument is the class's number of students: that
// number and the time per student, which stays flat while the work is linear in students.
class StudentCounters
{
public:
    static void Set(benchmark::State& state)
    {
        state.counters["students"] = double(state.range(0));
        state.counters["per_student"] = benchmark::Counter(
            double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
};
