// The program icon: one 32 x 32 image in 16 colours, showing the two halves and the diagonal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/win32.h"
#include "resources/resource_ids.h"
#include "tests/resources/own_resource.h"

namespace holovar {
namespace {

// Examines the icon linked into the test program in three ways: as Windows loads it, as its
// resource bytes describe it, and as it looks when drawn. The first and last load a new copy
// through LoadProgramIcon; the second reads the group resource and follows its ID to the image.
// For the last, Draw paints the icon into a bitmap in memory, whose pixels are then counted on
// each side of the diagonal. Handles are held by owners that free each kind with its own call.
constexpr int kIconSize = 32;

struct IconDeleter {
    void operator()(HICON icon) const { ::DestroyIcon(icon); }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// Serves for GDI objects such as bitmaps. They must not be selected into a DC when they are
// deleted, which Draw sees to.
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;

struct DcDeleter {
    // DeleteDC is for a DC that was created, as here; one got from a window is released instead.
    void operator()(HDC dc) const { ::DeleteDC(dc); }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

UniqueIcon LoadProgramIcon() {
    // Without LR_SHARED the icon is the caller's own and must be destroyed. A failed load gives an
    // empty pointer, which the tests check before using it.
    return UniqueIcon(
        static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM),
                                        IMAGE_ICON, kIconSize, kIconSize, LR_DEFAULTCOLOR)));
}

template <typename Value>
Value ReadAt(std::string_view bytes, std::size_t offset) {
    Value value;
    // Copied rather than read through a cast pointer, since the bytes may not be aligned for the
    // type. The caller must have checked that the value lies within them.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

TEST(ProgramIcon, LoadsAt32By32) {
    const UniqueIcon icon = LoadProgramIcon();
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon.get(), &info));
    // GetIconInfo hands over copies of both bitmaps.
    const UniqueBitmap colour(info.hbmColor);
    // Held only so that it is freed.
    const UniqueBitmap mask(info.hbmMask);
    ASSERT_NE(colour, nullptr) << "a colour icon has a colour bitmap";
    BITMAP bitmap{};
    ASSERT_EQ(::GetObjectW(colour.get(), sizeof bitmap, &bitmap), static_cast<int>(sizeof bitmap));
    EXPECT_EQ(bitmap.bmWidth, kIconSize);
    EXPECT_EQ(bitmap.bmHeight, kIconSize);
}

TEST(ProgramIcon, HoldsOneImageOf16Colours) {
    // The group lists the images: a 6-byte header, then 14 bytes for each image.
    const std::string_view group = OwnResource(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_PROGRAM));
    // Exactly 20 bytes means exactly one image, and keeps the reads below, up to offset 18 and two
    // bytes, inside the data.
    ASSERT_EQ(group.size(), 6u + 14u);
    EXPECT_EQ(ReadAt<std::uint16_t>(group, 4), 1) << "image count";
    EXPECT_EQ(ReadAt<std::uint8_t>(group, 6), kIconSize) << "width";
    EXPECT_EQ(ReadAt<std::uint8_t>(group, 7), kIconSize) << "height";
    EXPECT_EQ(ReadAt<std::uint8_t>(group, 8), 16) << "colour count";
    EXPECT_EQ(ReadAt<std::uint16_t>(group, 12), 4) << "bits per pixel";

    // The last two bytes of the image's entry, at 6 + 12 = 18, are the ID of the resource that
    // holds its pixels.
    const std::string_view image =
        OwnResource(RT_ICON, MAKEINTRESOURCEW(ReadAt<std::uint16_t>(group, 18)));
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    const auto header = ReadAt<BITMAPINFOHEADER>(image, 0);
    EXPECT_EQ(header.biWidth, kIconSize);
    // The header of an icon image counts both bitmaps, one above the other: 32 + 32 = 64 rows.
    EXPECT_EQ(header.biHeight, 2 * kIconSize) << "the colour bitmap and its mask";
    EXPECT_EQ(header.biBitCount, 4);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
}

