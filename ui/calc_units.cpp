// Units and precisions: the two pop-ups, the conversions of the running
// value (changeUnit, changeLCD), the lock-and-follow rule of every step, the
// eight unit keys and the English/metric toggle. A conversion changes only
// the running value's unit, precision and text, never its master value.
#include <array>

#include "core/display_format.h"
#include "core/unit_table.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

struct UnitKey {
    std::string_view control;
    std::string_view item;   // the unit pop-up item it converts to
    std::string_view types;  // typed into an entry
    std::string_view optionPrecision;
};

constexpr std::array<UnitKey, 8> kUnitKeys{{
    {"BBinch", "inch", "\"", "1/64"},
    {"BBft", "foot", "'", ""},
    {"BByds", "yard", "y", "1/64"},
    {"BBmi", "mile", "e", "1/64"},
    {"BBmm", "mm", "m", "1/100"},
    {"BBcm", "cm", "c", "1/100"},
    {"BBm", "metre", "M", "1/100"},
    {"BBkm", "km", "k", "1/100"},
}};

constexpr std::array<std::string_view, 4> kEnglishKeys{"BBinch", "BBft", "BByds", "BBmi"};
constexpr std::array<std::string_view, 4> kMetricKeys{"BBmm", "BBm", "BBcm", "BBkm"};

bool hasUnitCharacter(const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '"':
            case '\'':
            case 'y':
            case 'Y':
            case 'm':
            case 'M':
            case 'e':
            case 'E':
            case 'c':
            case 'C':
            case 'k':
            case 'K':
                return true;
            default:
                break;
        }
    }
    return false;
}

// Guards a conversion against being restarted by the change notifications it
// causes itself; those nested calls would find their item already selected.
class Reentry {
  public:
    explicit Reentry(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~Reentry() {
        if (entered_) flag_ = false;
    }
    bool nested() const { return !entered_; }

  private:
    bool& flag_;
    bool entered_;
};

Precision precisionOf(const std::string& item) {
    // clang-format off
    static constexpr std::array<std::pair<std::string_view, Precision>, 7> kItems{{
        {"1/2",   Precision::Halves},
        {"1/4",   Precision::Quarters},
        {"1/8",   Precision::Eighths},
        {"1/16",  Precision::Sixteenths},
        {"1/32",  Precision::ThirtySeconds},
        {"1/64",  Precision::SixtyFourths},
        {"1/100", Precision::AnyDenominator},
    }};
    // clang-format on
    for (const auto& [text, value] : kItems)
        if (sameCode(text, item)) return value;
    return Precision::Decimal;
}

}  // namespace

void calcWin::asUsersChoice(PopMenu& popup, const std::function<void()>& choice) {
    popup.selfPressed = true;
    choice();
    PMUnit.selfPressed = false;
    PMLCD.selfPressed = false;
}

void calcWin::enableUnitChoices() {
    PMUnit.setEnabled(true);
    PMLCD.setEnabled(true);
    // The pass starts from every item enabled and sets the Unit and LCD items
    // from these inputs alone: while they are those of the last pass (or of
    // the held one, which reads them when it runs) it would change nothing,
    // and this runs on every key.
    if (unitMenusCurrent()) return;
    app().requestMenuEnabling();
    noteUnitMenuInputs();
}

void calcWin::lockAndFollow(mixedUnitCU& r, char decimalSeparator) {
    if (bbLock.value() || unitKeyStep_) {
        const std::string u = PMUnit.menuValue();
        if (!(sameCode(u, "nu") && r.unit != Unit::Number))
            r.unit = unitFromCode(u).value_or(Unit::None);
        const std::string lcd = PMLCD.menuValue();
        r.fractType = lcd.empty()
                          ? Precision::Decimal
                          : precisionFromNumber(std::stoi(lcd)).value_or(Precision::Decimal);
    }
    // A feet-inches result at the decimal precision comes out in decimal feet.
    convertGlobaltoLocalUnits(r, decimalSeparator);
    PMLCD.selfPressed = false;
    PMLCD.display(r.fractType);
    PMUnit.selfPressed = false;
    PMUnit.display(r.unit);
}

void calcWin::PMUnit_Change() {
    const std::string item = PMUnit.text();
    if (!hasUnitCharacter(displayField.text())) {
        if (const UnitItem* u = unitItemByText(item); u && !u->suffix.empty()) {
            if (displayWouldOverflow(u->suffix))
                core_.soundBeep();
            else
                displayField.setText(displayField.text() + std::string(u->suffix));
        }
    }
    if (!calc_.resultShown() && PMUnit.selfPressed) {
        PBeq.push();
        PMUnit.selfPressed = true;
    }
    changeUnit(item);
    calc_.markResultShown();
}

void calcWin::PMLCD_Change() {
    const std::string item = PMLCD.text();
    if (!calc_.resultShown() && PMLCD.selfPressed) {
        PBeq.push();
        PMLCD.selfPressed = true;
    }
    changeLCD(item);
}

