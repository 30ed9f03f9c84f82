// Built from its design table over the splash picture; the handlers are wired
// in the constructor and run when the application opens the window.
#include "app/about_tavrel.h"

#include "app/prefs_win.h"
#include "app/product.h"
#include "app/shell.h"
#include "app/shell_design.h"
#include "app/version_text.h"
#include "tavrel/platform/application.h"
#include "tavrel/platform/filled_rectangle.h"

namespace tavrel::app {

namespace {

using Kind = ui::ControlClass;

// White text for the four labels that sit on the dark band or on its colour (see the loop below).
constexpr platform::Color kWhite{255, 255, 255};

// clang-format off
constexpr ui::ControlDesign kAboutTavrel[] = {
    {"Rectangle1",  Kind::FilledRectangle, "",           0,   185, 337, 28, "",         0},
    {"StaticText5", Kind::Label,           "Rectangle1", 4,   188, 100, 20, "tavrel",   0},
    {"StaticText6", Kind::Label,           "Rectangle1", 114, 188, 212, 20, "version",  0},
    {"GroupBox1",   Kind::GroupBox,        "",           4,   237, 329, 20, "",         12},
    {"StaticText1", Kind::Label,           "",           10,  242, 324, 10, "",         9},
    {"StaticText4", Kind::Label,           "",           4,   158, 97,  20, "Untitled", 9},
    {"StaticText7", Kind::Label,           "",           148, 187, 183, 28, "a calculator for architecture\rand construction", 9},
    {"Canvas3",     Kind::ClickableURL,    "",           226, 216, 107, 15, "",         0},
};
// clang-format on

}  // namespace

// build() runs inside StaticText1's initializer, so the window's size and controls exist before
// the later get<> lookups. Members initialise in declaration order, so this holds only while
// StaticText1 is declared before StaticText4, StaticText6 and Canvas3.
aboutTavrel::aboutTavrel(platform::Application& app, Shell& shell)
    : Window(app, "aboutTavrel", platform::WindowKind::PlainBox),
      StaticText1(build().get<platform::Label>("StaticText1")),
      StaticText4(get<platform::Label>("StaticText4")),
      StaticText6(get<platform::Label>("StaticText6")),
      Canvas3(get<ClickableURL>("Canvas3")),
      shell_(shell),
      images_(app.services().resources()) {
    // Rectangle1 is the band behind the name and version labels: the table gives them Rectangle1
    // as parent. It gets a near-black fill and no border.
    auto& rect = get<platform::FilledRectangle>("Rectangle1");
    rect.setFillColor(platform::Color::fromRgb(0x0C0C0C));
    rect.setBorderWidth(0);
    for (const char* name : {"StaticText5", "StaticText6", "StaticText4", "StaticText7"})
        get(name).setTextColor(kWhite);
    // The build line lies on the light picture, not on the dark band: it
    // gets the band's colour behind it, or white text would not read.
    StaticText4.setBackgroundColor(platform::Color::fromRgb(0x0C0C0C));
    // The tagline's text holds a "\r" break, so it needs multiline to show both lines,
    // right-aligned against the window's edge.
    auto& tagline = get<platform::Label>("StaticText7");
    tagline.setItalic(true);
    tagline.setAlignment(platform::Alignment::Right);
    tagline.setMultiline(true);
    setBackdrop(images_.splash11());

    // The version and build texts are set when each label opens, not at build time. Each handler
    // runs inside shell_.guarded with a message naming the control, so a failure is reported
    // rather than escaping the event.
    StaticText6.onOpen = [this] {
        shell_.guarded("failed in aboutTavrel.StaticText6.Open",
                       [&] { StaticText6.setText(versionText(this->app().version())); });
    };
    StaticText4.onOpen = [this] {
        shell_.guarded("failed in aboutTavrel.StaticText4.Open",
                       [&] { StaticText4.setText(buildText(this->app().version())); });
    };
    // The link gets its target, its picture and its pointing cursor only when it opens, all inside
    // one guard.
    Canvas3.myOpen = [this] {
        shell_.guarded("failed in aboutTavrel.Canvas3.Open", [&] {
            Canvas3.SetURL(std::string(kMakerAddress));
            Canvas3.SetLink(images_.byZel());
            Canvas3.SetCursor(images_.pointyFinger());
        });
    };
    // Hovering the link shows its target in StaticText1. Leaving restores TextMessage, the prompt
    // that Window_Open sets.
    Canvas3.myMouseEnter = [this] {
        shell_.guarded("failed in aboutTavrel.Canvas3.mouseEnter",
                       [&] { StaticText1.setText(Canvas3.GetURL()); });
    };
    Canvas3.myMouseExit = [this] {
        shell_.guarded("failed in aboutTavrel.Canvas3.MouseExit",
                       [&] { StaticText1.setText(TextMessage); });
    };
    // Window_Open keeps its own guard, so no second wrapper is needed here.
    onOpen = [this] { Window_Open(); };
    // Any key or mouse click closes the window. Returning true reports the event as handled.
    onKeyDown = [this](const platform::KeyEvent&) {
        shell_.guarded("failed in aboutTavrel.keyDown", [&] { close(); });
        return true;
    };
    onMouseDown = [this](int, int) {
        shell_.guarded("failed in aboutTavrel.mouseDown", [&] { close(); });
        return true;
    };
    // Losing focus hands the keyboard back to the calculator's display.
    onDeactivate = [this] {
        shell_.guarded("failed in aboutTavrel.Deactivate", [&] { shell_.calc().focusDisplay(); });
    };
    // Closing sizes the calculator window and sets doneLaunch. A later open with bypassSplash set
    // then shows the window instead of closing it.
    onClose = [this] {
        shell_.guarded("failed in aboutTavrel.Close", [&] {
            shell_.calc().sizeWindow();
            shell_.doneLaunch = true;
        });
    };
}

// Fixed 337 by 263, no close box and not resizable: the window closes through its key, click or
// bypass paths. It returns *this so the constructor's first member initializer can chain get<>
// onto it.
aboutTavrel& aboutTavrel::build() {
    setTitle("about tavrel");
    setSize(337, 263);
    setCloseBox(false);
    setResizable(false);
    buildControls(*this, kAboutTavrel);
    return *this;
}

// Copies the stored bypassSplash (default false) into the preferences window's control on every
// open. With bypass true and doneLaunch false it closes at once, skipping the splash at start-up.
// With doneLaunch true, as when opened again from the menu, it shows.
void aboutTavrel::Window_Open() {
    shell_.guarded("failed in aboutTavrel.open", [&] {
        prefsWin& prefs = shell_.PrefsWin();
        prefs.bypassSplash.setValue(shell_.prefs().GetPrefBoolean("bypassSplash", false));
        if (prefs.bypassSplash.value() && !shell_.doneLaunch) {
            close();
            return;
        }
        // The size is set again on each open, not only in build().
        setSize(337, 263);
        // TextMessage keeps the prompt so the mouse-exit handler can put it back.
        TextMessage = std::string(kAboutPrompt);
        StaticText1.setText(TextMessage);
    });
}

}  // namespace tavrel::app
