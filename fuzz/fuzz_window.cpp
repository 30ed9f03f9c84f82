// Arbitrary bytes -> a key script typed step by step into a headless
// calculator window -> invariants checked after every step. The first byte
// picks the decimal separator (odd: comma); each following byte is one step:
//   0x00-0x5E  the printable character 0x20 + byte, typed
//   0x5F-0x7F  a step of the vocabulary below: keys without a character, unit
//              spellings typed whole, pastes of the program's own texts, and
//              the function, triangle and memory keys by name
//   0x80-0xBF  a click on a control (next byte: which), low four bits: modifiers held
//   0xC0-0xDF  a pop-up choice (next byte: item; bit 0: which pop-up), modifiers
//   0xE0-0xFF  a printable character (next byte) typed with modifiers held
// After each step: no exception; no "inf" or "nan" in the display or the
// tape; the display holds at most 255 characters; a result the window shows
// reads back, at its own unit and precision, as the same text, and pasted
// reads as the same value; every value the tape writes can be pasted back;
// the tape only grows, unless the tape's clear button ran; the step took
// bounded time.
//
// One window per decimal separator serves every input, reset in between
// (making a window costs far more than most inputs). One input in 64 runs on
// a fresh window as well, and the two must end alike, so a reset that misses
// some state shows as a finding.
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/convert_unit.h"
#include "core/entry_text.h"
#include "core/unit_table.h"
#include "escaped.h"
#include "session.h"
#include "tavrel/platform/popup_menu.h"
#include "tavrel/platform/push_button.h"
#include "tavrel/platform/utf8.h"
#include "tavrel/ui/controls/wigits.h"
#include "ui/bb_tri.h"
#include "ui/my_menu_bb.h"

namespace {

using tavrel::fuzz::escaped;

using namespace tavrel;

// Read-back is promised up to these magnitudes in the value's own unit (see
// fuzz_convert_unit.cpp for why).
constexpr double kFractionLimit = 1e7;
constexpr double kDecimalLimit = 1e12;
constexpr auto kStepLimit = std::chrono::seconds(2);
// One input in this many also runs on a fresh window, to check the reset.
constexpr unsigned kCompareEvery = 64;

// What a step of the vocabulary does: type or click keys, or put a text on
// the clipboard and paste it.
enum class Paste { None, Display, DisplayWithLineEnd, NewestTapeValue, ReenterNewest };

struct Word {
    std::string_view keys;
    Paste paste = Paste::None;
};

// clang-format off
constexpr Word kVocabulary[] = {
    {"{esc}"}, {"{return}"}, {"{enter}"}, {"{bs}"}, {"{del}"}, {"{tab}"}, {"\u00F7"},
    {"mm"}, {"cm"}, {"km"}, {"ft"}, {"in"}, {"yd"}, {"mi"}, {"''"}, {" sq ft"}, {"feet"},
    {"inches"}, {" metres"},
    {"", Paste::Display}, {"", Paste::DisplayWithLineEnd}, {"", Paste::NewestTapeValue},
    {"", Paste::ReenterNewest},
    {"{bbtRise}"}, {"{bbtRun}"}, {"{bbtPitch}"}, {"{bbtDiag}"}, {"{BBsq}"}, {"{BBsqrt}"},
    {"{BBneg}"}, {"{BBmemory=0}"}, {"{BBmemory=3}"}, {"{shift+BBmemory=3}"},
};
// clang-format on
static_assert(std::size(kVocabulary) == 0x80 - 0x5F);

std::string modifierPrefix(unsigned bits) {
    std::string p;
    if (bits & 1) p += "shift+";
    if (bits & 2) p += "option+";
    if (bits & 4) p += "command+";
    if (bits & 8) p += "control+";
    return p;
}

bool containsWord(std::string_view text, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < word.size()) {
            char c = text[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[k]) break;
            ++k;
        }
        if (k == word.size()) return true;
    }
    return false;
}

