// The shell windows' controls as data, in the design-table format of every
// window (ui/window_design.h): each table lists its controls in creation order
// with class, container, place, size, text and text size; buildControls walks
// a table and creates them. Radio buttons of one group share a name: the group
// is made at the first of its rows and takes every button of that name in
// index order, so group index i is design index i + 1.
#pragma once

#include <span>
#include <string_view>

#include "tavrel/platform/window.h"
#include "ui/window_design.h"

namespace tavrel::app {

// Creates the table's controls in the window, in table order.
void buildControls(platform::Window& window, std::span<const ui::ControlDesign> design);

}  // namespace tavrel::app
