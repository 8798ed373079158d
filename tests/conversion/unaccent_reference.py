#!/usr/bin/env python3
"""A reference for the conversion, written apart from the program with Python's Unicode database
and code pages: for each letter set, generates texts mixing its letters, their decomposed forms,
other scripts and invalid bytes, and writes each with the copy it must give.

    unaccent_reference.py FOLDER   writes, for SET czech and central-european:
        FOLDER/SET-mixed.txt, FOLDER/SET-unmarked.txt      long UTF-8 texts
        FOLDER/SET-short-ENCODING.txt                      every letter in every form, in
                                                           utf-8, utf-16le, utf-16be,
                                                           windows-1250 and iso-8859-2
        each with the copy it must give, FOLDER/NAME-expected.txt; and
        FOLDER/combining-classes.txt                       "CODE_POINT CLASS" in hex and
                                                           decimal for every code point of a
                                                           class other than 0
"""
import random
import re
import sys
import unicodedata

CZECH = "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž"
LETTER_WITH_MARK = re.compile(r"LATIN (CAPITAL|SMALL) LETTER ([A-Z]) WITH ")


def letters_of_windows_1250():
    """Every letter with a mark that Windows-1250 holds, by the code page and the names."""
    found = []
    for byte in range(0x80, 0x100):
        character = bytes([byte]).decode("cp1250", errors="replace")
        if LETTER_WITH_MARK.match(unicodedata.name(character, "")):
            found.append(character)
    return "".join(sorted(found))


LETTER_SETS = {"czech": CZECH, "central-european": letters_of_windows_1250()}
assert len(LETTER_SETS["central-european"]) == 80
assert set(CZECH) <= set(LETTER_SETS["central-european"])

WORDS = ["příliš", "žluťoučký", "kůň", "úpěl", "ďábelské", "ódy", "Řehoř", "Šťastný", "ŮDOLÍ",
         "Grüße", "ľúbostný", "Ő", "naïve", "€", "„uvozovky“", "Ελληνικά", "кириллица", "日本語",
         "😀", "🇨🇿", "\u00a0", "\t", "\r\n", "\n", " ", "plain", "A", "e", "Ľubomír", "Łódź",
         "Świętokrzyskie", "Győr", "Kraków", "Ţară", "Đakovo", "Ĺ", "ŕ", "ô", "ä", "ß"]
MARKS = ["\u0301", "\u030c", "\u030a", "\u0323", "\u0308", "\u0300", "\u0328", "\u0307",
         "\u030b", "\u0327", "\u0302", "\u0306", "\u0335", "\u0315", "\u0345", "\u034f",
         "\u0591", "\u1dca", "\u20d7", "\U0001d167"]
# Sequences of marks after a letter, each in the copy of every encoding's short text.
MARK_SEQUENCES = ["c\u030c\u030c", "e\u0323\u0301", "e\u0301\u0323", "c\u0327\u030c",
                  "c\u030c\u0327", "a\u0328\u0301", "s\u0301\u030c", "u\u030a\u030a",
                  "e\u0335\u030c", "e\u034f\u030c", "e\u0315\u0301", "e\u20d7\u030c",
                  "e\u1dca\u030c", "e\U0001d167\u030c", "e\u0591\u0301", "e\u20ac\u0301",
                  "\u00e9\u0301", "E\u0323\u030c", "e\u0323\u0323\u030c", "e\u0345\u0301",
                  "y\u0301\u0301\u0301", "z\u0307\u030c", "\u010d\u030c"]
BASES = "ACDEINORSTUYZacdeinorstuyzbxqLlGg"


def piece(rng, letters):
    kind = rng.randrange(8)
    if kind == 0:
        return rng.choice(letters).encode()
    if kind == 1:  # a letter decomposed, sometimes with further marks
        text = unicodedata.normalize("NFD", rng.choice(letters))
        return (text + "".join(rng.choice(MARKS) for _ in range(rng.randrange(3)))).encode()
    if kind == 2:  # any base with any marks
        return (rng.choice(BASES) + "".join(rng.choice(MARKS) for _ in range(rng.randrange(4)))).encode()
    if kind == 3:  # invalid bytes: stray ones, cut-off sequences, the leads of our letters
        return rng.choice([bytes([rng.randrange(0x80, 0x100)]), "č".encode()[:1], "€".encode()[:2],
                           "😀".encode()[:3], b"\xcc", b"\xcc\x41", b"\xc0\x81", b"\xed\xa0\x80",
                           "ł".encode()[:1]])
    return rng.choice(WORDS).encode()


