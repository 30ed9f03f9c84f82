// The editor reads the line's operand or note from the calculator window,
// and hands what was typed back to it; the window does the replay.
#include "ui/tape_edit_win.h"

#include "tape/tape_csv.h"
#include "tape/tape_steps.h"

namespace tavrel::ui {
namespace {

// Layout grid: window width, margin and row height. build() derives every bound from these three
// values.
constexpr int kWidth = 300;
constexpr int kMargin = 10;
constexpr int kRow = 22;

}  // namespace

// build() runs through the comma operator inside LBwhat's initialiser, so the controls have been
// added before get<> binds LBwhat to one.
tapeEditWin::tapeEditWin(platform::Application& app, calcWin& calculator)
    : platform::Window(app, "tapeEditWin", platform::WindowKind::Floating),
      calc_(calculator),
      LBwhat((build(), get<platform::Label>("LBwhat"))),
      EFtext(get<platform::TextField>("EFtext")),
      LBerror(get<platform::Label>("LBerror")),
      PBok(get<platform::PushButton>("PBok")),
      PBcancel(get<platform::PushButton>("PBcancel")) {
    // OK passes the typed text to the calculator, while Cancel only hides the window and leaves
    // the tape untouched.
    PBok.onAction = [this] { accept(); };
    PBcancel.onAction = [this] { hide(); };
    setFieldsKeepEditingKeys(true);
}

tapeEditWin& tapeEditWin::build() {
    setCloseBox(true);
    setResizable(false);
    // The height is 10*3 + 22*4 = 118. The three rows sit at 10, 32 and 54, and the buttons sit at
    // 20 + 66 = 86 and end at 108, leaving a 10 margin below.
    setSize(kWidth, kMargin * 3 + kRow * 4);
    auto& what = add<platform::Label>("LBwhat");
    what.setBounds(kMargin, kMargin, kWidth - 2 * kMargin, kRow);
    auto& text = add<platform::TextField>("EFtext");
    text.setBounds(kMargin, kMargin + kRow, kWidth - 2 * kMargin, kRow);
    auto& error = add<platform::Label>("LBerror");
    error.setBounds(kMargin, kMargin + 2 * kRow, kWidth - 2 * kMargin, kRow);
    error.setTextColor(platform::Color{0xB0, 0x00, 0x00});
    auto& cancel = add<platform::PushButton>("PBcancel");
    cancel.setCaption("Cancel");
    cancel.setCancel(true);
    // Cancel spans 120 to 200 and OK spans 210 to 290, which leaves a 10 gap between them and a 10
    // right margin.
    cancel.setBounds(kWidth - kMargin - 170, kMargin * 2 + 3 * kRow, 80, kRow);
    auto& ok = add<platform::PushButton>("PBok");
    ok.setCaption("OK");
    ok.setDefault(true);
    ok.setBounds(kWidth - kMargin - 80, kMargin * 2 + 3 * kRow, 80, kRow);
    return *this;
}

// Returns false after a beep, without showing the window, when a note is asked for on a missing or
// non-value line, or when the calculator has no operand for the line. The line index is
// zero-based, and the label shows it plus one.
bool tapeEditWin::editLine(std::size_t line, bool note) {
    std::string text;
    if (note) {
        const std::vector<std::string_view> lines = splitLines(calc_.tapeArea.text(), '\r');
        if (line >= lines.size() || !lineParts(lines[line]).valueLine) {
            calc_.coreServices().soundBeep();
            return false;
        }
        text = std::string(lineParts(lines[line]).note);
    } else if (const std::optional<std::string> operand = calc_.tapeOperand(line)) {
        text = *operand;
    } else {
        calc_.coreServices().soundBeep();
        return false;
    }
    // Kept for accept(), which sends the text for this same line and mode.
    line_ = line;
    note_ = note;
    setTitle(note ? "Note" : "Edit Value");
    LBwhat.setCaption((note ? "Note on tape line " : "Entry on tape line ") +
                      std::to_string(line + 1) + ":");
    // Clears any error left over from an earlier attempt.
    LBerror.setCaption("");
    EFtext.setText(text);
    show();
    app().bringToFront(*this);
    EFtext.setFocus();
    // Selects the whole text, so typing replaces it.
    EFtext.setSelection(0, EFtext.length());
    return true;
}

void tapeEditWin::accept() {
    const std::string message =
        note_ ? calc_.noteTapeLine(line_, EFtext.text()) : calc_.editTapeLine(line_, EFtext.text());
    // A non-empty message from the calculator means the edit was refused: the message is shown and
    // the editor stays open for another try.
    if (!message.empty()) {
        LBerror.setCaption(message);
        return;
    }
    hide();
    app().bringToFront(calc_);
}

tapeEditWin& tapeEditor(platform::Application& app, calcWin& calculator) {
    // Reuses the window named "tapeEditWin", so only one editor exists at a time. A reused window
    // keeps the calculator it was first built with.
    auto* win = dynamic_cast<tapeEditWin*>(app.findWindow("tapeEditWin"));
    if (!win) win = app.makeWindow<tapeEditWin>(calculator).get();
    return *win;
}

}  // namespace tavrel::ui
