// What Alt-click does, reached without Alt on the desktop backend: a double
// click on a tape line takes its value back into the display, and a
// contextual click on a key shows its rows (real mouse events, offscreen).
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "calculator_on_qt.h"

namespace tavrel::qttest {
namespace {

// The middle of tape line `line` (from 0) in the tape's viewport.
QPoint onTapeLine(QTextEdit* tape, int line) {
    const QTextBlock block = tape->document()->findBlockByNumber(line);
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const QRect r = tape->cursorRect(end);  // right aligned: the text ends here
    return QPoint(r.left() - 4, r.center().y());
}

TEST(ReachOnQt, DoubleClickOnATapeLineReentersItsValue) {
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("12'6*4="));
    const auto lines = qt.tapeLines();
    ASSERT_GE(lines.size(), 5u);
    ASSERT_EQ(lines[3].substr(0, 7), "12'-6\" ") << lines[3];
    ASSERT_TRUE(qt.run("C7"));
    QTest::mouseDClick(qt.tape()->viewport(), Qt::LeftButton, {}, onTapeLine(qt.tape(), 3));
    qt.settle();
    EXPECT_EQ(qt.display()->text().toStdString(), "12'-6\"");
    EXPECT_EQ(qt.window().focus(), &qt.window().displayField);
}

TEST(ReachOnQt, ContextualClickOnAKeyShowsItsRowsAndPressesNothing) {
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("2+3="));
    const auto tapeBefore = qt.tapeLines();
    QWidget* clear = qt.widget("BBclear");
    ASSERT_NE(clear, nullptr);
    // The menu is read and dismissed once it shows.
    QStringList rows;
    QTimer::singleShot(200, [&rows] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) rows << a->text();
            menu->close();
        }
    });
    QTest::mouseClick(clear, Qt::RightButton, {}, clear->rect().center());
    qt.settle();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Clear Calc"), QStringLiteral("Clear Tape")}));
    EXPECT_EQ(qt.display()->text().toStdString(), "5.0");
    EXPECT_EQ(qt.tapeLines(), tapeBefore);
}

}  // namespace
}  // namespace tavrel::qttest

namespace tavrel::qttest {
namespace {

// A result wider than the display shows its last digits: its start is what
// is cut.
TEST(ReachOnQt, ALongResultShowsItsLastDigits) {
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("0-99999999999*99999999999="));
    qt.settle();
    QLineEdit* display = qt.display();
    const QString text = display->text();
    ASSERT_GT(display->fontMetrics().horizontalAdvance(text), display->width())
        << text.toStdString() << " fits: nothing to test";
    // The line edit keeps its caret in view: at the end, the end shows.
    EXPECT_EQ(display->cursorPosition(), text.size()) << text.toStdString();
}

}  // namespace
}  // namespace tavrel::qttest
