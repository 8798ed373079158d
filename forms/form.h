// A window made from a layout table: its components created, scaled to the screen and bound to
// the handlers of the window class; its closing, modal showing and dialog keys.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/control.h"
#include "forms/edit.h"
#include "forms/form_layout.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/panel.h"
#include "forms/window.h"
#include "forms/window_handles.h"
#include "platform/win32.h"

namespace holovar::forms {

class Form : public Window {
  public:
    void SetCaption(std::string_view caption);
    std::string Caption() const;

    // Shows the form with the keyboard focus on its first component in tab order.
    void Show();

    // Asks the form to close, as its close button does. The window goes once the messages it
    // is handling are over, so no handler that is still running finds it destroyed.
    void Close();

    // Shows the form while the main window takes no input, until the form closes; then hides
    // it and returns how it closed.
    ModalResult ShowModal();
    // Ends the ShowModal that is running, if one is, with `result`.
    void EndModal(ModalResult result);

    // The screen resolution that the layout was scaled to.
    int Dpi() const { return dpi_; }

    // The form's font, for the components without one of their own.
    const FontLayout& FormFont() const { return font_layout_; }
    HFONT FontHandle() const { return font_.Get(); }

    // The window class of forms, registered by the application.
    static ATOM RegisterFormClass(HICON icon);
    static void UnregisterFormClass();

  protected:
    explicit Form(Application& application);

    // Makes the window and the components of `layout`, binds their events to the handlers of
    // `form` (this form, as its own class), and runs the layout's creation handler.
    template <class Derived>
    void CreateFromLayout(Derived& form, const FormLayout<Derived>& layout);

    Application& OwningApplication() const override { return application_; }

  private:
    friend class Control;

    // How a row takes its place in the order of the form's child windows.
    struct RowOrder {
        int tab_order;
        bool is_panel;
    };

    // The rows in the order their windows are made, which is the order Tab follows.
    static std::vector<std::size_t> CreationOrder(const std::vector<RowOrder>& rows);

    void CreateFormWindow(std::string_view caption, BorderStyle border, int client_width,
                          int client_height, const FontLayout& font);

    ControlPlacement Place(const Bounds& bounds, POINT origin, int tab_order, std::string_view text,
                           const ComponentLook& look) const;

    template <class Derived>
    POINT OriginOf(std::span<const ComponentLayout<Derived>> rows,
                   const ComponentLayout<Derived>& row) const;

    template <class Derived, class Component>
    void CreateComponent(Derived& form, Component& component, const ControlPlacement& placement,
                         const ComponentEvents<Derived>& events);

    template <class Derived, class... Arguments>
    static void BindEvent(Derived& form, void (Derived::*handler)(Arguments...),
                          std::function<void(Arguments...)>& event);

    // Lets the system drop files onto the form; they go to on_drop_files_.
    void AcceptDroppedFiles();

    // Throws for a layout that binds an event which its component's kind does not raise.
    static void RefuseEvent(bool given);

    void AddControl(Control& control) { controls_.push_back(&control); }
    void RemoveControl(const Control& control);
    Control* ControlOf(LPARAM child) const;

    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
    void AfterMessages() noexcept override;

    Application& application_;
    std::vector<Control*> controls_;
    std::function<void(const std::vector<std::string>&)> on_drop_files_;
    FontLayout font_layout_{};
    UniqueFont font_;
    int dpi_ = kDesignDpi;
    bool modal_ = false;
    ModalResult modal_result_ = ModalResult::kNone;
    bool close_pending_ = false;
};

template <class Derived>
void Form::CreateFromLayout(Derived& form, const FormLayout<Derived>& layout) {
    CreateFormWindow(layout.caption, layout.border, layout.client_width, layout.client_height,
                     layout.font);
    if (layout.on_drop_files != nullptr) {
        BindEvent(form, layout.on_drop_files, on_drop_files_);
        AcceptDroppedFiles();
    }
    const std::span<const ComponentLayout<Derived>> rows = layout.components;
    std::vector<RowOrder> orders;
    for (const ComponentLayout<Derived>& row : rows) {
        orders.push_back({row.tab_order, std::holds_alternative<Panel Derived::*>(row.component)});
    }
    for (const std::size_t index : CreationOrder(orders)) {
        const ComponentLayout<Derived>& row = rows[index];
        const ControlPlacement placement =
            Place(row.bounds, OriginOf(rows, row), row.tab_order, row.text, row.look);
        std::visit([&](auto field) { CreateComponent(form, form.*field, placement, row.events); },
                   row.component);
    }
    if (layout.on_create != nullptr) (form.*layout.on_create)();
}

template <class Derived>
POINT Form::OriginOf(std::span<const ComponentLayout<Derived>> rows,
                     const ComponentLayout<Derived>& row) const {
    if (row.parent == nullptr) return {0, 0};
    const ComponentField<Derived> parent = row.parent;
    for (const ComponentLayout<Derived>& candidate : rows) {
        if (candidate.component != parent) continue;
        const ControlPlacement placed =
            Place(candidate.bounds, OriginOf(rows, candidate), kNoTabStop, {}, candidate.look);
        return {placed.left, placed.top};
    }
    throw std::logic_error("a component's panel is missing from its layout");
}

template <class Derived, class Component>
void Form::CreateComponent(Derived& form, Component& component, const ControlPlacement& placement,
                           const ComponentEvents<Derived>& events) {
    component.Create(*this, placement);
    if constexpr (requires { component.on_click; }) {
        BindEvent(form, events.on_click, component.on_click);
    } else {
        RefuseEvent(events.on_click != nullptr);
    }
    if constexpr (requires { component.on_change; }) {
        BindEvent(form, events.on_change, component.on_change);
    } else {
        RefuseEvent(events.on_change != nullptr);
    }
    if constexpr (std::is_same_v<Component, Label>) {
        BindEvent(form, events.on_mouse_move, component.on_mouse_move);
        BindEvent(form, events.on_mouse_leave, component.on_mouse_leave);
    } else {
        RefuseEvent(events.on_mouse_move != nullptr || events.on_mouse_leave != nullptr);
    }
}

template <class Derived, class... Arguments>
void Form::BindEvent(Derived& form, void (Derived::*handler)(Arguments...),
                     std::function<void(Arguments...)>& event) {
    if (handler == nullptr) return;
    event = [&form, handler](Arguments... arguments) {
        (form.*handler)(std::forward<Arguments>(arguments)...);
    };
}

}  // namespace holovar::forms
