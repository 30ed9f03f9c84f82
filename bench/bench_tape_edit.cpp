// Correcting a long tape: 25 000 calculations of four lines each (100 000
// lines), every one going on from the result of the one before ("+1'=" on
// the shown result), and the first entry edited. BM_Replay times the replay
// alone (steps and lines in, changed lines out); BM_EditAndRedraw the whole
// edit in the headless window: the replay, the new text with its notes and
// marks, and handing it to the tape control. Each iteration edits the first
// entry to the other of two values, so every line changes every time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "chain_tape.h"
#include "session.h"
#include "tape/tape_csv.h"
#include "tape/tape_reading.h"
#include "tape/tape_steps.h"

namespace {

using namespace tavrel;

constexpr int kCalculations = 25000;

std::string chainTape() {
    return tavrel::bench::chainTape(kCalculations);
}

void BM_Replay(benchmark::State& state) {
    const std::string text = chainTape();
    const std::vector<std::string_view> lines = splitLines(text, '\r');
    TapeSteps steps;
    addStepsFromLines(lines, 0, steps, '.');
    bool other = false;
    for (auto _ : state) {
        other = !other;
        const ReplayResult r = steps.replace(0, other ? "6'" : "5'", lines, '.');
        benchmark::DoNotOptimize(r.changes.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond);

void BM_EditAndRedraw(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tavrel-bench-edit-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << tapePlainText(chainTape());
    cli::Session s;
    if (!s.window().openTape(file, true).empty()) state.SkipWithError("the tape did not open");
    std::filesystem::remove(file);
    bool other = false;
    for (auto _ : state) {
        other = !other;
        if (!s.window().editTapeLine(0, other ? "6'" : "5'").empty())
            state.SkipWithError("the edit was refused");
    }
    state.counters["lines"] = static_cast<double>(s.window().tapeArea.lineCount());
}
BENCHMARK(BM_EditAndRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
