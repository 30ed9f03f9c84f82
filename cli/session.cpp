// Each step is delivered the way the user would deliver it: keys to the
// window with the display focused, clicks and pop-up choices through the
// controls' user-level entry points. The loop turns after every step.
#include "session.h"

#include <ostream>

#include "core/unit_table.h"
#include "key_script.h"
#include "tape/tape_csv.h"
#include "tavrel/platform/bevel_button.h"
#include "tavrel/platform/canvas.h"
#include "tavrel/platform/push_button.h"
#include "tavrel/platform/text_area.h"
#include "tavrel/platform/utf8.h"
#include "ui/pop_menu.h"

namespace tavrel::cli {
namespace {

// Only the clock and the decimal separator reach the headless platform. The tape options go to the
// shell in Session's constructor.
platform::headless::HeadlessOptions headlessOptions(const SessionOptions& o) {
    platform::headless::HeadlessOptions h;
    h.start = o.now;
    h.decimalSeparator = o.decimalSeparator;
    return h;
}

// Bevel and push buttons get their own click. Any other control gets a user mouse-down at its
// centre, for example (20, 10) for a 40 by 20 control. The mouse-up follows only when that down
// was accepted.
void click(platform::Control& c, platform::Modifiers mods) {
    if (auto* b = dynamic_cast<platform::BevelButton*>(&c)) return b->click(mods);
    if (auto* p = dynamic_cast<platform::PushButton*>(&c)) return p->click(mods);
    const int x = c.width() / 2, y = c.height() / 2;
    if (c.mouseDownByUser(x, y, mods)) c.mouseUpByUser(x, y, mods);
}

// Holds the given modifiers on the desktop for the lifetime of one step. The destructor sets them
// to none rather than to what was held before, and it also runs when run returns early on an
// error.
class HeldKeys {
  public:
    HeldKeys(platform::headless::HeadlessDesktop& desktop, platform::Modifiers held)
        : desktop_(desktop) {
        desktop_.setModifiersNow(held);
    }
    ~HeldKeys() { desktop_.setModifiersNow({}); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

  private:
    platform::headless::HeadlessDesktop& desktop_;
};

bool isNumber(const std::string& s) {
    // At most 9 digits, so stoi and stoul below cannot overflow. Empty text, signs and spaces give
    // false.
    return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Trims spaces only, not tabs. Text of spaces alone gives an empty string.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A drop-down row by its index, or by its text ignoring case and outer spaces.
int menuRow(const platform::BevelButton& b, const std::string& item) {
    // An all-digit item is taken as a row index as it stands, and the button's chooseMenuRowByUser
    // decides whether it exists. A row whose text is digits therefore cannot be chosen by its
    // text. -1 means no row text matched.
    if (isNumber(item)) return std::stoi(item);
    for (int i = 0; i < b.rowCount(); ++i)
        if (sameCode(trimmed(b.rowText(i)), trimmed(item))) return i;
    return -1;
}

// The point of the first character of a text area's line (from 0), scrolled
// into view, by the area's own metrics.
platform::Point firstCharacterOf(platform::TextArea& area, std::size_t line) {
    // y is worked out from the scroll position the area reports after this call, not from line, so
    // a position the area adjusts still gives a point on screen.
    area.setScrollPosition(static_cast<long long>(line));
    const int lh = platform::metrics::lineHeight(area.textSize());
    const int cw = platform::metrics::charWidth(area.textSize());
    const std::string& t = area.text();
    std::size_t start = 0;
    // Each line ends at a '\r', so line l starts one past the l-th '\r'.
    for (std::size_t l = 0; l < line; ++l) start = t.find('\r', start) + 1;
    const std::size_t end = t.find('\r', start);
    const int chars = static_cast<int>(platform::utf8::length(
        std::string_view(t).substr(start, end == std::string::npos ? end : end - start)));
    // For right-aligned text, the first character sits chars × cw from the right edge. For
    // example, width 200, 10 characters and cw 7 give x = 130, and the point is 131, one pixel
    // inside, at half the line's height.
    const int x = area.alignment() == platform::Alignment::Right ? area.width() - chars * cw : 0;
    const int y = static_cast<int>(line - area.scrollPosition()) * lh;
    return {x + 1, y + lh / 2};
}

}  // namespace

// The members are built in declaration order: platform, application, shell, then window. The
// window pointer comes from the shell.
Session::Session(const SessionOptions& options)
    : platform_(headlessOptions(options)),
      app_(platform_),
      shell_(app_, ui::TapeKeeping{options.keepTape, options.tapeFile}),
      win_(&shell_.calcWin()) {
    // No splash on the command line: the calculator is there at once.
    shell_.showAboutWindow = [this] { shell_.aboutClosed(); };
    // The about-window hook is replaced before open, so it closes at once. The display then gets
    // focus, and the pending events run so the first step meets a settled window.
    app_.open();
    win_->displayField.setFocus();
    platform_.loop().runPending();
}

platform::Control* Session::findTarget(const std::string& name) const {
    // A control name wins over a caption.
    if (platform::Control* c = win_->find(name)) return c;
    // A caption reaches only what the user can click: shown, and inside the
    // window (the reciprocal key "inv" lies beyond its right edge).
    for (std::size_t i = 0; i < win_->controlCount(); ++i) {
        platform::Control& c = win_->control(i);
        const bool inside =
            c.left() >= 0 && c.top() >= 0 && c.left() < win_->width() && c.top() < win_->height();
        // The first shown control with that caption whose top-left corner lies in the window is
        // taken. Only the corner is tested.
        if (c.isShown() && inside && c.caption() == name) return &c;
    }
    return nullptr;
}

// Handles copy, paste, tape, edit and note. done is false for anything else, and run then treats
// the step by its kind. The names are compared with case, unlike "menu". On a bad line number or a
// refused edit, false is returned and error is set when given.
bool Session::runCommand(const KeyStep& step, std::string* error, bool& done) {
    done = true;
    if (step.kind == KeyStep::Kind::Click && step.text == "copy") {
        win_->copyCalc();
    } else if (step.kind == KeyStep::Kind::Click && step.text == "paste") {
        win_->pasteCalc();
    } else if (step.kind == KeyStep::Kind::Choose && step.text == "paste") {
        // Replaces the clipboard, so a later {paste} pastes TEXT again.
        platform_.clipboard().setText(step.item);
        win_->pasteCalc();
    } else if (step.kind == KeyStep::Kind::Choose && step.text == "tape") {
        const std::size_t lines = tapeLines().size();
        // N counts from 1 over tapeLines. Text that is not a number becomes 0 and is refused.
        const std::size_t n = isNumber(step.item) ? std::stoul(step.item) : 0;
        if (n < 1 || n > lines) {
            if (error) *error = "no tape line " + step.item;
            return false;
        }
        auto& tape = win_->tapeArea;
        const platform::Point p = firstCharacterOf(tape, n - 1);
        // Option is always added: an Option-click on a tape line takes its value back.
        const platform::Modifiers mods = step.modifiers | platform::Modifiers::withOption();
        if (tape.mouseDownByUser(p.x, p.y, mods)) tape.mouseUpByUser(p.x, p.y, mods);
    } else if (step.kind == KeyStep::Kind::Choose && (step.text == "edit" || step.text == "note")) {
        // {edit=N:TEXT} and {note=N:TEXT}: N counts lines as {tape=N} does.
        const std::size_t colon = step.item.find(':');
        // Without a colon, the whole item is used as the number in the message.
        const std::string number = step.item.substr(0, colon);
        const std::size_t lines = tapeLines().size();
        const std::size_t n = isNumber(number) ? std::stoul(number) : 0;
        if (colon == std::string::npos || n < 1 || n > lines) {
            if (error) *error = "no tape line " + number;
            return false;
        }
        const std::string text = step.item.substr(colon + 1);
        // Both calls return an empty string when they accept the change. Otherwise their text
        // becomes the error.
        const std::string refused =
            step.text == "edit" ? win_->editTapeLine(n - 1, text) : win_->noteTapeLine(n - 1, text);
        if (!refused.empty()) {
            if (error) *error = refused;
            return false;
        }
    } else {
        done = false;
    }
    return true;
}

// Steps run in order, and each one's pending events are run before the next step, so a step sees
// what the one before it caused. The first failing step ends the run with false; the steps before
// it stay done. error is written only when it is not null.
bool Session::run(std::string_view keys, std::string* error) {
    KeyReader reader(keys);
    for (KeyStep step; reader.next(step);) {
        // The keys named in a step are held for its whole length.
        const HeldKeys held(platform_.desktop(), step.modifiers);
        bool done = false;
        // Typed keys, nearly every step, are never commands.
        if (step.kind != KeyStep::Kind::Type && !runCommand(step, error, done)) return false;
        if (done) {
            platform_.loop().runPending();
            continue;
        }
        switch (step.kind) {
            case KeyStep::Kind::Type:
                // Keys are for the calculator, whatever window a command opened.
                if (app_.activeWindow() != win_) app_.bringToFront(*win_);
                if (win_->focus() == nullptr) win_->displayField.setFocus();
                // The reader writes the next step's text afresh: this one's may move.
                app_.typeKey(platform::KeyEvent{std::move(step.text), step.code, step.modifiers});
                break;
            case KeyStep::Kind::Click: {
                platform::Control* c = findTarget(step.text);
                if (!c) {
                    if (error) *error = "no control named or captioned \"" + step.text + "\"";
                    return false;
                }
                click(*c, step.modifiers);
                break;
            }
            case KeyStep::Kind::Choose: {
                // "menu" is matched ignoring case. An item missing from the menu bar is refused
                // before anything runs.
                if (platform::equalsIgnoringCase(step.text, "menu")) {
                    if (!app_.menuBar().findItem(step.item)) {
                        if (error) *error = "no menu item named \"" + step.item + "\"";
                        return false;
                    }
                    app_.runMenuCommand(step.item, step.modifiers);
                    break;
                }
                // A bevel button with rows, such as a drop-down, is tried before pop-ups. One
                // without rows falls through and fails as "no pop-up named".
                if (auto* b = win_->find<platform::BevelButton>(step.text);
                    b && b->rowCount() > 0) {
                    const int row = menuRow(*b, step.item);
                    if (!b->chooseMenuRowByUser(row, step.modifiers)) {
                        if (error)
                            *error = "no row \"" + step.item + "\" to choose in " + step.text;
                        return false;
                    }
                    break;
                }
                auto* popup = win_->find<platform::PopupMenu>(step.text);
                if (!popup) {
                    if (error) *error = "no pop-up named \"" + step.text + "\"";
                    return false;
                }
                int row = -1;
                // The loop does not stop at a match, so the last matching row is chosen. Unit
                // codes are tried only when no row text matched.
                for (int i = 0; i < popup->rowCount(); ++i)
                    if (sameCode(popup->list(i), step.item)) row = i;
                // A unit by its code too, as scripts wrote metres ("me") before.
                if (const ui::UnitItem* u = ui::unitItemByText(step.item); row < 0 && u)
                    for (int i = 0; i < popup->rowCount(); ++i)
                        if (sameCode(popup->list(i), u->item)) row = i;
                if (row < 0) {
                    if (error) *error = "no item \"" + step.item + "\" in " + step.text;
                    return false;
                }
                popup->chooseByUser(row, step.modifiers);
                break;
            }
        }
        platform_.loop().runPending();
    }
    return true;
}

// Appends " | unit | precision | locked/unlocked" from the unit pop-up, the precision pop-up and
// the lock button.
std::string Session::displayLine(bool withState) const {
    std::string line = win_->displayField.text();
    if (withState) {
        line += " | " + win_->PMUnit.text();
        line += " | " + win_->PMLCD.text();
        line += win_->bbLock.value() ? " | locked" : " | unlocked";
    }
    return line;
}

void Session::writeTape(std::ostream& out) const {
    // Straight from the tape's text, a run of lines at a time: a long tape is
    // never copied.
    const std::string_view t = win_->tapeArea.text();
    std::size_t start = 0;
    // Each '\r' ends a line and is written as '\n'.
    for (std::size_t cr = t.find('\r'); cr != std::string_view::npos; cr = t.find('\r', start)) {
        out.write(t.data() + start, static_cast<std::streamsize>(cr - start));
        out.put('\n');
        start = cr + 1;
    }
}

// A running total for the whole session. Runner takes the difference before and after each KEYS.
int Session::beeps() {
    return platform_.system().beeps();
}

std::vector<std::string> Session::tapeLines() const {
    const std::vector<std::string_view> lines = splitLines(win_->tapeArea.text(), '\r');
    // Copies the views into strings, so the lines outlive later changes to the tape's text.
    return {lines.begin(), lines.end()};
}

}  // namespace tavrel::cli

namespace tavrel::cli {

std::string Session::tapeCsv() const {
    // Uses the separator the core services hold, which the session was given through
    // --decimal-separator.
    return tavrel::tapeCsv(win_->tapeArea.text(), win_->coreServices().decimalSeparator);
}

}  // namespace tavrel::cli
