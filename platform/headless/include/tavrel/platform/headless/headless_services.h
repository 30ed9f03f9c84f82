// The headless services: each keeps in memory what a desktop would show or
// do (beeps, message boxes, opened URLs, printed pages, HTTP requests) so a
// test can read it back, and takes scripted answers where a user would answer
// (contextual menus, print dialogs, HTTP responses).
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tavrel/platform/http.h"
#include "tavrel/platform/local_files.h"
#include "tavrel/platform/printing.h"
#include "tavrel/platform/services.h"

namespace tavrel::platform::headless {

class HeadlessEventLoop;

class HeadlessSystem : public SystemService {
  public:
    void beep() override { ++beeps_; }
    void messageBox(const std::string& text) override {
        messages_.push_back(text);
        if (whileShown) whileShown(text);
    }
    // Runs while a message box is open, as the events a real box's own loop
    // handles (a timer, a quit request) would.
    std::function<void(const std::string&)> whileShown;
    void openUrl(const std::string& url) override { urls_.push_back(url); }

    int beeps() const { return beeps_; }
    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }

  private:
    int beeps_ = 0;
    std::vector<std::string> messages_;
    std::vector<std::string> urls_;
};

class HeadlessClipboard : public Clipboard {
  public:
    std::optional<std::string> text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    void clear() { text_.reset(); }

  private:
    std::optional<std::string> text_;
};

// en-US forms by default; the decimal separator is settable.
class HeadlessLocale : public Locale {
  public:
    char32_t decimalSeparator() const override { return decimal_; }
    void setDecimalSeparator(char32_t c) { decimal_ = c; }
    std::string abbreviatedDate(const DateTime& when) const override;  // "Mon, Jan 1, 2024"
    std::string longTime(const DateTime& when) const override;         // "1:05:09 PM"

  private:
    char32_t decimal_ = U'.';
};

// The backends' file service (tests give it a temporary folder).
using HeadlessFiles = LocalFiles;

class HeadlessDesktop : public Desktop {
  public:
    HeadlessDesktop();

    Modifiers modifiersNow() const override { return modifiers_; }
    void setModifiersNow(Modifiers m) { modifiers_ = m; }
    Point mousePosition() const override { return mouse_; }
    void setMousePosition(Point p) { mouse_ = p; }
    std::vector<Screen> screens() const override { return screens_; }
    void setScreens(std::vector<Screen> s) { screens_ = std::move(s); }

    void bringProcessToFront() override { ++frontRequests_; }
    int frontRequests() const { return frontRequests_; }
    // Immediate: the window takes the size at once.
    void animateResize(Window& window, int width, int height) override;
    int animatedResizes() const { return resizes_; }
    // A small utility title bar and a one-pixel frame around the content.
    Rect structureBounds(const Window& window) const override;
    void setTitleBarHeight(int h) { titleBar_ = h; }
    int titleBarHeight() const { return titleBar_; }
    bool canKeepOnTop() const override { return keepsOnTop_; }
    void setCanKeepOnTop(bool on) { keepsOnTop_ = on; }
    int defaultZoom() const override { return defaultZoom_; }
    void setDefaultZoom(int percent) { defaultZoom_ = percent; }

    // Answers the next contextual menus in order, by row text; none cancels.
    // With no answer queued the menu is dismissed.
    void answerPopup(std::optional<std::string> rowText) { answers_.push_back(std::move(rowText)); }
    std::optional<int> popupMenu(const std::vector<std::string>& rows, Point at) override;
    const std::vector<std::vector<std::string>>& shownPopups() const { return shown_; }

    // Answers the next save-file dialogs in order; none cancels. With no
    // answer queued the dialog is cancelled.
    void answerSaveFile(std::optional<std::filesystem::path> file) {
        saveAnswers_.push_back(std::move(file));
    }
    std::optional<std::filesystem::path> saveFileDialog(const std::string& prompt,
                                                        const std::string& suggestedName) override;
    struct SaveDialog {
        std::string prompt;
        std::string suggestedName;
    };
    const std::vector<SaveDialog>& shownSaveDialogs() const { return saveShown_; }

    // Answers the next open-file dialogs in order; none cancels, as does no answer.
    void answerOpenFile(std::optional<std::filesystem::path> file) {
        openAnswers_.push_back(std::move(file));
    }
    std::optional<std::filesystem::path> openFileDialog(const std::string& prompt) override {
        openShown_.push_back(prompt);
        if (openAnswers_.empty()) return std::nullopt;
        auto answer = std::move(openAnswers_.front());
        openAnswers_.pop_front();
        return answer;
    }
    const std::vector<std::string>& shownOpenDialogs() const { return openShown_; }

