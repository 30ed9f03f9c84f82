// Splits a KEYS text into steps. A "{" without a closing "}" is typed as itself.
#include "key_script.h"

#include <array>

#include "tavrel/platform/utf8.h"

namespace tavrel::cli {
namespace {

namespace utf8 = platform::utf8;

struct NamedKey {
    std::string_view name;
    char32_t code;
};

// The names are compared exactly, so case matters. "{ESC}" is not listed here and is treated as a
// click on a control named "ESC".
constexpr std::array<NamedKey, 6> kNamedKeys{
    {{"esc", 27}, {"return", 13}, {"enter", 3}, {"bs", 8}, {"del", 127}, {"tab", 9}}};

// code is taken from the text before the text is moved into the step.
KeyStep typed(std::string text, platform::Modifiers mods) {
    KeyStep s;
    s.kind = KeyStep::Kind::Type;
    s.code = utf8::firstCodePoint(text);
    s.text = std::move(text);
    s.modifiers = mods;
    return s;
}

KeyStep braced(std::string_view body) {
    platform::Modifiers mods;
    // Strips modifier prefixes in any order until a whole pass removes none. For example,
    // "control+shift+x": the first pass removes "control+" (the last prefix tried), and the second
    // pass removes "shift+", leaving "x". A prefix is removed only when something follows it, so
    // "{shift+}" keeps "shift+" as its body.
    for (bool more = true; more;) {
        more = false;
        for (auto [prefix, flag] : {std::pair{std::string_view("shift+"), &mods.shift},
                                    std::pair{std::string_view("option+"), &mods.option},
                                    std::pair{std::string_view("command+"), &mods.command},
                                    std::pair{std::string_view("control+"), &mods.control}}) {
            if (body.size() > prefix.size() && body.substr(0, prefix.size()) == prefix) {
                *flag = true;
                body.remove_prefix(prefix.size());
                more = true;
            }
        }
    }
    for (const NamedKey& k : kNamedKeys)
        if (body == k.name) return typed(utf8::encode(k.code), mods);
    // An "=" after the first character makes a Choose step. The item is everything after the first
    // "=", so it may be empty or hold further "=" signs. A leading "=", as in "{shift+=}", is not
    // a choice.
    if (const auto eq = body.find('='); eq != std::string_view::npos && eq > 0) {
        KeyStep s;
        s.kind = KeyStep::Kind::Choose;
        s.text = std::string(body.substr(0, eq));
        s.item = std::string(body.substr(eq + 1));
        s.modifiers = mods;
        return s;
    }
    const bool anyModifier = mods.shift || mods.option || mods.command || mods.control;
    // With a modifier held, a one-character body is typed. Without one, "{x}" is a click on a
    // control named "x".
    if (anyModifier && utf8::length(body) == 1) return typed(std::string(body), mods);
    KeyStep s;
    s.kind = KeyStep::Kind::Click;
    s.text = std::string(body);
    s.modifiers = mods;
    return s;
}

}  // namespace

bool KeyReader::next(KeyStep& step) {
    const std::size_t i = at_;
    if (i >= keys_.size()) return false;
    // The search starts two past the "{", so a braced body always has at least one character.
    if (keys_[i] == '{' && lastClose_ != std::string_view::npos && lastClose_ >= i + 2) {
        const auto close = keys_.find('}', i + 2);
        step = braced(keys_.substr(i + 1, close - i - 1));
        at_ = close + 1;
        return true;
    }
    // A plain character is written into the step in place: no temporaries.
    step.kind = KeyStep::Kind::Type;
    // The same KeyStep is reused from call to call by parseKeys and Session::run. Clearing here
    // keeps a previous choice's item or modifiers off a plain character.
    step.item.clear();
    step.modifiers = {};
    if (const auto c = static_cast<unsigned char>(keys_[i]); c < 0x80) {
        step.text.assign(1, static_cast<char>(c));  // ASCII, what scripts mostly hold
        step.code = c;
        at_ = i + 1;
        return true;
    }
    // When byteOffset gives 0, one byte is taken instead, so at_ always advances and the reader
    // cannot stall.
    const std::size_t n = utf8::byteOffset(keys_.substr(i), 1);
    step.text.assign(keys_.substr(i, n ? n : 1));
    step.code = utf8::firstCodePoint(step.text);
    at_ = i + (n ? n : 1);
    return true;
}

std::vector<KeyStep> parseKeys(std::string_view keys) {
    std::vector<KeyStep> steps;
    KeyReader reader(keys);
    // Each step is copied out because next overwrites the same object on the following call.
    for (KeyStep step; reader.next(step);) steps.push_back(step);
    return steps;
}

}  // namespace tavrel::cli
