// The properties every control kind shares, and the factory that picks a
// kind's binding. Widgets lie directly in the window's content widget, in
// window coordinates, whatever container the control sits in; a control is
// shown only when it and its containers are visible and it lies (at least
// partly) on the window's area, so controls placed off the area never show.
#include "control_binding.h"

#include <QGuiApplication>
#include <optional>

#include "kind_bindings.h"
#include "painter_graphics.h"
#include "tavrel/platform/qt/accessible_names.h"
#include "tavrel/platform/qt/window_binding.h"

namespace tavrel::platform::qt {
namespace {

// Maps the model's standard cursors to Qt shapes. Resource shares the pointing hand, and Arrow
// falls back to the arrow after the switch.
Qt::CursorShape shapeOf(StandardCursor c) {
    switch (c) {
        case StandardCursor::IBeam:
            return Qt::IBeamCursor;
        case StandardCursor::PointingHand:
        case StandardCursor::Resource:
            return Qt::PointingHandCursor;
        case StandardCursor::Cross:
            return Qt::CrossCursor;
        case StandardCursor::Wait:
            return Qt::WaitCursor;
        case StandardCursor::Arrow:
            break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

ControlBinding::ControlBinding(WindowBinding& window, Control& control, QWidget* widget)
    : window_(window), control_(control), widget_(widget) {
    // The object name is the control's name, so the widget can be looked up by name among the
    // content widget's children.
    widget->setObjectName(QString::fromStdString(control.name()));
    // No widget takes focus by click or Tab. Focus follows the model only, through Property::Focus
    // and setFocus.
    widget->setFocusPolicy(Qt::NoFocus);
}

ControlBinding::~ControlBinding() = default;

void ControlBinding::detach() {
    // The control's view is cleared only while this binding is still the registered one, so a view
    // set later is left alone. A second detach does nothing.
    if (attached_ && control_.view() == this) control_.setView(nullptr);
    attached_ = false;
}

void ControlBinding::applyAll() {
    // Every property is replayed through changed, so the kind's apply sees each one too. Bounds
    // goes first, setting geometry and visibility, and Focus goes last. Visible and Parent are
    // absent because the Bounds step already applies isShown.
    for (Property p : {Property::Bounds, Property::Enabled, Property::Caption, Property::HelpTag,
                       Property::TextStyle, Property::Alignment, Property::Colors, Property::Cursor,
                       Property::Appearance, Property::Range, Property::Items, Property::Value,
                       Property::ListIndex, Property::Text, Property::Selection, Property::Scroll,
                       Property::Focus})
        changed(control_, p);
    // Widgets are made in the controls' creation order, which is their stacking order.
}

QFont ControlBinding::baseFont() const {
    // The base is the parent's (content widget's) font, so a style is always built on the window's
    // font rather than on a font the widget already carries.
    return widget_->parentWidget() ? widget_->parentWidget()->font() : widget_->font();
}

void ControlBinding::applyStyle() {
    // The default style means the control has no font of its own. If one was set before
    // (WA_SetFont), assigning QFont() makes the widget inherit from its parent again.
    if (control_.textStyle() == TextStyle{}) {
        if (widget_->testAttribute(Qt::WA_SetFont)) widget_->setFont(QFont());  // inherit again
        return;
    }
    widget_->setFont(fontFor(control_.textStyle(), baseFont()));
}

// A control with its own background never takes the system's text colour,
// which may be made for another background: its text is its own colour, or
// black or white, whichever reads on that background.
void ControlBinding::applyColors() {
    // With neither colour set, the palette is not touched.
    if (!control_.textColor() && !control_.backgroundColor()) return;
    const Shade shade = systemShade();
    // The palette starts from the application's, so roles not set below keep the current system
    // values.
    QPalette pal = QGuiApplication::palette();
    std::optional<QColor> text;
    if (auto c = control_.textColor()) text = shaded(*c, shade);
    if (auto c = control_.backgroundColor()) {
        const QColor background = shaded(*c, shade);
        pal.setColor(QPalette::Base, background);
        pal.setColor(QPalette::Window, background);
        if (!text) text = readableOn(background);
    }
    // Here text always has a value: the early return guarantees at least one colour, and a
    // background alone derives the text colour from itself.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, *text);
    widget_->setPalette(pal);
}

void ControlBinding::updateVisibility() {
    // widget_ is a QPointer and turns null once the widget is deleted, so late changes do nothing.
    if (!widget_) return;
    const Rect& b = control_.bounds();
    const Window& w = window_.window();
    // A control with left 500 in a 400-wide window, or with top −30 and height 20 (bottom at −10),
    // is off the area and stays hidden.
    const bool onArea = b.left < w.width() && b.left + b.width > 0 && b.top + b.height > 0;
    widget_->setVisible(control_.isShown() && onArea);
}

void ControlBinding::changed(Control&, Property what) {
    if (!widget_) return;
    switch (what) {
        case Property::Bounds: {
            const Rect& b = control_.bounds();
            // Bounds are window coordinates and go straight to setGeometry, because every widget
            // is a direct child of the content widget.
            widget_->setGeometry(b.left, b.top, b.width, b.height);
            updateVisibility();
            break;
        }
        case Property::Visible:
        case Property::Parent:
            // Visibility also depends on the containers, so the whole window recomputes rather
            // than this widget alone.
            window_.updateVisibility();
            break;
        case Property::Enabled:
            widget_->setEnabled(control_.enabled());
            break;
        case Property::Caption:
        case Property::HelpTag: {
            // Caption and help tag both feed the accessible name and description, so either change
            // resets the tool tip, description and name together.
            const QString help = QString::fromStdString(accessibleDescription(control_));
            widget_->setToolTip(help);
            widget_->setAccessibleDescription(help);
            widget_->setAccessibleName(QString::fromStdString(accessibleName(control_)));
            break;
        }
        case Property::TextStyle:
            applyStyle();
            break;
        case Property::Colors:
            applyColors();
            break;
        case Property::Cursor:
            if (auto c = control_.cursor())
                widget_->setCursor(shapeOf(c->kind));
            else
                widget_->unsetCursor();
            break;
        case Property::Focus:
            // Only gaining focus is applied. Losing it is left to whichever widget takes focus
            // next.
            if (control_.hasFocus()) widget_->setFocus(Qt::OtherFocusReason);
            break;
        case Property::Redraw:
            // Redraw paints at once (repaint); Invalidate only schedules a paint (update).
            widget_->repaint();
            break;
        case Property::Invalidate:
            widget_->update();
            break;
        default:
            break;
    }
    // The kind's apply runs after the shared handling for every property, including those the base
    // ignores.
    apply(what);
}

void ControlBinding::apply(Property) {}

std::unique_ptr<ControlBinding> makeBinding(WindowBinding& window, Control& control,
                                            QWidget* content) {
    switch (control.kind()) {
        case ControlKind::PushButton:
            return bindPushButton(window, control, content);
        case ControlKind::BevelButton:
            return bindBevelButton(window, control, content);
        case ControlKind::PopupMenu:
            return bindPopupMenu(window, control, content);
        case ControlKind::CheckBox:
            return bindCheckBox(window, control, content);
        case ControlKind::RadioGroup:
            return bindRadioGroup(window, control, content);
        case ControlKind::Slider:
            return bindSlider(window, control, content);
        case ControlKind::Label:
            return bindLabel(window, control, content);
        case ControlKind::TextField:
            return bindTextField(window, control, content);
        case ControlKind::TextArea:
            return bindTextArea(window, control, content);
        case ControlKind::Canvas:
            return bindCanvas(window, control, content);
        case ControlKind::GroupBox:
            return bindGroupBox(window, control, content);
        case ControlKind::ProgressWheel:
            return bindProgressWheel(window, control, content);
        case ControlKind::FilledRectangle:
            return bindFilledRectangle(window, control, content);
        case ControlKind::Drawing:
            return bindDrawing(window, control, content);
        case ControlKind::ContextualMenu:
        // Contextual menus and timers get no binding, and the caller receives nullptr.
        case ControlKind::Timer:
            return nullptr;
    }
    // Reached only for a kind value outside the listed enumerators.
    return nullptr;
}

}  // namespace tavrel::platform::qt
