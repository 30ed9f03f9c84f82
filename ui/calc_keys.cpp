// Keyboard and keypad. Every typed character becomes a press of one of the
// window's keys (PBpush); keypad keys enter their text through enterInput;
// two display handlers finish every change of the display text.
#include <array>

#include "core/unit_table.h"
#include "tavrel/platform/utf8.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

namespace utf8 = platform::utf8;

constexpr std::string_view kBackspace = "\b";

// The key dispatcher's rows, tested in order; the digits are handled apart.
// Letters marked ignoreCase match either case; the others compare by code.
struct DispatchRow {
    std::string_view character;
    bool ignoreCase;
    std::string_view key;
    bool operatorKey;  // the display then shows a result
    bool taken;
};

constexpr std::array<DispatchRow, 24> kDispatch{{
    {"y", true, "BByds", false, true},
    {" ", false, "BBspc", false, true},
    {".", false, "PBdecimal", false, true},
    {"+", false, "BBadd", true, true},
    {"-", false, "BBsub", true, true},
    {"x", false, "BBmult", true, true},
    {"X", false, "BBmult", true, true},
    {"*", false, "BBmult", true, true},
    {"\\", false, "BBdiv", true, true},
    {"?", false, "BBdiv", true, true},
    {"=", false, "PBeq", true, true},
    {"/", false, "BBfract", false, true},
    {"i", true, "BBinch", false, true},
    {"f", true, "BBft", false, true},
    {"e", true, "BBmi", false, true},
    {"\b", false, "BBdel", false, true},
    {"\"", false, "BBinch", false, true},
    {"'", false, "BBft", false, true},
    {"C", false, "BBclear", false, false},
    {"M", false, "BBm", false, true},
    {"c", false, "BBcm", false, true},
    {"m", false, "BBmm", false, true},
    // The kilometre key's help tag names "k"; nothing else takes it.
    {"k", false, "BBkm", false, true},
    {"\u00F7", false, "BBdiv", true, true},
}};

struct KeypadKey {
    std::string_view control;
    std::string_view enters;  // empty: the local decimal separator
};

constexpr std::array<KeypadKey, 16> kKeypad{{
    {"PB0", "0"},
    {"PB1", "1"},
    {"PB2", "2"},
    {"PB3", "3"},
    {"PB4", "4"},
    {"PB5", "5"},
    {"PB6", "6"},
    {"PB7", "7"},
    {"PB8", "8"},
    {"PB9", "9"},
    {"PBdecimal", ""},
    {"BBfract", "/"},
    {"BBspc", " "},
    {"BBsquare", "@"},
    {"BBcubic", "#"},
    {"BBdel", kBackspace},
}};

}  // namespace

void calcWin::press(const std::string& controlName) {
    KeyPress(get(controlName))();
}

bool calcWin::PBpush(const std::string& key) {
    // Where the system writes a comma, a typed comma is the decimal key too.
    if (key.size() == 1 && key[0] == core_.decimalSeparator) {
        press("PBdecimal");
        return true;
    }
    int row = -1;
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 128) {
        const char c = key[0];
        if (c >= '0' && c <= '9') {
            digitKeys_[static_cast<std::size_t>(c - '0')]();
            return true;
        }
        row = dispatchRow_[static_cast<std::size_t>(c)];
    } else {
        for (std::size_t i = 0; i < kDispatch.size() && row < 0; ++i)
            if (key == kDispatch[i].character) row = static_cast<int>(i);
    }
    if (row < 0) return false;
    const DispatchRow& r = kDispatch[static_cast<std::size_t>(row)];
    dispatchKeys_[static_cast<std::size_t>(row)]();
    // A refused entry stays an entry, to be mended.
    if (r.operatorKey && !calc_.entryRefused()) calc_.markResultShown();
    return r.taken;
}

// The rows are tested in order, so a character takes the first row it matches.
void calcWin::resolveDispatch() {
    for (std::size_t d = 0; d < digitKeys_.size(); ++d)
        digitKeys_[d] = KeyPress(get("PB" + std::to_string(d)));
    dispatchRow_.fill(-1);
    dispatchKeys_.clear();
    for (std::size_t i = 0; i < kDispatch.size(); ++i) {
        const DispatchRow& r = kDispatch[i];
        dispatchKeys_.emplace_back(get(r.key));
        if (r.character.size() != 1) continue;
        const auto c = static_cast<unsigned char>(r.character[0]);
        auto take = [&](unsigned char ch) {
            if (ch < 128 && dispatchRow_[ch] < 0) dispatchRow_[ch] = static_cast<std::int8_t>(i);
        };
        take(c);
        if (r.ignoreCase) {
            if (c >= 'a' && c <= 'z') take(static_cast<unsigned char>(c - 'a' + 'A'));
            if (c >= 'A' && c <= 'Z') take(static_cast<unsigned char>(c - 'A' + 'a'));
        }
    }
}

