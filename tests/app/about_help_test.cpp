// The about window as splash screen and from the menu, its byline link and
// failure texts; the version texts; the help window's manual.
#include <gtest/gtest.h>

#include <ostream>

#include "app/about_tavrel.h"
#include "app/clickable_url.h"
#include "app/help_text.h"
#include "app/help_window.h"
#include "app/prefs_win.h"
#include "app/version_text.h"
#include "app_fixture.h"
#include "shell_fixture.h"
#include "tavrel/platform/headless/render.h"

namespace tavrel::app {
namespace {

using testing::ShellFixture;

// Start-up with a preferences file: whether the about window stays up, and
// what the start-up leaves behind.
struct SplashCase {
    const char* label;
    std::optional<std::string> file;
    bool doneLaunchBefore;
    bool aboutStays;
};

void PrintTo(const SplashCase& c, std::ostream* os) {
    *os << c.label;
}

class SplashTest : public ::testing::TestWithParam<SplashCase> {};

// Each case starts the shell with a given preferences file and launch state. The about window
// stays unless its bypass applies: no file at all, or a stored "true" before launch. "1" is not
// read as true, and a call from the menu after launch (doneLaunch already set) always stays.
TEST_P(SplashTest, BypassDecidesWhetherTheAboutWindowStays) {
    const SplashCase& c = GetParam();
    ShellFixture f(c.file);
    f.shell->doneLaunch = c.doneLaunchBefore;
    auto about = f.shell->AboutTavrel();
    // Opening the about window creates the preferences window as a side effect, even when the
    // about window closes at once.
    EXPECT_NE(f.shell->existingPrefsWin(), nullptr) << "the about window creates the prefs";
    EXPECT_EQ(!about->isClosed(), c.aboutStays);
    EXPECT_EQ(about->visible(), c.aboutStays);
    // Only a window that stays shows the prompt text and its full 263-pixel height.
    if (c.aboutStays) {
        EXPECT_EQ(about->StaticText1.text(), kAboutPrompt);
        EXPECT_EQ(about->height(), 263);
    }
    // Closing it, by the bypass or later by a key, shows the calculator.
    if (c.aboutStays) about->typeKey(platform::KeyEvent::of("q"));
    EXPECT_TRUE(about->isClosed());
    EXPECT_TRUE(f.calc->visible());
    // Closing the about window marks the launch done and hands focus to the display field.
    EXPECT_TRUE(f.shell->doneLaunch);
    EXPECT_EQ(f.calc->focus(), &f.calc->displayField);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, SplashTest, ::testing::Values(
    SplashCase{"first_start_bypasses",      std::nullopt,              false, false},
    SplashCase{"stored_true_bypasses",      "bypassSplash\ntrue\n",    false, false},
    SplashCase{"stored_false_stays",        "bypassSplash\nfalse\n",   false, true},
    SplashCase{"stored_garbage_stays",      "bypassSplash\n1\n",       false, true},
    SplashCase{"menu_after_launch_stays",   "bypassSplash\ntrue\n",    true,  true}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(SplashTest, FirstStartStoresTheBypassTickedByThePreferencesWindow) {
    // No preferences file, as on a first start.
    ShellFixture f;
    f.shell->AboutTavrel();
    // The preferences window stores its defaults on the first start, including the bypass ticked,
    // so the next start skips the about window.
    EXPECT_EQ(f.prefsFile(), "transType\n1\nbypassSplash\ntrue\ncheckUpdate\ntrue\n");
}

// Where a click lands in the about window, and whether it closes it.
struct ClickCase {
    const char* label;
    int x, y;
    bool closes;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.label;
}

class AboutClickTest : public ::testing::TestWithParam<ClickCase> {};

// Clicks anywhere in the about window close it and show the calculator, except on the byline link
// at (230, 220).
TEST_P(AboutClickTest, ClickAnywhereButTheBylineCloses) {
    const ClickCase& c = GetParam();
    ShellFixture f("bypassSplash\nfalse\n");
    auto about = f.shell->AboutTavrel();
    ASSERT_FALSE(about->isClosed());
    about->click(c.x, c.y);
    EXPECT_EQ(about->isClosed(), c.closes);
    EXPECT_EQ(f.calc->visible(), c.closes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Places, AboutClickTest, ::testing::Values(
    ClickCase{"splash_picture", 40,  40,  true},
    ClickCase{"tagline_label",  200, 200, true},
    ClickCase{"dark_band",      2,   190, true},
    ClickCase{"status_line",    20,  245, true},
    ClickCase{"byline",         230, 220, false}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(AboutTest, BylineShowsItsAddressAndOpensItOnlyOnAClickCompletedInside) {
    ShellFixture f("bypassSplash\nfalse\n");
    auto about = f.shell->AboutTavrel();
    // The byline is the ClickableURL; hovering it swaps the prompt label for the link's address.
    ClickableURL& link = about->Canvas3;
    link.mouseEnterByUser();
    EXPECT_EQ(about->StaticText1.text(), "mailto:tavrel@tavrel.org");
    EXPECT_EQ(link.cursor(), link.linkCursor);
    link.mouseExitByUser();
    EXPECT_EQ(about->StaticText1.text(), kAboutPrompt);

    // Pressed inside, released three pixels past its right edge: no URL is opened and the link
    // does not count as clicked.
    ASSERT_TRUE(link.mouseDownByUser(5, 5));
    link.mouseUpByUser(link.width() + 3, 5);  // released outside
    EXPECT_TRUE(f.host.system().openedUrls().empty());
    EXPECT_FALSE(link.beenClicked);
    // Pressed and released at the same inside point: the address is opened once and the link is
    // marked clicked.
    ASSERT_TRUE(link.mouseDownByUser(5, 5));
    link.mouseUpByUser(5, 5);
    EXPECT_EQ(f.host.system().openedUrls(), std::vector<std::string>{"mailto:tavrel@tavrel.org"});
    EXPECT_TRUE(link.beenClicked);
}

TEST(AboutTest, VersionAndBuildLines) {
    ShellFixture f("bypassSplash\nfalse\n");
    // Beta gives the ".b" suffix; the build number 57 shows on its own line in brackets.
    f.app.version() = {1, 9, 2, platform::ReleaseStage::Beta, 57};
    auto about = f.shell->AboutTavrel();
    EXPECT_EQ(about->StaticText6.text(), "1.9.2.b");
    EXPECT_EQ(about->StaticText4.text(), "build: (57)");
}

TEST(AboutTest, DeactivatingGivesTheDisplayTheFocus) {
    ShellFixture f("bypassSplash\nfalse\n");
    auto about = f.shell->AboutTavrel();
    // Focus is moved to the tape first, so the check shows deactivation actually moves it back.
    f.calc->tapeArea.setFocus();
    about->onDeactivate();
    EXPECT_EQ(f.calc->focus(), &f.calc->displayField);
}

TEST(AboutTest, FailureWhileClosingShowsItsTextAndTheProgramGoesOn) {
    // An adapter whose sizeWindow throws, so closing the about window fails partway.
    struct FailingLink : CalcWinAdapter {
        using CalcWinAdapter::CalcWinAdapter;
        void sizeWindow() override { throw std::runtime_error("screen gone"); }
    };
    ShellFixture f("bypassSplash\nfalse\n");
    FailingLink link(*f.calc);
    // A shell of its own on the failing adapter, leaving the fixture's shell untouched.
    Shell shell(f.app, f.prefs, link);
    auto about = shell.AboutTavrel();
    // The throw ends as one system message naming aboutTavrel.Close. The window is still closed,
    // the program goes on, and doneLaunch stays false because the close did not finish.
    about->typeKey(platform::KeyEvent::of(" "));
    EXPECT_TRUE(about->isClosed());
    EXPECT_EQ(f.host.system().messages(), std::vector<std::string>{"failed in aboutTavrel.Close"});
    EXPECT_FALSE(shell.doneLaunch);
}

// The release stages and the suffix the about window shows for each.
struct StageCase {
    const char* label;
    platform::ReleaseStage stage;
    const char* text;
};

void PrintTo(const StageCase& c, std::ostream* os) {
    *os << c.label;
}

class VersionTextTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(VersionTextTest, StageSuffix) {
    // The build number (0 here) plays no part in the suffix.
    EXPECT_EQ(versionText({1, 9, 2, GetParam().stage, 0}), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stages, VersionTextTest, ::testing::Values(
    StageCase{"final",       platform::ReleaseStage::Final,       "1.9.2"},
    StageCase{"beta",        platform::ReleaseStage::Beta,        "1.9.2.b"},
    StageCase{"alpha",       platform::ReleaseStage::Alpha,       "1.9.2.a"},
    StageCase{"development", platform::ReleaseStage::Development, "1.9.2.d"}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(VersionNumberTest, TwelveDigitFormOrdersVersions) {
    // Major, minor and patch take four decimal digits each: 1*100000000 + 9*10000 + 2 = 100090002.
    // With each part at most 9999, 1.9.9999 still sorts below 1.10.0.
    EXPECT_EQ(versionNumber(1, 9, 2), 100090002.0);
    EXPECT_LT(versionNumber(1, 9, 2), versionNumber(1, 9, 3));
    EXPECT_LT(versionNumber(1, 9, 9999), versionNumber(1, 10, 0));
    EXPECT_GT(versionNumber(2, 0, 0), versionNumber(1, 9999, 9999));
}

TEST(ClickableUrlTest, TextModeDrawsTheLinkOnItsBaselineInTheStateColour) {
    ShellFixture f;
    platform::Window w(f.app, "w");
    auto& link = w.add<ClickableURL>("link");
    // Bounds are set before the window opens; the width is checked after SetSize.
    link.setBounds(0, 0, 10, 10);
    w.open();
    link.SetLink("tavrel");
    link.SetSize(12);
    EXPECT_GT(link.width(), 0);
    const platform::Color blue{0, 0, 255}, red{255, 0, 0};
    link.SetDefaultColor(blue);
    link.SetBeenClickedColor(red);
    // Text mode draws exactly one operation. Its y is the baseline, five pixels above the link's
    // bottom edge.
    auto ops = platform::headless::render(link);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].text, "tavrel");
    EXPECT_EQ(ops[0].y, link.height() - 5);
    EXPECT_EQ(ops[0].color, blue);
    link.mouseDownByUser(1, 1);
    // After a completed click, the drawing switches to the been-clicked colour.
    link.mouseUpByUser(1, 1);
    EXPECT_EQ(platform::headless::render(link)[0].color, red);
}

TEST(HelpWindowTest, ManualHasItsHeadingsInOrderEachOnItsOwnLine) {
    ShellFixture f;
    helpWindow& help = f.shell->HelpWindow();
    const std::string text = help.EditField1.text();
    // The manual uses CR line ends only; a single LF would fail.
    EXPECT_EQ(text.find('\n'), std::string::npos) << "CR line ends";
    EXPECT_TRUE(help.EditField1.readOnly());
    std::size_t at = 0;
    for (const char* heading :
         {"WHAT TAVREL DOES:", "HOW TAVREL WORKS:", "PULL DOWN MENUS / LOCK:",
          "CONVERTING BETWEEN UNITS OR LCD'S:", "TRIANGLE FUNCTIONS:", "TRIG / TRI FUNCTIONS",
          "KEY COMMANDS:", "OPERATORS", "INPUT", "MEMORY:", "x^2:", "TAPE:", "CORRECTING THE TAPE:",
          "CONTACT ME:", "DISCLAIMER:", "REVISION INFO:"}) {
        // Each heading must stand alone on its line, with a CR on both sides. The search restarts
        // one past the found CR, so a heading's trailing CR can serve as the next heading's
        // leading CR when they are adjacent. Headings are thus checked to come in order.
        const auto found = text.find("\r" + std::string(heading) + "\r", at);
        ASSERT_NE(found, std::string::npos) << heading;
        at = found + 1;
    }
    // The manual's source text is checked to be plain ASCII.
    for (char c : manualText()) EXPECT_LT(static_cast<unsigned char>(c), 128u);
}

// The source wraps the prose; the window must join it again so the text area
// can wrap it at its own width, yet keep the breaks of tables and addresses.
TEST(HelpWindowTest, ProseIsJoinedAndTablesKeepTheirLines) {
    ShellFixture f;
    const std::string text = f.shell->HelpWindow().EditField1.text();
    // This sentence wraps in the source; finding it whole shows the prose was joined.
    EXPECT_NE(text.find("the next start shows it again, followed by the new date and time."),
              std::string::npos);
    // Key table rows and the contact lines keep their own CR breaks.
    EXPECT_NE(text.find("\r  Ctrl+Q          quit\r  Ctrl+I"), std::string::npos);
    EXPECT_NE(text.find("\rthe tavrel project\rtavrel@tavrel.org\r"), std::string::npos);
    // The caret starts at the top of the manual.
    EXPECT_EQ(f.shell->HelpWindow().EditField1.selStart(), 0u);
}

TEST(HelpWindowTest, TextFollowsTheWindowAndTheCloseBoxDestroysIt) {
    ShellFixture f;
    helpWindow& help = f.shell->HelpWindow();
    help.resizeByUser(400, 300);
    // After a resize, the text field follows the window's new size, keeping a 3-pixel inset at its
    // top-left.
    EXPECT_EQ(help.EditField1.bounds(), (platform::Rect{3, 3, 394, 294}));
    help.closeByUser();
    // The close box destroys the window rather than hiding it. The next HelpWindow call builds a
    // fresh one at its default 540-pixel width.
    EXPECT_EQ(f.shell->existingHelp(), nullptr);
    helpWindow& again = f.shell->HelpWindow();
    EXPECT_FALSE(again.isClosed());
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(again.width(), 540);
    EXPECT_EQ(again.EditField1.textFont(), platform::kMonospaceFont)
        << "the fixed-width face: tables in columns";
}

}  // namespace
}  // namespace tavrel::app

namespace tavrel::app {
namespace {

// One version everywhere: the program's is the project's (as --version
// prints it), not a default.
TEST(AboutTest, ShowsTheProjectsVersion) {
    // A fully started program carries the project's built version.
    testing::AppFixture f;
    f.start();
    EXPECT_EQ(versionText(f.app.version()), TAVREL_PROJECT_VERSION);
    ShellFixture s("bypassSplash\nfalse\n");
    // A ShellFixture's version must be set to builtVersion explicitly; its own value is not the
    // project's.
    s.app.version() = builtVersion();
    EXPECT_EQ(s.shell->AboutTavrel()->StaticText6.text(), TAVREL_PROJECT_VERSION);
}

}  // namespace
}  // namespace tavrel::app
