// The windows' design tables, one format for every window: each control with
// its class, parent, position, size, caption, text size, design values and
// help tag, declared once as data. Window builders walk these tables to
// create the controls; the shell windows' rows stop after the text size.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tavrel/platform/window.h"

namespace tavrel::ui {

enum class ControlClass {
    myGroupBox,
    GroupBox,
    PopMenu,
    myBevelButton,
    myBevelButtonColor,
    myPushButton,
    EditFract,
    VarDisplay,
    myMenuBB,
    bbTri,
    ContextualMenu,
    Tape,
    myWigit,
    myWigit1,
    Timer,
    // The shell windows' plain controls.
    Slider,
    RadioButton,
    Label,
    CheckBox,
    PushButton,
    ProgressWheel,
    FilledRectangle,
    ClickableURL,
    TextArea,
};

// Design values; field order is the order the table writes them in.
struct DesignStyle {
    bool bold = false;
    bool italic = false;
    bool toggle = false;
    bool initiallyDown = false;
    bool hidden = false;
    bool outsideVisibleArea = false;
    bool menuArrow = false;
    bool multiLine = false;
    bool leftAligned = false;
    bool rightAligned = false;
    bool border = false;
    bool noFocusRing = false;
    bool styled = false;
    bool readOnly = false;
    bool verticalScrollBar = false;
    bool bottomFollowsWindow = false;
    bool startedAtCreation = false;
    bool offAtCreation = false;
    bool singleShot = false;
    bool noPosition = false;
};

struct ControlDesign {
    std::string_view name;
    ControlClass cls;
    std::string_view parent;  // empty: the window itself
    int left, top, width, height;
    std::string_view caption;  // a label's text; a radio button's caption
    int textSize;              // 0: the framework's default
    DesignStyle style{};
    std::string_view font{};
    std::string_view movedOnto{};    // moved at open onto this control's place
    std::string_view openCaption{};  // caption given at open
    std::int64_t background = -1;    // 0xRRGGBB, -1 for none
    int periodMs = 0;                // timers
    std::string_view helpTag{};
    // Radio buttons of one group share a name: the group is made at the first
    // of its rows and takes every button of that name in this order.
    int index = 0;
};

struct WindowDesign {
    std::string_view title;
    int width, height;
    int minWidth, minHeight;
    int maxWidth, maxHeight;
    std::uint32_t background;
};

// The calculator window, in creation (and stacking) order.
const WindowDesign& calcWinWindow();
std::span<const ControlDesign> calcWinDesign();
const ControlDesign* findDesign(std::string_view name);
// The words screen readers say for the keys' symbol captions.
std::span<const platform::SpokenCaption> spokenCaptions();
// The font the framework is asked for where a design names a face.
std::string frameworkFont(std::string_view designFace);

}  // namespace tavrel::ui