// A window as it was made, and put back so between inputs: registers, tape,
// memory, the triangle legs, the toggles and pop-ups, the clipboard.
struct ReusedWindow {
    explicit ReusedWindow(cli::SessionOptions options)
        : session(options),
          toggles(togglesOf(session.window())),
          keys(session.window().calculator().keyState()),
          unitEnabled(session.window().PMUnit.enabled()),
          lcdEnabled(session.window().PMLCD.enabled()),
          unitIndex(session.window().PMUnit.listIndex()),
          lcdIndex(session.window().PMLCD.listIndex()),
          zoom(session.app().zoom()),
          selfHeights(selfHeightsOf(session.window())) {}
    // The disclosures' remembered heights: a zoom may shorten the tape's.
    static std::vector<std::pair<std::string, std::int32_t>> selfHeightsOf(ui::calcWin& win) {
        std::vector<std::pair<std::string, std::int32_t>> out;
        for (std::size_t i = 0; i < win.controlCount(); ++i)
            if (auto* w = dynamic_cast<ui::PictureWigit*>(&win.control(i)))
                out.emplace_back(w->name(), w->selfHeight);
        return out;
    }
    // The window's toggles (the unit and trig switches, the tape's and the
    // reduced window's disclosures) by name, with their values.
    static std::vector<std::pair<std::string, bool>> togglesOf(ui::calcWin& win) {
        std::vector<std::pair<std::string, bool>> out;
        for (std::size_t i = 0; i < win.controlCount(); ++i)
            if (auto* w = dynamic_cast<ui::PictureWigit*>(&win.control(i)))
                out.emplace_back(w->name(), w->value);
        return out;
    }
    cli::Session session;
    // As made:
    std::vector<std::pair<std::string, bool>> toggles;
    KeyState keys;
    bool unitEnabled, lcdEnabled;
    int unitIndex, lcdIndex;
    int zoom;
    std::vector<std::pair<std::string, std::int32_t>> selfHeights;
};

void reset(ReusedWindow& reused) {
    cli::Session& session = reused.session;
    ui::calcWin& win = session.window();
    session.platform().clipboard().clear();
    if (win.bbLock.value()) session.run("{bbLock}");
    if (auto* inv = win.find<platform::BevelButton>("BBinv"); inv && inv->value())
        session.run("{BBinv}");
    for (const auto& [name, value] : reused.toggles)
        if (win.find<ui::PictureWigit>(name)->value != value) session.run("{" + name + "}");
    // The zoom and the heights it may have shortened, then the window's size from them.
    if (session.app().zoom() != reused.zoom) session.app().setZoom(reused.zoom);
    for (const auto& [name, height] : reused.selfHeights)
        win.find<ui::PictureWigit>(name)->selfHeight = height;
    win.sizeForState();
    // Clicked, not typed: a typed Escape goes wherever the focus is.
    session.run("{BBclear}{option+BBclear}");
    for (const char* name : {"bbtPitch", "bbtRise", "bbtRun", "bbtDiag"}) {
        auto& key = *win.find<ui::bbTri>(name);
        key.leg = mixedUnitCU{};
        key.clear();
    }
    win.find<ui::myMenuBB>("BBmemory")->initalize();
    Calculator& calc = win.calculator();
    // Clearing keeps a register's remembered precision; a new window has none.
    calc.registers().runningReg = mixedUnitCU{};
    calc.registers().tempReg = mixedUnitCU{};
    calc.restoreKeyState(reused.keys);
    // Selections by code: they convert nothing.
    win.PMUnit.setListIndex(reused.unitIndex);
    win.PMLCD.setListIndex(reused.lcdIndex);
    win.PMUnit.setEnabled(reused.unitEnabled);
    win.PMLCD.setEnabled(reused.lcdEnabled);
    win.displayField.setFocus();
    session.platform().loop().runPending();
}

// What an input leaves, for comparing a reset window with a fresh one.
std::string finalState(cli::Session& session) {
    ui::calcWin& win = session.window();
    std::string state = win.displayField.text() + "|" + win.PMUnit.text() + "|" + win.PMLCD.text();
    const std::vector<std::string> lines = session.tapeLines();
    // The date and time of the stamp differ; the rest must not.
    for (std::size_t i = 2; i < lines.size(); ++i) state += "|" + lines[i];
    const auto* memory = win.find<ui::myMenuBB>("BBmemory");
    for (int r = 0; r < memory->rowCount(); ++r) state += "|" + memory->rowText(r);
    return state;
}

