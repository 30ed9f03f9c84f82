// Lines travel CR-ended in the tape and LF-ended in the file. Appends go
// through an append-mode descriptor under an advisory lock: one write per
// call, always at the file's end. Whole-file writes (repairs, replace) go to
// a unique file beside tape.txt (beside a link's target) that is then renamed
// over it, so tape.txt is never half written; the lock on the old file is
// held until the rename, and every writer checks under its lock that the
// path still names its file, so a rename never strands a writer on the old
// one.
#include "tape/tape_store.h"

#include <vector>

#include "files/safe_file.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

// Printable UTF-8: no control characters but the tab, well-formed sequences.
bool isTextLine(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t more;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= line.size()) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(line[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not text.
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

struct SplitText {
    std::vector<std::string_view> lines;
    bool cutLast = false;  // an incomplete last line
};

// CR, LF and CR LF all end a line; only whole lines count, and a line that is
// not text is left out on its own.
SplitText splitLines(std::string_view all) {
    SplitText r;
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c != '\n' && c != '\r') continue;
        const std::string_view line = all.substr(start, i - start);
        if (isTextLine(line)) r.lines.push_back(line);
        if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < all.size()) r.cutLast = true;
    return r;
}

std::string fileText(std::string_view tapeText) {
    std::string out(tapeText);
    for (char& c : out)
        if (c == '\r') c = '\n';
    return out;
}

}  // namespace

constexpr const char* kNotATape = "is not a tape (it holds binary data), so it is left as it is";

bool TapeStore::beginsAsTape(std::string_view head) {
    // A tape never holds a NUL; binary files (pictures, documents, archives,
    // UTF-16 text) do, early. A run of NULs at the end is what a system crash
    // leaves of a tape's last write, so it does not count.
    while (!head.empty() && head.back() == '\0') head.remove_suffix(1);
    return head.find('\0') == std::string_view::npos;
}

TapeStore::~TapeStore() {
    close();
}

void TapeStore::close() {
    files::closeFile(fd_);
    fd_ = -1;
}

bool TapeStore::fail(const std::string& reason) {
    error_ = reason.starts_with(file_.string()) ? reason : file_.string() + ": " + reason;
    return false;
}

bool TapeStore::openForAppend() {
    close();
    std::error_code ec;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), ec);
        if (ec) return fail(ec.message());
    }
    std::string why;
    auto handle = files::openRegular(file_, files::Access::ReadAppendCreate, why);
    if (!handle) return fail(why);
    fd_ = handle->release();
    return true;
}

bool TapeStore::lockCurrent() {
    if (fd_ < 0 && !openForAppend()) return false;
    // A rename by another program between the check and the lock is seen at
    // the next round; a handful of rounds is plenty.
    for (int round = 0; round < 16; ++round) {
        std::string why;
        if (!files::lockExclusive(fd_, why)) return fail(why);
        if (files::sameFile(fd_, file_)) return true;
        if (!openForAppend()) return false;  // closing drops the old lock
    }
    return fail("the file keeps being replaced");
}

void TapeStore::unlock() {
    files::unlock(fd_);
}

bool TapeStore::open(std::string& savedTape) {
    savedTape.clear();
    error_.clear();
    if (!openForAppend() || !lockCurrent()) return false;

    std::string why;
    bool tailOnly = false;
    const auto head = files::readHead(fd_, kTapeCheckBytes, why);
    if (!head) {
        unlock();
        return fail(why);
    }
    if (!beginsAsTape(*head)) {
        unlock();
        close();
        return fail(kNotATape);
    }
    auto all = files::readTail(fd_, kReadLimit, tailOnly, why);
    if (!all) {
        unlock();
        return fail(why);
    }
    bool repair = false;
    if (tailOnly) {
        // The read began inside a line: start at the next whole one.
        const std::size_t cut = all->find_first_of("\r\n");
        all->erase(0, cut == std::string::npos ? all->size() : cut + 1);
        repair = true;
    }

    const SplitText split = splitLines(*all);
    repair = repair || split.cutLast;
    std::size_t first = 0;
    if (split.lines.size() > kLimit) {
        first = split.lines.size() - kLimit;
        repair = true;
    }
    for (std::size_t i = first; i < split.lines.size(); ++i) {
        savedTape.append(split.lines[i]);
        savedTape += '\r';
    }
    if (repair) {
        // Still under the lock: no other writer's line can fall between the
        // read and the rename. Then the new file is the one kept.
        const bool written = writeBeside(fileText(savedTape));
        unlock();
        if (!written) return false;
        return openForAppend();
    }
    unlock();
    return true;
}

bool TapeStore::append(std::string_view tapeText) {
    if (fd_ < 0) return fail("not open");
    if (tapeText.empty()) return true;
    const std::string lines = fileText(tapeText);
    if (!lockCurrent()) return false;
    std::string why;
    const bool written = files::writeAll(fd_, lines, why);
    unlock();
    return written || fail(why);
}

bool TapeStore::clear() {
    if (!lockCurrent()) return false;
    std::string why;
    const bool emptied = files::truncateToEmpty(fd_, why);
    unlock();
    return emptied || fail(why);
}

bool TapeStore::isTapeOrMissing() {
    bool missing = false;
    std::string why;
    auto in = files::openRegular(file_, files::Access::Read, why, &missing);
    if (missing) return true;
    if (!in) return fail(why);
    const auto head = files::readHead(in->fd(), kTapeCheckBytes, why);
    if (!head) return fail(why);
    if (!beginsAsTape(*head)) return fail(kNotATape);
    return true;
}

bool TapeStore::replace(std::string_view tapeText) {
    error_.clear();
    if (fd_ < 0 && !isTapeOrMissing()) return false;
    if (!lockCurrent()) return false;
    const bool written = writeBeside(fileText(tapeText));
    unlock();
    if (!written) return false;
    return openForAppend();
}

bool TapeStore::remove() {
    close();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_, ec))) return true;
    if (!isTapeOrMissing()) return false;
    fs::remove(file_, ec);
    if (ec) return fail(ec.message());
    return true;
}

bool TapeStore::writeBeside(std::string_view text) {
    std::error_code ec;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), ec);
        if (ec) return fail(ec.message());
    }
    std::string why;
    if (!files::replaceContents(file_, text, why)) return fail(why);
    return true;
}

}  // namespace tavrel
