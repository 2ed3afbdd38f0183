// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

// Time of one press of the calculate button's calculation, a fresh window's inputs.
#include "calc/calculation.h"
#include "form/form1_layout.h"

#include <benchmark/benchmark.h>

namespace {

void runDefaultCalculation(benchmark::State& state)
{
    const std::map<std::string, std::string> texts = form::defaultTexts();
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
