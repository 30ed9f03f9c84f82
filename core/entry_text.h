// Entry text -> the parser's own form, or a refusal. Whatever reaches the
// display (typed, pasted, re-entered from the tape) is read whole here first:
// surrounding white space goes, unit spellings (`cm`, `ft`, `''`, `sq ft` ...)
// become the one-character marks the parser reads, and a mixed form with one
// sensible reading (feet and inches, metres and centimetres) is kept. Text
// that cannot be read whole gives no value at all, so the caller refuses it
// instead of calculating with a guess.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// The text in the form ConvertUnit reads exactly, or nothing when the text
// has no single reading. An empty (or blank) text stays empty: the operators
// read it as zero.
std::optional<std::string> canonicalEntry(std::string_view text, char decimalSeparator);

}  // namespace tavrel
