// Correcting a 100 000-line tape in the calculator window on the real
// widgets (Qt's offscreen platform): the first entry of a tape whose 25 000
// calculations all go on from each other is edited, and the time runs until
// the tape's widget holds the new text with its changed lines marked and the
// event loop has nothing left to do.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "../chain_tape.h"
#include "tape/replay_calculator.h"
#include "tape/tape_csv.h"
#include "tavrel/platform/application.h"
#include "tavrel/platform/qt/qt_platform.h"
#include "ui/calc_win.h"

namespace {

constexpr int kCalculations = 25000;

std::string chainTape() {
    return tavrel::bench::chainTape(kCalculations);
}

void editedTapeRedraw(benchmark::State& state) {
    tavrel::platform::qt::QtPlatform platform;
    tavrel::platform::Application app(platform);
    auto win = app.makeWindow<tavrel::ui::calcWin>(tavrel::ui::TapeKeeping{false, std::nullopt});
    win->show();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("tavrel-bench-qt-edit-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << tavrel::tapePlainText(chainTape());
    if (!win->openTape(file, true).empty()) state.SkipWithError("the tape did not open");
    std::filesystem::remove(file);
    QApplication::processEvents();
    auto* tape = platform.contentFor(*win)->findChild<QTextEdit*>(QStringLiteral("Tape1"));
    bool other = false;
    for (auto _ : state) {
        other = !other;
        if (!win->editTapeLine(0, other ? "6'" : "5'").empty())
            state.SkipWithError("the edit was refused");
        QApplication::processEvents();
    }
    if (tape) state.counters["blocks"] = tape->document()->blockCount();
}

}  // namespace

BENCHMARK(editedTapeRedraw)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
