// Labels, group boxes, progress wheels, filled rectangles and canvases.
// Labels and group boxes let clicks through to the window, as the model's
// hit-testing does; a canvas hands its paint event a painter-backed Graphics
// and its mouse events to the model.
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>

#include "kind_bindings.h"
#include "painter_graphics.h"
#include "tavrel/platform/canvas.h"
#include "tavrel/platform/filled_rectangle.h"
#include "tavrel/platform/label.h"
#include "tavrel/platform/qt/key_translation.h"
#include "tavrel/platform/qt/qt_platform.h"
#include "tavrel/platform/qt/window_binding.h"

namespace tavrel::platform::qt {
namespace {

// Shows a Label as a plain-text QLabel that ignores the mouse, so presses land on whatever lies
// beneath it in the window.
class LabelBinding : public ControlBinding {
  public:
    LabelBinding(WindowBinding& w, Label& l, QWidget* content)
        : ControlBinding(w, l, new QLabel(content)), label_(l) {
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A label's text is data (a server's reply, a file name): never markup.
        static_cast<QLabel*>(widget_.data())->setTextFormat(Qt::PlainText);
    }

  protected:
    // Text and caption share one path, as do appearance and alignment, so either change in a pair
    // redoes both settings; other properties leave the label alone.
    void apply(Property what) override {
        auto* widget = static_cast<QLabel*>(widget_.data());
        switch (what) {
            case Property::Text:
            case Property::Caption: {
                // The text wins when it is set, and an empty text falls back to the caption. Each
                // carriage return becomes a newline, so "Name\rValue" shows on two lines.
                QString t = QString::fromStdString(label_.text().empty() ? label_.caption()
                                                                         : label_.text());
                widget->setText(t.replace(QLatin1Char('\r'), QLatin1Char('\n')));
                break;
            }
            case Property::Appearance:
            case Property::Alignment: {
                // A multiline label wraps and sits at the top, while a single line is centred
                // vertically. Any alignment other than Right or Center lands left.
                widget->setWordWrap(label_.multiline());
                Qt::Alignment h = label_.alignment() == Alignment::Right    ? Qt::AlignRight
                                  : label_.alignment() == Alignment::Center ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
                widget->setAlignment(h | (label_.multiline() ? Qt::AlignTop : Qt::AlignVCenter));
                break;
            }
            default:
                break;
        }
    }

  private:
    Label& label_;
};

// A frame with a title that ignores the mouse; only the caption reaches it from the model.
class GroupBinding : public ControlBinding {
  public:
    GroupBinding(WindowBinding& w, Control& g, QWidget* content)
        : ControlBinding(w, g, new QGroupBox(content)) {
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void apply(Property what) override {
        if (what == Property::Caption)
            static_cast<QGroupBox*>(widget_.data())
                ->setTitle(QString::fromStdString(control_.caption()));
    }
};

class WheelBinding : public ControlBinding {
  public:
    WheelBinding(WindowBinding& w, Control& c, QWidget* content)
        : ControlBinding(w, c, new QProgressBar(content)) {
        auto* bar = static_cast<QProgressBar*>(widget_.data());
        // A range of 0 to 0 makes Qt show its busy indicator rather than a fraction.
        bar->setRange(0, 0);  // busy: it spins while shown
        bar->setTextVisible(false);
    }
};

class RectangleWidget : public QWidget {
  public:
    RectangleWidget(QWidget* parent, FilledRectangle& model) : QWidget(parent), model_(model) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Both colours pass through the system shade on every paint, so they follow whichever
        // palette is current when painting happens.
        p.fillRect(rect(), shaded(model_.fillColor(), systemShade()));
        if (model_.borderWidth() > 0) {
            QPen pen(shaded(model_.borderColor(), systemShade()), model_.borderWidth());
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            // The pen is centred on its path, so the rectangle is inset by half the border width
            // to keep the whole stroke inside the widget. A border of 4 runs along a path 2 pixels
            // in and covers the outer 4 pixels, and miter joins keep its corners square.
            const qreal half = model_.borderWidth() / 2.0;
            p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
        }
    }