class Harness {
  public:
    Harness(cli::Session& session, const std::uint8_t* data, std::size_t size)
        : data_(data), size_(size), session_(session), win_(session.window()) {
        if (auto* clear = win_.find<platform::PushButton>("pbTapeClr")) {
            std::function<void()> original = clear->onAction;
            clear->onAction = [this, original] {
                tapeCleared_ = true;
                if (original) original();
            };
            restoreClear_ = [clear, original] { clear->onAction = original; };
        }
        tape_ = win_.tapeArea.text();
    }
    ~Harness() {
        if (restoreClear_) restoreClear_();
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void run() {
        for (pos_ = 1; pos_ < size_;) {
            const std::string step = nextStep();
            steps_ += step;
            tapeCleared_ = false;
            const auto start = std::chrono::steady_clock::now();
            try {
                session_.run(step);
            } catch (const std::exception& e) {
                fail("exception", e.what());
            } catch (...) {
                fail("exception", "of no standard type");
            }
            if (std::chrono::steady_clock::now() - start > kStepLimit) fail("slow step", step);
            check();
        }
    }

    [[noreturn]] void fail(const char* what, const std::string& detail) {
        failWith(what, detail, steps_);
    }
    [[noreturn]] static void failWith(const char* what, const std::string& detail,
                                      const std::string& steps) {
        std::fprintf(stderr, "%s\n  detail: \"%s\"\n  keys:   \"%s\"\n", what,
                     escaped(detail).c_str(), escaped(steps).c_str());
        __builtin_trap();
    }
    const std::string& steps() const { return steps_; }

  private:
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // The newest value line of the tape, as its value.
    std::string newestTapeValue(std::size_t* lineNumber = nullptr) const {
        const std::vector<std::string> lines = session_.tapeLines();
        for (std::size_t i = lines.size(); i-- > 0;) {
            const std::size_t pad = lines[i].find("  ");
            if (pad == std::string::npos || pad == 0) continue;
            if (lineNumber) *lineNumber = i + 1;
            return lines[i].substr(0, pad);
        }
        return {};
    }

    std::string pasteStep(Paste kind) {
        auto& clipboard = session_.platform().clipboard();
        switch (kind) {
            case Paste::Display:
                return "{copy}{paste}";
            case Paste::DisplayWithLineEnd:
                clipboard.setText(win_.displayField.text() + "\r\n");
                return "{paste}";
            case Paste::NewestTapeValue:
                clipboard.setText("\t" + newestTapeValue() + "\n");
                return "{paste}";
            case Paste::ReenterNewest: {
                std::size_t line = 0;
                newestTapeValue(&line);
                return line == 0 ? std::string() : "{tape=" + std::to_string(line) + "}";
            }
            case Paste::None:
                break;
        }
        return {};
    }

    std::string nextStep() {
        const std::uint8_t b = byte();
        if (b < 0x5F) return std::string(1, static_cast<char>(0x20 + b));
        if (b < 0x80) {
            const Word& w = kVocabulary[b - 0x5F];
            return w.paste == Paste::None ? std::string(w.keys) : pasteStep(w.paste);
        }
        if (b < 0xC0) {
            const std::size_t n = win_.controlCount();
            const platform::Control& c = win_.control(byte() % n);
            if (c.name().empty()) return {};
            return "{" + modifierPrefix(b & 0x0F) + c.name() + "}";
        }
        if (b < 0xE0) {
            auto& popup = (b & 1) ? static_cast<platform::PopupMenu&>(win_.PMLCD)
                                  : static_cast<platform::PopupMenu&>(win_.PMUnit);
            const int rows = popup.rowCount();
            if (rows == 0) return {};
            return "{" + modifierPrefix((b >> 1) & 0x0F) + popup.name() + "=" +
                   popup.list(byte() % rows) + "}";
        }
        char c = static_cast<char>(0x20 + byte() % 0x5F);
        if (c == '{' || c == '}') c = '+';  // not a brace form of their own
        return "{" + modifierPrefix((b & 0x0F) | 1) + std::string(1, c) + "}";
    }

    void check() {
        const std::string& display = win_.displayField.text();
        const std::string& tape = win_.tapeArea.text();
        // Typed text may hold any letters ("infeet"); a result never holds these.
        const bool result = display == win_.calculator().registers().runningReg.valueString;
        if (result && (containsWord(display, "inf") || containsWord(display, "nan")))
            fail("infinity or NaN in the display", display);
        // The display holds characters, not bytes ("°" is two).
        if (platform::utf8::length(display) > kDisplayLimit)
            fail("display longer than it may be", display);
        const bool grew = tape.size() >= tape_.size() && tape.compare(0, tape_.size(), tape_) == 0;
        if (!grew && !tapeCleared_) fail("tape changed without its clear button", tape);
        const std::string_view added = std::string_view(tape).substr(grew ? tape_.size() : 0);
        if (containsWord(added, "inf") || containsWord(added, "nan"))
            fail("infinity or NaN on the tape", tape);
        checkTapeValues(added);
        tape_ = tape;
        checkReadBack(display);
    }

    // Every value the tape writes can be taken back: pasted, it is read, not refused.
    void checkTapeValues(std::string_view added) {
        const char separator = win_.coreServices().decimalSeparator;
        for (std::size_t start = 0; start < added.size();) {
            std::size_t end = added.find('\r', start);
            if (end == std::string_view::npos) end = added.size();
            const std::string_view line = added.substr(start, end - start);
            start = end + 1;
            const std::size_t pad = line.find("  ");
            if (pad == std::string_view::npos || pad == 0) continue;
            const std::string_view value = line.substr(0, pad);
            // A failed step's result, or a pitch line written for an emptied value.
            if (value == "error" || value == " in 12\"" || value == "\u00B0") continue;
            if (!canonicalEntry(value, separator))
                fail("tape value refused when pasted", std::string(line));
        }
    }

    // A result on show: the display is the running value's own text.
    void checkReadBack(const std::string& display) {
        const mixedUnitCU& r = win_.calculator().registers().runningReg;
        if (display.empty() || display != r.valueString || !win_.calculator().resultShown()) return;
        const CoreServices& services = win_.coreServices();
        const std::optional<std::string> pasted =
            canonicalEntry(display, services.decimalSeparator);
        if (!pasted) fail("shown result refused when pasted", display);
        const double factor = r.unit == Unit::FeetInches ? std::pow(0.032808398950131, r.power)
                                                         : factorFromMaster(r.unit, r.power);
        const double magnitude = std::fabs(r.masterUnit * factor);
        if (!(magnitude < (r.fractType != Precision::Decimal ? kFractionLimit : kDecimalLimit)))
            return;
        const mixedUnitCU back = ConvertUnit(display, -1, r.unit, r.fractType, services);
        if (back.valueString != display)
            fail("shown result does not read back as itself", display + " -> " + back.valueString);
        const mixedUnitCU again = ConvertUnit(*pasted, -1, r.unit, r.fractType, services);
        if (again.valueString != display)
            fail("shown result pasted reads as another value",
                 display + " -> " + again.valueString);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 1;
    cli::Session& session_;
    ui::calcWin& win_;
    std::function<void()> restoreClear_;
    std::string tape_;
    bool tapeCleared_ = false;
    std::string steps_;
};

cli::SessionOptions options(bool comma) {
    cli::SessionOptions o;
    o.decimalSeparator = comma ? U',' : U'.';
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool comma = (data[0] & 1) != 0;
    // The fuzzer's own reuse: one window per separator for the whole run.
    static ReusedWindow point(options(false));
    static ReusedWindow decimalComma(options(true));
    static unsigned inputs = 0;
    ReusedWindow& reused = comma ? decimalComma : point;
    cli::Session& session = reused.session;
    reset(reused);
    Harness harness(session, data, size);
    harness.run();
    if (++inputs % kCompareEvery == 0) {
        cli::Session fresh(options(comma));
        Harness(fresh, data, size).run();
        const std::string afterReset = finalState(session), anew = finalState(fresh);
        if (afterReset != anew)
            Harness::failWith("a reset window ends unlike a fresh one",
                              afterReset + "\n  fresh:  " + anew, harness.steps());
    }
    return 0;
}
