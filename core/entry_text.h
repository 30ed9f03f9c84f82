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

#include "core_services.h"
#include "mixed_unit.h"

namespace tavrel {

// The text in the form ConvertUnit reads exactly, or nothing when the text
// has no single reading. An empty (or blank) text stays empty: the operators
// read it as zero.
std::optional<std::string> canonicalEntry(std::string_view text, char decimalSeparator);

// The canonical form of a plain typed entry, found without the general
// reader: digits, at most one fraction, the foot mark and the inch mark, as
// "28'8 27/32", "8 1/2\"", "12'" or "5" are typed. Nothing for any other
// text, which canonicalEntry reads; where this gives a form, it is the one
// canonicalEntry gives.
std::optional<std::string> plainEntryCanonical(std::string_view text);

// The value an entry text reads as (the parser's reading of its canonical
// form), or nothing when it is refused; the caller decides how to say so.
std::optional<mixedUnitCU> readEntry(std::string_view text, const CoreServices& services);

// The text without the white space a copy carries around it (spaces, tabs,
// line ends, no-break spaces).
std::string_view withoutSurroundingBlanks(std::string_view text);

}  // namespace tavrel
