// The menu bar: menus of items, each with a name (the key handlers are found
// by), caption, shortcut, enabled and checked state, an optional action and an
// optional submenu. The Application routes commands and runs enabling passes;
// a MenuView, when set, hears every change so a backend can mirror the bar.
// The bar keeps an index of its items (in order, and by name) rebuilt only
// after its structure changed, so the per-key paths that reach items (the
// enabling pass, shortcuts, MenuItemRef) cost no scan of names.
// A requested enabling pass is held until an item is next read or written
// (a menu shown, a shortcut, a look at an item): keys request one often and
// nothing reads the items between them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tavrel/platform/input.h"

namespace tavrel::platform {

class Menu;
class MenuBar;
class MenuItem;

struct Shortcut {
    std::string key;  // the last character of the notation, e.g. "P", ",", "?"
    Modifiers modifiers;

    // The framework's notation: "Cmd+Shift+P", "Cmd+Option+,", "Cmd+?".
    static std::optional<Shortcut> parse(std::string_view notation);
    bool matches(const KeyEvent& key) const;
    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

class MenuView {
  public:
    virtual ~MenuView() = default;
    virtual void itemChanged(MenuItem& item) = 0;
    virtual void structureChanged(MenuBar& bar) = 0;
    // The bar is being destroyed: a view that outlives it must not reach it again.
    virtual void barGone() {}
};

class MenuItem {
  public:
    MenuItem(MenuBar* bar, std::string name, std::string caption);

    const std::string& name() const { return name_; }
    const std::string& caption() const {
        settle();
        return caption_;
    }
    void setCaption(std::string caption);
    bool isSeparator() const { return caption_ == "-"; }
    const std::optional<Shortcut>& shortcut() const { return shortcut_; }
    void setShortcut(std::optional<Shortcut> s);
    bool enabled() const {
        settle();
        return enabled_;
    }
    // Heard by the view only on a real change.
    void setEnabled(bool on);
    bool checked() const {
        settle();
        return checked_;
    }
    void setChecked(bool on) {
        settle();
        if (checked_ != on) {
            checked_ = on;
            changed();
        }
    }
    bool autoEnable() const { return autoEnable_; }
    void setAutoEnable(bool on) { autoEnable_ = on; }

    Menu* submenu() const { return submenu_.get(); }
    Menu& makeSubmenu();

    // The item's own handler, asked before the window's and the application's.
    std::function<bool()> onAction;

  private:
    void changed();
    void settle() const;   // runs a pass the bar holds
    friend class MenuBar;  // counts disabled items without running a pass

    MenuBar* bar_;
    std::string name_;
    std::string caption_;
    std::optional<Shortcut> shortcut_;
    bool enabled_ = true;
    bool checked_ = false;
    bool autoEnable_ = true;
    std::unique_ptr<Menu> submenu_;
};

class Menu {
  public:
    Menu(MenuBar* bar, std::string name, std::string caption);

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    // shortcut in the framework's notation; empty for none.
    MenuItem& append(std::string name, std::string caption, std::string_view shortcut = {});
    std::size_t itemCount() const { return items_.size(); }
    MenuItem& item(std::size_t i) const { return *items_.at(i); }
    void removeAll();
    // Searches submenus too; names compare ignoring ASCII case.
    MenuItem* find(std::string_view name) const;
    void forEachItem(const std::function<void(MenuItem&)>& f) const;

  private:
    MenuBar* bar_;
    std::string name_;
    std::string caption_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
  public:
    MenuBar() = default;
    ~MenuBar() {
        if (view_) view_->barGone();
    }
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    Menu& append(std::string name, std::string caption);
    std::size_t menuCount() const { return menus_.size(); }
    Menu& menu(std::size_t i) const { return *menus_.at(i); }
    Menu* findMenu(std::string_view name) const;
    // The first item of that name in menu order; names compare ignoring case.
    MenuItem* findItem(std::string_view name) const;
    MenuItem* findByShortcut(const KeyEvent& key) const;
    void forEachItem(const std::function<void(MenuItem&)>& f) const;
    // Every item in menu order, a submenu's items after the item holding it.
    const std::vector<MenuItem*>& items() const;
    // Counts structure changes: an item found before a change may be gone.
    std::uint64_t generation() const { return generation_; }
    // How many items are disabled: an enabling pass, which starts from every
    // item enabled, walks the items only when some are not.
    std::size_t disabledCount() const;

    MenuView* view() const { return view_; }
    void setView(MenuView* v) { view_ = v; }
    void structureChanged();

    // How the bar runs an enabling pass; set by the application.
    void setPassRunner(std::function<void()> run) { runPass_ = std::move(run); }
    // A pass is wanted: it runs when an item is next read or written.
    void holdPass() { passHeld_ = true; }
    // Runs the held pass, if any.
    void settle() {
        if (!passHeld_) return;
        passHeld_ = false;
        if (runPass_) runPass_();
    }

  private:
    struct NameHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    void buildIndex() const;
    friend class MenuItem;  // keeps disabled_ as items change

    std::vector<std::unique_ptr<Menu>> menus_;
    MenuView* view_ = nullptr;
    std::function<void()> runPass_;
    bool passHeld_ = false;
    std::uint64_t generation_ = 0;
    mutable std::uint64_t indexed_ = ~std::uint64_t{0};  // generation the index was built at
    mutable std::vector<MenuItem*> items_;
    mutable std::size_t disabled_ = 0;  // counted at indexing, then kept by setEnabled
    mutable std::unordered_map<std::string_view, MenuItem*, NameHash, NameEqual> byName_;
};

// A named item, looked up once and again only after the bar's structure
// changed: what code that reaches the same items on every pass holds.
class MenuItemRef {
  public:
    explicit MenuItemRef(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // nullptr while the bar has no item of that name.
    MenuItem* get(const MenuBar& bar) {
        if (bar_ != &bar || generation_ != bar.generation()) lookUp(bar);
        return item_;
    }

  private:
    void lookUp(const MenuBar& bar);

    std::string name_;
    const MenuBar* bar_ = nullptr;
    std::uint64_t generation_ = 0;
    MenuItem* item_ = nullptr;
};

// ASCII-case-insensitive comparison, the rule for names and commands.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// A hash agreeing with equalsIgnoringCase.
std::size_t hashIgnoringCase(std::string_view s);

}  // namespace tavrel::platform
