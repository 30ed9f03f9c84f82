// Edits go through editRange (user edits) or setText (assignments); both keep
// the character and line-break counts, then run the handlers in their order.
#include "tavrel/platform/text_edit.h"

#include <algorithm>

#include "tavrel/platform/application.h"
#include "tavrel/platform/services.h"
#include "tavrel/platform/utf8.h"
#include "tavrel/platform/window.h"

namespace tavrel::platform {
namespace {

std::size_t countBreaks(std::string_view s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\r'));
}

}  // namespace

void TextEdit::recount() {
    chars_ = utf8::length(text_);
    breaks_ = countBreaks(text_);
}

void TextEdit::raiseTextChange() {
    if (onTextChange) onTextChange();
}

void TextEdit::raiseSelChange() {
    if (onSelChange) onSelChange();
}

// After a replacement of the text: the caret is placed, the view and the
// handlers hear of it, text-change first.
void TextEdit::textChanged() {
    ++version_;
    selLength_ = 0;
    textReplaced();
    notify(Property::Text);
    notify(Property::Selection);
    raiseTextChange();
    raiseSelChange();
}

void TextEdit::setText(std::string text) {
    text_ = std::move(text);
    recount();
    selStart_ = chars_;
    textChanged();
}

// Both helpers sit on every key's path: inlined, they cost no calls.
[[gnu::always_inline]] inline std::pair<std::size_t, std::size_t> TextEdit::byteRange(
    std::size_t start, std::size_t count) const {
    // Where every byte is a character, as in a display's ASCII, positions are offsets.
    if (chars_ == text_.size()) {
        const std::size_t from = std::min(start, chars_);
        return {from, from + std::min(count, chars_ - from)};
    }
    const std::size_t from = utf8::byteOffset(text_, start);
    return {from, from + utf8::byteOffset(std::string_view(text_).substr(from), count)};
}

[[gnu::always_inline]] inline void TextEdit::spliceBytes(std::size_t from, std::size_t to,
                                                         std::string_view insert) {
    breaks_ -= countBreaks(std::string_view(text_).substr(from, to - from));
    if (from == to && from == text_.size())
        text_.append(insert);  // a key typed at the end, the most common
    else
        text_.replace(from, to - from, insert);
    breaks_ += countBreaks(insert);
}

void TextEdit::replaceText(std::size_t start, std::size_t count, std::string_view insert) {
    const bool byteACharacter = chars_ == text_.size();
    const auto [from, to] = byteRange(start, count);
    spliceBytes(from, to, insert);
    // ASCII inserted between such bytes leaves each of them a character;
    // anything else may join or split sequences, and is counted again.
    const bool asciiInsert = std::all_of(
        insert.begin(), insert.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    chars_ = byteACharacter && from == to && asciiInsert ? text_.size() : utf8::length(text_);
    selStart_ = chars_;
    textChanged();
}

void TextEdit::append(std::string_view more) {
    if (more.empty()) return;
    text_.append(more);
    ++version_;
    chars_ += utf8::length(more);
    std::size_t lines = countBreaks(more);
    breaks_ += lines;
    textAppendedAtEnd(more, lines);
    if (view()) view()->textAppended(*this, more);
    raiseTextChange();
}

void TextEdit::setSelection(std::size_t start, std::size_t length) {
    start = std::min(start, chars_);
    length = std::min(length, chars_ - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    notify(Property::Selection);
    raiseSelChange();
}

void TextEdit::setSelStart(std::size_t start) {
    setSelection(start, 0);
}

void TextEdit::setSelLength(std::size_t length) {
    setSelection(selStart_, length);
}

std::string TextEdit::selectedText() const {
    return utf8::substr(text_, selStart_, selLength_);
}

void TextEdit::setSelectedText(std::string_view replacement) {
    editRange(selStart_, selLength_, replacement);
}

void TextEdit::editRange(std::size_t start, std::size_t count, std::string_view insert) {
    undo_ = std::make_pair(text_, selStart_);
    start = std::min(start, chars_);
    count = std::min(count, chars_ - start);
    if (count == 0 && insert.empty()) return;
    const auto [from, to] = byteRange(start, count);
    spliceBytes(from, to, insert);
    std::size_t inserted = utf8::length(insert);
    chars_ = chars_ - count + inserted;
    selStart_ = start + inserted;
    textChanged();
}

bool TextEdit::handleKeyDown(const KeyEvent& key) {
    if (onKeyDown && onKeyDown(key)) return true;
    return defaultKey(key);
}

// The standard editing chords: select all, copy, cut, paste (one line of the
// clipboard in a single-line field), and undo of the last edit. No letter
// typed with Command is ever inserted.
bool TextEdit::editingChord(const KeyEvent& key) {
    if (key.text.size() != 1) return false;
    Clipboard& clipboard = app().services().clipboard();
    switch (key.text[0] | 0x20) {
        case 'a':
            setSelection(0, chars_);
            return true;
        case 'c':
            if (selLength_ > 0) clipboard.setText(selectedText());
            return true;
        case 'x':
            if (readOnly_ || selLength_ == 0) return true;
            clipboard.setText(selectedText());
            editRange(selStart_, selLength_, {});
            return true;
        case 'v': {
            if (readOnly_) return true;
            std::string t = clipboard.text().value_or(std::string());
            if (!multiLine()) t = t.substr(0, t.find_first_of("\r\n"));
            editRange(selStart_, selLength_, t);
            return true;
        }
        case 'z':
            if (readOnly_ || !undo_) return true;
            {
                auto [text, caret] = std::move(*undo_);
                undo_.reset();
                editRange(0, chars_, text);
                undo_.reset();  // undoing is not itself undone
                setSelStart(caret);
            }
            return true;
        default:
            return true;
    }
}

bool TextEdit::defaultKey(const KeyEvent& key) {
    if ((key.modifiers.command || key.modifiers.control) && !key.modifiers.option)
        return editingChord(key);
    switch (key.code) {
        case keys::Left:
            if (selLength_ > 0)
                setSelStart(selStart_);
            else if (selStart_ > 0)
                setSelStart(selStart_ - 1);
            return true;
        case keys::Right:
            setSelStart(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1);
            return true;
        default:
            break;
    }
    if (readOnly_) return false;
    if (key.code == keys::Backspace) {
        if (selLength_ > 0)
            editRange(selStart_, selLength_, {});
        else if (selStart_ > 0)
            editRange(selStart_ - 1, 1, {});
        return true;
    }
    if (key.code == keys::ForwardDelete) {
        editRange(selStart_, selLength_ > 0 ? selLength_ : 1, {});
        return true;
    }
    // Other control characters (Return, Tab, Escape, Enter, arrows) insert nothing here.
    if (key.code < 32 || key.text.empty()) return false;
    editRange(selStart_, selLength_, key.text);
    return true;
}

bool TextEdit::handleMouseDown(int x, int y) {
    if (onMouseDown && onMouseDown(x, y)) return true;
    setFocus();
    setSelStart(caretForClick(x, y));
    return true;
}

std::size_t TextEdit::caretForClick(int x, int y) const {
    if (view()) {
        if (auto measured = view()->caretAt(*this, x, y)) return std::min(*measured, chars_);
    }
    int cw = metrics::charWidth(textSize());
    return static_cast<std::size_t>(std::max(0, (x + cw / 2) / cw));
}

void TextEdit::dropTextByUser(std::string_view dropped, Modifiers modifiers) {
    if (!enabled()) return;
    InputState::EventScope scope(app().input(), modifiers);
    if (onDropText) {
        onDropText(std::string(dropped));
        return;
    }
    if (!readOnly_) editRange(selStart_, selLength_, dropped);
}

}  // namespace tavrel::platform
