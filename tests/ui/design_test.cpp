// The window built from its design table: its layout checked for what a user
// would see as a fault in every state the keys reach (keys covering keys,
// controls outside their box), names that find one control each, and the
// texts and open handlers written down apart from the table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "session.h"
#include "tavrel/platform/graphics.h"
#include "tavrel/platform/menu.h"
#include "ui/window_design.h"

namespace tavrel {
namespace {

// The window as the user can see it, in each state the keys can put it in.
// Keys that share a place (a metric key over its English twin) lie exactly on
// each other, the one made later on top; controls not in use are parked wholly
// outside the window. So whatever the design table says: no key is partly
// covered by another, no control is cut by the window's edge or lies outside
// the box it sits in.
struct LayoutState {
    const char* name;
    const char* keys;  // typed after the window opened
};

void PrintTo(const LayoutState& s, std::ostream* os) {
    *os << s.name;
}

bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool isKey(const platform::Control& c) {
    return c.kind() == platform::ControlKind::BevelButton ||
           c.kind() == platform::ControlKind::PushButton ||
           c.kind() == platform::ControlKind::PopupMenu;
}

class DesignLayout : public ::testing::TestWithParam<LayoutState> {
  protected:
    std::vector<const platform::Control*> shown(cli::Session& s) {
        std::vector<const platform::Control*> out;
        for (std::size_t i = 0; i < s.window().controlCount(); ++i) {
            const platform::Control& c = s.window().control(i);
            if (c.isShown() && c.kind() != platform::ControlKind::Timer &&
                c.kind() != platform::ControlKind::ContextualMenu)
                out.push_back(&c);
        }
        return out;
    }
};

TEST_P(DesignLayout, NoKeyIsPartlyCoveredByAnother) {
    cli::Session s;
    ASSERT_TRUE(s.run(GetParam().keys));
    const auto controls = shown(s);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (!isKey(*controls[i]) || !isKey(*controls[j])) continue;
            const platform::Rect& a = controls[i]->bounds();
            const platform::Rect& b = controls[j]->bounds();
            EXPECT_TRUE(!overlap(a, b) || a == b)
                << controls[i]->name() << " and " << controls[j]->name();
        }
    }
}

TEST_P(DesignLayout, ControlsLieInTheWindowOrWhollyOutsideAndInTheirBox) {
    cli::Session s;
    ASSERT_TRUE(s.run(GetParam().keys));
    const platform::Rect window{0, 0, s.window().width(), s.window().height()};
    for (const platform::Control* c : shown(s)) {
        EXPECT_TRUE(inside(c->bounds(), window) || !overlap(c->bounds(), window)) << c->name();
        if (!c->parent() || !c->parent()->isShown()) continue;
        EXPECT_TRUE(inside(c->bounds(), c->parent()->bounds()))
            << c->name() << " in " << c->parent()->name();
    }
}

