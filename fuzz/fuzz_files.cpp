// Arbitrary bytes -> the text of a kept tape or of the preferences file ->
// loaded, changed, written back and loaded again. The first byte picks the
// file (even: the tape, odd: the preferences); the rest is the file's bytes.
// Tape: no exception; a file that begins as a tape loses none of its whole
// lines of printable ASCII (they are shown, in order); a line appended after
// loading is there, after all the loaded ones, when the file is loaded again;
// a file that is no tape is left byte for byte as it was. Preferences: every
// pair read comes back from the written file, in order, with the one value
// changed. Both run in a folder of their own, removed afterwards.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/pref_store.h"
#include "escaped.h"
#include "tape/tape_store.h"
#include "tavrel/platform/headless/headless_services.h"

namespace {

namespace fs = std::filesystem;
using tavrel::fuzz::escaped;

[[noreturn]] void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "fuzz_files: %s for %s\n", what, escaped(input).c_str());
    __builtin_trap();
}

struct Folder {
    fs::path path = fs::temp_directory_path() / ("tavrel-fuzz-files-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

void writeFile(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whole lines (ended by CR, LF or CR LF) of printable ASCII: a tape shows
// these whatever else the file holds.
std::vector<std::string> plainLines(std::string_view all) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != '\r' && all[i] != '\n') continue;
        const std::string_view line = all.substr(start, i - start);
        bool plain = true;
        for (char c : line) plain = plain && c >= 0x20 && c <= 0x7E;
        if (plain) lines.emplace_back(line);
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

void tapeCase(const Folder& dir, std::string_view bytes) {
    const fs::path file = dir.path / "tape.txt";
    writeFile(file, bytes);
    std::string saved;
    bool kept;
    {
        tavrel::TapeStore store(file);
        kept = store.open(saved);
        const bool isTape =
            tavrel::TapeStore::beginsAsTape(bytes.substr(0, tavrel::TapeStore::kTapeCheckBytes));
        if (kept != isTape) fail("a tape refused or a non-tape kept", bytes);
        if (!kept) {
            if (readFile(file) != bytes) fail("a file that is no tape was changed", bytes);
            return;
        }
        // Every plain whole line is shown, in order.
        const std::vector<std::string> shown = plainLines(saved);
        std::size_t at = 0;
        for (const std::string& line : plainLines(bytes)) {
            while (at < shown.size() && shown[at] != line) ++at;
            if (at == shown.size()) fail("a whole line was lost", bytes);
            ++at;
        }
        if (!store.append("9.0     +\r")) fail("append failed", bytes);
    }
    tavrel::TapeStore again(file);
    std::string reloaded;
    if (!again.open(reloaded)) fail("the kept tape no longer opens", bytes);
    if (reloaded != saved + "9.0     +\r") fail("the written tape reads back otherwise", bytes);
}

void prefsCase(const Folder& dir, std::string_view bytes) {
    writeFile(dir.path / "tavrel.Prefs", bytes);
    tavrel::platform::headless::HeadlessFiles files(dir.path);
    tavrel::app::PrefStore first(files);
    first.InitPrefFile(tavrel::app::kPrefsFileName);
    first.SetPrefNumber("trans", 42);
    first.WritePrefsFile();
    tavrel::app::PrefStore second(files);
    second.InitPrefFile(tavrel::app::kPrefsFileName);
    if (second.prefNames() != first.prefNames() || second.prefItems() != first.prefItems())
        fail("the preferences read back otherwise", bytes);
    if (second.GetPrefNumber("trans", 0) != 42) fail("the changed value is lost", bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const Folder dir;
    try {
        if (data[0] % 2 == 0)
            tapeCase(dir, bytes);
        else
            prefsCase(dir, bytes);
    } catch (const std::exception& e) {
        fail(e.what(), bytes);
    }
    return 0;
}