  private:
    Modifiers modifiers_;
    Point mouse_;
    std::vector<Screen> screens_;
    int frontRequests_ = 0;
    int resizes_ = 0;
    int titleBar_ = 16;
    bool keepsOnTop_ = true;
    int defaultZoom_ = 100;
    std::deque<std::optional<std::string>> answers_;
    std::vector<std::vector<std::string>> shown_;
    std::deque<std::optional<std::filesystem::path>> saveAnswers_;
    std::vector<SaveDialog> saveShown_;
    std::deque<std::optional<std::filesystem::path>> openAnswers_;
    std::vector<std::string> openShown_;
};

struct PrintedJob {
    PageSetup setup;
    std::vector<std::vector<DrawOp>> pages;
};

// A PDF asked for: no file is written headless, what would fill it is kept.
struct PdfJob {
    std::filesystem::path file;
    double width = 0, height = 0;  // points
    std::vector<DrawOp> page;
};

class HeadlessPrinting : public Printing {
  public:
    // Dialog answers: the page setup dialog may apply a setup; the print
    // dialog prints or cancels.
    void setPageSetupAnswer(bool ok, std::optional<PageSetup> apply = std::nullopt);
    void setPrintAnswer(bool print) { print_ = print; }

    bool pageSetupDialog(PageSetup& setup) override;
    std::unique_ptr<Graphics> printDialog(const PageSetup& setup) override;
    bool writePdf(const std::filesystem::path& file, double width, double height,
                  const std::function<void(Graphics&)>& draw) override;
    // Whether the next PDF "writes" (true) or fails as an unwritable place would.
    void setPdfAnswer(bool ok) { pdfOk_ = ok; }
    const std::vector<PdfJob>& pdfJobs() const { return pdfJobs_; }

    int pageSetupDialogs() const { return setupDialogs_; }
    int printDialogs() const { return printDialogs_; }
    const std::vector<PrintedJob>& jobs() const { return jobs_; }
    void addJob(PrintedJob job) { jobs_.push_back(std::move(job)); }

  private:
    bool setupOk_ = true;
    std::optional<PageSetup> apply_;
    bool print_ = true;
    int setupDialogs_ = 0;
    int printDialogs_ = 0;
    std::vector<PrintedJob> jobs_;
    bool pdfOk_ = true;
    std::vector<PdfJob> pdfJobs_;
};

struct HttpReply {
    int status = 200;
    HttpHeaders headers;
    std::string body;
    std::optional<int> error;  // set: the error event instead of a page

    static HttpReply page(std::string body, int status = 200) {
        return {status, {}, std::move(body), {}};
    }
    static HttpReply failure(int code) { return {0, {}, {}, code}; }
};

// Requests never reach the network: the responder answers them, and the
// answer is delivered at a later loop turn (progress, then the page).
// Without a responder every request fails with kNoResponder.
class HeadlessHttp : public HttpTransport {
  public:
    static constexpr int kNoResponder = -1;

    explicit HeadlessHttp(HeadlessEventLoop& loop) : loop_(loop) {}

    void setResponder(std::function<HttpReply(const std::string& url)> r) {
        responder_ = std::move(r);
    }
    void get(const std::string& url, HttpCallbacks callbacks) override;
    const std::vector<std::string>& requests() const { return requests_; }

  private:
    HeadlessEventLoop& loop_;
    std::function<HttpReply(const std::string& url)> responder_;
    std::vector<std::string> requests_;
};

// Pictures from a resources folder. Sizes come from PNG and PSD headers; other
// files get a 32 × 32 placeholder size. A missing folder or file gives none.
class FolderResources : public Resources {
  public:
    explicit FolderResources(std::optional<std::filesystem::path> folder)
        : folder_(std::move(folder)) {}

    void setFolder(std::optional<std::filesystem::path> folder) { folder_ = std::move(folder); }
    PicturePtr loadPicture(const std::string& fileName) override;
    // Any number: a resource cursor of that number.
    std::optional<Cursor> cursor(int resourceNumber) override;
    int loads() const { return loads_; }

  private:
    std::optional<std::filesystem::path> folder_;
    int loads_ = 0;
};

}  // namespace tavrel::platform::headless
