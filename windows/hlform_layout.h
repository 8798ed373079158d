// hlform's layout: the main window's components at the design resolution, as the data that the
// window is made from and that tests measure the window against.
#pragma once

#include "conversion/product_name.h"
#include "forms/form_layout.h"
#include "windows/hlform.h"

namespace holovar {

// At 120 pixels per inch. The captions that come from the language file are set by FormCreate.
inline constexpr forms::ComponentLayout<TForm1> kForm1Components[] = {
    {.component = &TForm1::Label1, .bounds = {8, 8, forms::kFitText, forms::kFitText}},
    {.component = &TForm1::Edit1,
     .bounds = {8, 30, 237, 24},
     .tab_order = 4,
     .events = {.on_change = &TForm1::Edit1Change}},
    {.component = &TForm1::PrBut,
     .bounds = {256, 27, 41, 31},
     .tab_order = 0,
     .text = "...",
     .events = {.on_click = &TForm1::PrButClick}},
    {.component = &TForm1::HolovarBut,
     .bounds = {78, 69, 150, 31},
     .tab_order = 1,
     .events = {.on_click = &TForm1::HolovarButClick},
     .look = {.starts_disabled = true}},
    {.component = &TForm1::AboutBut,
     .bounds = {52, 117, 93, 31},
     .tab_order = 2,
     .events = {.on_click = &TForm1::AboutButClick}},
    {.component = &TForm1::KonecBut,
     .bounds = {165, 117, 93, 31},
     .tab_order = 3,
     .events = {.on_click = &TForm1::KonecButClick}},
    // A row of its own below the buttons, two lines high for its long caption in any language.
    {.component = &TForm1::CheckBox1, .bounds = {8, 160, 290, 36}, .tab_order = 5},
};

inline constexpr forms::FormLayout<TForm1> kForm1Layout = {
    .caption = kProductName,
    .border = forms::BorderStyle::kSingle,
    .client_width = 306,
    .client_height = 208,
    .font = {.face = "MS Sans Serif", .height = 14},
    .components = kForm1Components,
    .on_create = &TForm1::FormCreate,
    .on_drop_files = &TForm1::FormDropFiles,
};

}  // namespace holovar
