// The tool table: one row per tool, each with its fields and results as
// rows. Adding a tool is adding its rows here and its compute function.
#include <array>

#include "builder/tool.h"
#include "builder/tool_fields.h"
#include "core/unit_table.h"

namespace tavrel::builder {
namespace {

using K = FieldKind;
using R = ResultKind;
using G = Range;

// Every Precision field shares this default. Because those rows leave metricDefault empty, the
// same text also applies when lengths are metric, and it matches LengthFormat's own default
// fraction type of 16.
constexpr std::string_view kPrecDefault = "16";

// clang-format off
constexpr std::array kStairsFields{
    FieldRow{"rise",     "Total rise",             K::Length,    "",        "",      true,  G::Positive},
    FieldRow{"run",      "Total run",              K::Length,    "",        "",      false, G::Positive},
    FieldRow{"riser",    "Desired riser",          K::Length,    "7 1/2\"", "180m",  false, G::Positive},
    FieldRow{"tread",    "Tread (when no run)",    K::Length,    "10\"",    "260m",  false, G::Positive},
    FieldRow{"headroom", "Headroom",               K::Length,    "6'8\"",   "2050m", false, G::Positive},
    FieldRow{"floor",    "Floor thickness",        K::Length,    "10\"",    "250m",  false, G::NonNegative},
    FieldRow{"width",    "Stair width",            K::Length,    "",        "",      false, G::Positive},
    FieldRow{"nosing",   "Nosing",                 K::Length,    "",        "",      false, G::NonNegative},
    FieldRow{"code",     "Building code",          K::StairCode, "irc",     "uk",    false, G::Any},
    FieldRow{"prec",     "Precision",              K::Precision, kPrecDefault, "",   false, G::Any},
};
// Compute functions write results by place through stairs::Result, so a row added or moved here
// must get a matching enumerator change, or the assertion below fails to compile. The second row's
// enumerator is riserHeight because stairs::riser already names the third field, and both unscoped
// enums share the stairs namespace.
constexpr std::array kStairsResults{
    ResultRow{"risers",    "Risers",                         R::Count},
    ResultRow{"riser",     "Riser height",                   R::Length},
    ResultRow{"treads",    "Treads",                         R::Count},
    ResultRow{"tread",     "Tread depth",                    R::Length},
    ResultRow{"stringer",  "Stringer, along the nosings",    R::Length},
    ResultRow{"incline",   "Incline",                        R::Angle},
    ResultRow{"opening",   "Stairwell opening",              R::Length},
    ResultRow{"overunder", "Over/under",                     R::Length},
};

// The table makes neither run nor span required; it only marks the span as halved for the run.
// Overhang defaults to "0" and has no metric text, so that same zero also serves metric users.
constexpr std::array kRafterFields{
    FieldRow{"pitch",    "Pitch (in 12)",          K::Pitch,     "",        "", true,  G::Positive},
    FieldRow{"run",      "Run",                    K::Length,    "",        "", false, G::Positive},
    FieldRow{"span",     "Span (halved for run)",  K::Length,    "",        "", false, G::Positive},
    FieldRow{"overhang", "Overhang",               K::Length,    "0",       "", false, G::NonNegative},
    FieldRow{"prec",     "Precision",              K::Precision, kPrecDefault, "", false, G::Any},
};
// The first result has the same name, "run", as a field. Its enumerator is runOut because
// rafter::run is already the Field enumerator in the same namespace.
constexpr std::array kRafterResults{
    ResultRow{"run",        "Run",                       R::Length},
    ResultRow{"rise",       "Rise",                      R::Length},
    ResultRow{"length",     "Rafter length",             R::Length},
    ResultRow{"perfoot",    "Length per foot of run",    R::Length},
    ResultRow{"angle",      "Angle",                     R::Angle},
    ResultRow{"complement", "Complement",                R::Angle},
    ResultRow{"tail",       "Overhang along the rafter", R::Length},
};

// Pitch and run are required, and spacing falls back to 16" or its metric text. The second pitch
// is optional with no default, so it is present only when the user types it.
constexpr std::array kHipFields{
    FieldRow{"pitch",    "Pitch (in 12)",            K::Pitch,     "",     "",     true,  G::Positive},
    FieldRow{"run",      "Run",                      K::Length,    "",     "",     true,  G::Positive},
    FieldRow{"spacing",  "Jack spacing on centre",   K::Length,    "16\"", "600m", false, G::Positive},
    FieldRow{"pitch2",   "Second pitch (irregular)", K::Pitch,     "",     "",     false, G::Positive},
    FieldRow{"prec",     "Precision",                K::Precision, kPrecDefault, "", false, G::Any},
};
// The last three rows hold the second side's figures, beside the first side's common and jacks.
// The row named "hip" is reached through the hipLength enumerator.
constexpr std::array kHipResults{
    ResultRow{"common",  "Common rafter",              R::Length},
    ResultRow{"hip",     "Hip/valley length",          R::Length},
    ResultRow{"angle",   "Hip angle",                  R::Angle},
    ResultRow{"jacks",   "Jacks",                      R::Length},
    ResultRow{"run2",    "Run, second side",           R::Length},
    ResultRow{"common2", "Common rafter, second side", R::Length},
    ResultRow{"jacks2",  "Jacks, second side",         R::Length},
};

// Both sides are required and marked Positive. Precision uses the shared default.
constexpr std::array kSquareupFields{
    FieldRow{"length", "Length",    K::Length,    "", "", true,  G::Positive},
    FieldRow{"width",  "Width",     K::Length,    "", "", true,  G::Positive},
    FieldRow{"prec",   "Precision", K::Precision, kPrecDefault, "", false, G::Any},
};
// A single result, so squareup::diagonal must stay 0.
constexpr std::array kSquareupResults{
    ResultRow{"diagonal", "Diagonal", R::Length},
};

// All three dimensions are lengths, so a plain number is read as inches. Waste is a Percent
// defaulting to "0", so with no waste typed the inputs carry 0.
constexpr std::array kConcreteFields{
    FieldRow{"length", "Length", K::Length,  "",  "", true,  G::Positive},
    FieldRow{"width",  "Width",  K::Length,  "",  "", true,  G::Positive},
    FieldRow{"depth",  "Depth",  K::Length,  "",  "", true,  G::Positive},
    FieldRow{"waste",  "Waste",  K::Percent, "0", "", false, G::NonNegative},
};
// Volume and cubic yards are two views of one quantity. They get separate kinds so each can be
// formatted in its own unit.
constexpr std::array kConcreteResults{
    ResultRow{"volume", "Volume",      R::Volume},
    ResultRow{"yards",  "Cubic yards", R::CubicYards},
};

// The length is a FeetLength, unlike thickness and width. In "2 6 8", the 2 and 6 are inches while
// the 8 is feet. Quantity defaults to "1", and price has no default, so the cost row depends on a
// typed price.
constexpr std::array kBoardfeetFields{
    FieldRow{"thickness", "Thickness (in)",        K::Length,     "",  "", true,  G::Positive},
    FieldRow{"width",     "Width (in)",            K::Length,     "",  "", true,  G::Positive},
    FieldRow{"length",    "Length (ft)",           K::FeetLength, "",  "", true,  G::Positive},
    FieldRow{"quantity",  "Quantity",              K::Count,      "1", "", false, G::Positive},
    FieldRow{"price",     "Price per board foot",  K::Money,      "",  "", false, G::NonNegative},
};
// The row named "boardfeet" has the enumerator boardfeet::feet. The assertion below is what keeps
// that pairing honest.
constexpr std::array kBoardfeetResults{
    ResultRow{"boardfeet", "Board feet", R::BoardFeet},
    ResultRow{"cost",      "Cost",       R::Money},
    ResultRow{"volume",    "Volume",     R::Volume},
};

// Stud spacing defaults to 16" on centre, the same default text as the hip tool's jack spacing.
constexpr std::array kRakewallFields{
    FieldRow{"pitch",   "Pitch (in 12)",          K::Pitch,     "",     "",     true,  G::Positive},
    FieldRow{"spacing", "Stud spacing on centre", K::Length,    "16\"", "600m", false, G::Positive},
    FieldRow{"prec",    "Precision",              K::Precision, kPrecDefault, "", false, G::Any},
};
// One result, the height added per stud spacing.
constexpr std::array kRakewallResults{
    ResultRow{"increase", "Increase per stud", R::Length},
};

// Waste defaults to "10". Since Inputs holds percent as a fraction, the compute function sees 0.1.
constexpr std::array kRoofFields{
    FieldRow{"area",  "Plan area",     K::Area,    "",   "", true,  G::Positive},
    FieldRow{"pitch", "Pitch (in 12)", K::Pitch,   "",   "", true,  G::Positive},
    FieldRow{"waste", "Waste",         K::Percent, "10", "", false, G::NonNegative},
};
// The roof area result is reached as roof::roofArea because roof::area already names the plan-area
// field. Squares are a two-decimal Number, while the order is a whole Count.
constexpr std::array kRoofResults{
    ResultRow{"area",    "Roof area",        R::Area},
    ResultRow{"squares", "Squares",          R::Number},
    ResultRow{"order",   "Squares to order", R::Count},
};

// Span and rise are both required and positive.
constexpr std::array kArcFields{
    FieldRow{"span", "Span (chord)", K::Length,    "", "", true,  G::Positive},
    FieldRow{"rise", "Rise",         K::Length,    "", "", true,  G::Positive},
    FieldRow{"prec", "Precision",    K::Precision, kPrecDefault, "", false, G::Any},
};
// The included angle is formatted as an Angle, to two decimals. Radius and arc length are Lengths.
constexpr std::array kArcResults{
    ResultRow{"radius", "Radius",         R::Length},
    ResultRow{"angle",  "Included angle", R::Angle},
    ResultRow{"length", "Arc length",     R::Length},
};

// No field here is required. Spring and corner have defaults, but sides has none, so the sides
// field is present only when typed. Each uses its own Range (Acute, Corner, Polygon), checked when
// the field is read.
constexpr std::array kCrownFields{
    FieldRow{"spring", "Spring angle",              K::Angle, "38", "", false, G::Acute},
    FieldRow{"corner", "Wall corner angle",         K::Angle, "90", "", false, G::Corner},
    FieldRow{"sides",  "Or sides of the polygon",   K::Count, "",   "", false, G::Polygon},
};
// The first row echoes the wall corner; its enumerator is cornerOut because crown::corner names
// the field. The protractor rows are named "miterangle" and "bevelangle" but reached as
// miterProtractor and bevelProtractor.
constexpr std::array kCrownResults{
    ResultRow{"corner",     "Wall corner",                       R::Angle},
    ResultRow{"miter",      "Miter, saw scale (from square)",    R::Angle},
    ResultRow{"bevel",      "Bevel, saw scale (from vertical)",  R::Angle},
    ResultRow{"miterangle", "Miter, protractor (to the fence)",  R::Angle},
    ResultRow{"bevelangle", "Bevel, protractor (to the table)",  R::Angle},
};

// Only span is required. Count and on-centre spacing are optional, with no defaults, and their
// titles offer them as alternatives. Member width and largest gap have defaults, so they are
// always present.
constexpr std::array kLayoutFields{
    FieldRow{"span",  "Span between the ends",     K::Length,    "",        "",     true,  G::Positive},
    FieldRow{"width", "Member width",              K::Length,    "1 1/2\"", "40m",  false, G::Positive},
    FieldRow{"gap",   "Largest gap",               K::Length,    "4\"",     "100m", false, G::Positive},
    FieldRow{"count", "Or number of members",      K::Count,     "",        "",     false, G::Positive},
    FieldRow{"oc",    "Or spacing on centre",      K::Length,    "",        "",     false, G::Positive},
    FieldRow{"prec",  "Precision",                 K::Precision, kPrecDefault, "",  false, G::Any},
};
// The count, gap and on-centre results reuse field names, so their enumerators carry an Out
// suffix. Centres and edges are the only result rows here whose names are not also field names,
// and they hold the marks.
constexpr std::array kLayoutResults{
    ResultRow{"count",   "Members",                   R::Count},
    ResultRow{"gap",     "Gap between members",       R::Length},
    ResultRow{"oc",      "Spacing on centre",         R::Length},
    ResultRow{"centres", "Marks to centres",          R::Length},
    ResultRow{"edges",   "Marks to near edges",       R::Length},
};

// Menu order is this array's order, and tools() returns it directly. Each ToolRow spans one of the
// constexpr arrays above, which live for the whole program, so the spans never dangle.
constexpr std::array kTools{
    ToolRow{"stairs",    "Stairs",        kStairsFields,    kStairsResults,    computeStairs},
    ToolRow{"rafter",    "Common rafter", kRafterFields,    kRafterResults,    computeRafter},
    ToolRow{"hip",       "Hip and jacks", kHipFields,       kHipResults,       computeHip},
    ToolRow{"squareup",  "Square-up",     kSquareupFields,  kSquareupResults,  computeSquareup},
    ToolRow{"concrete",  "Concrete",      kConcreteFields,  kConcreteResults,  computeConcrete},
    ToolRow{"boardfeet", "Board feet",    kBoardfeetFields, kBoardfeetResults, computeBoardfeet},
    ToolRow{"rakewall",  "Rake wall",     kRakewallFields,  kRakewallResults,  computeRakewall},
    ToolRow{"roof",      "Roof area",     kRoofFields,      kRoofResults,      computeRoof},
    ToolRow{"arc",       "Arc",           kArcFields,       kArcResults,       computeArc},
    ToolRow{"crown",     "Crown molding", kCrownFields,     kCrownResults,     computeCrown},
    ToolRow{"layout",    "Layout",        kLayoutFields,    kLayoutResults,    computeLayout},
};
// clang-format on

// The compute functions reach fields and results by place: every place must
// name what it says, every row must fit the input and result arrays.
template <class Rows>
constexpr bool names(const Rows& rows, std::size_t at, std::string_view name) {
    // The size test runs first, so a place past the end makes the assertion false instead of
    // reading past the array during constant evaluation. string_view equality compares the texts,
    // not the pointers.
    return at < rows.size() && rows[at].name == name;
}
// For example, if a row were inserted before "run" in the stairs fields, stairs::run (1) would
// name the new row, and this assertion would stop the build.
static_assert(
    names(kStairsFields, stairs::rise, "rise") && names(kStairsFields, stairs::run, "run") &&
    names(kStairsFields, stairs::riser, "riser") && names(kStairsFields, stairs::tread, "tread") &&
    names(kStairsFields, stairs::headroom, "headroom") &&
    names(kStairsFields, stairs::floor, "floor") && names(kStairsFields, stairs::width, "width") &&
    names(kStairsFields, stairs::nosing, "nosing") && names(kStairsFields, stairs::code, "code") &&
    names(kStairsFields, stairs::prec, "prec"));
// These checks cover all eight stairs results, so every enumerator in stairs::Result is pinned to
// its row name.
static_assert(names(kStairsResults, stairs::risers, "risers") &&
              names(kStairsResults, stairs::riserHeight, "riser") &&
              names(kStairsResults, stairs::treads, "treads") &&
              names(kStairsResults, stairs::treadDepth, "tread") &&
              names(kStairsResults, stairs::stringer, "stringer") &&
              names(kStairsResults, stairs::incline, "incline") &&
              names(kStairsResults, stairs::opening, "opening") &&
              names(kStairsResults, stairs::overunder, "overunder"));
// Rafter field places.
static_assert(names(kRafterFields, rafter::pitch, "pitch") &&
              names(kRafterFields, rafter::run, "run") &&
              names(kRafterFields, rafter::span, "span") &&
              names(kRafterFields, rafter::overhang, "overhang") &&
              names(kRafterFields, rafter::prec, "prec"));
// Pins runOut to the row named "run", which is the one place where the enumerator and row names
// differ.
static_assert(names(kRafterResults, rafter::runOut, "run") &&
              names(kRafterResults, rafter::rise, "rise") &&
              names(kRafterResults, rafter::length, "length") &&
              names(kRafterResults, rafter::perfoot, "perfoot") &&
              names(kRafterResults, rafter::angle, "angle") &&
              names(kRafterResults, rafter::complement, "complement") &&
              names(kRafterResults, rafter::tail, "tail"));
// Hip field places, including the optional second pitch.
static_assert(names(kHipFields, hip::pitch, "pitch") && names(kHipFields, hip::run, "run") &&
              names(kHipFields, hip::spacing, "spacing") &&
              names(kHipFields, hip::pitch2, "pitch2") && names(kHipFields, hip::prec, "prec"));
// Pins hipLength to "hip" and the three second-side results.
static_assert(names(kHipResults, hip::common, "common") &&
              names(kHipResults, hip::hipLength, "hip") &&
              names(kHipResults, hip::angle, "angle") && names(kHipResults, hip::jacks, "jacks") &&
              names(kHipResults, hip::run2, "run2") &&
              names(kHipResults, hip::common2, "common2") &&
              names(kHipResults, hip::jacks2, "jacks2"));
// Square-up fields and its single result, checked together.
static_assert(names(kSquareupFields, squareup::length, "length") &&
              names(kSquareupFields, squareup::width, "width") &&
              names(kSquareupFields, squareup::prec, "prec") &&
              names(kSquareupResults, squareup::diagonal, "diagonal"));
// Concrete fields and results, checked together.
static_assert(names(kConcreteFields, concrete::length, "length") &&
              names(kConcreteFields, concrete::width, "width") &&
              names(kConcreteFields, concrete::depth, "depth") &&
              names(kConcreteFields, concrete::waste, "waste") &&
              names(kConcreteResults, concrete::volume, "volume") &&
              names(kConcreteResults, concrete::yards, "yards"));
// Pins boardfeet::feet to the row named "boardfeet".
static_assert(names(kBoardfeetFields, boardfeet::thickness, "thickness") &&
              names(kBoardfeetFields, boardfeet::width, "width") &&
              names(kBoardfeetFields, boardfeet::length, "length") &&
              names(kBoardfeetFields, boardfeet::quantity, "quantity") &&
              names(kBoardfeetFields, boardfeet::price, "price") &&
              names(kBoardfeetResults, boardfeet::feet, "boardfeet") &&
              names(kBoardfeetResults, boardfeet::cost, "cost") &&
              names(kBoardfeetResults, boardfeet::volume, "volume"));
// Rake-wall fields and its single result.
static_assert(names(kRakewallFields, rakewall::pitch, "pitch") &&
              names(kRakewallFields, rakewall::spacing, "spacing") &&
              names(kRakewallFields, rakewall::prec, "prec") &&
              names(kRakewallResults, rakewall::increase, "increase"));
// Pins roofArea to the result row named "area", distinct from the field also named "area".
static_assert(names(kRoofFields, roof::area, "area") && names(kRoofFields, roof::pitch, "pitch") &&
              names(kRoofFields, roof::waste, "waste") &&
              names(kRoofResults, roof::roofArea, "area") &&
              names(kRoofResults, roof::squares, "squares") &&
              names(kRoofResults, roof::order, "order"));
// Arc fields and results.
static_assert(names(kArcFields, arc::span, "span") && names(kArcFields, arc::rise, "rise") &&
              names(kArcFields, arc::prec, "prec") && names(kArcResults, arc::radius, "radius") &&
              names(kArcResults, arc::angle, "angle") && names(kArcResults, arc::length, "length"));
// Pins cornerOut, miterProtractor and bevelProtractor to their differently named rows.
static_assert(names(kCrownFields, crown::spring, "spring") &&
              names(kCrownFields, crown::corner, "corner") &&
              names(kCrownFields, crown::sides, "sides") &&
              names(kCrownResults, crown::cornerOut, "corner") &&
              names(kCrownResults, crown::miter, "miter") &&
              names(kCrownResults, crown::bevel, "bevel") &&
              names(kCrownResults, crown::miterProtractor, "miterangle") &&
              names(kCrownResults, crown::bevelProtractor, "bevelangle"));
// Layout fields and the Out-suffixed results.
static_assert(
    names(kLayoutFields, layout::span, "span") && names(kLayoutFields, layout::width, "width") &&
    names(kLayoutFields, layout::gap, "gap") && names(kLayoutFields, layout::count, "count") &&
    names(kLayoutFields, layout::oc, "oc") && names(kLayoutFields, layout::prec, "prec") &&
    names(kLayoutResults, layout::countOut, "count") &&
    names(kLayoutResults, layout::gapOut, "gap") && names(kLayoutResults, layout::ocOut, "oc") &&
    names(kLayoutResults, layout::centres, "centres") &&
    names(kLayoutResults, layout::edges, "edges"));

// Inputs and Computed hold fixed arrays of kMaxFields and kMaxResults slots, indexed by place. A
// tool with more rows would index past them.
constexpr bool fits() {
    // Checks every tool in the table, so a new tool is covered without any extra assertion.
    for (const ToolRow& t : kTools)
        if (t.fields.size() > kMaxFields || t.results.size() > kMaxResults) return false;
    return true;
}
// The widest row today is stairs, with ten fields and eight results, within the limit of twelve.
static_assert(fits());

// One help text per field kind, searched by describeKind.
struct KindText {
    FieldKind kind;
    std::string_view text;
};
// clang-format off
constexpr std::array kKindTexts{
    KindText{K::Length,     "length; a plain number is inches"},
    KindText{K::FeetLength, "length; a plain number is feet"},
    KindText{K::Area,       "area; a plain number is square feet"},
    KindText{K::Pitch,      "pitch in 12, or degrees ending in \u00B0"},
    KindText{K::Angle,      "angle in degrees"},
    KindText{K::Count,      "whole number"},
    KindText{K::Money,      "amount of money"},
    KindText{K::Percent,    "percent"},
    KindText{K::Precision,  "2, 4, 8, 16, 32, 64 or decimal"},
    KindText{K::StairCode,  "irc, uk, din or none"},
};
// clang-format on

}  // namespace

// Linear search over the ten kind texts.
std::string_view describeKind(FieldKind kind) {
    for (const KindText& k : kKindTexts)
        if (k.kind == kind) return k.text;
    // A kind with no row in kKindTexts gets an empty text. Every current FieldKind has a row.
    return {};
}

std::span<const ToolRow> tools() {
    // The span covers every tool in table order.
    return kTools;
}

// Tool names in the table are all distinct, so at most one row can match. The first match is
// returned as a pointer into kTools, which stays valid.
const ToolRow* findTool(std::string_view name) {
    // The comparison goes through sameCode from the unit table.
    for (const ToolRow& t : kTools)
        if (sameCode(t.name, name)) return &t;
    // A name matching no row gives nullptr, so callers must check before dereferencing.
    return nullptr;
}

// Only the tool's fields are searched, not its results. A name like "riser", used by both a stairs
// field and a stairs result, therefore finds the field.
std::optional<std::size_t> fieldIndex(const ToolRow& tool, std::string_view name) {
    // Field names are distinct within each tool, so the first match is the only one.
    for (std::size_t i = 0; i < tool.fields.size(); ++i)
        if (sameCode(tool.fields[i].name, name)) return i;
    // An unknown name gives no index rather than a fallback place.
    return std::nullopt;
}

}  // namespace tavrel::builder
