// Every key the typed characters do not reach has a keyboard chord. Each row
// runs a script with the chord and the same script with the key clicked: on
// the headless backend both must end alike (display with its state, tape),
// and real key events on the desktop backend must end as the click does.
// Every key of the window shows its keyboard way in its tool tip.
#include <gtest/gtest.h>

#include <QWidget>

#include "calculator_on_qt.h"
#include "session.h"
#include "ui/window_design.h"

namespace tavrel::qttest {
namespace {

struct ChordCase {
    const char* name;
    const char* chord;  // the script with the chord
    const char* click;  // the same with the key clicked
    bool needsMenus;    // runs a menu command: the application's, headless only
};

void PrintTo(const ChordCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> tapeSteps(std::vector<std::string> lines) {
    // The first two tape lines are the date and time of each run.
    if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

class Chords : public ::testing::TestWithParam<ChordCase> {};

TEST_P(Chords, DoWhatTheClickDoes) {
    const ChordCase& c = GetParam();
    std::string error;
    cli::Session clicked;
    ASSERT_TRUE(clicked.run(c.click, &error)) << error;
    cli::Session chorded;
    ASSERT_TRUE(chorded.run(c.chord, &error)) << error;
    EXPECT_EQ(chorded.displayLine(true), clicked.displayLine(true));
    EXPECT_EQ(chorded.tapeLines(), clicked.tapeLines());
    if (c.needsMenus) return;

    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run(c.chord, &error)) << error;
    EXPECT_EQ(qt.display()->text().toStdString(), clicked.window().displayField.text());
    EXPECT_EQ(qt.window().PMUnit.text(), clicked.window().PMUnit.text());
    EXPECT_EQ(qt.window().bbLock.value(), clicked.window().bbLock.value());
    EXPECT_EQ(tapeSteps(qt.tapeLines()), tapeSteps(clicked.tapeLines()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, Chords, ::testing::Values(
    ChordCase{"RiseRunDiag",  "3'{command+r}4'{command+u}{command+d}",  "3'{rise}4'{run}{diag}", false},
    ChordCase{"Pitch",        "3'{rise}4'{run}{command+h}",              "3'{rise}4'{run}{ptch}", false},
    ChordCase{"Sine",         "{command+g}30{command+shift+n}",          "{togTrig}30{sin}",       false},
    ChordCase{"Cosine",       "{command+g}60{command+shift+o}",          "{togTrig}60{cos}",       false},
    ChordCase{"Tangent",      "{command+g}45{command+shift+a}",          "{togTrig}45{tan}",       false},
    ChordCase{"InverseSine",  "{command+g}{command+shift+i}0.5{command+shift+n}", "{togTrig}{BBinv}0.5{BBsin}", false},
    ChordCase{"Lock",         "5'={command+l}",                          "5'={bbLock}",            false},
    ChordCase{"Root",         "16={command+shift+r}",                    "16={√}",                 false},
    ChordCase{"Square",       "4{command+shift+x}",                      "4{x^2}",                 false},
    ChordCase{"Reciprocal",   "4{command+shift+y}",                      "4{BBinvx}",              false},
    ChordCase{"Sign",         "4{command+n}",                            "4{+/-}",                 false},
    ChordCase{"MetricKeys",   "{command+shift+u}3'={mm}",                "{togUnit}3'={mm}",       false},
    ChordCase{"ClearTape",    "2+3={command+shift+del}7",                "2+3={option+BBclear}7",  false},
    ChordCase{"Kilometers",   "3000M={command+shift+k}",                 "3000M={menu=UnitKilometers}", true}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Every key a user can see or bring up (the toggles swap keys in) says how
// the keyboard reaches it.
TEST(ChordHints, EveryKeyShowsItsKeyboardWayInItsToolTip) {
    CalculatorOnQt qt;
    int keys = 0;
    for (const ui::ControlDesign& d : ui::calcWinDesign()) {
        const bool key = d.cls == ui::ControlClass::myBevelButton ||
                         d.cls == ui::ControlClass::myBevelButtonColor ||
                         d.cls == ui::ControlClass::myPushButton ||
                         d.cls == ui::ControlClass::bbTri || d.cls == ui::ControlClass::myMenuBB ||
                         d.cls == ui::ControlClass::PopMenu || d.cls == ui::ControlClass::myWigit ||
                         d.cls == ui::ControlClass::myWigit1;
        // Keys outside the window that nothing moves in are never seen.
        if (!key || (d.style.outsideVisibleArea && d.movedOnto.empty() && d.name != "BBinvx"))
            continue;
        if (d.name == "pbTapeClr" || d.name == "bbSwitch" || d.name == "BBtogUnit") continue;
        QWidget* w = qt.widget(std::string(d.name).c_str());
        ASSERT_NE(w, nullptr) << d.name;
        EXPECT_TRUE(w->toolTip().contains(QStringLiteral("Keyboard: "))) << d.name;
        ++keys;
    }
    EXPECT_GT(keys, 40);
}

}  // namespace
}  // namespace tavrel::qttest