// The end of every conversion: the running value in its new form, shown.
void calcWin::showConverted(mixedUnitCU& r) {
    convertGlobaltoLocalUnits(r, core_.decimalSeparator);
    calc_.markConversionShown();
    r.display(core_.decimalSeparator);
    if (r.valueString.size() > kDisplayLimit) {
        calc_.error();  // more than the display holds, like an overflowing result
        return;
    }
    showResult(r.valueString);
    displayField.setFocus();
}

void calcWin::changeUnit(const std::string& item) {
    Reentry guard(inChangeUnit_);
    if (guard.nested()) return;
    mixedUnitCU& r = calc_.registers().runningReg;
    if (r.unit == Unit::Number) {
        PMUnit.display("nu");
        return;
    }
    if (!PMUnit.selfPressed) return;
    const UnitItem* u = unitItemByText(item);
    std::string code = u ? std::string(u->code) : std::string();
    if (sameCode(item, "nu")) code = "nu";
    if (code.empty() || (sameCode(code, "NU") && !sameCode(item, "nu"))) {
        // The title names no unit: convert nothing, show the value's own unit again.
        PMUnit.display(r.unit);
        return;
    }
    if (sameCode(code, "fi")) {
        r.fractType = r.lastFract != Precision::Decimal ? r.lastFract : Precision::SixtyFourths;
        if (r.lastFract != Precision::Decimal) {
            PMLCD.display(r.lastFract);
        } else {
            changeLCD("1/64");
            PMLCD.display("64");
        }
    } else if (!sameCode(code, "in")) {
        r.setLastFract();
        calc_.markConversionShown();
        PMLCD.selfPressed = true;
        changeLCD("decimal");
    }
    PMUnit.display(code);
    r.setLastFract();
    r.unit = unitFromCode(code).value_or(Unit::None);
    showConverted(r);
}

void calcWin::changeLCD(const std::string& item) {
    Reentry guard(inChangeLCD_);
    if (guard.nested()) return;
    if (!PMLCD.selfPressed) return;
    mixedUnitCU& r = calc_.registers().runningReg;
    Precision m = Precision::Decimal;
    if (sameCode(item, "decimal")) {
        if (r.unit == Unit::FeetInches) {
            r.unit = Unit::Feet;
            PMUnit.display("ft");
        }
    } else if (sameCode(item, "lcd")) {
        PMLCD.display(r.fractType);
        m = r.fractType;
    } else {
        m = precisionOf(item);
    }
    PMLCD.display(m);
    r.fractType = m;
    showConverted(r);
}

void calcWin::unitKey(const std::string& keyName) {
    const UnitKey* key = nullptr;
    for (const UnitKey& k : kUnitKeys)
        if (k.control == keyName) key = &k;
    if (!calc_.resultShown()) {
        enterInput(std::string(key->types));
        return;
    }
    const platform::Modifiers mods = app().input().eventModifiers();
    const std::string item(key->item);
    if (keyName == "BBft") {
        PMUnit.selfPressed = true;
        changeUnit(mods.option ? "ft-in" : "foot");
    } else {
        PMUnit.selfPressed = true;
        PMLCD.selfPressed = true;
        if (mods.shift) {
            changeUnit(item);
            changeLCD("decimal");
        } else if (mods.option) {
            changeUnit(item);
            changeLCD(std::string(key->optionPrecision));
        } else {
            changeUnit(item);
            PMLCD.selfPressed = false;
        }
    }
    // The "=" reads the converted text back; read literally it would give the
    // value the parser's precision (decimal for metric units, 64ths for
    // feet-inches), undoing the precision the key just chose.
    unitKeyStep_ = true;
    PBeq.push();
    unitKeyStep_ = false;
    PMUnit.selfPressed = false;
    PMLCD.selfPressed = false;
}

void calcWin::toggleUnits() {
    auto& toggle = get<myWigit1>("togUnit");
    for (auto name : kEnglishKeys) get(name).setVisible(toggle.value);
    for (auto name : kMetricKeys) get(name).setVisible(!toggle.value);
    toggle.refresh();
}

void calcWin::wireUnits() {
    PMUnit.onChange = [this] { PMUnit_Change(); };
    PMLCD.onChange = [this] { PMLCD_Change(); };
    PMUnit.onUserChoice = [this](const std::function<void()>& apply) {
        asUsersChoice(PMUnit, apply);
    };
    PMLCD.onUserChoice = [this](const std::function<void()>& apply) {
        asUsersChoice(PMLCD, apply);
    };
    bbLock.myAction = [this] {
        PMUnit.setItalic(bbLock.value());
        PMLCD.setItalic(bbLock.value());
    };
    for (const UnitKey& k : kUnitKeys) {
        const std::string name(k.control);
        get<myBevelButton>(name).myAction = [this, name] { unitKey(name); };
    }
    auto& toggle = get<myWigit1>("togUnit");
    toggle.myAction = [this] { toggleUnits(); };
    // The picture names the set a click brings.
    toggle.onPaint = [this, &toggle](platform::Graphics& g) {
        if (platform::PicturePtr p = toggle.value ? images_.met() : images_.eng())
            g.drawPicture(*p, toggle.x, toggle.y);
    };
}

}  // namespace tavrel::ui
