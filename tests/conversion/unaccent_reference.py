#!/usr/bin/env python3
"""A reference for the UTF-8 conversion, written apart from the program with Python's Unicode
database: generates a text mixing the 30 Czech letters, their decomposed forms, other scripts
and invalid bytes, and writes it with the copy it must give.

    unaccent_reference.py FOLDER   writes FOLDER/mixed.txt and FOLDER/unmarked.txt, each with
                                   the copy it must give, FOLDER/NAME-expected.txt
"""
import random
import sys
import unicodedata

CZECH = "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž"
WORDS = ["příliš", "žluťoučký", "kůň", "úpěl", "ďábelské", "ódy", "Řehoř", "Šťastný", "ŮDOLÍ",
         "Grüße", "ľúbostný", "Ő", "naïve", "€", "„uvozovky“", "Ελληνικά", "кириллица", "日本語",
         "😀", "🇨🇿", "\u00a0", "\t", "\r\n", "\n", " ", "plain", "A", "e"]
MARKS = ["\u0301", "\u030c", "\u030a", "\u0323", "\u0308", "\u0300"]
BASES = "ACDEINORSTUYZacdeinorstuyzbxq"


def piece(rng):
    kind = rng.randrange(8)
    if kind == 0:
        return rng.choice(CZECH).encode()
    if kind == 1:  # a Czech letter decomposed, sometimes with further marks
        text = unicodedata.normalize("NFD", rng.choice(CZECH))
        return (text + "".join(rng.choice(MARKS) for _ in range(rng.randrange(3)))).encode()
    if kind == 2:  # any base with any marks
        return (rng.choice(BASES) + "".join(rng.choice(MARKS) for _ in range(rng.randrange(4)))).encode()
    if kind == 3:  # invalid bytes: stray ones, cut-off sequences, the leads of our letters
        return rng.choice([bytes([rng.randrange(0x80, 0x100)]), "č".encode()[:1], "€".encode()[:2],
                           "😀".encode()[:3], b"\xcc", b"\xcc\x41", b"\xc0\x81", b"\xed\xa0\x80"])
    return rng.choice(WORDS).encode()


def decode_one(data, index):
    """The character at `index` and its length, or None where no valid sequence starts."""
    for length in (1, 2, 3, 4):
        try:
            return data[index:index + length].decode("utf-8"), length
        except UnicodeDecodeError:
            continue
    return None


def plain_of(character):
    """The plain letter of one of the 30, else None: its decomposition without the mark."""
    if character not in CZECH:
        return None
    return unicodedata.normalize("NFD", character)[0]


def unaccented(data):
    copy = bytearray()
    index = 0
    while index < len(data):
        decoded = decode_one(data, index)
        if decoded is None:
            copy.append(data[index])
            index += 1
            continue
        character, length = decoded
        plain = plain_of(character)
        if plain is not None:
            copy += plain.encode()
        elif (unicodedata.combining(character) and copy and copy[-1] < 0x80
              and unicodedata.normalize("NFC", chr(copy[-1]) + character) in CZECH):
            pass  # the mark that makes the character just written one of the 30
        else:
            copy += data[index:index + length]
        index += length
    return bytes(copy)


def write(folder, name, text):
    with open(f"{folder}/{name}.txt", "wb") as file:
        file.write(text)
    with open(f"{folder}/{name}-expected.txt", "wb") as file:
        file.write(unaccented(text))


def main():
    folder = sys.argv[1]
    rng = random.Random(20261218)
    write(folder, "mixed", b"".join(piece(rng) for _ in range(200000)))
    # The same kinds of text without combining marks, whose blocks vectors convert whole.
    pieces = (piece(rng) for _ in range(300000))
    write(folder, "unmarked", b"".join(p for p in pieces if b"\xcc" not in p))


if __name__ == "__main__":
    main()