bool calcWin::EditFract1_KeyDown(const platform::KeyEvent& key) {
    // Only F1 and the Command chords are chords: plain keys skip the table.
    const bool chord = key.code == platform::keys::Help || key.modifiers.command;
    if (chord && keyChord(key)) return true;
    if (key.modifiers.command) return true;
    // Tab (either way) goes on to the tape, which sends it back here.
    if (key.code == platform::keys::Tab) {
        if (tapeArea.isShown()) tapeArea.setFocus();
        return true;
    }
    const std::string& k = key.text;
    switch (key.code) {
        case '+':
        case '-':
        case '*':
        case '\\':
            PBpush(k);
            return true;
        case 'C':
            calc_.cleanReg(RegisterCommand::ClearAll);
            PBpush(k);
            return true;
        case platform::keys::Escape:
            calc_.cleanReg(RegisterCommand::ClearAll);
            return PBpush("C");
        case 'e':
        case '@':
        case '#':
            if (displayWouldOverflow(k)) {
                core_.soundBeep();
                return true;
            }
            return false;
        case platform::keys::Backspace:
        case platform::keys::ForwardDelete:
            return false;
        case '?':
        case 0x00F7:
            return PBpush("\\");
        case platform::keys::Return:
        case '=':
        case platform::keys::Enter:
            return PBpush("=");
        default:
            if (typedIntoEntry(k)) {
                enterInput(asEntered(k));
                return true;
            }
            // A character that is no key is refused where it is typed.
            if (!PBpush(k) && utf8::firstCodePoint(k) >= 0x20) core_.soundBeep();
            return true;
    }
}

// While an entry is typed, letters go into it as typed, so unit spellings
// ("cm", "ft", "inch") stay whole and the operator reads or refuses the
// entry as a whole; a letter that is no key starts an entry of its own.
// After a result a unit letter still converts it.
bool calcWin::typedIntoEntry(const std::string& k) const {
    const char32_t c = utf8::firstCodePoint(k);
    if (c >= 0x80) return c != 0x00F7;  // primes, quotes, the degree sign; ÷ divides
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter || c == 'x' || c == 'X' || c == 'C') return false;
    return !calc_.resultShown() || dispatchRow_[static_cast<std::size_t>(c)] < 0;
}

std::string calcWin::asEntered(const std::string& k) const {
    // "Y" is the yards key as "y" is: it enters the key map's own mark.
    const auto c = static_cast<unsigned char>(k[0]);
    if (k.size() != 1 || c >= 128 || dispatchRow_[c] < 0) return k;
    if (!kDispatch[static_cast<std::size_t>(dispatchRow_[c])].ignoreCase) return k;
    return std::string(1, static_cast<char>(c | 0x20));
}

bool calcWin::Window_KeyDown(const platform::KeyEvent& key) {
    if (focus() != nullptr) return false;
    if (keyChord(key)) return true;
    displayField.setFocusAlt();
    if (displayWouldOverflow(key.text)) {
        core_.soundBeep();
        return false;
    }
    displayField.setText(displayField.text() + key.text);
    return false;
}

void calcWin::setDisplay() {
    if (calc_.resultShown()) {
        displayField.setText(std::string());
        calc_.markEntryStarted();
    }
}

bool calcWin::displayWouldOverflow(std::string_view insert) const {
    const std::size_t kept = displayField.length() - displayField.selLength();
    if (insert != "@" && insert != "#") return kept + utf8::length(insert) > kDisplayLimit;
    // A mark becomes " sq" or " cu" and may replace an earlier one: judge the
    // text the rule leaves.
    const std::string& t = displayField.text();
    const std::size_t p = displayField.selStart();
    const std::string would = utf8::substr(t, 0, p) + std::string(insert) +
                              utf8::substr(t, p + displayField.selLength(), std::string::npos);
    return utf8::length(displayTextRule(would, core_.decimalSeparator, DisplayOrigin::Entry)) >
           kDisplayLimit;
}

