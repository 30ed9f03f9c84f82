// Text field event order and default editing.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "fixture.h"

namespace tavrel::platform {
namespace {

using testing::AppFixture;

// Each test gets one field whose handlers log the text on a text change and the caret start on a
// selection change.
class TextFieldEvents : public ::testing::Test, protected AppFixture {
  protected:
    // Initialized when the fixture is built, before SetUp attaches the handlers.
    TextField& field = window.add<TextField>("EditFract1");
    void SetUp() override {
        field.onTextChange = [this] { log.push_back("text:" + field.text()); };
        field.onSelChange = [this] { log.push_back("sel:" + std::to_string(field.selStart())); };
    }
};

TEST_F(TextFieldEvents, AssigningRunsTextChangeThenSelChangeEvenWhenUnchanged) {
    field.setText("12");
    // Assigning the same text again still runs both handlers, with the caret placed at the end.
    field.setText(field.text());
    EXPECT_EQ(log, (std::vector<std::string>{"text:12", "sel:2", "text:12", "sel:2"}));
}

TEST_F(TextFieldEvents, AssignmentInsideTextChangeNestsAWholeRound) {
    field.onTextChange = [this] {
        log.push_back("text:" + field.text());
        // Assignment from inside the text handler runs a whole inner round first, so the outer
        // selection event follows the inner one and both see the caret at 5.
        if (field.text() == "10@") field.setText("10 sq");
    };
    field.setText("10@");
    EXPECT_EQ(log, (std::vector<std::string>{"text:10@", "text:10 sq", "sel:5", "sel:5"}));
}

TEST_F(TextFieldEvents, SelectionHandlerRunsOnlyOnRealChange) {
    field.setText("abc");
    log.clear();
    // Neither of these calls logs: only a real change of the selection runs the handler.
    field.setSelStart(3);   // already there
    field.setSelStart(99);  // clamps to 3: still no change
    field.setSelStart(1);
    // Start stays 1, so the second sel:1 comes from the length change alone.
    field.setSelLength(5);  // clamps to 2
    EXPECT_EQ(field.selLength(), 2u);
    EXPECT_EQ(field.selectedText(), "bc");
    EXPECT_EQ(log, (std::vector<std::string>{"sel:1", "sel:1"}));
}

TEST_F(TextFieldEvents, KeyGoesToHandlerFirstAndConsumedKeysAreNotEdited) {
    field.setFocus();
    field.setText("1");
    log.clear();
    field.onKeyDown = [this](const KeyEvent& k) {
        log.push_back("key:" + k.text);
        // Consumes only + so it is never inserted; the 2 passes to default editing, which logs its
        // text and selection after the key.
        return k.text == "+";
    };
    window.typeKey(KeyEvent::of("+"));
    window.typeKey(KeyEvent::of("2"));
    EXPECT_EQ(field.text(), "12");
    EXPECT_EQ(log, (std::vector<std::string>{"key:+", "key:2", "text:12", "sel:2"}));
}

TEST_F(TextFieldEvents, HandlersSeeTheKeyEventModifiers) {
    field.setFocus();
    Modifiers seen;
    field.onKeyDown = [&](const KeyEvent&) {
        seen = app.input().eventModifiers();
        return true;
    };
    window.typeKey(KeyEvent::of("c", Modifiers::withOption()));
    // Inside the handler the input service reports the typing event's modifiers; afterwards they
    // are cleared.
    EXPECT_EQ(seen, Modifiers::withOption());
    EXPECT_EQ(app.input().eventModifiers(), Modifiers{});
}

// One typed key: the text and selection before it, in characters, and the text, caret and whether
// handlers should run after it.
struct EditCase {
    const char* name;
    const char* text;
    std::size_t selStart;
    std::size_t selLength;
    char32_t key;
    const char* expectText;
    std::size_t expectCaret;
    bool expectEvents;
};

// The key is printed as its code number.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name << ": \"" << c.text << "\" key " << static_cast<std::uint32_t>(c.key) << " -> \""
        << c.expectText << "\"";
}

class DefaultEditing : public ::testing::TestWithParam<EditCase>, protected AppFixture {};

TEST_P(DefaultEditing, EditsAtTheCaret) {
    const EditCase& c = GetParam();
    auto& field = window.add<TextField>("f");
    field.setFocus();
    field.setText(c.text);
    field.setSelection(c.selStart, c.selLength);
    // Handlers are attached after setup so only the typed key's changes are counted.
    int textChanges = 0;
    std::vector<std::string> order;
    field.onTextChange = [&] {
        ++textChanges;
        order.push_back("text");
    };
    field.onSelChange = [&] { order.push_back("sel"); };
    window.typeKey(KeyEvent::ofCode(c.key));
    EXPECT_EQ(field.text(), c.expectText);
    EXPECT_EQ(field.selStart(), c.expectCaret);
    // Every case leaves an empty selection, and the character count agrees with utf8::length of
    // the expected text.
    EXPECT_EQ(field.selLength(), 0u);
    EXPECT_EQ(field.length(), utf8::length(c.expectText));
    // For a key that changes nothing, no text change may run.
    if (c.expectEvents)
        EXPECT_EQ(order, (std::vector<std::string>{"text", "sel"}));
    else
        EXPECT_EQ(textChanges, 0);
}

// Caret and selection count characters, not bytes, so inserting ◊ at 1 puts the caret at 2 and
// backspace removes a multi-byte character whole; Return, backspace at the start and forward
// delete at the end change nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, DefaultEditing,
    ::testing::Values(
        EditCase{"InsertAtCaret", "13", 1, 0, U'2', "123", 2, true},
        EditCase{"InsertReplacesSelection", "1234", 1, 2, U'9', "194", 2, true},
        EditCase{"MultiByteCharacterCountsAsOne", "ab", 1, 0, U'◊', "a◊b", 2, true},
        EditCase{"InsertAfterMultiByteText", "√°", 2, 0, U'x', "√°x", 3, true},
        EditCase{"BackspaceDeletesBeforeCaret", "123", 2, 0, keys::Backspace, "13", 1, true},
        EditCase{"BackspaceDeletesSelection", "12345", 1, 3, keys::Backspace, "15", 1, true},
        EditCase{"BackspaceAtStartChangesNothing", "12", 0, 0, keys::Backspace, "12", 0, false},
        EditCase{"BackspaceRemovesWholeMultiByteCharacter", "1°", 2, 0, keys::Backspace, "1", 1,
                 true},
        EditCase{"ForwardDeleteAfterCaret", "123", 1, 0, keys::ForwardDelete, "13", 1, true},
        EditCase{"ForwardDeleteAtEndChangesNothing", "12", 2, 0, keys::ForwardDelete, "12", 2,
                 false},
        EditCase{"ReturnInsertsNothingInAField", "12", 2, 0, keys::Return, "12", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A replacement by code is an assignment of the whole new text: the same
// handlers, the caret at the end, the character count right whatever the
// bytes (counts are kept without a walk where every byte is a character).
struct ReplaceCase {
    // Start and count are in characters; the expected text is what the whole field should read
    // afterwards.
    const char* name;
    std::string text;
    std::size_t start, count;
    std::string insert;
    std::string expectText;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceText : public ::testing::TestWithParam<ReplaceCase>, protected AppFixture {};

TEST_P(ReplaceText, IsAnAssignmentOfTheNewText) {
    const ReplaceCase& c = GetParam();
    auto& field = window.add<TextField>("f");
    field.setText(c.text);
    std::vector<std::string> order;
    field.onTextChange = [&] { order.push_back("text:" + field.text()); };
    field.onSelChange = [&] { order.push_back("sel:" + std::to_string(field.selStart())); };
    // Each replacement raises the version by exactly one.
    const std::uint64_t version = field.textVersion();
    field.replaceText(c.start, c.count, c.insert);
    EXPECT_EQ(field.text(), c.expectText);
    EXPECT_EQ(field.length(), utf8::length(c.expectText));
    EXPECT_EQ(field.textVersion(), version + 1);
    // The text event sees the new text and the selection event sees the caret at the end, as after
    // setText.
    EXPECT_EQ(order, (std::vector<std::string>{"text:" + c.expectText,
                                               "sel:" + std::to_string(field.length())}));
    // The same as an assignment in every way a handler or a later edit sees.
    auto& assigned = window.add<TextField>("g");
    assigned.setText(c.expectText);
    EXPECT_EQ(field.selStart(), assigned.selStart());
    field.setSelection(1, 2);
    assigned.setSelection(1, 2);
    EXPECT_EQ(field.selectedText(), assigned.selectedText());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Replace, ReplaceText, ::testing::Values(
    ReplaceCase{"AppendAscii",            "28'8 27/3",   9,  0, "2",      "28'8 27/32"},
    ReplaceCase{"InsertInside",           "12",          1,  0, "5",      "152"},
    ReplaceCase{"RemoveOne",              "123",         1,  1, "",       "13"},
    ReplaceCase{"PastTheEndAppends",      "12",          9,  3, "3",      "123"},
    ReplaceCase{"AfterAMultiByteMark",    "3\u2032",     2,  0, "6",      "3\u20326"},
    ReplaceCase{"AMultiByteMarkAdded",    "36",          1,  0, "\u2032", "3\u20326"},
    ReplaceCase{"RemoveAMultiByteMark",   "3\u20326",    1,  1, "",       "36"},
    ReplaceCase{"LineBreaksCounted",      "1\r2",        1,  1, "\r\r",   "1\r\r2"},
    // Stray bytes are a character each; a removal can join them into one.
    ReplaceCase{"RemovalJoinsASequence",  "\xC3" "a\x80", 1,  1, "",       "\xC3\x80"},
    ReplaceCase{"InsertCompletesOne",     "\xC3",        1,  0, "\x80",    "\xC3\x80"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TextFieldEvents, ReadOnlyFieldIgnoresTypingButKeepsCaretKeys) {
    // The caret starts at the end, 3; typing x is ignored, but Left still moves it to 2.
    field.setText("abc");
    field.setReadOnly(true);
    field.setFocus();
    window.typeKey(KeyEvent::of("x"));
    window.typeKey(KeyEvent::ofCode(keys::Left));
    EXPECT_EQ(field.text(), "abc");
    EXPECT_EQ(field.selStart(), 2u);
}

TEST_F(TextFieldEvents, DropGoesToTheDropHandlerInsteadOfTheText) {
    field.setText("1");
    std::string dropped;
    field.onDropText = [&](const std::string& t) { dropped = t; };
    // With a drop handler the dropped text is handed over and the field is left alone.
    field.dropTextByUser("+2");
    EXPECT_EQ(dropped, "+2");
    EXPECT_EQ(field.text(), "1");
    field.onDropText = nullptr;
    // Without one, the drop is inserted at the caret, still at the end after setText.
    field.dropTextByUser("5");
    EXPECT_EQ(field.text(), "15");
}

}  // namespace
}  // namespace tavrel::platform

namespace tavrel::platform {
namespace {

// A backend that can measure text places the caret where the click fell; the
// measurement is clamped to the text.
class MeasuringView : public ControlView {
  public:
    // The caret index returned for any click, whatever its point.
    std::size_t answer = 0;
    void changed(Control&, Property) override {}
    std::optional<std::size_t> caretAt(const TextEdit&, int, int) override { return answer; }
};

TEST(TextFieldClick, CaretGoesWhereTheViewMeasures) {
    testing::AppFixture f;
    TextField& field = f.window.add<TextField>("field");
    field.setBounds(0, 0, 200, 20);
    field.setText("12345");
    MeasuringView view;
    field.setView(&view);
    view.answer = 2;
    // The view's answer, not the click position, sets the caret.
    f.window.click(150, 10);
    EXPECT_EQ(field.selStart(), 2u);
    view.answer = 40;
    f.window.click(1, 10);
    // An answer of 40 is clamped to the five-character text.
    EXPECT_EQ(field.selStart(), 5u);
    // Detached here because view, declared after f, is destroyed before the field.
    field.setView(nullptr);
}

}  // namespace
}  // namespace tavrel::platform
