#pragma once

#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace orbisco::ui {

enum class ControlKind { TextBox, ListBox, ComboBox, Label, PictureBox, Button };

struct FontSpec
{
    QStringView family; // empty: the window's default font
    double pointSize = 0;
    bool bold = false;
};

// One control as the window is first shown. Positions and sizes are twips in the coordinates of
// the control's container: the window, or the picture box named by `container`.
struct ControlLayout
{
    QStringView name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    QStringView text; // text of a text or combo box, caption of a label
    int tabIndex;
    FontSpec font = {};
    std::optional<unsigned> background = {}; // 0xRRGGBB; none: the control's default
    QStringView toolTip = {};
    QStringView container = {};
    // What screen readers hear it named and described as. A control named for them is one the
    // keyboard reaches: the tab order takes every named control, by tab index.
    QStringView accessibleName = {};
    QStringView accessibleDescription = {};
};

// The same control named for screen readers: what they hear it called, and of it.
constexpr ControlLayout named(ControlLayout layout, QStringView name, QStringView description = {})
{
    layout.accessibleName = name;
    layout.accessibleDescription = description;
    return layout;
}

inline constexpr int kTwipsPerPixel = 15; // at 96 dots per inch

struct WindowLayout
{
    QStringView caption;
    int clientWidth; // twips
    int clientHeight;
    FontSpec font; // of the captions and every control that names no font of its own
};

const WindowLayout &windowLayout();
std::span<const ControlLayout> controlLayouts();
// What the window shows beyond the designed controls, in the room they leave, each with its
// place, font and tab index like a control's.
std::span<const ControlLayout> additionLayouts();
// Either kind, by name. Throws std::out_of_range for a name the window does not have.
const ControlLayout &controlLayout(QStringView name);
// The controls the keyboard reaches, in the order Tab takes them.
std::vector<QStringView> tabOrder();

} // namespace orbisco::ui

namespace orbisco::ui {

// Whole pixels for a twip position or size; how a fractional twip lands is the window's affair.
inline int toPixels(double twips)
{
    return static_cast<int>(twips / kTwipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}
// Twips for a position or size in pixels, exactly.
inline double toTwips(double pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace orbisco::ui
