// The drawing view's binding and the painter for a drawing's marks. The
// widget lays its figure out for its own size on every paint (fitView), so
// a resize or a zoom redraws it to fit, then paints the marks: the same
// marks a printer, a PDF or the SVG writer gets. It knows marks, not tools.
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "kind_bindings.h"
#include "painter_graphics.h"
#include "tavrel/platform/drawing_view.h"
#include "tavrel/platform/qt/shade.h"

namespace tavrel::platform::qt {
namespace {

// Text is set in a font of this pixel size and scaled to the mark's size,
// so that sizes of a fraction of a unit (points on a PDF page) stay exact.
constexpr int kReferencePixels = 100;
// The text's size is about a capital's height; the font's size is larger.
constexpr double kFontPerSize = 1.4;
constexpr Color kPaper{255, 255, 255};

QColor inkColour(drawing::Ink ink, Shade shade) {
    const drawing::Rgb c = drawing::inkColour(ink);
    return shaded(Color{c.red, c.green, c.blue}, shade);
}

QPolygonF polygon(const std::vector<drawing::SurfacePoint>& points) {
    QPolygonF p;
    for (const drawing::SurfacePoint& q : points) p << QPointF(q.x, q.y);
    return p;
}

QString text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

class DrawingWidget : public QWidget {
  public:
    DrawingWidget(QWidget* parent, DrawingView& model) : QWidget(parent), model_(model) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Shade shade = systemShade();
        p.fillRect(rect(), shaded(kPaper, shade));
        const drawing::Figure& figure = model_.figure();
        if (figure.items.empty() && figure.notes.empty()) return;
        const drawing::Placement placement = drawing::fitView(figure, width(), height());
        paintMarks(p, drawing::layOut(figure, placement), shade);
    }

  private:
    DrawingView& model_;
};

class DrawingBinding : public ControlBinding {
  public:
    DrawingBinding(WindowBinding& w, DrawingView& d, QWidget* content)
        : ControlBinding(w, d, new DrawingWidget(content, d)) {}

  protected:
    void apply(Property what) override {
        if (what == Property::Appearance) widget_->update();
    }
};

}  // namespace

void paintMarks(QPainter& painter, const std::vector<drawing::Mark>& marks, Shade shade) {
    painter.save();
    for (const drawing::Mark& m : marks) {
        if (const auto* s = std::get_if<drawing::Stroke>(&m)) {
            QPen pen(inkColour(s->ink, shade), s->width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            if (s->dashed) pen.setDashPattern({12, 6});
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (s->closed)
                painter.drawPolygon(polygon(s->points));
            else
                painter.drawPolyline(polygon(s->points));
        } else if (const auto* f = std::get_if<drawing::Fill>(&m)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(inkColour(f->ink, shade));
            painter.drawPolygon(polygon(f->points));
        } else if (const auto* a = std::get_if<drawing::ArcStroke>(&m)) {
            // Qt's angles, like the marks', run counter-clockwise on the surface.
            const QRectF box(a->centre.x - a->radius, a->centre.y - a->radius, 2 * a->radius,
                             2 * a->radius);
            QPainterPath path;
            path.arcMoveTo(box, a->start);
            path.arcTo(box, a->start, a->sweep);
            painter.setPen(QPen(inkColour(a->ink, shade), a->width));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        } else if (const auto* t = std::get_if<drawing::Text>(&m)) {
            if (!(t->size > 0)) continue;
            QFont font = painter.font();
            font.setPixelSize(kReferencePixels);
            const QString written = text(t->text);
            const double width = QFontMetricsF(font).horizontalAdvance(written);
            const double x = t->align == drawing::Align::Start    ? 0
                             : t->align == drawing::Align::Middle ? -width / 2
                                                                  : -width;
            painter.save();
            painter.translate(t->at.x, t->at.y);
            painter.rotate(-t->angle);
            const double k = t->size * kFontPerSize / kReferencePixels;
            painter.scale(k, k);
            painter.setFont(font);
            painter.setPen(inkColour(t->ink, shade));
            painter.drawText(QPointF(x, 0), written);
            painter.restore();
        }
    }
    painter.restore();
}

std::unique_ptr<ControlBinding> bindDrawing(WindowBinding& window, Control& control,
                                            QWidget* content) {
    return std::make_unique<DrawingBinding>(window, static_cast<DrawingView&>(control), content);
}

}  // namespace tavrel::platform::qt
