#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace virav {

// Colours are RGB triples or one of the platform's system colours, resolved only by the front end.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class SystemColour { Window, WindowText, ButtonFace, ButtonText };

using Colour = std::variant<Rgb, SystemColour>;

// Positions and sizes in twips (1440 per inch, 15 per pixel at 96 dpi).
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class ControlKind {
    Label,    // a caption; clickable where the window gives it a click handler
    TextBox,  // single- or multi-line text; the logic sets its text
    Button,
    ComboBox,     // drop-down list with editable text: `items`, `selected` and the edit text in `text`
    ListBox,      // `items` and `selected`
    RichTextBox,  // read-only plain text with colours
    PictureBox,   // a small picture that takes clicks
    Image,        // shows `picture`, stretched or at its own size
    Line,         // decorative line from (left, top) to (left + width, top + height)
    ProgressBar,  // `value` 0..100
    Timer,        // `interval` in ms; runs while `enabled`
    SysInfo,      // invisible; the desktop work area comes through the screen port
};

// What a front end made of a picture when its port decoded it, kept with the picture so that showing it does
// not decode the same bytes a second time (a large figure takes longer to decode than all the rest of
// showing it).
struct DecodedPicture {
    virtual ~DecodedPicture() = default;
};

// A decoded picture: the JPEG bytes as read and the picture's own size. A picture the program draws itself
// has no bytes; its decoded image is the picture.
struct Picture {
    std::string jpegBytes;
    int widthPixels = 0;
    int heightPixels = 0;
    std::shared_ptr<const DecodedPicture> decoded;  // none where the port keeps nothing
};

// One control of a window, known by its design name ("Label16", "Text7(11)"). Texts are Windows-1252 bytes;
// they are decoded only where they are shown or dumped.
struct Control {
    std::string designName;
    ControlKind kind = ControlKind::Label;
    std::string text;
    Colour foreground = SystemColour::WindowText;
    Colour background = SystemColour::Window;
    std::string fontName = "Arial";
    double fontSize = 8.25;
    bool bold = false;
    bool enabled = true;
    bool visible = true;
    Rect rect;
    bool multiLine = false;
    std::vector<std::string> items;
    int selected = -1;
    double value = 0;
    int interval = 0;
    std::shared_ptr<const Picture> picture;
    bool stretch = false;
    bool tabStop = true;
};

enum class WindowState { Normal, Maximised };

// One window: its own properties and its controls in design order. Controls live as long as the window is
// loaded; references to them stay valid until it is unloaded.
class Window {
  public:
    explicit Window(std::string designName) : designName_(std::move(designName)) {}

    const std::string& DesignName() const { return designName_; }

    std::string caption;
    bool visible = false;
    Rect rect;  // position and size on the screen
    // How much of rect's width and height the window's own border and title bar take. Most designs give their
    // client size and leave this 0; the figure window sizes itself as its picture plus its frame.
    int frameWidth = 0;
    int frameHeight = 0;
    WindowState state = WindowState::Normal;
    Colour background = SystemColour::ButtonFace;
    bool fixedBorder = true;  // dialogs and small windows cannot be resized by the candidate
    // The window this one belongs to, as a dialog belongs to the window that opened it: the window system
    // keeps it above that window whatever the candidate clicks. Empty for a window of its own.
    std::string owner;
    // Set by the front end while the candidate has the window minimised through the window system; the
    // logic clears it where it brings the window back (a figure chosen again, a click on the backdrop).
    bool minimised = false;

    // Adds a control; a design name may appear only once.
    Control& Add(ControlKind kind, std::string designName, Rect rect);
    // The control with that design name; an unknown name is a programming error (std::out_of_range).
    Control& operator()(std::string_view designName);
    const Control& operator()(std::string_view designName) const;
    Control* Find(std::string_view designName);
    const Control* Find(std::string_view designName) const;
    // Element `index` of a control array: Text7(11) is ("Text7", 11).
    Control& operator()(std::string_view arrayName, int index);

    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  private:
    std::string designName_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*, std::less<>> byName_;
};

// "Text7(11)"
std::string ArrayElementName(std::string_view arrayName, int index);

}  // namespace virav
