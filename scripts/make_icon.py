#!/usr/bin/env python3
"""Writes the program icon, resources/holovar.ico, from the pixel drawing below."""

import struct
import sys
from pathlib import Path

# The standard 16 colours of Windows and VGA, in palette order, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

# Each character of the drawing is one pixel; this says which palette entry it is.
LEGEND = {
    "#": 0,   # black
    "g": 2,   # green
    "y": 11,  # yellow
}

# A square cut by a black diagonal from its top-right to its bottom-left corner: the upper-left
# half yellow with a green Z, the lower-right half green with a yellow Ž.
DRAWING = """
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy#
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy##
yyyggggggggggyyyyyyyyyyyyyyyy##g
yyyggggggggggyyyyyyyyyyyyyyy##gg
yyyyyyyyyygggyyyyyyyyyyyyyy##ggg
yyyyyyyyygggyyyyyyyyyyyyyy##gggg
yyyyyyyygggyyyyyyyyyyyyyy##ggggg
yyyyyyygggyyyyyyyyyyyyyy##gggggg
yyyyyygggyyyyyyyyyyyyyy##ggggggg
yyyyygggyyyyyyyyyyyyyy##gggggggg
yyyygggyyyyyyyyyyyyyy##ggggggggg
yyygggyyyyyyyyyyyyyy##gggggggggg
yyyggggggggggyyyyyy##ggggggggggg
yyyggggggggggyyyyy##gggggggggggg
yyyyyyyyyyyyyyyyy##ggyyggyyggggg
yyyyyyyyyyyyyyyy##ggggyyyygggggg
yyyyyyyyyyyyyyy##ggggggyyggggggg
yyyyyyyyyyyyyy##gggggggggggggggg
yyyyyyyyyyyyy##ggggyyyyyyyyyyggg
yyyyyyyyyyyy##gggggyyyyyyyyyyggg
yyyyyyyyyyy##gggggggggggggyyyggg
yyyyyyyyyy##gggggggggggggyyygggg
yyyyyyyyy##gggggggggggggyyyggggg
yyyyyyyy##gggggggggggggyyygggggg
yyyyyyy##gggggggggggggyyyggggggg
yyyyyy##gggggggggggggyyygggggggg
yyyyy##gggggggggggggyyyggggggggg
yyyy##gggggggggggggyyygggggggggg
yyy##ggggggggggggggyyyyyyyyyyggg
yy##gggggggggggggggyyyyyyyyyyggg
y##ggggggggggggggggggggggggggggg
##gggggggggggggggggggggggggggggg
"""

SIZE = 32


def PaletteIndexes(drawing):
    """The drawing's rows, top first, as lists of palette indexes."""
    rows = drawing.split()
    if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
        sys.exit(f"the drawing must be {SIZE} rows of {SIZE} pixels")
    unknown = set("".join(rows)) - LEGEND.keys()
    if unknown:
        sys.exit(f"the drawing uses characters without a colour: {''.join(sorted(unknown))}")
    return [[LEGEND[pixel] for pixel in row] for row in rows]


def IconFile(rows):
    """A .ico file holding one 32 x 32 image with 4 bits a pixel and an opaque mask."""
    # Bitmap rows are stored bottom first; two pixels a byte, the left one in the high half.
    colour_bits = b"".join(
        bytes(row[x] << 4 | row[x + 1] for x in range(0, SIZE, 2)) for row in reversed(rows))
    # One bit a pixel, rows padded to 4 bytes; a clear bit lets the colour show.
    mask_bits = bytes(SIZE // 8 * SIZE)
    palette = b"".join(bytes((blue, green, red, 0)) for red, green, blue in PALETTE)
    # The image's height counts the colour bitmap and the mask together.
    info_header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                              len(colour_bits) + len(mask_bits), 0, 0, 0, 0)
    image = info_header + palette + colour_bits + mask_bits
    directory = struct.pack("<HHH", 0, 1, 1)
    entry_size = struct.calcsize("<BBBBHHII")
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, len(PALETTE), 0, 1, 4, len(image),
                        len(directory) + entry_size)
    return directory + entry + image


def main():
    default_output = Path(__file__).resolve().parent.parent / "resources" / "holovar.ico"
    if len(sys.argv) > 2:
        sys.exit("usage: make_icon.py [OUTPUT.ico]")
    output = Path(sys.argv[1]) if len(sys.argv) == 2 else default_output
    output.write_bytes(IconFile(PaletteIndexes(DRAWING)))


if __name__ == "__main__":
    main()
