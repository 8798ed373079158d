// The stored layout of a window: a constant table of its components at the design resolution.
// It holds no Windows types, so a layout is plain data that the form scales once at creation.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace holovar::forms {

class Button;
class CheckBox;
class Edit;
class Image;
class Label;
class Panel;

// Layouts are drawn at 120 pixels per inch; a form scales its layout to the screen's resolution.
inline constexpr int kDesignDpi = 120;

// A label's width or height that follows its text.
inline constexpr int kFitText = -1;

// The tab order of a component that Tab passes by.
inline constexpr int kNoTabStop = -1;

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct FontStyle {
    bool bold = false;
    bool underline = false;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

struct FontLayout {
    std::string_view face;
    int height;  // of the letters, without the leading above them, in design pixels
    FontStyle style = {};
};

enum class BorderStyle {
    kSingle,  // fixed size; minimize and close buttons
    kDialog,  // fixed size; a close button only
};

// How a modal form was closed.
enum class ModalResult { kNone, kOk, kCancel };

// Settings that only some kinds of component use.
struct ComponentLook {
    bool starts_disabled = false;
    std::optional<FontLayout> font = {};  // the form's font when empty
    std::optional<Rgb> colour = {};       // a label's text colour; the system's when empty
    bool hand_cursor = false;             // a label's mouse pointer
    bool word_wrap = false;               // a label wrapped at its width; its height fits
    bool is_default = false;              // the button that Enter presses
    ModalResult modal_result = ModalResult::kNone;  // a button that closes its modal form
    int icon_resource = 0;                          // an image's icon in the program file
};

// The component a row creates: a field of the form, whose type is the component's kind.
template <class Form>
using ComponentField = std::variant<Label Form::*, Edit Form::*, Button Form::*, CheckBox Form::*,
                                    Panel Form::*, Image Form::*>;

// Member functions of the form that handle a component's events.
template <class Form>
struct ComponentEvents {
    void (Form::*on_click)() = nullptr;                     // buttons and labels
    void (Form::*on_change)() = nullptr;                    // edits, after each change of text
    void (Form::*on_mouse_move)(Label& sender) = nullptr;   // labels
    void (Form::*on_mouse_leave)(Label& sender) = nullptr;  // labels
};

template <class Form>
struct ComponentLayout {
    ComponentField<Form> component;
    Bounds bounds;  // within the parent panel when there is one
    int tab_order = kNoTabStop;
    std::string_view text = {};
    ComponentEvents<Form> events = {};
    Panel Form::*parent = nullptr;
    ComponentLook look = {};
};

template <class Form>
struct FormLayout {
    std::string_view caption;
    BorderStyle border;
    int client_width;
    int client_height;
    FontLayout font;
    std::span<const ComponentLayout<Form>> components;
    void (Form::*on_create)() = nullptr;
    // Files dropped onto the form, with the full path of each, in the order the system gives;
    // a form without it takes no dropped files.
    void (Form::*on_drop_files)(const std::vector<std::string>& paths) = nullptr;
};

}  // namespace holovar::forms
