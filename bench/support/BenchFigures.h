// What every benchmark shares: timing on the performance counter, medians, and the rows that
// bench/run gathers into its one table of figures beside their floors.
#pragma once

#include <functional>
#include <vector>

namespace bench {

// Milliseconds on the performance counter. The counter runs on the system's monotonic clock, so
// readings of different processes can be compared.
double NowMs();

double Median(std::vector<double> values);

// Milliseconds of each of `count` runs of `work`.
std::vector<double> TimeEach(int count, const std::function<void()>& work);

// One row of the table: `figure` beside `floor`, both in `unit` and both measured in this run.
// `target` is how bench/run judges the row: "x1.3" (figure at most 1.3 times the floor),
// "<=10" (figure at most 10, whatever the floor), "+10" (figure at most 10 above the floor) or "="
// (figure equal to the floor).
void PrintRow(const char* name, double figure, const char* floorName, double floor, const char* unit,
              const char* target);

} // namespace bench
