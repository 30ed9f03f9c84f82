// Input arrives through the entry points below, each opening an input-state
// scope; activation is kept by the application, focus and hover by the window.
#include "tavrel/platform/window.h"

#include <algorithm>
#include <cmath>

#include "tavrel/platform/application.h"
#include "tavrel/platform/push_button.h"
#include "tavrel/platform/services.h"
#include "tavrel/platform/text_edit.h"
#include "tavrel/platform/utf8.h"

namespace tavrel::platform {

Window::Window(Application& app, std::string name, WindowKind kind)
    : app_(app), name_(std::move(name)), kind_(kind) {
    app_.registerWindow(*this);
}

// Raw pointers into the controls are cleared before the controls are destroyed. The name index is
// emptied before the controls because its keys are the controls' own names. Unregistering comes
// last, so the application keeps the window listed until its controls are gone.
Window::~Window() {
    // Controls go first (timers disarm) while the window is still whole.
    focus_ = capture_ = hover_ = nullptr;
    byName_.clear();
    controls_.clear();
    app_.unregisterWindow(*this);
}

// With no view attached, a setter only updates the window's fields.
void Window::notify(WindowProperty what) {
    if (view_) view_->changed(*this, what);
}

void Window::setKind(WindowKind k) {
    kind_ = k;
    notify(WindowProperty::Kind);
}

void Window::setTitle(std::string t) {
    title_ = std::move(t);
    notify(WindowProperty::Title);
}

// When the position is unchanged, no notification is sent. setSize works the same way.
void Window::setPosition(int left, int top) {
    if (bounds_.left == left && bounds_.top == top) return;
    bounds_.left = left;
    bounds_.top = top;
    notify(WindowProperty::Bounds);
}

void Window::setSize(int width, int height) {
    if (bounds_.width == width && bounds_.height == height) return;
    bounds_.width = width;
    bounds_.height = height;
    notify(WindowProperty::Bounds);
}

// The limits are stored as given and are not checked against each other; resizeByUser copes with a
// maximum below the minimum.
void Window::setMinimumSize(int width, int height) {
    limits_.minWidth = width;
    limits_.minHeight = height;
    notify(WindowProperty::Limits);
}

void Window::setMaximumSize(int width, int height) {
    limits_.maxWidth = width;
    limits_.maxHeight = height;
    notify(WindowProperty::Limits);
}

int Window::zoom() const {
    return app_.zoom();
}

// Converts a size in design pixels to screen pixels at the current zoom, rounding to nearest. At
// zoom 150, 33 design pixels give lround(49.5) = 50.
int Window::toScreen(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * (zoom() / 100.0)));
}

int Window::toDesign(int screenPixels) const {
    return static_cast<int>(std::lround(screenPixels * (100.0 / zoom())));
}

// Gives the largest design size that still fits in screenPixels. Flooring keeps design * zoom /
// 100 at or below the limit, and the loop steps down while rounding in toScreen still overshoots,
// stopping at zero. At zoom 150, 100 screen pixels give 66 design pixels, which show as 99.
int Window::designFitting(int screenPixels) const {
    int design = static_cast<int>(std::floor(screenPixels * (100.0 / zoom())));
    while (design > 0 && toScreen(design) > screenPixels) --design;
    return design;
}

// Only the size is scaled by zoom. The position is used unscaled.
Rect Window::screenBounds() const {
    return {left(), top(), toScreen(width()), toScreen(height())};
}

