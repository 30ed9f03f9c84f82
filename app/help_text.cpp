// The manual, written for the program as it behaves on Linux: the Control
// key stands where a Mac has Command, and Alt where a Mac has Option.
#include "app/help_text.h"

namespace tavrel::app {

namespace {

// The whole manual as one raw string literal, so its quotes, backslashes and line breaks stand
// exactly as written, with no escapes. It covers the input forms, menus, unit conversion, the
// triangle and trig keys, keyboard shortcuts, memory, the tape and its editing, and the Tools
// window. Its shortcut list must stay in step with the menu bar and key handling, which it
// describes but does not drive. Editing the text needs no other change, as long as the closing
// sequence is never typed inside it.
constexpr std::string_view kManual = R"(tavrel, a calculator for architecture and construction
published by the tavrel project
www.tavrel.org/tavrel/

WHAT TAVREL DOES:
tavrel adds, subtracts, multiplies and divides dimensions written the way
they are written on drawings and on site. English units (inches, feet, feet
and inches, yards, miles) and metric units (millimetres, centimetres,
metres, kilometres) mix freely in one calculation, and so do whole numbers,
fractions and decimals. Lengths multiplied together become areas (shown
with " sq") and volumes (" cu"), and divide back into lengths. Every entry,
operator and result is written on the paper tape below the key pad.

HOW TAVREL WORKS:
Type a dimension, an operator, the next dimension and = (or Return or
Enter), just as on a pocket calculator. The operators are + - * and \ .
The backslash divides because the slash is needed for fractions: 6 1/2
is six and a half. ? and x also work (? divides, x multiplies).

Accepted input forms, one example each:
  inches        6"  or  6i  or  6 1/2"
  feet          3'  or  3f  or  3.25'
  feet-inches   3'6  or  3'6 1/2"  or  3' 6"
  yards         2y
  miles         1.5e
  millimetres   450m
  centimetres   45c
  metres        4.5M   (capital M: a small m is millimetres)
  kilometres    2k     (the km key)
The usual spellings work too: 6in, 6 inches, 12'6'', 3ft, 2yd, 1.5mi,
450mm, 45cm, 4.5 metres, 2km, 10 sq ft, 2 m3. Metres and centimetres
together read as one length: 2M 50c is 2.5M.
A second number after feet means inches: 3'6 is three feet six inches.
An entry that cannot be read whole (5hello, 6"", 1/2 1/2") is refused
with a beep and stays in the display to be mended; it is never read as
zero or as another number. A pasted value may carry spaces, tabs and
line ends around it.
Square and cubic units: add @ for square and # for cubic after the unit,
for example 12' @ is twelve square feet.

PULL DOWN MENUS / LOCK:
The unit pop-up (and the Unit menu) chooses the unit the display shows;
the precision pop-up (and the LCD menu) chooses how fine it is: the
nearest 1/2, 1/4, 1/8, 1/16, 1/32 or 1/64, fractions up to hundredths
(1/100), or Decimal. Unless the lock is pressed, the pop-ups follow the
first number of each calculation. With the lock pressed, every result is
shown in the unit and precision you chose, whatever you type.

CONVERTING BETWEEN UNITS OR LCD'S:
Example 1: type 10' and = (the display shows 10.0'); then choose
Millimeters in the Unit menu (Ctrl+Shift+M): the display shows 3048.0m.
Choosing Foot/inch (Ctrl+Shift+F) brings back 10'-0".
Example 2: type 1M and = so that the display is in metres, and press the
lock. Now type 3'6 + 2'4 = : the result is shown as 1.778M, because the
lock keeps the unit and precision you set instead of following the feet
you typed.

TRIANGLE FUNCTIONS:
The keys ptch, rise, run and diag solve a right triangle for roofs,
stairs and ramps. Type a side and press its key to store it; store any
two sides and press one of the other keys to solve it. The pitch is
shown as inches of rise per 12 inches of run, or in degrees.
Example: type 4' and press rise, type 12' and press run, then press
ptch for the pitch (4 inches per foot) and diag for the sloped length
(about 12'-7 3/4").

TRIG / TRI FUNCTIONS
The toggle to the right of the function keys switches between the
triangle keys and the trigonometric keys sin, cos and tan (and their
inverses). Angles are in degrees, not radians.

KEY COMMANDS:
Everything can be done from the keyboard: every key's tool tip ends with
its keyboard way. Tab and Shift+Tab move between the display and the
tape. With the key pad hidden (Help menu, Minimize, Ctrl+Shift+T) the
window shrinks to the display and the keys below still work. The
shortcuts:
  Ctrl+C          copy the display
  Ctrl+V          paste into the display
  Ctrl+Alt+C      copy the tape
  Ctrl+P          print the tape
  Ctrl+Shift+P    page setup
  Ctrl+Shift+S    save the tape as text or CSV
  Ctrl+Q          quit
  Ctrl+I          inches
  Ctrl+F          foot
  Ctrl+Shift+F    foot/inch
  Ctrl+Y          yards
  Ctrl+E          miles
  Ctrl+Shift+M    millimetres
  Ctrl+Shift+,    centimetres
  Ctrl+Shift+.    metres
  Ctrl+Shift+K    kilometres
  Ctrl+2 4 8 6 3  1/2 1/4 1/8 1/16 1/32
  Ctrl+^          1/64
  Ctrl+1          1/100
  Ctrl+Shift+D    Decimal
  Ctrl+T          show or hide the tape
  Ctrl+M          minimise the window
  Ctrl+,          preferences
  Ctrl+?  or F1   this help
  Ctrl+O          open a saved tape
  Ctrl+Z          undo an edit, a note or Clear Tape
  Ctrl+Shift+Z    redo
  F2              edit the entry on the tape's selected line
  Ctrl+Alt+,      about tavrel
  Ctrl+=  or Ctrl++  zoom in (View menu, 100 % to 300 %)
  Ctrl+-          zoom out
  Ctrl+0          back to the usual zoom (150 %, 100 % on a scaled screen)

KEYS WITHOUT A CHARACTER
  Ctrl+R          rise
  Ctrl+U          run
  Ctrl+H          ptch (pitch)
  Ctrl+D          diag
  Ctrl+G          switch triangle and trigonometry keys
  Ctrl+Shift+N    sin
  Ctrl+Shift+O    cos
  Ctrl+Shift+A    tan
  Ctrl+Shift+I    inv (inverse trigonometry)
  Ctrl+L          lock
  Ctrl+J          MEM (its list; arrows and Return choose)
  Ctrl+Shift+R    square root
  Ctrl+Shift+X    x^2
  Ctrl+Shift+Y    1/x
  Ctrl+N          +/-
  Ctrl+Shift+U    switch English and metric keys

OPERATORS
  +               add
  -               subtract
  *  x  X         multiply
  \  ?            divide
  =  Return Enter result
  C  or  Esc      clear the calculation
  Ctrl+Shift+Delete  clear the tape (also Alt-click CLR, or right-click
                  CLR and choose Clear Tape)

INPUT
  0 to 9, the decimal point, space and / type the number.
  i or "          inches
  f or '          feet
  y               yards
  e               miles
  m               millimetres
  c               centimetres
  M               metres
  @               square
  #               cubic
  Backspace       deletes the last character

MEMORY:
The MEM key at the lower left keeps a list of values. "add to memory"
remembers the display; choosing a remembered value recalls it. Hold Shift
while choosing to add the display to the remembered value, and Shift+Alt
to subtract it. Where the window manager takes Alt-clicks, right-click
MEM: it lists "Add Display to" and "Subtract Display from" each value.

RIGHT-CLICK ON A KEY:
Right-click CLR, x^2, MEM or a unit key for what Shift- and Alt-clicks
on it do: Clear Tape; the reciprocal 1/x; a unit in decimal or in
1/64 (1/100 for metric units); feet and inches.

x^2:
x^2 squares the display (a length becomes an area). Hold Shift while
pressing it (or press Ctrl+Shift+Y) for the reciprocal 1/x of a plain
number.

TAPE:
The widget above the tape shows or hides it (Ctrl+T). Double-click a
number on the tape (or Alt-click it) to type it into the display again.
Right-click the tape for Use This Value (the line under the mouse),
Edit Value..., Note..., Help, Clear Tape, Copy Tape and Print Tape. A
cleared tape comes back with Edit, Undo Clear Tape (Ctrl+Z), until the
next calculation.
The tape is kept between runs: the next start shows it again, followed
by the new date and time. Untick "Keep the tape between runs" in the
preferences to start with an empty tape every time. File, Save Tape
As... (Ctrl+Shift+S) writes the tape to a file: plain text, or a CSV
file for a spreadsheet when the name ends in .csv.

CORRECTING THE TAPE:
A mistyped dimension early in a take-off does not mean typing the chain
again. Click a line of the tape that holds an entry (a number followed by
+ - * \ or =) and press F2 or Return, or right-click it and choose Edit
Value... . Type the right dimension and press Return. The calculation is
worked again from its start with the new entry, and so is every later
calculation that went on from its result: a chain continued after =, or
a value taken back from a changed line. Calculations typed afresh stay
as they were. Each step is worked again with the unit, precision and
lock it had, so a result you converted to metres is converted again.
The lines whose numbers changed are shown in bold blue until the tape is
saved or cleared, and when the last calculation changed, the display
shows its new result. An edit that makes a step fail (a length plus a
plain number) writes the error line, as a calculation error does, and
the lines after it are worked from there; mending the entry brings the
numbers back.
The steps of the function and triangle keys (x^2, the root, sin, rise
and the others) are not worked again: an edit whose change would reach
one is refused with a message naming its line, and nothing changes.
Note... puts a short note after a line's tag ("north wall", "less
door"); notes are kept with the tape, in its saved text and in a note
column at the end of its CSV.
Edit, Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z) take edits and notes back
and forth, as far back as the last Clear Tape.
File, Open Tape... (Ctrl+O) reads a tape saved as text or CSV, in place
of the current tape or after it, as you choose; its entries can be
edited like the ones you typed. A file tavrel did not write is refused
with the number of the first line it cannot read.

TOOLS:
The Tools menu opens the builder's tools: stairs, rafters, hips and
jacks, squaring up, concrete, board feet, rake walls, roofing, arcs,
crown molding and layout. Type the sizes; the results follow as you
type. The first length you type, in feet and inches or metric, sets the
unit of the results and the defaults of the fields left empty. Return
or "Record on tape" writes them on the tape, and a click on a result
puts it into the display.
Stairs are checked against a building code (Code: irc, the default for
feet and inches; uk, England's Approved Document K, the default for
metric; din, DIN 18065; or none). Every rule is listed with its clause,
passed or broken; Nosing is checked on IRC treads under 11". When the
riser count breaks a rule, the last line gives the layout that keeps
every rule with your run, or the shortest run that would. The stringer
is measured along the nosings over the treads, not along the whole
rise and run.
Layout spaces balusters, pickets, studs or joists of a width between two
ends: give the largest gap (4" by default), a number of members, or the
spacing on centre you want; the marks are measured from the start to
each member's centre and to its near edge.
Crown molding takes the wall corner as an angle or as the sides of a
regular polygon (6 for a hexagon); the miter and bevel are given on the
saw's scales (from square, from vertical) and as a protractor reads
them.
Beside the fields each tool is drawn to scale with its results on it; a
broken stair rule is drawn in red. Choose a scale (fit to page, 1:1,
1:10, 1:20 or 1:50) under the drawing, then "Save Drawing As..." writes
it as SVG, or as PDF when the name ends in .pdf, and "Print Drawing..."
prints it; each sheet carries a title block with the tool, its inputs
and the date.

CONTACT ME:
If something does not work as described here, or you miss a unit or a
function, please write: tavrel@tavrel.org

DISCLAIMER:
tavrel is provided as it is, without warranty of any kind. Check every
dimension that matters before you build with it; the authors are not
liable for any damage that comes from its use.

the tavrel project
tavrel@tavrel.org
www.tavrel.org/tavrel/

REVISION INFO:
0.1.0  first release for Linux: dimensions, units, the tape, preferences,
       the weekly update check.
)";

}  // namespace

// Returns a view of the constant. It stays valid for the program's whole run, and callers can keep
// it without copying.
std::string_view manualText() {
    return kManual;
}

}  // namespace tavrel::app
