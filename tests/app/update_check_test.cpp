// The update check against a real HTTP server on 127.0.0.1 (started here, no
// other network), through the headless backend's libcurl client; and the
// weekly timing on the virtual clock.
#include <gtest/gtest.h>

#include <ostream>

#include "app/prefs_win.h"
#include "app/win_version_check.h"
#include "http_test_server.h"
#include "shell_fixture.h"

namespace tavrel::app {
namespace {

using platform::headless::CurlHttpOptions;
using testing::HttpTestServer;
using testing::ServerReply;
using testing::ShellFixture;

// Refused points the check at HttpTestServer::closedPort() instead of the running server; that
// case expects the connect failure, code 1.
enum class Server { Up, Refused };

// One reply of the server and what the window shows after it, the program
// being version 1.9.2. "{host}" stands for the server's host and port.
struct CheckCase {
    // Used as the test's name, both by PrintTo and by the name generator of the instantiation.
    const char* label;
    Server server;
    ServerReply reply;
    const char* text;
    // moreInfo is whether More Info is enabled, cancel is the caption expected on the cancel
    // button, and sheetShown is whether the window stays visible after the reply.
    bool moreInfo;
    const char* cancel;
    bool sheetShown;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.label;
}

constexpr auto kNewer = "tavrel version 1.9.3 is avaliable for download";
constexpr auto kSame = "\ryou have the current version of tavrel.";
constexpr auto kWow = "WOW ... your version is newer than the currently available version!";

// Every failure text shares this prefix and ends with its code. replaced() fills in the "{host}"
// it holds for each case, so the refused case names the closed port.
std::string failure(const char* code) {
    return std::string("unable to connect to server please visit {host}/tavrel/ error # ") + code;
}

std::string replaced(std::string text, const std::string& host) {
    // Only the first "{host}" is replaced, 6 being its length; failure() puts in exactly one.
    if (auto at = text.find("{host}"); at != std::string::npos) text.replace(at, 6, host);
    return text;
}

// A version reply followed by 1 MiB of x. huge_body_cut expects the newer-version text, so the
// body is cut and what came before the cut still gives the version.
const std::string kHuge = "000100090003*1.9.3*" + std::string(1 << 20, 'x');
// Joins times copies of part; 20000 copies of the opening tags make the deeply nested markup
// below.
std::string repeated(std::string_view part, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += part;
    return all;
}
// The reply that crashed a text layout that took it as markup.
const std::string kNestedTables = "000100090003*" + repeated("<table><tr><td>", 20000);
// The version line ends at the newline before the markup. markup_after_is_unread expects the
// newer-version text, so the markup after that line does not spoil the reply.
const std::string kNestedAfterTheVersion = "000100090003*1.9.3\n" + repeated("<table>", 20000);
// The version appears only inside a heading, next to an image and a link; the case expects the
// not-a-version-file text.
const std::string kHtmlPage =
    "000100090003*<h1>1.9.3</h1><img src=\"http://127.0.0.1/x.png\"><a href=\"x\">get</a>";
const std::string kCouldNotConnect = failure("1");
const std::string kTimedOut = failure("2");
const std::string kServerStatus = failure("5");
const std::string kNotAVersionFile = failure("6");

class UpdateCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(UpdateCheckTest, AutomaticCheckShowsTheReply) {
    const CheckCase& c = GetParam();
    HttpTestServer server(c.reply);
    const std::string host = c.server == Server::Up
                                 ? server.host()
                                 : "127.0.0.1:" + std::to_string(HttpTestServer::closedPort());
    // The fixture's first argument is the preferences file text, a key line followed by its value
    // line. The 400 ms timeout bounds every case, including a server that drips or never ends.
    ShellFixture f("updateHost\n" + host + "\n",
                   CurlHttpOptions{.timeout = std::chrono::milliseconds(400)});
    // Running as 1.9.2, a reply of 1.9.3 is newer, 1.9.2 is the same and 1.8 is older.
    f.app.version() = {1, 9, 2, platform::ReleaseStage::Final, 5};
    f.calc->show();

