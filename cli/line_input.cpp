// libedit's readline interface keeps its state in the library; one LineInput
// exists per process, so nothing else shares it. The library is loaded only
// when standard input is a terminal: loading and relocating it costs more
// than a whole scripted calculation, and a script never needs it.
#include "line_input.h"

#include <dlfcn.h>
#include <editline/readline.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tavrel::cli {

// The functions used, typed as the header declares them.
struct LineInput::Editline {
    void* handle = nullptr;
    decltype(&::using_history) usingHistory = nullptr;
    decltype(&::rl_bind_key) bindKey = nullptr;
    decltype(&::rl_insert) insert = nullptr;
    decltype(&::readline) readLine = nullptr;
    decltype(&::add_history) addHistory = nullptr;
    decltype(&::clear_history) clearHistory = nullptr;

    template <class F>
    bool find(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(handle, name));
        return f != nullptr;
    }

    bool load() {
        for (const char* file : {"libedit.so.2", "libedit.so"})
            if ((handle = dlopen(file, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
        return handle && find(usingHistory, "using_history") && find(bindKey, "rl_bind_key") &&
               find(insert, "rl_insert") && find(readLine, "readline") &&
               find(addHistory, "add_history") && find(clearHistory, "clear_history");
    }

    ~Editline() {
        if (handle) dlclose(handle);
    }
};

LineInput::LineInput(bool interactive) : interactive_(interactive) {
    if (!interactive_) return;
    edit_ = std::make_unique<Editline>();
    if (!edit_->load()) {
        // Still a prompt, without line editing.
        edit_.reset();
        return;
    }
    edit_->usingHistory();
    // Tab is a key of the calculator, not a file-name completion.
    edit_->bindKey('\t', edit_->insert);
}

LineInput::~LineInput() {
    if (edit_) edit_->clearHistory();
}

std::optional<std::string> LineInput::next() {
    if (interactive_ && !edit_) std::cout << "> ";
    if (!edit_) {
        std::string line;
        if (!std::getline(std::cin, line)) {
            if (interactive_) std::cout << '\n';
            return std::nullopt;
        }
        return line;
    }
    std::cout << std::flush;
    char* raw = edit_->readLine("> ");
    if (raw == nullptr) {
        std::fputs("\n", stdout);
        std::fflush(stdout);
        return std::nullopt;
    }
    std::string line(raw);
    std::free(raw);
    if (!line.empty()) edit_->addHistory(line.c_str());
    return line;
}

}  // namespace tavrel::cli
