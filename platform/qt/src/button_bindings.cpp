// Push buttons, bevel buttons and check boxes. Qt's button logic decides what
// a click is (press and release inside); the click then goes to the model's
// click with the modifiers of the releasing event, and the look follows the
// model's value, never Qt's own checked state.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include "kind_bindings.h"
#include "painter_graphics.h"
#include "tavrel/platform/bevel_button.h"
#include "tavrel/platform/check_box.h"
#include "tavrel/platform/push_button.h"
#include "tavrel/platform/qt/key_translation.h"
#include "tavrel/platform/qt/qt_platform.h"
#include "tavrel/platform/qt/window_binding.h"

namespace tavrel::platform::qt {
namespace {

// Keeps the modifiers of the last press or release, and turns contextual
// clicks away (a button has nothing to offer them).
template <class Base>
class ClickWidget : public Base {
  public:
    using Base::Base;
    // Set on each press and release before the base class sees the event. Qt emits clicked from
    // inside the release handler, so the value is then the release's modifiers.
    Qt::KeyboardModifiers modifiers;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // An ignored mouse event goes on to the parent widget, so a contextual click never puts
        // the button into its pressed state.
        if (isContextualClick(e->button(), e->modifiers())) return e->ignore();
        modifiers = e->modifiers();
        Base::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // This must come before Base::mouseReleaseEvent, where clicked is emitted. In the other
        // order the slot would read the press's modifiers.
        modifiers = e->modifiers();
        Base::mouseReleaseEvent(e);
    }
};

// Turns a QPushButton's clicked signal into the model's click. Its default look comes from the
// model alone.
class PushBinding : public ControlBinding {
  public:
    PushBinding(WindowBinding& w, PushButton& b, QWidget* content)
        : ControlBinding(w, b, new ClickWidget<QPushButton>(content)), button_(b) {
        auto* widget = static_cast<ClickWidget<QPushButton>*>(widget_.data());
        // Without this, a focused button could become the default of a dialog. The default look
        // must come only from button_.isDefault() through Appearance.
        widget->setAutoDefault(false);
        // The widget is the connection's context, so the connection ends when the widget is
        // destroyed.
        QObject::connect(widget, &QPushButton::clicked, widget,
                         [this, widget] { button_.click(modifiersFrom(widget->modifiers)); });
    }

  protected:
    // The base's changed has already handled the shared properties. Only the caption and the
    // default look are this kind's own.
    void apply(Property what) override {
        auto* widget = static_cast<QPushButton*>(widget_.data());
        if (what == Property::Caption) widget->setText(QString::fromStdString(button_.caption()));
        if (what == Property::Appearance) widget->setDefault(button_.isDefault());
    }

  private:
    PushButton& button_;
};

// A bevel: the style's button panel, sunk while pressed or while the model's
// value is on; the icon (drawn in code or from a file) and the caption centred.
class BevelWidget : public ClickWidget<QAbstractButton> {
  public:
    BevelWidget(QWidget* parent, BevelButton& model, PictureCache& pictures)
        : ClickWidget<QAbstractButton>(parent), model_(model), pictures_(pictures) {}

    // The button is sunk while the mouse holds it or while the model's value is true. A toggling
    // bevel therefore stays sunk after release without Qt's checkable state.
    bool shownDown() const { return isDown() || model_.value(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = rect();
        opt.state |= shownDown() ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);
        if (const auto& icon = model_.icon()) {
            // The window's zoom is a percentage, so 150 becomes a factor of 1.5.
            const qreal zoom = model_.window().zoom() / 100.0;
            // The image is asked for at device ratio times zoom, e.g. 2.0 × 1.5 = 3.0, so it is
            // sharp on dense screens. It is still drawn at its design size scaled by zoom.
            const QImage image = pictureImage(*icon, devicePixelRatioF() * zoom, &pictures_);
            if (!image.isNull()) {
                // At its design size times the zoom, whichever image was chosen.
                const QSizeF s = QSizeF(icon->width(), icon->height()) * zoom;
                // The icon is centred: a 32×32 icon at zoom 1.5 covers 48×48, so in a 60×60 button
                // it starts at (6, 6).
                p.drawImage(
                    QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s),
                    image);
            }
        }
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        QRect r = rect();
        // While sunk, the caption moves down one pixel along with the panel.
        if (shownDown()) r.translate(0, 1);
        if (model_.hasMenuArrow()) {
            QStyleOptionButton arrow = opt;
            // The arrow is a 7×6 box 2 pixels in from the right and bottom edges; in a 100×20
            // button it spans x 91–97, y 12–17. The caption's rectangle then loses 6 pixels on the
            // right so the text centres beside the arrow.
            arrow.rect = QRect(width() - 9, height() - 8, 7, 6);
            style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
            r.adjust(0, 0, -6, 0);
        }
        p.drawText(r, Qt::AlignCenter, text());
    }

