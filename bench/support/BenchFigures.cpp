/*
 * Timing and reporting helpers shared by the benchmarks. TimeEach brackets each call of a piece of
 * work with two NowMs readings, Median reduces those times, and PrintRow writes one tab-separated
 * row to standard output.
 */
#include "BenchFigures.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace bench {

double NowMs()
{
    LARGE_INTEGER frequency{};
    LARGE_INTEGER now{};
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    // With a frequency of 10,000,000 and a counter of 25,000,000 this gives 2,500 ms.
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // This is the element at size/2 after sorting: for {4, 1, 3, 2} it is 3, the upper of the two
    // middle values.
    return values[values.size() / 2];
}

std::vector<double> TimeEach(int count, const std::function<void()>& work)
{
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double start = NowMs();
        work();
        ms.push_back(NowMs() - start);
    }
    return ms;
}

void PrintRow(const char* name, double figure, const char* floorName, double floor, const char* unit,
              const char* target)
{
    // Tab-separated, so that names may hold spaces; bench/run reads these lines.
    std::printf("row\t%s\t%.3f\t%s\t%.3f\t%s\t%s\n", name, figure, floorName, floor, unit, target);
    // Flushed at once so that a reader on a pipe gets each row as it is printed.
    std::fflush(stdout);
}

} // namespace bench