// The target is the screen holding the window's top-left corner, or the first screen if none holds
// it. The window is shrunk (when resizable) and then moved so its whole frame lies inside that
// screen's available area. Its content top is never placed above lowestTop.
void Window::keepOnScreen(int lowestTop) {
    const Desktop& desktop = app_.services().desktop();
    const std::vector<Screen> screens = desktop.screens();
    // With no screens reported, the window is left untouched.
    if (screens.empty()) return;
    Rect area = screens.front().available;
    for (const Screen& s : screens)
        if (s.bounds.contains(left(), top())) {
            area = s.available;
            break;
        }
    // The frame's edges around the content: the title bar (and a menu bar
    // the frame holds) above, borders on the other sides where there are any.
    const Rect content = screenBounds();
    const Rect frame = desktop.structureBounds(*this);
    const int above = std::max(0, content.top - frame.top);
    const int leftEdge = std::max(0, content.left - frame.left);
    const int rightEdge = std::max(0, frame.left + frame.width - content.left - content.width);
    const int below = std::max(0, frame.top + frame.height - content.top - content.height);
    // This is the smallest allowed content top, so the title bar stays inside the area. With an
    // area top of 25 and a 22-pixel bar, it is 47 unless lowestTop is lower on screen.
    const int highest = std::max(area.top + above, lowestTop);
    if (resizable_) {
        // Shrunk only, never below the minimum the user could drag it to.
        const int roomWidth = designFitting(area.width - leftEdge - rightEdge);
        const int roomHeight = designFitting(area.top + area.height - below - highest);
        // Too wide means shrink to the room, but never below minWidth. The following min() keeps a
        // minimum larger than the current width from growing the window. For example, width 800
        // with room 600 and minimum 400 gives 600; with room 300 it gives 400.
        const int w = width() > roomWidth ? std::max(roomWidth, limits_.minWidth) : width();
        const int h = height() > roomHeight ? std::max(roomHeight, limits_.minHeight) : height();
        setSize(std::min(w, width()), std::min(h, height()));
    }
    const Rect now = screenBounds();
    // The right and bottom limits are applied first and the left and top limits last. A window
    // bigger than the area therefore keeps its top-left corner, and so its title bar, visible.
    int l = std::min(now.left, area.left + area.width - rightEdge - now.width);
    int t = std::min(now.top, area.top + area.height - below - now.height);
    l = std::max(l, area.left + leftEdge);
    t = std::max(t, highest);
    setPosition(l, t);
}

// The window fits its screen at the new zoom before its view grows to it, so
// the window system never sees a frame larger than the screen.
void Window::zoomChanged() {
    // A set onZoomed replaces the default refit. A hidden window is not refitted here, because
    // show() refits it.
    app_.dispatch([&] {
        if (onZoomed)
            onZoomed();
        else if (visible_)
            keepOnScreen();
    });
    notify(WindowProperty::Zoom);
}

// Views hear of a frame change only when something changed, as with controls.
void Window::setFrameFlag(bool& flag, bool on) {
    // When the flag already has the value, no notification is sent.
    if (flag == on) return;
    flag = on;
    notify(WindowProperty::Frame);
}

void Window::setCloseBox(bool on) {
    setFrameFlag(closeBox_, on);
}
void Window::setResizable(bool on) {
    setFrameFlag(resizable_, on);
}
void Window::setLiveResize(bool on) {
    setFrameFlag(liveResize_, on);
}
void Window::setZoomBox(bool on) {
    setFrameFlag(zoomBox_, on);
}
void Window::setCollapseBox(bool on) {
    setFrameFlag(collapseBox_, on);
}

void Window::setBackgroundColor(std::optional<Color> c) {
    background_ = c;
    notify(WindowProperty::Background);
}

void Window::setBackdrop(PicturePtr p) {
    backdrop_ = std::move(p);
    notify(WindowProperty::Background);
}

void Window::setOpacity(float alpha) {
    opacity_ = std::clamp(alpha, 0.0f, 1.0f);
    notify(WindowProperty::Opacity);
}

void Window::setCollapsed(bool on) {
    if (collapsed_ == on) return;
    collapsed_ = on;
    notify(WindowProperty::Collapsed);
}

// A closed window never reappears. The refit runs before visible_ is set, so the first frame shown
// already fits. Every call brings the window to the front, even when it was already visible.
void Window::show() {
    if (closed_) return;
    if (!visible_) {
        keepOnScreen();
        visible_ = true;
        notify(WindowProperty::Visible);
    }
    app_.bringToFront(*this);
}

// The previously active window is taken before hiding, so the application can compare it against
// the new one.
void Window::hide() {
    if (!visible_) return;
    Window* before = app_.activeWindow();
    visible_ = false;
    notify(WindowProperty::Visible);
    app_.activationMayHaveChanged(before);
}

void Window::showAsSheetOf(Window& parent) {
    sheetParent_ = &parent;
    show();
}

// This runs once per window. Controls added later get opened() in adopt instead.
void Window::open() {
    if (opened_) return;
    opened_ = true;
    // Index loop: an open handler may add controls.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->opened();
    if (onOpen) onOpen();
}

// Returns false only when onCancelClose vetoes. A window already closed or closing returns true at
// once.
bool Window::close() {
    // A close handler that quits the application is asked to close again.
    if (closed_ || closing_) return true;
    if (onCancelClose && onCancelClose()) return false;
    closing_ = true;
    // Each close handler on its own: one that fails (a settings file that
    // cannot be written) is reported and the window still closes, so a quit
    // is never left half done.
    app_.dispatch([&] {
        if (onClose) onClose();
    });
    // Each control's closed() runs in its own dispatch, so one that fails does not skip the rest.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        app_.dispatch([&] { controls_[i]->closed(); });
    // Focus is dropped after the handlers ran, so they still see the focused control.
    setFocus(nullptr);
    Window* before = app_.activeWindow();
    visible_ = false;
    closed_ = true;
    notify(WindowProperty::Closed);
    app_.activationMayHaveChanged(before);
    app_.windowClosed(*this);
    return true;
}

