// The number is built as text and read back, as the version file writes it.
#include "app/version_text.h"

#include <cstdio>

#include "app/number_text.h"

namespace tavrel::app {

// Each part is zero-padded to at least four digits, and the parts are joined and read as one
// number. For example, 1, 9, 2 gives "000100090002", which is 100090002.
double versionNumber(int major, int minor, int bug) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%04d%04d", major, minor, bug);
    return leadingNumber(buf);
}

double versionNumber(const platform::AppVersion& v) {
    return versionNumber(v.major, v.minor, v.bug);
}

// For example, 1.9.2 in beta gives "1.9.2.b". A final release has no suffix.
std::string versionText(const platform::AppVersion& v) {
    std::string text =
        std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.bug);
    switch (v.stage) {
        case platform::ReleaseStage::Development:
            return text + ".d";
        case platform::ReleaseStage::Alpha:
            return text + ".a";
        case platform::ReleaseStage::Beta:
            return text + ".b";
        case platform::ReleaseStage::Final:
            break;
    }
    return text;
}

namespace {

// Only these characters may reach the window from a server's shown text.
bool isShownCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' ||
           c == '.' || c == '-' || c == '+' || c == '_' || c == '(' || c == ')';
}

// Strips spaces and tabs only. Line ends have been cut off beforehand.
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

}  // namespace

// For example, "000200000001*2.0.1\n" gives available 200000001 and shown "2.0.1". With no star,
// shown stays empty.
std::optional<VersionFile> readVersionFile(std::string_view reply) {
    const std::size_t star = reply.find('*');
    // Without a star the version may end the first line.
    const std::string_view head = trimmed(
        reply.substr(0, star == std::string_view::npos ? reply.find_first_of("\r\n") : star));
    if (head.empty() || head.size() > 20) return std::nullopt;
    for (char c : head)
        if (c < '0' || c > '9') return std::nullopt;
    VersionFile file;
    file.available = leadingNumber(head);
    if (star == std::string_view::npos) return file;
    std::string_view rest = reply.substr(star + 1);
    rest = trimmed(rest.substr(0, rest.find_first_of("*\r\n")));
    // Too long a text rejects the whole reply instead of being shortened.
    if (rest.size() > kMaxShown) return std::nullopt;
    for (char c : rest)
        if (!isShownCharacter(c)) return std::nullopt;
    file.shown = std::string(rest);
    return file;
}

// For example, build 57 gives "build: (57)".
std::string buildText(const platform::AppVersion& v) {
    return "build: (" + std::to_string(v.build) + ")";
}

}  // namespace tavrel::app