def decode_one(data, index):
    """The character at `index` and its length, or None where no valid sequence starts."""
    for length in (1, 2, 3, 4):
        try:
            return data[index:index + length].decode("utf-8"), length
        except UnicodeDecodeError:
            continue
    return None


def plain_of(character, letters):
    """The plain letter of a letter of the set, by its name, else None."""
    if character not in letters:
        return None
    match = LETTER_WITH_MARK.match(unicodedata.name(character))
    return match.group(2) if match.group(1) == "CAPITAL" else match.group(2).lower()


def unaccented(data, letters):
    """The copy: each letter of the set made plain, and after a plain letter the one mark that
    canonical composition joins to it into a letter of the set dropped. A mark is blocked from
    the letter by a mark between them of a combining class as high as its own, and a starter
    (any other character, or a byte that starts no valid sequence) ends the letter's marks."""
    copy = bytearray()
    base = None  # the plain letter that a mark may still join, and the highest class since it
    highest = 0
    index = 0
    while index < len(data):
        decoded = decode_one(data, index)
        if decoded is None:
            copy.append(data[index])
            base = None
            index += 1
            continue
        character, length = decoded
        index += length
        plain = plain_of(character, letters)
        if plain is not None:
            copy += plain.encode()
            base = None
            continue
        combining = unicodedata.combining(character)
        if combining == 0:
            base = character if character < "\x80" else None
            highest = 0
        elif (base is not None and highest < combining
              and unicodedata.normalize("NFC", base + character) in letters):
            base = None  # the mark that makes the letter
            continue
        else:
            highest = max(highest, combining)
        copy += character.encode()
    return bytes(copy)


def unaccented_bytes(data, code_page, letters):
    copy = bytearray()
    for byte in data:
        plain = plain_of(bytes([byte]).decode(code_page, errors="replace"), letters)
        copy.append(ord(plain) if plain is not None else byte)
    return bytes(copy)


def write(folder, name, text, expected):
    with open(f"{folder}/{name}.txt", "wb") as file:
        file.write(text)
    with open(f"{folder}/{name}-expected.txt", "wb") as file:
        file.write(expected)


def short_text():
    """Every letter with a mark of Windows-1250, precomposed and decomposed, among other text."""
    every = LETTER_SETS["central-european"]
    decomposed = "".join(unicodedata.normalize("NFD", letter) + " " for letter in every)
    return (every + " " + decomposed + " ".join(WORDS) + " e\u030c\u0301 L\u030c\u0328 "
            + "x\u0301 o\u030a č\u030c " + " ".join(MARK_SEQUENCES))


def write_combining_classes(folder):
    with open(f"{folder}/combining-classes.txt", "w") as file:
        for code_point in range(sys.maxunicode + 1):
            combining = unicodedata.combining(chr(code_point))
            if combining:
                file.write(f"{code_point:X} {combining}\n")


def main():
    folder = sys.argv[1]
    write_combining_classes(folder)
    short = short_text()
    for set_name, letters in LETTER_SETS.items():
        rng = random.Random(20261218)
        mixed = b"".join(piece(rng, letters) for _ in range(200000))
        write(folder, f"{set_name}-mixed", mixed, unaccented(mixed, letters))
        # The same kinds of text without combining marks, whose blocks vectors convert whole.
        pieces = (piece(rng, letters) for _ in range(300000))
        unmarked = b"".join(p for p in pieces if b"\xcc" not in p)
        write(folder, f"{set_name}-unmarked", unmarked, unaccented(unmarked, letters))

        copy = unaccented(short.encode(), letters).decode()
        for encoding in ("utf-8", "utf-16le", "utf-16be"):
            write(folder, f"{set_name}-short-{encoding}", short.encode(encoding),
                  copy.encode(encoding))
        for encoding, code_page in (("windows-1250", "cp1250"), ("iso-8859-2", "iso8859_2")):
            every_byte = bytes(range(256)) * 2
            write(folder, f"{set_name}-short-{encoding}", every_byte,
                  unaccented_bytes(every_byte, code_page, letters))


if __name__ == "__main__":
    main()