TEST_P(DesignLayout, ShownKeysSayWhatTheyAre) {
    cli::Session s;
    ASSERT_TRUE(s.run(GetParam().keys));
    for (const platform::Control* c : shown(s)) {
        if (!isKey(*c) || c->kind() == platform::ControlKind::PopupMenu) continue;
        EXPECT_FALSE(c->caption().empty() && c->helpTag().empty()) << c->name();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    States, DesignLayout,
    ::testing::Values(
        LayoutState{"Opened",       ""},
        LayoutState{"Metric",       "{togUnit}"},
        LayoutState{"Trigonometry", "{togTrig}"},
        LayoutState{"BothToggled",  "{togUnit}{togTrig}"},
        LayoutState{"TapeClosed",   "{wigitTape}"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Controls are found by name ignoring case: two rows of one name would leave
// the second unreachable, and a parent must be made before its children.
TEST(Design, NamesAreUniqueAndParentsComeFirst) {
    const auto design = ui::calcWinDesign();
    for (std::size_t i = 0; i < design.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(platform::equalsIgnoringCase(design[i].name, design[j].name))
                << design[i].name;
        if (design[i].parent.empty()) continue;
        bool earlier = false;
        for (std::size_t j = 0; j < i; ++j) earlier = earlier || design[j].name == design[i].parent;
        EXPECT_TRUE(earlier) << design[i].name << " in " << design[i].parent;
    }
    cli::Session s;
    for (const ui::ControlDesign& d : design) {
        const platform::Control* c = s.window().find(std::string(d.name));
        ASSERT_NE(c, nullptr) << d.name;
        EXPECT_EQ(c->name(), d.name);
    }
}

TEST(Design, WindowFrame) {
    cli::Session s;
    EXPECT_EQ(s.window().width(), 247);
    EXPECT_EQ(s.window().height(), 600);
    EXPECT_EQ(s.window().limits().minHeight, 355);
    EXPECT_EQ(s.window().limits().maxHeight, 800);
}

TEST(Design, HelpTagsAreVerbatim) {
    cli::Session s;
    auto& w = s.window();
    EXPECT_EQ(w.get("BBfract").helpTag(),
              "\"/\" slash for fraction \reg. 3/32\" note to divide use the\rbackslash \"\\\" ");
    EXPECT_EQ(w.get("BBdiv").helpTag(), "\"\\\" divide \ror shift + \"/\"");
    EXPECT_EQ(w.get("bbtDiag").helpTag().substr(w.get("bbtDiag").helpTag().size() - 3), ".  ");
    EXPECT_EQ(w.get("BBft").helpTag(), "\" '  \" or \"f\" feet");
}

TEST(Design, OpenHandlersPlaceKeysAndFillPopups) {
    cli::Session s;
    auto& w = s.window();
    EXPECT_EQ(w.title(), "tavrel");
    EXPECT_EQ(w.get("bbtPitch").caption(), "ptch");
    EXPECT_EQ(w.get("bbtPitch").left(), w.get("BBsin").left());
    EXPECT_EQ(w.get("bbtDiag").top(), w.get("BBinv").top());
    EXPECT_EQ(w.get("BBm").left(), w.get("BByds").left());
    EXPECT_EQ(w.PMUnit.rowCount(), 10);
    EXPECT_EQ(w.PMUnit.text(), "UNIT");
    EXPECT_FALSE(w.PMUnit.enabled());
    EXPECT_EQ(w.PMLCD.rowCount(), 9);
    EXPECT_EQ(w.PMLCD.list(8), "Decimal");
    EXPECT_TRUE(w.PMLCD.enabled());
    EXPECT_TRUE(w.get<ui::myBevelButtonColor>("bbSwitch").value());
    EXPECT_TRUE(w.get<ui::myWigit1>("togUnit").value);
    EXPECT_EQ(w.get("Tape1").textFont(), platform::kMonospaceFont);
}

TEST(Design, PopMenuCodes) {
    cli::Session s;
    auto& unit = s.window().PMUnit;
    auto& lcd = s.window().PMLCD;
    unit.display("FI");
    EXPECT_EQ(unit.text(), "ft-in");
    EXPECT_EQ(unit.menuValue(), "fi");
    unit.display("false");  // not in the table: unchanged
    EXPECT_EQ(unit.text(), "ft-in");
    unit.setListIndex(0);
    EXPECT_EQ(unit.menuValue(), "NU");
    lcd.display("50");
    EXPECT_EQ(lcd.text(), "LCD");
    EXPECT_EQ(lcd.menuValue(), "");
    lcd.display("0");
    EXPECT_EQ(lcd.menuValue(), "0");
}

// A result selects the pop-ups by its unit and precision: each selects the
// item its code would, and one with no item leaves the selection alone.
TEST(Design, PopMenusSelectByUnitAndPrecisionAsByTheirCodes) {
    cli::Session s;
    auto& unit = s.window().PMUnit;
    auto& lcd = s.window().PMLCD;
    for (int u = static_cast<int>(Unit::None); u <= static_cast<int>(Unit::Kilometres); ++u) {
        const auto held = static_cast<Unit>(u);
        SCOPED_TRACE(u);
        unit.setListIndex(2);
        unit.display(unitCode(held));
        const int byCode = unit.listIndex();
        unit.setListIndex(2);
        unit.display(held);
        EXPECT_EQ(unit.listIndex(), byCode);
    }
    for (int n : {0, 2, 4, 8, 16, 32, 64, 100}) {
        const auto held = static_cast<Precision>(n);
        SCOPED_TRACE(n);
        lcd.setListIndex(1);
        lcd.display(held);
        EXPECT_EQ(lcd.menuValue(), std::to_string(n));
    }
    lcd.display(static_cast<Precision>(50));
    EXPECT_EQ(lcd.menuValue(), "100");
}

}  // namespace
}  // namespace tavrel
