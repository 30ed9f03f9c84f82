// Pop-up menus, radio groups and sliders: widgets whose selection the user
// changes. Only Qt's user signals (activated, clicked, moved) reach the model,
// as its user operations; the widget then shows what the model kept.
#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QSlider>

#include "kind_bindings.h"
#include "tavrel/platform/popup_menu.h"
#include "tavrel/platform/qt/key_translation.h"
#include "tavrel/platform/qt/window_binding.h"
#include "tavrel/platform/radio_group.h"
#include "tavrel/platform/slider.h"

namespace tavrel::platform::qt {
namespace {

// Qt's user signals carry no event, so the modifiers are read from the keyboard state at the
// moment the handler runs and turned into the model's form.
Modifiers heldNow() {
    return modifiersFrom(QGuiApplication::keyboardModifiers());
}

// A user choice goes to the model first, and the combo box is then set back to the index the model
// kept, so a choice the model refuses springs back.
class PopupBinding : public ControlBinding {
  public:
    PopupBinding(WindowBinding& w, PopupMenu& p, QWidget* content)
        : ControlBinding(w, p, new QComboBox(content)), popup_(p) {
        auto* combo = static_cast<QComboBox*>(widget_.data());
        // QComboBox emits activated only for a user's choice, never for setCurrentIndex, so the
        // index the binding sets does not loop back into the model; with the combo as context, the
        // connection goes away with the widget.
        QObject::connect(combo, &QComboBox::activated, combo, [this](int index) {
            popup_.chooseByUser(index, heldNow());
            apply(Property::ListIndex);
        });
    }

  protected:
    // clear() drops the current index, so a new item list is always followed by a fresh
    // setCurrentIndex. For example, items {"A","B"} with list index 1 clear the box, add A and B,
    // then select B. The signal blocker keeps these calls from emitting anything.
    void apply(Property what) override {
        auto* combo = static_cast<QComboBox*>(widget_.data());
        QSignalBlocker quiet(combo);
        if (what == Property::Items) {
            combo->clear();
            for (const std::string& item : popup_.items())
                combo->addItem(QString::fromStdString(item));
        }
        if (what == Property::Items || what == Property::ListIndex)
            combo->setCurrentIndex(popup_.listIndex());
    }

  private:
    PopupMenu& popup_;
};

// A plain container widget holds one QRadioButton per model button, and the group gives each
// button its index as its id.
class RadioBinding : public ControlBinding {
  public:
    RadioBinding(WindowBinding& w, RadioGroup& r, QWidget* content)
        : ControlBinding(w, r, new QWidget(content)), radio_(r) {
        // The id Qt reports is the index given to addButton, which is the index clickButton
        // expects.
        QObject::connect(&group_, &QButtonGroup::idClicked, widget_, [this](int i) {
            radio_.clickButton(i, heldNow());
            apply(Property::Value);
        });
    }

  protected:
    // A new list or new bounds rebuild the buttons before they are checked. Exclusivity is off
    // while checking because an exclusive group will not uncheck its checked button; with it off,
    // a model value that matches no id leaves every button unchecked.
    void apply(Property what) override {
        if (what == Property::Items || what == Property::Bounds) rebuild();
        if (what == Property::Items || what == Property::Value) {
            QSignalBlocker quiet(&group_);
            group_.setExclusive(false);
            for (auto* b : group_.buttons()) b->setChecked(group_.id(b) == radio_.value());
            group_.setExclusive(true);
        }
    }

  private:
    // Buttons carry window coordinates; inside the group they are relative.
    void rebuild() {
        // buttons() returns a copy of the list, so removing and deleting while looping does not
        // disturb the loop.
        for (auto* b : group_.buttons()) {
            group_.removeButton(b);
            delete b;
        }
        for (int i = 0; i < radio_.buttonCount(); ++i) {
            const RadioButtonItem& item = radio_.button(i);
            auto* b = new QRadioButton(QString::fromStdString(item.caption), widget_);
            b->setObjectName(QString::fromStdString(radio_.name() + "." + std::to_string(i)));
            b->setFocusPolicy(Qt::NoFocus);
            // A button with no width of its own is stacked 20 design units high below the group.
            // For example, button 2 of a group whose top-left is (10, 40) takes Rect{10, 80,
            // width, 20}. Subtracting the group's screen top-left then places it 40 zoomed units
            // below the group's top.
            const Rect place =
                item.bounds.width > 0
                    ? Rect{item.bounds.left, item.bounds.top, item.bounds.width, item.bounds.height}
                    : Rect{radio_.left(), radio_.top() + i * 20, radio_.width(), 20};
            b->setGeometry(
                window_.toScreen(place).translated(-window_.toScreen(radio_.bounds()).topLeft()));
            group_.addButton(b, i);
            b->show();
        }
    }

    RadioGroup& radio_;
    QButtonGroup group_;
};

// When tracking is off, QSlider emits valueChanged only on release, so the model hears the dragged
// value live only if liveScroll is set.
class SliderBinding : public ControlBinding {
  public:
    SliderBinding(WindowBinding& w, Slider& s, QWidget* content)
        : ControlBinding(w, s, new QSlider(Qt::Horizontal, content)), slider_(s) {
        auto* widget = static_cast<QSlider*>(widget_.data());
        QObject::connect(widget, &QSlider::valueChanged, widget, [this](int v) {
            slider_.dragByUser(v, heldNow());
            apply(Property::Value);
        });
    }

  protected:
    // setRange clamps the widget's value, so a range change also puts back the model's value. The
    // signal blocker keeps these calls from reaching dragByUser.
    void apply(Property what) override {
        auto* widget = static_cast<QSlider*>(widget_.data());
        QSignalBlocker quiet(widget);
        if (what == Property::Range) {
            widget->setRange(slider_.minimum(), slider_.maximum());
            widget->setSingleStep(slider_.lineStep());
            widget->setPageStep(slider_.pageStep());
        }
        if (what == Property::Appearance) widget->setTracking(slider_.liveScroll());
        if (what == Property::Range || what == Property::Value) widget->setValue(slider_.value());
    }

  private:
    Slider& slider_;
};

}  // namespace

// The factories below pick the binding by the control's kind. static_cast makes no check of its
// own.
std::unique_ptr<ControlBinding> bindPopupMenu(WindowBinding& window, Control& control,
                                              QWidget* content) {
    return std::make_unique<PopupBinding>(window, static_cast<PopupMenu&>(control), content);
}

std::unique_ptr<ControlBinding> bindRadioGroup(WindowBinding& window, Control& control,
                                               QWidget* content) {
    return std::make_unique<RadioBinding>(window, static_cast<RadioGroup&>(control), content);
}

std::unique_ptr<ControlBinding> bindSlider(WindowBinding& window, Control& control,
                                           QWidget* content) {
    return std::make_unique<SliderBinding>(window, static_cast<Slider&>(control), content);
}

}  // namespace tavrel::platform::qt