// The icon as it shows on screen, drawn through its mask onto a colour it does not use.
using Pixels = std::uint32_t[kIconSize][kIconSize];
// It differs from the three colours allowed below, so a transparent pixel shows up as an error.
constexpr std::uint32_t kBackground = 0x123456;

// Returns void because the ASSERT macros need it; the caller learns of a failure through
// ASSERT_NO_FATAL_FAILURE.
void Draw(HICON icon, Pixels& drawn) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = kIconSize;
    format.bmiHeader.biHeight = -kIconSize;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixels at bits belong to this bitmap and go with it, so they are copied out before the
    // function ends.
    const UniqueBitmap canvas(
        ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_NE(canvas, nullptr);
    const UniqueDc dc(::CreateCompatibleDC(nullptr));
    ASSERT_NE(dc, nullptr);
    // The bitmap selected before is kept, to be put back before the canvas is deleted.
    const HGDIOBJ previous = ::SelectObject(dc.get(), canvas.get());
    auto* canvas_pixels = static_cast<std::uint32_t*>(bits);
    std::fill_n(canvas_pixels, kIconSize * kIconSize, kBackground);
    // Only noted here and asserted at the end, so that a failure does not skip putting the old
    // bitmap back.
    const bool drawn_ok =
        ::DrawIconEx(dc.get(), 0, 0, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    ::GdiFlush();
    // GDI may hold drawing back in a batch, so the flush has to come before the pixels are read
    // directly. The size is that of the whole array, 32 * 32 * 4 = 4096 bytes.
    std::memcpy(drawn, canvas_pixels, sizeof drawn);
    ::SelectObject(dc.get(), previous);
    ASSERT_TRUE(drawn_ok);
}

TEST(ProgramIcon, ShowsAYellowAndAGreenHalfCutByABlackDiagonal) {
    // 32-bit DIB pixels are 0x00RRGGBB; the top byte is unused.
    constexpr std::uint32_t kBlack = 0x000000;
    constexpr std::uint32_t kGreen = 0x008000;
    constexpr std::uint32_t kYellow = 0xFFFF00;
    const UniqueIcon icon = LoadProgramIcon();
    ASSERT_NE(icon, nullptr);
    Pixels drawn;
    ASSERT_NO_FATAL_FAILURE(Draw(icon.get(), drawn));

    // Per half: how many pixels are in its own colour and how many in the other half's.
    int upper_yellow = 0, upper_green = 0, lower_green = 0, lower_yellow = 0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const std::uint32_t pixel = drawn[y][x] & 0xFFFFFF;
            // Zero on the line from the lower left corner to the upper right, as at 0, 31 and 31,
            // 0; negative above it, down to -31 at 0, 0.
            const int diagonal = x + y - (kIconSize - 1);
            if (diagonal == 0) {
                EXPECT_EQ(pixel, kBlack) << "diagonal at " << x << ", " << y;
                continue;
            }
            // Black is allowed off the diagonal too, but counts for neither colour.
            EXPECT_TRUE(pixel == kBlack || pixel == kGreen || pixel == kYellow)
                << "pixel " << x << ", " << y << " is 0x" << std::hex << pixel;
            if (diagonal < 0) {
                upper_yellow += pixel == kYellow;
                upper_green += pixel == kGreen;
            } else {
                lower_green += pixel == kGreen;
                lower_yellow += pixel == kYellow;
            }
        }
    }
    // Each half is mostly its own colour; its letter is drawn in the other half's.
    EXPECT_GT(upper_green, 0) << "the Z";
    // Twice as many, not just more, so that a half does not pass with its two colours nearly even.
    EXPECT_GT(upper_yellow, 2 * upper_green);
    EXPECT_GT(lower_yellow, 0) << "the Ž";
    EXPECT_GT(lower_green, 2 * lower_yellow);
}

}  // namespace
}  // namespace holovar
