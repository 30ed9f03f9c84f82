// Headless services: records and scripted answers; files are real files.
#include "tavrel/platform/headless/headless_services.h"

#include <array>
#include <fstream>
#include <sstream>

#include "tavrel/platform/headless/headless_event_loop.h"
#include "tavrel/platform/window.h"

namespace tavrel::platform::headless {

namespace fs = std::filesystem;

// dayOfWeek() and month are 1-based indexes into the tables, so dayOfWeek 1 gives "Sun". For
// example, dayOfWeek 2, month 1, day 1, year 2024 gives "Mon, Jan 1, 2024".
std::string HeadlessLocale::abbreviatedDate(const DateTime& when) const {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::ostringstream out;
    out << kDays[static_cast<std::size_t>(when.dayOfWeek() - 1)] << ", "
        << kMonths[static_cast<std::size_t>(when.month - 1)] << ' ' << when.day << ", "
        << when.year;
    return out.str();
}

std::string HeadlessLocale::longTime(const DateTime& when) const {
    // Midnight and noon both map to 12. For example, hour 0 gives 12 AM, hour 12 gives 12 PM, and
    // 13:05:09 gives "1:05:09 PM".
    int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", hour12, when.minute, when.second,
                  when.hour < 12 ? "AM" : "PM");
    return buf;
}

HeadlessDesktop::HeadlessDesktop() {
    // One 1440 × 900 screen with a 22-pixel menu bar and no side Dock.
    screens_.push_back(Screen{{0, 0, 1440, 900}, {0, 22, 1440, 878}});
}

void HeadlessDesktop::animateResize(Window& window, int width, int height) {
    ++resizes_;
    window.setSize(width, height);
}

// The content rect grows by one pixel left, right and bottom, and by the title bar on top. For
// example, content {100, 100, 200, 150} with a 16-pixel bar gives {99, 84, 202, 167}.
Rect HeadlessDesktop::structureBounds(const Window& window) const {
    const Rect& c = window.bounds();
    return {c.left - 1, c.top - titleBar_, c.width + 2, c.height + titleBar_ + 1};
}

// Every menu is recorded, even one with no queued answer. A queued answer is used up by this menu.
// The first row whose text matches exactly gives the index; a null answer or text matching no row
// dismisses the menu.
std::optional<int> HeadlessDesktop::popupMenu(const std::vector<std::string>& rows, Point) {
    shown_.push_back(rows);
    if (answers_.empty()) return std::nullopt;
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    if (!answer) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == *answer) return static_cast<int>(i);
    return std::nullopt;
}

// The prompt and name are recorded before the answer is used up. A queued null answer cancels,
// just as an empty queue does.
std::optional<fs::path> HeadlessDesktop::saveFileDialog(const std::string& prompt,
                                                        const std::string& suggestedName) {
    saveShown_.push_back({prompt, suggestedName});
    if (saveAnswers_.empty()) return std::nullopt;
    auto answer = std::move(saveAnswers_.front());
    saveAnswers_.pop_front();
    return answer;
}

void HeadlessPrinting::setPageSetupAnswer(bool ok, std::optional<PageSetup> apply) {
    setupOk_ = ok;
    apply_ = apply;
}

// The answer set by setPageSetupAnswer stays in force for later dialogs. The setup is overwritten
// only when the answer is OK and carries a setup; a cancel leaves it untouched.
bool HeadlessPrinting::pageSetupDialog(PageSetup& setup) {
    ++setupDialogs_;
    if (setupOk_ && apply_) setup = *apply_;
    return setupOk_;
}

namespace {

// Pages are cut at each nextPage(); the job is filed when the surface goes.
class PrintSurface : public RecordingGraphics {
  public:
    PrintSurface(HeadlessPrinting& printing, const PageSetup& setup)
        : RecordingGraphics(setup.printableWidth, setup.printableHeight),
          printing_(printing),
          setup_(setup) {}
    // The job starts with one empty page, and each NewPage starts another without being stored
    // itself. For example, ops A, NewPage, B give pages [[A], [B]]. jobs() only shows the job once
    // the surface is destroyed.
    ~PrintSurface() override {
        PrintedJob job{setup_, {{}}};
        for (const auto& op : operations()) {
            if (op.kind == DrawKind::NewPage)
                job.pages.emplace_back();
            else
                job.pages.back().push_back(op);
        }
        printing_.addJob(std::move(job));
    }

  private:
    HeadlessPrinting& printing_;
    PageSetup setup_;
};

}  // namespace

// The dialog is counted even when cancelled; a cancel returns null, so nothing is drawn or filed.
std::unique_ptr<Graphics> HeadlessPrinting::printDialog(const PageSetup& setup) {
    ++printDialogs_;
    if (!print_) return nullptr;
    return std::make_unique<PrintSurface>(*this, setup);
}

bool HeadlessPrinting::writePdf(const std::filesystem::path& file, double width, double height,
                                const std::function<void(Graphics&)>& draw) {
    if (!pdfOk_) return false;
    // The recording surface takes whole-number sizes, while the PdfJob keeps the exact double
    // point size.
    RecordingGraphics page(static_cast<int>(width), static_cast<int>(height));
    draw(page);
    pdfJobs_.push_back({file, width, height, page.operations()});
    return true;
}

void HeadlessHttp::get(const std::string& url, HttpCallbacks callbacks) {
    requests_.push_back(url);
    // The responder is asked right away, but the callbacks run only when the loop next runs posted
    // tasks. Progress reports the full body size as both received and total.
    HttpReply reply = responder_ ? responder_(url) : HttpReply::failure(kNoResponder);
    loop_.post([url, reply = std::move(reply), cb = std::move(callbacks)] {
        if (reply.error) {
            if (cb.error) cb.error(*reply.error);
            return;
        }
        auto size = static_cast<std::int64_t>(reply.body.size());
        if (cb.progress) cb.progress(size, size, reply.body);
        if (cb.pageReceived) cb.pageReceived(url, reply.status, reply.headers, reply.body);
    });
}

PicturePtr FolderResources::loadPicture(const std::string& fileName) {
    if (!folder_) return nullptr;
    fs::path file = *folder_ / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    ++loads_;
    // Only the first 64 bytes at most are read for the size; a shorter file keeps what it has. A
    // header that gives no size falls back to 32 × 32.
    std::string header(64, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(in.gcount()));
    ImageSize size = imageSizeFromHeader(header).value_or(ImageSize{32, 32});
    auto picture = std::make_shared<Picture>(size.width, size.height, 32, fileName);
    picture->setSource(file);
    return picture;
}

std::optional<Cursor> FolderResources::cursor(int resourceNumber) {
    // Never returns empty, whatever the number.
    return Cursor{StandardCursor::Resource, resourceNumber};
}

}  // namespace tavrel::platform::headless