    // Wall-clock time, since the server and libcurl run in real time while the fixture's loop is
    // turned.
    const auto started = std::chrono::steady_clock::now();
    WinVersionCheck& w = f.shell->VersionCheck();  // its opening starts the check
    EXPECT_TRUE(w.ProgressWheel1.visible());
    // Asserted, since every later check reads the finished state.
    ASSERT_TRUE(f.turnUntil([&] { return !w.checking(); }));
    // The 400 ms deadline holds whatever the server does (a drip would take 1.8 s).
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));

    // For the refused case this names the closed port, as the host the check used.
    EXPECT_EQ(w.StaticText1.text(), replaced(c.text, host));
    EXPECT_EQ(w.PBmoreinfo.enabled(), c.moreInfo);
    EXPECT_EQ(w.PBcancel.caption(), c.cancel);
    EXPECT_EQ(w.visible(), c.sheetShown);
    EXPECT_FALSE(w.ProgressWheel1.visible());
    // Only a running server records request lines, and each check makes exactly one GET.
    if (c.server == Server::Up) {
        EXPECT_EQ(server.requestLines(),
                  std::vector<std::string>{"GET /tavrel/versionMac.txt HTTP/1.1"});
    }
    // In every case the outcome is shown in the window's text and never as a message box.
    EXPECT_TRUE(f.host.system().messages().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Replies, UpdateCheckTest, ::testing::Values(
    CheckCase{"newer",                   Server::Up,      {200, "000100090003*1.9.3"},              kNewer,                   true,  "Not Now", true},
    CheckCase{"newer_with_notes",        Server::Up,      {200, "000100090003*1.9.3*notes\n"},      kNewer,                   true,  "Not Now", true},
    CheckCase{"newer_line_end",          Server::Up,      {200, "000100090003*1.9.3\r\n"},          kNewer,                   true,  "Not Now", true},
    CheckCase{"same",                    Server::Up,      {200, "000100090002*1.9.2\n"},            kSame,                    false, "OK",      false},
    CheckCase{"older",                   Server::Up,      {200, "000100080000*1.8"},                kWow,                     false, "OK",      false},
    CheckCase{"not_found",               Server::Up,      {404, "000100090003*1.9.3"},              kServerStatus.c_str(),    false, "Cancel",  false},
    CheckCase{"server_error",            Server::Up,      {500, ""},                                kServerStatus.c_str(),    false, "Cancel",  false},
    CheckCase{"garbage_body",            Server::Up,      {200, "<html>moved</html>"},              kNotAVersionFile.c_str(), false, "Cancel",  false},
    CheckCase{"empty_body",              Server::Up,      {200, ""},                                kNotAVersionFile.c_str(), false, "Cancel",  false},
    CheckCase{"nested_markup",           Server::Up,      {200, kNestedTables},                     kNotAVersionFile.c_str(), false, "Cancel",  false},
    CheckCase{"html_heading_image_link", Server::Up,      {200, kHtmlPage},                         kNotAVersionFile.c_str(), false, "Cancel",  false},
    CheckCase{"shown_text_too_long",     Server::Up,      {200, "000100090003*" + std::string(40, '9')},
                                                                                                    kNotAVersionFile.c_str(), false, "Cancel",  false},
    CheckCase{"markup_after_is_unread",  Server::Up,      {200, kNestedAfterTheVersion},            kNewer,                   true,  "Not Now", true},
    CheckCase{"huge_body_cut",           Server::Up,      {200, kHuge},                             kNewer,                   true,  "Not Now", true},
    CheckCase{"endless_body_cut",        Server::Up,      {200, "000100090003*1.9.3*" + std::string(4096, 'x'), {}, true},
                                                                                                    kNewer,                   true,  "Not Now", true},
    CheckCase{"refused",                 Server::Refused, {},                                       kCouldNotConnect.c_str(), false, "Cancel",  false},
    CheckCase{"slow_past_time_out",      Server::Up,      {200, "000100090003*1.9.3", std::chrono::milliseconds(3000)},
                                                                                                    kTimedOut.c_str(),        false, "Cancel",  false},
    CheckCase{"dripping_past_deadline",  Server::Up,      {200, "000100090003*1.9.3", {}, false, std::chrono::milliseconds(100)},
                                                                                                    kTimedOut.c_str(),        false, "Cancel",  false}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(UpdateCheckFlowTest, TypingGoesOnWhileTheServerIsSlow) {
    // The reply waits 600 ms, far longer than the 10 ms turn and the typing below.
    HttpTestServer server({200, "000100090003*1.9.3", std::chrono::milliseconds(600)});
    ShellFixture f("updateHost\n" + server.host() + "\n", CurlHttpOptions{});
    f.calc->show();
    f.calc->displayField.setFocus();
    WinVersionCheck& w = f.shell->VersionCheck();
    f.host.loop().advanceMs(10);
    // Typed while the request is outstanding: the digits reach the display, so the check does not
    // hold up the loop.
    f.calc->typeText("12");
    EXPECT_TRUE(w.checking());
    EXPECT_EQ(f.calc->displayField.text(), "12");
    ASSERT_TRUE(f.turnUntil([&] { return !w.checking(); }));
    EXPECT_EQ(w.StaticText1.text(), kNewer);
}

TEST(UpdateCheckFlowTest, MenuCommandShowsTheSheetAndButtonsReturnToTheCalculator) {
    HttpTestServer server({200, "000100090003*1.9.3"});
    ShellFixture f("updateHost\n" + server.host() + "\n", CurlHttpOptions{});
    f.app.version() = {1, 9, 2};
    f.calc->show();
    // The command shows the sheet over the calculator. The window's opening has already sent a
    // request, and the command is served by that same request, so only one reaches the server.
    f.shell->checkForUpdateNow();
    WinVersionCheck& w = *f.shell->existingVersionCheck();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.sheetParent(), f.calc.get());
    ASSERT_TRUE(f.turnUntil([&] { return !w.checking(); }));
    EXPECT_EQ(server.requests(), 1) << "the opening's request serves the command too";

    // More Info hides the sheet and opens the site's page on the same host.
    w.PBmoreinfo.click();
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(f.host.system().openedUrls(),
              std::vector<std::string>{"http://" + server.host() + "/tavrel/"})
        << "plain http only because the host is 127.0.0.1";

    // A later command, with no check in progress, sends a new request.
    f.shell->checkForUpdateNow();
    ASSERT_TRUE(f.turnUntil([&] { return !w.checking(); }));
    EXPECT_EQ(server.requests(), 2);
    w.PBcancel.click();
    EXPECT_FALSE(w.visible());
}

// The application owns the update window, so it may outlive the shell (at
// quit); an answer arriving then reaches no handler (it once used the gone
// shell's preferences and crashed the desktop program).
TEST(UpdateCheckFlowTest, AnAnswerAfterTheShellIsGoneReachesNothing) {
    // The 100 ms delay lets the shell be reset before the answer arrives.
    HttpTestServer server({200, "000100090003*1.9.3", std::chrono::milliseconds(100)});
    ShellFixture f("updateHost\n" + server.host() + "\n", CurlHttpOptions{});
    f.calc->show();
    WinVersionCheck& check = f.shell->VersionCheck();
    const std::string before = check.StaticText1.text();
    // The reference check stays usable after the reset because the application, not the shell,
    // owns the window.
    f.shell.reset();
    // Waits until the curl client has nothing outstanding, that is, until the answer has arrived
    // and been handled without effect.
    ASSERT_TRUE(f.turnUntil([&] { return f.curl->outstanding() == 0; }));
    EXPECT_EQ(check.StaticText1.text(), before);
    EXPECT_TRUE(f.host.system().messages().empty());
}

TEST(UpdateCheckFlowTest, FailureInsideAHandlerShowsItsTextAndTheProgramGoesOn) {
    // A transport whose get() throws at once, before any callback, so the failure happens inside
    // the check's own handler.
    struct Broken : platform::HttpTransport {
        void get(const std::string&, platform::HttpCallbacks) override {
            throw std::runtime_error("no network stack");
        }
    } broken;
    // No stored preferences and no curl options; the broken transport replaces the client.
    ShellFixture f(std::nullopt, std::nullopt, &broken);
    WinVersionCheck& w = f.shell->VersionCheck();
    EXPECT_EQ(f.host.system().messages(),
              std::vector<std::string>{"failed in WinVersionCheck.checkForUpdate"});
    // The check is over, but the progress wheel stays shown since no reply ever arrived.
    EXPECT_FALSE(w.checking());
    EXPECT_TRUE(w.ProgressWheel1.visible());
}

TEST(UpdateCheckFlowTest, DefaultHostWhenNoneIsStored) {
    ShellFixture f;
    // f.host.http() records the requested addresses, and with the default host the address is
    // https.
    EXPECT_EQ(f.shell->updateHost(), "www.tavrel.org");
    f.shell->VersionCheck();
    EXPECT_EQ(f.host.http().requests(),
              std::vector<std::string>{"https://www.tavrel.org/tavrel/versionMac.txt"});
}

// Plain http is spoken only to the machine itself; anything else is https or
// refused, and a refused address is a failed check with its own code.
TEST(UpdateCheckFlowTest, PlainHttpOnlyToTheMachineItself) {
    struct Case {
        const char* host;
        const char* address;
    };
    // clang-format off
    const Case cases[] = {
        {"www.tavrel.org",        "https://www.tavrel.org/tavrel/versionMac.txt"},
        {"example.com:8443",      "https://example.com:8443/tavrel/versionMac.txt"},
        {"127.0.0.1:8080",        "http://127.0.0.1:8080/tavrel/versionMac.txt"},
        {"[::1]:8080",            "http://[::1]:8080/tavrel/versionMac.txt"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/tavrel/versionMac.txt"},
        {"127.0.0.10",            "https://127.0.0.10/tavrel/versionMac.txt"},
        {"http://example.com",    ""},
        {"http://127.0.0.1.example.com", ""},
        {"http://user@127.0.0.1", ""},
        {"file:///etc/passwd",    ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(platform::webAddress(std::string(c.host) + "/tavrel/versionMac.txt").value_or(""),
                  c.address);
    }

    // Through the full check, a refused address fails with code 3, and the message keeps the host
    // as stored, scheme included.
    ShellFixture f("updateHost\nhttp://example.com\n", CurlHttpOptions{});
    f.calc->show();
    WinVersionCheck& w = f.shell->VersionCheck();
    ASSERT_TRUE(f.turnUntil([&] { return !w.checking(); }));
    EXPECT_EQ(w.StaticText1.text(),
              "unable to connect to server please visit http://example.com/tavrel/ error # 3");
}

// The weekly check on the virtual clock: the stored time of the last check,
// the check box, and whether a request goes out and the time is stored.
struct WeekCase {
    const char* label;
    // Age of the stored last-check time in days: none means nothing is stored, and a negative
    // value lies in the future.
    std::optional<double> daysAgo;
    bool ticked;
    bool checks;
};

void PrintTo(const WeekCase& c, std::ostream* os) {
    *os << c.label;
}

class WeeklyCheckTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeeklyCheckTest, TimerChecksAtMostOnceAWeek) {
    const WeekCase& c = GetParam();
    // A fixture built only to read the virtual clock before the preferences text for f is written.
    ShellFixture probe;
    // The timer's action runs 1 ms after the start.
    const double now = probe.host.clock().secondsSince1904() + 0.001;
    std::string file = std::string("checkUpdate\n") + (c.ticked ? "true" : "false") + "\n";
    // to_string writes six decimals, so the stored time is rounded; the comparison for a kept time
    // below reads it back through stod for the same reason.
    if (c.daysAgo) file += "lastUpdateCheck\n" + std::to_string(now - *c.daysAgo * 86400) + "\n";
    ShellFixture f(file);
    // Until the timer is wired it has no action; the next 1 ms advance lets it fire.
    f.shell->wireUpdateTimer();
    f.host.loop().advanceMs(1);  // TimerCheckUpdates fires 1 ms after the window opened

    // A check is due only when the box is ticked and more than 7 days have passed: exactly 7.0
    // days, 6 days, no stored time and a future time all send nothing.
    EXPECT_EQ(f.host.http().requests().size(), c.checks ? 1u : 0u);
    PrefStore stored(f.host.files());
    stored.InitPrefFile(kPrefsFileName);
    // The stored time becomes now when a check went out, when none was stored, or when the stored
    // one lies in the future; otherwise it is left as it was.
    if (c.checks || !c.daysAgo || *c.daysAgo < 0) {
        // Checked now; or the week starts now (a fresh install, a clock set back).
        EXPECT_EQ(stored.GetPrefDouble("lastUpdateCheck", 0), now);
    } else {
        EXPECT_EQ(stored.GetPrefDouble("lastUpdateCheck", 0),
                  std::stod(std::to_string(now - *c.daysAgo * 86400)));
    }
    EXPECT_FALSE(f.shell->existingVersionCheck() && f.shell->existingVersionCheck()->visible());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Days, WeeklyCheckTest, ::testing::Values(
    WeekCase{"eight_days_ticked",    8.0,          true,  true},
    WeekCase{"six_days_ticked",      6.0,          true,  false},
    WeekCase{"exactly_a_week",       7.0,          true,  false},
    WeekCase{"never_checked",        std::nullopt, true,  false},
    WeekCase{"stored_in_the_future", -30.0,        true,  false},
    WeekCase{"eight_days_unticked",  8.0,          false, false},
    WeekCase{"a_year_ticked",        365.0,        true,  true}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

// A message box while the window opens turns the loop before the timer has
// its action; its one shot must not be lost with it.
TEST(WeeklyCheckTest, ATimerThatFiredBeforeItWasWiredStillChecks) {
    ShellFixture probe;
    const double now = probe.host.clock().secondsSince1904();
    ShellFixture f("lastUpdateCheck\n" + std::to_string(now - 8 * 86400) + "\n");
    // The 1 ms shot fires during this advance while the timer has no action.
    f.host.loop().advanceMs(5);  // the 1 ms shot passes with no action
    EXPECT_TRUE(f.host.http().requests().empty());
    // Wired after its shot has passed, the timer still owes one check, which runs at the next turn
    // of the loop and not inside wireUpdateTimer.
    f.shell->wireUpdateTimer();
    EXPECT_TRUE(f.host.http().requests().empty()) << "not before the loop turns";
    f.host.loop().advanceMs(5);
    EXPECT_EQ(f.host.http().requests().size(), 1u);
    // The owed check runs once, and further turns send nothing more.
    f.host.loop().advanceMs(5);
    EXPECT_EQ(f.host.http().requests().size(), 1u) << "once";
}

TEST(WeeklyCheckTest, DueCheckAsksTheServerOnceAndShowsANewerVersion) {
    HttpTestServer server({200, "000100090003*1.9.3"});
    ShellFixture probe;
    const double now = probe.host.clock().secondsSince1904();
    ShellFixture f("updateHost\n" + server.host() + "\nlastUpdateCheck\n" +
                       std::to_string(now - 8 * 86400) + "\n",
                   CurlHttpOptions{});
    f.app.version() = {1, 9, 2};
    f.calc->show();
    // The due check is started by the timer, not by the menu, and it still shows the sheet on the
    // calculator because the reply is newer.
    f.shell->wireUpdateTimer();
    f.host.loop().advanceMs(1);
    WinVersionCheck* w = f.shell->existingVersionCheck();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(f.turnUntil([&] { return !w->checking(); }));
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->sheetParent(), f.calc.get());
}

}  // namespace
}  // namespace tavrel::app
