// The kept tape: tape.txt holds the tape's lines, each ended by LF, in the
// order the tape received them. Lines come in as tape text (CR-ended) and are
// appended with one write each, so a step costs the same however long the
// file is and a process killed mid-write leaves at most its last line cut.
// Several programs may keep one tape: every append, clear and rewrite holds
// an advisory lock on the file and first makes sure the path still names the
// file it holds (another program may have renamed a trimmed tape over it),
// so no writer's lines are lost and one append is never split by another's.
// Loading takes the file's whole text lines, newest kLimit of them, under the
// lock, and repairs the file (a unique file beside it, renamed over it) when
// it cut a line or trimmed. A line that is not text is left out of the shown
// tape alone. A path that is not a regular file, or a file that does not
// begin as a tape (a NUL byte in its first 64 KiB: a photo, a document),
// is refused and never written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavrel {

class TapeStore {
  public:
    static constexpr std::size_t kLimit = 100000;  // lines kept across runs
    // Only this much of a file's end is read: far more than kLimit lines.
    static constexpr std::uintmax_t kReadLimit = 64u << 20;
    // How much of a file's start shows whether it is a tape.
    static constexpr std::size_t kTapeCheckBytes = 64u << 10;

    explicit TapeStore(std::filesystem::path file) : file_(std::move(file)) {}
    ~TapeStore();
    TapeStore(const TapeStore&) = delete;
    TapeStore& operator=(const TapeStore&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // The saved tape as tape text (CR-ended lines), then opens the file for
    // appending, creating its folder. A missing or empty file is an empty
    // tape; an incomplete last line and each line that is not text are
    // dropped. False when the file cannot be kept (not a regular file, not a
    // tape, not writable); error() says why.
    bool open(std::string& savedTape);

    // Appends tape text (whole CR-ended lines) as LF-ended lines, one locked write.
    bool append(std::string_view tapeText);
    // Empties the file.
    bool clear();
    // Replaces the file's contents with the tape text (beside, then renamed);
    // an existing file that is not a tape is refused.
    bool replace(std::string_view tapeText);
    // Closes and removes the file; a missing file is no failure, a file that
    // is not a tape is left alone (a failure).
    bool remove();

    bool isOpen() const { return fd_ >= 0; }
    // Why the last operation failed: the file and the system's reason.
    const std::string& error() const { return error_; }

    // True when the text could be the start of a tape: no NUL byte but in a
    // run at its end.
    static bool beginsAsTape(std::string_view head);

  private:
    bool openForAppend();
    // Locks the open file, reopening it first when the path names another
    // file now; the lock is the returned fd's until unlock().
    bool lockCurrent();
    void unlock();
    bool writeBeside(std::string_view fileText);
    bool isTapeOrMissing();
    void close();
    bool fail(const std::string& reason);

    std::filesystem::path file_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace tavrel
