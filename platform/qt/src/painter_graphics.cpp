// Pictures drawn in code are replayed from their recording; masks are
// rendered the same way and turned into alpha (opaque where black).
#include "painter_graphics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "tavrel/platform/menu.h"

namespace tavrel::platform::qt {
namespace {

// Converts by the view's explicit length rather than searching for a terminator, so a view that is
// not null-terminated converts exactly its bytes.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Plays recorded operations onto any Graphics in order. Each operation sets the foreground colour
// first, so no colour carries over from the one before. For a Line, width and height hold the
// second endpoint rather than a size.
void replay(const std::vector<DrawOp>& ops, Graphics& g) {
    for (const DrawOp& op : ops) {
        g.setForeColor(op.color);
        switch (op.kind) {
            case DrawKind::FillRect:
                g.fillRect(op.x, op.y, op.width, op.height);
                break;
            case DrawKind::DrawRect:
                g.drawRect(op.x, op.y, op.width, op.height);
                break;
            case DrawKind::FillOval:
                g.fillOval(op.x, op.y, op.width, op.height);
                break;
            case DrawKind::DrawOval:
                g.drawOval(op.x, op.y, op.width, op.height);
                break;
            case DrawKind::Line:
                g.drawLine(op.x, op.y, op.width, op.height);
                break;
            case DrawKind::Text:
                g.setTextStyle(op.style);
                g.drawText(op.text, op.x, op.y);
                break;
            case DrawKind::Picture:
                if (op.source) g.drawPicture(*op.source, op.x, op.y);
                break;
            case DrawKind::NewPage:
                g.nextPage();
                break;
        }
    }
}

// A transparent image in device pixels for a design size. For example, 10×4 at ratio 1.5 gives
// 15×6 pixels, and a zero or negative size still yields 1×1.
QImage blank(int w, int h, qreal ratio) {
    QImage image(qMax(1, qRound(w * ratio)), qMax(1, qRound(h * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QFont fontFor(const TextStyle& style, const QFont& base) {
    QFont f = base;
    if (style.font == kMonospaceFont) {
        // DejaVu Sans Mono comes with the program's packages; others stand in.
        f.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                       QStringLiteral("monospace")});
        // If none of the listed families is installed, the hint and fixed pitch steer Qt's
        // matching toward some other fixed-width font.
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
    } else if (!style.font.empty()) {
        f.setFamily(text(style.font));
    }
    if (style.size > 0) f.setPixelSize(style.size);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    return f;
}

PainterGraphics::PainterGraphics(QPainter& painter, int width, int height, PictureCache* pictures,
                                 Shade shade)
    : painter_(painter), width_(width), height_(height), pictures_(pictures), shade_(shade) {}

// Dark when the window background is less light than its text, as in a dark theme; equal lightness
// counts as Light.
Shade shadeOf(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
                   palette.color(QPalette::WindowText).lightness()
               ? Shade::Dark
               : Shade::Light;
}

Shade systemShade() {
    return shadeOf(QGuiApplication::palette());
}

// In a dark shade the hue and saturation stay, but HSL lightness is mirrored: 0.2 becomes 0.8, so
// black ink turns white and white turns black.
QColor shaded(Color c, Shade shade) {
    QColor q = toQColor(c);
    if (shade == Shade::Light) return q;
    float h = 0, s = 0, l = 0;
    q.getHslF(&h, &s, &l);
    return QColor::fromHslF(h, s, 1.0f - l);
}

// Picks whichever of black or white contrasts more, and a tie goes to black. On a white background
// black scores 21 and white 1.
QColor readableOn(const QColor& background) {
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

namespace {
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Starts from the application font. A style without a size gets the default text size in pixels
// here, and fontFor keeps that size because the style's own size is 0 or less.
QFont PainterGraphics::font() const {
    QFont base = QGuiApplication::font();
    if (textStyle().size <= 0) base.setPixelSize(metrics::kDefaultTextSize);
    return fontFor(textStyle(), base);
}

void PainterGraphics::fillRect(int x, int y, int w, int h) {
    painter_.fillRect(x, y, w, h, ink());
}

void PainterGraphics::drawRect(int x, int y, int w, int h) {
    painter_.setPen(ink());
    painter_.setBrush(Qt::NoBrush);
    // A one-pixel QPainter outline covers one column and row more than the width and height given,
    // so w-1 and h-1 keep a 10×10 frame inside the same 10×10 pixels that fillRect covers.
    painter_.drawRect(x, y, w - 1, h - 1);
}

void PainterGraphics::fillOval(int x, int y, int w, int h) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ink());
    painter_.drawEllipse(x, y, w, h);
}

void PainterGraphics::drawOval(int x, int y, int w, int h) {
    painter_.setPen(ink());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(x, y, w - 1, h - 1);
}

void PainterGraphics::drawLine(int x1, int y1, int x2, int y2) {
    painter_.setPen(ink());
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterGraphics::drawText(std::string_view t, int x, int y) {
    painter_.setFont(font());
    painter_.setPen(ink());
    painter_.drawText(QPointF(x, y), text(t));
}

void PainterGraphics::drawMarks(const std::vector<drawing::Mark>& marks) {
    paintMarks(painter_, marks, shade_);
}

void PainterGraphics::drawPicture(const Picture& picture, int x, int y) {
    // Pictures are rendered at the target device's pixel ratio so they stay sharp on dense
    // screens; a painter without a device uses 1.
    const qreal ratio = painter_.device() ? painter_.device()->devicePixelRatioF() : 1.0;
    const QImage image = pictureImage(picture, ratio, pictures_);
    if (!image.isNull()) painter_.drawImage(QPointF(x, y), image);
}

int PainterGraphics::textWidth(std::string_view t) const {
    return QFontMetrics(font(), painter_.device()).horizontalAdvance(text(t));
}

int PainterGraphics::lineHeight() const {
    return QFontMetrics(font(), painter_.device()).height();
}

QImage pictureImage(const Picture& picture, qreal ratio, PictureCache* pictures) {
    QImage image;
    // A cached file is preferred. With no source, no cache, or a file that does not load, the
    // recorded operations are drawn instead, and a picture with neither gives a null image.
    if (!picture.source().empty() && pictures) image = pictures->file(picture.source(), ratio);
    if (image.isNull()) {
        if (picture.operations().empty()) return {};
        image = blank(picture.width(), picture.height(), ratio);
        QPainter p(&image);
        PainterGraphics g(p, picture.width(), picture.height(), pictures);
        replay(picture.operations(), g);
    }
    // The mask is drawn over white and inverted, so its black marks become white, and its gray
    // level then scales each image pixel's alpha. A pixel under solid black keeps its alpha, a
    // pixel the mask left untouched gets 0, and mid-gray roughly halves it.
    if (const Picture* mask = picture.maskIfAny()) {
        const qreal r = image.devicePixelRatio();
        QImage alpha(image.size(), QImage::Format_ARGB32_Premultiplied);
        alpha.setDevicePixelRatio(r);
        alpha.fill(Qt::white);  // transparent where nothing of the mask was drawn
        {
            QPainter p(&alpha);
            PainterGraphics g(p, mask->width(), mask->height(), pictures);
            replay(mask->operations(), g);
        }
        alpha.invertPixels();  // black (opaque in a mask) becomes full alpha
        // Non-premultiplied, so lowering alpha alone leaves the colour channels correct.
        image = image.convertToFormat(QImage::Format_ARGB32);
        QImage gray = alpha.convertToFormat(QImage::Format_Grayscale8);
        for (int yy = 0; yy < image.height(); ++yy) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(yy));
            const uchar* a = gray.constScanLine(yy);
            for (int xx = 0; xx < image.width(); ++xx)
                line[xx] = qRgba(qRed(line[xx]), qGreen(line[xx]), qBlue(line[xx]),
                                 qAlpha(line[xx]) * a[xx] / 255);
        }
        image.setDevicePixelRatio(r);
    }
    return image;
}

}  // namespace tavrel::platform::qt
