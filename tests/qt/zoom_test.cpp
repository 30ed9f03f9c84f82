// Zoom on the desktop backend: at each zoom every shown control lies inside
// the window at its design place times the zoom, no caption is cut, text
// grows with it and clicks still land on the model's design places; the
// desktop's own zoom makes the display's digits 20 pixels high; pictures
// take their finer twins above 150 %; on a small screen a large stored zoom
// is held to what fits and the window lies wholly on the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <cmath>
#include <ostream>
#include <string>

#include "calculator_on_qt.h"
#include "desktop_program.h"
#include "tavrel/platform/qt/qt_services.h"

namespace tavrel::qttest {
namespace {

int zoomed(int design, int percent) {
    return static_cast<int>(std::lround(design * percent / 100.0));
}

// The room a widget gives its caption.
int captionRoom(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)
            .width();
    }
    return w->width();
}

QString captionOf(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

class Zoom : public ::testing::TestWithParam<int> {};

TEST_P(Zoom, EveryControlInsideTheWindowUncutAndReachable) {
    const int percent = GetParam();
    CalculatorOnQt qt;
    if (qt.top()->screen()->availableGeometry().height() < zoomed(700, percent))
        GTEST_SKIP() << "wants a screen that holds the window (qt_zoom_on_a_big_screen)";
    ASSERT_TRUE(qt.run("12'6 1/2*4="));
    qt.app().setZoom(percent);
    QTest::qWait(250);  // the frame's resize animation
    ui::calcWin& w = qt.window();
    QWidget* content = qt.content();
    EXPECT_EQ(content->width(), zoomed(247, percent));
    EXPECT_EQ(content->height(), zoomed(w.height(), percent));
    int checked = 0;
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        platform::Control& c = w.control(i);
        QWidget* widget = qt.widget(c.name().c_str());
        if (!widget || !widget->isVisible()) continue;
        SCOPED_TRACE(c.name());
        const QRect at = widget->geometry();
        EXPECT_TRUE(content->rect().contains(at)) << "inside the window";
        EXPECT_EQ(at.left(), zoomed(c.left(), percent));
        EXPECT_EQ(at.top(), zoomed(c.top(), percent));
        const QString caption = captionOf(widget);
        if (!caption.isEmpty()) {
            EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(caption), captionRoom(widget))
                << "caption cut: " << caption.toStdString();
        }
        ++checked;
    }
    EXPECT_GT(checked, 30);
    EXPECT_EQ(qt.display()->font().pixelSize(), zoomed(18, percent));
    EXPECT_EQ(qt.tape()->font().pixelSize(), zoomed(9, percent));
    // A click on the metric toggle (a picture drawn by the program) lands
    // on the model's design place: the metric keys come up.
    QWidget* toggle = qt.widget("togUnit");
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    qt.settle();
    EXPECT_TRUE(qt.widget("BBmm")->isVisible());
    EXPECT_FALSE(qt.widget("BBinch")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Steps, Zoom, ::testing::Values(100, 200, 300),
                         [](const auto& info) { return std::to_string(info.param) + "Percent"; });

TEST(ZoomDefault, DisplayDigitsAreTwentyPixelsHigh) {
    CalculatorOnQt qt;
    qt.app().setZoom(qt.app().services().desktop().defaultZoom());
    qt.settle();
    const QFontMetrics m(qt.display()->font());
    EXPECT_GE(m.tightBoundingRect(QStringLiteral("0123456789")).height(), 20);
}

struct PictureCase {
    const char* label;
    qreal ratio;  // device pixel ratio times zoom
    qreal picked;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.label;
}

class PictureTwins : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTwins, FinerAboveOneAndAHalf) {
    platform::qt::PictureCache cache;
    const QImage image = cache.file(picturesFolder() / "eng.png", GetParam().ratio);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.devicePixelRatio(), GetParam().picked);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Zoom, PictureTwins, ::testing::Values(
    PictureCase{"Design",          1.0,  1.0},
    PictureCase{"At125",           1.25, 1.0},
    PictureCase{"At150",           1.5,  1.0},
    PictureCase{"At175",           1.75, 2.0},
    PictureCase{"At300",           3.0,  2.0},
    PictureCase{"ScaleTwoAtDesign", 2.0, 2.0}
), [](const auto& info) { return std::string(info.param.label); });
// clang-format on

// The offscreen screen is 800 × 800: a stored 300 % cannot fit it.
TEST(ZoomOnASmallScreen, AStoredLargeZoomIsHeldAndTheWindowIsWhollyOnIt) {
    DesktopProgram program("zoom\n300\nbypassSplash\ntrue\nwinLeft\n700\nwinTop\n500\n");
    QTest::qWait(250);
    ui::calcWin& calc = program.shell().calcWin();
    ASSERT_TRUE(calc.visible());
    QWidget* top = program.platform().widgetFor(calc);
    const QRect screen = top->screen()->availableGeometry();
    ASSERT_LT(screen.height(), zoomed(355, 300)) << "a small screen";
    EXPECT_LT(program.app().zoom(), 300);
    EXPECT_GT(program.app().zoom(), 100);
    EXPECT_TRUE(screen.contains(top->frameGeometry())) << "wholly on the screen";
    EXPECT_LE(calc.tapeArea.top() + calc.tapeArea.height(), calc.height());
}

}  // namespace
}  // namespace tavrel::qttest
