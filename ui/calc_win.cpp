// Building the calculator window: walk the design table, create each control
// of its class with its design values, then wire the handlers. The open
// handlers (run by Window::open) fill the pop-ups, move the metric and
// triangle keys onto their places and start the tape.
#include "ui/calc_win.h"

#include <stdexcept>

#include "tavrel/platform/contextual_menu.h"
#include "tavrel/platform/graphics.h"
#include "tavrel/platform/group_box.h"
#include "tavrel/platform/timer.h"
#include "tavrel/platform/utf8.h"
#include "tavrel/platform/window_system_calls.h"
#include "ui/window_design.h"

namespace tavrel::ui {
namespace {

// Gives CoreServices the locale's decimal separator as one byte; a zero or non-ASCII code point
// falls back to '.', so the byte-wise parser and formatter always get a single character.
char localSeparator(platform::Application& app) {
    const char32_t c = app.services().locale().decimalSeparator();
    // The parser and formatter work on single bytes; every separator in use is ASCII.
    return c > 0 && c < 128 ? static_cast<char>(c) : '.';
}

// The stamp's own forms rather than the system's: the time line must carry
// "am" or "pm" wherever it runs, since reading the tape back relies on it.
StampSource systemStamps(platform::Application& app) {
    // The lambda holds the application by reference and reads the clock each time a stamp is asked
    // for, so every tape stamp carries the moment it was made.
    return stampsFrom([&app] {
        const platform::DateTime t = app.services().clock().now();
        return LocalDateTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
    });
}

// Unpacks a design colour packed as 0xRRGGBB; for example 0x336699 gives red 0x33, green 0x66 and
// blue 0x99, and any bits above the low 24 are dropped.
platform::Color rgb(std::int64_t v) {
    return platform::Color{static_cast<std::uint8_t>((v >> 16) & 0xFF),
                           static_cast<std::uint8_t>((v >> 8) & 0xFF),
                           static_cast<std::uint8_t>(v & 0xFF)};
}

}  // namespace

// Members are built in declaration order: core_, calc_ and images_ first, then the control
// references once the comma in displayField's initialiser has run the build.
calcWin::calcWin(platform::Application& app, TapeKeeping keeping)
    : platform::Window(app, "calcWin", platform::WindowKind::GlobalFloating),
      core_{localSeparator(app), [&app] { app.services().system().beep(); }},
      calc_(*this, core_),
      images_(app.services().resources()),
      // The comma runs the build before the first control is looked up.
      displayField((buildFromDesign(), get<EditFract>("EditFract1"))),
      PMUnit(get<PopMenu>("PMUnit")),
      PMLCD(get<PopMenu>("PMLCD")),
      bbLock(get<myBevelButton>("bbLock")),
      tapeArea(get<Tape>("Tape1")),
      PBeq(get<platform::PushButton>("PBeq")),
      keeping_(std::move(keeping)) {
    // Wiring comes only after every control exists and every reference is bound; the open handlers
    // set here run later, when the window opens.
    wireOpenHandlers();
    wireKeys();
    wireUnits();
    wireFunctions();
    wireTriangle();
    wireMemory();
    wireClipboard();
    wireTape();
    wireKeyMenus();
    wireChords();
    wireShell();
    wireMenus();
}

// Window settings first, then one control per design row in table order; a row's parent is looked
// up when the row is built, so a parent's row has to come before its children's.
calcWin& calcWin::buildFromDesign() {
    const WindowDesign& w = calcWinWindow();
    setTitle(std::string(w.title));
    setSpokenCaptions(spokenCaptions());
    setSize(w.width, w.height);
    setMinimumSize(w.minWidth, w.minHeight);
    setMaximumSize(w.maxWidth, w.maxHeight);
    setBackgroundColor(rgb(w.background));
    setCloseBox(true);
    setResizable(true);
    setLiveResize(true);
    setZoomBox(false);

    for (const ControlDesign& d : calcWinDesign()) {
        const std::string name(d.name);
        platform::Control* c = nullptr;
        // Any class without a case here, such as a shell control, throws and so aborts the
        // window's construction.
        switch (d.cls) {
            case ControlClass::myGroupBox:
                c = &add<myGroupBox>(name);
                break;
            case ControlClass::GroupBox:
                c = &add<platform::GroupBox>(name);
                break;
            case ControlClass::PopMenu:
                c = &add<PopMenu>(name);
                break;
            case ControlClass::myBevelButton:
                c = &add<myBevelButton>(name);
                break;
            case ControlClass::myBevelButtonColor:
                c = &add<myBevelButtonColor>(name);
                break;
            case ControlClass::myPushButton:
                c = &add<myPushButton>(name);
                break;
            case ControlClass::EditFract:
                c = &add<EditFract>(name);
                break;
            case ControlClass::VarDisplay:
                c = &add<VarDisplay>(name);
                break;
            case ControlClass::myMenuBB:
                c = &add<myMenuBB>(name);
                break;
            case ControlClass::bbTri:
                c = &add<bbTri>(name);
                break;
            case ControlClass::ContextualMenu:
                c = &add<platform::ContextualMenu>(name);
                break;
            case ControlClass::Tape:
                // The tape needs the calculator's registers and a stamp source, which is why calc_
                // is built before the controls.
                c = &add<Tape>(name, calc_.registers(), systemStamps(app()));
                break;
            case ControlClass::myWigit:
                c = &add<myWigit>(name, images_);
                break;
            case ControlClass::myWigit1:
                c = &add<myWigit1>(name, images_);
                break;
            case ControlClass::Timer:
                c = &add<platform::Timer>(name);
                break;
            default:
                throw std::logic_error("a shell control in the calculator's design: " + name);
        }
        if (!d.parent.empty()) c->setParent(&get(d.parent));
        // With noPosition the control keeps the bounds it was created with.
        if (!d.style.noPosition) c->setBounds(d.left, d.top, d.width, d.height);
        c->setCaption(std::string(d.caption));
        c->setHelpTag(std::string(d.helpTag));
        // A text size of zero or less and a negative background both mean the design leaves the
        // default.
        if (d.textSize > 0) c->setTextSize(d.textSize);
        if (!d.font.empty()) c->setTextFont(frameworkFont(d.font));
        c->setBold(d.style.bold);
        c->setItalic(d.style.italic);
        if (d.style.hidden) c->setVisible(false);
        if (d.background >= 0) c->setBackgroundColor(rgb(d.background));
        // Should both alignment flags be set, right alignment is applied last and wins.
        if (d.style.leftAligned) c->setAlignment(platform::Alignment::Left);
        if (d.style.rightAligned) c->setAlignment(platform::Alignment::Right);

        // Each cast applies only the style fields meaningful to that platform class; the same
        // flags on a control of another class are ignored.
        if (auto* b = dynamic_cast<platform::BevelButton*>(c)) {
            if (d.style.toggle) b->setToggleType(platform::BevelToggle::Toggle);
            if (d.style.initiallyDown) b->setValue(true);
            if (d.style.menuArrow) b->setMenuArrow(true);
        }
        if (auto* e = dynamic_cast<platform::TextEdit*>(c)) {
            e->setBorder(d.style.border);
            e->setReadOnly(d.style.readOnly);
        }
        if (auto* f = dynamic_cast<platform::TextField*>(c)) f->setFocusRing(!d.style.noFocusRing);
        if (auto* a = dynamic_cast<platform::TextArea*>(c)) {
            a->setStyled(d.style.styled);
            a->setScrollBar(d.style.verticalScrollBar);
        }
        if (auto* l = dynamic_cast<platform::Label*>(c)) l->setMultiline(d.style.multiLine);
        if (auto* t = dynamic_cast<platform::Timer*>(c)) {
            t->setPeriod(d.periodMs);
            // The period is always set, but the timer runs, once, only when the design starts it
            // at creation; otherwise it stays off until something sets its mode.
            t->setMode(d.style.startedAtCreation ? platform::TimerMode::Single
                                                 : platform::TimerMode::Off);
        }
    }
    return *this;
}

void calcWin::wireOpenHandlers() {
    // Metric and triangle keys lie outside the key pad in the design and move
    // onto the places of the keys they share with.
    for (const ControlDesign& d : calcWinDesign()) {
        // Only rows naming a place to move onto get an open handler; the names are copied into
        // strings for the lambda, and the place's position is read when the window opens, not now.
        if (d.movedOnto.empty()) continue;
        auto& key = get<myBevelButton>(d.name);
        const std::string onto(d.movedOnto);
        const std::string caption(d.openCaption);
        key.myOpen = [this, &key, onto, caption] {
            const platform::Control& place = get(onto);
            key.setLeft(place.left());
            key.setTop(place.top());
            if (!caption.empty()) key.setCaption(caption);
        };
    }
    // The decimal key shows the locale's separator rather than a fixed point.
    get<myPushButton>("PBdecimal").myOpen = [this] {
        get<myPushButton>("PBdecimal").setCaption(std::string(1, core_.decimalSeparator));
    };
    // The unit pop-up starts on its first item and disabled until enableUnitChoices enables it;
    // selfPressed is left false, so a change made by filling the list is not handled as a user's
    // conversion.
    PMUnit.myOpen = [this] {
        PMUnit.fill(kUnitItems);
        PMUnit.setListIndex(0);
        PMUnit.setEnabled(false);
        PMUnit.selfPressed = false;
    };
    // Unlike the unit pop-up, the precision pop-up is left enabled at open.
    PMLCD.myOpen = [this] {
        PMLCD.fill(kPrecisionItems);
        PMLCD.setListIndex(0);
        PMLCD.selfPressed = false;
    };
    // Every run's tape starts with its date, time and separator, below the
    // saved tape when it is kept.
    tapeArea.myOpen = [this] { startTape(); };
    // Clearing the tape is itself undoable, then the recorded tape edits are forgotten and a fresh
    // date and time line starts the tape again, as at open.
    get<myPushButton>("pbTapeClr").onAction = [this] {
        tapeArea.clearUndoably();
        forgetTapeChanges();
        tapeArea.timeStamp();
        displayField.setFocus();
    };
}

// Brings the application to the front with the keyboard focus on the tape rather than the display.
void calcWin::activateSelf() {
    platform::SetAppToFrontmost(app());
    tapeArea.setFocus();
}

std::string calcWin::displayText() const {
    return displayField.text();
}

// Text written by the calculation step goes through showResult, so it counts as a shown result,
// not as an entry being typed.
void calcWin::setDisplayText(const std::string& text) {
    showResult(text);
}

void calcWin::selectFromCaret(int length) {
    displayField.setSelLength(static_cast<std::size_t>(length));
}

}  // namespace tavrel::ui