void calcWin::enterInput(const std::string& key) {
    // A key that would overflow the display enters nothing; one that starts a
    // new entry (after a result or "=") always fits.
    const bool appends = !calc_.resultShown() && calc_.lastKey() != "=";
    if (appends && key != kBackspace && displayWouldOverflow(key)) {
        core_.soundBeep();
        return;
    }
    if (calc_.lastKeyWasEquals()) calc_.cleanReg(RegisterCommand::ClearAll);
    calc_.noteKey(key);
    enableUnitChoices();
    activateSelf();
    setDisplay();
    const std::size_t p = displayField.selStart();
    const std::size_t r = displayField.selLength();
    if (r == 0) {
        // The common case, a key at the caret: the text is changed in place.
        if (key == kBackspace) {
            // The inserted backspace goes with the character before it.
            displayField.replaceText(p > 0 ? p - 1 : 0, p > 0 ? 1 : 0, {});
            displayField.setSelStart(p > 0 ? p - 1 : 0);
            return;
        }
        const std::uint64_t version = displayField.textVersion();
        displayField.replaceText(p, 0, key);
        // A text the change handler rewrote (a mark, a blanked zero) keeps its caret at the end.
        if (displayField.textVersion() == version + 1)
            displayField.setSelStart(p + utf8::length(key));
        return;
    }
    // A selection is replaced by the key: the text as it was before the
    // selection went is the one the key goes into.
    std::string text = displayField.text();
    // Character positions to byte offsets, computed once per key.
    const std::size_t at = utf8::byteOffset(text, p);
    text.erase(at, utf8::byteOffset(std::string_view(text).substr(at), r));
    displayField.setText(text);
    displayField.setSelStart(p);
    if (key == kBackspace) {
        // The inserted backspace goes with the character before it.
        if (p > 0) {
            const std::size_t before = utf8::byteOffset(text, p - 1);
            text.erase(before, at - before);
        }
        displayField.setText(std::move(text));
        displayField.setSelStart(p > 0 ? p - 1 : 0);
        return;
    }
    text.insert(at, key);
    const std::string entered = text;  // at most the display's length
    displayField.setText(std::move(text));
    // A text the change handler rewrote (a mark, a blanked zero) keeps its caret at the end.
    if (displayField.text() == entered) displayField.setSelStart(p + utf8::length(key));
}

void calcWin::enterText(const std::string& text) {
    if (calc_.lastKeyWasEquals()) calc_.cleanReg(RegisterCommand::ClearAll);
    calc_.noteKey(text);
    enableUnitChoices();
    displayField.setText(text);
    // An entry like a typed one: the next operator reads it, the next key adds to it.
    calc_.markEntryStarted();
}

void calcWin::showResult(const std::string& text) {
    const bool outer = showingResult_;
    showingResult_ = true;
    displayField.setText(text);
    showingResult_ = outer;
}

void calcWin::EditFract1_TextChange() {
    const DisplayOrigin origin = showingResult_ ? DisplayOrigin::Result : DisplayOrigin::Entry;
    if (displayTextRuleChanges(displayField.text(), core_.decimalSeparator, origin))
        displayField.setText(displayTextRule(displayField.text(), core_.decimalSeparator, origin));
    displayField.setSelStart(displayField.length());
}

void calcWin::EditFract1_SelChange() {
    if (displayField.text().empty()) {
        PMLCD.setEnabled(false);
        PMUnit.setEnabled(false);
        if (!bbLock.value()) {
            // A selection by code: it must convert nothing, and it must not
            // undo a user's choice that is being handled around it.
            const bool unitChoice = PMUnit.selfPressed;
            const bool lcdChoice = PMLCD.selfPressed;
            PMUnit.selfPressed = false;
            PMLCD.selfPressed = false;
            PMLCD.setListIndex(0);
            PMUnit.setListIndex(0);
            PMUnit.selfPressed = unitChoice;
            PMLCD.selfPressed = lcdChoice;
        }
    }
    displayField.setFocus();
}

void calcWin::BBclear_myAction() {
    if (app().input().eventModifiers().option) {
        press("pbTapeClr");
        return;
    }
    for (const char* tri : {"bbtPitch", "bbtRise", "bbtRun", "bbtDiag"}) get<bbTri>(tri).clear();
    tapeArea.lineFeed();
    calc_.cleanReg(RegisterCommand::ClearAll);
}

void calcWin::wireKeys() {
    resolveDispatch();
    displayField.onKeyDown = [this](const platform::KeyEvent& k) { return EditFract1_KeyDown(k); };
    displayField.onTextChange = [this] { EditFract1_TextChange(); };
    displayField.onSelChange = [this] { EditFract1_SelChange(); };
    onKeyDown = [this](const platform::KeyEvent& k) { return Window_KeyDown(k); };

    for (const KeypadKey& k : kKeypad) {
        const std::string enters(k.enters);
        auto action = [this, enters] {
            // The key's own text goes by reference: no copy per key.
            if (enters.empty())
                enterInput(std::string(1, core_.decimalSeparator));
            else
                enterInput(enters);
        };
        platform::Control& c = get(k.control);
        if (auto* b = dynamic_cast<myBevelButton*>(&c))
            b->myAction = action;
        else
            get<platform::PushButton>(k.control).onAction = action;
    }
    get<myBevelButton>("BBadd").myAction = [this] { operatorPressed(Operator::Add); };
    get<myBevelButton>("BBsub").myAction = [this] { operatorPressed(Operator::Subtract); };
    get<myBevelButton>("BBmult").myAction = [this] { operatorPressed(Operator::Multiply); };
    get<myBevelButton>("BBdiv").myAction = [this] { operatorPressed(Operator::Divide); };
    PBeq.onAction = [this] { operatorPressed(Operator::Equals); };
    get<myBevelButton>("BBclear").myAction = [this] { BBclear_myAction(); };
}

}  // namespace tavrel::ui
