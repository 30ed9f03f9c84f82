// Kinds map one to one onto the framework's controls; texts go to the label's
// text or the control's caption; containers are looked up by name.
#include "app/shell_design.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/clickable_url.h"
#include "tavrel/platform/platform.h"

namespace tavrel::app {

namespace {

using platform::Control;
using platform::Window;
using Kind = ui::ControlClass;

// Clicks on a passive control (label, box) belong to the window behind it.
template <class Base>
class PassesClicks : public Base {
  public:
    using Base::Base;

  protected:
    // Reports the press to the window's own onMouseDown, moving the point from control coordinates
    // to window coordinates by adding the control's left and top; with no handler set the press is
    // reported as not handled. For example, (5, 3) on a label at (10, 14) reaches the window as
    // (15, 17).
    bool handleMouseDown(int x, int y) override {
        Window& w = this->window();
        return w.onMouseDown && w.onMouseDown(x + this->left(), y + this->top());
    }
};

// Returns the smallest rectangle covering both. For example, {10,10,20,20} and {40,5,10,10} give
// left 10, top 5, right 50, bottom 30, so {10,5,40,25}.
platform::Rect unite(const platform::Rect& a, const platform::Rect& b) {
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

// Makes one control of the row's kind. For a radio group it needs the whole table, because every
// row of that name becomes one of its buttons.
Control& create(Window& w, const ui::ControlDesign& d, std::span<const ui::ControlDesign> design) {
    const std::string name(d.name);
    switch (d.cls) {
        case Kind::GroupBox:
            return w.add<PassesClicks<platform::GroupBox>>(name);
        case Kind::Slider:
            return w.add<platform::Slider>(name);
        case Kind::RadioButton: {
            auto& group = w.add<platform::RadioGroup>(name);
            std::vector<const ui::ControlDesign*> rows;
            for (const auto& r : design)
                if (r.name == d.name) rows.push_back(&r);
            // Buttons are added in design index order, so group index i matches design index i +
            // 1.
            std::ranges::sort(rows, {}, &ui::ControlDesign::index);
            // Starts as an empty rectangle at the first button's corner, which that button covers,
            // so the union grows only from real buttons.
            platform::Rect all = {rows.front()->left, rows.front()->top, 0, 0};
            for (const auto* r : rows) {
                group.addButton(std::string(r->caption), {r->left, r->top, r->width, r->height});
                all = unite(all, {r->left, r->top, r->width, r->height});
            }
            // The group covers its buttons, so a click finds the one under it.
            group.setBounds(all.left, all.top, all.width, all.height);
            return group;
        }
        // A label's caption becomes its text here, which is why buildControls does not set a
        // caption on labels.
        case Kind::Label: {
            auto& label = w.add<PassesClicks<platform::Label>>(name);
            label.setText(std::string(d.caption));
            return label;
        }
        case Kind::CheckBox:
            return w.add<platform::CheckBox>(name);
        case Kind::PushButton:
            return w.add<platform::PushButton>(name);
        case Kind::ProgressWheel:
            return w.add<platform::ProgressWheel>(name);
        case Kind::FilledRectangle:
            return w.add<PassesClicks<platform::FilledRectangle>>(name);
        case Kind::ClickableURL:
            return w.add<ClickableURL>(name);
        case Kind::TextArea:
            return w.add<platform::TextArea>(name);
        default:
            break;
    }
    // Reached by any kind not handled above, so a table with such a row stops the build.
    throw std::logic_error("a calculator control in a shell window's design: " + name);
}

}  // namespace

void buildControls(Window& window, std::span<const ui::ControlDesign> design) {
    for (const auto& d : design) {
        // The group is created at the first row with its name and takes all of that name's
        // buttons, so the later rows are skipped.
        if (d.cls == Kind::RadioButton && window.find(d.name) != nullptr) continue;
        Control& c = create(window, d, design);
        // A radio group keeps the union bounds set in create; the row's own size would shrink it
        // to one button.
        if (d.cls != Kind::RadioButton) c.setBounds(d.left, d.top, d.width, d.height);
        if (d.cls != Kind::Label && !d.caption.empty()) c.setCaption(std::string(d.caption));
        if (d.textSize != 0) c.setTextSize(d.textSize);
        if (!d.font.empty()) c.setTextFont(ui::frameworkFont(d.font));
        if (!d.helpTag.empty()) c.setHelpTag(std::string(d.helpTag));
        if (d.style.hidden) c.setVisible(false);
        // The container is found by name, so its row must come earlier in the table.
        if (!d.parent.empty()) c.setParent(&window.get(d.parent));
    }
}

}  // namespace tavrel::app
