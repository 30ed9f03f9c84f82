// The window under a light and a dark system palette: every widget that shows
// text is grabbed as rendered, its background taken as its commonest colour
// and its text as the colour that stands out most from it, and the two must
// reach a contrast of 4.5:1. Frames are cropped away so a dark border cannot
// pass for text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTextEdit>
#include <map>
#include <string>

#include "calculator_on_qt.h"
#include "tavrel/platform/qt/shade.h"

namespace tavrel::qttest {
namespace {

using platform::qt::contrastRatio;

struct PaletteCase {
    const char* name;
    QRgb window, text, base, button;
};

QPalette paletteOf(const PaletteCase& c) {
    QPalette p;
    p.setColor(QPalette::Window, QColor::fromRgb(c.window));
    p.setColor(QPalette::WindowText, QColor::fromRgb(c.text));
    p.setColor(QPalette::Base, QColor::fromRgb(c.base));
    p.setColor(QPalette::AlternateBase, QColor::fromRgb(c.base));
    p.setColor(QPalette::Text, QColor::fromRgb(c.text));
    p.setColor(QPalette::Button, QColor::fromRgb(c.button));
    p.setColor(QPalette::ButtonText, QColor::fromRgb(c.text));
    p.setColor(QPalette::ToolTipBase, QColor::fromRgb(c.base));
    p.setColor(QPalette::ToolTipText, QColor::fromRgb(c.text));
    return p;
}

// Restores the application's palette whatever the test did.
struct PaletteScope {
    explicit PaletteScope(const QPalette& p) : saved(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~PaletteScope() { QApplication::setPalette(saved); }
    QPalette saved;
};

struct Rendered {
    QColor background;
    QColor text;
};

Rendered textAndBackground(QWidget* w, int crop) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal r = image.devicePixelRatio();
    const QRect inner =
        QRect(QPoint(0, 0), image.size())
            .adjusted(qRound(crop * r), qRound(crop * r), -qRound(crop * r), -qRound(crop * r));
    std::map<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, commonest = rgb;
    const QColor background = QColor::fromRgb(commonest);
    QColor text = background;
    for (const auto& [rgb, n] : counts)
        if (contrastRatio(QColor::fromRgb(rgb), background) > contrastRatio(text, background))
            text = QColor::fromRgb(rgb);
    return {background, text};
}

class Theme : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(Theme, EveryTextReadsOnItsBackground) {
    PaletteScope scope(paletteOf(GetParam()));
    CalculatorOnQt qt;
    ASSERT_TRUE(qt.run("12'6 1/2*4="));
    // A selection is drawn in the system's highlight colours: not what is measured.
    qt.window().displayField.setSelStart(0);
    qt.settle();
    struct Target {
        const char* name;
        int crop;
    };
    // clang-format off
    const Target targets[] = {
        {"EditFract1", 4},  // the display
        {"Tape1", 4},
        {"PB7", 5},
        {"PBeq", 5},
        {"BBclear", 5},
        {"BBadd", 5},
        {"bbtRise", 5},
        {"BBft", 5},
        {"bbLock", 5},
    };
    // clang-format on
    for (const Target& t : targets) {
        QWidget* w = qt.widget(t.name);
        ASSERT_NE(w, nullptr) << t.name;
        ASSERT_TRUE(w->isVisible()) << t.name;
        const Rendered seen = textAndBackground(w, t.crop);
        EXPECT_GE(contrastRatio(seen.text, seen.background), 4.5)
            << t.name << ": text " << seen.text.name().toStdString() << " on "
            << seen.background.name().toStdString();
    }
}

TEST_P(Theme, TheDisplayKeepsAWarmTint) {
    PaletteScope scope(paletteOf(GetParam()));
    CalculatorOnQt qt;
    const Rendered seen = textAndBackground(qt.display(), 4);
    EXPECT_GT(seen.background.red(), seen.background.blue())
        << seen.background.name().toStdString();
}

TEST(ThemeShade, FollowsTheSystemPalette) {
    CalculatorOnQt qt;
    const QColor lightBackground = textAndBackground(qt.display(), 4).background;
    {
        PaletteScope dark(paletteOf({"dark", 0x2b2b2b, 0xeeeeee, 0x1e1e1e, 0x3a3a3a}));
        qt.settle();
        EXPECT_LT(textAndBackground(qt.display(), 4).background.lightness(),
                  lightBackground.lightness() / 2);
    }
    qt.settle();
    EXPECT_EQ(textAndBackground(qt.display(), 4).background, lightBackground);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Palettes, Theme, ::testing::Values(
    PaletteCase{"light", 0xefefef, 0x000000, 0xffffff, 0xefefef},
    PaletteCase{"dark", 0x2b2b2b, 0xeeeeee, 0x1e1e1e, 0x3a3a3a},
    PaletteCase{"darkBlue", 0x1d2330, 0xd8dee9, 0x161b26, 0x2e3440}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace tavrel::qttest
