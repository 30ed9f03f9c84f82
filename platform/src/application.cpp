// Activation follows the front-to-back order of visible windows; closed
// windows leave the order at once and are let go at the next loop turn, so a
// handler of the closing window can still finish.
#include "tavrel/platform/application.h"

#include <algorithm>

#include "tavrel/platform/text_edit.h"

namespace tavrel::platform {

// The menu bar calls enablingPass through this runner whenever a held pass settles.
Application::Application(Services& services) : services_(services), input_(services.desktop()) {
    menuBar_.setPassRunner([this] { enablingPass(); });
}

// released_ is cleared before owned_, so windows closed earlier are let go before those still
// open.
Application::~Application() {
    *alive_ = false;
    released_.clear();
    owned_.clear();
}

// For example, "disk full" shows "An error was not handled: disk full"; an empty text shows the
// message without a colon.
void Application::reportUnhandled(std::string_view what) {
    std::string text = "An error was not handled";
    if (!what.empty()) text += ": " + std::string(what);
    services_.system().messageBox(text);
}

void Application::open() {
    dispatch([&] {
        if (onOpen) onOpen();
    });
}

// The flag drops repeated activations, so onActivate and onDeactivate alternate.
void Application::activateByUser() {
    if (active_) return;
    active_ = true;
    dispatch([&] {
        if (onActivate) onActivate();
    });
}

void Application::deactivateByUser() {
    if (!active_) return;
    active_ = false;
    dispatch([&] {
        if (onDeactivate) onDeactivate();
    });
}

// onCancelQuit returning true vetoes the quit. A close handler may close other windows, so a copy
// is walked and windows already gone are skipped. The first window that refuses to close stops the
// quit, and windows closed before it stay closed. The event loop quits only once every window has
// closed.
bool Application::quit() {
    return dispatch([&] {
        if (onCancelQuit && onCancelQuit()) return false;
        std::vector<Window*> windows = order_;
        for (Window* w : windows)
            if (std::find(order_.begin(), order_.end(), w) != order_.end() && !w->close())
                return false;
        services_.eventLoop().quit();
        return true;
    });
}

// The active window is the first visible one in order_. Hidden windows keep their place but are
// passed over.
Window* Application::activeWindow() const {
    for (Window* w : order_)
        if (w->visible()) return w;
    return nullptr;
}

Window* Application::findWindow(std::string_view name) const {
    for (Window* w : order_)
        if (equalsIgnoringCase(w->name(), name)) return w;
    return nullptr;
}

// A value that clamps to the current zoom notifies no window.
void Application::setZoom(int percent) {
    percent = std::clamp(percent, kMinimumZoom, kMaximumZoom);
    if (percent == zoom_) return;
    zoom_ = percent;
    // A window's handler may open or close windows: walk a copy.
    const std::vector<Window*> windows = order_;
    for (Window* w : windows)
        if (std::find(order_.begin(), order_.end(), w) != order_.end()) w->zoomChanged();
}

void Application::registerWindow(Window& w) {
    order_.push_back(&w);
    services_.windowCreated(w);
}

void Application::unregisterWindow(Window& w) {
    services_.windowDestroyed(w);
    if (!*alive_) {  // tearing down: no activation events
        order_.erase(std::remove(order_.begin(), order_.end(), &w), order_.end());
        return;
    }
    Window* before = activeWindow();
    order_.erase(std::remove(order_.begin(), order_.end(), &w), order_.end());
    if (before != &w) activationMayHaveChanged(before);
}

// rotate moves w to the front and keeps the others in order. For example, [A,B,C] with C brought
// forward becomes [C,A,B]. A window not in the list leaves the order unchanged.
void Application::bringToFront(Window& w) {
    Window* before = activeWindow();
    auto it = std::find(order_.begin(), order_.end(), &w);
    if (it != order_.end()) std::rotate(order_.begin(), it, it + 1);
    activationMayHaveChanged(before);
}

// The old window hears deactivated before the new one hears activated. Nothing is sent when the
// front window is the same.
void Application::activationMayHaveChanged(Window* before) {
    Window* now = activeWindow();
    if (now == before) return;
    if (before) before->deactivated();
    if (now) now->activated();
}

// The window leaves the order at once. When the application owns it, its shared_ptr moves to
// released_, so it outlives this call. The posted task empties released_ on a later loop turn, and
// only while the weak_ptr shows the application still exists. Windows the application does not own
// just leave the order.
void Application::windowClosed(Window& w) {
    order_.erase(std::remove(order_.begin(), order_.end(), &w), order_.end());
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [&](const std::shared_ptr<Window>& p) { return p.get() == &w; });
    if (it == owned_.end()) return;
    released_.push_back(std::move(*it));
    owned_.erase(it);
    std::weak_ptr<bool> alive = alive_;
    services_.eventLoop().post([this, alive] {
        if (alive.lock()) released_.clear();
    });
}