  private:
    BevelButton& model_;
    PictureCache& pictures_;
};

class BevelBinding : public ControlBinding {
  public:
    BevelBinding(WindowBinding& w, BevelButton& b, QWidget* content)
        : ControlBinding(w, b, new BevelWidget(content, b, w.platform().pictures())), button_(b) {
        auto* widget = static_cast<BevelWidget*>(widget_.data());
        // Clicks go through BevelBinding::clicked, which decides between a plain click and a menu.
        QObject::connect(widget, &QAbstractButton::clicked, widget,
                         [this, widget] { clicked(modifiersFrom(widget->modifiers)); });
    }

  protected:
    void apply(Property what) override {
        auto* widget = static_cast<QAbstractButton*>(widget_.data());
        switch (what) {
            case Property::Caption:
                widget->setText(QString::fromStdString(button_.caption()));
                break;
            // Value and Appearance change only what paintEvent draws (shownDown, the icon), so a
            // repaint is enough.
            case Property::Value:
            case Property::Appearance:
                widget->update();
                break;
            default:
                break;
        }
    }

  private:
    // A button with rows drops its menu; the row chosen is the model's choice.
    void clicked(Modifiers mods) {
        // A bevel without rows behaves as an ordinary button and passes on the release's
        // modifiers.
        if (button_.rowCount() == 0) return button_.click(mods);
        // The menu lives on the stack. exec blocks until the user picks a row or dismisses the
        // menu.
        QMenu menu(widget_);
        std::vector<QAction*> actions;
        for (int i = 0; i < button_.rowCount(); ++i) {
            const std::string& row = button_.rowText(i);
            // A row of exactly "-" becomes a separator but still takes its slot in actions. Slot i
            // therefore always matches the model's row i.
            actions.push_back(row == "-" ? menu.addSeparator()
                                         : menu.addAction(QString::fromStdString(row)));
        }
        // The menu opens just below the button's bottom-left corner.
        QAction* chosen = menu.exec(widget_->mapToGlobal(QPoint(0, widget_->height())));
        // A dismissed menu returns null and chooses nothing. The modifiers are read from the
        // application at that moment, since the button never sees the menu's mouse events.
        for (int i = 0; i < static_cast<int>(actions.size()); ++i)
            if (chosen && actions[static_cast<std::size_t>(i)] == chosen)
                button_.chooseMenuRowByUser(i, modifiersFrom(QGuiApplication::keyboardModifiers()));
    }

    BevelButton& button_;
};

class CheckBinding : public ControlBinding {
  public:
    CheckBinding(WindowBinding& w, CheckBox& b, QWidget* content)
        : ControlBinding(w, b, new ClickWidget<QCheckBox>(content)), box_(b) {
        auto* widget = static_cast<ClickWidget<QCheckBox>*>(widget_.data());
        QObject::connect(widget, &QCheckBox::clicked, widget, [this, widget] {
            // Qt has already toggled its own checked state before clicked. If the model keeps its
            // value, the box would disagree with the model without the refresh that follows.
            box_.click(modifiersFrom(widget->modifiers));
            apply(Property::Value);  // the model may keep its value
        });
    }

  protected:
    void apply(Property what) override {
        auto* widget = static_cast<QCheckBox*>(widget_.data());
        if (what == Property::Caption) widget->setText(QString::fromStdString(box_.caption()));
        if (what == Property::Value) {
            // This blocks the box's own signals during the programmatic change, so setting the
            // state emits nothing.
            QSignalBlocker quiet(widget);
            widget->setChecked(box_.value());
        }
    }

  private:
    CheckBox& box_;
};

}  // namespace

// Each factory static_casts to the concrete model type. makeBinding calls it only for a control
// whose kind() matches.
std::unique_ptr<ControlBinding> bindPushButton(WindowBinding& window, Control& control,
                                               QWidget* content) {
    return std::make_unique<PushBinding>(window, static_cast<PushButton&>(control), content);
}

std::unique_ptr<ControlBinding> bindBevelButton(WindowBinding& window, Control& control,
                                                QWidget* content) {
    return std::make_unique<BevelBinding>(window, static_cast<BevelButton&>(control), content);
}

std::unique_ptr<ControlBinding> bindCheckBox(WindowBinding& window, Control& control,
                                             QWidget* content) {
    return std::make_unique<CheckBinding>(window, static_cast<CheckBox&>(control), content);
}

}  // namespace tavrel::platform::qt
