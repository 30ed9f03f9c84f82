// The calculator's operators and register commands as types. Their texts
// (the tape's tags, the command line's key forms) are read and written only
// through the table below.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tavrel {

// The operator pending between two operands.
enum class Operator {
    None,  // nothing pending: the next operand becomes the running value
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,    // acts as None on the next operand
    Function,  // a function key's result: the next operator keeps the running value
};

// What a register command does to the two registers and the display.
enum class RegisterCommand {
    ShowError,        // the display says "error"; the next key replaces it
    ClearAll,         // both registers, the pending operator and the display
    RunningFromTemp,  // copy the operand into the running value
    TempFromRunning,  // copy the running value into the operand
    ClearTemp,        // the operand only
};

// clang-format off
inline constexpr std::array<std::pair<Operator, std::string_view>, 5> kOperatorTexts{{
    {Operator::Add,      "+"},
    {Operator::Subtract, "-"},
    {Operator::Multiply, "*"},
    {Operator::Divide,   "\\"},
    {Operator::Equals,   "="},
}};
// clang-format on

// The operator's tape text; empty for None and Function.
constexpr std::string_view operatorText(Operator op) {
    for (const auto& [o, text] : kOperatorTexts)
        if (o == op) return text;
    return {};
}

// The operator a text names, or nothing.
constexpr std::optional<Operator> operatorFromText(std::string_view text) {
    for (const auto& [o, t] : kOperatorTexts)
        if (t == text) return o;
    return std::nullopt;
}

}  // namespace tavrel
