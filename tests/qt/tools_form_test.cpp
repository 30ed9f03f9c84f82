// The Tools window as a form on the desktop backend: real key events in its
// fields keep the standard editing chords (the calculator's menu shortcuts
// never take them, nor touch its display), no error shows before a field is
// edited, no label is cut, and a long list opens at its first row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "calculator_on_qt.h"
#include "tavrel/platform/label.h"
#include "ui/tools_win.h"

namespace tavrel::qttest {
namespace {

struct ToolsOnQt {
    mutable CalculatorOnQt qt;
    ui::toolsWin* tools = nullptr;
    ToolsOnQt(const char* tool) {
        tools = ui::openTool(qt.app(), qt.window(), tool);
        qt.settle();
    }
    QWidget* content() const { return qt.platform().contentFor(*tools); }
    QLineEdit* field(const char* tool, const char* name) const {
        return content()->findChild<QLineEdit*>(
            QString::fromStdString(tools->field(tool, name).name()));
    }
};

TEST(ToolsForm, EditingChordsStayInTheField) {
    ToolsOnQt t("stairs");
    ASSERT_NE(t.tools, nullptr);
    t.qt.window().displayField.setText("77");
    QLineEdit* rise = t.field("stairs", "rise");
    ASSERT_NE(rise, nullptr);
    QTest::keyClicks(rise, "8'6");
    // Ctrl+A then Ctrl+X: all of it cut to the clipboard.
    QTest::keyClick(rise, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rise, Qt::Key_X, Qt::ControlModifier);
    t.qt.settle();
    EXPECT_EQ(t.tools->field("stairs", "rise").text(), "");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "8'6");
    // Ctrl+V pastes it back here, not into the calculator's display.
    QTest::keyClick(rise, Qt::Key_V, Qt::ControlModifier);
    t.qt.settle();
    EXPECT_EQ(t.tools->field("stairs", "rise").text(), "8'6");
    // Ctrl+Z undoes the paste.
    QTest::keyClick(rise, Qt::Key_Z, Qt::ControlModifier);
    t.qt.settle();
    EXPECT_EQ(t.tools->field("stairs", "rise").text(), "");
    EXPECT_EQ(rise->text().toStdString(), "");
    EXPECT_EQ(t.qt.window().displayField.text(), "77") << "the calculator's display is untouched";
    // No letter was typed by a chord.
    EXPECT_EQ(t.tools->field("stairs", "rise").text().find_first_of("aAxXvVzZ"), std::string::npos);
}

TEST(ToolsForm, NoErrorBeforeAFieldIsEdited) {
    ToolsOnQt t("stairs");
    EXPECT_FALSE(t.tools->LBerror.visible());
    QLineEdit* rise = t.field("stairs", "rise");
    QTest::keyClicks(rise, "x");
    t.qt.settle();
    EXPECT_TRUE(t.tools->LBerror.visible()) << "a bad entry is told once typed";
}

TEST(ToolsForm, NoLabelIsCut) {
    for (const char* tool : {"stairs", "rafter", "hip", "squareup", "concrete", "boardfeet",
                             "rakewall", "roof", "arc", "crown"}) {
        SCOPED_TRACE(tool);
        ToolsOnQt t(tool);
        int seen = 0;
        for (QLabel* l : t.content()->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            for (const QString& line : l->text().split(QLatin1Char('\n')))
                EXPECT_LE(l->fontMetrics().horizontalAdvance(line), l->contentsRect().width())
                    << line.toStdString();
            ++seen;
        }
        EXPECT_GT(seen, 2);
    }
}

TEST(ToolsForm, AListOpensAtItsFirstRow) {
    ToolsOnQt t("hip");
    QTest::keyClicks(t.field("hip", "pitch"), "6");
    QTest::keyClick(t.field("hip", "pitch"), Qt::Key_Tab);
    QTest::keyClicks(t.field("hip", "run"), "20'");
    t.qt.settle();
    const std::string& jacks = t.tools->result("hip", "jacks").text();
    ASSERT_NE(jacks.find('\r'), std::string::npos) << "a list of several jacks: " << jacks;
    auto* area = t.content()->findChild<QTextEdit*>(
        QString::fromStdString(t.tools->result("hip", "jacks").name()));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(t.tools->result("hip", "jacks").scrollPosition(), 0);
}

}  // namespace
}  // namespace tavrel::qttest
