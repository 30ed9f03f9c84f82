// The Tools window's drawing on the desktop backend: grabbed for every tool
// at the window's size and at twice it, something is drawn and it fills the
// view (scaled to fit, not drawn at a fixed size); under a dark palette the
// page is dark and the ink stands out. The PDF writer writes a real PDF of
// the page size asked for, and nothing where it cannot write.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calculator_on_qt.h"
#include "tavrel/platform/qt/shade.h"
#include "ui/tools_win.h"

namespace tavrel::qttest {
namespace {

using Fields = std::vector<std::pair<const char*, const char*>>;

struct ToolCase {
    const char* tool;
    Fields fields;
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.tool;
}

// What a grab shows: its commonest colour (the page), and the share of
// pixels that differ from it and the box they span (the drawing).
struct Ink {
    QColor page;
    double share = 0;
    QRect box;
    double bestContrast = 1;
};

Ink inkOf(const QImage& grab) {
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, commonest = rgb;
    Ink ink;
    ink.page = QColor::fromRgb(commonest);
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == commonest) continue;
            ++other;
            ink.box |= QRect(x, y, 1, 1);
            ink.bestContrast = std::max(ink.bestContrast,
                                        platform::qt::contrastRatio(QColor::fromRgb(p), ink.page));
        }
    ink.share = static_cast<double>(other) / (image.width() * image.height());
    return ink;
}

struct ToolsOnQt {
    mutable CalculatorOnQt qt;
    ui::toolsWin* tools = nullptr;
    explicit ToolsOnQt(const ToolCase& c) {
        tools = ui::openTool(qt.app(), qt.window(), c.tool);
        qt.settle();
        for (const auto& [name, text] : c.fields) {
            auto* field = qt.platform().contentFor(*tools)->findChild<QLineEdit*>(
                QString::fromStdString(tools->field(c.tool, name).name()));
            if (!field) {
                ADD_FAILURE() << "no field " << name;
                continue;
            }
            tools->field(c.tool, name).setFocus();
            qt.settle();
            QTest::keyClicks(field, QString::fromUtf8(text));
        }
        qt.settle();
    }
    QWidget* drawing() const {
        return qt.platform().contentFor(*tools)->findChild<QWidget*>(QStringLiteral("DRdrawing"));
    }
};

class ToolDrawingOnQt : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolDrawingOnQt, DrawnAndFittedAtTwoSizes) {
    ToolsOnQt t(GetParam());
    ASSERT_TRUE(t.tools->evaluation().ok()) << t.tools->evaluation().error;
    QWidget* view = t.drawing();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    for (int times : {1, 2}) {
        SCOPED_TRACE(times);
        if (times == 2) {
            // A larger view, as a zoomed window gives it: the drawing grows with it.
            const platform::Rect b = t.tools->DRdrawing.bounds();
            t.tools->DRdrawing.setBounds(b.left, b.top, b.width * 2, b.height * 2);
            t.qt.settle();
        }
        const QImage shot = view->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        const Ink ink = inkOf(shot);
        EXPECT_GT(ink.share, 0.01) << "something is drawn";
        EXPECT_GT(ink.bestContrast, 4.5) << "and it reads on its page";
        // Scaled to fit: the drawing reaches across most of one side of the view.
        EXPECT_GT(std::max(static_cast<double>(ink.box.width()) / shot.width(),
                           static_cast<double>(ink.box.height()) / shot.height()),
                  0.8);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryTool, ToolDrawingOnQt, ::testing::Values(
    ToolCase{"stairs",    {{"rise", "4'8\""}, {"run", "5'9\""}}},
    ToolCase{"rafter",    {{"pitch", "6"}, {"run", "12'"}, {"overhang", "16"}}},
    ToolCase{"hip",       {{"pitch", "8"}, {"run", "8'"}}},
    ToolCase{"squareup",  {{"length", "20'"}, {"width", "12'"}}},
    ToolCase{"concrete",  {{"length", "20'"}, {"width", "10'"}, {"depth", "4"}}},
    ToolCase{"boardfeet", {{"thickness", "2"}, {"width", "6"}, {"length", "8"}}},
    ToolCase{"rakewall",  {{"pitch", "6"}}},
    ToolCase{"roof",      {{"area", "1500"}, {"pitch", "6"}}},
    ToolCase{"arc",       {{"span", "10'"}, {"rise", "2'"}}},
    ToolCase{"crown",     {}},
    ToolCase{"layout",    {{"span", "6'"}}}),
    [](const auto& info) { return std::string(info.param.tool); });
// clang-format on

// Restores the application's palette whatever the test did.
struct PaletteScope {
    explicit PaletteScope(const QPalette& p) : saved(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~PaletteScope() { QApplication::setPalette(saved); }
    QPalette saved;
};

TEST(ToolDrawingPalette, DarkPageLightInk) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    PaletteScope scope(dark);
    ToolsOnQt t(ToolCase{"stairs", {{"rise", "4'8\""}, {"run", "5'9\""}}});
    t.drawing()->update();
    t.qt.settle();
    const Ink ink = inkOf(t.drawing()->grab().toImage());
    EXPECT_LT(ink.page.lightnessF(), 0.3) << "the page follows the dark palette";
    EXPECT_GT(ink.bestContrast, 4.5);
}

TEST(ToolDrawingPdf, WrittenAtThePageSizeAskedFor) {
    QTemporaryDir dir;
    platform::qt::QtPlatform p;
    const std::string file = dir.filePath(QStringLiteral("drawing.pdf")).toStdString();
    bool drawn = false;
    ASSERT_TRUE(p.printing().writePdf(file, 842, 595, [&](platform::Graphics& g) {
        drawn = true;
        g.drawMarks(
            {drawing::Text{
                 {100, 100}, "0'-11 1/2\"", 10, 0, drawing::Align::Start, drawing::Ink::Note, "t"},
             drawing::Stroke{{{10, 10}, {832, 585}}, false, 1, false, drawing::Ink::Member, "s"}});
    }));
    EXPECT_TRUE(drawn);
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    const QRegularExpression mediaBox(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
    const QRegularExpressionMatch m = mediaBox.match(QString::fromLatin1(data));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_DOUBLE_EQ(m.captured(1).toDouble(), 842) << "A4 turned, in points";
    EXPECT_DOUBLE_EQ(m.captured(2).toDouble(), 595);
    // Nowhere to write: false, and no file.
    const std::string nowhere = dir.filePath(QStringLiteral("no folder/drawing.pdf")).toStdString();
    EXPECT_FALSE(p.printing().writePdf(nowhere, 612, 792, [](platform::Graphics&) {}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));
}

}  // namespace
}  // namespace tavrel::qttest
