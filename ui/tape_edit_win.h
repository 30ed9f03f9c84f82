// The tape's line editor: a small floating window with one field, opened on
// a tape line's operand ("Edit Value…", F2, Return) or its note ("Note…").
// Return accepts, Escape cancels; a refused edit keeps the window open with
// the reason below the field, so the text can be mended.
#pragma once

#include <cstddef>

#include "tavrel/platform/application.h"
#include "tavrel/platform/label.h"
#include "tavrel/platform/push_button.h"
#include "tavrel/platform/text_field.h"
#include "tavrel/platform/window.h"
#include "ui/calc_win.h"

namespace tavrel::ui {

class tapeEditWin : public platform::Window {
    calcWin& calc_;

  public:
    tapeEditWin(platform::Application& app, calcWin& calculator);

    // Opens on the line; false (a beep) when it holds nothing to edit.
    bool editLine(std::size_t line, bool note);
    void accept();

    platform::Label& LBwhat;
    platform::TextField& EFtext;
    platform::Label& LBerror;
    platform::PushButton& PBok;
    platform::PushButton& PBcancel;

  private:
    tapeEditWin& build();
    std::size_t line_ = 0;
    bool note_ = false;
};

// The editor, made on first use.
tapeEditWin& tapeEditor(platform::Application& app, calcWin& calculator);

}  // namespace tavrel::ui