  private:
    FilledRectangle& model_;
};

class RectangleBinding : public ControlBinding {
  public:
    RectangleBinding(WindowBinding& w, FilledRectangle& r, QWidget* content)
        : ControlBinding(w, r, new RectangleWidget(content, r)) {}

  protected:
    // Only colour and appearance changes need a repaint, since the widget reads the model each
    // time it paints.
    void apply(Property what) override {
        if (what == Property::Colors || what == Property::Appearance) widget_->update();
    }
};

class CanvasWidget : public QWidget {
  public:
    CanvasWidget(QWidget* parent, Canvas& model, WindowBinding& binding)
        : QWidget(parent),
          model_(model),
          pictures_(binding.platform().pictures()),
          binding_(&binding) {}

  protected:
    // Drawn in design pixels onto a painter scaled by the window's zoom.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const qreal zoom = binding_->zoom();
        p.scale(zoom, zoom);
        PainterGraphics g(p, model_.width(), model_.height(), &pictures_, systemShade(), zoom);
        model_.paint(g);
    }
    // The model's answer to the press decides the rest of the gesture. If it claims the press,
    // moves and the release go to it; if not, the press and those events are ignored and pass on
    // to the parent widget.
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint at = binding_->toDesign(e->position());
        const Modifiers mods = modifiersFrom(e->modifiers());
        const bool contextual = isContextualClick(e->button(), e->modifiers());
        claimed_ = model_.mouseDownByUser(at.x(), at.y(), mods, contextual);
        update();  // what the press changed shows, asked for or not
        if (!claimed_) e->ignore();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!claimed_) return e->ignore();
        const QPoint at = binding_->toDesign(e->position());
        model_.mouseDragByUser(at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!claimed_) return e->ignore();
        // Cleared before the model is called, so the next press starts fresh whatever
        // mouseUpByUser does.
        claimed_ = false;
        const QPoint at = binding_->toDesign(e->position());
        model_.mouseUpByUser(at.x(), at.y(), modifiersFrom(e->modifiers()));
        update();
    }
    void enterEvent(QEnterEvent*) override { model_.mouseEnterByUser(); }
    void leaveEvent(QEvent*) override { model_.mouseExitByUser(); }

  private:
    Canvas& model_;
    PictureCache& pictures_;
    WindowBinding* binding_;
    // Whether the model took the current press: true from a claimed press until its release.
    bool claimed_ = false;
};

class CanvasBinding : public ControlBinding {
  public:
    CanvasBinding(WindowBinding& w, Canvas& c, QWidget* content)
        : ControlBinding(w, c, new CanvasWidget(content, c, w)) {}

  protected:
    void apply(Property what) override {
        if (what == Property::Appearance) widget_->update();
    }
};

}  // namespace

// Each factory casts the control to its kind without a check, so the caller must pass a control of
// that kind; group boxes and wheels need only the base Control.
std::unique_ptr<ControlBinding> bindLabel(WindowBinding& window, Control& control,
                                          QWidget* content) {
    return std::make_unique<LabelBinding>(window, static_cast<Label&>(control), content);
}

std::unique_ptr<ControlBinding> bindGroupBox(WindowBinding& window, Control& control,
                                             QWidget* content) {
    return std::make_unique<GroupBinding>(window, control, content);
}

std::unique_ptr<ControlBinding> bindProgressWheel(WindowBinding& window, Control& control,
                                                  QWidget* content) {
    return std::make_unique<WheelBinding>(window, control, content);
}

std::unique_ptr<ControlBinding> bindFilledRectangle(WindowBinding& window, Control& control,
                                                    QWidget* content) {
    return std::make_unique<RectangleBinding>(window, static_cast<FilledRectangle&>(control),
                                              content);
}

std::unique_ptr<ControlBinding> bindCanvas(WindowBinding& window, Control& control,
                                           QWidget* content) {
    return std::make_unique<CanvasBinding>(window, static_cast<Canvas&>(control), content);
}

}  // namespace tavrel::platform::qt
