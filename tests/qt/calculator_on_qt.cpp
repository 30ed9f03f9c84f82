/*
 * Drives the real calculator window on Qt as a user would. The constructor builds the platform
 * over a scratch folder and shows calcWin with the display focused. run parses a key script and
 * turns each step into a key press and release, a click on a control's widget, or a pick in a
 * popup's open list. It settles after each step and stops at the first target it cannot reach.
 */
#include "calculator_on_qt.h"

#include <QAbstractItemView>
#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "core/unit_table.h"
#include "tavrel/platform/popup_menu.h"

namespace tavrel::qttest {
namespace {

platform::qt::QtOptions options(const std::filesystem::path& folder) {
    platform::qt::QtOptions o;
    o.resourcesFolder = picturesFolder();
    o.preferencesFolder = folder;
    // Never the user's own data folder; the window keeps no tape anyway.
    o.dataFolder = folder;
    return o;
}

// The Qt key a character code is typed with.
Qt::Key qtKey(char32_t code) {
    switch (code) {
        case platform::keys::Return:
            return Qt::Key_Return;
        case platform::keys::Enter:
            return Qt::Key_Enter;
        case platform::keys::Backspace:
            return Qt::Key_Backspace;
        case platform::keys::Tab:
            return Qt::Key_Tab;
        case platform::keys::Escape:
            return Qt::Key_Escape;
        case platform::keys::ForwardDelete:
            return Qt::Key_Delete;
        default:
            break;
    }
    // Qt's letter keys carry upper-case codes, so 'c' becomes Key_A + 2, which is Key_C; other
    // codes such as '7' are cast as they stand.
    if (code >= 'a' && code <= 'z') return static_cast<Qt::Key>(Qt::Key_A + (code - 'a'));
    return static_cast<Qt::Key>(code);
}

}  // namespace

std::filesystem::path picturesFolder() {
    return std::filesystem::path(TAVREL_SOURCE_DIR) / "resources" / "pictures";
}

Qt::KeyboardModifiers qtModifiers(platform::Modifiers m) {
    Qt::KeyboardModifiers q;
    if (m.shift) q |= Qt::ShiftModifier;
    if (m.option) q |= Qt::AltModifier;
    if (m.command) q |= Qt::ControlModifier;
    if (m.control) q |= Qt::MetaModifier;
    return q;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrel-qt-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in pattern's own buffer with the made folder's name, so
    // pattern then holds the path; a null return means no folder was made.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

// platform_ is built from folder_.path, so folder_ must be initialized before platform_.
CalculatorOnQt::CalculatorOnQt() : platform_(options(folder_.path)), app_(platform_) {
    win_ = app_.makeWindow<ui::calcWin>(ui::TapeKeeping{false, std::nullopt});
    win_->setPosition(15, 50);
    win_->show();
    win_->displayField.setFocus();
    settle();
}

CalculatorOnQt::~CalculatorOnQt() {
    win_.reset();
}

void CalculatorOnQt::settle() {
    // Each pass may post further events, such as those that handlers queue, which a later pass
    // then delivers.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void CalculatorOnQt::typeKey(const cli::KeyStep& step) {
    QWidget* target = QApplication::focusWidget();
    // Keys go to the focused widget only when it lies in the calculator's top window; otherwise
    // the display takes them.
    if (!target || target->window() != top()) target = display();
    const QString text = QString::fromStdString(step.text);
    const Qt::Key key = qtKey(step.code);
    const Qt::KeyboardModifiers mods = qtModifiers(step.modifiers);
    QTest::sendKeyEvent(QTest::Press, target, key, text, mods);
    QTest::sendKeyEvent(QTest::Release, target, key, text, mods);
}

bool CalculatorOnQt::click(const std::string& target, platform::Modifiers mods) {
    platform::Control* c = win_->find(target);
    // When no control has that name, the first shown control whose caption equals target is used,
    // so a key can be clicked by its caption.
    for (std::size_t i = 0; !c && i < win_->controlCount(); ++i)
        if (win_->control(i).isShown() && win_->control(i).caption() == target)
            c = &win_->control(i);
    if (!c) return false;
    QWidget* w = widget(c->name().c_str());
    // A control without a widget, or with a hidden one, counts as unreachable.
    if (!w || !w->isVisible()) return false;
    QTest::mouseClick(w, Qt::LeftButton, qtModifiers(mods), w->rect().center());
    return true;
}

bool CalculatorOnQt::choose(const std::string& popup, const std::string& item,
                            platform::Modifiers mods) {
    auto* combo = widget<QComboBox>(popup.c_str());
    auto* model = win_->find<platform::PopupMenu>(popup);
    if (!combo || !model) return false;
    int row = -1;
    // The loop does not stop at a match, so when several rows match, the last one is picked.
    for (int i = 0; i < model->rowCount(); ++i)
        if (sameCode(model->list(i), item)) row = i;
    if (row < 0) return false;
    // Picked in the open list, as the user does.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, qtModifiers(mods), at);
    return true;
}

bool CalculatorOnQt::run(std::string_view keys, std::string* error) {
    for (const cli::KeyStep& step : cli::parseKeys(keys)) {
        bool ok = true;
        switch (step.kind) {
            case cli::KeyStep::Kind::Type:
                typeKey(step);
                break;
            case cli::KeyStep::Kind::Click:
                ok = click(step.text, step.modifiers);
                break;
            case cli::KeyStep::Kind::Choose:
                ok = choose(step.text, step.item, step.modifiers);
                break;
        }
        // Only Click and Choose steps can fail; the error names the step's text.
        if (!ok) {
            if (error) *error = "cannot reach \"" + step.text + "\"";
            return false;
        }
        settle();
    }
    return true;
}

std::vector<std::string> CalculatorOnQt::tapeLines() const {
    std::vector<std::string> lines;
    for (const QString& l : tape()->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(l.toStdString());
    // A text of a, newline, b, newline splits into a, b and an empty entry, and that last empty
    // entry is dropped.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace tavrel::qttest
