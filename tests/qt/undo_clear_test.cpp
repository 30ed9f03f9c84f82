// Every way of clearing the tape on the desktop, by real input (an Alt-click
// on CLR, its chord, the Edit menu, the tape's and CLR's contextual menus),
// is undone by Ctrl+Z typed in the window: the tape's text and its kept file
// come back as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "desktop_program.h"

namespace tavrel::qttest {
namespace {

// One way of clearing the tape; `clear` is given the running program and the calculator window's
// content widget, and must clear only by simulated user input.
struct UndoCase {
    const char* label;
    std::function<void(DesktopProgram&, QWidget* content)> clear;
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.label;
}

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Chooses the row of the contextual menu that a right-click on the widget shows.
void chooseFromContextMenu(QWidget* target, const QString& row) {
    // Scheduled before the right-click so that it still runs if the click does not return until
    // the pop-up menu closes; the 200 ms gives the menu time to open.
    QTimer::singleShot(200, [row] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no pop-up open nothing is chosen, and the test's "cleared" assertion fails instead.
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text() == row) menu->setActiveAction(a);
        // When no row matches, the menu is closed rather than left open, so the test cannot hang
        // on it.
        if (menu->activeAction())
            QTest::keyClick(menu, Qt::Key_Return);  // chosen as the user does
        else
            menu->close();
    });
    QTest::mouseClick(target, Qt::RightButton, {}, target->rect().center());
}

// Searches one level of each menu-bar menu and triggers the first action whose text matches
// exactly; the assertions here end only this helper, so the test goes on and fails at its own
// checks.
void triggerMenuItem(QWidget* top, const QString& caption) {
    auto* bar = top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* head : bar->actions())
        if (QMenu* menu = head->menu())
            for (QAction* a : menu->actions())
                if (a->text() == caption) return a->trigger();
    FAIL() << "no menu item " << caption.toStdString();
}

class UndoClear : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoClear, CtrlZBringsBackTheTapeAndItsFile) {
    DesktopProgram program("bypassSplash\ntrue\n");
    ui::calcWin& calc = program.shell().calcWin();
    QWidget* content = program.platform().contentFor(calc);
    auto* display = content->findChild<QLineEdit*>(QStringLiteral("EditFract1"));
    auto* tape = content->findChild<QTextEdit*>(QStringLiteral("Tape1"));
    ASSERT_NE(display, nullptr);
    ASSERT_NE(tape, nullptr);
    // Typing a sum leaves one "+" line on the tape and a "3.0" in the kept file, which the checks
    // below look for.
    QTest::keyClicks(display, QStringLiteral("2+1="));
    program.settle();
    const QString before = tape->toPlainText();
    const std::filesystem::path file = program.dataFolder() / "tape.txt";
    const std::string fileBefore = fileText(file);
    ASSERT_NE(fileBefore.find("3.0"), std::string::npos) << "the result was kept";

    GetParam().clear(program, content);
    program.settle();
    // The tape counts as cleared once no "+" is left on it.
    ASSERT_EQ(tape->toPlainText().count(QLatin1Char('+')), 0) << "cleared";
    ASSERT_EQ(fileText(file).find("3.0"), std::string::npos) << "the file cleared too";

    // Sent to whatever widget has focus after the clear, as a typed key would be; the display is
    // used when nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : display, Qt::Key_Z,
                    Qt::ControlModifier);
    program.settle();
    EXPECT_EQ(tape->toPlainText(), before);
    EXPECT_EQ(fileText(file), fileBefore);
}

QWidget* named(QWidget* content, const char* name) {
    return content->findChild<QWidget*>(QLatin1String(name));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryWay, UndoClear, ::testing::Values(
    UndoCase{"AltClickOnClear", [](DesktopProgram&, QWidget* c) {
        QTest::mouseClick(named(c, "BBclear"), Qt::LeftButton, Qt::AltModifier, named(c, "BBclear")->rect().center()); }},
    UndoCase{"Chord", [](DesktopProgram&, QWidget* c) {
        QTest::keyClick(named(c, "EditFract1"), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier); }},
    UndoCase{"EditMenu", [](DesktopProgram& p, QWidget*) {
        triggerMenuItem(p.platform().widgetFor(p.shell().calcWin()), QStringLiteral("Clear Tape")); }},
    UndoCase{"TapeMenu", [](DesktopProgram&, QWidget* c) {
        chooseFromContextMenu(named(c, "Tape1"), QStringLiteral("Clear Tape")); }},
    UndoCase{"ClearKeyMenu", [](DesktopProgram&, QWidget* c) {
        chooseFromContextMenu(named(c, "BBclear"), QStringLiteral("Clear Tape")); }}
), [](const auto& info) { return std::string(info.param.label); });
// clang-format on

}  // namespace
}  // namespace tavrel::qttest
