// A tape of one long chain (5' + 3' =, then + 1' = on each result), written
// by the calculator's own steps: what the tape-correction benchmarks edit.
#pragma once

#include <optional>
#include <string>

#include "tape/replay_calculator.h"

namespace tavrel::bench {

inline std::string chainTape(int calculations) {
    ReplayCalculator calc('.');
    std::string text;
    text += *calc.step("5'", "+", true, std::nullopt);
    text += *calc.step("3'", "=", true, std::nullopt);
    for (int i = 1; i < calculations; ++i) {
        text += *calc.step(calc.shown(), "+", true, std::nullopt);
        text += *calc.step("1'", "=", true, std::nullopt);
    }
    return text;
}

}  // namespace tavrel::bench
