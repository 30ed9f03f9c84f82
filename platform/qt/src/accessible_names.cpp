// What a screen reader says: the window's word for a symbol caption, the
// caption, the first phrase of the help tag, or the name.
#include "tavrel/platform/qt/accessible_names.h"

#include <algorithm>
#include <string_view>

#include "tavrel/platform/window.h"

namespace tavrel::platform::qt {
namespace {

std::string firstPhrase(const std::string& help) {
    std::string line = help.substr(0, help.find('\r'));
    if (auto colon = line.find(':'); colon != std::string::npos && colon < 24) line.resize(colon);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

std::string accessibleName(const Control& control) {
    const std::string& caption = control.caption();
    if (!caption.empty()) return std::string(control.window().spokenCaption(caption));
    if (!control.helpTag().empty()) return firstPhrase(control.helpTag());
    return control.name();
}

std::string accessibleDescription(const Control& control) {
    std::string d = control.helpTag();
    std::replace(d.begin(), d.end(), '\r', '\n');
    if (!control.keyboardHint().empty()) {
        if (!d.empty() && d.back() != '\n') d += '\n';
        d += "Keyboard: " + control.keyboardHint();
    }
    return d;
}

}  // namespace tavrel::platform::qt