// Handlers run in the order they were added. Duplicate names are all kept, and the first one
// returning true ends the search.
void Application::addMenuHandler(std::string itemName, std::function<bool()> handler) {
    menuHandlers_.emplace_back(std::move(itemName), std::move(handler));
}

void Application::requestMenuEnabling() {
    // Each request is counted, and the menu bar decides when the held pass runs.
    if (inEnablingPass_) return;  // the pass under way covers it
    ++enablingRequests_;
    menuBar_.holdPass();
}

void Application::runMenuEnablingPass() {
    if (inEnablingPass_) return;  // the pass under way covers it
    // Holding and then settling at once forces the pass to run now.
    menuBar_.holdPass();
    menuBar_.settle();
}

void Application::enablingPass() {
    if (inEnablingPass_) return;
    inEnablingPass_ = true;
    ++enablingPasses_;
    // Every item is re-enabled first, then the application's handler and then the active window's
    // handler can disable some. Items neither handler touches stay enabled.
    if (menuBar_.disabledCount() > 0)
        for (MenuItem* item : menuBar_.items()) item->setEnabled(true);
    if (onEnableMenuItems) onEnableMenuItems();
    if (Window* w = activeWindow(); w && w->onEnableMenuItems) w->onEnableMenuItems();
    inEnablingPass_ = false;
}

// Enabling is refreshed before the check, so a disabled item or a separator is refused. After
// that, the item's own action, the active window, the added handlers (name compared ignoring case)
// and the standard edit commands are tried in turn. A name with no item skips the check and is
// still offered to the others.
bool Application::runMenuCommand(std::string_view itemName, Modifiers modifiers) {
    return dispatch([&] {
        MenuItem* item = menuBar_.findItem(itemName);
        runMenuEnablingPass();
        if (item && (!item->enabled() || item->isSeparator())) return false;
        InputState::EventScope scope(input_, modifiers);
        if (item && item->onAction && item->onAction()) return true;
        if (Window* w = activeWindow(); w && w->handleMenuCommand(itemName)) return true;
        for (auto& [name, handler] : menuHandlers_)
            if (equalsIgnoringCase(name, itemName) && handler && handler()) return true;
        return standardEditCommand(itemName);
    });
}

// A TextEdit focused in the active window is required. Read-only fields still copy, while cut only
// copies and paste and clear do nothing. These still return true, so the command counts as
// handled. Copy with an empty selection leaves the clipboard alone.
bool Application::standardEditCommand(std::string_view itemName) {
    Window* w = activeWindow();
    auto* edit = w ? dynamic_cast<TextEdit*>(w->focus()) : nullptr;
    if (!edit) return false;
    Clipboard& clip = services_.clipboard();
    bool writable = !edit->readOnly();
    if (equalsIgnoringCase(itemName, "EditCopy") || equalsIgnoringCase(itemName, "EditCut")) {
        if (edit->selLength() > 0) clip.setText(edit->selectedText());
        if (writable && equalsIgnoringCase(itemName, "EditCut")) edit->setSelectedText({});
        return true;
    }
    if (equalsIgnoringCase(itemName, "EditPaste")) {
        if (auto t = clip.text(); t && writable) edit->setSelectedText(*t);
        return true;
    }
    if (equalsIgnoringCase(itemName, "EditClear")) {
        if (writable) edit->setSelectedText({});
        return true;
    }
    if (equalsIgnoringCase(itemName, "EditSelectAll")) {
        edit->setSelection(0, edit->length());
        return true;
    }
    return false;
}

// A chord goes to the active window's editing keys first, then to shortcuts. A matched shortcut
// returns true even when runMenuCommand refuses it.
bool Application::typeKey(const KeyEvent& key) {
    // Shortcuts use Command where there is one and Control elsewhere.
    Window* active = activeWindow();
    // Only a chord can be a field's editing key or a shortcut.
    if (key.modifiers.command || key.modifiers.control) {
        if (active && active->keepsEditingKey(key)) return active->typeKey(key);
        if (MenuItem* item = menuBar_.findByShortcut(key)) {
            // A shortcut whose item is disabled is swallowed, as a menu would.
            runMenuCommand(item->name(), key.modifiers);
            return true;
        }
    }
    return active && active->typeKey(key);
}

}  // namespace tavrel::platform