bool Window::closeByUser() {
    return app_.dispatch([&] { return close(); });
}

std::size_t Window::NameHash::operator()(std::string_view name) const {
    return hashIgnoringCase(name);
}

// The window takes ownership of the control; the name index and the view only refer to it. A
// control added after open() is opened at once, so it ends up in the same state as those present
// at open.
void Window::adopt(std::unique_ptr<Control> control) {
    Control& c = *control;
    controls_.push_back(std::move(control));
    byName_.emplace(c.name(), &c);  // the name lives as long as the control
    if (view_) view_->controlAdded(*this, c);
    if (opened_) c.opened();
}

Control* Window::findControl(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// A control that refuses focus leaves the focus as it was. The old control hears of the loss
// first. If its onLostFocus moves the focus elsewhere, the newly chosen control gets no
// gained-focus call here.
void Window::setFocus(Control* control) {
    if (control && !control->acceptsFocus()) return;
    if (control == focus_) return;
    Control* old = focus_;
    focus_ = control;
    notify(WindowProperty::Focus);
    if (old) {
        if (old->view()) old->view()->changed(*old, Property::Focus);
        if (old->onLostFocus) old->onLostFocus();
    }
    if (control && focus_ == control) {
        if (control->view()) control->view()->changed(*control, Property::Focus);
        if (control->onGotFocus) control->onGotFocus();
    }
}

// Return and Enter press the first shown, enabled default button, and Escape the first such cancel
// button, in the order the controls were added. Any other key is not consumed.
bool Window::pressDefaultButton(const KeyEvent& key) {
    bool isReturn = key.code == keys::Return || key.code == keys::Enter;
    bool isEscape = key.code == keys::Escape;
    if (!isReturn && !isEscape) return false;
    for (const auto& c : controls_) {
        if (c->kind() != ControlKind::PushButton) continue;
        auto* b = static_cast<PushButton*>(c.get());
        if (b->isShown() && b->enabled() && (isReturn ? b->isDefault() : b->isCancel())) {
            b->push();
            return true;
        }
    }
    return false;
}

// The focused control is taken once, so a key handler that moves the focus does not redirect this
// key. The window's own onKeyDown runs only when nothing has focus. Default and cancel buttons act
// whenever no one else took the key.
bool Window::typeKey(const KeyEvent& key) {
    return app_.dispatch([&] {
        // The focused control's key-down opens the event's scope itself.
        Control* focused = focus_;
        if (focused && focused->keyDownByUser(key)) return true;
        InputState::EventScope scope(app_.input(), key.modifiers);
        return (!focused && onKeyDown && onKeyDown(key)) || pressDefaultButton(key);
    });
}

// Each character is typed as its own key, as one UTF-8 substring. The result is true only if every
// key was handled. typeKey is evaluated before "&& all", so an unhandled key never stops the later
// keys.
bool Window::typeText(std::string_view text, Modifiers modifiers) {
    bool all = true;
    std::size_t n = utf8::length(text);
    for (std::size_t i = 0; i < n; ++i)
        all = typeKey(KeyEvent::of(utf8::substr(text, i, 1), modifiers)) && all;
    return all;
}

// Controls are searched from the last added to the first, so the topmost one wins. Hidden controls
// and the kinds listed below are never hit.
Control* Window::controlAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control& c = **it;
        switch (c.kind()) {
            case ControlKind::Timer:
            case ControlKind::ContextualMenu:
            case ControlKind::GroupBox:
            case ControlKind::Label:
            case ControlKind::ProgressWheel:
            case ControlKind::FilledRectangle:
            case ControlKind::Drawing:
                continue;  // let clicks through to what lies below
            default:
                break;
        }
        if (c.isShown() && c.bounds().contains(x, y)) return &c;
    }
    return nullptr;
}

// Any previous capture is dropped. The control receives coordinates relative to its own top-left
// corner. A control that claims the press captures the later drags and the release.
bool Window::mouseDown(int x, int y, Modifiers modifiers, bool contextual) {
    return app_.dispatch([&] {
        InputState::EventScope scope(app_.input(), modifiers, contextual);
        capture_ = nullptr;
        if (Control* c = controlAt(x, y)) {
            if (!c->enabled()) return true;  // a disabled control swallows the click
            bool claimed = c->mouseDownByUser(x - c->left(), y - c->top(), modifiers, contextual);
            if (claimed) capture_ = c;
            return claimed;
        }
        return onMouseDown && onMouseDown(x, y);
    });
}

