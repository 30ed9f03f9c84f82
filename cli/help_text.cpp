// The key map is written out here as the user reads it; the control names
// and the pop-up items come from the window's design, so they cannot drift.
#include "help_text.h"

#include "ui/pop_menu.h"
#include "ui/window_design.h"

#ifndef TAVREL_VERSION
// Without a build definition of TAVREL_VERSION, versionText and greeting say "unknown". The macro
// is joined to the literals around it by adjacent-literal concatenation, so any definition must
// itself be a string literal.
#define TAVREL_VERSION "unknown"
#endif

namespace tavrel::cli {
namespace {

using ui::calcWinDesign;
using ui::ControlClass;
using ui::ControlDesign;

// The fixed first part of the help. helpText follows it with a blank line, the clickable control
// names, the two pop-up item lists and then kExamples, in that order.
constexpr std::string_view kUsage =
    "usage: tavrel-cli [OPTIONS] [KEYS ...]\n"
    "\n"
    "Types each KEYS argument into one calculator window, as if typed with the\n"
    "display focused, and prints the display after each. Without KEYS, each line\n"
    "of standard input is one KEYS (with a prompt and line editing on a terminal).\n"
    "\n"
    "Options:\n"
    "  --tape                 print the paper tape at the end\n"
    "  --csv                  print the tape as CSV at the end, and nothing else\n"
    "  --tape-file=PATH       keep the tape in PATH across calls (shown first, then added to)\n"
    "  --open=PATH            start from a tape saved as text or CSV (its steps can be edited)\n"
    "  --state                add \" | unit | precision | locked/unlocked\" to each line\n"
    "  --decimal-separator=C  the system's decimal separator: \".\" (default) or \",\"\n"
    "  --now=YYYY-MM-DDTHH:MM:SS  the clock of the tape's date and time stamp (default: now)\n"
    "  --tool=NAME FIELD=VALUE ...  a builder's tool (stairs, rafter, layout, ...); --tool=list;\n"
    "                         --tool=NAME --help lists its fields and results\n"
    "    --svg=PATH           with --tool: the tool's drawing written to PATH as SVG, on a sheet\n"
    "                         with a title block (tool, inputs, date)\n"
    "    --scale=S            the drawing's scale: 1:1, 1:10, 1:20, 1:50, or fit (default:\n"
    "                         fit to an A4 page; at a true scale the page grows to hold it)\n"
    "  --help, -h             this text;  --version  the version\n"
    "  --                     what follows are KEYS, even when it starts with \"--\"\n"
    "\n"
    "Keys (each character is one key):\n"
    "  0-9 .            digits and the decimal point (the local separator)\n"
    "  space  /         the space between a whole number and its fraction, the fraction bar\n"
    "  + -              add, subtract (\"-\" on an empty display starts a negative number)\n"
    "  * x X            multiply\n"
    "  \\ ? \xC3\xB7            divide\n"
    "  = Return Enter   equals\n"
    "  C Escape         clear (registers, triangle keys; feeds a line on the tape)\n"
    "  @ #              the area and volume marks \" sq\" and \" cu\"\n"
    "  Backspace        delete the character before the caret\n"
    "Unit marks (during an entry they are typed; on a result they convert it):\n"
    "  \"  i   inches        '  f   feet          y   yards        e   miles\n"
    "  m   millimetres      c   centimetres   M   metres       k   kilometres\n"
    "  (\"i\", \"f\", \"y\", \"E\" also in upper case; \"m\"/\"M\" and \"c\"/\"C\" differ.)\n"
    "  20'6 1/2 is 20 feet 6 1/2 inches; 10@ is 10 sq.\n"
    "  Spellings read too: mm cm km ft in '' yd mi inch feet metres ... (5cm, 12'6'', 2M 50c);\n"
    "  a single m is millimetres, M metres. Other letters are entered as typed, and an\n"
    "  entry that cannot be read whole is refused with a beep and kept to be mended.\n"
    "\n"
    "Braces name what has no character:\n"
    "  {esc} {return} {enter} {bs} {del} {tab}     those keys\n"
    "  {NAME}                click the control NAME, or else the visible key captioned NAME\n"
    "  {shift+NAME} {option+NAME} {command+NAME} {control+NAME}   click with keys held\n"
    "  {shift+\"}             type one character with keys held\n"
    "  {PMUnit=ITEM} {PMLCD=ITEM}   choose a pop-up item (case is ignored)\n"
    "  {BBmemory=ROW}        choose a memory row: \"add to memory\", \"clear memory\", or\n"
    "                        its number (3 is the first value); with shift+ add the display\n"
    "                        to it, with shift+option+ subtract the display from it\n"
    "  {tape=N}              Option-click tape line N (from 1): take its value back\n"
    "  {edit=N:TEXT}         replace the entry on tape line N with TEXT; the calculations\n"
    "                        that depend on it are worked again (--tape shows them)\n"
    "  {note=N:TEXT}         put the note TEXT after tape line N's tag (empty TEXT: none)\n"
    "  {copy} {paste} {paste=TEXT}   Copy Calc, Paste (the clipboard, or TEXT) as an entry\n"
    "  {menu=ITEM}           a menu command by item name ({menu=UnitMillimeters})\n"
    "  A \"{\" without a closing \"}\" is typed as itself.\n";

// Printed last, after the pop-up items. The exit statuses described here are those of main's
// Status values: Ok 0, BadInput 1, Beeped 2.
constexpr std::string_view kExamples =
    "\n"
    "Examples:\n"
    "  tavrel-cli \"3'6 1/2+4'8 3/4=\"            8'-3 1/4\"\n"
    "  tavrel-cli \"3'*4'=\"                      12.0' sq\n"
    "  tavrel-cli \"1'3 3/32=\" \"{PMUnit=mm}\"     1'-3 3/32\" then 383.38125m\n"
    "  tavrel-cli --state \"5'={option+BBmm}\"    1524m | mm | 1/100 | unlocked\n"
    "  tavrel-cli --tape \"2+1=\" C               the result, then the tape\n"
    "  tavrel-cli --tape \"4'8 3/8+4'7 1/2=\\\\2=\" \"{edit=4:4'9 3/8}\"   4'-8 7/16\" at the end\n"
    "  echo \"12.5M-3'=\" | tavrel-cli            11.5856M\n"
    "\n"
    "Every beep (an unreadable number, a calculation error, a full display) is\n"
    "reported on standard error with the KEYS it happened in. Exit status: 0,\n"
    "2 when anything beeped, 1 for a bad option or an unknown control or item.\n";

// Picks the control classes that are listed under "Controls for {NAME}". Every other class falls
// to default and is left out. A new clickable class must be added here, or its controls never
// appear in the help.
bool clickable(ControlClass c) {
    switch (c) {
        case ControlClass::myBevelButton:
        case ControlClass::myBevelButtonColor:
        case ControlClass::myPushButton:
        case ControlClass::myMenuBB:
        case ControlClass::bbTri:
        case ControlClass::myWigit:
        case ControlClass::myWigit1:
            return true;
        default:
            return false;
    }
}

// Copies the items character by character and turns each comma into a comma and a space, so
// "in,ft,mm" becomes "in, ft, mm". Nothing is trimmed, so spaces already after a comma are kept as
// well.
std::string listed(std::string_view items) {
    std::string out;
    for (char c : items) out += c == ',' ? std::string(", ") : std::string(1, c);
    return out;
}

// "NAME (caption)" for every control a click reaches, wrapped at 80 columns.
std::string controlNames() {
    // The heading is followed by one space of indent. column counts the characters already on the
    // current output line, so it starts at 1 for that space.
    std::string out = "Controls for {NAME}:\n ";
    std::size_t column = 1;
    for (const ControlDesign& d : calcWinDesign()) {
        if (!clickable(d.cls)) continue;
        std::string entry(d.name);
        // A non-empty openCaption is shown in place of caption.
        const std::string_view caption = d.openCaption.empty() ? d.caption : d.openCaption;
        // A caption that holds a carriage return spans several lines, so such a control is listed
        // by its name alone.
        if (!caption.empty() && caption.find('\r') == std::string_view::npos)
            entry += " (" + std::string(caption) + ")";
        // Each entry costs its length plus the space before it. For example, at column 75 an entry
        // of 9 characters gives 75 + 9 + 1 = 85, which is more than 80. The entry then starts a
        // fresh line indented by one space, and column ends at 1 + 9 + 1 = 11.
        if (column + entry.size() + 1 > 80) {
            out += "\n ";
            column = 1;
        }
        out += " " + entry;
        column += entry.size() + 1;
    }
    // Ends the last wrapped line.
    return out + "\n";
}

}  // namespace

// Built afresh on each call from calcWinDesign and the ui item lists, so the names shown follow
// the window's design.
std::string helpText() {
    std::string text(kUsage);
    text += "\n";
    text += controlNames();
    text += "Pop-up items: PMUnit: " + listed(ui::kUnitItems) + "\n";
    // The 14 spaces line "PMLCD:" up under "PMUnit:", since "Pop-up items: " is 14 characters
    // long.
    text += "              PMLCD: " + listed(ui::kPrecisionItems) + "\n";
    text += kExamples;
    return text;
}

// The program name and version on one line, for --version.
std::string versionText() {
    return "tavrel-cli " TAVREL_VERSION "\n";
}

// Printed once before an interactive session. runLines in main answers "help" and "quit" only on a
// terminal, and Ctrl-D ends the input as end of file.
std::string greeting() {
    return "tavrel-cli " TAVREL_VERSION
           ": type keys, then Return. \"help\" shows the key map; \"quit\" or Ctrl-D leaves.\n";
}

}  // namespace tavrel::cli
