// The marks of changed lines are style runs over the text: one run per
// stretch of marked lines, so a replay that changed every line of a long
// chain costs one run, not one per line.
#include "ui/tape_control.h"

#include <algorithm>

#include "tape/tape_csv.h"
#include "tape/tape_reading.h"
#include "tavrel/platform/utf8.h"

namespace tavrel::ui {
namespace {

// Bold and a deep blue that reads on the tape's grey, light or dark.
constexpr platform::Color kMarked = platform::Color::fromRgb(0x1F4FB0);

}  // namespace

void Tape::readSaved() const {
    if (unread_ == 0) return;
    const std::vector<std::string_view> lines = splitLines(text(), '\r');
    TapeSteps saved;
    addStepsFromLines(std::span(lines).first(std::min(unread_, lines.size())), 0, saved,
                      separator_);
    unread_ = 0;
    saved.append(std::move(steps_));
    steps_ = std::move(saved);
}

void Tape::showMarked(std::string text) {
    platform::StyledText styled(std::move(text), textStyle(), alignment());
    platform::TextStyle bold = textStyle();
    bold.bold = true;
    const std::string& t = styled.text();
    std::size_t line = 0, chars = 0, byte = 0;
    std::size_t runStart = 0;
    bool inRun = false;
    while (byte <= t.size()) {
        const std::size_t cr = t.find('\r', byte);
        const std::size_t end = cr == std::string::npos ? t.size() : cr;
        const std::size_t length =
            platform::utf8::length(std::string_view(t).substr(byte, end - byte));
        const bool marked = line < marks_.size() && marks_[line];
        if (marked && !inRun) {
            runStart = chars;
            inRun = true;
        } else if (!marked && inRun) {
            styled.addRun({runStart, chars - 1 - runStart, bold, kMarked});
            inRun = false;
        }
        chars += length + 1;
        ++line;
        if (cr == std::string::npos) break;
        byte = cr + 1;
    }
    if (inRun) styled.addRun({runStart, chars - 1 - runStart, bold, kMarked});
    setStyledText(styled);
}

}  // namespace tavrel::ui
