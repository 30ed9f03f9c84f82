// Menu structure and shortcut matching. Letters match ignoring case with Shift
// compared exactly; other keys compare the character and Shift only when the
// shortcut names it (the character itself may need Shift).
#include "tavrel/platform/menu.h"

#include <cctype>

namespace tavrel::platform {

// Folds ASCII letters only, so bytes of multibyte characters compare exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // ASCII letters only, whatever the C library's locale says.
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Folds exactly as equalsIgnoringCase does, so names that compare equal always hash equally in
// byName_.
std::size_t hashIgnoringCase(std::string_view s) {
    std::size_t h = 1469598103934665603u;  // FNV-1a over the case-folded bytes
    for (unsigned char c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + ('a' - 'A'));
        h = (h ^ c) * 1099511628211u;
    }
    return h;
}

// "Cmd+Shift+S" gives key "S" with command and shift; "Cmd++" gives key "+", because a '+' right
// after the last separator is the key; an unknown word such as "Hyper" makes the whole parse fail.
std::optional<Shortcut> Shortcut::parse(std::string_view notation) {
    if (notation.empty()) return std::nullopt;
    Shortcut s;
    // The key is whatever follows the last '+' that is not itself the key.
    std::size_t keyStart = notation.size() - 1;
    while (keyStart > 0 && notation[keyStart - 1] != '+') --keyStart;
    if (keyStart == notation.size()) return std::nullopt;
    s.key = std::string(notation.substr(keyStart));
    std::string_view mods = notation.substr(0, keyStart);
    std::size_t at = 0;
    while (at < mods.size()) {
        std::size_t plus = mods.find('+', at);
        std::string_view word = mods.substr(at, plus == std::string_view::npos ? plus : plus - at);
        if (equalsIgnoringCase(word, "Cmd"))
            s.modifiers.command = true;
        else if (equalsIgnoringCase(word, "Shift"))
            s.modifiers.shift = true;
        else if (equalsIgnoringCase(word, "Option") || equalsIgnoringCase(word, "Alt"))
            s.modifiers.option = true;
        else if (equalsIgnoringCase(word, "Ctrl") || equalsIgnoringCase(word, "Control"))
            s.modifiers.control = true;
        else if (!word.empty())
            return std::nullopt;
        if (plus == std::string_view::npos) break;
        at = plus + 1;
    }
    return s;
}

// Command, Option and Control must match exactly both ways; for a non-letter, Shift is required
// only when named, so "Cmd+?" matches Cmd with Shift held and text "?".
bool Shortcut::matches(const KeyEvent& k) const {
    const Modifiers& m = k.modifiers;
    if (m.command != modifiers.command || m.option != modifiers.option ||
        m.control != modifiers.control)
        return false;
    bool letter = key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]));
    if (letter) return m.shift == modifiers.shift && equalsIgnoringCase(k.text, key);
    if (modifiers.shift && !m.shift) return false;
    return k.text == key;
}

MenuItem::MenuItem(MenuBar* bar, std::string name, std::string caption)
    : bar_(bar), name_(std::move(name)), caption_(std::move(caption)) {}

void MenuItem::settle() const {
    if (bar_) bar_->settle();
}

void MenuItem::changed() {
    if (bar_ && bar_->view()) bar_->view()->itemChanged(*this);
}

// disabled_ is adjusted only while the index is current; otherwise the next buildIndex recounts
// from scratch, and an enable change never bumps the generation.
void MenuItem::setEnabled(bool on) {
    settle();
    if (enabled_ == on) return;
    enabled_ = on;
    // A stale index recounts when it is rebuilt.
    if (bar_ && bar_->indexed_ == bar_->generation_) bar_->disabled_ += on ? -1 : 1;
    changed();
}

void MenuItem::setCaption(std::string caption) {
    settle();
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed();
}

// Unlike the caption and enabled setters, this reports to the view even when the shortcut is
// unchanged.
void MenuItem::setShortcut(std::optional<Shortcut> s) {
    settle();
    shortcut_ = std::move(s);
    changed();
}