// This is an exact-match lookup that falls back to the caption itself. The returned view refers
// either to the table or to the argument, so it lasts only as long as that one does.
std::string_view Window::spokenCaption(std::string_view caption) const {
    for (const SpokenCaption& row : spokenCaptions_)
        if (row.caption == caption) return row.spoken;
    return caption;
}

// Returns true for Command or Control (without Option) with a single-byte A, C, X, V or Z, when
// the focused control is an editable TextEdit. OR-ing 0x20 lets the upper-case letters match too.
// For example, Command+V in a writable field gives true.
bool Window::keepsEditingKey(const KeyEvent& key) const {
    if (!fieldsKeepEditingKeys_ || !(key.modifiers.command || key.modifiers.control) ||
        key.modifiers.option || key.text.size() != 1)
        return false;
    if (std::string_view("acxvz").find(static_cast<char>(key.text[0] | 0x20)) ==
        std::string_view::npos)
        return false;
    const auto* field = dynamic_cast<const TextEdit*>(focus_);
    return field && !field->readOnly();
}

// When the control does not take the double-click, it is replayed as a plain press. No release
// follows here.
bool Window::doubleClick(int x, int y, Modifiers modifiers) {
    const bool taken = app_.dispatch([&] {
        Control* c = controlAt(x, y);
        return c && c->doubleClickByUser(x - c->left(), y - c->top(), modifiers);
    });
    return taken || mouseDown(x, y, modifiers);
}

// Drags reach only the control that claimed the press; otherwise they are dropped.
void Window::mouseDrag(int x, int y) {
    app_.dispatch([&] {
        if (capture_) capture_->mouseDragByUser(x - capture_->left(), y - capture_->top());
    });
}

void Window::mouseUp(int x, int y, Modifiers modifiers) {
    app_.dispatch([&] {
        InputState::EventScope scope(app_.input(), modifiers);
        // The capture is cleared before the control's handler runs, so the handler never sees
        // itself as still captured.
        if (Control* c = capture_) {
            capture_ = nullptr;
            c->mouseUpByUser(x - c->left(), y - c->top(), modifiers);
        } else if (onMouseUp) {
            onMouseUp(x, y);
        }
    });
}

// The release is sent even when the press was not handled, so a claimed capture is always ended.
bool Window::click(int x, int y, Modifiers modifiers, bool contextual) {
    bool handled = mouseDown(x, y, modifiers, contextual);
    mouseUp(x, y, modifiers);
    return handled;
}

// The old control gets its exit before the new one gets its enter. Moving within the same control
// sends nothing.
void Window::mouseMoveTo(int x, int y) {
    Control* c = controlAt(x, y);
    if (c == hover_) return;
    if (hover_) hover_->mouseExitByUser();
    hover_ = c;
    if (c) c->mouseEnterByUser();
}

void Window::mouseLeftWindow() {
    if (hover_) hover_->mouseExitByUser();
    hover_ = nullptr;
}

void Window::resizeByUser(int width, int height) {
    // The upper bound is raised to the minimum, so std::clamp always gets lo <= hi. With a minimum
    // of 300 and a maximum of 100, every width becomes 300.
    width = std::clamp(width, limits_.minWidth, std::max(limits_.minWidth, limits_.maxWidth));
    height = std::clamp(height, limits_.minHeight, std::max(limits_.minHeight, limits_.maxHeight));
    setSize(width, height);
    app_.dispatch([&] {
        if (onResizing) onResizing();
        if (onResized) onResized();
    });
}

void Window::moveByUser(int left, int top) {
    setPosition(left, top);
    app_.dispatch([&] {
        if (onMoved) onMoved();
    });
}

// The backdrop is drawn at the window's origin first, and onPaint draws over it.
void Window::paint(Graphics& g) {
    if (backdrop_) g.drawPicture(*backdrop_, 0, 0);
    if (onPaint) onPaint(g);
}

void Window::refresh() {
    notify(WindowProperty::Redraw);
}

void Window::addMenuHandler(std::string itemName, std::function<bool()> handler) {
    menuHandlers_.emplace_back(std::move(itemName), std::move(handler));
}

// Names are matched ignoring case. Handlers are tried in the order they were added, and one
// returning false passes the command on to the next.
bool Window::handleMenuCommand(std::string_view itemName) {
    for (auto& [name, handler] : menuHandlers_)
        if (equalsIgnoringCase(name, itemName) && handler && handler()) return true;
    return false;
}

void Window::activated() {
    if (onActivate) onActivate();
}

void Window::deactivated() {
    if (onDeactivate) onDeactivate();
}

}  // namespace tavrel::platform
