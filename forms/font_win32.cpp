// Fonts through CreateFontIndirectW, the face name converted exactly.
#include "forms/font.h"

#include <algorithm>
#include <string>

#include "forms/dpi.h"
#include "forms/window_error.h"
#include "platform/win32_text.h"

namespace holovar::forms {

UniqueFont MakeFont(const FontLayout& layout, FontStyle style, int dpi) {
    LOGFONTW font{};
    // A negative height asks for the letters' height, without the leading above them.
    font.lfHeight = -ScaleToDpi(layout.height, dpi);
    font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = style.underline ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = platform::Wide(layout.face);
    std::copy_n(face.begin(), std::min(face.size(), std::size(font.lfFaceName) - 1),
                font.lfFaceName);
    const HFONT made = ::CreateFontIndirectW(&font);
    if (made == nullptr) ThrowLastWindowError("CreateFontIndirectW");
    return UniqueFont(made);
}

}  // namespace holovar::forms