// Creates the submenu once with the item's bar, name and caption, then reuses it, yet still marks
// the structure changed on every call.
Menu& MenuItem::makeSubmenu() {
    if (!submenu_) submenu_ = std::make_unique<Menu>(bar_, name_, caption_);
    if (bar_) bar_->structureChanged();
    return *submenu_;
}

Menu::Menu(MenuBar* bar, std::string name, std::string caption)
    : bar_(bar), name_(std::move(name)), caption_(std::move(caption)) {}

// A notation that fails to parse leaves the item with no shortcut rather than failing the append.
MenuItem& Menu::append(std::string name, std::string caption, std::string_view shortcut) {
    items_.push_back(std::make_unique<MenuItem>(bar_, std::move(name), std::move(caption)));
    if (!shortcut.empty()) items_.back()->setShortcut(Shortcut::parse(shortcut));
    if (bar_) bar_->structureChanged();
    return *items_.back();
}

void Menu::removeAll() {
    items_.clear();
    if (bar_) bar_->structureChanged();
}

// Searches depth first, each item before its submenu; the first match wins.
MenuItem* Menu::find(std::string_view name) const {
    for (const auto& item : items_) {
        if (equalsIgnoringCase(item->name(), name)) return item.get();
        if (item->submenu())
            if (MenuItem* found = item->submenu()->find(name)) return found;
    }
    return nullptr;
}

void Menu::forEachItem(const std::function<void(MenuItem&)>& f) const {
    for (const auto& item : items_) {
        f(*item);
        if (item->submenu()) item->submenu()->forEachItem(f);
    }
}

Menu& MenuBar::append(std::string name, std::string caption) {
    menus_.push_back(std::make_unique<Menu>(this, std::move(name), std::move(caption)));
    structureChanged();
    return *menus_.back();
}

Menu* MenuBar::findMenu(std::string_view name) const {
    for (const auto& m : menus_)
        if (equalsIgnoringCase(m->name(), name)) return m.get();
    return nullptr;
}

std::size_t MenuBar::NameHash::operator()(std::string_view name) const {
    return hashIgnoringCase(name);
}

bool MenuBar::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return equalsIgnoringCase(a, b);
}

// Flattens every menu depth first into items_, so its order sets which item wins in findByShortcut
// and byName_; stamping the generation marks the index current.
void MenuBar::buildIndex() const {
    items_.clear();
    byName_.clear();
    disabled_ = 0;
    forEachItem([this](MenuItem& item) {
        items_.push_back(&item);
        byName_.emplace(item.name(), &item);  // keeps the first of a repeated name
        if (!item.enabled_) ++disabled_;
    });
    indexed_ = generation_;
}

// Rebuilds lazily, only when a structure change has bumped the generation since the last build.
const std::vector<MenuItem*>& MenuBar::items() const {
    if (indexed_ != generation_) buildIndex();
    return items_;
}

// Calls items() only to bring the count up to date.
std::size_t MenuBar::disabledCount() const {
    items();
    return disabled_;
}

MenuItem* MenuBar::findItem(std::string_view name) const {
    items();
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

MenuItem* MenuBar::findByShortcut(const KeyEvent& key) const {
    for (MenuItem* item : items())
        if (item->shortcut() && item->shortcut()->matches(key)) return item;
    return nullptr;
}

void MenuBar::forEachItem(const std::function<void(MenuItem&)>& f) const {
    for (const auto& m : menus_) m->forEachItem(f);
}

// Bumping the generation makes the cached index stale and lets MenuItemRef holders see that their
// lookup is old.
void MenuBar::structureChanged() {
    ++generation_;
    if (view_) view_->structureChanged(*this);
}

// Stores null when no item has the name, along with the generation at lookup time.
void MenuItemRef::lookUp(const MenuBar& bar) {
    item_ = bar.findItem(name_);
    bar_ = &bar;
    generation_ = bar.generation();
}

}  // namespace tavrel::platform
