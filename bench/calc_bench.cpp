// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

// Time of one press of the calculate button's calculation, default inputs.
#include "calc/box_names.h"
#include "calc/calculation.h"

#include <benchmark/benchmark.h>

namespace {

namespace box = calc::box;

void runDefaultCalculation(benchmark::State& state)
{
    const std::map<std::string, std::string> texts = {{box::windPressure, "0.4"},
                                                      {box::columnSpacing, "6"},
                                                      {box::wallWeight, "0.3"},
                                                      {box::fy, "235"},
                                                      {box::f, "215"},
                                                      {box::fv, "125"},
                                                      {box::b, "200"},
                                                      {box::h, "400"},
                                                      {box::tf, "10"},
                                                      {box::tw, "6"},
                                                      {box::height, "9"},
                                                      {box::bracingSpacing, "6"}};
    std::size_t written = 0;
    const calc::ResultSink sink
        = [&](const std::string& box, const std::string& text) { written += box.size() + text.size(); };
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::runCalculation(texts, calc::SimplySupported, sink));
    benchmark::DoNotOptimize(written);
}
BENCHMARK(runDefaultCalculation);

} // namespace

BENCHMARK_MAIN();
