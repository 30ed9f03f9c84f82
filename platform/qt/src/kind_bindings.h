// The binding of each control kind (button_bindings.cpp, value_bindings.cpp,
// text_bindings.cpp, plain_bindings.cpp).
#pragma once

#include <memory>

#include "control_binding.h"

namespace tavrel::platform::qt {

// Each factory static_casts the control to its kind's model type. A control of another kind must
// never be passed, and makeBinding switches on kind() first for this reason. content is the
// window's content widget, which parents every control widget.
std::unique_ptr<ControlBinding> bindPushButton(WindowBinding& window, Control& control,
                                               QWidget* content);
std::unique_ptr<ControlBinding> bindBevelButton(WindowBinding& window, Control& control,
                                                QWidget* content);
std::unique_ptr<ControlBinding> bindCheckBox(WindowBinding& window, Control& control,
                                             QWidget* content);
std::unique_ptr<ControlBinding> bindRadioGroup(WindowBinding& window, Control& control,
                                               QWidget* content);
std::unique_ptr<ControlBinding> bindPopupMenu(WindowBinding& window, Control& control,
                                              QWidget* content);
std::unique_ptr<ControlBinding> bindSlider(WindowBinding& window, Control& control,
                                           QWidget* content);
std::unique_ptr<ControlBinding> bindLabel(WindowBinding& window, Control& control,
                                          QWidget* content);
std::unique_ptr<ControlBinding> bindTextField(WindowBinding& window, Control& control,
                                              QWidget* content);
std::unique_ptr<ControlBinding> bindTextArea(WindowBinding& window, Control& control,
                                             QWidget* content);
std::unique_ptr<ControlBinding> bindCanvas(WindowBinding& window, Control& control,
                                           QWidget* content);
std::unique_ptr<ControlBinding> bindGroupBox(WindowBinding& window, Control& control,
                                             QWidget* content);
std::unique_ptr<ControlBinding> bindProgressWheel(WindowBinding& window, Control& control,
                                                  QWidget* content);
std::unique_ptr<ControlBinding> bindFilledRectangle(WindowBinding& window, Control& control,
                                                    QWidget* content);

// Defined with the painter for a drawing's marks. Its widget lets mouse events through and lays
// the figure out again on every paint.
std::unique_ptr<ControlBinding> bindDrawing(WindowBinding& window, Control& control,
                                            QWidget* content);

}  // namespace tavrel::platform::qt
