// Item tables of the two pop-ups and the code <-> index mapping they share.
#include "pop_menu.h"

#include <array>

#include "core/unit_table.h"

namespace tavrel::ui {
namespace {

// clang-format off
constexpr std::array<UnitItem, 10> kUnitTable{{
    {"UNIT",  "NU", "",   Unit::Number},
    {"inch",  "in", "\"", Unit::Inches},
    {"foot",  "ft", "'",  Unit::Feet},
    {"ft-in", "fi", "\"", Unit::FeetInches},
    {"yard",  "yd", "y",  Unit::Yards},
    {"mile",  "mi", "e",  Unit::Miles},
    {"mm",    "mm", "m",  Unit::Millimetres},
    {"cm",    "cm", "c",  Unit::Centimetres},
    {"metre", "me", "M",  Unit::Metres},  // in full: "m" alone would read as millimetres
    {"km",    "km", "k",  Unit::Kilometres},
}};
// clang-format on

// Precision codes by index; index 0 is the title.
constexpr std::array<std::string_view, 9> kPrecisionCodes{"",   "2",  "4",   "8", "16",
                                                          "32", "64", "100", "0"};

// The codes' numbers, for a precision selected as such.
constexpr auto kPrecisionNumbers = [] {
    std::array<int, kPrecisionCodes.size()> numbers{};
    for (std::size_t i = 1; i < kPrecisionCodes.size(); ++i)
        for (char c : kPrecisionCodes[i]) numbers[i] = numbers[i] * 10 + (c - '0');
    return numbers;
}();

}  // namespace

const UnitItem* unitItemByText(std::string_view item) {
    for (const auto& u : kUnitTable)
        if (sameCode(u.item, item)) return &u;
    for (const auto& u : kUnitTable)
        if (sameCode(u.code, item)) return &u;
    return nullptr;
}

void PopMenu::display(std::string_view code) {
    for (std::size_t i = 0; i < kUnitTable.size(); ++i)
        if (sameCode(kUnitTable[i].code, code)) return setListIndex(static_cast<int>(i));
    for (std::size_t i = 1; i < kPrecisionCodes.size(); ++i)
        if (kPrecisionCodes[i] == code) return setListIndex(static_cast<int>(i));
}

// Each result selects both pop-ups: by the enums, no code is written or compared.
void PopMenu::display(Unit unit) {
    for (std::size_t i = 0; i < kUnitTable.size(); ++i)
        if (kUnitTable[i].unit == unit) return setListIndex(static_cast<int>(i));
}

void PopMenu::display(Precision precision) {
    for (std::size_t i = 1; i < kPrecisionNumbers.size(); ++i)
        if (kPrecisionNumbers[i] == precisionNumber(precision))
            return setListIndex(static_cast<int>(i));
}

std::string PopMenu::menuValue() const {
    const int i = listIndex();
    if (i < 0 || i >= rowCount()) return {};
    const std::string& item = list(i);
    if (const UnitItem* u = unitItemByText(item)) return std::string(u->code);
    if (static_cast<std::size_t>(i) < kPrecisionCodes.size())
        return std::string(kPrecisionCodes[static_cast<std::size_t>(i)]);
    return {};
}

void PopMenu::fill(std::string_view literal) {
    deleteAllRows();
    std::size_t start = 0;
    while (start <= literal.size()) {
        const auto comma = literal.find(',', start);
        const auto end = comma == std::string_view::npos ? literal.size() : comma;
        addRow(std::string(literal.substr(start, end - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

void PopMenu::opened() {
    platform::PopupMenu::opened();
    if (myOpen) myOpen();
}

}  // namespace tavrel::ui
