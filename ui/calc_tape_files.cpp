// The tape beyond the window's run: keeping it in the tape file, and Save
// Tape As. At open the saved lines are shown without being written again,
// then the store is attached, so the run's stamp and every later line reach
// the file through the tape's kept surface.
#include <algorithm>
#include <cctype>

#include "tape/tape_csv.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

constexpr const char* kNotSaved = "The tape cannot be saved: ";
// A spreadsheet takes a CSV file as UTF-8 only with this mark ("◊", "°").
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool isCsvName(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".csv";
}

}  // namespace

std::optional<std::filesystem::path> calcWin::tapeFile() const {
    if (keeping_.file) return keeping_.file;
    if (auto folder = app().services().files().dataFolder()) return *folder / "tape.txt";
    return std::nullopt;
}

void calcWin::startTape() {
    const auto file = tapeFile();
    if (!file || !keeping_.keepTape) {
        if (file) TapeStore(*file).remove();
        get<myPushButton>("pbTapeClr").push();
        tapeArea.forgetUndo();  // the start's clear is nothing the user did
        return;
    }
    auto store = std::make_unique<TapeStore>(*file);
    std::string saved;
    const bool writable = store->open(saved);
    tapeArea.clear();
    tapeArea.kept().showSaved(saved);
    tapeArea.stepsFromSaved(static_cast<std::size_t>(std::count(saved.begin(), saved.end(), '\r')),
                            core_.decimalSeparator);
    tapeArea.kept().onFailure = [this](const std::string& reason) { tapeNotSaved(reason); };
    // One event's lines (one step) reach the file as one append.
    tapeArea.kept().defer = [this](std::function<void()> task) {
        app().services().eventLoop().post(std::move(task));
    };
    if (writable)
        tapeArea.kept().keepIn(std::move(store));
    else
        tapeNotSaved(store->error());
    tapeArea.timeStamp();
    tapeArea.setScrollPosition(static_cast<long long>(tapeArea.lineCount()));
}

void calcWin::tapeNotSaved(const std::string& reason) {
    // Keeping stops for this run; the preference stays as the user set it.
    app().services().system().messageBox(kNotSaved + reason);
}

void calcWin::setKeepTape(bool on) {
    if (on == keeping_.keepTape) return;
    keeping_.keepTape = on;
    const auto file = tapeFile();
    if (!on) {
        tapeArea.kept().keepIn(nullptr);
        if (file) TapeStore(*file).remove();
        return;
    }
    if (!file) return;
    auto store = std::make_unique<TapeStore>(*file);
    if (store->replace(tapeArea.text()))
        tapeArea.kept().keepIn(std::move(store));
    else
        tapeNotSaved(store->error());
}

bool calcWin::saveTapeAs() {
    platform::Services& s = app().services();
    const auto file = s.desktop().saveFileDialog("Save Tape As", "Tape.txt");
    if (!file) return false;
    const std::string text =
        isCsvName(*file) ? std::string(kUtf8Mark) + tapeCsv(tapeArea.text(), core_.decimalSeparator)
                         : tapePlainText(tapeArea.text());
    const std::vector<std::string_view> views = splitLines(text, '\n');
    if (s.files().writeLines(*file, {views.begin(), views.end()})) {
        tapeArea.unmark();  // saved: what the edits changed is on record
        return true;
    }
    s.system().messageBox(kNotSaved + file->string() + " cannot be written");
    return false;
}

}  // namespace tavrel::ui
